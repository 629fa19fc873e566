// The text of a profile file as the profile reader and its write-back see it: read whole,
// split into lines, each line trimmed of blanks, and classified.
//
// A line ends at LF; a CR right before the LF belongs to the line end. A lone CR is text.
// Nothing here knows about sections in memory.
#pragma once

#include <string>
#include <vector>

namespace proclib {

namespace profile_text {

// The whole file, or an empty text when it does not exist; throws cException code 1 when it
// exists but cannot be opened for reading.
std::string ReadWhole(const char* path);

// 0 no line end, 1 LF, 2 CR LF: the end of the first line.
int LineStyleOf(const std::string& text);

// The lines of the text, each trimmed of blanks at both ends.
std::vector<std::string> SplitLines(const std::string& text);

// "[name]": true and the name.
bool IsSectionHeader(const std::string& line, std::string* name);
bool IsComment(const std::string& line);
// A line with '=' that is no header or comment: key before the first '=', value after it.
bool SplitKeyLine(const std::string& line, std::string* key, std::string* value);

}  // namespace profile_text

}  // namespace proclib
