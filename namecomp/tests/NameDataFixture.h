// A small name database and configuration file made in the test, with rows crafted to fire
// one rule each: the default tables hold a few names, and a test replaces any table or adds
// configuration sections.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

struct NameTableRows {
  std::string columns;  // the column declarations of CREATE TABLE
  std::vector<std::vector<std::string>> rows;
};

class NameDataFixture {
 public:
  NameDataFixture() {
    tables["vkName"] = {"DataDate CHAR(10)", {{"2024-12-31"}}};
    tables["Prefix"] = {"Prefix CHAR(10), Gender CHAR(1), Dual CHAR(10), Cased CHAR(10)",
                        {{"MR", "M", "", "Mr."}, {"MRS", "F", "", "Mrs."}, {"MS", "F", "", "Ms."}, {"DR", "", "", "Dr."},
                         {"MR AND MRS", "", "MR & MRS", ""}}};
    tables["FirstName"] = {
        "Name CHAR(12), Gender CHAR(1), Fix CHAR(1), Frequency CHAR(6), Cased CHAR(12), Ratio CHAR(8)",
        {{"JOHN", "7", "", "2", "John", "0.002"}, {"MARY", "1", "", "6", "Mary", "0.0005"},
         {"JORDAN", "5", "", "122", "Jordan", "1.1"}, {"MICHEAL", "7", "Y", "500", "Micheal", ""},
         {"ALEX", "N", "", "50", "Alex", ""}, {"ANN", "1", "", "40", "Ann", ""}}};
    tables["FirstNameFix"] = {"Name CHAR(10), Fixed CHAR(10)", {{"MICHEAL", "MICHAEL"}}};
    tables["LNPrefix"] = {"Particle CHAR(4), Cased CHAR(4)", {{"VAN", "van"}, {"DE", "de"}}};
    tables["LastName"] = {"Name CHAR(12), Frequency CHAR(6), Apostrophe CHAR(1), Cased CHAR(12), Ratio CHAR(8)",
                          {{"SMITH", "1", "", "", "3918"}, {"JONES", "5", "", "", "4000"},
                           {"OBRIEN", "281", "Y", "O'Brien", "103"}, {"JOHN", "1172", "", "", "0.002"}}};
    tables["Suffix"] = {"Suffix CHAR(6), Title CHAR(4), TitleOnly CHAR(1), Personal CHAR(1), Cased CHAR(6)",
                        {{"JR", "", "", "P", "Jr."}, {"MD", "DR", "", "P", "MD"}, {"III", "", "", "P", "III"}}};
    tables["DualIndicator"] = {"Indicator CHAR(6), Remove CHAR(1)", {{"&", ""}, {"AND", ""}, {"ET AL", "Y"}}};
    tables["Suspect"] = {"Phrase CHAR(12), Kind CHAR(1)", {{"OCCUPANT", "V"}, {"ESTATE OF", "S"}, {"INC", "C"}}};
    tables["Company"] = {"Phrase CHAR(12), Standard CHAR(8)", {{"INC", "Inc."}, {"CORPORATION", "Corp."}}};
    tables["Acronym"] = {"Word CHAR(4)", {{"THE"}, {"AND"}, {"OF"}, {"SONS"}, {"BANK"}}};
    tables["DualPattern"] = {"Classes CHAR(10), Marks CHAR(10), SplitCode INTEGER, OrderMask INTEGER",
                             {{"F&F?", "", "2", "1"}, {"P&PF?", "", "4", "1"}}};
  }

  // Writes the files into a new folder (below name, when given) and returns the folder.
  std::string write(const std::string& name = "") {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/names-XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    std::string folder = name.empty() ? pattern : pattern + "/" + name;
    std::filesystem::create_directories(folder);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((folder + "/vkName.dat").c_str(), &db), SQLITE_OK);
    for (const auto& [table, content] : tables) {
      std::string create = "CREATE TABLE [" + table + "] (" + content.columns + ")";
      EXPECT_EQ(sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << create;
      for (const auto& row : content.rows) {
        std::string insert = "INSERT INTO [" + table + "] VALUES (";
        for (size_t i = 0; i < row.size(); ++i) insert += (i ? ",?" : "?");
        insert += ")";
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, insert.c_str(), -1, &statement, nullptr), SQLITE_OK) << insert;
        for (size_t i = 0; i < row.size(); ++i)
          sqlite3_bind_text(statement, int(i + 1), row[i].c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
      }
    }
    sqlite3_close(db);
    if (!config.empty()) std::ofstream(folder + "/vkName.cfg") << config;
    return folder;
  }

  std::map<std::string, NameTableRows> tables;
  std::string config;
};
