// The submit page's two printed forms on the PDF printer, read back by pdftotext (-bbox for
// positions), pdfinfo and pdftoppm: the order form's header, table, totals and payment by
// kind of job, its footer picture, and the acknowledgement form's two variants with their
// fixed data, its empty second page, its logo and the crossed role box.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "OrderTestSupport.h"
#include "PdfPageSupport.h"
#include "SubmitPageBase.h"
#include "printed_forms_resources.h"
#include "user_resources.h"
#include "vt32_shell.h"

namespace {

using pdftest::find;
using pdftest::Word;

const char kCard[] = "4111111111111111";
const HINSTANCE kPictures = reinterpret_cast<HINSTANCE>(0x7f01);
const HINSTANCE kTexts = reinterpret_cast<HINSTANCE>(0x7f02);

class PrintedForms : public ordertest::OrderRoad {
 protected:
  void SetUp() override {
    OrderRoad::SetUp();
    ASSERT_TRUE(pdftest::havePoppler()) << "pdftotext, pdfinfo and pdftoppm are needed: install poppler-utils";
    table = std::make_unique<keytest::ListTable>(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(45));
    job.m_pList = &table->list;
    StoreOrderDetails(table->list, 0, 4.5);
    job.LoadBillingInfo();
    job.LoadPayment();
    job.SetCardNumber(kCard);  // as the payment page leaves it
    JobRecord& record = job.JobRecordRef();
    record.SERV_TYPE_NO = 3;
    std::strcpy(record.SERV_DESC, "Premium Change of Address");
    record.PROC_COST = 25.5;
    record.TOTAL_COST = 30.0;
    record.JOB_SN = 123;
    std::strcpy(record.STRUCT_VERS, "2.1");
    std::strcpy(record.EXE_DATE, "03/04/13");
    std::strcpy(record.ORIG_FNAME, (folder + "/LIST.DBF").c_str());
    job.m_nServiceId = 3;
    page = std::make_unique<SubmitPageBase>(nullptr, &table->list, &job);
    previousResources = AfxGetResourceHandle();
  }
  void TearDown() override {
    page.reset();
    table.reset();
    AfxSetResourceHandle(previousResources);
    win32::unregisterResources(kPictures);
    win32::unregisterResources(kTexts);
    OrderRoad::TearDown();
  }
  void withPictures() { register_printed_forms_resources(kPictures); }
  // The installation's fixed data of the acknowledgement form.
  void withDeploymentTexts() {
    auto set = std::make_shared<win32::ResourceSet>();
    set->script = "printed-forms-deployment";
    set->strings[IDS_MAKER_NAME] = "Quillon Data";
    set->strings[IDS_MAKER_ADDRESS] = "400 Harbor Way";
    set->strings[IDS_MAKER_PHONE] = "800-555-0199";
    set->strings[IDS_MAKER_FAX] = "800-555-0198";
    set->strings[IDS_PAF_LICENSEE_NAME] = "Northwind Licensing";
    set->strings[IDS_PAF_LICENSEE_CONTACT] = "Dana Reyes";
    set->strings[IDS_PAF_LICENSEE_TITLE] = "Director";
    set->strings[IDS_PAF_LICENSEE_PHONE] = "312-555-0142";
    set->strings[IDS_PAF_SIGNATORY_NAME] = "Morgan Pike";
    set->strings[IDS_PAF_SIGNATORY_TITLE] = "President";
    set->strings[IDS_PAF_BUREAU_CITY_LINE] = "Portland, OR 97201-1234";
    set->strings[IDS_PAF_NAICS] = "518210";
    set->strings[IDS_PAF_ID_PREFIX] = "QD7K";
    set->strings[IDS_PAF_BROKER_ID] = "BA00000000004711";
    win32::registerResources(kTexts, set);
    AfxSetResourceHandle(kTexts);
  }
  void storeBusinessOptions(bool company) {
    ServiceSelection selection = {};
    BusinessSelections& options = selection.BUSSIC_OPT;
    options.SIC = options.FAX = options.NAICS = 1;
    options.COMPANY = company ? 1 : 0;
    options.SIC_COST = 1.25;
    options.FAX_COST = 2.5;
    options.NAICS_COST = 3.75;
    options.COMPANY_COST = 9.5;
    options.EMP_ACTUAL_COST = 7.0;  // not chosen: never printed
    ServicesStore store(&table->list);
    ASSERT_TRUE(store.SaveServiceSelection(selection));
  }
  std::vector<Word> printOrderForm(const std::string& name) {
    std::string pdf = folder + "/" + name + ".pdf";
    page->m_nHeaderRows = 0;
    pdftest::printPages(pdf, 1, [this](CDC* dc, CPrintInfo* info) { page->PrintOrderFormPage(dc, info); });
    lastPdf = pdf;
    return pdftest::words(pdf);
  }
  std::vector<Word> printAcknowledgement(const std::string& name, UINT pages = 1) {
    std::string pdf = folder + "/" + name + ".pdf";
    pdftest::printPages(pdf, pages, [this](CDC* dc, CPrintInfo* info) { page->PrintAcknowledgementPage(dc, info); });
    lastPdf = pdf;
    return pdftest::words(pdf);
  }
  // The text after a word on the same line of the page.
  static std::string nextOnLine(const std::vector<Word>& all, const Word& word) {
    const Word* best = nullptr;
    for (const Word& w : all)
      if (w.page == word.page && std::abs(w.y - word.y) < 2 && w.x > word.x && (!best || w.x < best->x)) best = &w;
    return best ? best->text : "";
  }
  // The table's height: from the headings' line to the totals' first line, each 10 units below
  // the top of their box.
  static int tableHeight(const std::vector<Word>& all) {
    return pdftest::units(find(all, 1, "SubTotal").y) - pdftest::units(find(all, 1, "Quantity").y);
  }

  ordertest::FakeService job;
  std::unique_ptr<keytest::ListTable> table;
  std::unique_ptr<SubmitPageBase> page;
  HINSTANCE previousResources = nullptr;
  std::string lastPdf;
};

TEST_F(PrintedForms, TheOrderFormShowsTheJobItsTotalsAndTheMaskedCard) {
  std::vector<Word> all = printOrderForm("order");
  EXPECT_EQ(pdftest::pageCount(lastPdf), 1);
  std::string text = pdftest::pageText(all, 1);
  for (const char* expected : {"Vantrel", "Order", "Form", "Quantity", "Type", "of", "Service", "Price", "SubTotal", "S",
                               "&", "H", "Total", "Payment", "Method", "45", "25.50", "4.50", "30.00", "Harbor",
                               "0000000123", "LIST.DBF", "Name", "on", "card:"})
    EXPECT_GT(pdftest::count(all, 1, expected), 0) << expected << " in " << text;
  EXPECT_NE(text.find("Premium Change of Address"), std::string::npos) << text;
  EXPECT_NE(text.find("************1111"), std::string::npos) << text;
  EXPECT_EQ(text.find("411111"), std::string::npos) << "the card's digits reached the PDF: " << text;

  // On 8 inches U is 75: the title 112 units below the top, the header rows at x = 75 (the
  // eight-column labels right-aligned, so the eight-letter ones start there).
  int titleTop = pdftest::units(find(all, 1, "Vantrel").y);
  EXPECT_GE(titleTop, 112);
  EXPECT_LE(titleTop, 120);
  for (const char* label : {"Company:", "Address:", "E-Mail:"}) {
    Word w = find(all, 1, label);
    ASSERT_EQ(w.page, 1) << label;
    EXPECT_NEAR(pdftest::units(w.x), std::strlen(label) == 8 ? 75 : 75 + 8, 1) << label;
  }
  const char* rows[] = {"Name:", "Company:", "Address:", "Phone:", "Fax:", "E-Mail:"};
  for (size_t r = 1; r < 6; ++r) EXPECT_LT(find(all, 1, rows[r - 1]).y, find(all, 1, rows[r]).y) << rows[r];
  EXPECT_NEAR(tableHeight(all), 75, 2);
  // The price on the service row, then the subtotal.
  EXPECT_EQ(pdftest::count(all, 1, "25.50"), 2);
}

TEST_F(PrintedForms, TheOrderFormByKindOfJob) {
  struct Case {
    const char* name;
    int16_t service;
    bool walkSequence;
    int options;  // 0: none stored, 3: three options, 1: company name and address
    std::vector<std::string> present, absent;
    int tableHeight;
    int prices;  // occurrences of "25.50"
  } cases[] = {
      {"prepaid", 22, false, 0, {"Subscription", "0.00"}, {"25.50", "30.00", "VISA"}, 75, 0},
      {"walk", 3, true, 0, {"w/WalkSequence", "30.00"}, {}, 75, 1},
      {"business", 13, false, 3, {"Option(s)", "SIC", "(Primary)", "Fax", "Append", "NAICS", "1.25", "2.50", "3.75"},
       {"7.00", "Company"}, 120, 1},
      {"company", 13, false, 1, {"Option(s)", "Company", "Name", "&", "Address", "9.50"}, {"SIC", "1.25", "NAICS"}, 90, 1},
      {"unstored", 13, false, 0, {"Option(s)"}, {"SIC"}, 75, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job.JobRecordRef().SERV_TYPE_NO = c.service;
    job.m_nServiceId = c.service;
    job.m_bWalkSequence = c.walkSequence ? 1 : 0;
    if (c.options) storeBusinessOptions(c.options == 1);
    std::vector<Word> all = printOrderForm(c.name);
    std::string text = pdftest::pageText(all, 1);
    for (const std::string& word : c.present) EXPECT_GT(pdftest::count(all, 1, word), 0) << word << " in " << text;
    for (const std::string& word : c.absent) EXPECT_EQ(pdftest::count(all, 1, word), 0) << word << " in " << text;
    EXPECT_NEAR(tableHeight(all), c.tableHeight, 2);
    EXPECT_EQ(pdftest::count(all, 1, "25.50"), c.prices);
    if (c.service == 22) {
      EXPECT_EQ(pdftest::count(all, 1, "0.00"), 3) << text;
    }
    EXPECT_EQ(text.find("411111"), std::string::npos);
    ServicesStore store(&table->list);
    ASSERT_TRUE(store.SaveServiceSelection(ServiceSelection{}));
  }
}

TEST_F(PrintedForms, TheFooterPictureIsPrintedOnlyWhenItCanBeLoaded) {
  // The footer is 650 x 84 pixels, its bottom edge U above the page's bottom, centred.
  for (bool pictures : {false, true}) {
    SCOPED_TRACE(pictures ? "with the picture" : "without it");
    if (pictures) withPictures();
    printOrderForm(pictures ? "footer" : "nofooter");
    pdftest::Render page1 = pdftest::render(lastPdf, 1);
    ASSERT_EQ(page1.width, 850);
    int top = 1100 - 75 - 84;
    int ink = page1.darkIn(75, top - 4, 725, top + 84 + 4);
    if (pictures) {
      EXPECT_GT(ink, 1000);
      EXPECT_GT(page1.darkIn(398, top - 1, 402, top + 3), 0) << "the picture's top edge";
      EXPECT_GT(page1.darkIn(398, top + 81, 402, top + 85), 0) << "the picture's bottom edge";
      EXPECT_GT(page1.darkIn(721, top + 40, 726, top + 44), 0) << "the picture's right edge";
    } else {
      EXPECT_EQ(ink, 0);
    }
  }
}

TEST_F(PrintedForms, TheAcknowledgementFormInBothVariants) {
  withDeploymentTexts();
  struct Case {
    int16_t service;
    bool broker;
    const char* supplier;
    const char* pafId;    // the text after "PAF ID:"
    const char* brokerId;  // the text after "Broker/Agent ID:"
  } cases[] = {
      {3, true, "Northwind", "QD7K", "BA00000000004711"},
      {0, false, "Quillon", "Broker/Agent", "List"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    job.m_nServiceId = c.service;
    EXPECT_EQ(page->IsBrokerJob(), c.broker);
    std::vector<Word> all = printAcknowledgement(c.broker ? "broker" : "own", 2);
    EXPECT_EQ(pdftest::pageCount(lastPdf), 2);
    std::string text = pdftest::pageText(all, 1);
    for (const char* expected : {"ACKNOWLEDGEMENT", "FORM", "LIST", "OWNER", "LICENSEE", "For",
                                 "Licensee", "Use", "Only", "Harbor", "Books", "Boston", "MA", "02108", "Ann",
                                 "Broker/Agent", "Administrator", "(Check", "applicable", "box)", "Signature"})
      EXPECT_GT(pdftest::count(all, 1, expected), 0) << expected << " in " << text;
    EXPECT_NE(text.find("NCOA Link\xC2\xAE PROCESSING ACKNOWLEDGEMENT FORM"), std::string::npos) << text;
    EXPECT_NE(text.find("supplied to me by " + std::string(c.supplier)), std::string::npos) << text;
    Word paf = find(all, 1, "PAF", 1);
    for (int n = 1; paf.page && nextOnLine(all, paf) != "ID:"; ++n) paf = find(all, 1, "PAF", n + 1);
    ASSERT_EQ(paf.page, 1);
    Word pafLabel = find(all, 1, "ID:");
    EXPECT_EQ(nextOnLine(all, pafLabel), c.pafId) << text;
    EXPECT_EQ(nextOnLine(all, find(all, 1, "ID:", 2)), c.brokerId) << text;
    // The licensee: the outside licensee for a broker job, the bureau itself otherwise; the
    // broker block filled only for a broker job.
    EXPECT_EQ(text.find("Dana Reyes") != std::string::npos, c.broker) << text;
    EXPECT_EQ(text.find("Morgan Pike") != std::string::npos, true) << text;
    EXPECT_EQ(text.find("518210") != std::string::npos, c.broker) << text;
    EXPECT_EQ(text.find("Portland") != std::string::npos, c.broker) << text;
    EXPECT_EQ(text.find("800-555-0198") != std::string::npos, !c.broker) << "the bureau's fax";
    EXPECT_EQ(pdftest::pageText(all, 2), "") << "page 2 stays empty";
  }
}

TEST_F(PrintedForms, EmptyDeploymentTextsLeaveTheirFieldsBlank) {
  std::strcpy(job.JobRecordRef().SERV_DESC, "");
  job.LoadBillingInfo();
  BillingRecord billing = job.GetBillingRecord();
  billing.PHONE[0] = '\0';
  ServicesStore programWide(std::string(""));
  ASSERT_TRUE(programWide.SaveBilling(billing));
  job.LoadBillingInfo();
  job.m_nServiceId = 3;
  std::vector<Word> all = printAcknowledgement("blank");
  std::string text = pdftest::pageText(all, 1);
  EXPECT_NE(text.find("PAF ID: Broker/Agent ID: List Administrator ID:"), std::string::npos) << text;
  // The list owner's, the licensee's and the broker's telephone fields, each with its caption.
  EXPECT_EQ(pdftest::count(all, 1, "Telephone"), 3) << text;
  EXPECT_EQ(text.find("617-555-0100"), std::string::npos);
}

TEST_F(PrintedForms, TheLogoPlacesTheTitleBesideIt) {
  // Without the logo the form starts at the set-up's line, 3U / 2 = 112 below the top; with it,
  // under the logo's 60 units at 2m = 34.
  int introTop[2] = {};
  for (bool pictures : {false, true}) {
    SCOPED_TRACE(pictures ? "with the logo" : "without it");
    if (pictures) withPictures();
    std::vector<Word> all = printAcknowledgement(pictures ? "logo" : "nologo");
    Word title = find(all, 1, "NCOA");
    Word intro = find(all, 1, "collection");
    ASSERT_EQ(title.page, 1);
    ASSERT_EQ(intro.page, 1);
    EXPECT_NEAR(pdftest::units(title.x), 2 * 16 + 200, 2);  // right of the logo's box
    EXPECT_LT(title.y, intro.y);
    introTop[pictures] = pdftest::units(intro.y);
    pdftest::Render page1 = pdftest::render(lastPdf, 1);
    int logoInk = page1.darkIn(16, 32, 216, 94);
    if (pictures)
      EXPECT_GT(logoInk, 300);
    else
      EXPECT_EQ(logoInk, 0);
  }
  EXPECT_GT(introTop[0], introTop[1]) << "without the logo the form starts lower, at 3U / 2";
}

TEST_F(PrintedForms, OnlyTheBrokerVariantCrossesTheBrokerAgentBox) {
  for (int16_t service : {3, 0}) {
    SCOPED_TRACE(service);
    job.m_nServiceId = service;
    std::vector<Word> all = printAcknowledgement(service == 3 ? "crossed" : "plain");
    pdftest::Render page1 = pdftest::render(lastPdf, 1);
    // The boxes are as wide as "O" in 12-point Courier (7.2 points, 10 units) and three
    // quarters of its line high; each label starts one box width after its box.
    for (const char* label : {"Broker/Agent", "Administrator"}) {
      Word w = find(all, 1, label);
      if (std::string(label) == "Administrator") w = find(all, 1, "List");
      ASSERT_EQ(w.page, 1) << label;
      int centreX = pdftest::units(w.x) - 15, centreY = pdftest::units(w.y) + 7;
      int ink = page1.darkIn(centreX - 2, centreY - 2, centreX + 3, centreY + 3);
      bool crossed = ink > 0;
      EXPECT_EQ(crossed, service == 3 && std::string(label) == "Broker/Agent") << label << " ink " << ink;
      EXPECT_GT(page1.darkIn(centreX - 7, centreY - 9, centreX + 8, centreY + 10), 10) << "the box of " << label;
    }
  }
}

}  // namespace
