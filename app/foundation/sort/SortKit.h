// Drives one run of the outside sort engine: a command and key length, keys put one at a
// time, records got back in the engine's order.
//
// Each record sent is the key followed by its 32-bit little-endian sequence number (0, 1, 2,
// ... in order of putting), so a caller can tell which of its rows a returned record stands
// for. Put and get are two-step state machines: the first put creates and starts the engine
// run, the first get ends the input. A failure answers false and, where the cause is one of
// the listed ones, leaves it in the status. A send the engine refuses fails the put (status
// kSendFailed) and the record is not counted, so the gets never wait for it. A failure of the
// engine once input has ended (a work file that cannot be written or read) gives kSortFailed,
// so a caller can tell a failed sort from the end of its records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "windows.h"

class SortKit {
 public:
  enum Status {
    kNoError = 0,
    kGetWithoutPut = 1,       // a get without any put, or without an engine run
    kPutWithoutCommand = 2,
    kPutWithoutRecordLength = 3,
    kOutOfMemory = 4,         // in SetCommand
    kWrongRecordLength = 5,   // a returned record had another length; the gets stop
    kSendFailed = 6,          // the engine refused a record
    kSortFailed = 7,          // the engine failed after the input: the records sent do not all
                              // come back; the gets stop until End
  };

  // The owner is only stored (callers pass their module state or their own object); it is
  // pointer-sized, since a 32-bit value cannot hold an address here.
  explicit SortKit(const void* owner);
  ~SortKit();
  SortKit(const SortKit&) = delete;
  SortKit& operator=(const SortKit&) = delete;

  // Stores the command and allocates a record buffer of keyLength + 4 bytes; false with status
  // kOutOfMemory when memory runs out. Needed before the first put.
  BOOL SetCommand(const char* command, DWORD keyLength);
  // Runs the put step with one key of keyLength bytes; true when it was sent.
  BOOL CallPutStep(const void* key);
  // Runs the get step; true and the address of the next record (key and sequence number, in
  // the engine's memory, valid until the next get) or false when the run is over or failed.
  BOOL CallGetStep(BYTE** record);
  // Abandons or closes the run: steps and counts reset, the engine run destroyed.
  void End();

  int GetStatus() const { return m_nStatus; }
  DWORD GetLastSequenceNumber() const { return m_dwLastSequence; }
  DWORD GetRecordsSent() const { return m_dwRecordsSent; }
  DWORD GetRecordsReturned() const { return m_dwRecordsReturned; }
  const void* GetOwner() const { return m_pOwner; }
  bool HasEngineRun() const { return m_hEngine != nullptr; }

 private:
  typedef BOOL (SortKit::*PutStep)(const void* key);
  typedef BOOL (SortKit::*GetStep)(BYTE** record);

  void ResetSteps();
  BOOL FirstPut(const void* key);
  BOOL Put(const void* key);
  BOOL FirstGet(BYTE** record);
  BOOL Get(BYTE** record);
  BOOL Failed(BYTE** record);
  BOOL FailSort();

  HANDLE m_hEngine = nullptr;
  const void* m_pOwner;
  DWORD m_dwRecordLength = 0;
  int m_nStatus = kNoError;
  std::unique_ptr<std::string> m_pCommand;
  std::vector<BYTE> m_recordBuffer;
  DWORD m_dwRecordsSent = 0;
  DWORD m_dwLastSequence = 0;
  DWORD m_dwRecordsReturned = 0;
  PutStep m_putStep = &SortKit::FirstPut;
  GetStep m_getStep = &SortKit::FirstGet;
};
