#include "cDataTable.h"

#include <cstdio>
#include <cstring>

#include "CanadaTableFile.h"

void cDataTable::SetError(const char* format, const char* first, const char* second) {
  std::snprintf(m_szErrorText, sizeof(m_szErrorText), format, first, second);
}

bool cDataTable::SetContainer(const char* path) {
  Close();
  if (!path) {
    SetError("path '%s' is not readable", "");
    return false;
  }
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    SetError("path '%s' is not readable", path);
    return false;
  }
  std::fclose(file);
  m_path = path;
  return true;
}

bool cDataTable::Open(const char* tableSubfile, const TableDescriptor* descriptor) {
  if (!tableSubfile || !*tableSubfile) {
    SetError("missing table name", "");
    return false;
  }
  if (!descriptor) {
    SetError("missing table schema data", "");
    return false;
  }
  if (m_pData) ContainerClose(m_pData);
  m_pDescriptor = descriptor;
  m_tableSubfile = tableSubfile;
  m_pData = ContainerOpen(m_path.c_str(), "rb");
  if (!m_pData) {
    SetError("unable to open file %s", m_path.c_str());
    return false;
  }
  if (!ContainerOpenSubfile(m_pData, tableSubfile)) {
    SetError("unable to open subfile %s:%s", m_path.c_str(), tableSubfile);
    ContainerClose(m_pData);
    m_pData = nullptr;
    return false;
  }
  m_record.assign(size_t(descriptor->recordLength) + 256, '\0');
  m_nBufferedRecord = -1;
  return true;
}

int cDataTable::RunSearch(const char* indexSubfile, const char* key, IndexComparator compare) {
  m_bEnd = true;
  m_nMatchPosition = 0;
  m_nBufferedRecord = -1;
  m_nMatchCount = 0;
  m_nCurrentRecord = 0;
  m_matches.clear();
  if (!indexSubfile || !key) return -1;

  char keyText[kLongestSearchKey + 1];
  std::snprintf(keyText, sizeof(keyText), "%s", key);
  IndexMatch search;
  IndexSplitKey(&search, keyText, '/');
  for (int i = 1; i < kIndexKeyParts; ++i)
    if (!search.parts[i][0]) std::strcpy(search.parts[i], "*");

  if (!m_pIndex || m_indexSubfile != indexSubfile) {
    if (m_pIndex) ContainerClose(m_pIndex);
    m_indexSubfile = indexSubfile;
    m_pIndex = ContainerOpen(m_path.c_str(), "rb");
    if (!m_pIndex) {
      SetError("unable to open file %s", m_path.c_str());
      return -1;
    }
    if (!ContainerOpenSubfile(m_pIndex, indexSubfile)) {
      SetError("unable to open file %s:%s", m_path.c_str(), indexSubfile);
      ContainerClose(m_pIndex);
      m_pIndex = nullptr;
      return -1;
    }
  }
  if (!IndexSearch(m_pIndex, search, true, kIndexBlockSize, compare, &m_matches, m_szErrorText,
                   sizeof(m_szErrorText))) {
    m_matches.clear();
    return -1;
  }
  m_nMatchCount = int(m_matches.size());
  if (m_nMatchCount > 0) {
    m_nCurrentRecord = m_matches[0].recordNumber;
    m_bEnd = false;
  }
  return m_nMatchCount;
}

bool cDataTable::NextMatch() {
  ++m_nMatchPosition;
  m_bEnd = true;
  if (m_nMatchPosition < m_matches.size()) {
    m_nCurrentRecord = m_matches[m_nMatchPosition].recordNumber;
    m_bEnd = false;
    return true;
  }
  return false;
}

bool cDataTable::GetMatchKeyPart(int part, char* out, size_t size) const {
  if (!out || size == 0) return false;
  out[0] = '\0';
  if (part < 0 || part >= kIndexKeyParts || m_nMatchPosition >= m_matches.size()) return false;
  std::snprintf(out, size, "%s", m_matches[m_nMatchPosition].parts[part]);
  return true;
}

bool cDataTable::ReadCurrentRecord() {
  if (!m_pData || !m_pDescriptor || m_bEnd || m_nCurrentRecord == 0) return false;
  if (long(m_nCurrentRecord) == m_nBufferedRecord) return true;
  if (m_record.empty()) m_record.assign(size_t(m_pDescriptor->recordLength) + 256, '\0');
  if (TableReadRecord(m_pData, m_pDescriptor, long(m_nCurrentRecord), m_record.data(), m_record.size()) != 0) {
    char number[16];
    std::snprintf(number, sizeof(number), "%lu", (unsigned long)m_nCurrentRecord);
    SetError("record %s of %s cannot be read", number, m_tableSubfile.c_str());
    m_nBufferedRecord = -1;
    m_bEnd = true;
    return false;
  }
  m_nBufferedRecord = long(m_nCurrentRecord);
  return true;
}

bool cDataTable::GetField(int field, char* out, size_t size) {
  if (out && size) out[0] = '\0';
  if (!ReadCurrentRecord()) return false;
  return TableGetField(m_pDescriptor, field, m_record.data(), out, size) == 0;
}

bool cDataTable::GetFields(char** outs, int lastField, size_t size) {
  if (!ReadCurrentRecord()) return false;
  return TableSplitRecord(m_pDescriptor, m_record.data(), outs, lastField, size) == 0;
}

void cDataTable::Close() {
  if (m_pData) ContainerClose(m_pData);
  if (m_pIndex) ContainerClose(m_pIndex);
  m_pData = m_pIndex = nullptr;
  m_path.clear();
  m_tableSubfile.clear();
  m_indexSubfile.clear();
  m_record.clear();
  m_matches.clear();
  m_nBufferedRecord = -1;
  m_nMatchCount = 0;
  m_nCurrentRecord = 0;
  m_nMatchPosition = 0;
  m_bEnd = true;
}
