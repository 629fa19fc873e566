// The name tables: a database table merged with its configuration section, the declared
// widths, the failures that make a table unusable, and the process-wide cache.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <thread>

#include "NameDataFixture.h"
#include "NameTables.h"
#include "NameText.h"
#include "cCharTables.h"
#include "cDatabaseLookup.h"
#include "cException.h"
#include "cNameLookup.h"
#include "vkNameEngine.h"

using namespace namecomp;

namespace {

std::string column(cLookup& table, const char* key, int n) {
  if (!table.Find(key)) return "<missing>";
  std::vector<char> buffer(size_t(table.GetColumnWidth(n)) + 1);
  table.GetColumn(n, buffer.data());
  return buffer.data();
}

cDatabaseLookup load(const std::string& folder, const char* table) {
  return cDatabaseLookup((folder + "/vkName.dat").c_str(), (folder + "/vkName.cfg").c_str(), table, true, false);
}

int failureCode(const std::string& folder, const char* table) {
  try {
    load(folder, table);
  } catch (const cException& e) {
    return e.GetCode();
  }
  return 0;
}

TEST(NameTables, ConfigurationRowsRemoveReplaceAndWiden) {
  NameDataFixture data;
  data.config =
      "[Suspect]\n"
      "; comment line\n"
      "-OCCUPANT\n"
      "ESTATE OF,X\n"
      "boxholder,V-VERY-LONG-KIND\n";
  std::string folder = data.write();
  cDatabaseLookup table = load(folder, "Suspect");
  EXPECT_EQ(table.GetRowCount(), 3);  // 3 rows, one removed, one added
  EXPECT_FALSE(table.Find("OCCUPANT"));
  EXPECT_EQ(column(table, "ESTATE OF", 2), "X               ");
  EXPECT_EQ(table.GetColumnWidth(2), 16);  // widened for every row
  EXPECT_EQ(column(table, "INC", 2), "C               ");
  EXPECT_EQ(column(table, "Boxholder", 2), "V-VERY-LONG-KIND");  // keys folded when loaded and searched
}

TEST(NameTables, DeclaredWidthHoldsEvenWhenValuesAreShorter) {
  NameDataFixture data;
  data.tables["Company"] = {"Phrase CHAR(15), Standard CHAR(3)", {{"INC", "Inc.toolong"}}};
  std::string folder = data.write();
  cDatabaseLookup table = load(folder, "Company");  // no configuration file at all
  EXPECT_EQ(table.GetColumnWidth(1), 15);
  EXPECT_EQ(table.GetRowWidth(), 18);
  EXPECT_EQ(column(table, "INC", 2), "Inc");  // a value longer than its column is cut to it
  EXPECT_TRUE(table.Find("inc"));
}

TEST(NameTables, UnusableTablesAndFilesFailWithTheirCodes) {
  NameDataFixture data;
  data.tables.erase("Acronym");
  data.tables["Company"] = {"Phrase CHAR(2000000000), Standard CHAR(8)", {{"INC", "Inc."}}};
  data.tables["Suspect"] = {"Phrase TEXT, Kind CHAR(1)", {{"OCCUPANT", "V"}}};
  data.tables["Suffix"] = {"Suffix CHAR(0), Title CHAR(1)", {}};
  std::string folder = data.write();
  EXPECT_EQ(failureCode(folder, "Acronym"), 33);
  EXPECT_EQ(failureCode(folder, "Company"), 33);
  EXPECT_EQ(failureCode(folder, "Suspect"), 33);
  EXPECT_EQ(failureCode(folder, "Suffix"), 33);
  EXPECT_EQ(failureCode(folder + "/nowhere", "Prefix"), 18);
  // A name that is no table cannot reach the SQL text: it is bound, not pasted.
  EXPECT_EQ(failureCode(folder, "x\" OR \"1\"=\"1"), 33);

  for (const std::string& broken : {folder, folder + "/nowhere"}) {
    vkNameEngine engine;
    engine.SetPathToNameFiles(broken.c_str());
    EXPECT_EQ(engine.InitializeDataFiles(), 1) << broken;
    EXPECT_STREQ(engine.GetInitializeErrorString(), "Could not open vkName.dat");
    EXPECT_EQ(engine.Parse(), 0);
    EXPECT_STREQ(engine.GetStatusCode(), "D");
  }
}

TEST(NameTables, TwoEnginesOnTwoThreadsLoadTheCacheOnce) {
  NameDataFixture data;
  std::string folder = data.write();
  int before = NameTableCacheLoads();
  vkNameEngine first, second;
  first.SetPathToNameFiles(folder.c_str());
  second.SetPathToNameFiles(folder.c_str());
  int results[2] = {-1, -1};
  std::thread a([&] { results[0] = first.InitializeDataFiles(); });
  std::thread b([&] { results[1] = second.InitializeDataFiles(); });
  a.join();
  b.join();
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  EXPECT_LE(NameTableCacheLoads(), 1);
  EXPECT_EQ(NameTableCacheLoads() - before, before == 0 ? 1 : 0);
}

TEST(NameTables, TheCacheServesOnlyTheSameFolderWrittenTheSameWay) {
  NameDataFixture upper, lower;
  lower.tables["LastName"].rows = {{"ZED", "1", "", "Zed-Lower", "9"}};
  std::string a = upper.write("Names");
  std::string b = lower.write("names");
  std::string bSameParent = a.substr(0, a.rfind('/')) + "/names";
  std::filesystem::create_directories(bSameParent);
  std::filesystem::copy_file(b + "/vkName.dat", bSameParent + "/vkName.dat");
  for (const std::string& folder : {a, bSameParent}) {
    vkNameEngine engine;
    engine.SetPathToNameFiles(folder.c_str());
    ASSERT_EQ(engine.InitializeDataFiles(), 0);
    engine.SetField(vkNameEngine::kFullName, "JOHN ZED");
    engine.Parse();
    EXPECT_STREQ(engine.GetField(vkNameEngine::kLastName), folder == a ? "Zed" : "Zed-Lower") << folder;
  }
}

}  // namespace

namespace {

// The hash index must answer exactly as the bisection does, for every key and its variants.
TEST(NameTables, TheKeyIndexFindsWhatBisectionFinds) {
  NameDataFixture data;
  data.tables["Suffix"].rows.push_back({"PH.D.", "DR", "", "P", "PhD"});
  data.tables["Suffix"].rows.push_back({"JR", "", "", "P", "duplicate key"});
  data.config = "[FirstName]\nJo Ann,1,,7,Jo Ann,\n";
  std::string folder = data.write();
  for (const char* name : {"FirstName", "LastName", "Suffix", "Prefix", "DualIndicator"}) {
    SCOPED_TRACE(name);
    cDatabaseLookup table = load(folder, name);
    cLookup bisection(table);
    cNameLookup indexed(table, nullptr);
    std::vector<std::string> keys = {"", ".", "J.", "J .", "ZZZ", "JR.", "jr", "PH.D.", "PH.D", "Jo Ann", "JO ANN.", "AND", "&"};
    for (int row = 0; row < table.GetRowCount(); ++row) {
      std::string key(reinterpret_cast<const char*>(table.GetRow(row)), size_t(table.GetColumnWidth(1)));
      key.erase(key.find_last_not_of(' ') + 1);
      keys.push_back(key);
      keys.push_back(key + ".");
      // Small letters and Latin-1 letters: keys of up to eight plain characters are folded
      // at once, the rest one by one.
      std::string small = key;
      for (char& c : small) c = char(std::tolower(static_cast<unsigned char>(c)));
      keys.push_back(small);
      keys.push_back(small + ".");
      keys.push_back("\xE9" + small);
      keys.push_back(small + "\xC9");
    }
    for (const std::string& key : keys) {
      bool expected = bisection.Find(key.c_str());
      ASSERT_EQ(indexed.Find(key.c_str()), expected) << key;
      if (expected) { EXPECT_EQ(column(indexed, key.c_str(), 1), column(bisection, key.c_str(), 1)) << key; }
      ASSERT_EQ(indexed.Find(key.data(), key.size()), expected) << key;
    }
  }
}

// A table of rows filling more than a huge page is read by its views from the index's own copy
// of the rows: the keys short and long and the columns read are the table's.
TEST(NameTables, ViewsOfABigTableReadWhatTheTableHolds) {
  NameDataFixture data;
  NameTableRows& big = data.tables["Big"];
  big.columns = "Name CHAR(12), Value CHAR(2000)";
  for (int i = 0; i < 1100; ++i) {
    std::string key = (i % 2 ? "LONGNAME" : "N") + std::to_string(i);
    big.rows.push_back({key, std::string(size_t(i % 1900), 'x') + std::to_string(i)});
  }
  std::string folder = data.write();
  cDatabaseLookup table = load(folder, "Big");
  ASSERT_GE(size_t(table.GetRowCount()) * size_t(table.GetRowWidth()), size_t(2) << 20);
  auto index = std::make_shared<const cKeyIndex>(table);
  cNameLookup first(table, index), second(table, index);
  cLookup bisection(table);
  for (int i = 0; i < 1100; i += 7) {
    std::string key = (i % 2 ? "longname" : "n") + std::to_string(i);
    SCOPED_TRACE(key);
    std::string expected = column(bisection, key.c_str(), 2);
    ASSERT_NE(expected, "<missing>");
    EXPECT_EQ(column(first, key.c_str(), 2), expected);
    EXPECT_EQ(column(second, key.c_str(), 2), expected);
    EXPECT_EQ(first.GetCurrentRow(), bisection.GetCurrentRow());
  }
  EXPECT_FALSE(first.Find("LONGNAME2"));
}

// Two tables whose indexes share slots answer each as bisection does: keys in both, in one only,
// keys of the same first eight characters and keys too long for the slot to hold their length;
// the views read the rows of the index's copies, of narrow rows and of wide ones.
TEST(NameTables, JointKeyIndexesFindWhatBisectionFindsInEachTable) {
  NameDataFixture data;
  const std::string x(250, 'X');
  data.tables["One"] = {"Name CHAR(300), Value CHAR(4)",
                        {{"JOHN", "o1"}, {"ANN", "o2"}, {"LONGNAMEA", "o3"}, {"LONGNAMEB", "o4"},
                         {x + "XXXXX", "o6"}, {x + "XXXXXXXXXXXXX", "o7"}, {x + x, "o8"}, {"LONGNAM", "o9"}}};
  data.tables["Two"] = {"Name CHAR(270), Value CHAR(4)",
                        {{"SMITH", "t1"}, {"JOHN", "t2"}, {"LONGNAMEA", "t3"}, {"LONGNAMEC", "t4"},
                         {x + "XXXXXX", "t5"}, {x + "XXXXXXXXXXXXX", "t6"}, {"LONGNAMEAB", "t7"}, {"", "t8"}}};
  data.tables["NarrowOne"] = {"Name CHAR(12), Value CHAR(3)",
                              {{"JOHN", "n1"}, {"ANN", "n2"}, {"LONGNAMEA", "n3"}, {"MARYELLENXY", "n5"}}};
  data.tables["NarrowTwo"] = {"Name CHAR(10), Value CHAR(30)",
                              {{"SMITH", std::string(29, 's') + "1"}, {"JOHN", "w2"}, {"LONGNAMEA", "w3"},
                               {"LONGNAMEC", std::string(30, 'c')}, {"", "w5"}}};
  std::string folder = data.write();
  for (const auto& [first, second] : {std::pair<const char*, const char*>{"One", "Two"}, {"NarrowOne", "NarrowTwo"}}) {
    SCOPED_TRACE(first);
    cDatabaseLookup one = load(folder, first), two = load(folder, second);
    auto joint = cKeyIndex::Joint(one, two);
    ASSERT_TRUE(joint.first && joint.second);
    const std::pair<const cDatabaseLookup*, std::shared_ptr<const cKeyIndex>> tables[] = {{&one, joint.first},
                                                                                         {&two, joint.second}};
    std::vector<std::string> keys = {"", "J", "ZZZ", "LONGNAME", "LONGNAMEX", "LONGNAMEABC", x, x + x + "X"};
    for (const cDatabaseLookup* table : {&one, &two})
      for (int row = 0; row < table->GetRowCount(); ++row) {
        std::string key(reinterpret_cast<const char*>(table->GetRow(row)), size_t(table->GetColumnWidth(1)));
        key.erase(key.find_last_not_of(' ') + 1);
        for (const std::string& variant : {key, key + "X", key.substr(0, key.size() ? key.size() - 1 : 0), key + "."})
          keys.push_back(variant);
      }
    for (const auto& [table, index] : tables) {
      cLookup bisection(*table);
      cNameLookup indexed(*table, index);
      for (const std::string& key : keys) {
        SCOPED_TRACE(key.substr(0, 20) + " of length " + std::to_string(key.size()));
        bool expected = bisection.Find(key.c_str());
        ASSERT_EQ(indexed.Find(key.data(), key.size()), expected);
        if (!expected) continue;
        EXPECT_EQ(indexed.GetCurrentRow(), bisection.GetCurrentRow());
        EXPECT_EQ(column(indexed, key.c_str(), 2), column(bisection, key.c_str(), 2));
      }
    }
  }
}

// The same through character tables whose translation drops a character, with keys that end in
// blanks or hold a dropped character.
TEST(NameTables, TheKeyIndexFindsWhatBisectionFindsThroughKeyTables) {
  NameDataFixture data;
  data.tables["Suffix"].rows.push_back({"PH.D.", "DR", "", "P", "PhD"});
  std::string folder = data.write();
  cCharTables tables;
  tables.m_translate[static_cast<unsigned char>('#')] = 0;
  for (const char* name : {"FirstName", "LastName", "Suffix", "Prefix"}) {
    SCOPED_TRACE(name);
    cDatabaseLookup table = load(folder, name);
    cLookup bisection(table);
    cNameLookup indexed(table, nullptr);
    bisection.SetKeyTables(&tables);
    indexed.SetKeyTables(&tables);
    std::vector<std::string> keys = {"", " ", "#", "ZZZ ", "J#R", "ph.d. ", "PH#.D."};
    for (int row = 0; row < table.GetRowCount(); ++row) {
      std::string key(reinterpret_cast<const char*>(table.GetRow(row)), size_t(table.GetColumnWidth(1)));
      key.erase(key.find_last_not_of(' ') + 1);
      for (const std::string& variant : {key, key + " ", "#" + key, key + "#.", key + ". "}) keys.push_back(variant);
    }
    for (const std::string& key : keys) {
      bool expected = bisection.Find(key.c_str());
      ASSERT_EQ(indexed.Find(key.c_str()), expected) << key;
      ASSERT_EQ(indexed.Find(key.data(), key.size()), expected) << key;
      if (expected) { EXPECT_EQ(column(indexed, key.c_str(), 1), column(bisection, key.c_str(), 1)) << key; }
    }
  }
}

// The longest phrase at each word, as trying every run of words from the longest finds it, with
// and without key tables that drop a character (phrases then are not known by their words).
TEST(NameTables, PhrasesAreFoundAsTryingEveryRunFindsThem) {
  NameDataFixture data;
  data.tables["Prefix"].rows.push_back({"MR AND MRS", "", "", "Mr. and Mrs."});
  data.tables["Prefix"].rows.push_back({"DR#", "", "", "Dr."});
  std::string folder = data.write();
  cCharTables dropping;
  dropping.m_translate[static_cast<unsigned char>('#')] = 0;
  const std::vector<std::vector<std::string>> names = {
      {"MR", "AND", "MRS", "JOHN", "SMITH"}, {"mr", "and", "mrs"}, {"MR", "AND"}, {"JOHN", "ET", "AL"},
      {"ET", "al", "MARY"}, {"MR#", "AND", "MRS"}, {"#MR", "AND", "MRS"}, {"#ET", "AL"}, {"DR#", "JOHN"},
      {"DR", "AND", "MRS."}, {"AND", "&"}};
  const cCharTables* const keyTables[] = {nullptr, &dropping};
  for (const cCharTables* tables : keyTables)
    for (const char* name : {"Prefix", "DualIndicator"}) {
      SCOPED_TRACE(std::string(name) + (tables ? " dropping #" : ""));
      cDatabaseLookup table = load(folder, name);
      cLookup reference(table);
      cNameLookup indexed(table, nullptr);
      reference.SetKeyTables(tables);
      indexed.SetKeyTables(tables);
      for (const std::vector<std::string>& words : names)
        for (size_t i = 0; i < words.size(); ++i) {
          int expected = 0;
          for (size_t n = std::min(words.size() - i, size_t(table.GetKeyWordMaximum())); n >= 1 && !expected; --n)
            if (reference.Find(JoinWords(words, i, i + n).c_str())) expected = int(n);
          EXPECT_EQ(PhraseAt(indexed, words, i), expected) << JoinWords(words) << " at " << i;
        }
    }
}

// Table values read as numbers give what the C library gives, the quick forms and the rest.
TEST(NameTables, NumbersReadFromTablesAreTheCLibrarysNumbers) {
  for (const char* text : {"0", "0.00", "9999.99", "0.35", "1.1", "0.1", "123456789012345", "1234567890123456",
                           "0.000000000000001", "12.345678901234567", ".5", "5.", ".", "1.2.3", "-0.5", "+2", "1e3",
                           " 7", "7 ", "0x10", "", "00042", "3.14159265358979"}) {
    EXPECT_EQ(ReadDecimal(text), std::atof(text)) << text;
    EXPECT_EQ(ReadInteger(text), std::atol(text)) << text;
  }
  EXPECT_EQ(ReadInteger("999999999999999999"), 999999999999999999L);
  EXPECT_EQ(ReadInteger("99999999999999999999"), std::atol("99999999999999999999"));
}

}  // namespace
