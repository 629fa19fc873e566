// cLargeProfile: writing the changes back into the file (see cLargeProfile.h).
//
// The changes are merged into the file's present text, not its text at load, so lines another
// program added meanwhile are kept. The new text goes to a temporary file beside the profile,
// is flushed, and is renamed over the profile: the profile is always either the old file or the
// new one. A temporary file a crash leaves behind is never read.
#include "ProfileText.h"
#include "cException.h"
#include "cFile.h"
#include "cLargeProfile.h"
#include "file_atomic.h"
#include "winpath.h"

namespace proclib {

namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace

bool cLargeProfile::CanWriteBack() const {
  if (m_path.empty()) return false;
  if (_access(m_path.c_str(), 0) == 0 && _access(m_path.c_str(), 2) != 0) return false;
  return _access(folderOf(m_path).c_str(), 2) == 0;  // the temporary file goes beside it
}

bool cLargeProfile::WriteBack() {
  if (!m_bChanged) return true;
  if (!CanWriteBack()) return false;
  std::string oldText;
  try {
    oldText = profile_text::ReadWhole(m_path.c_str());
  } catch (const cException&) {
    return false;
  }
  if (!ReplaceFile(MergeInto(oldText))) return false;
  m_bChanged = false;
  return true;
}

std::string cLargeProfile::MergeInto(const std::string& oldText) {
  for (auto& section : m_sections) {
    section->written = false;
    for (Entry& entry : section->keys) entry.written = false;
  }
  const char* lineEnd = m_nLineStyle == kStyleLf ? "\n" : "\r\n";
  std::string out;
  auto writeLine = [&](const std::string& line) {
    out += line;
    out += lineEnd;
  };
  // The keys of a section that its lines in the file did not hold.
  auto writeNewKeys = [&](Section* section) {
    int count = 0;
    if (!section || section->deleted) return count;
    for (Entry& entry : section->keys) {
      if (entry.written || entry.deleted) continue;
      writeLine(entry.name + "=" + entry.value);
      entry.written = true;
      ++count;
    }
    return count;
  };

  std::vector<std::string> lines = profile_text::SplitLines(oldText);
  Section* current = nullptr;
  bool newKeysJustWritten = false;
  std::string name, key, value;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    bool nextIsHeader = i + 1 < lines.size() && profile_text::IsSectionHeader(lines[i + 1], nullptr);
    bool afterNewKeys = newKeysJustWritten;
    newKeysJustWritten = false;
    // Before the next section: this section's new keys, and an empty line between sections.
    auto closeSection = [&](bool emptyLineWhenNone) {
      int count = writeNewKeys(current);
      newKeysJustWritten = count > 0;
      if (count == 0 && emptyLineWhenNone) writeLine("");
    };

    if (profile_text::IsSectionHeader(line, &name)) {
      current = FindSection(name.c_str());
      if (current) current->written = true;
      if (current && current->deleted) continue;
      if (afterNewKeys) writeLine("");
      writeLine(line);
      if (nextIsHeader) closeSection(false);
    } else if (profile_text::SplitKeyLine(line, &key, &value)) {
      Entry* entry = FindKey(current, key.c_str());
      bool dropped = (current && current->deleted) || (entry && entry->deleted);
      if (!dropped) {
        if (entry && !entry->written) {
          value = entry->value;
          entry->written = true;
        }
        writeLine(key + "=" + value);
      }
      if (nextIsHeader) closeSection(current && !current->deleted);
    } else if (line.empty() && nextIsHeader) {
      closeSection(true);
    } else {
      writeLine(line);
      if (nextIsHeader) closeSection(current && !current->deleted);
    }
  }
  writeNewKeys(current);

  for (auto& section : m_sections) {
    if (section->written || section->deleted) continue;
    bool hasNewKeys = false;
    for (const Entry& entry : section->keys) hasNewKeys = hasNewKeys || !entry.deleted;
    if (!hasNewKeys) continue;
    if (!out.empty()) out += lineEnd;
    writeLine("[" + section->name + "]");
    writeNewKeys(section.get());
    section->written = true;
  }
  return out;
}

bool cLargeProfile::ReplaceFile(const std::string& text) {
  return win32::replaceFileAtomically(win32::hostPath(m_path.c_str()), text);
}

}  // namespace proclib
