/*
 * Feeds keys to the sort engine and fetches the records back, with two member-function pointers
 * choosing the step that runs. SetCommand comes first, then the puts, then the gets; the pointers
 * move on from FirstPut and FirstGet once the engine has accepted the start and the end of input.
 * Get weighs records returned against records sent to tell a finished run from a failed one. End
 * resets steps and counts but keeps the command, so another run can follow.
 */
#include "SortKit.h"

#include <cstring>
#include <new>

#include "psort.h"

namespace {
constexpr DWORD kSequenceBytes = 4;
}  // namespace

SortKit::SortKit(const void* owner) : m_pOwner(owner) { ResetSteps(); }

SortKit::~SortKit() { End(); }

void SortKit::ResetSteps() {
  m_putStep = &SortKit::FirstPut;
  m_getStep = &SortKit::FirstGet;
  m_dwRecordsSent = 0;
  m_dwLastSequence = 0;
  m_dwRecordsReturned = 0;
  m_nStatus = kNoError;
}

void SortKit::End() {
  ResetSteps();
  if (m_hEngine) {
    PsortDestroy(m_hEngine);
    m_hEngine = nullptr;
  }
}

BOOL SortKit::SetCommand(const char* command, DWORD keyLength) {
  m_pCommand.reset();
  m_recordBuffer.clear();
  m_recordBuffer.shrink_to_fit();
  // Set before the allocations: if they fail, a later put passes the length check and reports
  // kPutWithoutCommand.
  m_dwRecordLength = keyLength + kSequenceBytes;
  try {
    m_recordBuffer.resize(m_dwRecordLength);
    m_pCommand.reset(new std::string(command ? command : ""));
  } catch (const std::bad_alloc&) {
    m_nStatus = kOutOfMemory;
    return FALSE;
  }
  return TRUE;
}

BOOL SortKit::CallPutStep(const void* key) { return (this->*m_putStep)(key); }

BOOL SortKit::CallGetStep(BYTE** record) { return (this->*m_getStep)(record); }

BOOL SortKit::FirstPut(const void* key) {
  if (m_dwRecordLength == 0) {
    m_nStatus = kPutWithoutRecordLength;
    return FALSE;
  }
  if (!m_pCommand) {
    m_nStatus = kPutWithoutCommand;
    return FALSE;
  }
  m_hEngine = PsortCreate(0, 0);
  if (!m_hEngine) return FALSE;
  if (PsortStart(m_hEngine, -1, -1, m_pCommand->c_str()) != 0) {
    // Leave nothing behind: the next put creates a fresh run.
    PsortDestroy(m_hEngine);
    m_hEngine = nullptr;
    return FALSE;
  }
  m_putStep = &SortKit::Put;
  return Put(key);
}

BOOL SortKit::Put(const void* key) {
  DWORD keyLength = m_dwRecordLength - kSequenceBytes;
  memcpy(m_recordBuffer.data(), key, keyLength);
  // Lowest byte first: sequence number 258 is stored as 2, 1, 0, 0.
  for (DWORD i = 0; i < kSequenceBytes; ++i) m_recordBuffer[keyLength + i] = BYTE(m_dwRecordsSent >> (8 * i));
  if (PsortSend(m_hEngine, m_dwRecordLength, m_recordBuffer.data()) != 0) {
    m_nStatus = kSendFailed;
    return FALSE;
  }
  ++m_dwRecordsSent;
  return TRUE;
}

BOOL SortKit::FirstGet(BYTE** record) {
  if (!m_hEngine || m_dwRecordsSent == 0) {
    m_nStatus = kGetWithoutPut;
    return FALSE;
  }
  // A send of length 0 without data tells the engine that the input is over.
  if (PsortSend(m_hEngine, 0, nullptr) != 0) return FailSort();
  m_getStep = &SortKit::Get;
  return Get(record);
}

BOOL SortKit::FailSort() {
  m_nStatus = kSortFailed;
  // Later gets land in Failed, which leaves the engine alone and the status readable.
  m_getStep = &SortKit::Failed;
  return FALSE;
}

BOOL SortKit::Failed(BYTE** /*record*/) { return FALSE; }

BOOL SortKit::Get(BYTE** record) {
  // Checked before asking the engine, so that an empty answer below can only mean lost records.
  // End also clears the status, so a complete run finishes with kNoError, and it destroys the
  // engine run that held the last record.
  if (m_dwRecordsReturned == m_dwRecordsSent) {
    End();
    return FALSE;
  }
  if (m_nStatus == kWrongRecordLength) return FALSE;
  DWORD length = 0;
  LPCVOID address = nullptr;
  // Records still owed: an engine that has none left, or an error, has lost them.
  if (PsortRetrieve(m_hEngine, &length, &address) != 0 || length == 0) return FailSort();
  if (length != m_dwRecordLength) {
    m_nStatus = kWrongRecordLength;
    return FALSE;
  }
  const BYTE* bytes = static_cast<const BYTE*>(address);
  DWORD sequence = 0;
  for (DWORD i = 0; i < kSequenceBytes; ++i) sequence |= DWORD(bytes[m_dwRecordLength - kSequenceBytes + i]) << (8 * i);
  m_dwLastSequence = sequence;
  ++m_dwRecordsReturned;
  if (record) *record = const_cast<BYTE*>(bytes);
  return TRUE;
}
