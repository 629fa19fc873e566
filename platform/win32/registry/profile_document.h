// One INI file as its lines: the parsed view the profile functions read, and the edits they
// make without disturbing anything else (comments, blank lines, order, line ends).
//
// A line is a section header ("[name]", blanks around it ignored), a comment (first non-blank
// character ';'), blank, or an entry "key=value" (key and value trimmed of blanks; a line without
// '=' is a key with an empty value). Lines before the first section belong to no section.
// Sections and keys compare without regard to case; the first section and the first key of a
// name count, as on Windows. This class does no file I/O.
#pragma once

#include <string>
#include <vector>

namespace win32 {

class ProfileDocument {
 public:
  explicit ProfileDocument(const std::string& text = std::string());

  std::vector<std::string> sectionNames() const;
  std::vector<std::string> keyNames(const std::string& section) const;
  // The "key=value" texts of a section's entries as written (blanks around '=' removed).
  std::vector<std::string> sectionEntries(const std::string& section) const;
  bool hasSection(const std::string& section) const;
  // The raw value (quotes kept); false when the section or key is missing.
  bool find(const std::string& section, const std::string& key, std::string& value) const;

  void setValue(const std::string& section, const std::string& key, const std::string& value);
  bool deleteKey(const std::string& section, const std::string& key);
  bool deleteSection(const std::string& section);

  // The file's text: the original line end ("\r\n" when the file used it), a final line end
  // when the file had one or lines were added.
  std::string text() const;

 private:
  enum class Kind { Other, Section, Entry };
  struct Line {
    std::string text;  // as in the file, without its line end
    bool ownCarriageReturn = false;  // a last line without line end that ends in CR
    Kind kind = Kind::Other;
    std::string name;   // section name or key
    std::string value;  // entry value
  };

  static Line parseLine(const std::string& text);
  // Index of the first header of the section, or npos.
  size_t sectionStart(const std::string& section) const;
  // One past the last line of the section that starts at `header`.
  size_t sectionEnd(size_t header) const;
  size_t keyLine(const std::string& section, const std::string& key) const;

  std::vector<Line> lines_;
  std::string lineEnd_ = "\n";
  bool finalLineEnd_ = true;
};

}  // namespace win32
