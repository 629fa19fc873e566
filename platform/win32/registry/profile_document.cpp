// INI lines parsed and edited in place; see profile_document.h.
#include "profile_document.h"

#include "registry_text.h"
#include "text_tools.h"

namespace win32 {
namespace {

const size_t npos = std::string::npos;

void addUnique(std::vector<std::string>& names, const std::string& name) {
  for (const std::string& existing : names)
    if (namesEqual(existing, name)) return;
  names.push_back(name);
}

}  // namespace

ProfileDocument::ProfileDocument(const std::string& text) {
  if (text.find("\r\n") != npos) lineEnd_ = "\r\n";
  finalLineEnd_ = text.empty() || text.back() == '\n';
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == npos ? npos : end - start);
    if (end != npos) {
      if (!line.empty() && line.back() == '\r') line.pop_back();  // the CR of a CR LF
      lines_.push_back(parseLine(line));
      start = end + 1;
      continue;
    }
    // A last line without line end is read as if its final CR ended it, and kept whole.
    bool ownCarriageReturn = !line.empty() && line.back() == '\r';
    lines_.push_back(parseLine(ownCarriageReturn ? line.substr(0, line.size() - 1) : line));
    lines_.back().text = line;
    lines_.back().ownCarriageReturn = ownCarriageReturn;
    break;
  }
}

ProfileDocument::Line ProfileDocument::parseLine(const std::string& text) {
  Line line;
  line.text = text;
  std::string content = trimmed(text);
  if (content.empty() || content[0] == ';') return line;
  if (content[0] == '[') {
    size_t close = content.find(']');
    line.kind = Kind::Section;
    line.name = trimmed(content.substr(1, close == npos ? npos : close - 1));
    return line;
  }
  line.kind = Kind::Entry;
  size_t equals = content.find('=');
  line.name = trimmed(content.substr(0, equals));
  if (equals != npos) line.value = trimmed(content.substr(equals + 1));
  return line;
}

size_t ProfileDocument::sectionStart(const std::string& section) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && namesEqual(lines_[i].name, section)) return i;
  return npos;
}

size_t ProfileDocument::sectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return i;
}

size_t ProfileDocument::keyLine(const std::string& section, const std::string& key) const {
  size_t header = sectionStart(section);
  if (header == npos) return npos;
  for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (lines_[i].kind == Kind::Entry && namesEqual(lines_[i].name, key)) return i;
  return npos;
}

std::vector<std::string> ProfileDocument::sectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.kind == Kind::Section) addUnique(names, line.name);
  return names;
}

std::vector<std::string> ProfileDocument::keyNames(const std::string& section) const {
  std::vector<std::string> names;
  size_t header = sectionStart(section);
  if (header == npos) return names;
  for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (lines_[i].kind == Kind::Entry && !lines_[i].name.empty()) addUnique(names, lines_[i].name);
  return names;
}

std::vector<std::string> ProfileDocument::sectionEntries(const std::string& section) const {
  std::vector<std::string> entries;
  size_t header = sectionStart(section);
  if (header == npos) return entries;
  for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
    if (lines_[i].kind != Kind::Entry) continue;
    bool hasEquals = lines_[i].text.find('=') != npos;
    entries.push_back(hasEquals ? lines_[i].name + "=" + lines_[i].value : lines_[i].name);
  }
  return entries;
}

bool ProfileDocument::hasSection(const std::string& section) const { return sectionStart(section) != npos; }

bool ProfileDocument::find(const std::string& section, const std::string& key, std::string& value) const {
  size_t line = keyLine(section, key);
  if (line == npos) return false;
  value = lines_[line].value;
  return true;
}

void ProfileDocument::setValue(const std::string& section, const std::string& key, const std::string& value) {
  size_t existing = keyLine(section, key);
  if (existing != npos) {
    lines_[existing] = parseLine(lines_[existing].name + "=" + value);
    return;
  }
  Line entry = parseLine(key + "=" + value);
  size_t header = sectionStart(section);
  if (header == npos) {
    lines_.push_back(parseLine("[" + section + "]"));
    lines_.push_back(entry);
  } else {
    // After the section's last entry, so that blank lines and comments before the next section
    // stay where they are.
    size_t at = header + 1;
    for (size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
      if (lines_[i].kind == Kind::Entry) at = i + 1;
    lines_.insert(lines_.begin() + static_cast<long>(at), entry);
  }
  finalLineEnd_ = true;
}

bool ProfileDocument::deleteKey(const std::string& section, const std::string& key) {
  size_t line = keyLine(section, key);
  if (line == npos) return false;
  lines_.erase(lines_.begin() + static_cast<long>(line));
  return true;
}

bool ProfileDocument::deleteSection(const std::string& section) {
  size_t header = sectionStart(section);
  if (header == npos) return false;
  lines_.erase(lines_.begin() + static_cast<long>(header), lines_.begin() + static_cast<long>(sectionEnd(header)));
  return true;
}

std::string ProfileDocument::text() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].text;
    if (i + 1 < lines_.size() || finalLineEnd_) {
      // A CR that ended the old last line begins its CR LF: the line reads back the same.
      out += lines_[i].ownCarriageReturn && lineEnd_ == "\r\n" ? "\n" : lineEnd_;
    }
  }
  return out;
}

}  // namespace win32
