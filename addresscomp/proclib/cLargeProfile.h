// cLargeProfile: a profile (cProfile) held in memory whole: read at construction, edited in
// memory, written back when it is destroyed.
//
// Section and key names compare ignoring case; values are kept exactly as written after the
// '=' (so "A = 1" is the key "A " with the value " 1"). Lines are trimmed of blanks at both
// ends. A line ends at LF, with or without a CR before it; the first line end decides whether
// the profile writes CR LF or LF (CR LF for an empty file or one without line ends).
//
// Writing back happens only when a setter or a deletion changed something, so a profile that
// is only read never touches its file. It merges the changes into the file's present text
// (order, comments and empty lines kept, deleted entries dropped, new keys at the end of their
// section, new sections at the end) and replaces the file through a temporary file in the same
// folder that is renamed over it, so a reader or a crash never sees a torn file.
// A missing file is an empty profile; it is created only when something is set.
// Deleted entries are not seen by the getters; setting a deleted key (or selecting a deleted
// section) brings it back. Key lines before the first section header are kept in the file
// but are not readable.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cProfile.h"

namespace proclib {

class cLargeProfile : public cProfile {
 public:
  // Throws cException code 1 when the file exists but cannot be read.
  explicit cLargeProfile(const char* path);
  ~cLargeProfile() override;

  // True when the changes could not be written back: the file, or (for a missing file or the
  // temporary file beside it) its folder, is not writable.
  bool IsReadOnly() override;
  bool SelectSection(const char* name) override;
  bool GetSectionName(int index, char* buffer, int size) override;
  bool GetKeyName(int index, char* buffer, int size) override;
  int GetInt(const char* key, int defaultValue) override;
  double GetDouble(const char* key, double defaultValue) override;
  bool GetString(const char* key, char* buffer, int size, const char* defaultValue) override;
  bool SetInt(const char* key, int value) override;
  bool SetDouble(const char* key, double value) override;
  bool SetString(const char* key, const char* value) override;
  bool DeleteSection(const char* name) override;
  bool DeleteKey(const char* key) override;

  // Writes the changes now (the destructor calls it); true when there was nothing to write
  // or the file was replaced. After a success nothing is pending.
  bool WriteBack();
  bool IsChanged() const { return m_bChanged; }

  enum LineStyle { kStyleNone = 0, kStyleLf = 1, kStyleCrLf = 2 };
  int GetLineStyle() const { return m_nLineStyle; }

 private:
  struct Entry {
    bool written = false;
    bool deleted = false;
    std::string name;
    std::string value;
  };
  struct Section {
    bool written = false;
    bool deleted = false;
    std::string name;
    std::vector<Entry> keys;
  };

  Section* FindSection(const char* name) const;
  Section* AddSection(const char* name);
  static Entry* FindKey(Section* section, const char* name);
  Entry* FindLiveKey(const char* name) const;

  // Write-back (cLargeProfileWriteBack.cpp).
  std::string MergeInto(const std::string& oldText);
  bool ReplaceFile(const std::string& text);
  bool CanWriteBack() const;

  std::vector<std::unique_ptr<Section>> m_sections;
  Section* m_pCurrent;
  int m_nLineStyle;
  bool m_bChanged;
};

}  // namespace proclib
