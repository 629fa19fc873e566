// The engine's initialisation: the national data (status, text and date of each failure, a good
// folder after a failed one) and InitializeDataFiles over the add-on data in their fixed order.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "BigEndian.h"
#include "EngineFixture.h"
#include "cAddressCheck.h"

using engine_test::TempFolder;
using engine_test::UsFolder;

namespace {

// A file that can't be opened gives an empty vector, not an error, so the caller has to check the
// size before it writes into the bytes.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// One engine goes through the folders in turn, so each Initialize starts from what the one before
// left behind: the third row shows that two failures don't spoil a later good folder. The date and
// build checks after the loop read the state of the last row, so that row has to stay a successful
// one.
TEST(EngineInitialize, StatusTextAndDateOfEachFolder) {
  UsFolder good;
  TempFolder empty;
  TempFolder otherDates;
  for (const char* name : {"duZari.dat", "duZari.str", "duZari.nat"}) {
    std::vector<unsigned char> bytes = ReadBytes(good.path + name);
    // WriteU16 below stores two bytes at kDayAt, so the copy must reach past them; this also stops
    // the test when a file couldn't be read.
    ASSERT_GT(bytes.size(), size_t(coderdata::kDayAt + 2)) << name;
    // Only the .nat copy gets day 1 while the .dat copy keeps the good folder's date, so the two
    // disagree. The row expecting status 4 holds only while the fixture's own day isn't 1.
    if (std::strcmp(name, "duZari.nat") == 0) coderdata::WriteU16(bytes.data() + coderdata::kDayAt, 1);
    otherDates.Write(name, bytes);
  }
  struct Case {
    const char* name;
    std::string folder;
    int status;
    const char* textStart;
    bool initialized;
  };
  const Case cases[] = {
      {"no duZari.dat", empty.folder(), 3, "Could not open the duZari.dat file. ", false},
      {"dates differ", otherDates.folder(), 4,
       "The internal database date of the duZari.dat and duZari.nat files do not match.", false},
      {"a good folder after failed ones", good.path, 0, "No error.", true},
      {"a good folder again", good.path, 0, "No error.", true},
  };
  cAddressCheck engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine.Initialize(c.folder.c_str(), c.folder.c_str(), ""), c.status);
    std::string text = engine.GetInitializeErrorString();
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
    // any detail after the fixed text is printed on failure but not compared.
    EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << text;
    EXPECT_EQ(engine.IsInitialized(), c.initialized);
  }
  EXPECT_EQ(engine.GetDatabaseYear(), engine_test::kDataYear);
  EXPECT_EQ(engine.GetDatabaseMonth(), engine_test::kDataMonth);
  EXPECT_EQ(engine.GetDatabaseDay(), engine_test::kDataDay);
  EXPECT_STREQ(engine.GetBuildNumber(), "2149");
}

TEST(EngineInitialize, CoderErrorCodes) {
  struct Case {
    int code;
    const char* detail;
    int status;
    const char* text;
  };
  // Only the -1 row expects its detail at the end of the text; the "length" given with -3 is left
  // out. The unknown codes, a positive one among them, give status 1 with the number in the text,
  // so 7 becomes "Unknown error #7."
  const Case cases[] = {
      {0, "", 0, "No error."},
      {-1, "duZari.str: no such file", 3, "Could not open the duZari.nat or duZari.str file. duZari.str: no such file"},
      {-2, "", 3, "Could not open the duZari.dat file."},
      {-3, "length", 3, "Could not open the duZari.dat file."},
      {-4, "", 3, "Could not open the REGIONAL.DAT or REGIONAL.STR file."},
      {-7, "", 1, "Unknown error #-7."},
      {7, "", 1, "Unknown error #7."},
      {-9, "", 1, "Unknown error #-9."},
      {-8, "", 2, "Not all the memory buffers could be initialized. Check for low memory on your system."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string text;
    EXPECT_EQ(cAddressCheckBase::StatusOfCoderError(c.code, c.detail, text), c.status);
    EXPECT_EQ(text, c.text);
  }
}

TEST(EngineInitialize, DataFilesInTheirOrder) {
  UsFolder us;
  UsFolder staleDpv;
  engine_test::WriteDpvDate(staleDpv.folder, 2026, 10, 31);
  // Nothing is written here, so it stands for a folder that is named but lacks its file, unlike an
  // empty path, which names no folder.
  TempFolder razidOzizuvless;
  struct Case {
    const char* name;
    std::string us, dpv, razidOzizuv, lacsLink;
    bool cass;
    int status;
    const char* text;
    bool dpvOpen, suiteLinkOpen, razidOzizuvOpen, lacsLinkOpen, cassAfter;
  };
  // With CASS on, the US path alone is enough to open DPV, SuiteLink and LACSLink, and a failure
  // leaves CASS off. The rows also pin the order: missing LACSLink data leave DPV open, and a
  // missing vkRazidOzizuv.db leaves both DPV and LACSLink open, so those were opened before the
  // step that failed.
  const Case cases[] = {
      {"every folder empty", "", "", "", "", false, 0, "No error.", false, false, false, false, false},
      {"CASS with only the US folder", us.path, "", "", "", true, 0, "No error.", true, true, false, true, true},
      {"no LACSLink data", us.path, "", "", razidOzizuvless.folder(), true, 3, "Could not open LacsLink database.", true,
       true, false, false, false},
      {"dph.dte out of date", staleDpv.path, staleDpv.path, us.path, us.path, true, 5, "DPV data tables are out of date",
       false, true, false, false, false},
      {"no vkRazidOzizuv.db", us.path, us.path, razidOzizuvless.folder(), us.path, false, 3,
       "Could not open RazidOzizuv database.", true, false, false, true, false},
      {"a DPV folder ending in /", us.path, us.path, "", "", false, 0, "No error.", true, false, false, false, false},
      {"a DPV folder ending in \\", us.path, us.folder.folder() + "\\", "", "", false, 0, "No error.", true, false,
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cAddressCheck engine;
    engine.SetCASSEnable(c.cass);
    engine.SetPathToUSFiles(c.us.c_str());
    engine.SetPathToDPVFiles(c.dpv.c_str());
    engine.SetPathToRazidOzizuvDataFiles(c.razidOzizuv.c_str());
    engine.SetPathToLACSLinkDataFiles(c.lacsLink.c_str());
    // The RBDI and Canadian paths borrow the RazidOzizuv one. Only two rows give it a folder, and
    // both fail at an earlier step, so neither set may open.
    engine.SetPathToRBDIFiles(c.razidOzizuv.c_str());
    engine.SetPathToCanadaFiles(c.razidOzizuv.c_str());
    EXPECT_EQ(engine.InitializeDataFiles(), c.status);
    EXPECT_STREQ(engine.GetInitializeErrorString(), c.text);
    EXPECT_EQ(!engine.IsDpvMissing(), c.dpvOpen);
    EXPECT_EQ(!engine.IsSuiteLinkMissing(), c.suiteLinkOpen);
    EXPECT_EQ(engine.IsRazidOzizuvAvailable(), c.razidOzizuvOpen);
    EXPECT_EQ(engine.GetCASSEnable(), c.cassAfter);
    EXPECT_EQ(!engine.IsLacsLinkMissing(), c.lacsLinkOpen);
    EXPECT_FALSE(engine.IsRbdiAvailable()) << "RBDI is skipped after every failure here";
    EXPECT_FALSE(engine.IsCanadianDataAvailable());
    if (c.dpvOpen) {
      EXPECT_EQ(engine.GetDpvDataYear(), engine_test::kDataYear);
      EXPECT_EQ(engine.GetDpvDataMonth(), engine_test::kDataMonth);
      EXPECT_EQ(engine.GetDpvDataDay(), engine_test::kDataDay);
    }
    // Status 0 alone doesn't mean the engine can verify: without a US path InitializeDataFiles
    // succeeds, yet IsInitialized is false and a verification is refused with code "I".
    if (c.us.empty()) {
      EXPECT_FALSE(engine.IsInitialized());
      engine.ClearProperties();
      engine.SetAddress("150 MAIN ST");
      engine.SetZip("10001");
      EXPECT_FALSE(engine.VerifyAddress());
      EXPECT_STREQ(engine.GetErrorCode(), "I");
      EXPECT_STREQ(engine.GetErrorString(), "Address check is not initialized");
    }
  }
}

TEST(EngineInitialize, RbdiAndCanadianDataAfterTheUsData) {
  UsFolder us;
  TempFolder rbdiFolder, staleRbdi;
  engine_test::WriteRbdi(rbdiFolder, "10001,1001,0,0", "2026-12-05");
  engine_test::WriteRbdi(staleRbdi, "10001,1001,0,0", "2026-08-05");
  struct Case {
    const char* name;
    std::string rbdi, canada;
    int status;
    const char* text;
    bool rbdiAvailable;
  };
  const Case cases[] = {
      {"RBDI a month newer", rbdiFolder.folder(), "", 0, "No error.", true},
      {"RBDI three months older", staleRbdi.folder(), "", 5, "RBDI database date does not match US database date.",
       false},
      {"no vkRBDI.dat", us.path + "nothing/", "", 3, "Could not open the vkRBDI.dat file.", false},
      {"Canadian folder without its data", "", us.path, 3, "Could not open the vkCanada3.db file.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cAddressCheck engine;
    engine.SetPathToUSFiles(us.path.c_str());
    engine.SetPathToRBDIFiles(c.rbdi.c_str());
    engine.SetPathToCanadaFiles(c.canada.c_str());
    EXPECT_EQ(engine.InitializeDataFiles(), c.status);
    EXPECT_STREQ(engine.GetInitializeErrorString(), c.text);
    EXPECT_EQ(engine.IsRbdiAvailable(), c.rbdiAvailable);
    EXPECT_STREQ(engine.GetCanadianDatabaseDate(), "");
  }
}

// The US data are of 2026-11: RBDI data up to two months older or newer are accepted, across the
// year's end too; a gap of years is not hidden by the months, and data before 2005 never pass.
TEST(EngineInitialize, RbdiDataDateAgainstTheUsDate) {
  UsFolder us;
  struct Case {
    const char* rbdiDate;
    bool accepted;
  };
  // Whole months are compared, with years counted in: 2027-01 is 12 + 1 - 11 = 2 months ahead and
  // passes, 2027-02 is 3 and fails even on its first day. 2025-11 has the same month number but
  // lies 12 months back.
  const Case cases[] = {
      {"2026-11-01", true},  {"2026-12-31", true},  {"2027-01-15", true},  {"2027-02-01", false},
      {"2026-09-30", true},  {"2026-08-31", false}, {"2028-01-01", false}, {"2025-11-01", false},
      {"2004-11-01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rbdiDate);
    TempFolder folder;
    engine_test::WriteRbdi(folder, "", c.rbdiDate);
    cAddressCheck engine;
    engine.SetPathToUSFiles(us.path.c_str());
    engine.SetPathToRBDIFiles(folder.folder().c_str());
    EXPECT_EQ(engine.InitializeDataFiles(), c.accepted ? 0 : 5);
    EXPECT_EQ(engine.IsRbdiAvailable(), c.accepted);
    // The date stays readable after a refusal, so a caller can still show which data were turned
    // down.
    EXPECT_STREQ(engine.GetRBDIDatabaseDate(), c.rbdiDate);
  }
}
