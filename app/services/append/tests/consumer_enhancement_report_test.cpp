// The consumer enhancement's printed report on the PDF printer, read back by pdftotext: the
// summary on page 1, the detail lines on the pages the job asks the print job for (55 lines on
// the first detail page, 58 on each later one, the page number at the foot), percentages of 0
// as 0.00, a summary without detail lines, and a store whose stated report size was edited
// above the lines it holds.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include "../../transfer/tests/PdfPageSupport.h"
#include "ConsEnDetailReport.h"
#include "ConsEnTestSupport.h"
#include "Serv_Consum_En.h"
#include "Serv_Consum_En_Update_Process.h"
#include "ServicesStore.h"

namespace {

using pdftest::Word;

class ConsumerReport : public updatetest::StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    ASSERT_TRUE(pdftest::havePoppler()) << "pdftotext, pdfinfo and pdftoppm are needed: install poppler-utils";
    list = std::make_unique<keytest::ListTable>(folder + "/CONSUMER.DBF", consentest::listColumns(),
                                                consentest::listRows(4));
    JobRecord record = {};
    record.SERV_TYPE_NO = 14;
    record.JOB_SN = 4711;
    record.PROCESSED = 4;
    ServicesStore store(&list->list);
    ASSERT_TRUE(store.SaveJobRecord(record));
  }
  void TearDown() override {
    list.reset();
    StoreFolder::TearDown();
  }
  // A stored report of `lines` lines "Line-001", "Line-002"..., its size as the update states it.
  void StoreLines(int lines) {
    ServicesStore store(&list->list);
    ConsEnReportSize size = {};
    ASSERT_TRUE(store.BeginConsEnReport(size));
    for (int i = 1; i <= lines; ++i) {
      ReportLine line = {};
      std::snprintf(line.DESC, sizeof line.DESC, "Line-%03d", i);
      line.COUNT = i;
      line.PERCENT = 1.0;
      ASSERT_TRUE(store.AppendConsEnReportLine(line));
    }
    store.CloseOpenGroups();
    size.NO_LINES = int16_t(lines);
    size.NO_PAGES = 99;  // the print job counts the lines, not this
    if (lines > 0) {
      ASSERT_TRUE(store.UpdateConsEnReportSize(size));
    }
  }
  // The results page made as the wizard makes it, then the report printed with the page count
  // it gave the job.
  std::vector<Word> Print(int& pages) {
    Serv_Consum_En job(nullptr);
    job.m_pList = &list->list;
    job.m_nServiceId = 14;
    job.LoadJobRecord();
    job.LoadResults();
    job.CreateResultsPage();
    pages = job.m_nDetailPageCount;
    const std::string pdf = folder + "/report.pdf";
    pdftest::printPages(pdf, UINT(std::max(pages, 0)), [&](CDC* dc, CPrintInfo* info) { job.PrintReport(dc, info); });
    EXPECT_EQ(pdftest::pageCount(pdf), pages);
    return pdftest::words(pdf);
  }
  // The page's lines: its words by their top, left to right, joined by blanks.
  static std::vector<std::string> TextLines(const std::vector<Word>& words, int page) {
    std::vector<std::pair<double, std::vector<const Word*>>> rows;
    for (const Word& w : words) {
      if (w.page != page) continue;
      auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return std::abs(r.first - w.y) < 2.0; });
      if (row == rows.end()) {
        rows.push_back({w.y, {}});
        row = rows.end() - 1;
      }
      row->second.push_back(&w);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (auto& row : rows) {
      std::sort(row.second.begin(), row.second.end(), [](const Word* a, const Word* b) { return a->x < b->x; });
      std::string line;
      for (const Word* w : row.second) line += (line.empty() ? "" : " ") + w->text;
      lines.push_back(line);
    }
    return lines;
  }
  static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  // The numbers of the "Line-" words on a page, in order.
  static std::vector<int> LinesOn(const std::vector<Word>& words, int page) {
    std::vector<int> numbers;
    for (const Word& w : words)
      if (w.page == page && w.text.rfind("Line-", 0) == 0) numbers.push_back(std::atoi(w.text.c_str() + 5));
    return numbers;
  }

  std::unique_ptr<keytest::ListTable> list;
};

TEST_F(ConsumerReport, TheDetailLinesFallOnTheRulesPages) {
  struct Case {
    int lines;
    int pages;
    int lastPageFirst, lastPageLast;  // the lines of the print job's last page
  };
  const Case kCases[] = {{55, 2, 1, 55}, {56, 3, 56, 56}, {113, 3, 56, 113}, {114, 4, 114, 114}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    StoreLines(c.lines);
    int pages = 0;
    const std::vector<Word> words = Print(pages);
    ASSERT_EQ(pages, c.pages);
    EXPECT_TRUE(LinesOn(words, 1).empty()) << pdftest::pageText(words, 1);
    EXPECT_NE(pdftest::pageText(words, 2).find("Consumer Enhancement Detail Report"), std::string::npos);
    std::vector<int> expected;
    for (int i = c.lastPageFirst; i <= c.lastPageLast; ++i) expected.push_back(i);
    EXPECT_EQ(LinesOn(words, c.pages), expected);
    const std::string footer = "Page " + std::to_string(c.pages - 1);
    EXPECT_NE(pdftest::pageText(words, c.pages).find(footer), std::string::npos) << pdftest::pageText(words, c.pages);
    int printed = 0;
    for (int page = 2; page <= c.pages; ++page) printed += int(LinesOn(words, page).size());
    EXPECT_EQ(printed, c.lines);
  }
}

// An update table without records: every percent of the summary is 0.00 (no division by a
// zero PROCESSED); the detail report holds its one heading that is always there.
TEST_F(ConsumerReport, AnEmptyUpdateTablePrintsEveryPercentAsZero) {
  consentest::writeUpdateTable(folder + "/UD00001.DBF", {});
  FileObject update;
  ASSERT_TRUE(update.Open((folder + "/UD00001.DBF").c_str()));
  {
    Serv_Consum_En_Update_Process process(nullptr, &list->list, &update);
    ASSERT_TRUE(process.Start()) << process.GetMessage();
    ASSERT_TRUE(process.Commit()) << process.GetMessage();
    ASSERT_TRUE(process.Finish()) << process.GetMessage();
  }
  update.Close();
  int pages = 0;
  const std::vector<Word> words = Print(pages);
  ASSERT_EQ(pages, 2);
  const std::vector<std::string> lines = TextLines(words, 1);
  for (const char* line : {"Head Of Household Exact Age 0 0.00%", "Financial Data 0 0.00%",
                           "Bank Card in Household (Y = yes) 0 0.00%", "Single/Multi Family Dwelling Unit 0 0.00%"})
    EXPECT_TRUE(HasLine(lines, line)) << line << "\n" << Joined(lines);
  for (const Word& w : words) EXPECT_FALSE(w.text.find("nan%") != std::string::npos || w.text.find("inf%") != std::string::npos) << w.text;
  EXPECT_TRUE(HasLine(TextLines(words, 2), "FINANCIAL DATA")) << Joined(TextLines(words, 2));
}

// A list whose store holds no detail report prints the summary page: the print job has one
// page, never none.
TEST_F(ConsumerReport, NoStoredLinesStillPrintTheSummary) {
  int pages = 0;
  const std::vector<Word> words = Print(pages);
  ASSERT_EQ(pages, 1);
  const std::vector<std::string> lines = TextLines(words, 1);
  EXPECT_TRUE(HasLine(lines, "Consumer Enhancements Report")) << Joined(lines);
  EXPECT_TRUE(HasLine(lines, "Number of records processed: 4")) << Joined(lines);
  EXPECT_TRUE(HasLine(lines, "Head Of Household Exact Age 0 0.00%")) << Joined(lines);
}

// Counts in the summary, each of PROCESSED; "Financial Data" is the bank-card count.
TEST_F(ConsumerReport, TheSummaryPrintsEachCountWithItsPercentOfTheProcessedRecords) {
  ConsEnResult result = {};
  result.PROCESSED = 8;
  result.IN_LIST = 4;
  result.T_HH_EXACT_AGE = 2;
  result.BANK_CARD[2] = 3;
  result.T_FINANCE = 9;
  result.T_DWELL_TYPE = 8;
  ServicesStore(&list->list).SaveConsEnResult(result);
  int pages = 0;
  const std::vector<std::string> lines = TextLines(Print(pages), 1);
  for (const char* line : {"Head Of Household Exact Age 2 25.00%", "Financial Data 3 37.50%",
                           "Bank Card in Household (Y = yes) 3 37.50%", "Single/Multi Family Dwelling Unit 8 100.00%"})
    EXPECT_TRUE(HasLine(lines, line)) << line << "\n" << Joined(lines);
}

// A store edited by hand to state another size than the 10 lines it holds: the job asks for
// the pages of the lines that are there and prints each once.
TEST_F(ConsumerReport, AStatedSizeOtherThanTheLinesPresentPrintsThoseThere) {
  const struct {
    const char* stated;
    int pages, printed;
  } kCases[] = {{"500", 2, 10}, {"32767", 2, 10}, {"-5", 1, 0}, {"0", 1, 0}, {"3", 2, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stated);
    StoreLines(10);
    const std::string storePath = folder + "/VT_DAT.xml";
    std::string xml = updatetest::readFile(storePath);
    const std::regex stated("<NO_LINES>\\s*10\\s*</NO_LINES>");
    ASSERT_TRUE(std::regex_search(xml, stated)) << xml.substr(0, 2000);
    updatetest::writeFile(storePath, std::regex_replace(xml, stated, std::string("<NO_LINES>") + c.stated + "</NO_LINES>"));
    int pages = 0;
    const std::vector<Word> words = Print(pages);
    ASSERT_EQ(pages, c.pages);
    std::vector<int> expected;
    for (int i = 1; i <= c.printed; ++i) expected.push_back(i);
    EXPECT_EQ(LinesOn(words, 2), expected);
  }
}

TEST(ConsumerPercents, InDoubleOfTheirBaseAndZeroWithoutOne) {
  const struct {
    int32_t count, base;
    double percent;
  } kCases[] = {{0, 0, 0.0}, {5, 0, 0.0}, {5, -1, 0.0}, {1, 4, 25.0}, {30000000, 40000000, 75.0},
                {2147483647, 2147483647, 100.0}};
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(consen::PercentOf(c.count, c.base), c.percent) << c.count << "/" << c.base;
}

}  // namespace
