// cStreetData's auto-completion (see cStreetData.h): the sequence of completions of one typed
// text, the candidate lines, their verification by the inner address check and the stepping
// through a record's unit range.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "AddressText.h"
#include "TextTrim.h"
#include "cStreetData.h"

namespace {

// Numbers past this are held at it: a unit range of more digits than a long holds still steps.
const long long kLargestUnitNumber = 100000000000000LL;

std::string Trimmed(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  proclib::TrimBoth(buffer.data());
  return buffer.data();
}

std::string Cut(const char* text, size_t width) {
  const char* given = text ? text : "";
  return std::string(given, strnlen(given, width));
}

bool SameIgnoringCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

bool AllDigits(const std::string& text) { return addresstext::IsAllDigits(text.c_str()); }

long long NumberOf(const std::string& digits) {
  long long number = 0;
  for (char c : digits) number = std::min(number * 10 + (c - '0'), kLargestUnitNumber);
  return number;
}

int UpperCase(int c) { return std::toupper(c & 0xFF); }

// A text of one run of letters and one run of digits (in either order, other characters
// skipped), split into the run it begins with and the other; false for any other text.
bool SplitUnit(const std::string& text, std::string& leading, std::string& trailing) {
  if (text.size() < 2) return false;
  std::string letters, digits;
  int runs = 0;
  char previous = '\0';
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    char kind = std::isdigit(u) ? 'd' : std::isalpha(u) ? 'a' : '\0';
    if (!kind) continue;
    if (kind != previous && ++runs > 2) return false;
    previous = kind;
    (kind == 'd' ? digits : letters) += c;
  }
  bool digitsFirst = std::isdigit(static_cast<unsigned char>(text[0])) != 0;
  leading = digitsFirst ? digits : letters;
  trailing = digitsFirst ? letters : digits;
  return true;
}

// The value after one group of a unit; passed says whether it lies past the high end's group.
std::string NextNumber(const std::string& digits, const std::string& highDigits, bool& passed) {
  long long next = NumberOf(digits) + 1;
  passed = AllDigits(highDigits) && next > NumberOf(highDigits);
  return std::to_string(next);
}

bool NextCharacter(char current, char high, std::string& next, bool& passed) {
  int value = (current & 0xFF) + 1;
  if (value > 0xFF) return false;
  next = std::string(1, static_cast<char>(value));
  passed = UpperCase(value) > UpperCase(high);
  return true;
}

// The step of the group in which a split unit and its high end differ: a number counts up, one
// letter takes the next; false when the group is neither.
bool StepGroup(const std::string& group, const std::string& highGroup, std::string& next, bool& passed) {
  if (AllDigits(group)) {
    next = NextNumber(group, highGroup, passed);
    return true;
  }
  return group.size() == 1 && highGroup.size() == 1 && NextCharacter(group[0], highGroup[0], next, passed);
}

}  // namespace

void cStreetData::ResetAutoCompletion() {
  m_bPlaceholderDone = false;
  m_bRangedUnit = false;
  m_bFirstCall = true;
  m_candidates.clear();
  m_nextUnit.clear();
  m_nUnitSteps = 0;
}

const char* cStreetData::GetAutoCompletion(const char* street, const char* zipText, int mode, bool zipOnly) {
  m_completion.clear();
  if (m_bPlaceholderDone) return m_completion.c_str();
  std::string name;
  if (m_bFirstCall)
    name = FindFirstCompletionStreet(street, zipText, zipOnly);
  else if (!m_bRangedUnit)
    name = NextCompletionStreet();
  else
    name = GetStreetName();
  for (;;) {
    if (name.empty() || !m_completion.empty()) return m_completion.c_str();
    if (!m_bRangedUnit) {
      while (!name.empty() && !HouseNumberInCurrentRange()) name = NextCompletionStreet();
      if (name.empty()) return m_completion.c_str();
    }
    const std::string& line = BuildCandidateLine(mode);
    if (IsListed(line)) {
      name = NextCompletionStreet();
      continue;
    }
    m_pCheck->ClearProperties();
    m_pCheck->SetAddress(line.c_str());
    m_pCheck->SetZip(GetZip());
    if (m_pCheck->VerifyAddress() && std::strcmp(m_pCheck->GetSuiteStatus(), "R") != 0) {
      ComposeCompletion(mode);
      m_candidates.push_back(line);
    } else if (!m_bRangedUnit) {
      name = NextCompletionStreet();
    }
  }
}

std::string cStreetData::NextCompletionStreet() { return FindStreetNext() ? GetStreetName() : ""; }

std::string cStreetData::FindFirstCompletionStreet(const char* street, const char* zipText, bool zipOnly) {
  m_firstStreetName.clear();
  m_houseNumber.clear();
  m_pParse->Parse(street ? street : "");
  std::string name = Cut(m_pParse->GetStreetName(), kLineWidth);
  m_houseNumber = Cut(m_pParse->GetRange(), kHouseNumberWidth);
  // A number alone parses as a street name: it is the house number. A street name without a
  // number is no house number, so a text without one leaves the sequence at its start.
  if (m_houseNumber.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) {
    m_houseNumber = Cut(name.c_str(), kHouseNumberWidth);
    name.clear();
  }
  if (m_houseNumber.empty()) return m_firstStreetName;
  m_bFirstCall = false;
  name += "*";
  if (FindStreet(name.c_str(), zipText, zipOnly)) m_firstStreetName = GetStreetName();
  return m_firstStreetName;
}

bool cStreetData::HouseNumberInCurrentRange() {
  return IsAddressInRange2(m_houseNumber.c_str(), GetPrimaryRangeLow(), GetPrimaryRangeHigh(),
                           GetPrimaryRangeOddEven());
}

const std::string& cStreetData::BuildCandidateLine(int mode) {
  const std::string house = m_houseNumber, pre = m_current.GetPreDirection(), name = GetStreetName(),
                    suffix = GetSuffix(), post = GetPostDirection(), designator = m_current.GetUnitDesignator();
  std::string low = GetSuiteRangeLow(), high = GetSuiteRangeHigh();
  std::string unit;
  bool withUnit = true;
  switch (mode) {
    case kNoSuite: withUnit = false; break;
    case kPlaceHolderSuite: withUnit = false; break;
    case kRangedSuite: unit = low; break;
    default:
      low = Trimmed(low);
      high = Trimmed(high);
      if (m_bRangedUnit) {
        const std::string current = m_nextUnit.empty() ? low : m_nextUnit;
        unit = NextUnit(current, high);
        // A range that runs down, or one too long to step, ends at its high end.
        if (m_bUnitPassedHigh || ++m_nUnitSteps >= kMostUnitSteps) unit = m_nextUnit = high;
        if (m_nextUnit.empty() || SameIgnoringCase(m_nextUnit, high)) {
          m_bRangedUnit = false;
          m_nextUnit.clear();
        }
      } else {
        if (!SameIgnoringCase(low, high)) {
          m_bRangedUnit = true;
          m_nUnitSteps = 0;
        }
        unit = low;
      }
      break;
  }
  char line[kLineWidth + 1];
  if (withUnit)
    std::snprintf(line, sizeof line, "%s %s %s %s %s %s %s", house.c_str(), pre.c_str(), name.c_str(), suffix.c_str(),
                  post.c_str(), designator.c_str(), unit.c_str());
  else
    std::snprintf(line, sizeof line, mode == kPlaceHolderSuite && !low.empty() ? "%s %s %s %s %s #" : "%s %s %s %s %s",
                  house.c_str(), pre.c_str(), name.c_str(), suffix.c_str(), post.c_str());
  m_candidateLine = line;
  return m_candidateLine;
}

void cStreetData::ComposeCompletion(int mode) {
  std::string text = Cut(m_pCheck->GetAddress(), kLineWidth);
  const std::string suite = m_pCheck->GetSuite();
  const std::string low = GetSuiteRangeLow(), high = GetSuiteRangeHigh();
  switch (mode) {
    case kRangedSuite:
      if (!suite.empty()) text += " " + suite;
      if (!SameIgnoringCase(low, high)) {
        text += " - " + Trimmed(high);
        text.resize(std::max(text.size() + 1, size_t(kOddEvenColumn)), ' ');
        const std::string oddEven = GetSuiteRangeOddEven();
        if (oddEven == "O") text += "(Odd)";
        if (oddEven == "E") text += "(Even)";
      }
      break;
    case kSingleSuite:
      if (!suite.empty()) text += " " + suite;
      break;
    case kPlaceHolderSuite:
      if (!low.empty()) {
        text += " #";
        m_bPlaceholderDone = true;
      } else if (std::strcmp(m_pCheck->GetDefaultFlagIndicator(), "Y") == 0) {
        text.clear();
      }
      break;
    default: break;
  }
  m_completion = Cut(text.c_str(), kLineWidth);
}

bool cStreetData::IsListed(const std::string& line) const {
  if (line.empty()) return !m_candidates.empty();
  return std::find(m_candidates.begin(), m_candidates.end(), line) != m_candidates.end();
}

std::string cStreetData::NextUnit(const std::string& currentText, const std::string& highText) {
  const std::string current = Trimmed(currentText), high = Trimmed(highText);
  m_bUnitPassedHigh = false;
  if (SameIgnoringCase(current, high)) return "";
  std::string next;
  bool ruled = false, passed = false;
  std::string currentLeading, currentTrailing, highLeading, highTrailing;
  if (AllDigits(current) && AllDigits(high)) {
    next = NextNumber(current, high, passed);
    ruled = true;
  } else if (!AllDigits(current) && !AllDigits(high) && current.size() == 1 && high.size() == 1) {
    ruled = NextCharacter(current[0], high[0], next, passed);
  } else if (SplitUnit(current, currentLeading, currentTrailing) && SplitUnit(high, highLeading, highTrailing)) {
    std::string step;
    if (SameIgnoringCase(currentLeading, highLeading)) {
      ruled = StepGroup(currentTrailing, highTrailing, step, passed);
      if (ruled) next = currentLeading + step;
    } else if (SameIgnoringCase(currentTrailing, highTrailing)) {
      ruled = StepGroup(currentLeading, highLeading, step, passed);
      if (ruled) next = step + currentTrailing;
    }
  }
  if (!ruled) next = high;
  m_bUnitPassedHigh = ruled && passed;
  m_nextUnit = next;
  return next;
}
