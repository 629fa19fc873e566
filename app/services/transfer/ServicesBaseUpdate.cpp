// The update road: the returned update table and the sorted key file, and the matching of each
// update record to the list record it belongs to.
#include <cstdlib>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "MatchKeyMaker.h"
#include "ServiceFieldNames.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "UtilityObject.h"
#include "winpath.h"

namespace {

constexpr int kBatchSize = 20;
constexpr int32_t kOrgRecNoId = 80;

const char* const kMatchErrors[] = {
    "Can't read from current list",
    "Can't read data from update file",
    "Can't read record from matching file",
};

// The texts agree, ignoring case, over the shorter one's length: 0; else their order there.
int CompareKeys(const char* key, const char* entry) {
  size_t length = std::min(strlen(key), strlen(entry));
  return _strnicmp(key, entry, length);
}

}  // namespace

void ServicesBase::SetMatchError(int which) {
  m_bMatchError = 1;
  SetMessage(kMatchErrors[which]);
}

int ServicesBase::FindUpdateField(int32_t serviceFieldId) {
  const char* name = ServiceFieldNames::GetFieldName(serviceFieldId);
  return m_pUpdateTable && *name ? m_pUpdateTable->FindField(name) : -1;
}

bool ServicesBase::OpenUpdateFile() {
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  JobRecord stored = store.GetJobRecord();
  m_nServiceId = stored.SERV_TYPE_NO;
  m_bAlreadyUpdated = stored.UPDATED == 1 ? 1 : 0;
  int32_t now = m_pList ? m_pList->GetRecordCount() : 0;
  m_nRecordCountDifference = std::abs(now - stored.IN_LIST);
  SetMessage("");
  m_nUnmatched = 0;
  m_nCurrentUpdateRecord = 0;

  char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, name[_MAX_FNAME] = {}, ext[_MAX_EXT] = {};
  _splitpath(m_szUpdateTablePath, drive, dir, name, ext);
  UtilityObject::ToUpper(name);
  UtilityObject::ToUpper(ext);
  UtilityObject::ReplaceFirst(".QEV", ".DBF", ext);
  UtilityObject::ReplaceFirst("VT", "UD", name);
  std::string tablePath = std::string(drive) + dir + name + ext;
  m_pUpdateTable = std::make_unique<FileObject>();
  if (!m_pUpdateTable->Open(tablePath.c_str())) {
    m_pUpdateTable.reset();
    SetMessage("Can't open update file.");
    return false;
  }
  // A table cut short opens with the records it still holds whole; the bureau's update is then
  // not what it returned, and no part of it is applied.
  if (m_pUpdateTable->IsCutShort()) {
    m_pUpdateTable.reset();
    SetMessage("Can't read data from update file");
    return false;
  }
  m_pKeyFile.reset(fopen(win32::hostPath(m_szKeyFilePath).c_str(), "rb"));
  if (!m_pKeyFile) {
    SetMessage("Can't Open file for key code.");
    return false;
  }
  m_pUpdateTable->Reset();
  m_nUpdateRecordCount = m_pUpdateTable->GetRecordCount();
  m_nUpdateStep = m_nUpdateRecordCount > 100 ? m_nUpdateRecordCount / 100 : 1;
  rewind(m_pKeyFile.get());
  UpdateMappingModes();
  if (m_pMatchKeyMaker) m_pMatchKeyMaker->SetSource(m_pUpdateTable.get());
  return true;
}

void ServicesBase::CloseUpdateFile() {
  if (m_pMatchKeyMaker) m_pMatchKeyMaker->SetSource(nullptr);
  m_pUpdateTable.reset();
  m_pKeyFile.reset();
}

bool ServicesBase::ReadMatchedUpdateRecord() {
  if (!m_pUpdateTable || m_nCurrentUpdateRecord >= m_nUpdateRecordCount) return false;
  int batch = std::min(kBatchSize, m_nUpdateRecordCount - m_nCurrentUpdateRecord);
  for (int i = 0; i < batch; ++i) {
    SetMessage("");
    if (!m_pUpdateTable->ReadRecord(m_nCurrentUpdateRecord)) {
      if (m_nCurrentUpdateRecord < m_nUpdateRecordCount) SetMatchError(0);
      return false;
    }
    if (CheckUpdateOptions() && !FindListRecord() && m_bMatchError) return false;
    ++m_nCurrentUpdateRecord;
    if (m_nCurrentUpdateRecord % m_nUpdateStep == 1 || m_nUpdateStep == 1) ShowUpdateTime();
  }
  return true;
}

bool ServicesBase::FindListRecord() {
  m_bMatchError = 0;
  SetMessage("");
  char number[260] = {};
  if (!m_pMatchKeyMaker || !m_pMatchKeyMaker->ReadField(kOrgRecNoId, number)) {
    m_nReturnedRecord = -1;
    SetMatchError(1);
    return false;
  }
  m_nReturnedRecord = int32_t(strtol(number, nullptr, 10)) - 1;
  bool matched = false;
  switch (m_nServiceId) {
    case 0: case 1: case 2: case 3: case 4: case 9: case 10: case 11: case 12: case 15: case 16: case 17:
    case 22: case 23:
      matched = MatchUpdateRecord(MatchForm::Code) ||
                (m_bAlreadyUpdated && !m_bMatchError && MatchUpdateRecord(MatchForm::Address));
      break;
    case 5: case 6: case 7: case 8: case 13: case 14: case 18: case 19: case 20: case 21:
      matched = MatchUpdateRecord(MatchForm::Code);
      break;
    default:
      break;
  }
  if (!matched && !m_bMatchError) ++m_nUnmatched;
  return matched;
}

bool ServicesBase::MatchUpdateRecord(MatchForm form) {
  m_bMatchError = 0;
  SetMessage("");
  char key[16] = {};
  bool made = form == MatchForm::Code ? m_pMatchKeyMaker->ReadMatchCode(key) : m_pMatchKeyMaker->MakeAddressKey(key);
  if (!made) {
    SetMatchError(1);
    return false;
  }
  int32_t position = -1;
  if (!FindKey(key, position) || position < 0) return false;
  int32_t record = -1;
  // No candidate near enough, or an unreadable entry: the service is never handed -1.
  if (!ChooseNearestRecord(key, position, record) || record < 0) return false;
  UpdateNextRecord(record);
  return true;
}

int32_t ServicesBase::KeyEntryCount() const {
  return (m_pList ? m_pList->GetRecordCount() : 0) - m_nKeyIndexShortfall;
}

bool ServicesBase::ReadKeyEntry(int32_t index, KeyIndexEntry& entry) {
  if (!m_pKeyFile || index < 0 || index >= KeyEntryCount()) return false;
  if (fseek(m_pKeyFile.get(), long(index) * long(sizeof(KeyIndexEntry)), SEEK_SET) != 0) return false;
  unsigned char bytes[sizeof(KeyIndexEntry)];
  if (fread(bytes, 1, sizeof(bytes), m_pKeyFile.get()) != sizeof(bytes)) return false;
  memcpy(entry.key, bytes, sizeof(entry.key));
  entry.recordIndex = int32_t(uint32_t(bytes[12]) | uint32_t(bytes[13]) << 8 | uint32_t(bytes[14]) << 16 |
                              uint32_t(bytes[15]) << 24);
  return true;
}

namespace {
std::string EntryText(const char (&key)[12]) { return std::string(key, strnlen(key, sizeof(key))); }
}  // namespace

bool ServicesBase::FindKey(const char* key, int32_t& position) {
  m_bKeyFound = 0;
  m_bMatchError = 0;
  position = -1;
  int32_t n = KeyEntryCount();
  KeyIndexEntry entry = {};
  if (!ReadKeyEntry(0, entry)) {
    SetMatchError(2);
    return false;
  }
  if (CompareKeys(key, EntryText(entry.key).c_str()) == 0) {
    position = 0;
  } else {
    if (!ReadKeyEntry(n - 1, entry)) {
      SetMatchError(2);
      return false;
    }
    if (CompareKeys(key, EntryText(entry.key).c_str()) == 0) {
      position = n - 1;
    } else {
      int32_t low = 0, high = n - 1;
      while (low <= high) {
        int32_t middle = (low + high) / 2;
        if (!ReadKeyEntry(middle, entry)) {
          SetMatchError(2);
          return false;
        }
        int order = CompareKeys(key, EntryText(entry.key).c_str());
        if (order == 0) {
          position = middle;
          break;
        }
        if (order > 0)
          low = middle + 1;
        else
          high = middle - 1;
      }
    }
  }
  m_bKeyFound = position >= 0;
  return true;
}

bool ServicesBase::ChooseNearestRecord(const char* key, int32_t position, int32_t& record) {
  record = -1;
  char padded[12] = {};
  memcpy(padded, key, strnlen(key, sizeof(padded)));
  auto sameKey = [&](const KeyIndexEntry& entry) { return _strnicmp(entry.key, padded, sizeof(padded)) == 0; };
  int32_t n = KeyEntryCount();
  KeyIndexEntry entry = {};
  int32_t first = position, last = position;
  for (int32_t i = position - 1; i >= 0; --i) {
    if (!ReadKeyEntry(i, entry)) return SetMatchError(2), false;
    if (!sameKey(entry)) break;
    first = i;
  }
  for (int32_t i = position + 1; i < n; ++i) {
    if (!ReadKeyEntry(i, entry)) return SetMatchError(2), false;
    if (!sameKey(entry)) break;
    last = i;
  }
  if (first == last) {
    if (!ReadKeyEntry(first, entry)) return SetMatchError(2), false;
    record = entry.recordIndex;
    return true;
  }
  int32_t listCount = m_pList ? m_pList->GetRecordCount() : 0;
  int64_t best = listCount;
  for (int32_t i = first; i <= last; ++i) {
    if (!ReadKeyEntry(i, entry)) return SetMatchError(2), false;
    int64_t distance = std::llabs(int64_t(entry.recordIndex) - m_nReturnedRecord);
    if (distance == 0) {
      record = entry.recordIndex;
      return true;
    }
    if (distance < best) {
      best = distance;
      record = entry.recordIndex;
    }
  }
  return true;
}
