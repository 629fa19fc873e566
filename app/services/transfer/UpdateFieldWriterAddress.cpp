// The writer's corrected address: the returned address with its urbanization, suite, private
// mailbox, city, state and ZIP, written into the list by the list's mapping modes.
//
// Every check runs before the first write: a record whose address does not fit keeps all its
// fields and is marked with "L" in ADDERR, nothing else.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "FileObject.h"
#include "ServiceFieldIds.h"
#include "UpdateFieldWriter.h"
#include "crt.h"
#include "stringapi.h"

namespace {

constexpr size_t kValueSize = 260;

constexpr int16_t kCombinedLastLine = 1;
constexpr int16_t kSeparateLastLine = 3;
constexpr int16_t kZipWithoutPlus4 = 1;

// Appends a blank (when text is not empty) and the part.
void AppendWord(std::string& text, const std::string& part) {
  if (!text.empty()) text += ' ';
  text += part;
}

// Splits the suite at its first word "pmb" (any case): the words before stay the suite, that
// word and those after form the mailbox part; both rejoined with single blanks.
void SplitSuite(std::string& suite, std::string& mailbox) {
  std::istringstream words(suite);
  std::string word, before;
  bool inMailbox = false;
  while (words >> word) {
    if (!inMailbox && _stricmp(word.c_str(), "pmb") == 0) inMailbox = true;
    AppendWord(inMailbox ? mailbox : before, word);
  }
  suite = before;
}

}  // namespace

using namespace servicefield;

void UpdateFieldWriter::MarkRecordFailed() {
  m_bRecordFailed = true;
  StoreValue(kAddressError, "L");
}

// ---- The returned values that did not fit the list ----
void UpdateFieldWriter::NoteNeededLength(int16_t FieldSizeRecord::*field, int32_t id, const std::string& value) {
  // A field the list does not map needs no size; the merge's checks refuse such a run first.
  if (!m_pTarget || !m_pTarget->IsFieldMapped(id) || Holds(id, value.c_str())) return;
  const int16_t needed = static_cast<int16_t>(std::min<size_t>(value.size(), INT16_MAX));
  if (needed > m_FieldSizes.*field) m_FieldSizes.*field = needed;
}
// ---- end of the returned values that did not fit ----

bool UpdateFieldWriter::WriteAddress(int16_t cityStateZipMode, int16_t zipMode) {
  m_bRecordFailed = false;
  m_bPrivateMailbox = true;
  char address[kValueSize], city[kValueSize], state[kValueSize], zip[kValueSize];
  if (!ReadField(kAddress, address) || !ReadField(kCity, city) || !ReadField(kState, state) ||
      !ReadField(kZip, zip))
    return false;

  char value[kValueSize];
  ReadField(kUrbanization, value);
  const std::string urbanization = value;
  ReadField(kMailbox, value);
  std::string mailbox = value;
  ReadField(kSuite, value);
  std::string suite = value;
  std::string fullAddress = address;

  std::string mailboxPart;
  if (!suite.empty()) SplitSuite(suite, mailboxPart);
  if (!mailboxPart.empty() && (ColumnOf(kMailbox) < 0 || mailbox.empty())) mailbox = mailboxPart;
  const bool listMapsMailbox = m_pTarget && m_pTarget->IsFieldMapped(kMailbox);
  if (!mailbox.empty() && !listMapsMailbox) AppendWord(suite, mailbox);
  const bool listMapsSuite = m_pTarget && m_pTarget->IsFieldMapped(kSuite);
  if (!suite.empty() && !listMapsSuite) AppendWord(fullAddress, suite);

  ReadField(kPlus4, value);
  std::string plus4 = value;
  std::string fullZip = zip;
  if (zipMode == kZipWithoutPlus4) {
    if (m_pTarget && m_pTarget->GetMappedFieldLength(kZip) > 9 && plus4.size() == 4) fullZip += '-';
    fullZip += plus4.substr(0, 4);
    plus4.clear();
  }
  std::string lastLine;
  if (cityStateZipMode == kCombinedLastLine) lastLine = std::string(city) + ", " + state + " " + fullZip;

  bool fits = m_pTarget && m_pTarget->IsFieldMapped(kAddress) &&
              (cityStateZipMode != kCombinedLastLine || m_pTarget->IsFieldMapped(kCityStateZip));
  fits = fits && Holds(kAddress, fullAddress.c_str());
  if (fits && cityStateZipMode == kCombinedLastLine) fits = Holds(kCityStateZip, lastLine.c_str());
  if (fits && cityStateZipMode == kSeparateLastLine) fits = Holds(kCity, city) && Holds(kZip, fullZip.c_str());
  if (fits && listMapsSuite) fits = Holds(kSuite, suite.c_str());
  if (!fits) {
    // ---- The returned values that did not fit the list ----
    NoteNeededLength(&FieldSizeRecord::Address, kAddress, fullAddress);
    if (cityStateZipMode == kCombinedLastLine) NoteNeededLength(&FieldSizeRecord::CityStateZip, kCityStateZip, lastLine);
    if (cityStateZipMode == kSeparateLastLine) {
      NoteNeededLength(&FieldSizeRecord::City, kCity, city);
      NoteNeededLength(&FieldSizeRecord::State, kState, state);
      NoteNeededLength(&FieldSizeRecord::Zip, kZip, fullZip);
    }
    if (listMapsSuite) NoteNeededLength(&FieldSizeRecord::Suite, kSuite, suite);
    ++m_FieldSizes.count;
    m_FieldSizes.flag = 1;
    // ---- end of the returned values that did not fit ----
    MarkRecordFailed();
    return false;
  }

  if (urbanization.empty())
    StoreValue(kUrbanization, "");
  else
    ApplyCase(kUrbanization, urbanization.c_str());
  if (mailbox.empty())
    StoreValue(kMailbox, "");
  else if (listMapsMailbox)
    ApplyCase(kMailbox, mailbox.c_str());
  ApplyCase(kAddress, fullAddress.c_str());
  if (cityStateZipMode == kCombinedLastLine) ApplyCase(kCityStateZip, lastLine.c_str());
  if (cityStateZipMode == kSeparateLastLine) {
    ApplyCase(kCity, city);
    ApplyCase(kState, state);
    StoreValue(kZip, fullZip.c_str());
  }
  if (listMapsSuite) {
    if (suite.empty())
      StoreValue(kSuite, "");
    else
      ApplyCase(kSuite, suite.c_str());
  }
  StoreValue(kPlus4, plus4.c_str());
  return true;
}
