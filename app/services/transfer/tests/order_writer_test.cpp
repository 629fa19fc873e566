// The order instruction and its copy: golden texts of three kinds of order, the payment line
// masked in every file and in full only in memory for the package, the copy without payment
// lines, an order that cannot be written whole, and a killed writer's temporary file.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "OrderTestSupport.h"
#include "OrderWriter.h"

using ordertest::FakeService;

namespace {

const char kCard[] = "4111111111111111";

class OrderFile : public ordertest::OrderRoad {
 protected:
  // The text with the test's folder and today's date put back as placeholders.
  std::string Neutral(std::string text) const {
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    char date[32];
    snprintf(date, sizeof date, "%i/%i/%i", today.wMonth, today.wDay, today.wYear);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{folder, "<FOLDER>"}, {date, "<DATE>"}})
      for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
  }
  // Compared with tests/data/<name>; VANTREL_WRITE_GOLDEN=1 writes the fixture instead.
  void ExpectGolden(const std::string& text, const std::string& name) const {
    const std::string path = std::string(VANTREL_TEST_DATA) + "/" + name;
    const char* update = std::getenv("VANTREL_WRITE_GOLDEN");
    if (update && std::string(update) == "1") ordertest::writeFile(path, Neutral(text));
    EXPECT_EQ(Neutral(text), ordertest::readFile(path)) << name;
  }
};

}  // namespace

TEST_F(OrderFile, GoldenOrdersAndCopiesWithTheCardOnlyInThePackageText) {
  struct Case {
    const char* golden;
    int16_t service;
    double number;
    int16_t method;
    bool card;
  } cases[] = {
      {"order_change_of_address", 0, 1234567891, 0, true},
      {"order_business_append", 13, 481, 1, true},
      {"order_prepaid", 22, 9876543219, 4, false},
  };
  ordertest::writeFile(folder + "/PARCELON.INI", "[Sponsor Section]\r\nSource Name=  Harbor Group \r\nSource Id=HG7\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(3));
    StoreOrderDetails(table.list, c.method, 4.5);
    ServiceSelection selection = {};
    selection.BUSSIC_OPT.COMPANY = 1;
    selection.BUSSIC_OPT.SIC = 1;
    selection.BUSSIC_OPT.TOTAL_COST = 125.5;
    ServicesStore(&table.list).SaveServiceSelection(selection);
    FakeService job;
    StartJob(job, table.list, c.service, c.number);
    if (c.card) job.SetCardNumber(kCard);
    ASSERT_TRUE(job.WriteOrderFile()) << job.GetMessage();

    const JobRecord& record = job.GetJobRecord();
    const std::string order = ordertest::readFile(record.ORD_FNAME);
    const std::string copy = ordertest::readFile(OrderWriter::CopyPathFor(record.ORD_FNAME));
    ExpectGolden(order, std::string(c.golden) + ".ORD");
    ExpectGolden(copy, std::string(c.golden) + "_copy.ORD");
    // The package's text is the order file with the full payment line in place of the masked.
    std::string package = job.GetPackageOrderText();
    if (c.card) {
      EXPECT_NE(package.find(kCard), std::string::npos);
      size_t at = order.find("************1111");
      ASSERT_NE(at, std::string::npos);
      std::string unmasked = order;
      unmasked.replace(at, 16, kCard);
      EXPECT_EQ(package, unmasked);
    } else {
      EXPECT_EQ(package, order);
    }
    EXPECT_TRUE(ordertest::filesHolding(folder, kCard).empty());
    EXPECT_TRUE(ordertest::filesHolding(folder, "4111").empty());
    for (const char* paymentText : {"VISA", "MasterCard", "****", "Prepaid -", "P.O. No.", "Name on card"})
      EXPECT_EQ(copy.find(paymentText), std::string::npos) << paymentText;
    EXPECT_EQ(copy.substr(0, copy.find("PAYMENT METHOD")).find('$'), std::string::npos);
    job.ClearPackageOrderText();
    EXPECT_TRUE(job.GetPackageOrderText().empty());
    unlink(record.ORD_FNAME);
    unlink(OrderWriter::CopyPathFor(record.ORD_FNAME).c_str());
    table.list.Close();
    unlink((folder + "/LIST.DBF").c_str());
  }
}

TEST_F(OrderFile, JobNumberWidthsAndOptionLinesFollowTheService) {
  struct Case {
    int16_t service;
    const char* present;
    const char* absent;
  } cases[] = {
      {5, "Job No.:  00471\r\n", "Option(s)"},
      {3, "Job No.:  0000000471\r\n", "Option(s)"},
      {9, "\r\n          Include Walk Sequence", "Option(s)"},
      {16, "\r\n         Keep record:   Lowest\r\n        Suite Number:   Match Exact", "Name Match"},
      {17, "\r\n          Name Match:   Match to Blank\r\n         Keep record:   Lowest", "Walk Sequence"},
      {18, "Service Requested", "Keep record"},
  };
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(2));
  StoreOrderDetails(table.list, 4, 0);
  DupCheckOptions options = {};
  strcpy(options.KEEP_BY, "Lowest");
  strcpy(options.STE_NO, "Match Exact");
  strcpy(options.N_MATCH, "Match to Blank");
  ASSERT_TRUE(ServicesStore(&table.list).SaveDupCheckOptions(options));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    FakeService job;
    job.m_bWalkSequence = 1;
    StartJob(job, table.list, c.service, 471);
    job.JobRecordRef().WALKSEQ = 1;
    ASSERT_TRUE(job.WriteOrderFile()) << job.GetMessage();
    const std::string order = ordertest::readFile(job.GetJobRecord().ORD_FNAME);
    EXPECT_NE(order.find(c.present), std::string::npos) << order;
    EXPECT_EQ(order.find(c.absent), std::string::npos) << order;
    unlink(job.GetJobRecord().ORD_FNAME);
    unlink(OrderWriter::CopyPathFor(job.GetJobRecord().ORD_FNAME).c_str());
  }
}

TEST_F(OrderFile, AnOrderThatCannotBeWrittenWholeFailsAndKeepsTheFilesThere) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(2));
  StoreOrderDetails(table.list, 0, 0);
  FakeService job;
  StartJob(job, table.list, 15, 476);
  // A card order whose number was not entered again cannot be charged: nothing is written.
  EXPECT_FALSE(job.WriteOrderFile());
  EXPECT_FALSE(ordertest::exists(job.GetJobRecord().ORD_FNAME));

  job.SetCardNumber(kCard);
  const std::string copyPath = OrderWriter::CopyPathFor(job.GetJobRecord().ORD_FNAME);
  EXPECT_EQ(copyPath, folder + "/TMP00476.ORD");
  ASSERT_EQ(mkdir(copyPath.c_str(), 0700), 0);  // the copy's name is taken by a folder
  EXPECT_FALSE(job.WriteOrderFile());
  EXPECT_TRUE(job.GetPackageOrderText().empty());
  EXPECT_TRUE(ordertest::filesHolding(folder, kCard).empty());
  EXPECT_EQ(ordertest::temporaryFiles(folder), "");
}

// A writer killed before its rename left "<order>.tmp.<process>.<n>": the next write of the
// order removes it, and keeps the temporary file of a process that still runs.
TEST_F(OrderFile, TheTemporaryFileOfAKilledWriteGoesAtTheNextWrite) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(2));
  StoreOrderDetails(table.list, 0, 0);
  FakeService job;
  StartJob(job, table.list, 15, 477);
  job.SetCardNumber(kCard);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  const std::string order = job.GetJobRecord().ORD_FNAME;
  const std::string killed = order + ".tmp." + std::to_string(gone) + ".1";
  const std::string running = order + ".tmp." + std::to_string(getpid()) + ".99999";
  ordertest::writeFile(killed, "the first lines of an order, its card masked");
  ordertest::writeFile(running, "another writer's order");
  ASSERT_TRUE(job.WriteOrderFile());
  EXPECT_FALSE(ordertest::exists(killed));
  EXPECT_TRUE(ordertest::exists(running));
  ASSERT_EQ(unlink(running.c_str()), 0);
}
