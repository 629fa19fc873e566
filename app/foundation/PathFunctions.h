// Free helpers for Windows paths: the folder of a path, its extension and its short (8.3) form.
//
// Paths may arrive in Windows form ('\') or, from the platform layer's own calls, in host form
// ('/'); both count as separators, as they do everywhere in the layer's path rule.
#pragma once

#include <string>

// The last separator of the path, or null when it has none.
char* LastPathSeparator(char* path);
// The last separator becomes the end of the text (the folder without its trailing separator
// remains); a path without separator stays unchanged.
void StripLastPathPart(char* path);
// Everything before the extension and the extension with its dot (empty when the file name has
// none; a dot in a folder's name is no extension).
void SplitExtension(const std::string& path, std::string& stem, std::string& extension);
// The short form of an existing path from the system's short-name query (260 characters at
// most); an empty string when the query fails.
std::string GetShortPath(const char* path);
