// cStreetPartStandardizer: the role groups standardised into the sixteen parts (see
// cStreetPartStandardizer.h).
#include "cStreetPartStandardizer.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FieldText.h"
#include "NumberWords.h"
#include "cStreetWordCleaner.h"

namespace {

// Column numbers handed to cDictionary::GetColumn: column 2 holds the standard form of an entry,
// column 3 its short form.
const int kStandardForm = 2, kShortForm = 3;
// Marks in attribute A of a word, saying that its standard or short form is spelled differently.
// They lie above kTypeMask, so masking with it leaves the type bits alone for an exact comparison
// such as == 0x8.
const int kStandardDiffers = 0x4000, kShortDiffers = 0x8000;
const int kTypeMask = 0x1FFF;
const int kRouteWord = cStreetWordCleaner::kRouteWord;

// The text is taken by length and copied, so the string stays valid when the group is edited
// afterwards.
std::string wordOf(const cWordGroup& group, int n) { return std::string(group.GetWordText(n), size_t(group.GetWordLength(n))); }

bool isOneOf(const std::string& word, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (word == item) return true;
  return false;
}

// Empty text counts as no number, so callers that go on to atoi have at least one digit.
bool isAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool startsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// Whether replacing `count` words from word n by text keeps the group within its limits.
bool replacementFits(const cWordGroup& group, int n, int count, const char* text) {
  // Counts what the group would hold after the edit. A count of 0 with n one past the last word
  // models an append, and an empty text models a deletion. Example: ST in ST LOUIS replaced by
  // SAINT gives 5 + 5 letters and one separator, 11 characters in two words.
  int words = 0;
  size_t length = 0;
  for (int i = 1; i <= group.GetWordCount(); ++i)
    if (i < n || i >= n + count) length += size_t(group.GetWordLength(i)), ++words;
  if (*text) {
    ++words, length += std::strlen(text);
    // Words inside the text are counted by its spaces, so it has to be separated by single spaces
    // without one at either end.
    for (const char* p = text; *p; ++p)
      if (*p == ' ') ++words;
  }
  if (words > 0) length += size_t(words - 1);
  // One byte of kOwnTextSize is kept back for the terminating NUL.
  return words <= cWordGroup::kMaxWords && length <= size_t(cWordGroup::kOwnTextSize - 1);
}

// Appends word n of the source to the group, with its word type and number kind.
void appendWordFrom(cWordGroup& target, const cWordGroup& source, int n) {
  // A word that is empty or would overflow the target is left out without notice; the target stays
  // as it was.
  std::string word = wordOf(source, n);
  if (word.empty() || !replacementFits(target, target.GetWordCount() + 1, 0, word.c_str())) return;
  target.AppendText(word.c_str());
  int last = target.GetWordCount();
  // The new word is the last one, so the source's attributes go there. Later steps read them:
  // WordDiffers needs the marks in A and the number handling needs the kind in B.
  target.SetAttributeA(last, source.GetAttributeA(n));
  target.SetAttributeB(last, source.GetAttributeB(n));
}

// Empty or oversized text leaves the group unchanged, so callers can pass the result of joined
// without testing it first.
void appendText(cWordGroup& target, const std::string& text) {
  if (text.empty() || !replacementFits(target, target.GetWordCount() + 1, 0, text.c_str())) return;
  target.AppendText(text.c_str());
}

// Detaches first, as the other editing routines here do, then replaces all words by nothing until
// the count is 0.
void clearGroup(cWordGroup& group) {
  group.Detach();
  while (group.GetWordCount() > 0) group.ReplaceWords(1, "", group.GetWordCount());
}

// Empty entries are skipped, so joining an unset number with "5" gives "5" and not a text with a
// leading space, which would upset the word counting in replacementFits.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (word.empty()) continue;
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

}  // namespace

// Both dictionaries start as null and are used without a test later on, so Bind has to be called
// before ProcessGroups.
cStreetPartStandardizer::cStreetPartStandardizer(cStreetReading& reading, cStreetWordCleaner& cleaner)
    : m_reading(reading), m_cleaner(cleaner), m_pDictionary(nullptr), m_pAlternateNames(nullptr),
      m_nAlternativeCounts(), m_nAlternativeInUse(), m_nAlternatePhraseCount(0) {}

// Just stores the pointers; the dictionaries have to stay alive as long as groups are processed.
void cStreetPartStandardizer::Bind(cDictionary* dictionary, cDictionary* alternateNames) {
  m_pDictionary = dictionary;
  m_pAlternateNames = alternateNames;
}

// Every form other than kStandardForm is tested against the short-form mark.
bool cStreetPartStandardizer::WordDiffers(cWordGroup& group, int n, int form) {
  return (group.GetAttributeA(n) & (form == kStandardForm ? kStandardDiffers : kShortDiffers)) != 0;
}

// Replaces dictionary phrases by the requested form. The first word of a phrase decides: it must
// have one of the wanted types, none of the excluded ones and the mark for this form. The lookup
// comes last in the test, so most words cost no dictionary search.
void cStreetPartStandardizer::StandardizeGroup(cWordGroup& group, int form, int types, int excluded) {
  group.Detach();
  for (int d = 1; d <= group.GetWordCount();) {
    int type = group.GetAttributeA(d);
    int phraseWords = 0;
    if (!(type & types) || !WordDiffers(group, d, form) || (type & excluded) ||
        !m_pDictionary->FindPhraseInGroup(group, d, &phraseWords) || phraseWords < 1) {
      ++d;
      continue;
    }
    char value[cDictionary::kEntrySize];
    // GetColumn reads from the entry that FindPhraseInGroup has just found, so no other lookup on
    // this dictionary may come between the two.
    m_pDictionary->GetColumn(form, value);
    char current[cWordGroup::kOwnTextSize];
    group.CopyWords(d, current, phraseWords);
    int newWords = WordCountOf(value);
    // An entry without this form, a phrase already spelled that way or a form that would not fit
    // leaves the words alone, and the whole phrase is stepped over rather than searched again from
    // its second word.
    if (*value && std::strcmp(current, value) != 0 && replacementFits(group, d, phraseWords, value)) {
      group.ReplaceWords(d, value, phraseWords);
      // Go on right after the inserted words, so a word that moved up behind a shorter form is
      // still looked at.
      d += newWords > 0 ? newWords : 1;
    } else {
      d += phraseWords;
    }
  }
}

// The single-word counterpart of StandardizeGroup, used on words that a variant has just moved
// into the name. It looks up exactly this word, not a phrase starting at it, and returns true just
// when the text was changed. A position outside the group is refused.
bool cStreetPartStandardizer::StandardizeWord(cWordGroup& group, int n, int form, int types, int excluded) {
  if (n < 1 || n > group.GetWordCount()) return false;
  group.Detach();
  int type = group.GetAttributeA(n);
  if (!(type & types) || (type & excluded) || !WordDiffers(group, n, form)) return false;
  std::string word = wordOf(group, n);
  if (!m_pDictionary->FindExact(word.c_str(), int(word.size()))) return false;
  char value[cDictionary::kEntrySize];
  m_pDictionary->GetColumn(form, value);
  if (!*value || word == value || !replacementFits(group, n, 1, value)) return false;
  group.ReplaceWords(n, value, 1);
  return true;
}

// Turns number words and ordinals into plain digits and strips leading zeros. Unlike
// ConvertNumberedName it consults no options, so it serves ranges, boxes, units and mailboxes,
// where a number has one wanted spelling.
void cStreetPartStandardizer::NormalizeNumbers(cWordGroup& group) {
  group.Detach();
  for (int i = 1; i <= group.GetWordCount(); ++i) {
    int kind = group.GetAttributeB(i);
    std::string word = wordOf(group, i);
    std::string replacement = word;
    if (kind == 2) {
      // atoi stops at the first letter, which cuts off the ordinal ending: 21ST becomes 21.
      replacement = std::to_string(std::atoi(word.c_str()));
    } else if (kind == 3 || kind == 4) {
      const number_words::NumberWord* row = kind == 3 ? number_words::FindCardinal(word.data(), int(word.size()))
                                                      : number_words::FindOrdinal(word.data(), int(word.size()));
      if (row) replacement = std::to_string(row->value);
    } else if (kind == 1 || (kind >= 5 && kind <= 8)) {
      // The last character is never stripped, so 000 becomes 0. Zeros go only when a digit follows
      // them: 0012 becomes 12, while 0A stays 0A.
      size_t zeros = 0;
      while (zeros + 1 < word.size() && word[zeros] == '0') ++zeros;
      if (zeros > 0 && word[zeros] >= '0' && word[zeros] <= '9') replacement = word.substr(zeros);
    }
    // The word now counts as a plain number, so its kind becomes 1 and a second pass would treat
    // it as digits.
    if (kind == 2 || kind == 3 || kind == 4) group.SetAttributeB(i, 1);
    if (replacement != word && !replacement.empty() && replacementFits(group, i, 1, replacement.c_str()))
      group.ReplaceWords(i, replacement.c_str(), 1);
  }
}

// Respells numbers in a street name according to the option bits in mask: bit 0 keeps leading
// zeros, bit 1 turns words into digits, bit 2 turns digits into words, bit 3 switches the ordinal
// ending. Independently of the mask, MakeApplicable records which options have something to act on
// in this name. The mask is a parameter so that ApplyOptionVariants can ask for one conversion
// alone.
void cStreetPartStandardizer::ConvertNumberedName(cWordGroup& name, cWordGroup& suffix, uint64_t mask) {
  name.Detach();
  auto has = [&](int bit) { return (mask >> bit) & 1; };
  // Ordinals are made from plain numbers only when no suffix exists or the name stood before it in
  // the input. For AVENUE 5 the name has the higher word number, so the condition fails and 5 gets
  // no ending.
  bool suffixCondition = suffix.GetWordCount() == 0 ||
                         ((suffix.GetAttributeA(1) & kTypeMask) != 0 && name.GetWordCount() > 0 &&
                          name.GetWordNumber(1) < suffix.GetWordNumber(1));
  for (int i = 1; i <= name.GetWordCount(); ++i) {
    std::string word = wordOf(name, i);
    int kind = name.GetAttributeB(i);
    int value = std::atoi(word.c_str());
    std::string replacement = word;
    // Option 0 is reported only if there is a zero to drop. At least one character remains: 0005
    // has three zeros to strip and becomes 5.
    auto dropZeros = [&]() {
      size_t zeros = 0;
      while (zeros + 1 < word.size() && word[zeros] == '0') ++zeros;
      if (zeros == 0) return;
      m_reading.MakeApplicable(0);
      if (!has(0)) replacement = word.substr(zeros);
    };
    // Plain numbers without a hyphen. The spelled-out word wins over the ordinal ending, and zeros
    // are dropped only when neither applies. With 5, bit 2 gives the cardinal word, bit 3 gives 5
    // plus its ending and neither leaves 5.
    if (kind == 1 && word.find('-') == std::string::npos) {
      m_reading.MakeApplicable(2);
      if (suffixCondition) m_reading.MakeApplicable(3);
      const number_words::NumberWord* cardinal = number_words::CardinalOfValue(value);
      // The applicable bit is read back from the reading instead of being assumed after the call
      // above. A value without a cardinal in the table falls through to the next choice.
      if (has(2) && (m_reading.m_nApplicableOptions >> 2 & 1) && cardinal) replacement = cardinal->word;
      else if (has(3) && suffixCondition) replacement = std::to_string(value) + number_words::OrdinalSuffix(value);
      else dropZeros();
    } else if (kind == 2) {
      // Digits with an ordinal ending. Here option 3 works the other way round from plain numbers:
      // it removes the ending, so 5TH becomes 5. With neither option the ending is rebuilt from
      // the value, which also drops leading zeros.
      m_reading.MakeApplicable(2);
      m_reading.MakeApplicable(3);
      const number_words::NumberWord* ordinal = number_words::OrdinalOfValue(value);
      if (has(2) && ordinal) replacement = ordinal->word;
      else if (has(3)) replacement = std::to_string(value);
      else replacement = std::to_string(value) + number_words::OrdinalSuffix(value);
    } else if (kind == 3 || kind == 4) {
      // Number words become digits only under option 1. An ordinal word keeps its ordinal sense by
      // getting the ending, a cardinal one becomes the bare number. A word missing from the table
      // stays as written.
      m_reading.MakeApplicable(1);
      const number_words::NumberWord* row = kind == 3 ? number_words::FindCardinal(word.data(), int(word.size()))
                                                      : number_words::FindOrdinal(word.data(), int(word.size()));
      if (has(1) && row)
        replacement = std::to_string(row->value) + (kind == 4 ? number_words::OrdinalSuffix(row->value) : "");
    } else if (kind == 5 || kind == 7 || kind == 8) {
      dropZeros();
    } else if (kind == 6 && suffixCondition && word.find('/') == std::string::npos) {
      // Words with a slash are kept out of this branch because atoi would stop there: 1/2 would
      // turn into 1 with an ordinal ending.
      m_reading.MakeApplicable(3);
      if (has(3)) replacement = std::to_string(value) + number_words::OrdinalSuffix(value);
    }
    if (replacement != word && replacementFits(name, i, 1, replacement.c_str())) name.ReplaceWords(i, replacement.c_str(), 1);
  }
}

// Decides whether a hyphenated or two-word house number hides a unit number, and moves that unit
// to the secondary words. It runs before the secondary words are standardised, so what it adds
// goes through the same steps.
void cStreetPartStandardizer::SplitHyphenRange(cWordGroup& range, cWordGroup& secondary) {
  range.Detach();
  secondary.Detach();
  if (range.GetWordCount() == 1) {
    std::string word = wordOf(range, 1);
    size_t hyphen = word.find('-');
    if (hyphen == std::string::npos) return;
    // Both options are reported for each hyphenated number, even when the checks further down
    // leave it as it is.
    m_reading.MakeApplicable(24);
    m_reading.MakeApplicable(25);
    std::string left = word.substr(0, hyphen), right = word.substr(hyphen + 1);
    if (m_reading.InForce(24)) {
      // Option 24 takes precedence over 25 and closes the gap: 12-34 becomes 1234.
      std::string together = left + right;
      range.ReplaceWords(1, together.c_str(), 1);
    } else if (m_reading.InForce(25)) {
      // In Canadian addresses the unit comes before the hyphen: 5-120 becomes house number 120
      // with APT 5. An empty right side would leave no house number, so that text is kept.
      if (m_reading.m_bCanadian) {
        if (right.empty()) return;
        range.ReplaceWords(1, right.c_str(), 1);
        appendText(secondary, "APT " + left);
      } else {
        int low = std::atoi(left.c_str()), high = std::atoi(right.c_str());
        // A second number up to 4 above the first is taken as a span of house numbers and kept:
        // 100-104 stays. 100-12 goes on and becomes 100 with # 12.
        if (high >= low && high <= low + 4) return;
        if (left.empty() || right.empty()) return;
        appendText(secondary, "# " + right);
        range.ReplaceWords(1, left.c_str(), 1);
      }
    }
    return;
  }
  if (range.GetWordCount() == 2) {
    std::string first = wordOf(range, 1), second = wordOf(range, 2);
    // The two numbers must have been neighbours in the input; consecutive word numbers show that
    // nothing stood between them.
    if (!isAllDigits(first) || !isAllDigits(second) || range.GetWordNumber(2) != range.GetWordNumber(1) + 1) return;
    int low = std::atoi(first.c_str()), high = std::atoi(second.c_str());
    if (high >= low && high <= low + 4) return;
    // Unlike the hyphen case, option 25 is reported only after the checks, so 100 102 does not
    // offer it while 100 12 does.
    m_reading.MakeApplicable(25);
    if (m_reading.InForce(25)) {
      appendText(secondary, "#");
      // The move is what takes the word out of the range. Its copy at the front of the secondary
      // words is then deleted and the text added at the end, so 100 12 leaves 100 in the range and
      // # 12 behind whatever the secondary words already held.
      secondary.MoveFromBack(range, 1);
      // MoveFromBack puts the word in front; it belongs after the "#".
      secondary.ReplaceWords(1, "", 1);
      appendText(secondary, second);
    }
  }
}

// Takes a short first word of the name for a unit. It needs an empty secondary group, so a unit
// found by SplitHyphenRange has priority, and two name words, so the name cannot end up empty.
void cStreetPartStandardizer::MoveLeadingUnit(cWordGroup& name, cWordGroup& secondary) {
  if (secondary.GetWordCount() != 0 || name.GetWordCount() < 2) return;
  int length = name.GetWordLength(1), kind = name.GetAttributeB(1);
  // One character of whatever kind qualifies, or up to three characters of number kind 1 or 5. B
  // MAIN and 12 OAK offer option 26; 1200 OAK does not.
  if (length == 1 || (length <= 3 && (kind == 1 || kind == 5))) {
    m_reading.MakeApplicable(26);
    if (m_reading.InForce(26)) secondary.MoveFromFront(name, 1);
  }
}

// Also called from AssembleBoxRoute for words that reach the box group late, so that they get the
// same spelling as those found there at the start.
void cStreetPartStandardizer::StandardizeBoxWords(cWordGroup& boxWords) {
  StandardizeGroup(boxWords, kShortForm, 0x10, 0);
  if (boxWords.GetWordCount() == 0) return;
  NormalizeNumbers(boxWords);
  // The order matters: the pairs with a keyword take their # away before the last row turns a
  // remaining # into BOX. RR # 2 # 5 becomes RR 2 # 5 and then RR 2 BOX 5. With the last row
  // first, BOX # 5 would turn into BOX BOX 5.
  static const char* const kReplacements[][2] = {{"BOX #", "BOX"}, {"FM #", "FM"}, {"HC #", "HC"}, {"RFD #", "RFD"},
                                                 {"RR #", "RR"},   {"RTE #", "RTE"}, {"#", "BOX"}};
  for (const auto& replacement : kReplacements) {
    const char* find = replacement[0];
    int findWords = WordCountOf(find);
    // The bound keeps CopyWords inside the group: the phrase has to end at or before the last
    // word. The count is read afresh because replacements shorten the group.
    for (int i = 1; i + findWords - 1 <= boxWords.GetWordCount();) {
      char current[cWordGroup::kOwnTextSize];
      boxWords.CopyWords(i, current, findWords);
      if (std::strcmp(current, find) == 0 && replacementFits(boxWords, i, findWords, replacement[1])) {
        boxWords.ReplaceWords(i, replacement[1], findWords);
        i += WordCountOf(replacement[1]);
      } else {
        ++i;
      }
    }
  }
}

// After shortening, two single letters are one compound direction: N W becomes NW.
// ApplyOptionVariants relies on this when it splits a two-letter direction again.
void cStreetPartStandardizer::StandardizeDirectionals(cWordGroup& group) {
  StandardizeGroup(group, kShortForm, 0x2, 0);
  if (group.GetWordCount() == 2 && group.GetWordLength(1) == 1 && group.GetWordLength(2) == 1) group.JoinWithNext(1);
}

// Option 0 keeps the words of the name as written; the number conversion still runs and reads the
// options itself. The name-role step must come first, because it clears marks that would otherwise
// let StandardizeGroup expand ST or a lone route word. Type 0x2 is excluded, so directions inside
// a name keep their spelling.
void cStreetPartStandardizer::StandardizeStreetName(cWordGroup& name, cWordGroup& suffix) {
  if (!m_reading.InForce(0)) {
    StandardizeNameRoleWords(name);
    StandardizeGroup(name, kStandardForm, 0x4 | 0x8 | 0x10 | 0x800 | kRouteWord, 0x2);
  }
  ConvertNumberedName(name, suffix, m_reading.m_nOptionsInForce);
  // Puerto Rican names carry the short form inside the name, undoing an AVENUE that was written or
  // produced by the step above.
  if (m_reading.m_bPuertoRico)
    for (int i = 1; i <= name.GetWordCount(); ++i)
      if (wordOf(name, i) == "AVENUE") name.ReplaceWords(i, "AVE", 1);
}

void cStreetPartStandardizer::StandardizeNameRoleWords(cWordGroup& name) {
  // A suffix word before another name word is a name word: ST is SAINT there (ST LOUIS) and DR
  // stays DR (DR MARTIN LUTHER KING JR), where their suffix forms would be STREET and DRIVE.
  struct NameRoleForm {
    const char* written;
    const char* form;
  };
  static const NameRoleForm kNameRoleForms[] = {{"ST", "SAINT"}, {"DR", "DR"}};
  name.Detach();
  // The last word is left out, since the rule applies only where another name word follows.
  for (int i = 1; i < name.GetWordCount(); ++i) {
    // The comparison is exact: a word that has other types besides 0x8 is not handled here.
    if ((name.GetAttributeA(i) & kTypeMask) != 0x8) continue;
    std::string word = wordOf(name, i);
    for (const NameRoleForm& row : kNameRoleForms) {
      if (word != row.written) continue;
      // Saved before the replacement and written back afterwards without the marks, so WordDiffers
      // is false for this word and StandardizeGroup leaves SAINT or DR alone.
      int type = name.GetAttributeA(i) & ~(kStandardDiffers | kShortDiffers);
      if (word != row.form && replacementFits(name, i, 1, row.form)) name.ReplaceWords(i, row.form, 1);
      name.SetAttributeA(i, type);
    }
  }
  // A route word (COUNTY ROAD, SR, I) takes its standard form only before the route's number or
  // letters; alone it is a name as written (I ST).
  int last = name.GetWordCount();
  // The last word decides: COUNTY ROAD 12 has a number kind there, and a route of one or two
  // letters qualifies by length. A single word cannot be a route with its number.
  bool routeNumber = last >= 2 && (name.GetAttributeB(last) != 0 || name.GetWordLength(last) <= 2);
  if (!routeNumber)
    for (int i = 1; i <= last; ++i)
      if (name.GetAttributeA(i) & kRouteWord)
        name.SetAttributeA(i, name.GetAttributeA(i) & ~(kStandardDiffers | kRouteWord));
}

// Splits the box words into route name and box number and sets the result type. It first collects
// box words that ended up in the name or the secondary words, then walks the words with a few
// state flags, and last fills gaps from leftovers. RR 2 BOX 15 gives route RR 2 and number 15. It
// may add to the secondary words, so it has to run before AssembleSecondary.
void cStreetPartStandardizer::AssembleBoxRoute() {
  cWordGroup& box = m_reading.G(gBoxWords);
  cWordGroup& range = m_reading.G(gRange);
  cWordGroup& name = m_reading.G(gStreetName);
  cWordGroup& secondary = m_reading.G(gSecondary);
  cWordGroup& boxNumber = m_reading.G(gBoxNumber);
  cWordGroup& routeName = m_reading.G(gRouteName);
  auto isMilitary = [](const std::string& w) { return isOneOf(w, {"PSC", "CMR", "UNIT"}); };
  auto isBoxWord = [](const std::string& w) { return isOneOf(w, {"BOX", "BX", "#"}); };

  // Only without a house number can the secondary words or the name be a box address: BOX 12 alone
  // becomes PO BOX 12, and a name starting with PSC, CMR or UNIT moves over as a whole.
  if (range.GetWordCount() == 0) {
    if (name.GetWordCount() == 0 && box.GetWordCount() == 0 && secondary.GetWordCount() > 1 &&
        wordOf(secondary, 1) == "BOX") {
      box.MoveFromFront(secondary, secondary.GetWordCount());
      box.ReplaceWords(1, "PO BOX", 1);
      StandardizeBoxWords(box);
    } else if (name.GetWordCount() > 0 && isMilitary(wordOf(name, 1))) {
      box.MoveFromFront(name, name.GetWordCount());
      StandardizeBoxWords(box);
    }
  }
  // AA, AE and AP are the state codes of US military mail. They are required below because UNIT 5
  // BOX 7 could otherwise be an ordinary unit.
  bool militaryState = std::strcmp(m_reading.m_szState, "AA") == 0 || std::strcmp(m_reading.m_szState, "AE") == 0 ||
                       std::strcmp(m_reading.m_szState, "AP") == 0;
  if (box.GetWordCount() == 0 && secondary.GetWordCount() == 4 && startsWithDigit(wordOf(secondary, 2)) &&
      startsWithDigit(wordOf(secondary, 4)) && militaryState &&
      ((isMilitary(wordOf(secondary, 1)) && isBoxWord(wordOf(secondary, 3))) ||
       (!isBoxWord(wordOf(secondary, 1)) && isMilitary(wordOf(secondary, 3))))) {
    box.MoveFromFront(secondary, 4);
    StandardizeBoxWords(box);
  }

  box.Detach();
  boxNumber.Detach();
  routeName.Detach();
  secondary.Detach();
  // routePending: a route word waits for its number. routeSeen: the route is complete.
  // numberExpected: a box word waits for its number. boxSet: a box number has been stored.
  // military changes where numbers go.
  bool routeSeen = false, numberExpected = false, routePending = false, military = false, boxSet = false;
  // Positions of the first stray word or run of numbers that no keyword claimed; used at the end
  // only if a result group is still empty.
  std::vector<int> remembered;
  // Option 12 shifts the parts by one: for RR 2 BOX 15 the route name is RR, the box number 2, and
  // BOX 15 goes to the secondary words. Military addresses keep their route number in the route
  // name.
  bool option12 = m_reading.InForce(12);
  auto isNumber = [&](int n) { return box.GetAttributeB(n) != 0 || startsWithDigit(wordOf(box, n)); };
  for (int i = 1; i <= box.GetWordCount(); ++i) {
    std::string w = wordOf(box, i);
    if (isNumber(i)) {
      // Neighbouring numbers are handled as one run, so all of them reach the same group; the
      // index then jumps to the end of the run.
      int last = i;
      while (last + 1 <= box.GetWordCount() && isNumber(last + 1)) ++last;
      auto moveRun = [&](cWordGroup& target) {
        for (int k = i; k <= last; ++k) appendWordFrom(target, box, k);
      };
      if (routePending) {
        moveRun(option12 && !military ? boxNumber : routeName);
        if (option12 && !military) boxSet = true;
        routeSeen = true;
        routePending = false;
      } else if (numberExpected) {
        if (!military) {
          moveRun(option12 ? secondary : boxNumber);
        } else {
          // In a military address the latest number is the box number; one stored earlier moves to
          // the route name to make room.
          if (boxNumber.GetWordCount() > 0) routeName.MoveFromFront(boxNumber, boxNumber.GetWordCount());
          moveRun(boxNumber);
        }
        boxSet = true;
        numberExpected = false;
      } else if (remembered.empty()) {
        for (int k = i; k <= last; ++k) remembered.push_back(k);
      }
      i = last;
      continue;
    }
    // This test has to precede the general route words: after a box word, RR or HC belongs to the
    // box number and must not open a new route.
    if (numberExpected && !routePending && (w == "RR" || w == "HC")) {
      appendWordFrom(boxNumber, box, i);
      boxSet = true;
    } else if (isOneOf(w, {"GD", "GENERAL", "DELIVERY"})) {
      appendWordFrom(routeName, box, i);
      // General delivery is a complete route in itself, so a number after it is taken as the box
      // number.
      numberExpected = routeSeen = true;
    } else if (isOneOf(w, {"FM", "RD", "RFD", "RR", "RTE", "RUTA", "HC", "HCR"})) {
      // RTE, RFD and RD are all written as RR; the other route words are kept as they stand.
      if (isOneOf(w, {"RTE", "RFD", "RD"})) appendText(routeName, "RR");
      else appendWordFrom(routeName, box, i);
      if (!routeSeen) routePending = true;
    } else if (isMilitary(w)) {
      appendWordFrom(routeName, box, i);
      military = true;
      if (!routeSeen) routePending = true;
    } else if (isOneOf(w, {"POB", "PO"})) {
      // After a complete route PO adds nothing. A route word still without its number is discarded
      // in favour of the post office box.
      if (routeSeen) continue;
      if (routePending) clearGroup(routeName);
      appendWordFrom(routeName, box, i);
      if (!boxSet) numberExpected = true;
    } else if (isBoxWord(w)) {
      // Before a route the box word is part of the route name, as in PO BOX. After a civilian
      // route it goes to the secondary words, where AssembleSecondary removes it if it stays
      // alone; after a military one it is dropped.
      if (!routeSeen) {
        if (!(boxSet && !numberExpected)) appendWordFrom(routeName, box, i);
      } else if (!military) {
        appendWordFrom(secondary, box, i);
      }
      numberExpected = true;
    } else if (isOneOf(w, {"MAIN", "OFC", "OFF", "OFFICE"})) {
      // dropped
    } else if (routePending) {
      // A word that is no keyword can serve as the route's number, such as the A in RR A.
      appendWordFrom(option12 ? boxNumber : routeName, box, i);
      routeSeen = true;
      routePending = false;
    } else if (numberExpected) {
      // In the same way a word can stand for the box number, as in BOX A.
      appendWordFrom(option12 ? secondary : boxNumber, box, i);
      boxSet = true;
      numberExpected = false;
    } else if (remembered.empty()) {
      remembered.push_back(i);
    }
  }
  // A military address without a box number looks for it in the secondary words: either their
  // single word starting with a digit, or the first such word after BOX.
  if (military && boxNumber.GetWordCount() == 0) {
    if (secondary.GetWordCount() == 1 && startsWithDigit(wordOf(secondary, 1))) {
      boxNumber.MoveFromFront(secondary, 1);
    } else {
      for (int i = 1; i < secondary.GetWordCount(); ++i) {
        if (wordOf(secondary, i) != "BOX") continue;
        int number = 0;
        for (int k = i + 1; k <= secondary.GetWordCount() && !number; ++k)
          if (startsWithDigit(wordOf(secondary, k))) number = k;
        if (!number) break;
        appendWordFrom(boxNumber, secondary, number);
        // The number stands behind BOX, so it is deleted first; the other way round its position
        // would have shifted by one.
        secondary.ReplaceWords(number, "", 1);
        secondary.ReplaceWords(i, "", 1);
        break;
      }
    }
  }
  // Option 12 has something to shift only when both a route and a box number were found.
  if (routeSeen && boxSet) {
    m_reading.MakeApplicable(12);
    if (option12) m_reading.m_nStage = 4;
  }
  // The leftover goes to the box number if that is empty, else to the route name, and only into an
  // empty group, so it cannot mix with words already placed.
  if (!remembered.empty()) {
    cWordGroup& target = boxNumber.GetWordCount() == 0 ? boxNumber : routeName;
    if (target.GetWordCount() == 0)
      for (int k : remembered) appendWordFrom(target, box, k);
  }
  // The box number alone decides between a box and a street reading: a route name without one
  // still leaves a street reading.
  if (boxNumber.GetWordCount() > 0) m_reading.m_nResultType = military ? kMilitaryBoxReading : routeSeen ? kRouteBoxReading : kBoxReading;
  else m_reading.m_nResultType = kStreetReading;
}

// Sorts the secondary words into one designator and one number. Words are first collected by role,
// then a unit number is preferred to a floor, and leftovers may pass to the mailbox words.
// AssembleMailbox therefore has to follow.
void cStreetPartStandardizer::AssembleSecondary() {
  cWordGroup& secondary = m_reading.G(gSecondary);
  cWordGroup& mailbox = m_reading.G(gMailboxWords);
  cWordGroup& unitNumber = m_reading.G(gUnitNumber);
  cWordGroup& unitDesignator = m_reading.G(gUnitDesignator);
  secondary.Detach();
  // Separates a designator written together with its number. APT5 has three leading letters; if
  // the dictionary knows APT as a designator, the word becomes APT 5.
  if (secondary.GetWordCount() == 1) {
    std::string word = wordOf(secondary, 1);
    size_t letters = 0;
    while (letters < word.size() && std::isalpha(static_cast<unsigned char>(word[letters]))) ++letters;
    bool hasDigit = word.find_first_of("0123456789") != std::string::npos;
    if (letters > 0 && hasDigit && letters < word.size() &&
        m_pDictionary->HasWord(word.data(), int(letters), 0x20 | 0x40 | 0x80 | 0x100)) {
      // The flags belong to the entry HasWord has just found, so they are read before anything
      // else is looked up. They are then set as the type of the first half, and the second half is
      // marked as a number, for the loop below to recognise.
      int type = int(m_pDictionary->GetColumnFlags(4));
      std::string split = word.substr(0, letters) + " " + word.substr(letters);
      secondary.ReplaceWords(1, split.c_str(), 1);
      secondary.SetAttributeA(1, type);
      secondary.SetAttributeB(2, 1);
    }
    // A lone BOX is what AssembleBoxRoute leaves behind when the number itself went to the box
    // number.
    if (word == "BOX") secondary.ReplaceWords(1, "", 1);
  }

  // secondNumber is the number following a unit designator. numberWords gathers words without a
  // clear role, and pending holds short words or numbers until it is known whether a floor word
  // follows them.
  std::string floorDesignator, floorNumber, designator, secondNumber;
  std::vector<std::string> numberWords, pending;
  bool afterFloor = false, afterDesignator = false;
  for (int i = 1; i <= secondary.GetWordCount(); ++i) {
    std::string w = wordOf(secondary, i);
    int type = secondary.GetAttributeA(i) & kTypeMask;
    int kind = secondary.GetAttributeB(i);
    if (type & 0x20) {
      if (floorDesignator.empty()) floorDesignator = w;
      // The floor number may stand on either side. In 2 FL the pending 2 is the floor number and
      // older pending words lose that chance; in FL 2 nothing is pending, so the next number is
      // awaited.
      if (!pending.empty()) {
        floorNumber = joined({pending.back(), floorNumber});
        pending.pop_back();
        numberWords.insert(numberWords.end(), pending.begin(), pending.end());
        pending.clear();
      } else {
        afterFloor = true;
      }
      afterDesignator = false;
    } else if (type & (0x40 | 0x80 | 0x100)) {
      // A real designator replaces a # found earlier; further designators are kept among the loose
      // words.
      if (designator.empty() || (designator[0] == '#' && w[0] != '#')) designator = w;
      else numberWords.push_back(w);
      // A longer word without a number kind ends the wait: pending numbers before it can no longer
      // belong to a floor.
      afterDesignator = true;
    } else if (kind == 0 && w.size() > 2) {
      numberWords.insert(numberWords.end(), pending.begin(), pending.end());
      pending.clear();
      numberWords.push_back(w);
      afterFloor = afterDesignator = false;
    } else if (afterFloor) {
      if (floorNumber.empty()) floorNumber = w;
      else numberWords.push_back(w);
      afterFloor = afterDesignator = false;
    } else if (afterDesignator) {
      // The first word after the designator is its number; a following word of kind 6 is added to
      // it, and others become loose words.
      if (secondNumber.empty() || kind == 6) secondNumber = joined({secondNumber, w});
      else numberWords.push_back(w);
    } else {
      pending.push_back(w);
    }
  }
  std::string unitDesignatorText, unitNumberText;
  // First choice is a designator with its own number. The loose words go to the mailbox if that is
  // empty, otherwise they are added to the unit number so they are not lost.
  if (!secondNumber.empty()) {
    unitDesignatorText = designator;
    unitNumberText = secondNumber;
    if (mailbox.GetWordCount() > 0) unitNumberText = joined({unitNumberText, joined(numberWords)});
    else appendText(mailbox, joined(numberWords));
  } else if (!designator.empty()) {
    // A designator that got no number directly takes the loose words as its number.
    unitDesignatorText = designator;
    unitNumberText = joined(numberWords);
  } else if (!floorNumber.empty()) {
    unitDesignatorText = floorDesignator;
    unitNumberText = floorNumber;
    appendText(mailbox, joined(numberWords));
  } else {
    // With neither unit nor floor, the loose words become the designator and the pending ones the
    // number, so a lone 5 ends up as the unit number without a designator.
    unitDesignatorText = joined(numberWords);
    unitNumberText = joined(pending);
  }
  // Without a number, a designator made up solely of # or URB says nothing and is cleared; a word
  // such as REAR is kept.
  if (unitNumberText.empty()) {
    bool onlySigns = true;
    size_t start = 0;
    while (start < unitDesignatorText.size()) {
      size_t end = unitDesignatorText.find(' ', start);
      if (end == std::string::npos) end = unitDesignatorText.size();
      std::string w = unitDesignatorText.substr(start, end - start);
      onlySigns &= w == "#" || w == "URB";
      start = end + 1;
    }
    if (onlySigns) unitDesignatorText.clear();
  }
  clearGroup(unitDesignator);
  clearGroup(unitNumber);
  appendText(unitDesignator, unitDesignatorText);
  appendText(unitNumber, unitNumberText);
}

// Splits the mailbox words by keyword. It runs after AssembleSecondary, which may have put loose
// words into this group, and may itself pass words on to the extra group.
void cStreetPartStandardizer::AssembleMailbox() {
  cWordGroup& mailbox = m_reading.G(gMailboxWords);
  cWordGroup& number = m_reading.G(gMailboxNumber);
  cWordGroup& designator = m_reading.G(gMailboxDesignator);
  cWordGroup& extra = m_reading.G(gExtra);
  clearGroup(number);
  clearGroup(designator);
  for (int i = 1; i <= mailbox.GetWordCount(); ++i) {
    std::string w = wordOf(mailbox, i);
    appendWordFrom(isOneOf(w, {"PMB", "BOX", "#"}) ? designator : number, mailbox, i);
  }
  // A single keyword without a number is dropped, such as a # left over from the secondary words.
  if (designator.GetWordCount() == 1 && number.GetWordCount() == 0) clearGroup(designator);
  if (designator.GetWordCount() == 0 && number.GetWordCount() > 0) {
    // Words without a keyword stay a mailbox number only if at least one of them is a number.
    // Otherwise they were just leftovers and move to the extra words. The kind is worked out anew
    // from the text.
    bool anyNumber = false;
    for (int i = 1; i <= number.GetWordCount(); ++i) {
      int words = 0;
      anyNumber |= m_cleaner.GetNumberKind(wordOf(number, i).c_str(), &words) != 0;
    }
    if (!anyNumber) extra.MoveFromFront(number, number.GetWordCount());
  }
}

// Reports, without changing the groups, which variants of ApplyOptionVariants would have something
// to act on. For directions and suffix the bits follow a pattern: the even one moves the word into
// the name, the odd one also expands it, and 8 more joins it to the name, as in 6, 7, 14 and 15.
// The joining bits need an existing name.
uint64_t cStreetPartStandardizer::CollectOutputOptions() {
  cWordGroup& range = m_reading.G(gRange);
  cWordGroup& pre = m_reading.G(gPreDirectional);
  cWordGroup& name = m_reading.G(gStreetName);
  cWordGroup& suffix = m_reading.G(gSuffix);
  cWordGroup& post = m_reading.G(gPostDirectional);
  auto anyWord = [](cWordGroup& group, int marks) {
    for (int i = 1; i <= group.GetWordCount(); ++i)
      if (group.GetAttributeA(i) & marks) return true;
    return false;
  };
  uint64_t bits = 0;
  auto set = [&](int bit) { bits |= uint64_t(1) << bit; };
  bool hasName = name.GetWordCount() > 0;
  if (anyWord(name, kStandardDiffers)) set(0);
  // The last range word can move into the name only if no direction stands between them.
  if (range.GetWordCount() > 0 && pre.GetWordCount() == 0) {
    set(4);
    int last = range.GetWordCount();
    std::string word = wordOf(range, last);
    int kind = range.GetAttributeB(last);
    // Bit 5 spells the moved number out, so it is set only for a number word or digits that have a
    // cardinal in the table.
    if (kind == 3 || (isAllDigits(word) && number_words::CardinalOfValue(std::atoi(word.c_str())))) set(5);
  }
  if (pre.GetWordCount() > 0) {
    set(6);
    if (hasName) set(14);
    if (anyWord(pre, kStandardDiffers)) {
      set(7);
      if (hasName) set(15);
    }
  }
  // A suffix would separate the direction from the name, so these bits need an empty suffix group.
  if (post.GetWordCount() > 0 && suffix.GetWordCount() == 0) {
    set(8);
    if (hasName) set(16);
    if (anyWord(post, kStandardDiffers)) {
      set(9);
      if (hasName) set(17);
    }
  }
  if (suffix.GetWordCount() > 0) {
    set(10);
    if (hasName) set(18);
    // Either mark will do here, unlike for the directions.
    if (anyWord(suffix, kStandardDiffers | kShortDiffers)) {
      set(11);
      if (hasName) set(19);
    }
  }
  if (name.GetWordCount() >= 2 && (name.GetWordLength(1) > 1 || wordOf(name, 1) == "I") && name.GetWordLength(2) > 1) {
    set(21);
    set(22);
  }
  return bits;
}

// Finds phrases from left to right without overlap and returns how many there are. With count set
// it also restarts the alternative counters; without it they are left alone, so a running series
// can go on.
int cStreetPartStandardizer::FindAlternateNames(cWordGroup& name, int* positions, int* lengths, bool count) {
  int phrases = 0;
  for (int i = 1; i <= name.GetWordCount();) {
    int words = 0;
    if (phrases < kMaxAlternatePhrases && m_pAlternateNames->FindPhraseInGroup(name, i, &words) && words > 0) {
      if (count) {
        // Alternatives start in column 2 and end at the first empty column.
        int alternatives = 0;
        char column[cDictionary::kEntrySize];
        for (int c = 2; c <= cDictionary::kMaxColumns; ++c) {
          m_pAlternateNames->GetColumn(c, column);
          if (!*column) break;
          ++alternatives;
        }
        m_nAlternativeCounts[phrases] = alternatives;
        // The counter starts at the highest alternative and runs down to 0, which stands for the
        // phrase as written.
        m_nAlternativeInUse[phrases] = alternatives;
      }
      positions[phrases] = i;
      lengths[phrases] = words;
      ++phrases;
      i += words;
    } else {
      // Phrases past the 32nd stay as written.
      ++i;
    }
  }
  return phrases;
}

// Writes the current combination of alternatives into the name, then advances the counters for the
// next call. It depends on the counters set by an earlier FindAlternateNames with count set.
void cStreetPartStandardizer::NextAlternateNames(cWordGroup& name) {
  int positions[kMaxAlternatePhrases], lengths[kMaxAlternatePhrases];
  int phrases = FindAlternateNames(name, positions, lengths, false);
  // Phrases without a counter from the counting pass are ignored.
  if (phrases > m_nAlternatePhraseCount) phrases = m_nAlternatePhraseCount;
  // From the last phrase back, so the earlier phrases keep their word positions.
  for (int p = phrases - 1; p >= 0; --p) {
    int alternative = m_nAlternativeInUse[p];
    if (alternative == 0) continue;
    std::string phrase;
    for (int k = 0; k < lengths[p]; ++k) phrase += (k ? " " : "") + wordOf(name, positions[p] + k);
    int words = 0;
    // Looked up again because the dictionary stands on whichever phrase was searched last.
    // Alternative 1 is in column 2, hence the + 1 below.
    if (!m_pAlternateNames->FindPhraseInGroup(name, positions[p], &words)) continue;
    char value[cDictionary::kEntrySize];
    m_pAlternateNames->GetColumn(alternative + 1, value);
    if (*value && replacementFits(name, positions[p], lengths[p], value)) name.ReplaceWords(positions[p], value, lengths[p]);
  }
  // The next combination: the first counter counts down, then resets while the next one
  // counts down, and so on; all counters at 0 is the name as written and ends the run.
  for (int p = 0; p < m_nAlternatePhraseCount; ++p) {
    // With counts of 2 and 1 the counters run 2,1 then 1,1 then 0,1 then 2,0 then 1,0 and end at
    // 0,0, which makes five calls with a replacement.
    if (--m_nAlternativeInUse[p] >= 0) break;
    m_nAlternativeInUse[p] = m_nAlternativeCounts[p];
  }
  // Takes the first counter that is not 0, so it is 0 exactly when the combinations are used up.
  m_reading.m_nRepeatCounter = 0;
  for (int p = 0; p < m_nAlternatePhraseCount; ++p) {
    if (m_nAlternativeInUse[p] != 0) {
      m_reading.m_nRepeatCounter = m_nAlternativeInUse[p];
      break;
    }
  }
}

// Builds the spelling variants by moving neighbouring parts into the name, then rearranging the
// name itself. It works on groups that are already standardised and relies on their marks and word
// numbers.
void cStreetPartStandardizer::ApplyOptionVariants(uint64_t options) {
  cWordGroup& range = m_reading.G(gRange);
  cWordGroup& pre = m_reading.G(gPreDirectional);
  cWordGroup& name = m_reading.G(gStreetName);
  cWordGroup& suffix = m_reading.G(gSuffix);
  cWordGroup& post = m_reading.G(gPostDirectional);
  auto has = [&](int bit) { return (options >> bit) & 1; };
  // Taken before anything moves, so the joining options cannot join a part to a word that only
  // just came in from the range.
  bool hasName = name.GetWordCount() > 0;

  if ((has(4) || has(5)) && range.GetWordCount() > 0) {
    std::string last = wordOf(range, range.GetWordCount());
    // The last range word becomes the first name word. With range 100 5 and name ST the name
    // becomes 5 ST, and the check below then moves ST to the empty suffix.
    name.MoveFromBack(range, 1);
    // Makes sure the moved word counts as a number, which ConvertNumberedName needs in order to
    // treat it as one.
    name.SetAttributeB(1, name.GetAttributeB(1) ? name.GetAttributeB(1) : 1);
    // Mask 4 is bit 2 alone: spell the number out and do nothing else.
    if (has(5) && isAllDigits(last)) ConvertNumberedName(name, suffix, 4);
    if (suffix.GetWordCount() == 0 && name.GetWordCount() > 0 &&
        (name.GetAttributeA(name.GetWordCount()) & kTypeMask) == 0x8)
      suffix.MoveFromBack(name, 1);
  }
  if ((has(6) || has(7) || ((has(14) || has(15)) && hasName)) && pre.GetWordCount() > 0) {
    // A compound direction is split: of NW MAIN the N stays and W goes to the name, giving W MAIN.
    // A single letter or the last of several words moves whole.
    if (pre.GetWordCount() == 1 && pre.GetWordLength(1) > 1) {
      std::string word = wordOf(pre, 1);
      std::string rest = word.substr(1);
      int type = pre.GetAttributeA(1), kind = pre.GetAttributeB(1);
      if (name.GetWordCount() > 0) {
        // The new first word takes the directional's attributes, the old one keeps its own.
        int nameType = name.GetAttributeA(1), nameKind = name.GetAttributeB(1);
        std::string front = rest + " " + wordOf(name, 1);
        if (replacementFits(name, 1, 1, front.c_str())) {
          name.ReplaceWords(1, front.c_str(), 1);
          name.SetAttributeA(1, type);
          name.SetAttributeB(1, kind);
          name.SetAttributeA(2, nameType);
          name.SetAttributeB(2, nameKind);
        }
      } else {
        appendText(name, rest);
        name.SetAttributeA(1, type);
        name.SetAttributeB(1, kind);
      }
      pre.ReplaceWords(1, word.substr(0, 1).c_str(), 1);
    } else {
      name.MoveFromBack(pre, 1);
    }
    // Works because the moved word kept the type and marks of the direction; W can then become
    // WEST before it is joined to the name.
    if (has(7) || has(15)) StandardizeWord(name, 1, kStandardForm, 0x2, 0);
    if ((has(14) || has(15)) && name.GetWordCount() > 1) name.JoinWithNext(1);
  }
  if ((has(8) || has(9) || ((has(16) || has(17)) && hasName)) && post.GetWordCount() > 0) {
    // The mirror image of the leading direction: for NW the N goes to the end of the name and W
    // stays behind.
    if (post.GetWordCount() == 1 && post.GetWordLength(1) > 1) {
      std::string word = wordOf(post, 1);
      appendText(name, word.substr(0, 1));
      post.ReplaceWords(1, word.substr(1).c_str(), 1);
    } else {
      name.MoveFromFront(post, 1);
    }
    if (has(9) || has(17)) StandardizeWord(name, name.GetWordCount(), kStandardForm, 0x2, 0);
    if ((has(16) || has(17)) && name.GetWordCount() > 1) name.JoinWithNext(name.GetWordCount() - 1);
  }
  if ((has(10) || has(11) || ((has(18) || has(19)) && hasName)) && suffix.GetWordCount() > 0) {
    // Word numbers tell on which side of the name the suffix was written, so AVENUE 5 gets its
    // suffix word back in front and not at the end.
    bool nameFirst = name.GetWordCount() == 0 || name.GetWordNumber(1) < suffix.GetWordNumber(1);
    int at;
    if (nameFirst) {
      name.MoveFromFront(suffix, 1);
      at = name.GetWordCount();
    } else {
      name.MoveFromBack(suffix, 1);
      at = 1;
    }
    // The suffix was shortened earlier, so it now differs from its standard form. Without this
    // mark StandardizeWord would refuse to expand it.
    name.SetAttributeA(at, name.GetAttributeA(at) | kStandardDiffers);
    if (has(11) || has(19)) StandardizeWord(name, at, kStandardForm, 0x8 | 0x4 | 0x10, 0);
    // JoinWithNext takes the left word of the pair: the one before the suffix if the suffix is
    // last, the suffix itself if it is first.
    if ((has(18) || has(19)) && name.GetWordCount() > 1) name.JoinWithNext(nameFirst ? at - 1 : at);
  }
  if (name.GetWordCount() >= 2 && (has(21) || has(22))) {
    // Joining wins if both options are set; otherwise the first two words change places.
    if (has(21)) {
      name.JoinWithNext(1);
    } else {
      std::string swapped = wordOf(name, 2) + " " + wordOf(name, 1);
      name.ReplaceWords(1, swapped.c_str(), 2);
    }
  }
  // Searches from the back for a word of type 0x4 and stops at the first hit; option 33 then
  // removes the word in front of it. Starting no lower than word 2 guarantees that there is one.
  if (name.GetWordCount() >= 3 && suffix.GetWordCount() == 0) {
    for (int i = name.GetWordCount(); i >= 2; --i) {
      if (!m_pDictionary->HasWord(name.GetWordText(i), name.GetWordLength(i), 0x4)) continue;
      m_reading.MakeApplicable(33);
      if (has(33)) name.ReplaceWords(i - 1, "", 1);
      break;
    }
  }
  // Tested again because the step above may have removed a word. A suffix word before a final
  // number moves to the suffix in its short form: OLD AVENUE 5 becomes OLD 5 with the suffix taken
  // from AVENUE.
  if (name.GetWordCount() >= 3 && suffix.GetWordCount() == 0) {
    int last = name.GetWordCount();
    if (name.GetAttributeB(last) != 0 && (name.GetAttributeA(last - 1) & kTypeMask) == 0x8) {
      m_reading.MakeApplicable(34);
      if (has(34) && m_pDictionary->HasWord(name.GetWordText(last - 1), name.GetWordLength(last - 1))) {
        char shortForm[cDictionary::kEntrySize];
        m_pDictionary->GetColumn(kShortForm, shortForm);
        appendText(suffix, shortForm);
        name.ReplaceWords(last - 1, "", 1);
      }
    }
  }
  // Without option 37 the phrases are counted and the option is offered only if there are some; a
  // previous offer is withdrawn first. With it, the next combination is applied, using the
  // counters set by that counting pass.
  if (!has(37)) {
    m_reading.MakeInapplicable(37);
    int positions[kMaxAlternatePhrases], lengths[kMaxAlternatePhrases];
    m_nAlternatePhraseCount = FindAlternateNames(name, positions, lengths, true);
    if (m_nAlternatePhraseCount > 0) m_reading.MakeApplicable(37);
  } else {
    NextAlternateNames(name);
  }
}

void cStreetPartStandardizer::CopyPartsFromGroups() {
  struct Source {
    Part part;
    Group group;
  };
  static const Source kSources[] = {
      {kRange, gRange},           {kPreDirectional, gPreDirectional}, {kStreetName, gStreetName},
      {kSuffix, gSuffix},         {kPostDirectional, gPostDirectional}, {kBoxWords, gBoxWords},
      {kSecondaryWords, gSecondary}, {kMailboxWords, gMailboxWords},  {kExtraWords, gExtra},
      {kBoxNumber, gBoxNumber},   {kRouteName, gRouteName},           {kUnitNumber, gUnitNumber},
      {kUnitDesignator, gUnitDesignator}, {kMailboxNumber, gMailboxNumber}, {kMailboxDesignator, gMailboxDesignator}};
  for (const Source& source : kSources) {
    cWordGroup& group = m_reading.G(source.group);
    if (group.GetWordCount() == 0) {  // most groups of a reading
      // Written even for an empty group, so no text of an earlier reading remains in the part.
      m_reading.m_szParts[source.part][0] = '\0';
      continue;
    }
    char text[cWordGroup::kOwnTextSize];
    group.CopyWords(1, text, group.GetWordCount());
    // The capacity excludes the terminating NUL, hence the + 1; longer text is cut to fit.
    CopyCut(m_reading.m_szParts[source.part], size_t(PartCapacity(source.part)) + 1, text);
    assert(int(std::strlen(m_reading.m_szParts[source.part])) <= PartCapacity(source.part));
  }
}

// The order follows the flow of words between groups: range and name may give units to the
// secondary words, the box step adds to them, AssembleSecondary passes leftovers to the mailbox
// and AssembleMailbox to the extra words. Each group is therefore assembled after the steps that
// feed it. Variants need the finished groups, and the copy into the parts comes last to include
// them.
void cStreetPartStandardizer::ProcessGroups() {
  m_reading.m_parsed[0].DetachAll();
  // Each reading builds its assembled parts afresh.
  for (Group group : {gBoxNumber, gRouteName, gUnitNumber, gUnitDesignator, gMailboxNumber, gMailboxDesignator})
    clearGroup(m_reading.G(group));
  m_reading.m_nResultType = kStreetReading;
  SplitHyphenRange(m_reading.G(gRange), m_reading.G(gSecondary));
  MoveLeadingUnit(m_reading.G(gStreetName), m_reading.G(gSecondary));
  StandardizeBoxWords(m_reading.G(gBoxWords));
  // A single extra word is taken for a unit if there is no other and option 20 does not forbid it.
  // This has to happen before the secondary words are standardised.
  if (!m_reading.InForce(20) && m_reading.G(gExtra).GetWordCount() == 1 && m_reading.G(gSecondary).GetWordCount() == 0)
    m_reading.G(gSecondary).MoveFromFront(m_reading.G(gExtra), 1);
  StandardizeGroup(m_reading.G(gSecondary), kShortForm, 0x20 | 0x40 | 0x80, 0);
  NormalizeNumbers(m_reading.G(gSecondary));
  StandardizeGroup(m_reading.G(gMailboxWords), kShortForm, 0x1000, 0);
  NormalizeNumbers(m_reading.G(gMailboxWords));
  NormalizeNumbers(m_reading.G(gRange));
  StandardizeDirectionals(m_reading.G(gPreDirectional));
  StandardizeStreetName(m_reading.G(gStreetName), m_reading.G(gSuffix));
  StandardizeGroup(m_reading.G(gSuffix), kShortForm, 0x8, 0);
  StandardizeDirectionals(m_reading.G(gPostDirectional));
  AssembleBoxRoute();
  AssembleSecondary();
  AssembleMailbox();
  ApplyOptionVariants(m_reading.m_nOptionsInForce);
  CopyPartsFromGroups();
}
