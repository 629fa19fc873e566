// MatchKeyMaker: the 10-character match key that ties a record of the user's list to the
// record the service bureau returns for it. The same record gives the same key at export and
// at update. It also normalises street address lines through the address component's Parse
// coclass before they are exported, and reads the match code and address of returned records.
#pragma once

#include <cstdint>
#include <memory>

#include "IParse.h"
#include "UpdateFieldWriter.h"

class FileObject;

struct ParsedAddress {
  char range[50];
  char preDirection[50];
  char streetName[77];  // 75 read, 76 after the street-word rule
  char suffix[50];
  char postDirection[50];
  char suiteName[50];
  char suiteNumber[31];
  char privateMailboxName[31];
  char privateMailboxNumber[31];
};

class MatchKeyMaker {
 public:
  static constexpr size_t kLineSize = 260;  // every line and part buffer the callers hand in

  MatchKeyMaker();
  ~MatchKeyMaker();
  MatchKeyMaker(const MatchKeyMaker&) = delete;
  MatchKeyMaker& operator=(const MatchKeyMaker&) = delete;

  void AttachList(FileObject* list);
  void SetSource(FileObject* source) { m_pSource = source; }
  void SetPhoneKeyedBusiness(bool flag) { m_bPhoneKeyedBusiness = flag; }
  bool IsReady() const { return m_pParse != nullptr; }

  // Rewrites a line that begins with a digit from its parsed parts and hands out the suite and
  // private-mailbox parts; the five buffers hold kLineSize bytes, the last four handed in empty.
  void NormalizeAddress(char* line, char* suiteName, char* suiteNumber, char* mailboxName, char* mailboxNumber);
  // The match key of the list's current record; valid until the next call.
  const char* MakeKey(int16_t serviceId);
  // The key of the source's current record from its address and ZIP (output of 11 bytes).
  bool MakeAddressKey(char* output);
  // The source's MATCH_CD as a 10-character key (output of 11 bytes).
  bool ReadMatchCode(char* output);
  // The source's value of the id, trimmed, into 260 bytes; false when it has no such column.
  bool ReadField(int32_t id, char* buffer) {
    return UpdateFieldWriter::ReadValue(m_pSource, ColumnOf(id), buffer);
  }
  int16_t ColumnOf(int32_t id) { return UpdateFieldWriter::ColumnIn(m_pSource, id); }
  static void BlanksToZeros(char* key);
  // Non-alphanumerics to blanks, trimmed; without blanks when it begins with a digit and the
  // component is ready.
  void CleanAddress(char* text);

 private:
  void ReadParsedAddress();
  void ApplyStreetWordRule();
  void MakeZipPart(char* zipPart);
  void StreetKey(char* key);
  void PhoneKey(char* key);
  void PhoneDigitsKey(char* key);
  bool ListValue(int32_t id, char* buffer, size_t size);

  IParse* m_pParse = nullptr;
  FileObject* m_pList = nullptr;
  FileObject* m_pSource = nullptr;
  std::unique_ptr<UpdateFieldWriter> m_pWriter;
  bool m_bCombinedLastLine = false;
  bool m_bPhoneKeyedBusiness = false;
  char m_szKey[260] = {};
  ParsedAddress m_Parsed = {};
};
