// The text of a profile file (see ProfileText.h).
#include "ProfileText.h"

#include "cFile.h"
#include "windows.h"

namespace proclib {

namespace profile_text {

// Reads a profile file into memory, cuts it into trimmed lines and classifies single lines.
// IsSectionHeader, IsComment and SplitKeyLine look at fixed positions, so they expect lines as
// SplitLines returns them. No state is kept between calls.
std::string ReadWhole(const char* path) {
  if (_access(path, 0) != 0) return std::string();
  cFile file(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  std::string text;
  char block[65536];
  DWORD read = 0;
  while (file.Read(block, sizeof block, &read) && read > 0) text.append(block, read);
  return text;
}

int LineStyleOf(const std::string& text) {
  size_t end = text.find('\n');
  if (end == std::string::npos) return 0;
  return end > 0 && text[end - 1] == '\r' ? 2 : 1;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    // An end below the text size means an LF was found, so a CR at the very end of the text stays
    // in the line.
    if (end > start && text[end - 1] == '\r' && end < text.size()) --end;
    size_t first = text.find_first_not_of(' ', start);
    // The search for a non-blank may run into a later line, hence the test against end. Blank
    // lines are kept as empty entries, so entry numbers still match file lines.
    if (first == std::string::npos || first >= end) {
      lines.emplace_back();
    } else {
      size_t last = text.find_last_not_of(' ', end - 1);
      lines.push_back(text.substr(first, last - first + 1));
    }
    start = next;
  }
  return lines;
}

bool IsSectionHeader(const std::string& line, std::string* name) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  if (name) *name = line.substr(1, line.size() - 2);
  return true;
}

bool IsComment(const std::string& line) { return !line.empty() && line[0] == ';'; }

bool SplitKeyLine(const std::string& line, std::string* key, std::string* value) {
  if (IsSectionHeader(line, nullptr) || IsComment(line)) return false;
  // "a=b=c" gives the key "a" and the value "b=c". Blanks beside the '=' stay: "a = b" gives "a "
  // and " b".
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  *key = line.substr(0, equals);
  *value = line.substr(equals + 1);
  return true;
}

}  // namespace profile_text

}  // namespace proclib
