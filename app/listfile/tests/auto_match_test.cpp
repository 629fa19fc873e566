// The automatic matching of output fields by "VTAUTO.INI" beside the program. One test walks
// every case in turn, because the rules file is one file shared by the test program's cases.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AutoMatchRules.h"
#include "FileObjectTestSupport.h"
#include "MainDBFFormat.h"
#include "MainFieldList.h"
#include "UtilityObject.h"
#include "afxwin.h"
#include "ui_driver.h"

namespace {

// COMPANY C20, ZIPCODE C10, PHONE C12, TEL C12, CITY C20.
void makeTable(const std::string& path) {
  const char* names[] = {"COMPANY", "ZIPCODE", "PHONE", "TEL", "CITY"};
  const int32_t lengths[] = {20, 10, 12, 12, 20};
  FieldDescriptor fields[6] = {};
  for (int i = 0; i < 5; ++i) {
    std::strcpy(fields[i].name, names[i]);
    fields[i].type = 'C';
    fields[i].length = lengths[i];
  }
  FileObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields, 5, 1));
  ASSERT_TRUE(table.Close());
}

std::string rulesPath() {
  char folder[MAX_PATH] = {};
  UtilityObject::GetModuleFolder(folder, MAX_PATH);
  return std::string(folder) + AutoMatchRules::kFileName;
}

}  // namespace

TEST(AutoMatchRules, LinesBecomeRules) {
  struct Case {
    std::string line;
    int32_t id;  // -1: no rule
    const char* value;
  } cases[] = {
      {"f_zip = Zip Code ; postal code", 7, "ZipCode"},
      {"F_COMPANY=", 0, ""},
      {"[Section]", -1, ""},
      {"; F_CITY=CITY", -1, ""},
      {"F_NOSUCH=CITY", -1, ""},
      {"F_CITY CITY", -1, ""},
      {"F_SM_RLTS_CD=" + std::string(60, 'v'), 103, "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv"},
      {"F_CITY=CITY" + std::string(248, ' '), 5, "CITY"},    // 259 characters
      {"F_CITY=CITY" + std::string(249, ' '), -1, ""},       // 260: skipped whole
      {"F_CITY=CITY" + std::string(248, ' ') + "\r", 5, "CITY"},
  };
  for (const Case& c : cases) {
    AutoMatchRule rule{};
    bool made = AutoMatchRules::ParseLine(c.line, rule);
    EXPECT_EQ(made, c.id >= 0) << c.line;
    if (made) {
      EXPECT_EQ(rule.id, c.id) << c.line;
      EXPECT_STREQ(rule.value, c.value) << c.line;
    }
  }
}

// The rules the build put beside the program are set aside while a test writes its own, and come
// back afterwards.
class RulesFileSetAside {
 public:
  RulesFileSetAside() : path_(rulesPath()), aside_(path_ + ".aside") { std::rename(path_.c_str(), aside_.c_str()); }
  ~RulesFileSetAside() {
    std::remove(path_.c_str());
    std::rename(aside_.c_str(), path_.c_str());
  }

 private:
  std::string path_, aside_;
};

TEST_F(FacadeFolder, AutoMatchFollowsTheRulesFile) {
  RulesFileSetAside shipped;
  CWinApp app("Vantrel");
  uitest::Driver driver;
  std::string path = folder.file("LIST.DBF");
  makeTable(path);
  struct Case {
    const char* what;
    const char* rules;  // null: no rules file
    std::vector<std::pair<int32_t, int32_t>> before;  // list field id, offset tied beforehand
    std::vector<std::pair<int32_t, int32_t>> after;   // list field id, offset expected
  } cases[] = {
      {"an empty first value matches nothing", "F_COMPANY=\nF_ZIP=ZIPCODE\n", {}, {}},
      {"blanks and comments", "[Rules]\n; list fields\nf_zip = Zip Code ; postal code\n", {}, {{7, 20}}},
      {"a tied output field and a used data field are left alone",
       "F_PHONE=PHONE\nF_COMPANY=COMPANY\nF_CITY=CITY\n",
       {{43, 42}, {16, 54}},
       {{43, 42}, {16, 54}, {0, 0}}},
      {"two rules with one value: the first wins", "F_PHONE2=TEL\nF_FAX=TEL\n", {}, {{44, 42}}},
      {"no rules file", nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(rulesPath().c_str());
    if (c.rules) {
      FILE* file = std::fopen(rulesPath().c_str(), "wb");
      ASSERT_NE(file, nullptr);
      std::fputs(c.rules, file);
      std::fclose(file);
    }
    FileObject list;
    ASSERT_TRUE(list.Open(path.c_str()));
    MainFieldList fields;
    fields.Fill();
    for (auto [id, offset] : c.before) fields.SetMapping(id, offset, 12);
    list.SetFieldList(&fields);
    MainDBFFormat format(list);
    if (!c.rules)
      driver.answerNextMessageBox([](const uitest::DialogInfo& box) {
        EXPECT_EQ(box.text, "Could not open VTAUTO.INI file!");
        return IDOK;
      });
    EXPECT_TRUE(format.AutoMatch(0));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    std::vector<std::pair<int32_t, int32_t>> mapped;
    for (int32_t id = fields.GetFirstId(); id != -1; id = fields.GetNextId())
      if (list.IsFieldMapped(id)) mapped.push_back({id, list.GetMappedOffset(id)});
    std::sort(mapped.begin(), mapped.end());
    std::vector<std::pair<int32_t, int32_t>> expected = c.after;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(mapped, expected);
  }
}
