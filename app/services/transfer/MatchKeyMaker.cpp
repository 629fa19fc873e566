/*
 * Makes short match keys from address, phone and ZIP fields. MakeKey reads the attached list and
 * joins a street or phone part with a ZIP part, while MakeAddressKey and ReadMatchCode read the
 * source's current record, so AttachList and SetSource serve separate paths. NormalizeAddress
 * stands apart from both and passes its parts through m_Parsed. A change to padding, cutting or
 * blank handling in one key path has to be weighed against the others, or keys of the same record
 * stop matching.
 */
#include "MatchKeyMaker.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "KeyText.h"
#include "LastLineSplitter.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "stringapi.h"

namespace {

constexpr int32_t kAddressId = 1;
constexpr int32_t kZipId = 7;
constexpr int32_t kCityStateZipId = 11;
constexpr int32_t kPhoneId = 43;
constexpr int32_t kMatchCodeId = 79;

struct StreetWord {
  const char* suffix;
  const char* fullWord;
};
// Suffixes whose full word belongs in front of the street name: name "Mayor" with suffix "clle"
// becomes "Calle Mayor" with no suffix.
const StreetWord kStreetWords[] = {
    {"clle", "Calle"}, {"avda", "Avenida"}, {"viia", "Via"}, {"cmno", "Camino"}, {"pso", "Paseo"}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies at most size - 1 bytes and terminates.
void CopyBounded(char* destination, const char* source, size_t size) { lstrcpynA(destination, source, int(size)); }

// Appends a blank and the part to the line, within kLineSize.
void AppendPart(char* line, const char* part) {
  size_t length = strlen(line);
  // A line of 259 characters has no room left and stays as it is; in a shorter one the part is cut
  // to fit.
  if (length + 1 >= MatchKeyMaker::kLineSize) return;
  line[length] = ' ';
  CopyBounded(line + length + 1, part, MatchKeyMaker::kLineSize - length - 1);
}

// The property text, trimmed and cut to capacity characters.
template <size_t N>
void ReadProperty(IParse* parse, HRESULT (STDMETHODCALLTYPE IParse::*getter)(BSTR*), char (&field)[N], size_t capacity) {
  field[0] = '\0';
  BSTR value = nullptr;
  // A failed or null property leaves the field empty, so nothing of the previous address stays in
  // it.
  if (FAILED((parse->*getter)(&value)) || !value) return;
  std::string text = win32::narrow1252(std::u16string_view(value, SysStringLen(value)));
  SysFreeString(value);
  std::vector<char> work(text.begin(), text.end());
  work.push_back('\0');
  textkit::TrimSpaces(work.data());
  // Room for capacity characters and the terminator, but never more than the array: 75 characters
  // of the street name use 76 of its 77 bytes.
  CopyBounded(field, work.data(), std::min(capacity + 1, N));
}

// The key's text zero-padded or cut to length (buffer of at least length + 1 bytes).
void ZeroPad(char* text, int16_t length) { PadZerosLower(text, length); }

}  // namespace

MatchKeyMaker::MatchKeyMaker() : m_pParse(CreateParseObject()) {}

MatchKeyMaker::~MatchKeyMaker() {
  if (m_pParse) m_pParse->Release();
}

void MatchKeyMaker::AttachList(FileObject* list) {
  m_pList = list;
  m_pWriter = std::make_unique<UpdateFieldWriter>(list, list);
  // The mapping is looked up once, so a list whose fields are mapped differently later must be
  // attached again.
  m_bCombinedLastLine = list && list->IsFieldMapped(kCityStateZipId);
}

void MatchKeyMaker::ReadParsedAddress() {
  ReadProperty(m_pParse, &IParse::get_Range, m_Parsed.range, 49);
  ReadProperty(m_pParse, &IParse::get_PreDirection, m_Parsed.preDirection, 49);
  ReadProperty(m_pParse, &IParse::get_StreetName, m_Parsed.streetName, 75);
  ReadProperty(m_pParse, &IParse::get_Suffix, m_Parsed.suffix, 49);
  ReadProperty(m_pParse, &IParse::get_PostDirection, m_Parsed.postDirection, 49);
  ReadProperty(m_pParse, &IParse::get_SuiteName, m_Parsed.suiteName, 49);
  ReadProperty(m_pParse, &IParse::get_SuiteNumber, m_Parsed.suiteNumber, 30);
  ReadProperty(m_pParse, &IParse::get_PrivateMailboxName, m_Parsed.privateMailboxName, 30);
  ReadProperty(m_pParse, &IParse::get_PrivateMailboxNumber, m_Parsed.privateMailboxNumber, 30);
}

void MatchKeyMaker::ApplyStreetWordRule() {
  for (const StreetWord& word : kStreetWords) {
    if (lstrcmpiA(m_Parsed.suffix, word.suffix) != 0) continue;
    // Joined in a string of its own because the name is both source and destination. "Avenida "
    // before a 75-character name makes 83 characters, which are cut to 76.
    std::string street = std::string(word.fullWord) + " " + m_Parsed.streetName;
    CopyBounded(m_Parsed.streetName, street.c_str(), 77);
    m_Parsed.suffix[0] = '\0';
    return;
  }
}

void MatchKeyMaker::NormalizeAddress(char* line, char* suiteName, char* suiteNumber, char* mailboxName,
                                     char* mailboxNumber) {
  textkit::TrimSpaces(line);
  // Other lines are only trimmed and the four part buffers stay untouched, which is why the caller
  // hands them in empty.
  if (!IsDigit(line[0]) || !m_pParse) return;
  BSTR text = SysAllocString(win32::widen1252(line).c_str());
  LONG result = 0;
  m_pParse->Parse(text, &result);
  SysFreeString(text);
  ReadParsedAddress();
  ApplyStreetWordRule();

  // The line is built afresh from the parts, which takes suite and mailbox text out of it and into
  // the other buffers.
  CopyBounded(line, m_Parsed.range, kLineSize);
  if (*m_Parsed.preDirection) AppendPart(line, m_Parsed.preDirection);
  AppendPart(line, m_Parsed.streetName);
  if (*m_Parsed.suffix) AppendPart(line, m_Parsed.suffix);
  if (*m_Parsed.postDirection) AppendPart(line, m_Parsed.postDirection);
  CopyBounded(suiteName, m_Parsed.suiteName, kLineSize);
  CopyBounded(suiteNumber, m_Parsed.suiteNumber, kLineSize);
  CopyBounded(mailboxName, m_Parsed.privateMailboxName, kLineSize);
  CopyBounded(mailboxNumber, m_Parsed.privateMailboxNumber, kLineSize);
  for (char* text : {line, suiteName, suiteNumber, mailboxName, mailboxNumber}) textkit::TrimSpaces(text);

  size_t numberLength = strlen(suiteNumber);
  size_t lineLength = strlen(line);
  // The length test keeps the pointer from going before the start of the line. Only the ending
  // characters are compared, so a line ending in 14 counts as ending in 4.
  bool endsWithNumber = numberLength <= lineLength && lstrcmpiA(line + lineLength - numberLength, suiteNumber) == 0;
  // A number without a suite name would be lost to a reader of the line: "12 Main St" with number
  // 4 becomes "12 Main St 4".
  if (IsDigit(line[0]) && !*suiteName && numberLength && !endsWithNumber) AppendPart(line, suiteNumber);
}

void MatchKeyMaker::CleanAddress(char* text) {
  for (char* p = text; *p; ++p) {
    char c = *p;
    if (!IsDigit(c) && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) *p = ' ';
  }
  textkit::TrimSpaces(text);
  // "12-B Main St." becomes "12BMainSt", while "PO Box 7" keeps its blanks. The component is not
  // called here, yet its presence changes the result, so the keys being compared need it in the
  // same state.
  if (IsDigit(text[0]) && m_pParse) {
    char joined[kLineSize] = {};
    UtilityObject::RemoveBlanks(text, joined);
    strcpy(text, joined);
  }
}

bool MatchKeyMaker::ListValue(int32_t id, char* buffer, size_t size) {
  buffer[0] = '\0';
  if (!m_pList || !m_pList->IsFieldMapped(id)) return false;
  // GetMappedField takes no size, so the value is read into a buffer of the field's own length and
  // cut to the caller's size afterwards.
  std::string value(std::max<int32_t>(m_pList->GetMappedFieldLength(id), 0) + 1, '\0');
  if (!m_pList->GetMappedField(id, &value[0])) return false;
  CopyBounded(buffer, value.c_str(), size);
  return true;
}

void MatchKeyMaker::MakeZipPart(char* zipPart) {
  char zip[kLineSize] = {};
  if (m_bCombinedLastLine) {
    char line[kLineSize] = {};
    ListValue(kCityStateZipId, line, kLineSize);
    textkit::TrimSpaces(line);
    char city[LastLineSplitter::kOutputSize] = {}, state[LastLineSplitter::kOutputSize] = {};
    char zipText[LastLineSplitter::kOutputSize] = {}, plus4[LastLineSplitter::kOutputSize] = {};
    LastLineSplitter splitter;
    splitter.SplitWithPlus4(line, city, state, zipText, plus4);
    textkit::TrimSpaces(zipText);
    snprintf(zip, sizeof(zip), *plus4 ? "%s-%s" : "%s", zipText, plus4);
  } else {
    ListValue(kZipId, zip, kLineSize);
    textkit::TrimSpaces(zip);
  }
  // Five characters remain, so "07001-1234" gives "07001" and the added four digits drop out.
  ZeroPad(zip, 5);
  strcpy(zipPart, zip);
}

void MatchKeyMaker::StreetKey(char* key) {
  char address[kLineSize] = {};
  ListValue(kAddressId, address, kLineSize);
  CleanAddress(address);
  MakeFiveCharKey(address, key);
}

void MatchKeyMaker::PhoneKey(char* key) {
  char phone[kLineSize] = {};
  // Without a phone value the key stays empty, and as MakeKey adds no ZIP here the whole match key
  // is empty. A mapped but blank phone is padded to ten characters instead.
  if (!ListValue(kPhoneId, phone, kLineSize)) return;
  char compact[kLineSize] = {};
  StripBlanks(phone, compact, kLineSize - 1);
  compact[10] = '\0';
  ZeroPad(compact, 10);
  strcpy(key, compact);
}

void MatchKeyMaker::PhoneDigitsKey(char* key) {
  PhoneParts parts = {};
  ListValue(kPhoneId, parts.text, 24);
  if (m_pWriter && m_pWriter->SplitPhone(parts)) {
    // The prefix's last two digits and the line number's last three.
    lstrcpynA(key, (std::string(parts.prefix + 1) + (parts.lineNumber + 1)).c_str(), 6);
    return;
  }
  char compact[32] = {};
  StripBlanks(parts.text, compact, sizeof(compact) - 1);
  // A phone that cannot be split gives its last five non-blank characters: "12345678" becomes
  // "45678", and shorter text is padded.
  size_t length = strlen(compact);
  if (length <= 5) {
    ZeroPad(compact, 5);
    strcpy(key, compact);
  } else {
    strcpy(key, compact + length - 5);
  }
}

const char* MatchKeyMaker::MakeKey(int16_t serviceId) {
  memset(m_szKey, 0, sizeof(m_szKey));
  char zipPart[8] = {};
  MakeZipPart(zipPart);
  char key[16] = {};
  bool withZip = true;
  // Ten phone characters fill the key alone; the five phone or street characters of the other
  // branches leave room for the five of the ZIP.
  if (serviceId == 12 || (serviceId == 13 && m_bPhoneKeyedBusiness)) {
    PhoneKey(key);
    withZip = false;
  } else if (serviceId >= 18 && serviceId <= 21) {
    PhoneDigitsKey(key);
  } else {
    StreetKey(key);
  }
  snprintf(m_szKey, sizeof(m_szKey), "%s%s", key, withZip ? zipPart : "");
  BlanksToZeros(m_szKey);
  UtilityObject::ToLower(m_szKey);
  return m_szKey;
}

bool MatchKeyMaker::MakeAddressKey(char* output) {
  char address[kLineSize] = {}, zip[kLineSize] = {};
  // The output is left untouched when either column is missing.
  if (!ReadField(kAddressId, address) || !ReadField(kZipId, zip)) return false;
  CleanAddress(address);
  char key[8] = {};
  MakeFiveCharKey(address, key);
  ZeroPad(zip, 5);
  // The key is the first ten characters of the two.
  lstrcpynA(output, (std::string(key) + zip).c_str(), 11);
  BlanksToZeros(output);
  return true;
}

bool MatchKeyMaker::ReadMatchCode(char* output) {
  char code[kLineSize] = {};
  if (!ReadField(kMatchCodeId, code)) return false;
  BlanksToZeros(code);
  // Cuts or pads to ten characters. The blanks were replaced before this, so those added as
  // padding remain: "AB 12" gives "AB012" and five blanks.
  snprintf(output, 11, "%-10.10s", code);
  return true;
}

void MatchKeyMaker::BlanksToZeros(char* key) {
  for (int i = 0; i < 11 && key[i]; ++i)
    if (key[i] == ' ') key[i] = '0';
}
