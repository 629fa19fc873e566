// cCanadianStreetProcessor (see cCanadianStreetProcessor.h).
#include "cCanadianStreetProcessor.h"

#include <cstring>
#include <string>

#include "CanadianParserTables.h"
#include "CanadianText.h"
#include "cWordList.h"

using CanadianText::CopyCut;

namespace {

// The blank and these characters separate words.
const char kCanadianSeparators[] = " ?!@$%^(),_=+:;<>\\\"[]{}|`~";

// Readings of one candidate search retried because a table-2 row repeated a stored reading:
// each retry marks one more row used, so this bound is never reached by a sound table.
const int kMaxRetries = 600;
// Room for the words that pass 2 splits (a blank each) beyond the 250 characters of the line.
enum { kWorkSize = 2 * cCanadianStreetProcessor::kLineSize };

// Each entry is a whole trace as FinishReading builds it: the class string, a blank, then the role
// string. A '*' role is what NextCandidate leaves on a class that no table row took.
const char* const kRefusedTraces[] = {"1s? #S*", "1S? #S*", "11s C#S"};

bool startsWithDigit(const char* text) { return text[0] >= '0' && text[0] <= '9'; }

}  // namespace

cCanadianStreetProcessor::cCanadianStreetProcessor()
    : m_szLine(), m_parts(), m_nOrder(1), m_nPass(0), m_nTable1Row(0), m_nTable2Row(0), m_nTable3Row(0),
      m_nCandidateCount(0), m_nAddressTypeMask(0), m_nParseFlags(0), m_nResultsInOrder(0), m_nResultsOverall(0),
      m_nResultFlagsLow(0), m_nResultFlagsHigh(0), m_candidates(), m_reader(nullptr, nullptr, nullptr),
      m_normalizer(nullptr, nullptr, &m_reader), m_finisher(nullptr, &m_reader),
      m_names(nullptr, nullptr, nullptr, nullptr, nullptr, &m_reader) {
  m_pszSeparators = kCanadianSeparators;
}

cCanadianStreetProcessor::~cCanadianStreetProcessor() = default;

int cCanadianStreetProcessor::Initialize(const char* folder) {
  const CanadianStreetTables* shared = SharedCanadianStreetTables(folder);
  return shared ? InitializeWithTables(*shared) : 0;
}

// Copies every table into this processor, so that the used-row marks set while reading stay out of
// the shared tables. Calling it again replaces the copies and starts over through Reset.
int cCanadianStreetProcessor::InitializeWithTables(const CanadianStreetTables& shared) {
  auto copyPatterns = [](const cPatternTable& table) {
    auto copy = std::make_unique<cPatternTable>();
    copy->CopyForInstance(table);
    return copy;
  };
  m_pDictionary = std::make_unique<cDictionary>(shared.dictionary);
  m_pMisspellings = std::make_unique<cDictionary>(shared.misspellings);
  m_pPatterns1 = copyPatterns(shared.patterns1);
  m_pPatterns2 = copyPatterns(shared.patterns2);
  m_pPatterns3 = copyPatterns(shared.patterns3);
  m_pOrdinalEndings = std::make_unique<cDictionary>(shared.ordinalEndings);
  m_pNumberWords = std::make_unique<cDictionary>(shared.numberWords);
  m_pOrdinalWords = std::make_unique<cDictionary>(shared.ordinalWords);
  m_pNumerals = std::make_unique<cDictionary>(shared.numerals);
  m_pNameSubstitutions = std::make_unique<cDictionary>(shared.nameSubstitutions);
  m_pCasings = std::make_unique<cDictionary>(shared.casings);
  // The helpers are given raw pointers into the copies above, so they must be rebuilt after the
  // copies are in place. m_reader is assigned in place, which keeps the &m_reader given to the
  // others valid.
  m_reader = CanadianWordReader(m_pOrdinalEndings.get(), m_pNumberWords.get(), m_pOrdinalWords.get());
  m_normalizer = CanadianLineNormalizer(m_pDictionary.get(), m_pMisspellings.get(), &m_reader);
  m_finisher = CanadianPartFinisher(m_pDictionary.get(), &m_reader);
  m_names = CanadianNames(m_pDictionary.get(), m_pCasings.get(), m_pNameSubstitutions.get(), m_pNumberWords.get(), m_pOrdinalWords.get(),
                          &m_reader);
  Reset();
  return 1;
}

// Goes back to the first arrangement and the first pass, and forgets all results. The table test
// lets it run before Initialize.
void cCanadianStreetProcessor::Reset() {
  m_szLine[0] = '\0';
  m_parts.Clear();
  m_nOrder = 1;
  m_nPass = 0;
  m_nCandidateCount = m_nResultsInOrder = m_nResultsOverall = 0;
  if (m_pPatterns2) m_pPatterns2->ClearUsedRows();
}

// Restarts the passes and the candidate list for the next arrangement of the record's lines.
// m_nOrder and m_nResultsOverall stay, so the empty reading of ParseNext is not given again for a
// later arrangement.
void cCanadianStreetProcessor::StartOrder() {
  m_nPass = 0;
  m_nResultsInOrder = m_nCandidateCount = 0;
  if (m_pPatterns2) m_pPatterns2->ClearUsedRows();
}

// A null line is stored as an empty one. Pass, candidates and used rows are left alone, which lets
// ParseLines set the same line before each ParseNext and still get the next reading.
void cCanadianStreetProcessor::SetLine(const char* line) { CopyCut(m_szLine, sizeof m_szLine, line ? line : ""); }

void cCanadianStreetProcessor::UpperCaseAccented(char* text) { CanadianText::UpperCaseAccented(text); }
void cCanadianStreetProcessor::LowerCaseAccented(char* text) { CanadianText::LowerCaseAccented(text); }
bool cCanadianStreetProcessor::RemoveAccents(char* text) { return CanadianText::RemoveAccents(text); }
void cCanadianStreetProcessor::FoldAccents(char* text) { CanadianText::FoldAccents(text); }
void cCanadianStreetProcessor::RestoreAccentPlaceholders(char* text) { CanadianText::RestoreAccentPlaceholders(text); }
unsigned char cCanadianStreetProcessor::UpperChar(unsigned char c) { return CanadianText::UpperChar(c); }
unsigned char cCanadianStreetProcessor::LowerChar(unsigned char c) { return CanadianText::LowerChar(c); }

// Resumes where the last call stopped: further candidates of the current pass first, then the
// later passes. Once m_nPass has reached kPassCount, each call returns false until StartOrder or
// Reset. The empty reading is given only if no result was counted since Reset; its parts are blank
// because NextCandidate clears them before it fails.
bool cCanadianStreetProcessor::ParseNext() {
  if (!m_pDictionary) return false;
  while (m_nPass < kPassCount) {
    while (NextCandidate()) {
      if (AcceptCandidate()) {
        ++m_nResultsInOrder;
        ++m_nResultsOverall;
        return true;
      }
    }
    // Used marks last for one pass, so the next pass may take the same table-2 rows again. The
    // stored candidates are kept, and IsStored then stops a repeated reading.
    m_pPatterns2->ClearUsedRows();
    ++m_nPass;
    if (m_nPass >= kPassCount) {
      if (m_nResultsOverall == 0) {
        ++m_nResultsOverall;
        return true;  // the one empty reading of a line nothing reads
      }
      return false;
    }
  }
  return false;
}

// Refuses a street name with a suite but no civic number, and the listed traces. A refused reading
// stays stored and its table-2 row stays marked, so the search moves on, but it still uses up one
// of the kMaxCandidates places.
bool cCanadianStreetProcessor::AcceptCandidate() const {
  if (m_parts.streetName[0] && (m_parts.suiteDesignator[0] || m_parts.suiteNumber[0]) && !m_parts.civicNumber[0])
    return false;
  for (const char* refused : kRefusedTraces)
    if (std::strcmp(m_parts.trace, refused) == 0) return false;
  return true;
}

// Writes one class letter per run of words and, in counts, how many words the run covers. Word
// numbers start at 1. Words after the run that fills kMaxClasses are not classified.
void cCanadianStreetProcessor::ClassifyWords(proclib::cWordList& words, char* classes, int* counts,
                                             uint64_t* lineFlags) {
  int length = 0;
  bool typeSeen = false;
  // Number of the word split last. Its first part keeps that number, and this stops it from being
  // split again.
  int splitLast = 0;
  *lineFlags = 0;
  for (int n = 1; n <= words.GetCount() && length < kMaxClasses;) {
    int used = 1, ending = 0;
    char letter;
    int kind = m_reader.WordKind(words.GetWordText(n), &used, &ending);
    if (kind == CanadianWordReader::kOrdinal) {
      // An ordinal counts as a plain number only when it opens the line, is a single word and has
      // an ending of length 1; otherwise it is class '2'.
      letter = (n == 1 && used == 1 && ending == 1) ? '1' : '2';
    } else if (kind == CanadianWordReader::kOrdinalWord) {
      letter = '2';
    } else if (kind != CanadianWordReader::kNotNumber) {
      letter = '1';
    } else if (m_pDictionary->FindPhrase(words, n, &used)) {
      char column[cDictionary::kEntrySize];
      letter = m_pDictionary->GetColumn(4, column)[0];
      if (!letter) letter = '?';
      uint64_t flags = m_pDictionary->GetColumnHex(5);
      // Once a class 'S' word has been seen, a later word with bit 0 set loses bits 0 and 1: flags
      // 7 become 4. typeSeen is set only after this test, so the first 'S' word keeps its own
      // bits.
      if ((flags & 1) && typeSeen) flags &= ~uint64_t(3);
      *lineFlags |= flags;
      if (letter == 'S') typeSeen = true;
    } else {
      int wordLength = words.GetWordLength(n);
      bool split = false;
      // Only pass 2 splits words, and only when the added blank keeps the line within 250
      // characters.
      if (m_nPass == 2 && wordLength > 4 && n != splitLast && std::strlen(words.GetLine()) + 1 <= kLineSize - 1) {
        const char* text = words.GetWordText(n);
        // Both parts need at least two characters and must be dictionary keys, and the shortest
        // first part wins. For LAKEROAD, k = 2 and 3 fail if LA or LAK is no key, and k = 4 gives
        // LAKE and ROAD, split at character 5.
        for (int k = 2; k + 2 <= wordLength && !split; ++k) {
          if (FindKey(*m_pDictionary, text, k) && FindKey(*m_pDictionary, text + k, wordLength - k)) {
            words.SplitWord(n, k + 1);
            *lineFlags |= 0x100000;
            // Also set here because the word list stays split when NextCandidate retries: the
            // retry finds nothing to split, so its fresh lineFlags lack this bit.
            m_nParseFlags |= 0x100000;
            splitLast = n;
            split = true;
          }
        }
      }
      if (split) continue;  // the first part is classified again
      letter = '?';
      used = 1;
    }
    // Neighbours of the same class share one letter, so three unknown words become one '?' with
    // count 3. Numbers never merge, so two numbers in a row remain "11" and can get different
    // roles.
    bool merges = length > 0 && letter != '1' && letter != '2' && classes[length - 1] == letter;
    if (merges) {
      counts[length - 1] += used;
    } else {
      classes[length] = letter;
      counts[length] = used;
      ++length;
    }
    n += used;
  }
  classes[length] = '\0';
  // A lower-case 's' marks a run of exactly one word. This waits until the end because the merging
  // above compares with the capital letter.
  for (int i = 0; i < length; ++i)
    if (classes[i] == 'S' && counts[i] == 1) classes[i] = 's';
}

// Returns how the untaken classes were covered: 0 by one table-2 row, 1 by a table-2 row with
// nothing left over or with table 3 taking all the rest, 2 with table 3 taking some of the rest, 4
// by no table-2 row. On 4, working and roles are unchanged.
int cCanadianStreetProcessor::MatchTable2(char* working, char* roles, int untaken, uint64_t options, int* table2Row,
                                         int* table3Row) {
  auto write = [](char* working, char* roles, int at, const char* rowRoles) {
    for (int i = 0; rowRoles[i]; ++i) {
      roles[at + i] = rowRoles[i];
      working[at + i] = '*';
    }
  };
  int at = 0;
  char rowRoles[10];
  m_pPatterns2->SetCursor(0);
  // After a find the cursor is the row's number counted from 1. Hence the - 1 wherever a row is
  // addressed, and 0 can mean that no row was found.
  if (m_pPatterns2->FindWhole(working, &at, rowRoles, untaken, options)) {
    *table2Row = m_pPatterns2->GetCursor();
    m_pPatterns2->SetRowUsed(*table2Row - 1, true);
    write(working, roles, at, rowRoles);
    return 0;
  }
  // All rows are tried with full cover by table 3 before any is accepted with partial cover.
  for (int way = 1; way <= 2; ++way) {
    m_pPatterns2->SetCursor(0);
    // The minimum is three less than the untaken classes but at least 1: 6 untaken give 3, and 2
    // untaken give 1.
    int minimum = untaken - 3 > 1 ? untaken - 3 : 1;
    while (m_pPatterns2->FindFromPosition(working, &at, rowRoles, minimum, options)) {
      int row = m_pPatterns2->GetCursor();
      // Each row is tried on copies, so a row that table 3 cannot complete leaves no roles behind
      // for the next one.
      char tryWorking[kMaxClasses + 1], tryRoles[kRoleSize];
      std::memcpy(tryWorking, working, sizeof tryWorking);
      std::memcpy(tryRoles, roles, sizeof tryRoles);
      write(tryWorking, tryRoles, at, rowRoles);
      int left = untaken - int(std::strlen(rowRoles));
      int at3 = 0;
      char rowRoles3[10];
      bool covered = left <= 0;
      if (!covered) {
        m_pPatterns3->SetCursor(0);
        // With 5 classes untaken and a table-2 row of 3, left is 2: way 1 needs a table-3 row for
        // both, while way 2 accepts a row found within what is left.
        covered = way == 1 ? m_pPatterns3->FindWhole(tryWorking, &at3, rowRoles3, left, options)
                           : m_pPatterns3->FindContained(tryWorking, &at3, rowRoles3, options);
        if (covered) {
          *table3Row = m_pPatterns3->GetCursor();
          write(tryWorking, tryRoles, at3, rowRoles3);
        }
      }
      if (!covered) continue;
      *table2Row = row;
      // Only the row that is returned gets marked. Rows turned down above stay available to way 2
      // and to later searches.
      m_pPatterns2->SetRowUsed(row - 1, true);
      std::memcpy(working, tryWorking, sizeof tryWorking);
      std::memcpy(roles, tryRoles, sizeof tryRoles);
      return way;
    }
  }
  return 4;
}

// The same roles reached through table-2 rows with different option flags count as different
// readings, since the options decide which line flags pass in FinishReading.
bool cCanadianStreetProcessor::IsStored(const char* roles, uint64_t options) const {
  for (int i = 0; i < m_nCandidateCount; ++i)
    if (std::strcmp(m_candidates[i].roles, roles) == 0 && m_candidates[i].options == options) return true;
  return false;
}

// Works out the reading again from m_szLine on each call; the used marks in table 2 and the stored
// candidates are what make the next one differ. False means that this pass has nothing more to
// give.
bool cCanadianStreetProcessor::NextCandidate() {
  m_parts.Clear();
  if (m_nCandidateCount >= kMaxCandidates) return false;
  m_nAddressTypeMask = m_nParseFlags = m_nResultFlagsLow = m_nResultFlagsHigh = 0;
  m_nTable1Row = m_nTable2Row = m_nTable3Row = 0;

  char work[kWorkSize];
  CopyCut(work, kLineSize, m_szLine);
  CanadianLineNormalizer::CleanLine(work);
  if (!work[0]) {
    m_nParseFlags |= 0x10000;
    return false;
  }
  // The preparation depends on the pass and may itself end the pass by returning false.
  if (!m_normalizer.PreNormalize(work, m_nPass, &m_nParseFlags)) return false;
  if (!work[0]) {
    m_nParseFlags |= 0x10000;
    return false;
  }
  proclib::cWordList words(work);
  int previousTable1Row = 0;
  for (int retry = 0; retry < kMaxRetries; ++retry) {
    char classes[kMaxClasses + 1];
    int counts[kMaxClasses];
    uint64_t lineFlags = 0;
    ClassifyWords(words, classes, counts, &lineFlags);
    int length = int(std::strlen(classes));
    if (length == 0) return false;

    char roles[kRoleSize];
    if (m_nPass == 1) {
      // In pass 1 a line opening with 'P', 'G', or 'H' and a number is read whole without the
      // tables. "P1" gives the roles "PP", "G?" gives "GP" and "H1?" gives "RRR".
      bool wholeLine = classes[0] == 'P' || classes[0] == 'G' || (classes[0] == 'H' && classes[1] == '1');
      if (wholeLine) {
        char first = classes[0] == 'H' ? 'R' : classes[0];
        char rest = classes[0] == 'H' ? 'R' : 'P';
        roles[0] = first;
        for (int i = 1; i < length; ++i) roles[i] = rest;
        roles[length] = '\0';
        // The second call in this pass builds the same roles and stops here, so pass 1 gives such
        // a line at most one reading.
        if (IsStored(roles, 0)) return false;
        Candidate& stored = m_candidates[m_nCandidateCount++];
        CopyCut(stored.roles, sizeof stored.roles, roles);
        stored.options = 0;
        FinishReading(words.GetLine(), classes, roles, counts, lineFlags, 0, true);
        return true;
      }
      // Any other line is read in pass 1 only if it ends in class 'R' with something before it.
      // That last class is dropped, and the tables match the rest.
      if (length > 1 && classes[length - 1] == 'R') classes[--length] = '\0';
      else return false;
    }

    char working[kMaxClasses + 1];
    // In working, a '*' hides a class that a row has already taken; in roles, it stands for a
    // class still without a role. Both strings keep one character per class, so positions agree
    // with counts.
    std::memcpy(working, classes, size_t(length) + 1);
    std::memset(roles, '*', size_t(length));
    roles[length] = '\0';
    int at = 0;
    char rowRoles[10];
    m_pPatterns1->SetCursor(0);
    // Table 1 goes first and may take a stretch anywhere in the line. Tables 2 and 3 then see '*'
    // there and work on what remains.
    if (m_pPatterns1->FindContained(working, &at, rowRoles, lineFlags)) {
      m_nTable1Row = m_pPatterns1->GetCursor();
      for (int i = 0; rowRoles[i]; ++i) roles[at + i] = rowRoles[i], working[at + i] = '*';
    }
    int untaken = 0;
    for (int i = 0; i < length; ++i) untaken += working[i] != '*';
    int way = 4;
    m_nTable2Row = m_nTable3Row = 0;
    if (untaken > 0) way = MatchTable2(working, roles, untaken, lineFlags, &m_nTable2Row, &m_nTable3Row);
    // Without a table-2 row, table 3 may still take a stretch on its own. way stays 4, so the test
    // below treats this as a weak reading.
    if (untaken > 0 && m_nTable2Row == 0) {
      m_pPatterns3->SetCursor(0);
      if (m_pPatterns3->FindContained(working, &at, rowRoles, lineFlags)) {
        m_nTable3Row = m_pPatterns3->GetCursor();
        for (int i = 0; rowRoles[i]; ++i) roles[at + i] = rowRoles[i], working[at + i] = '*';
      }
    }
    bool newTable1Only = m_nTable1Row != previousTable1Row && m_nTable2Row == 0 && m_nTable3Row == 0;
    // Once this arrangement has given an accepted result, a partly covered reading ends the pass.
    // The exception is a reading from table 1 alone whose row differs from that of the previous
    // try, which includes table 1 taking every class, since way is 4 then too.
    if (m_nResultsInOrder >= 1 && (way == 2 || way == 4) && !newTable1Only) return false;
    previousTable1Row = m_nTable1Row;

    uint64_t table2Options = m_nTable2Row ? m_pPatterns2->GetRowAt(m_nTable2Row - 1).optionFlags : 0;
    if (IsStored(roles, table2Options)) {
      // The used mark lets table 2 give another row; without one the same reading would return.
      if (m_nTable2Row == 0) return false;
      continue;
    }
    Candidate& stored = m_candidates[m_nCandidateCount++];
    CopyCut(stored.roles, sizeof stored.roles, roles);
    stored.options = table2Options;
    uint64_t rowOptions = table2Options;
    if (m_nTable1Row) rowOptions |= m_pPatterns1->GetRowAt(m_nTable1Row - 1).optionFlags;
    if (m_nTable3Row) rowOptions |= m_pPatterns3->GetRowAt(m_nTable3Row - 1).optionFlags;
    FinishReading(words.GetLine(), classes, roles, counts, lineFlags, rowOptions, false);
    return true;
  }
  return false;
}

// Turns a chosen reading into flags, the trace and the filled parts. givenRoles must have one
// letter per class, because the checks below index both strings with the same positions.
void cCanadianStreetProcessor::FinishReading(const char* work, const char* classes, const char* givenRoles,
                                             const int* counts, uint64_t lineFlags, uint64_t rowOptions,
                                             bool wholeLine) {
  char roles[kRoleSize];
  CopyCut(roles, sizeof roles, givenRoles);
  // Bits 20 to 26 of the line flags are always reported; the others need a matched row that has
  // the same bit. Line flags 0x100005 with row options 0x4 give 0x100004, and bit 0 is dropped.
  m_nParseFlags |= uint32_t(lineFlags & 0x7f00000);
  uint32_t passed = uint32_t(lineFlags & rowOptions);
  m_nParseFlags |= passed;
  if (m_nPass == 1) m_nParseFlags |= 0x80000;
  if (m_nPass == 3 || m_nPass == 4) m_nParseFlags |= 0x40000;

  std::string c = classes, r = roles;
  size_t n = c.size();
  auto endsWith = [](const std::string& text, const char* tail) {
    size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
  };
  // At most one of these result flags is set, and the first case that fits wins: "L1" read as "CC"
  // at the end never reaches the test for a single closing 'C'.
  if (c.compare(0, 2, "11") == 0 && r.compare(0, 2, "C#") == 0) {
    m_nResultFlagsLow |= 0x80000;
  } else if (n >= 2 && endsWith(c, "L1") && endsWith(r, "CC")) {
    m_nResultFlagsLow |= 0x40000;
  } else if (n >= 2 && c.back() == '1' && r.back() == 'C' && r[n - 2] != 'C') {
    m_nResultFlagsLow |= 0x4000;
  } else {
    size_t at = c.find("RL1");
    if (at != std::string::npos && r.compare(at, 3, "RRR") == 0) m_nResultFlagsLow |= 0x40000000;
  }

  // A whole-line reading leaves out its classes, so its trace starts with the blank, as in " PP".
  std::string trace = (wholeLine ? std::string() : c) + " " + r;
  CopyCut(m_parts.trace, sizeof m_parts.trace, trace.c_str());
  bool onlyBoxAndRoute = r.find_first_not_of("PR") == std::string::npos;
  // When the roles are only 'P' and 'R' and both occur, all words follow the first role: "PPR" is
  // assigned as "PPP". The trace is already written and keeps "PPR".
  if (onlyBoxAndRoute && r.find('P') != std::string::npos && r.find('R') != std::string::npos)
    for (size_t i = 0; i < n; ++i) roles[i] = roles[0];
  m_finisher.AssignRoles(work, roles, counts, passed, m_parts, &m_nParseFlags);
}

// Gives the next reading of the record's two lines, and 0 when there are no more. The position is
// kept in m_nOrder, m_nPass and the candidates, so repeated calls need unchanged address lines,
// and a new record needs Reset first.
int cCanadianStreetProcessor::ParseLines(CanadianAddressRecord& record) {
  const char* a = record.Address;
  const char* b = record.Address2;
  bool mainIsAddress2;
  // The main line is the one that starts with a digit if only one does, otherwise the longer one;
  // equal lengths choose Address. "12 MAIN ST" is chosen over "APARTMENT NUMBER 4" although it is
  // shorter.
  if (startsWithDigit(b) && !startsWithDigit(a)) mainIsAddress2 = true;
  else if (startsWithDigit(a) && !startsWithDigit(b)) mainIsAddress2 = false;
  else mainIsAddress2 = std::strlen(b) > std::strlen(a);
  std::string main = mainIsAddress2 ? b : a, second = mainIsAddress2 ? a : b;
  bool bothLines = !main.empty() && !second.empty();

  while (m_nOrder < 5) {
    std::string text, aside;
    bool address2First = false;
    // The arrangements are main then second, main alone, second then main, second alone. A line
    // left out goes into aside and so reaches ExtraInformation.
    switch (m_nOrder) {
      case 1:
        text = second.empty() ? main : main + " " + second;
        address2First = mainIsAddress2;
        break;
      case 2:
        text = main, aside = second, address2First = mainIsAddress2;
        break;
      case 3:
        text = second + " " + main, address2First = !mainIsAddress2;
        break;
      default:
        text = second, aside = main, address2First = !mainIsAddress2;
        break;
    }
    // With second in front, a number that opens main would end up in the middle of the joined
    // line, so this arrangement is passed over.
    bool skipped = m_nOrder == 3 && startsWithDigit(main.c_str());
    if (!skipped) {
      char line[kLineSize];
      CopyCut(line, sizeof line, text.c_str());
      CanadianText::Trim(line);
      UpperCaseAccented(line);
      SetLine(line);
      if (ParseNext()) {
        if (address2First) m_nParseFlags |= 0x8000000;
        const CanadianParts& p = m_parts;
        std::string extra;
        record.AddressType[0] = p.addressType[0];
        record.Range[0] = '\0';
        // The limit leaves room for the four characters of a fraction such as " 1/2" that
        // FormatParts may append. A number that is too long goes whole into the extra information.
        if (std::strlen(p.civicNumber) < sizeof record.Range - 4) CopyCut(record.Range, 7, p.civicNumber);
        else extra = p.civicNumber;  // never cut into another number
        CopyCut(record.RangeSuffix, sizeof record.RangeSuffix, p.civicSuffix);
        CopyCut(record.StreetName, sizeof record.StreetName, p.streetName);
        CopyCut(record.StreetType, sizeof record.StreetType, p.streetType);
        CopyCut(record.StreetDirection, sizeof record.StreetDirection, p.direction);
        CopyCut(record.SuiteName, sizeof record.SuiteName, p.suiteDesignator);
        CopyCut(record.SuiteNumber, sizeof record.SuiteNumber, p.suiteNumber);
        CopyCut(record.DeliveryInstallationType, sizeof record.DeliveryInstallationType, p.lockBoxType);
        CopyCut(record.DeliveryInstallationQualifier, sizeof record.DeliveryInstallationQualifier, p.installationName);
        CopyCut(record.RouteServiceName, sizeof record.RouteServiceName, p.routeType);
        CopyCut(record.RouteServiceNumber, sizeof record.RouteServiceNumber, p.routeNumber);
        CopyCut(record.LockBoxNumber, sizeof record.LockBoxNumber, p.lockBoxNumber[0] ? p.lockBoxNumber : p.routeBoxNumber);
        CopyCut(record.Trace, sizeof record.Trace, p.trace);
        record.ParseFlags = m_nParseFlags;
        record.ResultFlagsLow = m_nResultFlagsLow;
        // Bits 6 to 13 of the record's high flags survive from before; the rest is replaced for
        // each reading.
        record.ResultFlagsHigh = m_nResultFlagsHigh | (record.ResultFlagsHigh & 0x3fc0);

        char suite[kLineSize];
        CopyCut(suite, sizeof suite, record.Suite);
        CanadianText::Trim(suite);
        if (suite[0]) {
          CanadianParts suiteParts;
          suiteParts.Clear();
          m_finisher.ReadSuite(suite, suiteParts);
          // A number in the record's own Suite field takes the place of the suite found in the
          // line, which moves to the extra information instead of being lost.
          if (suiteParts.suiteNumber[0]) {
            std::string lineSuite = std::string(record.SuiteName) + " " + record.SuiteNumber;
            if (!aside.empty()) aside += " ";
            aside += lineSuite;
            CopyCut(record.SuiteName, sizeof record.SuiteName, suiteParts.suiteDesignator);
            CopyCut(record.SuiteNumber, sizeof record.SuiteNumber, suiteParts.suiteNumber);
          }
        }
        std::string all = aside;
        for (const std::string& piece : {extra, std::string(p.extraInformation)})
          if (!piece.empty()) all += (all.empty() ? "" : " ") + piece;
        // ExtraInformation holds 100 characters: the whole words that fit.
        record.ExtraInformation[0] = '\0';
        CanadianText::AppendWords(record.ExtraInformation, sizeof record.ExtraInformation, all.c_str());
        return 1;
      }
    }
    ++m_nOrder;
    // With one line empty the other arrangements would only repeat the same text, so the search
    // ends after the first.
    if (!bothLines) {
      m_nOrder = 5;
      break;
    }
    StartOrder();
  }
  return 0;
}

// Builds the display fields from the parts that ParseLines stored. Call it once per reading,
// because the suffix is appended to Range in place and a second call could append it again.
void cCanadianStreetProcessor::FormatParts(CanadianAddressRecord& record) {
  if (record.SuiteName[0] == '#') record.SuiteName[0] = '\0';
  char suffix = record.RangeSuffix[0];
  size_t rangeLength = std::strlen(record.Range);
  if (suffix >= 'A' && suffix <= 'Z') {
    // A letter joins the number directly, 12 and A giving 12A, as long as the result has at most 6
    // characters; otherwise Range stays as it is.
    if (rangeLength + 1 < 7) record.Range[rangeLength] = suffix, record.Range[rangeLength + 1] = '\0';
  } else if (suffix == '1' || suffix == '2' || suffix == '3') {
    static const char* const kFractions[] = {" 1/4", " 1/2", " 3/4"};
    // The suffix digit picks the quarter: '2' is index 1, so 12 becomes "12 1/2".
    const char* fraction = kFractions[suffix - '1'];
    if (rangeLength + std::strlen(fraction) < sizeof record.Range) std::strcat(record.Range, fraction);
  }
  std::string route = record.RouteServiceName;
  if (record.RouteServiceNumber[0]) route += std::string(" ") + record.RouteServiceNumber;
  CopyCut(record.ParsedRouteService, sizeof record.ParsedRouteService, route.c_str());
  record.ParsedLockBox[0] = '\0';
  if (record.LockBoxNumber[0])
    CopyCut(record.ParsedLockBox, sizeof record.ParsedLockBox, (std::string("PO BOX ") + record.LockBoxNumber + " ").c_str());
  std::string installation;
  const char* type = record.DeliveryInstallationType;
  // The types PO, CP and GD are not repeated in the installation text; any other type comes before
  // the installation's name.
  if (type[0] && std::strcmp(type, "PO") != 0 && std::strcmp(type, "CP") != 0 && std::strcmp(type, "GD") != 0)
    installation += std::string(type) + " ";
  if (record.DeliveryInstallationQualifier[0]) installation += std::string(record.DeliveryInstallationQualifier) + " ";
  CopyCut(record.ParsedDeliveryInstallation, sizeof record.ParsedDeliveryInstallation, installation.c_str());
  CanadianText::TrimRight(record.ParsedDeliveryInstallation);
}
