// Whether two paths name one file on disk (same volume and file index), whatever the names:
// a folder with a dot, another case or a link all come to the same file.
#pragma once

#include <string>

bool IsSameFile(const char* first, const char* second);

// The path of the file a path leads to, every link resolved: a list reached through a link is
// the file it leads to, with that file's settings and lock. The path itself when no file is there.
std::string FinalPathOf(const std::string& path);
