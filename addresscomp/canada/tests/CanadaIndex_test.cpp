#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CanadaDataFixtures.h"
#include "CanadaIndexFile.h"
#include "cDataTable.h"

namespace {

using canada_builder::IndexEntryText;

// Record numbers of every match of a search, in index order; -1 alone when the search failed.
std::vector<long> Matches(cDataTable& table, const char* index, const std::string& key, bool prefix) {
  int count = prefix ? table.SearchPrefix(index, key.c_str()) : table.Search(index, key.c_str());
  if (count < 0) return {-1};
  std::vector<long> records;
  if (count > 0) {
    do records.push_back(long(table.GetCurrentRecordNumber()));
    while (table.NextMatch());
  }
  EXPECT_EQ(records.size(), size_t(count));
  return records;
}

// An index subfile "test.idx" over entries as given, beside a table subfile the searches open.
std::string IndexContainer(std::vector<IndexEntryText> entries, bool sort = true) {
  if (sort) canada_builder::SortIndexEntries(&entries);
  std::string bytes, error;
  EXPECT_TRUE(canada_builder::WriteIndex(entries, &bytes, &error)) << error;
  return canada_test::WriteSubfiles({{"street-xref.dat", "\n"}, {"test.idx", bytes}});
}

void OpenTable(cDataTable& table, const std::string& path) {
  ASSERT_TRUE(table.SetContainer(path.c_str())) << table.GetErrorText();
  ASSERT_TRUE(table.Open("street-xref.dat", TableFindDescriptor("Street Xref", kTableVariable)))
      << table.GetErrorText();
}

TEST(CanadaIndex, SearchesMatchPartsExactlyOrByPrefixIgnoringCase) {
  std::string path = IndexContainer({{1, {"AB", "X"}},
                                     {2, {"AB", "Y"}},
                                     {3, {"AC", "A"}},
                                     {4, {"MAIN"}},
                                     {5, {"MAINE"}},
                                     {6, {"MA"}},
                                     {7, {"Main", "X"}}});
  cDataTable table;
  OpenTable(table, path);
  struct Case {
    const char* key;
    bool prefix;
    std::vector<long> records;
  };
  const Case cases[] = {
      {"AB", false, {1, 2}},     {"ab", false, {1, 2}}, {"AB/Y", false, {2}},  {"AB/*", false, {1, 2}},
      {"AB/*Z", false, {1, 2}},  {"AC/a", false, {3}},  {"AD", false, {}},     {"MAI*", true, {4, 7, 5}},
      {"mai*", true, {4, 7, 5}}, {"MAI*", false, {}},   {"MAI*/X", true, {7}}, {"*", true, {1, 2, 3, 6, 4, 7, 5}},
      {"*/X", true, {1, 7}},     {"A*/Y", true, {2}},   {"MA", false, {6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.prefix ? " prefix" : " exact"));
    EXPECT_EQ(Matches(table, "test.idx", c.key, c.prefix), c.records);
  }
}

TEST(CanadaIndex, AnEntryStartingFourBytesBeforeABoundaryIsPaddingAndTheScanGoesOn) {
  // Three entries of 40, 40 and 44 bytes end 4 bytes before the first boundary.
  std::vector<IndexEntryText> entries{
      {1, {std::string(35, 'A')}}, {2, {std::string(35, 'B')}}, {3, {std::string(35, 'C'), "XYZ"}}, {4, {"D"}}};
  std::string bytes, error;
  ASSERT_TRUE(canada_builder::WriteIndex(entries, &bytes, &error)) << error;
  ASSERT_GT(bytes.size(), 128u);
  // What would read as an entry of record 7 if the reader took the last 4 bytes for one.
  bytes.replace(124, 4, std::string("\x00\x00\x07\x01", 4));
  std::string path = canada_test::WriteSubfiles({{"street-xref.dat", "\n"}, {"test.idx", bytes}});
  cDataTable table;
  OpenTable(table, path);
  EXPECT_EQ(Matches(table, "test.idx", "*", true), (std::vector<long>{1, 2, 3, 4}));
  EXPECT_EQ(Matches(table, "test.idx", "D", false), (std::vector<long>{4}));
}

TEST(CanadaIndex, AnIndexSmallerThanOneBlockIsScannedFromItsStart) {
  std::string path = IndexContainer({{9, {"B"}}, {8, {"A"}}});
  cDataTable table;
  OpenTable(table, path);
  EXPECT_EQ(Matches(table, "test.idx", "A", false), (std::vector<long>{8}));
  EXPECT_EQ(Matches(table, "test.idx", "B", false), (std::vector<long>{9}));
}

// A random text over letters of both cases and the characters that sort between the cases.
std::string RandomPart(std::mt19937& random, int longest) {
  static const char kAlphabet[] = "ABCDEFabcdef019 -_'[";
  std::uniform_int_distribution<int> length(1, longest), letter(0, int(sizeof(kAlphabet)) - 2);
  std::string text;
  for (int n = length(random); n > 0; --n) text += kAlphabet[letter(random)];
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? "A" : text;
}

std::string RunCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char chunk[4096];
  size_t count;
  while ((count = fread(chunk, 1, sizeof(chunk), pipe)) > 0) output.append(chunk, count);
  int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return output;
}

// The second reader decodes the same containers from the format's description and scans every
// entry with the comparators; both readers must give the same record numbers in order.
TEST(CanadaIndex, ASecondReaderOfTheFormatFindsTheSameRecords) {
  ASSERT_EQ(access("/usr/bin/python3", X_OK), 0) << "the second reader needs /usr/bin/python3 (Debian: python3)";
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::vector<IndexEntryText> entries;
    std::vector<std::string> firstParts;
    uint32_t record = 1;
    for (int i = 0; i < 3000; ++i) {
      IndexEntryText entry{record++, {RandomPart(random, 6)}};
      int parts = 1 + int(random() % 4);
      for (int p = 1; p < parts; ++p) entry.parts.push_back(RandomPart(random, p == 3 ? 30 : 4));
      // Long runs of one key cross several blocks; case variants sort as equals.
      int copies = random() % 25 == 0 ? 40 : 1;
      for (int c = 0; c < copies; ++c) {
        IndexEntryText copy = entry;
        copy.recordNumber = record++;
        for (char& ch : copy.parts[0]) {
          if (c % 3 == 1 && ch >= 'a' && ch <= 'z') ch = char(ch - 32);
          if (c % 3 == 2 && ch >= 'A' && ch <= 'Z') ch = char(ch + 32);
        }
        entries.push_back(copy);
      }
      entries.push_back(entry);
      firstParts.push_back(entry.parts[0]);
    }
    std::string path = IndexContainer(entries);
    std::vector<std::string> exactKeys, prefixKeys;
    for (size_t i = 0; i < 300; ++i) {
      const std::string& part = firstParts[random() % firstParts.size()];
      exactKeys.push_back(i % 3 == 0 ? part : i % 3 == 1 ? part + "/*/" + RandomPart(random, 2) : "Zq" + part);
      prefixKeys.push_back(part.substr(0, 1 + random() % part.size()) + "*" + (i % 4 == 0 ? "/A*" : ""));
    }
    prefixKeys.push_back("*");
    cDataTable table;
    OpenTable(table, path);
    for (int mode = 0; mode < 2; ++mode) {
      const std::vector<std::string>& keys = mode ? prefixKeys : exactKeys;
      std::string keysPath = canada_test::SandboxFolder("keys") + "/keys.txt";
      std::string keysText, expected;
      for (const std::string& key : keys) {
        keysText += key + "\n";
        std::string line;
        for (long r : Matches(table, "test.idx", key, mode == 1)) line += (line.empty() ? "" : " ") + std::to_string(r);
        expected += line + "\n";
      }
      canada_test::WriteFile(keysPath, keysText);
      std::string output = RunCommand(std::string("/usr/bin/python3 '") + VANTREL_SOURCE_DIR +
                                      "/addresscomp/canada/tests/canada_index_reader.py' '" + path + "' test.idx " +
                                      (mode ? "prefix" : "exact") + " '" + keysPath + "'");
      std::istringstream got(output), want(expected);
      std::string gotLine, wantLine;
      for (const std::string& key : keys) {
        std::getline(got, gotLine);
        std::getline(want, wantLine);
        EXPECT_EQ(gotLine, wantLine) << (mode ? "prefix " : "exact ") << key;
      }
    }
  }
}

}  // namespace
