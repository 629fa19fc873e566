#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "CanadaDataFixtures.h"
#include "CanadianDataDate.h"
#include "CanadianMatchDecoder.h"
#include "cDataTable.h"

namespace {

using canada_test::Row;

// The conversion of one table file's text; the error text, empty on success.
std::string ConvertText(const std::string& tableText, const char* info = canada_test::kInfoText) {
  std::string folder = canada_test::SandboxFolder("convert");
  if (info) canada_test::WriteFile(folder + "/info.txt", info);
  canada_test::WriteFile(folder + "/table.txt", tableText);
  std::string error;
  bool converted = canada_builder::ConvertCanadianData(folder, folder + "/vkCanada3.db", &error);
  EXPECT_EQ(converted, error.empty());
  return error;
}

TEST(CanadaConverter, RefusesWhatTheContainerCannotHoldNamingFileAndLine) {
  const std::string header =
      "Street Xref\nProvince Code\tMunicipality Name\tAlternate Street Name\t"
      "Alternate Street Type Code\tAlternate Street Direction Code\tStreet Name\t"
      "Street Type Code\tStreet Direction Code\n";
  struct Case {
    const char* name;
    std::string text;
    const char* info;
    const char* error;  // a part of the error text; empty: accepted
  };
  const Case cases[] = {
      {"a sound row", header + "QC\tL\xC3\x89VIS\tA\tRUE\t\tB\tRUE\tN\n", canada_test::kInfoText, ""},
      {"a character outside Windows-1252", header + "NT\tBEHCHOK\xC7\xAB\tA\t\t\tB\t\t\n", canada_test::kInfoText,
       "table.txt:3: a character that Windows-1252 does not hold"},
      {"bytes that are not UTF-8", header + "NT\t\xFF\tA\t\t\tB\t\t\n", canada_test::kInfoText, "table.txt:3:"},
      {"a value over its width", header + "ONT\tX\tA\t\t\tB\t\t\n", canada_test::kInfoText,
       "table.txt:3: Province Code is 3 characters, over its width of 2"},
      {"a counted value over its width", header + "ON\t" + std::string(31, 'M') + "\tA\t\t\tB\t\t\n",
       canada_test::kInfoText, "Municipality Name is 31 characters"},
      {"too few values", header + "ON\tX\n", canada_test::kInfoText, "table.txt:3: 2 values for 8 fields"},
      {"a control character", header + "ON\tX\x1C\tA\t\t\tB\t\t\n", canada_test::kInfoText, "a control character"},
      {"fields out of order", "Street Xref\nMunicipality Name\tProvince Code\n", canada_test::kInfoText,
       "table.txt:2: the field names must be"},
      {"an unknown table", "Street Crossings\nA\n", canada_test::kInfoText, "table.txt:1: no catalogued table"},
      {"a table no search opens", canada_test::TableText("Canada Geo", {{{"Postal Code", "K1A0B1"}}}),
       canada_test::kInfoText, ""},
      {"a placeholder in an accented name",
       canada_test::TableText("Accent Supplement", {{{"Non-accented Name", "X"}, {"Accented Name", "A@B"}}}),
       canada_test::kInfoText, "table.txt:3: an accented name holds one of the placeholder characters"},
      {"no info.txt", header, nullptr, "info.txt, with the data's effective date, is missing"},
      {"a lock-box number that is no number",
       canada_test::TableText("Lock Box Address", {{{"Lockbox Bag From Number", "1A"}}}), canada_test::kInfoText,
       "lba-muni-range.idx: record 1 of lockbox-addr.dat has the number \"1A\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error = ConvertText(c.text, c.info);
    if (!*c.error)
      EXPECT_EQ(error, "");
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(CanadaConverter, RecordNumbersAreSlotsAndTheCommandLineConverts) {
  std::vector<Row> rows;
  for (int i = 0; i < 300; ++i)
    rows.push_back({{"Record Type Code", "1"},
                    {"Province Code", "ON"},
                    {"Street Name", "S" + std::to_string(i)},
                    {"Municipality Name", i % 2 ? "OTTAWA" : "Ottawa"},
                    {"Postal Code", "K1A0B1"}});
  std::string folder = canada_test::SandboxFolder("command");
  canada_test::WriteFile(folder + "/info.txt", canada_test::kInfoText);
  canada_test::WriteFile(folder + "/streets.txt", canada_test::TableText("Street Address", rows));
  std::string container = folder + "/out.db";
  ASSERT_EQ(std::system(("'" + std::string(VANTREL_CANADA_CONVERT) + "' '" + folder + "' '" + container + "'").c_str()),
            0);
  cDataTable table;
  ASSERT_TRUE(table.SetContainer(container.c_str()));
  ASSERT_TRUE(table.Open("street-addr.dat", TableFindDescriptor("Street Address", kTableVariable)));
  ASSERT_EQ(table.Search("street-muni.idx", "ottawa"), 300);
  // Each record is 35 to 37 bytes, three 16-byte slots: the numbers run 1, 4, 7 ...
  std::set<uint32_t> numbers;
  do {
    numbers.insert(table.GetCurrentRecordNumber());
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    EXPECT_EQ(match.StreetName[0], 'S');
  } while (table.NextMatch());
  EXPECT_EQ(*numbers.begin(), 1u);
  EXPECT_EQ(numbers.size(), 300u);
  EXPECT_EQ(*numbers.rbegin(), 1u + 3 * 299);
  for (uint32_t n : numbers) EXPECT_EQ((n - 1) % 3, 0u) << n;
  EXPECT_EQ(std::system(("'" + std::string(VANTREL_CANADA_CONVERT) + "' '" + folder + "/missing' '" + container +
                         "' 2>/dev/null")
                            .c_str()) != 0,
            true);
}

// Every municipality of the package is listed under its province in the generated container
// (names that differ only in blanks, periods, hyphens and apostrophes share one row),
// and the accented names come back as the package spells them.
TEST(CanadaConverter, TheGeneratedContainerHoldsThePackagesNames) {
  std::ifstream cities(VANTREL_CANADA_CITIES);
  std::stringstream text;
  text << cities.rdbuf();
  std::regex row("\\[\"([^\"]+)\", \"([A-Z]{2})\"\\]");
  const TableDescriptor* unique = TableFindDescriptor("Unique Municipalities", kTableVariable);
  cDataTable table;
  ASSERT_TRUE(table.SetContainer(VANTREL_CANADA_CONTAINER));
  ASSERT_TRUE(table.Open(unique->fileName, unique));
  int rows = 0;
  std::string content = text.str();
  for (std::sregex_iterator it(content.begin(), content.end(), row), end; it != end; ++it) {
    ++rows;
    std::string name = (*it)[1], province = (*it)[2], lookup;
    for (char c : name)
      if (c != ' ' && c != '.' && c != '-' && c != '\'') lookup += c;
    // As the municipality lookup asks: the province and the first three characters, then the
    // whole lookup name among the matches (a name may hold a '/', which separates key parts).
    ASSERT_GE(table.SearchPrefix("unique-munis.idx", (province + "/" + lookup.substr(0, 3) + "*").c_str()), 1)
        << name << " " << province;
    bool found = false;
    do {
      char key[40];
      found = found || (table.GetMatchKeyPart(1, key, sizeof(key)) && lookup == key);
    } while (!found && table.NextMatch());
    EXPECT_TRUE(found) << name << " " << province;
  }
  EXPECT_EQ(rows, 7041);

  CanadianDataDate date;
  ASSERT_TRUE(ReadCanadianDataDate(VANTREL_CANADA_CONTAINER, &date));
  EXPECT_TRUE(IsValidDataDate(date));
  const TableDescriptor* accents = TableFindDescriptor("Accent Supplement", kTableVariable);
  cDataTable accented;
  ASSERT_TRUE(accented.SetContainer(VANTREL_CANADA_CONTAINER));
  ASSERT_TRUE(accented.Open(accents->fileName, accents));
  ASSERT_EQ(accented.Search("accent-non.idx", "BAIE-D'URFE"), 1);
  char name[64];
  ASSERT_TRUE(accented.GetField(1, name, sizeof(name)));
  EXPECT_STREQ(name, "Baie-D'Urf\xE9");
  EXPECT_EQ(accented.SearchPrefix("accent-non.idx", "*"), 68);
}

}  // namespace
