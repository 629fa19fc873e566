// The CASS summary: the form page judged by xmllint, its values read back, the not-available
// page, a save that cannot be written, the Reserved texts and counters, the memory report.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "cAddressCheck.h"

using engine_test::TempFolder;
using engine_test::UsFolder;

namespace {

// Binary mode keeps the bytes as they were written, which the exact page comparison needs. A file
// that cannot be opened gives an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Local date as MM/DD/YYYY. tm_mon counts from 0 and tm_year from 1900, so month 10, day 30, year
// 126 gives 11/30/2026.
std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm today = *std::localtime(&now);
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", today.tm_mon + 1, today.tm_mday, today.tm_year + 1900);
  return text;
}

// Fragments, not whole markers: "_Field" finds any leftover name that contains it.
const char* const kPlaceholders[] = {
    "CERTIFIED_COMPANY_NAME", "KR8Version", "_Field",
};

}  // namespace

TEST(CassForm, PageValuesAndSave) {
  UsFolder us;
  cAddressCheck engine;
  engine.SetCASSEnable(1);
  engine.SetPathToUSFiles(us.path.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
  // These three records exist only to be wiped by ResetCASSForm. The form must later show 1
  // record; without the reset it would count them too.
  for (const char* address : {"100 MAIN ST", "110 MAIN ST", "5 MARKET ST"}) {
    engine.ClearProperties();
    engine.SetAddress(address);
    engine.SetZip(std::string(address) == "5 MARKET ST" ? "63101" : "10001");
    engine.VerifyAddress();
  }
  engine.ResetCASSForm();
  // Clears the address properties only; the counters are the business of the reset above.
  engine.ClearProperties();
  engine.SetAddress("100 MAIN ST");
  engine.SetZip("10001");
  ASSERT_TRUE(engine.VerifyAddress());
  // Texts are set by number. The checks below show 17, 18 and 19 as the city, state and ZIP of one
  // address line.
  engine.SetCassText(3, "Pat Processor");
  engine.SetCassText(6, "Spring list");
  engine.SetCassText(17, "Dallas");
  engine.SetCassText(18, "TX");
  // Copied into a string, so the searches do not depend on what later engine calls do to the
  // returned text.
  std::string form = engine.GetCASSForm();
  for (const char* placeholder : kPlaceholders) EXPECT_EQ(form.find(placeholder), std::string::npos) << placeholder;
  EXPECT_NE(form.find("QuillonData"), std::string::npos);
  EXPECT_NE(form.find("Locivex ver 9.10.00.N"), std::string::npos);
  EXPECT_NE(form.find("Pat Processor"), std::string::npos);
  EXPECT_NE(form.find("Dallas, TX</div>"), std::string::npos);
  EXPECT_NE(form.find(Today() + " / " + Today()), std::string::npos) << "date list processed";
  EXPECT_NE(form.find("11/30/2026 / 11/30/2026"), std::string::npos) << "the national data date";
  EXPECT_NE(form.find("Total Records Submitted</span>1</div>"), std::string::npos) << "counted after the reset";
  EXPECT_NE(form.find("Total Coded</span>1</div>"), std::string::npos);
  EXPECT_NE(form.find("Validation Period</span>" + Today() + " | "), std::string::npos);
  EXPECT_STREQ(engine.GetReserved("CurrentDate"), Today().c_str());
  EXPECT_STREQ(engine.GetReserved("dbdate"), "11/30/2026");

  TempFolder folder;
  std::string path = folder.folder() + "/form.html";
  ASSERT_TRUE(engine.SaveCASSForm(path.c_str()));
  // 2>&1 sends xmllint's complaints into the pipe that is read below, and the quotes keep the path
  // one shell word.
  std::string command = "xmllint --html --noout '" + path + "' 2>&1";
  FILE* lint = popen(command.c_str(), "r");
  ASSERT_NE(lint, nullptr) << "xmllint (libxml2-utils) is needed";
  // Zero-filled and read one byte short of its size, so the text is always terminated.
  char complaint[4096] = {};
  size_t said = std::fread(complaint, 1, sizeof complaint - 1, lint);
  // popen succeeds once the shell starts, so a failing xmllint shows only in this status. The byte
  // count is checked as well, because a warning can be printed with exit status 0.
  int status = pclose(lint);
  EXPECT_EQ(status, 0) << complaint;
  EXPECT_EQ(said, 0u) << complaint;

  // With the state empty its comma must go too: "Dallas 75201", not "Dallas, 75201".
  engine.SetCassText(18, "");
  engine.SetCassText(19, "75201");
  EXPECT_NE(std::string(engine.GetCASSForm()).find("Dallas 75201</div>"), std::string::npos);

  EXPECT_FALSE(engine.SaveCASSForm((folder.folder() + "/no/such/folder/form.html").c_str()));
  EXPECT_FALSE(engine.SaveCASSForm(""));
}

// CASS was never enabled, yet the save succeeds: it writes a fixed notice in place of the form.
TEST(CassForm, NotAvailableWithoutCass) {
  cAddressCheck engine;
  TempFolder folder;
  std::string path = folder.folder() + "/form.html";
  ASSERT_TRUE(engine.SaveCASSForm(path.c_str()));
  // \x93 and \x94 are single bytes, the Windows-1252 curly quotes. A hex escape runs on over hex
  // digits, so it ends here only because "t" and "." are none.
  EXPECT_EQ(ReadText(path),
            "<html><body>The CASS 3553 form is currently not available.  You must process your mailing with the "
            "SetCASSEnable flag set to \x93true\x94.  Please refer to the help documentation for more information "
            "about enabling this option.</body></html>");
}

// A file-size limit of 100 bytes: the form is cut short, the save says so and leaves no file.
TEST(CassForm, AShortWriteLeavesNoFile) {
  TempFolder folder;
  std::string path = folder.folder() + "/form.html";
  // The size limit and the ignored signal belong to the whole process, so a child takes them and
  // the other tests keep theirs.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process at the limit; ignored, the write fails instead and the
    // engine gets to react.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = {100, 100};
    setrlimit(RLIMIT_FSIZE, &small);
    cAddressCheck engine;
    engine.SetCASSEnable(1);
    bool saved = engine.SaveCASSForm(path.c_str());
    std::FILE* left = std::fopen(path.c_str(), "rb");
    // The exit code carries the verdict, as a gtest failure in the child would not reach the
    // parent. _exit also skips the exit handlers and the stdio buffers inherited from the parent.
    _exit(!saved && !left ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(CassForm, ReservedTexts) {
  cAddressCheck engine;
  struct Case {
    const char* key;
    const char* value;
  };
  // Row order matters: CurrentDate and Zip4Period are asked first, while they are still empty.
  // After the table Zip4Period begins with today's date.
  const Case before[] = {
      {"CurrentDate", ""}, {"Zip4Period", ""}, {"Configuration", "STD"}, {"configuration", "STD"},
      {"RDICount", "0"}, {"SteLinkCount", "0"}, {"eLotCount", "0"}, {"CanadaCorrectable", " "},
      {"canadacorrectable", " "}, {"RBDI1000110010", ""}, {"RBDI1000110010A", ""}, {"rbdi10001100100", ""},
      {"CollectCassStruct", ""}, {"CertifiedCompany", "QuillonData"}, {"NumLists", "1"},
      {"ParsePattern", ""}, {"NoSuchKey", ""},
  };
  for (const Case& c : before) {
    SCOPED_TRACE(c.key);
    EXPECT_STREQ(engine.GetReserved(c.key), c.value);
  }
  EXPECT_EQ(std::string(engine.GetReserved("Zip4Period")).rfind(Today() + " | ", 0), 0u);
  EXPECT_EQ(std::string(engine.GetReserved("CassVersion")), "Locivex ver 9.10.00.N");
}

TEST(CassForm, MemoryReport) {
  // Removes any value from the surrounding environment, so the first report shows the default
  // mode.
  unsetenv("DUZARI_SERVERMODE");
  cAddressCheck engine;
  std::string report = engine.GetReserved("memory");
  // 17 is the length of "sticky_mode=off; ", the tail that is cut off next; "on" makes it 16
  // further down.
  ASSERT_GT(report.size(), 17u);
  EXPECT_LT(report.size(), 4096u);
  EXPECT_EQ(report.substr(report.size() - 17), "sticky_mode=off; ");
  EXPECT_EQ(report.substr(report.size() - 20, 3), "MB;") << "the last blank gives way to the mode";
  EXPECT_NE(report.find("proc_id=" + std::to_string(getpid()) + ";"), std::string::npos);
  EXPECT_NE(report.find("proc_quota_paged_pool=0MB;"), std::string::npos);
  EXPECT_EQ(report.find("mach_total_physical=0MB"), std::string::npos);
  // The variable holds a list of words, and "Sticky" counts in any case. The final 1 lets setenv
  // overwrite, which the second value below needs.
  setenv("DUZARI_SERVERMODE", "preload Sticky", 1);
  report = engine.GetReserved("memory");
  EXPECT_EQ(report.substr(report.size() - 16), "sticky_mode=on; ");
  setenv("DUZARI_SERVERMODE", "nonsticky", 1);
  report = engine.GetReserved("memory");
  EXPECT_EQ(report.substr(report.size() - 17), "sticky_mode=off; ") << "a whole word only";
  unsetenv("DUZARI_SERVERMODE");
}
