// cLargeProfile: loading, reading and editing in memory (see cLargeProfile.h; the write-back
// is in cLargeProfileWriteBack.cpp).
#include "cLargeProfile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProfileText.h"

namespace proclib {

namespace {

void copyName(const std::string& name, char* buffer, int size) {
  if (size < 1) return;
  std::snprintf(buffer, size_t(size), "%s", name.c_str());
}

}  // namespace

cLargeProfile::cLargeProfile(const char* path)
    : cProfile(path), m_pCurrent(nullptr), m_nLineStyle(kStyleCrLf), m_bChanged(false) {
  std::string text = profile_text::ReadWhole(m_path.c_str());
  if (!text.empty()) {
    m_nLineStyle = profile_text::LineStyleOf(text);
    if (m_nLineStyle == kStyleNone) m_nLineStyle = kStyleCrLf;
  }
  std::string name, key, value;
  for (const std::string& line : profile_text::SplitLines(text)) {
    if (profile_text::IsSectionHeader(line, &name)) {
      m_pCurrent = FindSection(name.c_str());
      if (!m_pCurrent) m_pCurrent = AddSection(name.c_str());
    } else if (m_pCurrent && profile_text::SplitKeyLine(line, &key, &value)) {
      Entry* entry = FindKey(m_pCurrent, key.c_str());
      if (!entry) {
        m_pCurrent->keys.emplace_back();
        entry = &m_pCurrent->keys.back();
        entry->name = key;
      }
      entry->value = value;
    }
  }
  m_pCurrent = nullptr;
}

cLargeProfile::~cLargeProfile() { WriteBack(); }

cLargeProfile::Section* cLargeProfile::FindSection(const char* name) const {
  for (const auto& section : m_sections)
    if (_stricmp(section->name.c_str(), name) == 0) return section.get();
  return nullptr;
}

cLargeProfile::Section* cLargeProfile::AddSection(const char* name) {
  m_sections.push_back(std::make_unique<Section>());
  m_sections.back()->name = name;
  return m_sections.back().get();
}

cLargeProfile::Entry* cLargeProfile::FindKey(Section* section, const char* name) {
  if (!section) return nullptr;
  for (Entry& entry : section->keys)
    if (_stricmp(entry.name.c_str(), name) == 0) return &entry;
  return nullptr;
}

cLargeProfile::Entry* cLargeProfile::FindLiveKey(const char* name) const {
  if (!m_pCurrent || !name) return nullptr;
  Entry* entry = FindKey(m_pCurrent, name);
  return entry && !entry->deleted ? entry : nullptr;
}

bool cLargeProfile::IsReadOnly() { return !CanWriteBack(); }

bool cLargeProfile::SelectSection(const char* name) {
  if (!name) return false;
  m_pCurrent = FindSection(name);
  if (m_pCurrent && !m_pCurrent->deleted) return true;
  if (m_pCurrent)
    m_pCurrent->deleted = false;  // back again, without the keys it had
  else
    m_pCurrent = AddSection(name);
  return false;
}

bool cLargeProfile::GetSectionName(int index, char* buffer, int size) {
  if (index < 0 || size_t(index) >= m_sections.size()) return false;
  copyName(m_sections[size_t(index)]->name, buffer, size);
  return true;
}

bool cLargeProfile::GetKeyName(int index, char* buffer, int size) {
  if (!m_pCurrent || index < 0 || size_t(index) >= m_pCurrent->keys.size()) return false;
  copyName(m_pCurrent->keys[size_t(index)].name, buffer, size);
  return true;
}

int cLargeProfile::GetInt(const char* key, int defaultValue) {
  const Entry* entry = FindLiveKey(key);
  return entry ? std::atoi(entry->value.c_str()) : defaultValue;
}

double cLargeProfile::GetDouble(const char* key, double defaultValue) {
  const Entry* entry = FindLiveKey(key);
  return entry ? std::atof(entry->value.c_str()) : defaultValue;
}

bool cLargeProfile::GetString(const char* key, char* buffer, int size, const char* defaultValue) {
  if (!buffer || size < 1) return false;
  copyName(defaultValue ? defaultValue : "", buffer, size);
  if (!m_pCurrent) return false;
  if (!key) return true;
  const Entry* entry = FindLiveKey(key);
  if (!entry) return false;
  copyName(entry->value, buffer, size);
  return true;
}

bool cLargeProfile::SetInt(const char* key, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  return SetString(key, text);
}

bool cLargeProfile::SetDouble(const char* key, double value) {
  char text[512];
  std::snprintf(text, sizeof text, "%f", value);
  return SetString(key, text);
}

bool cLargeProfile::SetString(const char* key, const char* value) {
  if (!m_pCurrent || !key) return false;
  if (!value) return DeleteKey(key);
  Entry* entry = FindKey(m_pCurrent, key);
  if (!entry) {
    m_pCurrent->keys.emplace_back();
    entry = &m_pCurrent->keys.back();
    entry->name = key;
  } else if (!entry->deleted && entry->value == value) {
    return true;  // the same value: nothing to write back
  }
  entry->deleted = false;
  entry->value = value;
  m_bChanged = true;
  return true;
}

bool cLargeProfile::DeleteSection(const char* name) {
  m_pCurrent = nullptr;
  Section* section = name ? FindSection(name) : nullptr;
  if (!section) return false;
  if (!section->deleted) m_bChanged = true;
  section->deleted = true;
  for (Entry& entry : section->keys) entry.deleted = true;
  return true;
}

bool cLargeProfile::DeleteKey(const char* key) {
  Entry* entry = key ? FindKey(m_pCurrent, key) : nullptr;
  if (!entry) return false;
  if (!entry->deleted) m_bChanged = true;
  entry->deleted = true;
  return true;
}

}  // namespace proclib
