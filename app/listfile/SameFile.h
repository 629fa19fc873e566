// Whether two paths name one file on disk (same volume and file index), whatever the names:
// a folder with a dot, another case or a link all come to the same file.
#pragma once

bool IsSameFile(const char* first, const char* second);
