// cPatternTable, StringList and RegionTable (see cPatternTable.h).
#include "cPatternTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AddressConfig.h"
#include "StrFunctions.h"

using namespace proclib;

namespace {

// Option bits a row may only use when the caller allows them too.
const uint64_t kUsGatedOptions[] = {0x40000000, 0x80000000, 0x1000000, 0x400000, 0x10000000, 0x20000000};
const uint64_t kUsGatedMask = kUsGatedOptions[0] | kUsGatedOptions[1] | kUsGatedOptions[2] | kUsGatedOptions[3] |
                              kUsGatedOptions[4] | kUsGatedOptions[5];
static_assert(sizeof kUsGatedOptions / sizeof kUsGatedOptions[0] == 6, "the mask holds every gated option");
const uint64_t kCanadianGatedOptions[] = {0x1, 0x2, 0x4, 0x8};
const uint64_t kNeedsKeywordA = 0x4000000;
const uint64_t kNeedsKeywordB = 0x8000000;
const uint64_t kAnchoredAtStart = 0x100000;
const uint64_t kAnchoredAtEnd = 0x800000;

uint64_t readHex64(const std::string& field) { return std::strtoull(field.c_str(), nullptr, 16); }

bool copyField(const std::vector<std::string>& fields, size_t index, char (&target)[10]) {
  target[0] = '\0';
  if (index >= fields.size()) return true;
  if (fields[index].size() > sizeof target - 1) return false;
  std::memcpy(target, fields[index].c_str(), fields[index].size() + 1);
  return true;
}

bool scanRegionRow(const char* text, RegionTable::Row& row) {
  row = RegionTable::Row{};
  std::vector<std::string> fields = SplitAt(text, ',');
  row.flags = readHex64(fields[0]);
  return copyField(fields, 1, row.low) && copyField(fields, 2, row.high);
}

int compareNoCaseN(const char* a, const char* b, int n) {
  for (int i = 0; i < n; ++i) {
    if (a[i] == b[i]) {  // equal bytes are equal in any case
      if (a[i] == '\0') return 0;
      continue;
    }
    int ca = std::toupper(static_cast<unsigned char>(a[i])), cb = std::toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}

// The built-in rows merged with a section: "-TEXT" removes the first built-in row of that whole
// text not removed yet, a copy of a built-in row adds nothing, every other entry is appended in
// file order. Entries are texts of rows; scan turns a text into a row and may refuse it.
template <typename RowT, typename ScanT>
void mergeRows(const char* const* rows, const char* configPath, const char* section, ScanT scan,
               std::vector<RowT>& out) {
  std::vector<const char*> builtIn;
  for (int i = 0; rows && rows[i]; ++i) builtIn.push_back(rows[i]);
  std::vector<bool> removed(builtIn.size(), false);
  std::vector<std::string> entries;
  ReadConfigSection(configPath, section, cPatternTable::kEntrySize, entries);

  auto isBuiltIn = [&](const std::string& entry) {
    for (const char* row : builtIn)
      if (entry == row) return true;
    return false;
  };
  for (const std::string& entry : entries) {
    if (entry[0] != '-') continue;
    for (size_t i = 0; i < builtIn.size(); ++i)
      if (!removed[i] && entry.compare(1, std::string::npos, builtIn[i]) == 0) {
        removed[i] = true;
        break;
      }
  }
  out.clear();
  RowT row;
  for (size_t i = 0; i < builtIn.size(); ++i)
    if (!removed[i] && scan(builtIn[i], row)) out.push_back(row);
  for (const std::string& entry : entries)
    if (entry[0] != '-' && !isBuiltIn(entry) && scan(entry.c_str(), row)) out.push_back(row);
}

}  // namespace

namespace {

bool fitsLength(int rule, int patternLength, int untaken, int length) {
  switch (rule) {
    case 0: return patternLength <= untaken;
    case 1: return patternLength == length;
    default: return patternLength >= length;
  }
}

int untakenCount(const char* classes) {
  int count = 0;
  for (const char* c = classes; *c; ++c)
    if (*c != '*') ++count;
  return count;
}

}  // namespace

bool ScanPatternRow(const char* text, PatternRow& row) {
  row = PatternRow{};
  std::vector<std::string> fields = SplitAt(text, ',');
  if (!copyField(fields, 0, row.classPattern) || !copyField(fields, 1, row.roleMapping)) return false;
  if (fields.size() > 2) row.optionFlags = readHex64(fields[2]);
  if (fields.size() > 3) row.regionMask = readHex64(fields[3]);
  row.patternLength = int32_t(std::strlen(row.classPattern));
  return true;
}

StringList::StringList(const char* const* texts) : m_ppTexts(texts), m_nCount(0) {
  while (texts && texts[m_nCount]) ++m_nCount;
}

bool StringList::HasKeyword(const char* word, int wordLength, const char* key) const {
  if (!word) return false;
  char padded[5] = "    ";
  for (int i = 0; i < 4 && i < wordLength && word[i]; ++i) padded[i] = word[i];
  int low = 0, high = m_nCount - 1;
  while (low <= high) {
    int middle = low + (high - low) / 2;
    const char* row = m_ppTexts[middle];
    int order = std::strncmp(padded, row, 4);
    if (order == 0) return row[4] == '*' || (key && *key && std::strstr(row, key) != nullptr);
    if (order < 0) high = middle - 1;
    else low = middle + 1;
  }
  return false;
}

bool StringList::Contains(const char* text) const {
  if (!text) return false;
  int low = 0, high = m_nCount - 1;
  while (low <= high) {
    int middle = low + (high - low) / 2;
    int order = std::strcmp(text, m_ppTexts[middle]);
    if (order == 0) return true;
    if (order < 0) high = middle - 1;
    else low = middle + 1;
  }
  return false;
}

cPatternTable::cPatternTable()
    : m_bCopy(0), m_nCursor(0), m_nRowCount(0), m_pUsedRows(nullptr), m_pRows(nullptr), m_pszContextText(nullptr),
      m_pszContextKey(nullptr), m_nContextLength(0), m_pKeywordsA(nullptr), m_pKeywordsB(nullptr), m_lengthLists() {}

cPatternTable::~cPatternTable() = default;

void cPatternTable::Load(const char* const* rows, const char* configPath, const char* section,
                         const char* const* keywordRowsA, const char* const* keywordRowsB) {
  mergeRows(rows, configPath, section, ScanPatternRow, m_rowStorage);
  m_bCopy = 0;
  m_pRows = m_rowStorage.data();
  m_nRowCount = int32_t(m_rowStorage.size());
  m_usedStorage.assign(m_rowStorage.size() + 1, 0);
  m_pUsedRows = m_usedStorage.data();
  m_nCursor = 0;
  m_keywordStorage.clear();
  m_keywordStorage.reserve(2);
  m_pKeywordsA = m_pKeywordsB = nullptr;
  if (keywordRowsA) m_pKeywordsA = &m_keywordStorage.emplace_back(keywordRowsA);
  if (keywordRowsB) m_pKeywordsB = &m_keywordStorage.emplace_back(keywordRowsB);
  BuildLengthLists();
}

void cPatternTable::BuildLengthLists() {
  // Offsets first, pointers once the storage stops growing.
  size_t offsets[3][kLengthSteps];
  m_lengthListStorage.clear();
  for (int rule = 0; rule < 3; ++rule)
    for (int length = 0; length < kLengthSteps; ++length) {
      offsets[rule][length] = m_lengthListStorage.size();
      for (int i = 0; i < m_nRowCount; ++i)
        if (fitsLength(rule, m_pRows[i].patternLength, length, length)) m_lengthListStorage.push_back(i);
      m_lengthLists[rule][length].count = int32_t(m_lengthListStorage.size() - offsets[rule][length]);
    }
  for (int rule = 0; rule < 3; ++rule)
    for (int length = 0; length < kLengthSteps; ++length)
      m_lengthLists[rule][length].rows = m_lengthListStorage.data() + offsets[rule][length];
}

cPatternTable::RowList cPatternTable::RowsFitting(Length rule, int length) const {
  // Patterns are 0 to 9 classes long: a negative length no row equals and every row is at
  // least (as at 0); a length past the last step fits as the last step does (no row equals it
  // or is at least it, every row is at most it).
  if (length < 0 && rule == Length::Exactly) return RowList{nullptr, 0};
  int step = std::min(std::max(length, 0), int(kLengthSteps) - 1);
  return m_lengthLists[int(rule)][step];
}

void cPatternTable::CopyForInstance(const cPatternTable& shared) {
  m_bCopy = 1;
  m_pRows = shared.m_pRows;
  m_nRowCount = shared.m_nRowCount;
  m_pKeywordsA = shared.m_pKeywordsA;
  m_pKeywordsB = shared.m_pKeywordsB;
  std::memcpy(m_lengthLists, shared.m_lengthLists, sizeof m_lengthLists);
  m_lengthListStorage.clear();
  m_rowStorage.clear();
  m_keywordStorage.clear();
  m_usedStorage.assign(size_t(m_nRowCount) + 1, 0);
  m_pUsedRows = m_usedStorage.data();
  m_nCursor = 0;
  m_pszContextText = m_pszContextKey = nullptr;
  m_nContextLength = 0;
}

void cPatternTable::ClearUsedRows() { std::fill(m_usedStorage.begin(), m_usedStorage.end(), 0); }

bool cPatternTable::PassesUsFilter(const PatternRow& row, uint64_t allowedOptions, uint64_t regionFlags) const {
  if (row.regionMask != 0 && (row.regionMask & regionFlags) == 0) return false;
  if (row.optionFlags & kUsGatedMask & ~allowedOptions) return false;
  if ((row.optionFlags & kNeedsKeywordA) &&
      !(m_pKeywordsA && m_pKeywordsA->HasKeyword(m_pszContextText, m_nContextLength, m_pszContextKey)))
    return false;
  if ((row.optionFlags & kNeedsKeywordB) &&
      !(m_pKeywordsB && m_pKeywordsB->HasKeyword(m_pszContextText, m_nContextLength, m_pszContextKey)))
    return false;
  return true;
}


bool cPatternTable::SearchUs(const char* classes, char* roles, int* position, uint64_t* flags, uint64_t* mask,
                             uint64_t allowedOptions, uint64_t regionFlags, Length rule, int length) {
  if (!classes) return false;
  int classLength = int(std::strlen(classes));
  int untaken = untakenCount(classes);
  RowList fitting = RowsFitting(rule, rule == Length::AtMostUntaken ? untaken : length);
  int cursor = m_nCursor < 0 ? 0 : m_nCursor;
  const int32_t* end = fitting.rows + fitting.count;
  for (const int32_t* next = std::lower_bound(fitting.rows, end, cursor); next != end; ++next) {
    int i = *next;
    const PatternRow& row = m_pRows[i];
    if (m_pUsedRows[i]) continue;
    int patternLength = row.patternLength;
    if (!PassesUsFilter(row, allowedOptions, regionFlags)) continue;
    // A pattern longer than the classes, or an anchored one whose end of the classes differs,
    // cannot be taken; an anchored start is found only at the start.
    if (patternLength > classLength) continue;
    if ((row.optionFlags & kAnchoredAtEnd) &&
        std::memcmp(classes + classLength - patternLength, row.classPattern, size_t(patternLength)) != 0)
      continue;
    const char* found = (row.optionFlags & kAnchoredAtStart)
                            ? (std::memcmp(classes, row.classPattern, size_t(patternLength)) == 0 ? classes : nullptr)
                            : std::strstr(classes, row.classPattern);
    if (!found) continue;
    int at = int(found - classes);
    if ((row.optionFlags & kAnchoredAtStart) && at != 0) continue;
    if ((row.optionFlags & kAnchoredAtEnd) && at + patternLength != classLength) continue;
    std::memcpy(roles, row.roleMapping, sizeof row.roleMapping);
    if (position) *position = at;
    if (flags) *flags = row.optionFlags;
    if (mask) *mask = row.regionMask;
    m_nCursor = i + 1;
    return true;
  }
  return false;
}

bool cPatternTable::SearchCanadian(const char* classes, int* position, char* roles, uint64_t allowedOptions,
                                   Length rule, int length) {
  if (!classes) return false;
  int untaken = untakenCount(classes);
  bool lowerS = std::strchr(classes, 's') != nullptr;
  for (int i = m_nCursor < 0 ? 0 : m_nCursor; i < m_nRowCount; ++i) {
    const PatternRow& row = m_pRows[i];
    if (m_pUsedRows[i]) continue;
    int patternLength = row.patternLength;
    if (!fitsLength(int(rule), patternLength, untaken, length)) continue;
    bool allowed = true;
    for (uint64_t bit : kCanadianGatedOptions)
      if ((row.optionFlags & bit) && !(allowedOptions & bit)) allowed = false;
    if (!allowed) continue;
    const char* found = std::strstr(classes, row.classPattern);
    if (!found && lowerS) found = StrFindNoCase(classes, row.classPattern);
    if (!found) continue;
    std::memcpy(roles, row.roleMapping, sizeof row.roleMapping);
    if (position) *position = int(found - classes);
    m_nCursor = i + 1;
    return true;
  }
  return false;
}

bool cPatternTable::FindContainedInRegion(const char* classes, char* roles, int* position, uint64_t* flags,
                                          uint64_t* mask, uint64_t allowedOptions, uint64_t regionFlags) {
  return SearchUs(classes, roles, position, flags, mask, allowedOptions, regionFlags, Length::AtMostUntaken, 0);
}

bool cPatternTable::FindWholeInRegion(const char* classes, char* roles, int* position, uint64_t* flags,
                                      uint64_t* mask, uint64_t allowedOptions, uint64_t regionFlags, int length) {
  // With n the whole class string's length, "occurs" and "equals" are the same test.
  return SearchUs(classes, roles, position, flags, mask, allowedOptions, regionFlags, Length::Exactly, length);
}

bool cPatternTable::FindFromPositionInRegion(const char* classes, char* roles, int* position, uint64_t* flags,
                                             uint64_t* mask, uint64_t allowedOptions, uint64_t regionFlags,
                                             int length) {
  return SearchUs(classes, roles, position, flags, mask, allowedOptions, regionFlags, Length::AtLeast, length);
}

bool cPatternTable::FindContained(const char* classes, int* position, char* roles, uint64_t allowedOptions) {
  return SearchCanadian(classes, position, roles, allowedOptions, Length::AtMostUntaken, 0);
}

bool cPatternTable::FindWhole(const char* classes, int* position, char* roles, int length, uint64_t allowedOptions) {
  return SearchCanadian(classes, position, roles, allowedOptions, Length::Exactly, length);
}

bool cPatternTable::FindFromPosition(const char* classes, int* position, char* roles, int length,
                                     uint64_t allowedOptions) {
  return SearchCanadian(classes, position, roles, allowedOptions, Length::AtLeast, length);
}

RegionTable::RegionTable() : m_bCopy(0), m_nRowCount(0), m_pRows(nullptr) {}

RegionTable::RegionTable(const RegionTable& other)
    : m_bCopy(1), m_nRowCount(other.m_nRowCount), m_pRows(other.m_pRows) {}

void RegionTable::Load(const char* const* rows, const char* configPath, const char* section) {
  mergeRows(rows, configPath, section, scanRegionRow, m_rowStorage);
  m_bCopy = 0;
  m_pRows = m_rowStorage.data();
  m_nRowCount = int32_t(m_rowStorage.size());
}

uint64_t RegionTable::GetRegionFlags(const char* key) const {
  if (!key) return 0;
  uint64_t flags = 0;
  for (int i = 0; i < m_nRowCount; ++i) {
    const Row& row = m_pRows[i];
    bool holds = row.high[0] == '\0'
                     ? compareNoCaseN(key, row.low, 10) == 0
                     : compareNoCaseN(key, row.low, 10) >= 0 && compareNoCaseN(key, row.high, 10) <= 0;
    if (holds) flags |= row.flags;
  }
  return flags;
}
