/*
 * Builds the contact page's controls, fills them from the user profile and stores what was typed
 * when the page is left. One table, kFields, ties each edit to its label, its profile key and its
 * place in the billing record, so that loading, reading back and saving are plain loops over it.
 * CreateControls lays out the windows before it loads them. Leave reads the edits into m_Record,
 * checks it if asked, saves it and only then destroys the windows.
 */
#include "ContactInfoPage.h"

#include <cstddef>
#include <cstring>

#include "OptionStore.h"
#include "FileObject.h"
#include "ServicesStore.h"
#include "WizardPageControls.h"

using namespace wizardpage;

namespace {

// One row of the page's table: label, profile key, field of the contact record and its size.
struct ContactField {
  const char* label;
  const char* profileKey;
  // Byte position and size inside BillingRecord, through which the loops reach a field without
  // naming it.
  size_t offset;
  size_t size;
};
// The rows must stay in the order of enum Field, which indexes this table, the labels and the
// edits. The profile keys are what stored values are found by; a changed key would lose the user's
// saved entry.
const ContactField kFields[ContactInfoPage::kFieldCount] = {
    {"Company", "Company", offsetof(BillingRecord, COMPANY), sizeof(BillingRecord::COMPANY)},
    {"Name*", "Name", offsetof(BillingRecord, NAME), sizeof(BillingRecord::NAME)},
    {"Address*", "Address", offsetof(BillingRecord, ADDRESS), sizeof(BillingRecord::ADDRESS)},
    {"City*", "City", offsetof(BillingRecord, CITY), sizeof(BillingRecord::CITY)},
    {"State*", "State", offsetof(BillingRecord, STATE), sizeof(BillingRecord::STATE)},
    {"ZIP*", "ZIP Code", offsetof(BillingRecord, ZIPCODE), sizeof(BillingRecord::ZIPCODE)},
    {"E-mail*", "E-Mail", offsetof(BillingRecord, EMAIL), sizeof(BillingRecord::EMAIL)},
    {"Customer No.", "Customer Number", offsetof(BillingRecord, CUST_NO), sizeof(BillingRecord::CUST_NO)},
    {"Phone*", "Phone", offsetof(BillingRecord, PHONE), sizeof(BillingRecord::PHONE)},
    {"Fax", "Fax", offsetof(BillingRecord, FAX), sizeof(BillingRecord::FAX)},
};
enum Field { kCompany, kName, kAddress, kCity, kState, kZip, kEmail, kCustomer, kPhone, kFax };
// A field takes two ids, label first and edit next: Company has 7501 and 7502, Fax 7519 and 7520,
// which leaves 7521 for the "*Required" label.
constexpr UINT kFirstId = 7501;
constexpr UINT kRequiredId = 7521;
constexpr int16_t kIdentService = 22;

// The cast to char* makes the offset count in bytes rather than in whole records.
char* fieldOf(BillingRecord& record, int field) { return reinterpret_cast<char*>(&record) + kFields[field].offset; }

std::string trimmed(const CString& text) {
  std::string value(text);
  size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  // Both positions are inclusive, hence the 1: two blanks, "Ann" and a blank give first 2, last 4
  // and a length of 3.
  return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

}  // namespace

ContactInfoPage::ContactInfoPage(CWnd* view, FileObject* list) : WizardPage(view, list) {
  m_bmpBanner.LoadBitmap(kBanner);
}

ContactInfoPage::~ContactInfoPage() { DestroyControls(); }

void ContactInfoPage::CreateControls() {
  // The page may be shown more than once, and a control object that still has its window cannot be
  // created again.
  DestroyControls();
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  LayOut();
  LoadControls();
  // From here on Leave may store the record, since the edits now hold the profile's values.
  m_bShown = 1;
  m_wndEdits[kCompany].SetFocus();
}

// Rows three line heights below the banner, each h/5 below the last; labels right-aligned in a
// column as wide as "Company", edits from one character after it to four before the right edge.
void ContactInfoPage::LayOut() {
  const int u = m_Layout.CH_WIDE, h = m_Layout.CH_HI, W = m_Layout.DLG_WIDE;
  MakePicture(m_wndBanner, m_pView, CRect(0, 0, W, m_Layout.BMP_HI), m_bmpBanner);
  const int labelLeft = 4 * u, labelRight = labelLeft + TextWidth(m_pView, "Company");
  const int editLeft = labelRight + u, right = W - 4 * u;
  const int stateWidth = TextWidth(m_pView, "State"), zipWidth = TextWidth(m_pView, "ZIP");
  // The two labels of the City row show their asterisk whole.
  const int stateLabel = TextWidth(m_pView, kFields[kState].label), zipLabel = TextWidth(m_pView, kFields[kZip].label);
  // Top of a row counted from 0. With a banner of 80 and a line height of 15, row 2 starts at 80 +
  // 45 + 2 * 18 = 161.
  auto rowTop = [&](int row) { return m_Layout.BMP_HI + 3 * h + row * (h + h / 5); };
  auto label = [&](int field, int left, int width, int row) {
    const char* text = kFields[field].label;
    if (field == kCustomer && m_nRequestedService == kIdentService) text = "Ident. No.";
    MakeLabel(m_wndLabels[field], m_pView, text, CRect(left, rowTop(row), left + width, rowTop(row) + h),
              kFirstId + 2 * field);
  };
  auto edit = [&](int field, int left, int end, int row) {
    MakeEdit(m_wndEdits[field], m_pView, CRect(left, rowTop(row), end, rowTop(row) + h), kFirstId + 2 * field + 1,
             ES_WANTRETURN | (field == kState ? ES_UPPERCASE : 0));
  };
  // These three fields have the numbers 0 to 2 and so serve as their own row numbers; the fields
  // below share rows and name them.
  for (int field : {kCompany, kName, kAddress}) {
    label(field, labelLeft, labelRight - labelLeft, field);
    edit(field, editLeft, right, field);
  }
  const int narrowEnd = editLeft + 25 * u;
  label(kCity, labelLeft, labelRight - labelLeft, 3);
  edit(kCity, editLeft, narrowEnd, 3);
  // x moves along the City row, past each control and a gap of one character, so a wider label
  // pushes what follows to the right and the ZIP edit takes what is left.
  int x = narrowEnd + u;
  label(kState, x, stateLabel, 3);
  x += stateLabel + u;
  edit(kState, x, x + 4 * u, 3);
  x += 4 * u + u;
  label(kZip, x, zipLabel, 3);
  x += zipLabel + u;
  edit(kZip, x, right, 3);

  label(kEmail, labelLeft, labelRight - labelLeft, 4);
  edit(kEmail, editLeft, narrowEnd, 4);
  // Spans the State label, its edit of four characters and the ZIP label with their gaps, so the
  // customer edit starts close to the ZIP edit above it. The widths leave out the asterisks, which
  // makes it start slightly further left.
  const int customerWidth = stateWidth + zipWidth + 6 * u;
  label(kCustomer, narrowEnd + u, customerWidth, 4);
  edit(kCustomer, narrowEnd + u + customerWidth + u, right, 4);

  label(kPhone, labelLeft, labelRight - labelLeft, 5);
  edit(kPhone, editLeft, narrowEnd, 5);
  label(kFax, narrowEnd + u, stateWidth, 5);
  const int faxLeft = narrowEnd + u + stateWidth + u;
  edit(kFax, faxLeft, right, 5);
  const int requiredTop = rowTop(5) + 2 * h;
  // The label array has one more element than there are fields, and this label uses it. It stands
  // two line heights below the top of the last row, in line with the fax edit.
  MakeLabel(m_wndLabels[kFieldCount], m_pView, "*Required", CRect(faxLeft, requiredTop, right, requiredTop + h),
            kRequiredId, SS_LEFT);
}

void ContactInfoPage::DestroyControls() {
  Destroy(m_wndBanner);
  for (CStatic& label : m_wndLabels) Destroy(label);
  for (CEdit& edit : m_wndEdits) Destroy(edit);
}

// Copies the values as stored; lstrcpynA cuts each to its field's size less one and ends it with a
// zero, so a long profile entry cannot run into the next field.
void ContactInfoPage::ReadProfile() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  for (int field = 0; field < kFieldCount; ++field)
    lstrcpynA(fieldOf(m_Record, field), app->GetProfileString(OptionStore::kUserSection, kFields[field].profileKey, ""),
              static_cast<int>(kFields[field].size));
}

void ContactInfoPage::LoadControls() {
  std::memset(&m_Record, 0, sizeof m_Record);
  ReadProfile();
  CWinApp* app = AfxGetApp();
  for (int field = 0; field < kFieldCount && app; ++field) {
    std::string value = trimmed(app->GetProfileString(OptionStore::kUserSection, kFields[field].profileKey, ""));
    if (value.empty()) value = fieldOf(m_Record, field);
    // The edit gets the whole trimmed value, even one longer than the record's field; the cut
    // comes when GetControlTexts reads it back.
    if (m_wndEdits[field].GetSafeHwnd()) m_wndEdits[field].SetWindowText(value.c_str());
  }
}

void ContactInfoPage::GetControlTexts() {
  // Cleared first, so no bytes of a longer earlier text remain behind a shorter one when the
  // record is stored.
  std::memset(&m_Record, 0, sizeof m_Record);
  for (int field = 0; field < kFieldCount; ++field)
    lstrcpynA(fieldOf(m_Record, field), TextOf(m_wndEdits[field]).c_str(), static_cast<int>(kFields[field].size));
}

void ContactInfoPage::WriteProfile() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  for (int field = 0; field < kFieldCount; ++field)
    app->WriteProfileString(OptionStore::kUserSection, kFields[field].profileKey, fieldOf(m_Record, field));
}

void ContactInfoPage::Save() {
  // Without a list there is no job store to write to, but the entries still go to the profile for
  // the next order.
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    store.SaveBilling(m_Record);
  }
  WriteProfile();
}

bool ContactInfoPage::Leave(bool check, std::string& message) {
  // Until the page was shown its record is empty: storing it would clear the customer's details.
  if (!m_bShown) return true;
  // Once the page has been left its edits are gone; the record then keeps the texts last read, and
  // these are checked and stored again.
  if (m_wndEdits[kCompany].GetSafeHwnd()) GetControlTexts();
  // A failed check leaves the controls in place and saves nothing, so the user can correct the
  // entry the message speaks of.
  if (check && !m_Validator.CheckContact(m_Record)) {
    message = m_Validator.GetMessageText();
    return false;
  }
  Save();
  DestroyControls();
  return true;
}
