// The business append in the services wizard, as a user goes through it: the options page's
// prices, estimate, exclusive Company Name & Address and its message, then the field-mapping
// page's Standard and Advanced field sets, their marks taken from the list's field list.
#include <string>

#include "BusinessAppendSelects.h"
#include "FieldList.h"
#include "ProgramFolder.h"
#include "ProgramServices.h"
#include "WizardTestSupport.h"
#include "business_append.h"

namespace {

using namespace wizardtest;

class BusinessAppendWizard : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    // The program's own family, not the test service, stands behind the business append.
    service.reset();
    RegisterProgramServices();
    ProgramFolder::Set((folder + "/").c_str());
    // Price lines 24 to 33: each select costs its index in dollars a record, minimum 50.00.
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    for (int line = 0; line < 44; ++line) prices << "50 0 0 " << line * 1000 << " 0 0 0\n";
  }
  void TearDown() override {
    ProgramFolder::Set(nullptr);
    WizardTest::TearDown();
  }
  bool checked(int id) { return ::SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  bool enabled(int id) { return ::IsWindowEnabled(control(id)) != FALSE; }
  std::string estimate() { return controlTextOf(IDC_BUSSIC_ESTIMATE); }
  static std::string money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%-8.2f", amount);
    return text;
  }
};

constexpr int kRecords = 45;

TEST_F(BusinessAppendWizard, TheOptionsPagePricesEachSelectAndEstimatesWhatIsTicked) {
  openList("BUSOPT.DBF", kRecords);
  choose("&Process/&Business Append");
  ASSERT_EQ(page(), 0);
  expectPageLaidOutOnTheForm("business append options");
  // The ten prices, each with the index the charge uses too (Employees Size Actual 31, Employee
  // Size Range 32).
  struct Price {
    int box;
    int index;
  } prices[] = {{834, 29}, {835, 28}, {836, 30}, {837, 31}, {838, 32}, {839, 24}, {840, 25}, {841, 26}, {842, 27}, {843, 33}};
  for (const Price& p : prices) {
    SCOPED_TRACE(p.box);
    const int position = busapp::PositionOfBox(UINT(p.box));
    EXPECT_EQ(controlTextOf(IDC_BUSSIC_PRICE + position), money(kRecords * p.index));
    EXPECT_FALSE(checked(p.box));
  }
  EXPECT_EQ(estimate(), money(0));
  // Nothing ticked: the message, and the page stays.
  answerBox("At least one option need to be selected.", IDOK);
  next();
  EXPECT_EQ(page(), 0);

  // Ticking, one box after another: the sum, then the discounts (three 5%, five 10%).
  struct Tick {
    int box;
    double expected;
  } ticks[] = {{839, 45 * 24}, {840, 45 * (24 + 25)}, {841, 45 * (24 + 25 + 26) * 0.95},
               {842, 45 * (24 + 25 + 26 + 27) * 0.95}, {843, 45 * (24 + 25 + 26 + 27 + 33) * 0.9}};
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.box);
    click(t.box);
    EXPECT_TRUE(checked(t.box));
    EXPECT_EQ(estimate(), money(t.expected));
  }
  // The description lists the ticked selects first, in box order, then the others.
  std::string description(8192, '\0');
  description.resize(size_t(::GetWindowTextA(control(IDC_BUSSIC_DESCRIPTION), &description[0], int(description.size()))));
  EXPECT_NE(description.find("3 Selects = 5% off. 5 Selects = 10% off. 7 Selects = 15% off."), std::string::npos);
  EXPECT_EQ(description.rfind("\r\n Primary SIC", 0), 0u) << description.substr(0, 80);
  EXPECT_LT(description.find("\r\n NAICS"), description.find("\r\n Company Name & Address"));
  EXPECT_NE(description.find("Employeee Size Actual\r\n -- Appends the exact reported total of employees"), std::string::npos);
  EXPECT_NE(description.find("Employeee Size Range\r\n -- Append a range code which gives you an estimated range of employee size"),
            std::string::npos);

  // Company Name & Address greys the nine others, keeps their marks, and is priced alone.
  click(834);
  EXPECT_EQ(estimate(), money(45 * 29));
  for (int box = 835; box <= 843; ++box) {
    SCOPED_TRACE(box);
    EXPECT_FALSE(enabled(box));
    EXPECT_FALSE(enabled(IDC_BUSSIC_PRICE + busapp::PositionOfBox(UINT(box))));
  }
  EXPECT_TRUE(checked(839));
  EXPECT_TRUE(enabled(834));
  EXPECT_TRUE(enabled(IDC_BUSSIC_ESTIMATE));
  click(834);
  EXPECT_TRUE(enabled(839));
  EXPECT_EQ(estimate(), money(45 * (24 + 25 + 26 + 27 + 33) * 0.9));

  // Next keeps the choice and its estimate in the list's selection.
  click(837);
  next();
  EXPECT_EQ(page(), 1);
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadServiceSelection());
  ServiceSelection stored{};
  const BusinessSelections chosen = store.NormalizeServiceSelection(stored).BUSSIC_OPT;
  EXPECT_EQ(chosen.SIC, 1);
  EXPECT_EQ(chosen.EMP_ACTUAL, 1);
  EXPECT_EQ(chosen.COMPANY, 0);
  EXPECT_DOUBLE_EQ(chosen.EMP_ACTUAL_COST, 45 * 31);
  EXPECT_DOUBLE_EQ(chosen.TOTAL_COST, 45 * (24 + 25 + 26 + 27 + 33 + 31) * 0.9);
  // Back on the page the stored choice shows again.
  previous();
  ASSERT_EQ(page(), 0);
  EXPECT_TRUE(checked(837));
  EXPECT_TRUE(checked(839));
  EXPECT_FALSE(checked(838));
}

TEST_F(BusinessAppendWizard, StandardAndAdvancedShowTheMarksOfTheFieldList) {
  openList("BUSMAP.DBF", 5);
  choose("&Process/&Business Append");
  click(839);
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  FileObject* list = document()->GetFileObject();
  auto expectMarks = [&](std::initializer_list<std::pair<int, int32_t>> boxes, const char* set) {
    SCOPED_TRACE(set);
    for (const auto& [box, field] : boxes) {
      SCOPED_TRACE(box);
      ASSERT_NE(control(box), nullptr);
      EXPECT_TRUE(visible(box));
      const bool mapped = list->GetFieldList() && list->GetFieldList()->IsMapped(field);
      EXPECT_EQ(checked(box), mapped);
    }
  };
  const std::initializer_list<std::pair<int, int32_t>> standard = {{202, 0},  {221, 1},  {205, 5},   {225, 6},
                                                                   {206, 7},  {219, 11}, {222, 3},   {831, 99},
                                                                   {338, 36}, {824, 37}, {213, 43},  {261, 44}};
  const std::initializer_list<std::pair<int, int32_t>> advanced = {{828, 96}, {829, 97}, {579, 38}, {833, 39},
                                                                   {825, 93}, {826, 94}, {827, 95}, {832, 100},
                                                                   {822, 101}, {823, 102}};
  expectMarks(standard, "standard");
  EXPECT_FALSE(checked(338));
  click(7614);
  EXPECT_EQ(control(338), nullptr);
  expectMarks(advanced, "advanced");
  click(7614);
  EXPECT_EQ(control(828), nullptr);
  expectMarks(standard, "standard again");
}

}  // namespace
