// cAddressCheckBase::ParseLastLine: a US last line into city, state, ZIP and add-on, read from
// its last word back (see cAddressCheckBase.h).
#include <cstring>
#include <vector>

#include "AddressText.h"
#include "CoderFunctions.h"
#include "FieldText.h"
#include "cAddressCheckBase.h"

namespace {

// Lines of this length or longer are not last lines; they change nothing.
const size_t kLastLineLimit = 200;

// Runs of blanks and commas yield no empty tokens, which ParseLastLine needs because it reads
// token[0] and token.back() without a test.
std::vector<std::string> SplitAtBlanksAndCommas(const char* line) {
  std::vector<std::string> tokens;
  std::string token;
  for (const char* p = line;; ++p) {
    if (*p == '\0' || *p == ' ' || *p == ',') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
      if (*p == '\0') break;
    } else {
      token += *p;
    }
  }
  return tokens;
}

std::string WithoutPunctuation(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (!addresstext::IsPunctuationLatin1((unsigned char)c)) kept += c;
  return kept;
}

std::string WithoutDashes(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (c != '-') kept += c;
  return kept;
}

}  // namespace

// An empty text or a lone dash also passes; ParseLastLine sorts out the dash by position.
bool cAddressCheckBase::IsDigitsOrDash(const char* text) {
  for (const char* p = text; *p; ++p)
    if (!(*p >= '0' && *p <= '9') && *p != '-') return false;
  return true;
}

// Nine or more digits carry their own add-on: "12345-6789" gives 12345 and 6789, and addonText is
// ignored. With five to eight digits the add-on comes from addonText. Fewer than five leave the
// ZIP empty, and an add-on shorter than four is dropped.
void cAddressCheckBase::SplitZipPlus4(const std::string& zipText, const std::string& addonText, std::string& zip,
                                      std::string& plus4) {
  std::string digits = WithoutDashes(zipText);
  std::string addon = WithoutDashes(addonText);
  zip.clear();
  if (digits.size() > 8) {
    zip = digits.substr(0, 5);
    addon = digits.substr(5);
  } else if (digits.size() >= 5) {
    zip = digits.substr(0, 5);
  }
  plus4 = addon.size() >= 4 ? addon.substr(0, 4) : "";
}

void cAddressCheckBase::ParseLastLine(const char* line) {
  if (!line || std::strlen(line) >= kLastLineLimit) return;
  std::vector<std::string> tokens = SplitAtBlanksAndCommas(line);
  std::string accumulated, state, zipText, addonText;
  bool stateFound = false, dashPending = false;
  // Counts down with an unsigned index: the test comes before the decrement, so index 0 is still
  // visited and an empty line skips the loop.
  for (size_t i = tokens.size(); i-- > 0;) {
    const std::string& token = tokens[i];
    std::string word = WithoutPunctuation(token);
    // Words are put in front, so a state of several words is tested whole once its first word is
    // reached: "YORK", then "NEW YORK".
    accumulated = accumulated.empty() ? word : word + " " + accumulated;
    // Everything left of the state belongs to the city and is only gathered.
    if (stateFound) continue;
    std::string abbreviation = NormalizeStateName(accumulated.c_str());
    bool digitsOrDash = IsDigitsOrDash(token.c_str());
    if (!abbreviation.empty()) {
      state = abbreviation;
      accumulated.clear();
      stateFound = true;
    } else if (i + 1 == tokens.size() && digitsOrDash) {
      // Handles the line's last token: in "12345 -6789" it is the add-on, and dashPending makes
      // the next number to the left the ZIP.
      if (token[0] == '-') {
        addonText = token.substr(1);
        dashPending = true;
      } else {
        zipText = token;
      }
      accumulated.clear();
    } else if (dashPending && digitsOrDash) {
      zipText = token;
      dashPending = false;
      accumulated.clear();
    } else if (token == "-" && !zipText.empty()) {
      // For "12345 - 6789" the number first taken as the ZIP turns out to be the add-on once the
      // dash is met.
      addonText = zipText;
      zipText.clear();
      dashPending = true;
      accumulated.clear();
    } else if (token.back() == '-' && digitsOrDash) {
      // The form "12345- 6789", where the dash hangs on the ZIP.
      addonText = zipText;
      zipText = token.substr(0, token.size() - 1);
      accumulated.clear();
    }
  }
  std::string zip, plus4;
  SplitZipPlus4(zipText, addonText, zip, plus4);
  AddressFieldsRecord& record = m_address.record;
  // Only the parts that were found overwrite the record, whereas the m_lastLine texts below are
  // replaced even by empty ones. Without a state, the gathered words count as the city.
  if (!accumulated.empty()) CopyField(record.City, accumulated.c_str());
  if (!state.empty()) CopyField(record.State, state.c_str());
  if (!zip.empty()) CopyField(record.Zip, zip.c_str());
  if (!plus4.empty()) CopyField(record.Plus4, plus4.c_str());
  std::vector<char> city(accumulated.begin(), accumulated.end());
  city.push_back('\0');
  addresstext::MixedCaseName(city.data());
  m_lastLineCity = city.data();
  m_lastLineState = state;
  for (char& c : m_lastLineState) c = char(addresstext::ToUpperLatin1((unsigned char)c));
  m_lastLineZip = zip;
  m_lastLinePlus4 = plus4;
}
