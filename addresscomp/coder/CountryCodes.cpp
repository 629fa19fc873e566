// LookupCountryCode over the country rows. A name is compared by its words: case, punctuation,
// the word "the" and the order of the words do not count ("Korea (the Republic of)" is
// "Republic of Korea"), and a name is also known without its parenthesised part ("Holy See
// (Vatican City State)"). The short forms of the two names whose list form is long are own rows.
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CoderFunctions.h"
#include "CountryRows.h"
#include "AddressText.h"

namespace {

const CountryRow kShortNames[] = {{"GB", "United Kingdom"}, {"US", "United States"}};
enum { kCountryTextLimit = 200 };

std::string NameKey(const std::string& name) {
  std::vector<std::string> words;
  std::string word;
  auto endWord = [&] {
    if (!word.empty() && word != "THE") words.push_back(word);
    word.clear();
  };
  for (unsigned char c : name) {
    if (addresstext::IsLetterLatin1(c) || (c >= '0' && c <= '9'))
      word += char(addresstext::ToUpperLatin1(c));
    else
      endWord();
  }
  endWord();
  std::multiset<std::string> sorted(words.begin(), words.end());
  std::string key;
  for (const std::string& w : sorted) key += (key.empty() ? "" : " ") + w;
  return key;
}

std::string WithoutParentheses(const std::string& name) {
  std::string out;
  int depth = 0;
  for (char c : name) {
    if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (depth == 0) out += c;
  }
  return out;
}

const std::map<std::string, const char*>& NameIndex() {
  static std::map<std::string, const char*> index;
  static std::once_flag built;
  std::call_once(built, [] {
    // Whole names first: a name without its parenthesised part never takes the place of a
    // country's whole name ("Congo (the Democratic Republic of the)" is not "Congo (the)").
    for (bool shortened : {false, true}) {
      for (int n = 0; n < kCountryRowCount; ++n) {
        const char* name = kCountryRows[n].name;
        index.emplace(NameKey(shortened ? WithoutParentheses(name) : name), kCountryRows[n].code);
      }
    }
    for (const CountryRow& row : kShortNames) index.emplace(NameKey(row.name), row.code);
  });
  return index;
}

}  // namespace

std::string LookupCountryCode(const char* country) {
  std::string text(country ? country : "");
  if (text.size() > kCountryTextLimit) return "";
  std::string trimmed = NameKey(text);
  if (trimmed.size() == 2 && trimmed.find(' ') == std::string::npos)
    for (int n = 0; n < kCountryRowCount; ++n)
      if (trimmed == kCountryRows[n].code) return kCountryRows[n].code;
  const std::map<std::string, const char*>& index = NameIndex();
  for (const std::string& key : {trimmed, NameKey(WithoutParentheses(text))}) {
    auto found = index.find(key);
    if (found != index.end() && !key.empty()) return found->second;
  }
  return "";
}
