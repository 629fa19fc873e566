/*
 * Looks a text up in the state-name table by a scan from the first row to the empty one. Both
 * public calls go through FindRow, which lower-cases and trims the text to match the table's
 * spelling.
 */
#include "StateNames.h"

#include <cctype>

#include "StateNameRows.h"

namespace {

std::string LowerTrimmed(const char* text) {
  std::string out;
  const char* c = text ? text : "";
  while (*c == ' ') ++c;
  for (; *c && out.size() < kStateNameLimit; ++c) out += char(tolower(static_cast<unsigned char>(*c)));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The row equal to the text, or -1.
int FindRow(const char* text) {
  std::string key = LowerTrimmed(text);
  if (key.empty()) return -1;
  for (int n = 0; kStateNameRows[n].name[0]; ++n)
    if (key == kStateNameRows[n].name) return n;
  return -1;
}

}  // namespace

double IsStateName(const char* word) { return FindRow(word) >= 0 ? 1.0 : 0.0; }

std::string StateNameToAbbreviation(const char* name) {
  int row = FindRow(name);
  if (row < 0) return "";
  // A name row leads to its code row, so "Texas" gives "tx" here and "TX" after the loop.
  std::string code = kStateNameRows[kStateNameRows[row].canonical].name;
  for (char& c : code) c = char(toupper(static_cast<unsigned char>(c)));
  return code;
}
