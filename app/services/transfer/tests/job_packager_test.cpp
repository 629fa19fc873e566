// The job package and the update archive: Info-ZIP judges the package (exactly the job table
// and the order, with the card only in the encrypted order), a failure while packing leaves the
// job files and no package, files beside it stay untouched, and an update archive made by
// Info-ZIP is unpacked only where its items may go.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ExportProcess.h"
#include "JobPackager.h"
#include "OrderTestSupport.h"
#include "OrderWriter.h"
#include "PackagePasswords.h"
#include "services_wait.h"
#include "ui_driver.h"

using ordertest::FakeService;

namespace {

const char kCard[] = "4111111111111111";

class Packaging : public ordertest::OrderRoad {
 protected:
  void SetUp() override {
    OrderRoad::SetUp();
    if (!ordertest::requireTool("/usr/bin/unzip", "unzip") || !ordertest::requireTool("/usr/bin/zip", "zip"))
      GTEST_SKIP();
    table = std::make_unique<keytest::ListTable>(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(45));
    StoreOrderDetails(table->list, 0, 2.0);
  }
  void TearDown() override {
    table.reset();
    OrderRoad::TearDown();
  }

  // The order road up to the package: job number, export, card entered.
  void ExportJob(FakeService& job, double number) {
    StartJob(job, table->list, 15, number);
    ExportProcess process(nullptr, &table->list, &job);
    ASSERT_TRUE(process.Run());
    while (process.AppendRecord()) {
    }
    ASSERT_EQ(process.GetOutcome(), ExportProcess::Outcome::Complete);
    job.SetCardNumber(kCard);
  }

  std::string Password(const FakeService& job) const {
    return PackagePasswords::Load().ForPackage(job.GetJobRecord().JOB_SN, job.m_nServiceId);
  }

  std::unique_ptr<keytest::ListTable> table;
};

}  // namespace

TEST_F(Packaging, ThePackageHoldsExactlyTheTableAndTheOrderAndPassesUnzip) {
  FakeService job;
  ExportJob(job, 471);
  const std::string tablePath = job.GetJobRecord().DB_FNAME;
  const std::string tableBytes = ordertest::readFile(tablePath);
  // An older archive that answers to the package's name (names are case-insensitive) and a
  // user's file of the job's name lie beside it: the first stops the packaging, the second is
  // left out, and neither is touched.
  ordertest::writeFile(folder + "/VT00471.zip", "an older package");
  ordertest::writeFile(folder + "/VT00471.txt", "the user's notes");
  JobPackager packager(&table->list, &job);
  EXPECT_FALSE(packager.PackageJob());
  EXPECT_EQ(std::string(packager.GetErrorText()), folder + "/VT00471.ZIP can't be created");
  EXPECT_EQ(ordertest::readFile(folder + "/VT00471.zip"), "an older package");
  EXPECT_EQ(ordertest::readFile(tablePath), tableBytes);
  EXPECT_TRUE(ordertest::exists(job.GetJobRecord().ORD_FNAME));
  ASSERT_EQ(rename((folder + "/VT00471.zip").c_str(), (folder + "/OLD00471.zip").c_str()), 0);

  ASSERT_TRUE(packager.PackageJob()) << packager.GetErrorText();
  const std::string package = job.GetJobRecord().ZIP_FNAME;
  EXPECT_EQ(package, folder + "/VT00471.ZIP");
  EXPECT_STREQ(packager.GetErrorText(), "");
  EXPECT_STREQ(packager.GetWaitText(), (folder + "/VT00471.ZIP").size() <= 70
                                           ? ("Zipping file " + package + " in progress.  Please Wait!").c_str()
                                           : "Zipping file VT00471.DBF in progress.  Please Wait!");

  const std::string password = Password(job);
  EXPECT_EQ(password, "816379");  // 471 times the default factor, as the bureau computes it
  std::string output;
  EXPECT_EQ(ordertest::run("/usr/bin/unzip -t -P " + password + " '" + package + "'", &output), 0) << output;
  EXPECT_EQ(ordertest::run("/usr/bin/unzip -Z1 '" + package + "'", &output), 0);
  EXPECT_EQ(output, "VT00471.DBF\nVT00471.ORD\n");
  EXPECT_EQ(ordertest::run("/usr/bin/unzip -p -P " + password + " '" + package + "' VT00471.DBF", &output), 0);
  EXPECT_TRUE(output == tableBytes);
  EXPECT_EQ(ordertest::run("/usr/bin/unzip -p -P " + password + " '" + package + "' VT00471.ORD", &output), 0);
  EXPECT_NE(output.find(std::string("VISA  - ") + kCard), std::string::npos) << output;
  EXPECT_NE(ordertest::run("/usr/bin/unzip -t -P 999 '" + package + "'", &output), 0);

  // The job files are gone, the copy stays for the upload, the neighbours are untouched.
  EXPECT_FALSE(ordertest::exists(tablePath));
  EXPECT_FALSE(ordertest::exists(job.GetJobRecord().ORD_FNAME));
  EXPECT_TRUE(ordertest::exists(folder + "/TMP00471.ORD"));
  EXPECT_EQ(ordertest::readFile(folder + "/OLD00471.zip"), "an older package");
  EXPECT_EQ(ordertest::readFile(folder + "/VT00471.txt"), "the user's notes");
  EXPECT_TRUE(ordertest::filesHolding(folder, kCard).empty());
  EXPECT_TRUE(job.GetPackageOrderText().empty());
  EXPECT_EQ(ordertest::temporaryFiles(folder), "");

  // Once the bureau confirmed the upload, the package goes.
  EXPECT_TRUE(packager.RemoveUploadedPackage());
  EXPECT_FALSE(ordertest::exists(package));
  EXPECT_TRUE(ordertest::exists(folder + "/VT00471.txt"));
}

TEST_F(Packaging, AFailureWhilePackingLeavesBothJobFilesAndNoPackage) {
  FakeService job;
  ExportJob(job, 472);
  const std::string tableBytes = ordertest::readFile(job.GetJobRecord().DB_FNAME);
  JobPackager packager(&table->list, &job);
  // The disk takes the order files but not the whole archive.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{}, limit{};
  getrlimit(RLIMIT_FSIZE, &old);
  limit = old;
  limit.rlim_cur = 1400;
  setrlimit(RLIMIT_FSIZE, &limit);
  bool packed = packager.PackageJob();
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(packed);
  EXPECT_NE(std::string(packager.GetErrorText()).find("VT00472.ZIP"), std::string::npos) << packager.GetErrorText();
  EXPECT_EQ(ordertest::readFile(job.GetJobRecord().DB_FNAME), tableBytes);
  EXPECT_TRUE(ordertest::exists(job.GetJobRecord().ORD_FNAME));
  EXPECT_FALSE(ordertest::exists(folder + "/VT00472.ZIP"));
  EXPECT_EQ(ordertest::temporaryFiles(folder), "");
  EXPECT_TRUE(ordertest::filesHolding(folder, kCard).empty());

  // A job table that is gone: nothing to pack, and the display name is quoted where it has a blank.
  unlink(job.GetJobRecord().DB_FNAME);
  EXPECT_FALSE(packager.PackageJob());
  EXPECT_EQ(std::string(packager.GetErrorText()), "NO file will be zipped up to " + folder + "/VT00472.ZIP");
  char quoted[64];
  JobPackager::QuoteIfBlank("C:\\My Lists\\VT00472.ZIP", quoted, sizeof quoted);
  EXPECT_STREQ(quoted, "\"C:\\My Lists\\VT00472.ZIP\"");
}

TEST_F(Packaging, OnlyFileNamesChangeCase) {
  const std::string lower = folder + "/lists";
  ASSERT_EQ(mkdir(lower.c_str(), 0700), 0);
  keytest::ListTable inLower(lower + "/list.dbf", ordertest::listColumns(), ordertest::listRows(2));
  FakeService job;
  StartJob(job, inLower.list, 15, 473);
  ExportProcess process(nullptr, &inLower.list, &job);
  ASSERT_TRUE(process.Run());
  while (process.AppendRecord()) {
  }
  job.SetCardNumber(kCard);
  StoreOrderDetails(inLower.list, 0, 0);
  JobPackager packager(&inLower.list, &job);
  ASSERT_TRUE(packager.PackageJob()) << packager.GetErrorText();
  EXPECT_EQ(std::string(job.GetJobRecord().ZIP_FNAME), lower + "/VT00473.ZIP");
  EXPECT_TRUE(ordertest::exists(lower + "/VT00473.ZIP"));
}

TEST_F(Packaging, AnUpdateArchiveIsUnpackedOnlyWhereItsItemsMayGo) {
  // The list carries the job number in its name, so that an item named like it would pass the
  // job-number rule.
  const std::string job = "0123456789";
  keytest::ListTable list(folder + "/LIST" + job + ".DBF", ordertest::listColumns(), ordertest::listRows(2));
  const std::string listBytes = ordertest::readFile(folder + "/LIST" + job + ".DBF");
  const std::string work = folder + "/work";
  ASSERT_EQ(mkdir(work.c_str(), 0700), 0);
  ordertest::writeFile(work + "/UD" + job + ".DBF", "the update table");
  ordertest::writeFile(work + "/VT" + job + ".dbf", "a second table of the job");
  ordertest::writeFile(work + "/LIST" + job + ".DBF", "not the list");
  ordertest::writeFile(work + "/zzzUD" + job + ".TXT", "climbing out");
  ordertest::writeFile(work + "/README.TXT", "no job number");
  const std::string password = PackagePasswords::Load().ForUpdate(("UD" + job + ".QEV").c_str());
  EXPECT_EQ(password, "1105738619");
  const std::string archive = folder + "/UD" + job + ".QEV";
  std::string output;
  ASSERT_EQ(ordertest::run("cd '" + work + "' && /usr/bin/zip -q -P " + password + " '" + archive + "' UD" + job +
                               ".DBF VT" + job + ".dbf LIST" + job + ".DBF zzzUD" + job + ".TXT README.TXT",
                           &output),
            0)
      << output;
  // The fourth item's stored name becomes "../UD<job>.TXT" (names are not enciphered).
  std::string bytes = ordertest::readFile(archive);
  for (size_t at = bytes.find("zzzUD"); at != std::string::npos; at = bytes.find("zzzUD", at)) bytes.replace(at, 3, "../");
  ordertest::writeFile(archive, bytes);

  JobPackager packager(&list.list, nullptr);
  EXPECT_TRUE(packager.HasSpaceForUpdate());
  EXPECT_FALSE(packager.UnzipUpdate(archive.c_str()));
  EXPECT_EQ(std::string(packager.GetErrorText()),
            archive + " holds items that were not unpacked: LIST" + job + ".DBF ../UD" + job + ".TXT README.TXT");
  EXPECT_EQ(std::string(packager.GetUpdateTablePath()), folder + "/UD" + job + ".DBF");
  EXPECT_EQ(ordertest::readFile(folder + "/UD" + job + ".DBF"), "the update table");
  EXPECT_EQ(ordertest::readFile(folder + "/VT" + job + ".dbf"), "a second table of the job");
  EXPECT_EQ(ordertest::readFile(folder + "/LIST" + job + ".DBF"), listBytes);
  EXPECT_FALSE(ordertest::exists(folder + "/README.TXT"));
  EXPECT_FALSE(ordertest::exists(std::string(VANTREL_TEST_SANDBOX_DIR) + "/UD" + job + ".TXT"));
  EXPECT_FALSE(ordertest::exists(folder + "/../UD" + job + ".TXT"));

  // With another factor set for this user the password is another: the archive cannot be opened.
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, PackagePasswords::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  DWORD factor = 7;
  RegSetValueExA(key, PackagePasswords::kChangeOfAddressFactor, 0, REG_DWORD, reinterpret_cast<BYTE*>(&factor), sizeof factor);
  RegCloseKey(key);
  EXPECT_EQ(PackagePasswords::Load().ForUpdate(archive.c_str()), std::to_string(56789 * 7));
  EXPECT_FALSE(packager.UnzipUpdate(archive.c_str()));
  EXPECT_EQ(std::string(packager.GetErrorText()), archive + " cannot be opened!");
  RegDeleteKeyA(HKEY_CURRENT_USER, PackagePasswords::kKeyPath);
  EXPECT_FALSE(packager.UnzipUpdate((folder + "/UD0000000000.QEV").c_str()));
  EXPECT_EQ(std::string(packager.GetErrorText()), folder + "/UD0000000000.QEV cannot be opened!");
}

TEST_F(Packaging, TheWaitWindowNamesThePackageWhileItIsWritten) {
  uitest::Driver driver;
  FakeService job;
  JobPackager packager(&table->list, &job);
  const std::string name = "\"/home/someone/Mailing Lists/Spring 2026/VT0123456789.ZIP\"";
  packager.ZipProgressWindow(0, name.c_str());
  HWND wait = driver.findByText(nullptr, "Zipping file " + name + " in progress.  Please Wait!");
  ASSERT_NE(wait, nullptr);
  HWND dialog = GetParent(wait);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_WAIT_PROGRESS)));
  driver.runUntilIdle();
  EXPECT_TRUE(driver.renderToPng(dialog, std::string(getenv("TMPDIR")) + "/wait-zipping.png"));
  packager.CloseZipProgressWindow();
  EXPECT_FALSE(IsWindow(dialog));
}

// An update archive written elsewhere (Python's zipfile) with odd items: a name twice in two
// cases, a folder item, an absolute path, a name too long for the folder, and an item larger
// than the file-size limit lets be written (an item's name is told in MAX_PATH characters). The first of the twins is the update table, nothing
// else is written, and every item left out is named however long the text grows.
TEST_F(Packaging, AnOddArchiveFromElsewhereGivesItsFirstTableAndNamesAllItLeftOut) {
  const std::string job = "0123456789";
  const std::string archive = folder + "/UD" + job + ".QEV";
  const std::string longName = "UD" + job + std::string(250, 'L') + ".TXT";
  std::string script =
      "import zipfile, sys\n"
      "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
      "z.writestr('UD0123456789.DBF', 'first')\n"
      "z.writestr('ud0123456789.dbf', 'second')\n"
      "z.writestr('UD0123456789.DIR/', '')\n"
      "z.writestr('/tmp/UD0123456789.ABS', 'absolute')\n"
      "z.writestr(sys.argv[2], 'long')\n"
      "z.writestr('UD0123456789.BIG', bytes(4 * 1024 * 1024))\n"
      "z.close()\n";
  ordertest::writeFile(folder + "/make.py", script);
  std::string output;
  ASSERT_EQ(ordertest::run("/usr/bin/python3 '" + folder + "/make.py' '" + archive + "' " + longName, &output), 0)
      << output;
  const std::string listing = [&] {
    std::string names;
    ordertest::run("ls -A '" + folder + "'", &names);
    return names;
  }();

  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  limited.rlim_cur = 1 << 20;
  setrlimit(RLIMIT_FSIZE, &limited);
  JobPackager packager(&table->list, nullptr);
  const bool unpacked = packager.UnzipUpdate(archive.c_str());
  setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(unpacked);
  EXPECT_EQ(std::string(packager.GetErrorText()), archive + " holds items that were not unpacked: ud" + job +
                                                      ".dbf UD" + job + ".DIR/ tmp/UD" + job + ".ABS " +
                                                      longName.substr(0, MAX_PATH - 1) +
                                                      " UD" + job + ".BIG");
  EXPECT_EQ(std::string(packager.GetUpdateTablePath()), folder + "/UD" + job + ".DBF");
  EXPECT_EQ(ordertest::readFile(folder + "/UD" + job + ".DBF"), "first");
  std::string after;
  ordertest::run("ls -A '" + folder + "'", &after);
  const std::string table = "UD" + job + ".DBF\n";
  ASSERT_NE(after.find(table), std::string::npos);
  EXPECT_EQ(after.erase(after.find(table), table.size()), listing) << "nothing but the table is written, no temporary file stays";
  EXPECT_FALSE(ordertest::exists("/tmp/UD" + job + ".ABS"));
}

// A packaging killed before its rename left its temporary file, the first part of an archive
// whose entries are enciphered: the next one removes it. The package is the user's alone to
// read, and a link at its name, even one that leads nowhere, stops the packaging with the link
// and both job files kept.
TEST_F(Packaging, ALeftoverOfAKilledPackagingGoesAndThePackageIsTheUsersAlone) {
  // What a killed packaging leaves: half of the archive an earlier packaging wrote.
  std::string written;
  {
    FakeService earlier;
    ExportJob(earlier, 475);
    JobPackager packager(&table->list, &earlier);
    ASSERT_TRUE(packager.PackageJob()) << packager.GetErrorText();
    written = ordertest::readFile(folder + "/VT00475.ZIP");
    ASSERT_EQ(unlink((folder + "/VT00475.ZIP").c_str()), 0);
  }
  ASSERT_GT(written.size(), 100u);
  written.resize(written.size() / 2);
  ASSERT_EQ(written.find(kCard), std::string::npos) << "no card in the clear";
  FakeService job;
  ExportJob(job, 474);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string leftover = folder + "/VT00474.ZIP.tmp." + std::to_string(gone) + ".0";
  ordertest::writeFile(leftover, written);
  ASSERT_EQ(symlink((folder + "/nowhere").c_str(), (folder + "/VT00474.ZIP").c_str()), 0);

  JobPackager packager(&table->list, &job);
  EXPECT_FALSE(packager.PackageJob());
  EXPECT_EQ(std::string(packager.GetErrorText()), folder + "/VT00474.ZIP can't be created");
  char target[300] = {};
  EXPECT_GT(readlink((folder + "/VT00474.ZIP").c_str(), target, sizeof target - 1), 0) << "the link stays";
  EXPECT_FALSE(ordertest::exists(folder + "/nowhere"));
  EXPECT_TRUE(ordertest::exists(job.GetJobRecord().DB_FNAME));
  EXPECT_TRUE(ordertest::exists(job.GetJobRecord().ORD_FNAME));
  EXPECT_FALSE(ordertest::exists(leftover));
  EXPECT_EQ(ordertest::temporaryFiles(folder), "");

  ASSERT_EQ(unlink((folder + "/VT00474.ZIP").c_str()), 0);
  ASSERT_TRUE(packager.PackageJob()) << packager.GetErrorText();
  struct stat package = {};
  ASSERT_EQ(stat((folder + "/VT00474.ZIP").c_str(), &package), 0);
  EXPECT_EQ(package.st_mode & 0777, 0600u);
  std::string output;
  EXPECT_EQ(ordertest::run("/usr/bin/unzip -t -P " + Password(job) + " '" + folder + "/VT00474.ZIP'", &output), 0)
      << output;
}
