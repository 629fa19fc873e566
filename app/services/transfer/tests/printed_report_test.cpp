// The printed service report on the PDF printer, read back by pdftotext -bbox: what each page
// holds by service and page number, the banner and the header block with its level, the
// margins, the title lines, the walk-sequence listing and the bureau's text beside the update
// archive, and the report's short file names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "OrderTestSupport.h"
#include "PdfPageSupport.h"
#include "ReportHeaderRows.h"

namespace {

using pdftest::find;
using pdftest::Word;

// A family's report page that prints a marked line for each part it is asked for.
class MarkedReportPage : public ServiceReportPage {
 public:
  explicit MarkedReportPage(std::string name) : m_name(std::move(name)) {}
  void PrintTitle(CDC* dc) override { line(dc, "title"); }
  void LoadResults() override {}
  void PrintSummary(CDC* dc) override { line(dc, "summary"); }
  void PrintScoreTables(CDC* dc) override { line(dc, "scores"); }
  void PrintDetailPage(CDC* dc, UINT page) override { line(dc, "detail" + std::to_string(page)); }

 private:
  void line(CDC* dc, const std::string& part) {
    std::string text = "Mark-" + m_name + "-" + part;
    dc->TextOut(100, -m_nLinePos, text.c_str(), int(text.size()));
    m_nLinePos = int16_t(m_nLinePos + 20);
  }
  std::string m_name;
};

// A service with the report parts a family provides: title, summary and detail, its result's
// job number, its report pages and its consumer-enhancement detail.
class ReportJob : public ordertest::FakeService {
 public:
  double GetResultJobNumber() override { return 12345; }
  void PrintReportTitle(CDC* dc) override {
    SelectReportFont(dc, 4);
    DrawReportTitle(dc, "Marked Report Title");
  }
  void PrintReportSummary(CDC* dc) override { mark(dc, "Mark-summary"); }
  void PrintReportDetail(CDC* dc) override { mark(dc, "Mark-detail"); }
  void PrintConsumerEnhancementDetail(CDC* dc, CPrintInfo* info) override {
    mark(dc, ("Mark-consumer-detail" + std::to_string(info->m_nCurPage)).c_str());
  }
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC*, CPrintInfo*) override {
    static const char* const kNames[] = {"correction", "duplicates", "phones", "check"};
    return std::make_unique<MarkedReportPage>(kNames[kind]);
  }

 private:
  void mark(CDC* dc, const char* text) {
    dc->TextOut(GetReportLeftMargin(), -GetReportLinePos(), text, int(std::strlen(text)));
    SetReportLinePos(int16_t(GetReportLinePos() + 20));
  }
};

class PrintedReport : public ordertest::OrderRoad {
 protected:
  void SetUp() override {
    OrderRoad::SetUp();
    ASSERT_TRUE(pdftest::havePoppler()) << "pdftotext, pdfinfo and pdftoppm are needed: install poppler-utils";
    table = std::make_unique<keytest::ListTable>(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(3));
    job.m_pList = &table->list;
    StoreOrderDetails(table->list, 4, 0);
    JobRecord record = {};
    record.JOB_SN = 123;
    std::strcpy(record.STRUCT_VERS, "2.1");
    ServicesStore store(&table->list);
    ASSERT_TRUE(store.SaveJobRecord(record));
    job.LoadJobRecord();  // the rows read the records the job holds
  }
  void TearDown() override {
    table.reset();
    OrderRoad::TearDown();
  }
  std::vector<Word> print(const std::string& name, int16_t service, UINT pages) {
    job.m_nServiceId = service;
    std::string pdf = folder + "/" + name + ".pdf";
    pdftest::printPages(pdf, pages, [this](CDC* dc, CPrintInfo* info) { job.PrintReport(dc, info); });
    EXPECT_EQ(pdftest::pageCount(pdf), int(pages));
    return pdftest::words(pdf);
  }
  // The marked lines of a page, in order, joined by blanks.
  static std::string marks(const std::vector<Word>& all, int page) {
    std::string text;
    for (const Word& w : all)
      if (w.page == page && (w.text.rfind("Mark", 0) == 0 || w.text == "VANTREL")) text += (text.empty() ? "" : " ") + w.text;
    return text;
  }

  ReportJob job;
  std::unique_ptr<keytest::ListTable> table;
};

TEST_F(PrintedReport, EachPageHoldsWhatItsServiceAndNumberGive) {
  const std::string banner = "VANTREL Mark", summary = "VANTREL Marked Mark-summary Mark-detail";
  const std::string correction = "VANTREL Mark-correction-title Mark-correction-summary Mark-correction-scores";
  struct Case {
    int16_t service;
    std::vector<std::string> pages;  // pages 1 to 5
  } cases[] = {
      {9, {correction, "", correction, "", ""}},
      {14, {summary, "Mark-consumer-detail2", "Mark-consumer-detail3", "Mark-consumer-detail4", "Mark-consumer-detail5"}},
      {15, {"VANTREL Marked Mark-check-summary Mark-check-detail1", "Mark-check-detail2", "Mark-check-detail3",
            "Mark-check-detail4", "Mark-check-detail5"}},
      {16, {"VANTREL Mark-duplicates-title Mark-duplicates-detail1", "Mark-duplicates-detail2",
            "Mark-duplicates-detail3", "Mark-duplicates-detail4", "Mark-duplicates-detail5"}},
      {17, {"VANTREL Mark-duplicates-title Mark-duplicates-detail1", "Mark-duplicates-detail2",
            "Mark-duplicates-detail3", "Mark-duplicates-detail4", "Mark-duplicates-detail5"}},
      {19, {"VANTREL Mark-phones-title Mark-phones-detail1", "Mark-phones-detail2", "Mark-phones-detail3",
            "Mark-phones-detail4", "Mark-phones-detail5"}},
      {0, {summary, "", correction, "", ""}},
      {4, {summary, "", correction, "", ""}},
      {22, {summary, "", correction, "", ""}},
      {23, {summary, "", correction, "", ""}},
      {1, {summary, "", correction, "", ""}},
      {5, {summary, "", correction, "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    std::vector<Word> all = print("pages" + std::to_string(c.service), c.service, 5);
    for (int page = 1; page <= 5; ++page) EXPECT_EQ(marks(all, page), c.pages[size_t(page - 1)]) << "page " << page;
    // Nothing at all on the pages the table leaves empty (the walk-sequence and bureau files
    // are absent here).
    for (int page = 2; page <= 5; ++page)
      if (c.pages[size_t(page - 1)].empty()) {
        EXPECT_EQ(pdftest::pageText(all, page), "") << "page " << page;
      }
  }
}

TEST_F(PrintedReport, TheFirstPageOpensWithTheBannerAndTheHeaderAtTheMargin) {
  std::vector<Word> all = print("first", 10, 1);
  // On 8 inches the margin is 75: the banner 0.75 inch below the top, the rows 0.75 inch from
  // the left (the eight-letter labels start there).
  EXPECT_NEAR(pdftest::units(find(all, 1, "VANTREL").y), 77, 3);
  for (const char* label : {"Company:", "Address:"}) EXPECT_NEAR(pdftest::units(find(all, 1, label).x), 75, 1) << label;
  Word level = find(all, 1, "Level:");
  ASSERT_EQ(level.page, 1);
  Word after = find(all, 1, "Deluxe");
  ASSERT_EQ(after.page, 1) << pdftest::pageText(all, 1);
  EXPECT_NEAR(after.y, level.y, 1);
  std::string text = pdftest::pageText(all, 1);
  for (const char* expected : {"Harbor Books", "Customer No.: C-1001", "Job No.: 12345", "Service Version: 2.1",
                               "Boston, MA 02108", "E-Mail: ann@example.com"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  // The level needs a page that started with the banner.
  EXPECT_TRUE(job.IsReportLevelShown());
  print("second", 10, 2);
  EXPECT_FALSE(job.IsReportLevelShown());
  char row[kHeaderRowSize] = {};
  job.ResetReportHeaderRow();
  for (int r = 0; r < 5; ++r) ASSERT_TRUE(job.NextHeaderRow(row));
  EXPECT_EQ(std::string(row).substr(std::string(row).size() - 7), "Level: ");
  EXPECT_TRUE(job.NextHeaderRow(row) && job.NextHeaderRow(row));
  EXPECT_FALSE(job.NextHeaderRow(row)) << "seven rows, then the count starts again";
  EXPECT_TRUE(job.NextHeaderRow(row));
}

TEST_F(PrintedReport, TheSummaryWritesOneEmptyTitleLineForServiceFourAndTwoForOthers) {
  // The distance from the service's title to the header's first row.
  auto gap = [this](int16_t service) {
    std::vector<Word> all = print("gap" + std::to_string(service), service, 1);
    return find(all, 1, "Name:").y - find(all, 1, "Marked").y;
  };
  double four = gap(4), ten = gap(10), zero = gap(0);
  EXPECT_NEAR(ten, zero, 0.5);
  // One more empty line of the 16-point title font.
  EXPECT_GT(ten - four, 14);
  EXPECT_LT(ten - four, 22);
}

TEST_F(PrintedReport, TheWalkSequenceListingPrintsEveryLineBesideTheList) {
  struct Case {
    int16_t service;
    const char* file;
  } cases[] = {{10, "WS00123"}, {0, "WS0000000123"}, {9, "WS00123"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    // The last line has no line end; trailing blanks and control characters go.
    ordertest::writeFile(folder + "/" + c.file, "First walk line   \r\nSecond walk line\t\r\n\r\nLast walk line");
    UINT page = c.service == 9 ? 2 : 4;
    std::vector<Word> all = print("walk" + std::to_string(c.service), c.service, page);
    std::string text = pdftest::pageText(all, int(page));
    EXPECT_EQ(text, "First walk line Second walk line Last walk line ");
    Word first = find(all, int(page), "First"), last = find(all, int(page), "Last");
    EXPECT_NEAR(pdftest::units(first.x), 75, 1);
    EXPECT_GT(last.y, find(all, int(page), "Second").y + 10) << "the empty line keeps its place";
    ::unlink((folder + "/" + c.file).c_str());
  }
}

TEST_F(PrintedReport, TheBureausTextIsReadBesideTheUpdateArchive) {
  std::string archive = folder + "/returned";
  ASSERT_EQ(::mkdir(archive.c_str(), 0700), 0);
  NcoaResult result = {};
  std::strcpy(result.UD_FNAME, (archive + "/ud12345.zip").c_str());
  ServicesStore store(&table->list);
  ASSERT_TRUE(store.SaveNcoaResult(result, 1));
  // A file of the same name in the current folder is someone else's.
  char previous[4096] = {};
  ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(::chdir(folder.c_str()), 0);
  ordertest::writeFile(folder + "/C12345", "Wrong folder line\n");

  std::vector<Word> all = print("noBureau", 1, 2);
  EXPECT_EQ(pdftest::pageText(all, 2), "") << "nothing beside the archive";
  ordertest::writeFile(archive + "/c12345", "Bureau line one\nBureau line two");
  all = print("bureau", 1, 2);
  EXPECT_EQ(pdftest::pageText(all, 2), "Bureau line one Bureau line two ");
  // Half the margin from the top; each line a little closer than its height.
  EXPECT_NEAR(pdftest::units(find(all, 2, "Bureau").y), 37 + 2, 3);
  // Services without a bureau text, and one without a stored result.
  for (int16_t service : {0, 4, 22, 23, 2, 3}) {
    SCOPED_TRACE(service);
    EXPECT_EQ(pdftest::pageText(print("none" + std::to_string(service), service, 2), 2), "");
  }
  ASSERT_EQ(::chdir(previous), 0);
}

TEST_F(PrintedReport, ReportFileNamesShortenLongNames) {
  struct Case {
    const char* path;
    BOOL full;
    const char* shown;
  } cases[] = {
      {"/lists/abcdefghijklmnopqrstuvwxyz01234.dbf", FALSE, "abcdefghijklmnopqrstuvwxyz0~1.dbf"},
      {"/lists/abcdefghijklmnopqrstuvwxyz01234.dbf", TRUE, "abcdefghijklmnopqrstuvwxyz01234.dbf"},
      {"C:\\lists\\abcdefghijklmnopqrstuvwxyz0123.dbf", FALSE, "abcdefghijklmnopqrstuvwxyz0123.dbf"},
      {"short.dbf", FALSE, "short.dbf"},
  };
  for (const Case& c : cases) EXPECT_STREQ(job.GetReportFileName(c.path, c.full), c.shown) << c.path;
}

}  // namespace
