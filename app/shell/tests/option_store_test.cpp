// The options store: the registry profile values with their defaults and widths, the
// temporary-folder rule, and the list-stamp forwarding.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FileObject.h"
#include "OptionStore.h"
#include "UtilityObject.h"
#include "afxwin.h"

namespace {

// CTest runs each case in a process of its own, all at once: each process keeps its profile in a
// registry folder of its own, so that one case's writes never meet another's.
bool ownRegistryFolder() {
  // The process id makes the name distinct among running processes, for example registry-4321 for
  // process 4321.
  std::string folder = std::string(VANTREL_TEST_SANDBOX_DIR) + "/registry-" + std::to_string(getpid());
  mkdir(folder.c_str(), 0700);
  // This must be set before the first profile access; the final 1 replaces a value inherited from
  // the environment.
  setenv("VANTREL_REGISTRY", folder.c_str(), 1);
  // The result carries no information; it only lets the call initialise a static.
  return true;
}

CWinApp& application() {
  // The statics are initialised in this order on the first call only: the registry folder is set,
  // the application object is built, then its key is named. A profile access made without going
  // through this function could miss the private folder.
  static bool separate = ownRegistryFolder();
  (void)separate;
  static CWinApp app("Vantrel");
  static bool named = (app.SetRegistryKey("Quillon Data"), true);
  (void)named;
  return app;
}

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null entry name deletes the whole section, so each case starts with nothing stored.
    for (const char* section : {OptionStore::kFilesSection, OptionStore::kUserSection, OptionStore::kAgentSection,
                                OptionStore::kSystemSection})
      application().WriteProfileString(section, nullptr, nullptr);
  }
  std::string programFolder() {
    char folder[MAX_PATH] = {};
    UtilityObject::GetModuleFolder(folder, MAX_PATH);
    return folder;
  }
};

}  // namespace

TEST_F(ProfileTest, NothingStoredLoadsEmptyTextsZerosAndTheProgramFolder) {
  ProgramSettingsRecord record;
  // Filling the record with a non-zero pattern exposes any checked field that the load leaves
  // untouched; a zeroed record would pass by accident.
  std::memset(&record, 0x55, sizeof record);
  OptionStore options;
  options.LoadAll(record);
  EXPECT_STREQ(record.kr8DataFolder, "");
  EXPECT_STREQ(record.userEmail, "");
  EXPECT_STREQ(record.agentPhone, "");
  EXPECT_EQ(record.temporaryFolder, programFolder());
  EXPECT_EQ(record.dataInUseType, 0);
  EXPECT_EQ(record.listOwner, 0);
  EXPECT_EQ(record.autoFormat, 0);
  EXPECT_EQ(options.GetAutoFormat(), 0);
}

TEST_F(ProfileTest, ASaveAfterALoadWritesEveryValueAndCutsLongOnes) {
  CWinApp& app = application();
  // Three texts are longer than their fields: "TEXAS" is cut to two characters, the path of 300 to
  // 255 and the customer number of seven digits to five.
  app.WriteProfileString(OptionStore::kAgentSection, "State", "TEXAS");
  app.WriteProfileString(OptionStore::kFilesSection, "KR8DAT Path", std::string(300, 'k').c_str());
  app.WriteProfileString(OptionStore::kUserSection, "Customer Number", "1234567");
  app.WriteProfileInt(OptionStore::kUserSection, "List Owner", 1);
  app.WriteProfileInt(OptionStore::kSystemSection, "AutoFormat", 1);
  ProgramSettingsRecord record{};
  OptionStore options;
  options.LoadAll(record);
  EXPECT_STREQ(record.agentState, "TE");
  EXPECT_EQ(std::string(record.kr8DataFolder), std::string(255, 'k'));
  EXPECT_STREQ(record.customerNumber, "12345");
  EXPECT_EQ(record.listOwner, 1);
  EXPECT_EQ(record.autoFormat, 1);
  // The save writes from the record, so the cut texts replace the longer stored ones, and entries
  // that were never stored now exist as empty texts.
  options.SaveAll(record);

  struct Value {
    const char* section;
    const char* entry;
    std::string expected;
  } texts[] = {
      {OptionStore::kFilesSection, "National Data Path", ""},
      {OptionStore::kFilesSection, "Temporary File Path", programFolder()},
      {OptionStore::kFilesSection, "KR8DAT Path", std::string(255, 'k')},
      {OptionStore::kAgentSection, "State", "TE"},
      {OptionStore::kAgentSection, "Mailing Permit", ""},
      {OptionStore::kUserSection, "E-Mail", ""},
      {OptionStore::kUserSection, "Customer Number", "12345"},
  };
  // The default "absent" tells a missing entry from one stored as empty, which a default of ""
  // could not.
  for (const Value& v : texts)
    EXPECT_EQ(std::string(app.GetProfileString(v.section, v.entry, "absent")), v.expected) << v.entry;
  for (const char* entry : {"Name", "Company", "Address", "City", "State", "ZIP Code", "Mailing Permit", "Phone",
                            "Customer Number", "Fax", "E-Mail"})
    EXPECT_NE(std::string(app.GetProfileString(OptionStore::kUserSection, entry, "absent")), "absent") << entry;
  // With -7 as the default, a result of 0 means that a zero was really written.
  EXPECT_EQ(app.GetProfileInt(OptionStore::kFilesSection, "Data in Use Type", -7), 0u);
  EXPECT_EQ(app.GetProfileInt(OptionStore::kUserSection, "List Owner", -7), 1u);
  EXPECT_EQ(app.GetProfileInt(OptionStore::kSystemSection, "AutoFormat", -7), 1u);
}

TEST_F(ProfileTest, TheStoredTemporaryFolderCountsWhenItExists) {
  const char* tmp = getenv("TMPDIR");
  std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/optionstore-temporary";
  // The folder may remain from an earlier run; mkdir then fails and the existing one is used.
  mkdir(base.c_str(), 0700);
  std::string full = base + "/full";
  mkdir(full.c_str(), 0700);
  // The file makes this folder non-empty, so the cases cover both a folder with content and, on
  // its own line, one given with a trailing slash.
  FILE* file = fopen((full + "/x.tmp").c_str(), "wb");
  if (file) fclose(file);
  // Either kind of slash at the end is kept as it is; only a path without one gets a backslash. A
  // missing folder and an empty text both fall back to the program's folder.
  struct Case {
    std::string stored;
    std::string expected;
  } cases[] = {
      {base + "/", base + "/"},          // an empty folder counts
      {full, full + "\\"},               // no trailing separator: one is added
      {full + "\\", full + "\\"},
      {base + "/gone/", programFolder()},  // a folder that no longer exists
      {"", programFolder()},
  };
  for (const Case& c : cases) {
    application().WriteProfileString(OptionStore::kFilesSection, "Temporary File Path", c.stored.c_str());
    // A new store for each case keeps one case's result from reaching the next.
    EXPECT_EQ(std::string(OptionStore().GetTemporaryFilePath()), c.expected) << c.stored;
  }
}

TEST_F(ProfileTest, ListStampsNeedASettingsFile) {
  // No file is opened on this object, so loading and saving both report false and the stamp keeps
  // a count of zero.
  FileObject list;
  OptionStore options;
  EXPECT_FALSE(options.LoadListStamp(list));
  ListStampRecord record{};
  options.GetListStamp(record);
  EXPECT_EQ(+record.recordCount, 0);
  EXPECT_FALSE(options.SaveListStamp(list, record));
}
