// vkNameEngine (see vkNameEngine.h).
#include "vkNameEngine.h"

#include <cstdio>
#include <cstring>

#include "ConvertEncoding.h"
#include "NameTables.h"
#include "NameText.h"
#include "StrFunctions.h"
#include "cCaseCompanyProcessor.h"
#include "cCaseNameProcessor.h"
#include "cException.h"
#include "cGenderProcessor.h"
#include "cNameProcessor.h"
#include "cSQLite.h"
#include "cSalutationProcessor.h"
#include "cSuspiciousProcessor.h"

using namespace namecomp;

namespace {

const char kLatin1[] = "ISO-8859-1";
// OpenConverters compares encodings by address, so this array serves as the one identity of
// detected UTF-8 as well as its name.
const char kUtf8[] = "UTF-8";

// Result word: low half result bits, high half error bits.
const uint64_t kTwoPersons = 0x1;
const uint64_t kDualIndicatorInFirstName = 0x1000;
// Bits 12 to 17. kDualIndicatorInFirstName is bit 12, so clearing this mask in Genderize clears
// that finding too, ready to be set again by the new search.
const uint64_t kGenderBits = 0x3F000;
const uint64_t kNoSalutation = 0x40000;
// Bits 18 and 19, of which kNoSalutation is the lower; Salutate clears both before it adds new
// ones.
const uint64_t kSalutationBits = 0xC0000;
// The error bits need the ULL operand: shifting a 32-bit int by 32 is undefined.
const uint64_t kSuspectV = 0x1ULL << 32;
const uint64_t kSuspectS = 0x2ULL << 32;
const uint64_t kSuspectC = 0x4ULL << 32;
const uint64_t kOutsideAlphabet = 0x8ULL << 32;
const uint64_t kNotInitialised = 0x10ULL << 32;
const uint64_t kConverterMissing = 0x20ULL << 32;
const uint64_t kConversionFailed = 0x40ULL << 32;

// Goes through int32_t, so the sign is carried up: 0x40000 stays 0x40000, but a negative value
// would also set all 32 error bits.
uint64_t widened(int bits) { return uint64_t(int64_t(int32_t(bits))); }

// CopyBounded into a field for the texts of a parse: many are empty, the others are measured
// and copied by the C library's word-wide loops. Returns the length copied.
size_t copyToField(char* field, const char* text) {
  // text must not be null, as its first byte is read at once. The empty case writes only the
  // terminator and leaves older bytes behind it, so a field may be read only up to its NUL.
  if (!text[0]) {
    field[0] = '\0';
    return 0;
  }
  // The limit of one less than the field leaves room for the terminator; a longer text is cut
  // there.
  size_t length = strnlen(text, size_t(vkNameEngine::kFieldSize) - 1);
  std::memcpy(field, text, length);
  field[length] = '\0';
  return length;
}

// The database date as YYYY-MM-DD from the forms a date column may hold.
bool readDate(const char* text, char* out, size_t size) {
  int year = 0, month = 0, day = 0;
  char rest = 0;
  // The trailing %c catches text after the date: "2024-02-15" converts three items and passes,
  // "2024-02-15 10:00" converts four and fails. "20240215" stops at the missing dash, then at the
  // missing slash, and is taken by the third form, where the length check does the work of the %c.
  if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3 &&
      std::sscanf(text, "%2d/%2d/%4d%c", &month, &day, &year, &rest) != 3 &&
      !(std::strlen(text) == 8 && StrIsAllDigits(text) && std::sscanf(text, "%4d%2d%2d", &year, &month, &day) == 3))
    return false;
  // February has 29 days here whatever the year, so the check bounds the day without working out
  // leap years.
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  // g++ 12 does not carry the day's bound from the month table into its size estimate and warns
  // of a cut that cannot happen: the checks above keep the date to ten characters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
  std::snprintf(out, size, "%04d-%02d-%02d", year, month, day);
#pragma GCC diagnostic pop
  return true;
}

}  // namespace

vkNameEngine::vkNameEngine()
    : m_bEncodingSet(false),
      // ProbablyFull: a name is read as written ("Carter Wallace") unless its words plainly say
      // otherwise (a comma, a surname particle first, a surname then a given name by their
      // ratios); Varying weighs every rule alike and turns a name of two surnames round.
      m_nPrimaryHint(kDefaultPrimaryHint),
      m_nSecondaryHint(4),
      m_nMiddleNameLogic(0),
      m_nPopulation(2),
      m_nAggression(2),
      m_bSpellingCorrection(false),
      m_salutationOrder{cSalutationProcessor::kFormal, cSalutationProcessor::kInformal,
                        cSalutationProcessor::kFirstLast, cSalutationProcessor::kSlug},
      m_nSalutationCount(0),
      m_nChange(0),
      m_nResult(0),
      m_bReady(false),
      m_nStatus(0) {
  // Makes every field an empty string, so getters and checks of a field's first byte work before
  // anything is set.
  std::memset(m_fields, 0, sizeof m_fields);
  m_dataPath[0] = '\0';
  m_databaseDate[0] = '\0';
}

vkNameEngine::~vkNameEngine() = default;

// Only stores the path. Processors already built keep what they loaded until InitializeDataFiles
// runs again.
void vkNameEngine::SetPathToNameFiles(const char* path) { CopyBounded(m_dataPath, path, sizeof m_dataPath); }

// Leaves every pointer null, which is how the setters tell that there is no processor to pass a
// new value to.
void vkNameEngine::DeleteProcessors() {
  m_caseName.reset();
  m_caseCompany.reset();
  m_parser.reset();
  m_gender.reset();
  m_salutation.reset();
  m_suspicious.reset();
}

// Can be called again: the old processors go first and m_bReady is set only at the very end, so a
// failed attempt leaves no half-built set. Settings made earlier reach the processors through
// their constructors; later ones are handed on by the setters. Returns 0, or 1 for any cException
// or failed allocation; other exceptions pass through to the caller.
int vkNameEngine::InitializeDataFiles() {
  DeleteProcessors();
  m_bReady = false;
  m_nStatus = 0;
  try {
    cSQLite database;
    database.Open(NameDatabasePath(m_dataPath).c_str(), true);
    if (database.Prepare("SELECT * FROM [vkName]") != SQLITE_OK) throw cException(33, "Table does not exist: vkName");
    char date[64] = "";
    // The date is the first column of the first row. An empty table or an unreadable date is no
    // failure: the date is just left empty.
    if (database.Step()) database.ColumnText(0, date, sizeof date);
    if (!readDate(date, m_databaseDate, sizeof m_databaseDate)) m_databaseDate[0] = '\0';
    database.Close();

    m_caseName = std::make_unique<cCaseNameProcessor>(m_dataPath);
    m_caseCompany = std::make_unique<cCaseCompanyProcessor>(m_dataPath);
    m_parser = std::make_unique<cNameProcessor>(m_dataPath, 5, m_nPrimaryHint, m_nSecondaryHint, m_nMiddleNameLogic);
    m_gender = std::make_unique<cGenderProcessor>(m_dataPath, 99, m_nAggression, m_nPopulation, "M", "F", "N");
    m_salutation = std::make_unique<cSalutationProcessor>(m_dataPath, 0, m_salutationOrder, m_salutationPrefix.c_str(),
                                                          m_salutationSuffix.c_str(), m_salutationSlug.c_str());
    m_suspicious = std::make_unique<cSuspiciousProcessor>(m_dataPath);
    // All processors get the address of the same tables. Parse relies on this when it hands the
    // parser's search of a first name to the gender processor, since both must fold a key alike.
    for (cProcessor* processor : std::initializer_list<cProcessor*>{m_caseName.get(), m_caseCompany.get(), m_parser.get(),
                                                                     m_gender.get(), m_salutation.get(), m_suspicious.get()})
      processor->SetCharTables(&m_charTables);
  } catch (const cException&) {
    DeleteProcessors();
    m_databaseDate[0] = '\0';
    m_nStatus = 1;
    return m_nStatus;
  } catch (const std::bad_alloc&) {
    DeleteProcessors();
    m_databaseDate[0] = '\0';
    m_nStatus = 1;
    return m_nStatus;
  }
  // Done only on success, so after a failed start the fields keep their earlier texts.
  ClearProperties();
  m_bReady = true;
  return 0;
}

const char* vkNameEngine::GetInitializeErrorString() const {
  switch (m_nStatus) {
    case 0: return "No Error";
    case 1: return "Could not open vkName.dat";
    default: return "Unknown Error";
  }
}

int vkNameEngine::SetPrimaryNameHint(int hint) {
  m_nPrimaryHint = hint;
  // The parser takes the hint as a single bit: hint 1 gives 1, hint 4 gives 8. The range check
  // keeps the shift within nine bits.
  if (m_parser && hint >= 1 && hint <= 9) m_parser->SetPrimaryMask(1 << (hint - 1));
  return 1;
}

int vkNameEngine::SetSecondaryNameHint(int hint) {
  m_nSecondaryHint = hint;
  if (m_parser) m_parser->SetSecondaryHint(hint);
  return 1;
}

int vkNameEngine::SetMiddleNameLogic(int logic) {
  m_nMiddleNameLogic = logic;
  if (m_parser) m_parser->SetMiddleNameLogic(logic);
  return 1;
}

int vkNameEngine::SetGenderPopulation(int population) {
  m_nPopulation = population;
  if (m_gender) m_gender->SetPopulation(population);
  return 1;
}

int vkNameEngine::SetGenderAggression(int aggression) {
  m_nAggression = aggression;
  if (m_gender) m_gender->SetAggression(aggression);
  return 1;
}

// No processor is told: the flag is read after each gender search, to decide whether the corrected
// name replaces the caller's.
int vkNameEngine::SetFirstNameSpellingCorrection(int flag) {
  m_bSpellingCorrection = flag != 0;
  return 1;
}

// Builds the order in which salutation kinds are listed, one call for each kind. Returns 0 and
// changes nothing when four have been added or the kind is already among them. Kinds of the
// default order do not count as added, because m_nSalutationCount starts at 0.
int vkNameEngine::AddSalutation(int kind) {
  if (m_nSalutationCount >= 4) return 0;
  for (int i = 0; i < m_nSalutationCount; ++i)
    if (m_salutationOrder[i] == kind) return 0;
  // The first added kind drops the whole default order. Adding just kSlug gives slug, blank,
  // blank, blank, not slug followed by the remaining defaults.
  if (m_nSalutationCount == 0)
    for (int& slot : m_salutationOrder) slot = cSalutationProcessor::kBlank;
  m_salutationOrder[m_nSalutationCount++] = kind;
  if (m_salutation) m_salutation->SetOrder(m_salutationOrder);
  return 1;
}

void vkNameEngine::SetSalutationPrefix(const char* text) {
  // A null text counts as empty, and a long one is cut to what a field could hold. The processor
  // is always given all three texts together, so the other two are passed again unchanged.
  m_salutationPrefix.assign(text ? text : "", text ? strnlen(text, kFieldSize - 1) : 0);
  if (m_salutation) m_salutation->SetTexts(m_salutationPrefix.c_str(), m_salutationSuffix.c_str(), m_salutationSlug.c_str());
}

void vkNameEngine::SetSalutationSuffix(const char* text) {
  m_salutationSuffix.assign(text ? text : "", text ? strnlen(text, kFieldSize - 1) : 0);
  if (m_salutation) m_salutation->SetTexts(m_salutationPrefix.c_str(), m_salutationSuffix.c_str(), m_salutationSlug.c_str());
}

void vkNameEngine::SetSalutationSlug(const char* text) {
  m_salutationSlug.assign(text ? text : "", text ? strnlen(text, kFieldSize - 1) : 0);
  if (m_salutation) m_salutation->SetTexts(m_salutationPrefix.c_str(), m_salutationSuffix.c_str(), m_salutationSlug.c_str());
}

// Knows one key and ignores others. A null or empty value goes back to detecting the encoding on
// each call. The full name and the name parts are cleared as well, so the encoding has to be set
// before the fields are filled.
void vkNameEngine::SetReserved(const char* key, const char* value) {
  if (!key || StrCompareNoCase(key, "EncodingType") != 0) return;
  m_encoding.assign(value ? value : "", value ? strnlen(value, kFieldSize - 1) : 0);
  m_bEncodingSet = !m_encoding.empty();
  // Needed because the new text may sit in the same string buffer: OpenConverters compares
  // pointers and would otherwise go on using converters opened for the old encoding.
  m_pOpenEncoding = nullptr;
  ClearProperties();
}

// The pointer is into m_encoding and holds only until the next SetReserved with this key.
const char* vkNameEngine::GetReserved(const char* key) const {
  if (key && StrCompareNoCase(key, "EncodingType") == 0) return m_encoding.c_str();
  return "";
}

void vkNameEngine::SetField(Field field, const char* text) { CopyBounded(m_fields[field], text, kFieldSize); }

// Empties the person fields, inputs included, and the codes; kCompany is left alone.
void vkNameEngine::ClearProperties() {
  for (Field field : {kFullName, kPrefix, kFirstName, kMiddleName, kLastName, kSuffix, kPrefix2, kFirstName2,
                      kMiddleName2, kLastName2, kSuffix2, kGender, kGender2, kSalutation, kStatusCode, kErrorCode,
                      kChangeCode, kResults, kDebugInfo})
    m_fields[field][0] = '\0';
  m_nChange = 0;
  m_nResult = 0;
}

// Sets m_pCallEncoding for one call; null means that the fields are used as they stand. A set
// encoding wins. Otherwise the bytes decide: plain ASCII gives null, "Jos\xC3\xA9" gives UTF-8,
// and "Jos\xE9" gives null because E9 at the end is no whole UTF-8 character.
void vkNameEngine::ChooseEncoding(const Field* inputs, int count) {
  m_pCallEncoding = nullptr;
  if (m_bEncodingSet) {
    m_pCallEncoding = m_encoding.c_str();
    return;
  }
  bool utf8 = false;
  for (int i = 0; i < count; ++i) {
    const char* text = m_fields[inputs[i]];
    size_t length = std::strlen(text);
    bool high = false;
    for (size_t k = 0; k < length && !high; ++k) high = static_cast<unsigned char>(text[k]) >= 0x80;
    if (!high) continue;
    // One field that is not UTF-8 settles it for the whole call, even when an earlier field looked
    // like UTF-8, since all inputs share one encoding.
    if (!IsNonAsciiUtf8(text, length)) return;  // Windows-1252 as it stands
    utf8 = true;
  }
  if (utf8) m_pCallEncoding = kUtf8;
}

bool vkNameEngine::OpenConverters() {
  // Opened again only when the call's encoding is another than the last call's (SetReserved
  // forgets which that was).
  if (m_pCallEncoding != m_pOpenEncoding) {
    // A failure is remembered too: with the same encoding the next call returns false without
    // trying again.
    m_bConvertersOpen = m_toLatin1.Open(m_pCallEncoding, kLatin1) && m_fromLatin1.Open(kLatin1, m_pCallEncoding);
    m_pOpenEncoding = m_pCallEncoding;
  }
  return m_bConvertersOpen;
}

// Converts in place and returns true when the field is ready for the processors. On failure the
// field is emptied and false returned; the caller must then stop, because m_nResult holds the
// reason.
bool vkNameEngine::FieldToLatin1(Field field) {
  if (!m_pCallEncoding) return true;
  size_t length = std::strlen(m_fields[field]);
  bool open = OpenConverters();
  if (open && m_toLatin1.KeepsAsIs(m_fields[field], length)) return true;  // most names: plain ASCII
  int failure = open ? m_toLatin1.Convert(m_fields[field], length, &m_converted) : 1;
  if (failure) {
    m_fields[field][0] = '\0';
    // Replaces the whole result word, so findings of an earlier call are not mixed with this
    // error. Callers that need the old word save it first.
    m_nResult = failure == 1 ? kConverterMissing : kConversionFailed;
    return false;
  }
  CopyBounded(m_fields[field], m_converted.c_str(), kFieldSize);
  return true;
}

// All or nothing for the call. If the third of four fields fails, the first two are turned back,
// the third stays empty and the fourth was never touched.
bool vkNameEngine::FieldsToLatin1(const Field* fields, int count) {
  for (int i = 0; i < count; ++i) {
    if (FieldToLatin1(fields[i])) continue;
    // The caller's fields stay in the caller's encoding: those already converted go back.
    for (int k = 0; k < i; ++k) FieldFromLatin1(fields[k]);
    return false;
  }
  return true;
}

void vkNameEngine::ForgetParseOutputs() {
  // A name that could not be read has no parts, genders or salutation; what an earlier name
  // left in them must not be taken for this one's.
  static const Field kOutputs[] = {kPrefix,  kFirstName,  kMiddleName,  kLastName,  kSuffix, kPrefix2,
                                   kFirstName2, kMiddleName2, kLastName2, kSuffix2, kGender, kGender2,
                                   kSalutation};
  for (Field field : kOutputs) m_fields[field][0] = '\0';
  m_nChange = 0;
  // GetStatusCode, GetResults and GetDebugInfo also ask the parser itself, so it is given an empty
  // name to take the place of the earlier one. m_nResult is not touched here, as it holds the
  // conversion error.
  m_parser->ParseName("");
}

// The way back for results and for inputs converted in place. A field that cannot be converted is
// emptied, and m_nResult is not changed.
void vkNameEngine::FieldFromLatin1(Field field) {
  if (!m_pCallEncoding) return;
  const char* source = m_fields[field];
  if (!*source) return;  // most of a parse's fields are empty
  size_t sourceLength = std::strlen(source);
  bool open = OpenConverters();
  if (open && m_fromLatin1.KeepsAsIs(source, sourceLength)) return;  // plain ASCII
  int failure = open ? m_fromLatin1.Convert(source, sourceLength, &m_converted) : 1;
  if (failure) {
    m_fields[field][0] = '\0';
    return;
  }
  // Too long for the field: the longest leading run of whole characters whose form fits.
  const size_t limit = size_t(kFieldSize) - 1;
  // Searches by halves for the cut. The source has one byte for each character, so any length cuts
  // between characters. With a limit of 9 and six letters that take two bytes each, it tries 3 (6
  // bytes, fits), 4 (8, fits) and 5 (10, too long), and ends with 4.
  if (m_converted.size() > limit) {
    std::string part;
    auto convertedLength = [&](size_t keep) {
      // A failed conversion counts as too long, which moves the search to shorter pieces.
      return m_fromLatin1.Convert(source, keep, &part) ? limit + 1 : part.size();
    };
    size_t fits = 0, tooLong = sourceLength;
    // fits is a length known to fit, or 0, and tooLong one known not to; the loop ends when they
    // are neighbours.
    while (tooLong - fits > 1) {
      size_t middle = fits + (tooLong - fits) / 2;
      (convertedLength(middle) <= limit ? fits : tooLong) = middle;
    }
    // Converted once more because the last length tried need not be the one that fits. The source
    // is still whole, as the field is written only below.
    if (m_fromLatin1.Convert(source, fits, &m_converted)) m_converted.clear();
  }
  CopyBounded(m_fields[field], m_converted.size() <= limit ? m_converted.c_str() : "", kFieldSize);
}

// One person's gender for Parse, working on fields already in Latin-1. It writes the gender letter
// and, if correction is on, the first name, and returns the processor's bits for Parse to merge.
// The lengths must be those of the fields' present texts, since they are passed on unmeasured.
int vkNameEngine::GenderizePerson(Field prefix, size_t prefixLength, Field first, size_t firstLength, Field suffix,
                                  Field gender, int changeBit, bool keepSuffix, const cWordSearch* firstWordSearched) {
  char emptySuffix[kFieldSize];
  emptySuffix[0] = '\0';
  // When the suffix is not to count for this person, the processor gets an empty buffer instead,
  // so it neither sees the suffix nor can change the field.
  char* suffixBuffer = keepSuffix ? m_fields[suffix] : emptySuffix;
  int bits = m_gender->Genderize(m_fields[prefix], prefixLength, m_fields[first], firstLength, suffixBuffer,
                                 firstWordSearched);
  char letter = m_gender->GetGenderLetter();
  // A blank letter is treated like a name not found, so the field gets 'U' rather than a space.
  bool unknown = (bits & (cGenderProcessor::kNoUsableFirstName | cGenderProcessor::kUnknownFirstName)) || letter == ' ';
  m_fields[gender][0] = unknown ? 'U' : letter;
  m_fields[gender][1] = '\0';
  if (m_bSpellingCorrection && (bits & cGenderProcessor::kCorrectedSpelling)) {
    // changeBit is 1 for the first person and 2 for the second; both together give 3, which
    // GetChangeCode reports as "B".
    m_nChange |= uint32_t(changeBit);
    CopyBounded(m_fields[first], m_gender->GetCorrectedFirstName(), kFieldSize);
  }
  return bits;
}

// Runs the whole chain on kFullName: convert, check, split, gender, case, salutation, convert
// back. The order matters, as each step reads the fields the one before has filled or changed.
// Returns 1 if any result bit is set. A 0 also comes back when the engine is not ready or the name
// could not be converted; m_nResult then tells which.
int vkNameEngine::Parse() {
  if (!Ready()) {
    m_nResult = kNotInitialised;
    return 0;
  }
  m_nResult = 0;
  static const Field kInput[] = {kFullName};
  ChooseEncoding(kInput, 1);
  if (!FieldToLatin1(kFullName)) {
    ForgetParseOutputs();
    return 0;
  }
  m_nChange = 0;
  // A second person's gender from an earlier name must not outlive it.
  m_fields[kGender2][0] = '\0';
  size_t fullLength = 0;
  // Starts the result word afresh, so it must come before the merges below. It also gives the
  // length that the parser is handed next.
  m_nResult = m_suspicious->CheckName(m_fields[kFullName], &fullLength);
  // The step through uint32_t keeps a set top bit from spreading into the error half of the word.
  m_nResult |= uint64_t(uint32_t(m_parser->ParseName(m_fields[kFullName], fullLength)));
  static const Field kParts[2][5] = {{kPrefix, kFirstName, kMiddleName, kLastName, kSuffix},
                                     {kPrefix2, kFirstName2, kMiddleName2, kLastName2, kSuffix2}};
  // Each part's length, as copied and then as cased.
  size_t lengths[2][5];
  for (int person = 0; person < 2; ++person)
    for (int part = 0; part < 5; ++part)
      lengths[person][part] = copyToField(m_fields[kParts[person][part]], m_parser->GetPart(person, part));
  int splitType = m_parser->GetSplitCode();
  bool two = (m_nResult & kTwoPersons) != 0;
  // A single person's suffix always counts for the gender. With two people the first one's counts
  // only if this kind of split leaves each with their own.
  bool sharedSuffix = !two || cNameDualSplitter::KeepsOwnSuffixes(splitType);

  // The parse has searched the FirstName table for each given name's first word: the gender
  // takes that answer (every processor folds keys through the same character tables).
  int gender1 = GenderizePerson(kPrefix, lengths[0][0], kFirstName, lengths[0][1], kSuffix, kGender, 1, sharedSuffix,
                                m_parser->GetFirstNameSearch(0));
  // The gender processor keeps the last person's searches of the prefix and the given name's
  // first word, for their casing; the first person's are kept here when there is a second.
  const cWordLookup* searches[2][5] = {{&m_gender->GetPrefixLookup(), &m_gender->GetFirstWordLookup()}, {}};
  // Stays 0 for a single person, so the merge below adds nothing for a second.
  int gender2 = 0;
  if (two) {
    // Copied before the second GenderizePerson, which reuses the processor's own lookups. Without
    // the copies the first person's prefix and first name would be cased by the second person's
    // searches.
    m_firstPersonLookups[0] = m_gender->GetPrefixLookup();
    m_firstPersonLookups[1] = m_gender->GetFirstWordLookup();
    searches[0][0] = &m_firstPersonLookups[0];
    searches[0][1] = &m_firstPersonLookups[1];
    gender2 = GenderizePerson(kPrefix2, lengths[1][0], kFirstName2, lengths[1][1], kSuffix2, kGender2, 2,
                              cNameDualSplitter::KeepsOwnSuffixes(splitType), m_parser->GetFirstNameSearch(1));
    searches[1][0] = &m_gender->GetPrefixLookup();
    searches[1][1] = &m_gender->GetFirstWordLookup();
  }
  m_nResult |= widened(gender1) | widened(gender2);

  static const int kKinds[5] = {cCaseNameProcessor::kPrefixPart, cCaseNameProcessor::kFirstPart,
                                cCaseNameProcessor::kMiddlePart, cCaseNameProcessor::kLastPart,
                                cCaseNameProcessor::kSuffixPart};
  // The gender may have given a prefix, emptied a suffix or corrected a first name: every part
  // is measured again by its casing.
  for (int person = 0; person < 2; ++person)
    for (int part = 0; part < 5; ++part)
      lengths[person][part] = m_fields[kParts[person][part]][0]
                                  ? m_caseName->CaseNamePart(m_fields[kParts[person][part]], kKinds[part], searches[person][part])
                                  : 0;

  char prefix[kFieldSize];
  static const char kTitles[3][4] = {"Mr.", "Ms.", ""};
  // The parts the salutation takes: prefix, first name, last name and suffix. Index 2, the middle
  // name, is left out.
  size_t salutationLengths[4] = {lengths[0][0], lengths[0][1], lengths[0][3], lengths[0][4]};
  if (m_fields[kPrefix][0]) {
    copyToField(prefix, m_fields[kPrefix]);
  } else {
    // With no prefix the title follows the gender, for the salutation only: kPrefix itself stays
    // empty. For 'F' this gives "Ms." with length 3; for 'U' or 'N' it gives an empty text with
    // length 0.
    int title = m_fields[kGender][0] == 'M' ? 0 : (m_fields[kGender][0] == 'F' ? 1 : 2);
    // Each row of kTitles is exactly four bytes, so this copies the terminator as well.
    std::memcpy(prefix, kTitles[title], 4);
    salutationLengths[0] = title == 2 ? 0 : 3;
  }
  m_nResult |= widened(m_salutation->Salutate(prefix, m_fields[kFirstName], m_fields[kLastName], m_fields[kSuffix],
                                              salutationLengths));
  // Kept within the field by its length (a salutation is made of NUL-terminated texts: it holds
  // no NUL).
  const char* salutation = m_salutation->GetSalutation();
  size_t kept = m_salutation->GetSalutationLength();
  if (kept > size_t(kFieldSize) - 1) kept = size_t(kFieldSize) - 1;
  std::memcpy(m_fields[kSalutation], salutation, kept);
  m_fields[kSalutation][kept] = '\0';

  // Last of all, because the processors above work on the Latin-1 texts and the lengths taken from
  // them.
  if (m_pCallEncoding)
    for (Field field : {kPrefix, kFirstName, kMiddleName, kLastName, kSuffix, kGender, kPrefix2, kFirstName2,
                        kMiddleName2, kLastName2, kSuffix2, kGender2, kSalutation})
      FieldFromLatin1(field);
  return m_nResult != 0;
}

// Finds the genders again from the prefix, first name and suffix fields as they now stand, without
// a parse. Only the gender bits of the result are renewed; what Parse found otherwise is kept,
// unless a conversion fails. Returns 1 if any gender bit is set.
int vkNameEngine::Genderize() {
  if (!Ready()) {
    m_nResult = kNotInitialised;
    return 0;
  }
  m_nResult &= ~kGenderBits;
  m_nChange = 0;
  int results[2] = {0, 0};
  static const Field kPeople[2][4] = {{kPrefix, kFirstName, kSuffix, kGender}, {kPrefix2, kFirstName2, kSuffix2, kGender2}};
  for (int person = 0; person < 2; ++person) {
    const Field* f = kPeople[person];
    if (!m_fields[f[0]][0] && !m_fields[f[1]][0] && !m_fields[f[2]][0]) continue;
    uint64_t kept = m_nResult;
    // Chosen for each person separately, so one person's fields may be UTF-8 while the other's are
    // used as they stand.
    ChooseEncoding(f, 3);
    if (!FieldsToLatin1(f, 3)) {
      m_fields[f[3]][0] = '\0';
      return 0;
    }
    m_nResult = kept;
    int bits = m_gender->Genderize(m_fields[f[0]], m_fields[f[1]], m_fields[f[2]]);
    bool unknown = bits & (cGenderProcessor::kNoUsableFirstName | cGenderProcessor::kUnknownFirstName);
    m_fields[f[3]][0] = unknown ? 'U' : m_gender->GetGenderLetter();
    m_fields[f[3]][1] = '\0';
    if (m_bSpellingCorrection && (bits & cGenderProcessor::kCorrectedSpelling)) {
      // Person 0 gives bit 1 and person 1 gives bit 2, the same bits that Parse sets.
      m_nChange |= uint32_t(person + 1);
      CopyBounded(m_fields[f[1]], m_gender->GetCorrectedFirstName(), kFieldSize);
    }
    for (int i = 0; i < 3; ++i) FieldFromLatin1(f[i]);
    results[person] = bits;
  }
  m_nResult |= widened(results[0]) | widened(results[1]);
  return (m_nResult & kGenderBits) != 0;
}

// Builds the salutation again from the present fields. Unlike Parse it puts in no title for an
// empty prefix. Only the salutation bits of the result are renewed, and the return value tells
// whether one of them is set.
int vkNameEngine::Salutate() {
  if (!Ready()) {
    m_nResult = kNotInitialised;
    return 0;
  }
  uint64_t kept = m_nResult;
  static const Field kInputs[4] = {kPrefix, kFirstName, kLastName, kSuffix};
  ChooseEncoding(kInputs, 4);
  if (!FieldsToLatin1(kInputs, 4)) {
    m_fields[kSalutation][0] = '\0';
    return 0;
  }
  m_nResult = kept & ~kSalutationBits;
  m_nResult |= widened(m_salutation->Salutate(m_fields[kPrefix], m_fields[kFirstName], m_fields[kLastName], m_fields[kSuffix]));
  SetField(kSalutation, m_salutation->GetSalutation());
  for (Field field : {kPrefix, kFirstName, kLastName, kSuffix, kSalutation}) FieldFromLatin1(field);
  return (m_nResult & kSalutationBits) != 0;
}

// Works on a copy in kCompany and returns that field, so the text holds only until the next call.
// Returns an empty string when the engine is not ready or the text cannot be converted. A
// successful call leaves the result word of the last name as it was.
const char* vkNameEngine::StandardizeCompany(const char* text) {
  if (!Ready()) {
    m_nResult = kNotInitialised;
    return "";
  }
  SetField(kCompany, text);
  static const Field kInput[] = {kCompany};
  ChooseEncoding(kInput, 1);
  if (m_pCallEncoding) {
    uint64_t kept = m_nResult;
    if (!FieldToLatin1(kCompany)) return "";
    m_nResult = kept;
  }
  m_caseCompany->StandardizeCompany(m_fields[kCompany]);
  FieldFromLatin1(kCompany);
  return m_fields[kCompany];
}

const char* vkNameEngine::GetStatusCode() {
  const char* code = "V";
  if (m_nResult & kNotInitialised)
    code = "D";
  else if ((m_nResult & kDualIndicatorInFirstName) || HasSuspectBits() || (m_parser && m_parser->GetDualFlag()))
    code = "X";
  SetField(kStatusCode, code);
  return m_fields[kStatusCode];
}

// Gives one letter, the first that applies in this order. With both kSuspectV and kSuspectS set
// the answer is "P" alone, while GetResults lists NE03 and NE04.
const char* vkNameEngine::GetErrorCode() {
  const char* code = "";
  if (m_nResult & kNotInitialised) code = "";
  else if (m_nResult & kDualIndicatorInFirstName) code = "F";
  else if (m_nResult & kSuspectV) code = "P";
  else if (m_nResult & kSuspectS) code = "S";
  else if (m_nResult & kSuspectC) code = "C";
  else if (m_nResult & kOutsideAlphabet) code = "A";
  else if (m_parser && m_parser->GetDualFlag()) code = "D";
  SetField(kErrorCode, code);
  return m_fields[kErrorCode];
}

const char* vkNameEngine::GetChangeCode() {
  SetField(kChangeCode, m_nChange == 3 ? "B" : (m_nChange == 1 ? "1" : (m_nChange == 2 ? "2" : "")));
  return m_fields[kChangeCode];
}

// Joins codes with commas: first one code for the outcome as a whole, then the details in a fixed
// order. A dual indicator in the first name together with a corrected first name gives
// "NS02,NS03,NE02" if the parser's dual flag is off. An engine that was not ready gives an empty
// text.
const char* vkNameEngine::GetResults() {
  std::string results;
  auto add = [&](const char* code) {
    if (!results.empty()) results += ',';
    results += code;
  };
  if (!(m_nResult & kNotInitialised)) {
    bool dual = m_parser && m_parser->GetDualFlag();
    // A conversion error takes the place of NS01 and NS02, as there was no name to judge.
    if (m_nResult & kConverterMissing) add("NE07");
    else if (m_nResult & kConversionFailed) add("NE08");
    else if ((m_nResult & kDualIndicatorInFirstName) || HasSuspectBits() || dual) add("NS02");
    else add("NS01");
    if (m_nChange & 1) add("NS03");
    if (m_nChange & 2) add("NS04");
    if (m_nResult & 0x100000) add("NS05");
    if (m_nResult & 0x200000) add("NS06");
    if (m_nResult & 0x400000) add("NS07");
    if (m_nResult & 0x800000) add("NS08");
    if (dual) add("NE01");
    if (m_nResult & kDualIndicatorInFirstName) add("NE02");
    if (m_nResult & kSuspectV) add("NE03");
    if (m_nResult & kSuspectS) add("NE04");
    if (m_nResult & kSuspectC) add("NE05");
    if (m_nResult & kOutsideAlphabet) add("NE06");
  }
  SetField(kResults, results.c_str());
  return m_fields[kResults];
}

// Answers one key at a time from the parser's last name. All answers share the kDebugInfo field,
// so a caller must copy one before asking for the next.
const char* vkNameEngine::GetDebugInfo(const char* key) {
  if ((m_nResult & kNotInitialised) || !m_parser || !key) return "";
  char text[kFieldSize];
  auto trimmed = [](std::string value) {
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
  };
  if (StrCompareNoCase(key, "QuillonPattern") == 0) {
    // The trimmed string is a temporary that lives to the end of this statement, long enough for
    // the copy.
    CopyBounded(text, trimmed(m_parser->GetPattern()).c_str(), sizeof text);
  } else if (StrCompareNoCase(key, "QuillonPatternNo") == 0) {
    std::snprintf(text, sizeof text, "%d", m_parser->GetPatternIndex());
  } else if (StrCompareNoCase(key, "QuillonNameType1") == 0) {
    std::snprintf(text, sizeof text, "%d", m_parser->GetNameType(0));
  } else if (StrCompareNoCase(key, "QuillonNameType2") == 0) {
    std::snprintf(text, sizeof text, "%d", m_parser->GetNameType(1));
  } else if (StrCompareNoCase(key, "QuillonSplitType") == 0) {
    std::snprintf(text, sizeof text, "%d", m_parser->GetSplitCode());
  } else if (StrCompareNoCase(key, "QuillonBitmap") == 0) {
    const uint8_t* bitmap = m_parser->GetBitmap();
    // Three bytes as two hex digits each: 1, 160 and 255 give "[01,a0,ff]".
    std::snprintf(text, sizeof text, "[%02x,%02x,%02x]", bitmap[0], bitmap[1], bitmap[2]);
  } else if (StrCompareNoCase(key, "QuillonNameProfile") == 0) {
    CopyBounded(text, trimmed(m_parser->GetProfile()).c_str(), sizeof text);
  } else if (StrCompareNoCase(key, "QuillonNameParseError") == 0) {
    CopyBounded(text, m_parser->GetMessage().c_str(), sizeof text);
  } else {
    return m_fields[kDebugInfo];
  }
  SetField(kDebugInfo, text);
  return m_fields[kDebugInfo];
}
