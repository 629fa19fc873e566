// The quality services' own rules as tables: return codes to nixie positions, the report page
// counts of the address check and the area code update, the duplicate check's page breaks and
// order of its detail list, and the results page that never answers fewer than one page.
#include <gtest/gtest.h>

#include "QualityResultsPage.h"
#include "Serv_CASS_Data_App.h"
#include "Serv_DupChk_Opt.h"
#include "Serv_DupChk_Update_Process.h"
#include "Serv_NCOA_Update_Process.h"
#include "Serv_PhoneChk_Report_Page.h"

namespace {

// The misses matter as much as the hits: 26 and 93 lie just past accepted codes, and they must
// give 0 like -1 and 100. Codes 21 and 66 share position 21, so a position does not lead back to
// one code.
TEST(QualityCounts, ReturnCodesTakeTheirNixiePositions) {
  struct Case {
    int code, position;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {21, 21}, {25, 25}, {26, 0},  {66, 21},
               {77, 22}, {91, 23}, {92, 24}, {93, 0}, {-1, 0}, {100, 0}};
  for (const Case& c : cases) EXPECT_EQ(Serv_NCOA_Update_Process::NixiePosition(c.code), c.position) << c.code;
}

// The rows sit on both sides of each page edge: 20 and 21, then 70 and 71 for the area code
// report, 25 and 26, then 83 and 84 for the address check. A negative count still gives one page,
// and 100000000 rows stop at 32767, the largest int16_t.
TEST(QualityCounts, ReportPagesFollowTheRowsEachPageHolds) {
  struct Case {
    int32_t rows;
    int16_t addressCheckPages, areaCodePages;
  } cases[] = {{-5, 1, 1}, {0, 1, 1}, {20, 1, 1}, {21, 1, 2}, {25, 1, 2}, {26, 2, 2},
               {70, 2, 2}, {71, 2, 3}, {83, 2, 3}, {84, 3, 3}, {100000000, 32767, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    EXPECT_EQ(Serv_CASS_Data_App::ReportPagesFor(c.rows), c.addressCheckPages);
    EXPECT_EQ(Serv_PhoneChk_Report_Page::PagesFor(c.rows), c.areaCodePages);
  }
}

// Page numbers start at 1, item indexes at 0, and the stop index is included. 26 items give page 1
// with 0 to 24 and page 2 with item 25 alone; no items give no breaks at all.
TEST(QualityCounts, TheDuplicateDetailListIsPagedWhole) {
  using Breaks = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
  struct Case {
    int32_t items;
    Breaks breaks;
  } cases[] = {{0, {}}, {1, {{1, 0, 0}}}, {25, {{1, 0, 24}}}, {26, {{1, 0, 24}, {2, 25, 25}}},
               {60, {{1, 0, 24}, {2, 25, 49}, {3, 50, 59}}}};
  for (const Case& c : cases) {
    // The breaks are flattened into tuples so that the whole list compares in one step.
    Breaks got;
    for (const DupCheckPageBreak& b : Serv_DupChk_Update_Process::PageBreaks(c.items))
      got.emplace_back(b.PAGE_NO, b.START, b.STOP);
    EXPECT_EQ(got, c.breaks) << c.items;
  }
}

// The suite and name rules number their texts differently: "Match Exact" is choice 2 for the suite
// but choice 1 for the names. A single table used for both would fail the second row.
TEST(QualityCounts, TheDuplicateRulesAreStoredAsTheirTexts) {
  struct Case {
    int16_t by, suite, names;
    const char *keep, *suiteText, *nameText;
  } cases[] = {{0, 0, 0, "Lowest", "Ignore", "Match to Blank"},
               {1, 2, 1, "Highest", "Match Exact", "Match Exact"},
               {1, 1, 0, "Highest", "Match to Blank", "Match to Blank"},
               {7, -3, 9, "Lowest", "Ignore", "Match to Blank"}};  // stored out of range: the first choice
  for (const Case& c : cases) {
    ServiceSelection selection = {};
    selection.DUP_BY = c.by;
    selection.DUP_STE = c.suite;
    selection.DUP_MTCH = c.names;
    DupCheckOptions options = Serv_DupChk_Opt::OptionsOf(selection);
    EXPECT_STREQ(options.KEEP_BY, c.keep);
    EXPECT_STREQ(options.STE_NO, c.suiteText);
    EXPECT_STREQ(options.N_MATCH, c.nameText);
  }
}

// -7 and 0 are raised to 1, while 1 and 4 pass unchanged. The page is built with null for its
// first two arguments, so counting pages must not depend on them.
TEST(QualityCounts, AResultsPageAnswersAtLeastOnePage) {
  for (int16_t stored : {-7, 0, 1, 4}) {
    QualityResultCounts counts;
    counts.detailPages = stored;
    QualityResultsPage page(nullptr, nullptr, counts);
    EXPECT_EQ(page.GetPageCount(), stored < 1 ? 1 : stored) << stored;
  }
}

}  // namespace
