// LookupCountryCode judged by Debian's iso-codes: every ISO 3166-1 country is found by its
// alpha-2 code and by its name.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "CoderFunctions.h"

namespace {

const char kIsoCodesFile[] = "/usr/share/iso-codes/json/iso_3166-1.json";

// UTF-8 of the Latin-1 range to Windows-1252 bytes; other characters are kept as they are.
std::string ToNarrow(const std::string& utf8) {
  std::string out;
  for (size_t n = 0; n < utf8.size(); ++n) {
    unsigned char c = static_cast<unsigned char>(utf8[n]);
    if ((c == 0xC2 || c == 0xC3) && n + 1 < utf8.size()) {
      out += char(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++n]) & 0x3F));
    } else {
      out += char(c);
    }
  }
  return out;
}

struct IsoCountry {
  std::string code;
  std::string name;
};

// Reads line by line, without a JSON parser, so alpha_2 must come before name within an entry: the
// code opens a new country and the name fills the last one. The quotes in the pattern keep out
// longer keys such as official_name. A file that cannot be opened gives an empty list.
std::vector<IsoCountry> ReadIsoCountries() {
  std::ifstream in(kIsoCodesFile);
  std::vector<IsoCountry> countries;
  const std::regex field("^\\s*\"(alpha_2|name)\": \"(.*)\",?$");
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!std::regex_match(line, m, field)) continue;
    if (m[1] == "alpha_2")
      countries.push_back({m[2], {}});
    else if (!countries.empty())
      countries.back().name = ToNarrow(m[2]);
  }
  return countries;
}

}  // namespace

TEST(CountryCodes, EveryIsoCountryByCodeAndName) {
  std::vector<IsoCountry> countries = ReadIsoCountries();
  // Stops here on a short list, since the loop below would pass without checking anything if the
  // list were empty.
  ASSERT_GT(countries.size(), 240u) << kIsoCodesFile << " is missing or unreadable: install the Debian package iso-codes";
  for (const IsoCountry& country : countries) {
    SCOPED_TRACE(country.code);
    EXPECT_EQ(LookupCountryCode(country.code.c_str()), country.code);
    std::string lower = country.code;
    for (char& c : lower) c = char(tolower(c));
    EXPECT_EQ(LookupCountryCode(lower.c_str()), country.code);
    ASSERT_FALSE(country.name.empty());
    EXPECT_EQ(LookupCountryCode(country.name.c_str()), country.code) << country.name;
  }
}

TEST(CountryCodes, OddForms) {
  struct Case {
    const char* text;
    const char* code;
  };
  // XX has the shape of a code but names no country, and USA shows that three-letter codes are not
  // accepted.
  const Case cases[] = {
      {"  canada ", "CA"}, {"KOREA, REPUBLIC OF", "KR"}, {"Republic of Korea", "KR"}, {"the Netherlands", "NL"},
      {"C\xf4te d'Ivoire", "CI"}, {"United States of America", "US"}, {"XX", ""}, {"", ""}, {"the", ""},
      {"Atlantis", ""}, {"USA", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LookupCountryCode(c.text), c.code);
  }
  EXPECT_EQ(LookupCountryCode(std::string(5000, 'A').c_str()), "");
}
