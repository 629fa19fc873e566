// One file of the converter's text layout (DATA-FORMATS.md, "Text input"): its lines split at
// tabs, an empty line and a line starting with '#' skipped, a carriage return before the line
// feed dropped; and the number readers every table's fields share (from_chars: the same in
// every locale). A failure records the file, the line and the reason.
#pragma once

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include "SuffixRows.h"
#include "TextTables.h"

namespace texttables {

// One table file's lines split at tabs; a line starting with '#' and an empty line are skipped.
class TableFile {
 public:
  TableFile(const std::string& folder, const char* name, TextTableError& error)
      : m_name(name), m_in(folder + "/" + name, std::ios::binary), m_error(error) {}
  bool IsOpen() const { return m_in.is_open(); }
  int LineNumber() const { return m_lineNumber; }
  bool Next(std::vector<std::string>& fields) {
    std::string line;
    while (std::getline(m_in, line)) {
      ++m_lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      fields.clear();
      size_t start = 0;
      for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
      fields.push_back(line.substr(start));
      return true;
    }
    return false;
  }
  bool Fail(const std::string& reason) {
    m_error.file = m_name;
    m_error.line = m_lineNumber;
    m_error.reason = reason;
    return false;
  }

 private:
  std::string m_name;
  std::ifstream m_in;
  TextTableError& m_error;
  int m_lineNumber = 0;
};

inline bool ReadInteger(const std::string& text, long low, long high, long& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [stop, status] = std::from_chars(text.data(), end, value);
  return status == std::errc() && stop == end && value >= low && value <= high;
}

inline bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The code of a USPS suffix abbreviation, 0 for the empty text, -1 for any other text.
inline int SuffixCode(const std::string& text) {
  if (text.empty()) return 0;
  for (const SuffixRow& row : kSuffixRows)
    if (text == row.abbreviation) return row.code;
  return -1;
}

}  // namespace texttables
