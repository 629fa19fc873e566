#include "PaymentPage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "KeyText.h"
#include "FileObject.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "UtilityObject.h"
#include "WizardPageControls.h"

using namespace wizardpage;

namespace {

const char kCardSection[] = "User Id Section";
const char kMaskedNumber[] = "Masked Number";
const char kEnterAgain[] = "Please enter the card number again.";

// The card rows in the page's order (two columns, two rows), with the method each chooses.
struct CardKind {
  UINT radio;
  UINT logo;
  const char* label;
  int16_t method;
  int labelRows;  // label width in line heights
};
const CardKind kCardKinds[4] = {
    {7603, PaymentPage::kVisaLogo, "VISA", 0, 3},
    {7604, PaymentPage::kAmericanExpressLogo, "American Express", 2, 8},
    {7605, PaymentPage::kMasterCardLogo, "Master Card", 1, 4},
    {7606, PaymentPage::kDiscoverLogo, "Discover", 3, 4},
};

enum FieldRow { kNumber, kExpiry, kName, kZip, kComment };
const char* const kFieldLabels[5] = {"Card No.", "Exp. Date (mm/yy)", "Name on card", "Billing ZIP Code",
                                     "Special Instructions"};
constexpr UINT kFirstLabelId = 7501;
constexpr UINT kGroupId = 7515;

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string masked(std::string number) {
  std::vector<char> text(number.begin(), number.end());
  text.push_back('\0');
  UtilityObject::MaskAllButLast4(text.data());
  std::string out(text.data());
  std::fill(text.begin(), text.end(), '\0');
  return out;
}

bool isMask(const std::string& text) {
  return text.size() > 4 && text.find_first_not_of('*') == text.size() - 4 &&
         text.find('*', text.size() - 4) == std::string::npos;
}

void wipe(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

}  // namespace

PaymentPage::PaymentPage(CWnd* view, FileObject* list, PaymentCardCheck::Clock clock)
    : WizardPage(view, list), m_Validator(std::move(clock)) {
  m_bmpBanner.LoadBitmap(kBanner);
  for (int i = 0; i < 4; ++i) m_bmpLogos[i].LoadBitmap(kCardKinds[i].logo);
  BITMAP visa{};
  if (m_bmpLogos[0].GetSafeHandle() && m_bmpLogos[0].GetBitmap(&visa)) m_nLogoWidth = visa.bmWidth;
}

PaymentPage::~PaymentPage() {
  DestroyControls();
  wipe(m_sTypedNumber);
}

void PaymentPage::CreateControls() {
  DestroyControls();
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  LayOut();
  ShowPayment();
}

void PaymentPage::LayOut() {
  const int h = m_Layout.CH_HI, u = m_Layout.CH_WIDE, W = m_Layout.DLG_WIDE, B = m_Layout.BMP_HI;
  const int L = m_nLogoWidth;
  MakePicture(m_wndBanner, m_pView, CRect(0, 0, W, B), m_bmpBanner);
  const int row1 = B + h;
  const char* orderText = "Company Purchase Order";
  const int orderWidth = TextWidth(m_pView, orderText) + 2 * h;  // the text and the button's circle
  MakeButton(m_wndPurchaseOrder, m_pView, orderText, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
             CRect(2 * h, row1, 2 * h + orderWidth, row1 + h), kPurchaseOrderRadio);
  MakeEdit(m_wndPurchaseOrderNo, m_pView, CRect(2 * h + orderWidth, row1, 2 * h + orderWidth + 10 * u, row1 + h),
           kPurchaseOrderEdit);

  const int groupTop = row1 + h + u;
  const int row2 = groupTop + u + h, row3 = row2 + h + u;
  const int firstField = row3 + h + u + h / 5, lastField = firstField + 3 * (h + h / 5);
  // The card group and the instructions row below it end above the navigation buttons.
  const int groupBottom = lastField + h + h / 2;
  MakeButton(m_wndCardGroup, m_pView, "Credit Card", BS_GROUPBOX, CRect(2 * h, groupTop, W - 2 * h, groupBottom),
             kGroupId);
  for (int i = 0; i < 4; ++i) {
    const int left = i % 2 == 0 ? 2 * h + 8 * u : W / 2 + 4 * u;
    const int top = i < 2 ? row2 : row3;
    CardRow& row = m_Cards[i];
    MakeButton(row.radio, m_pView, "", WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(left, top, left + h, top + h),
               kCardKinds[i].radio);
    CRect logo(left + h, top, left + h + L, top + h);
    row.logo.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, logo, m_pView, kNoId);
    if (row.logo.GetSafeHwnd() && m_bmpLogos[i].GetSafeHandle())
      row.logo.SetBitmap(static_cast<HBITMAP>(m_bmpLogos[i].GetSafeHandle()));
    const int labelLeft = logo.right + u;
    MakeLabel(row.label, m_pView, kCardKinds[i].label,
              CRect(labelLeft, top, labelLeft + kCardKinds[i].labelRows * h, top + h), kFirstLabelId + i, SS_LEFT);
  }
  int top = firstField;
  for (int field = kNumber; field <= kZip; ++field) {
    MakeLabel(m_wndFieldLabels[field], m_pView, kFieldLabels[field],
              CRect(2 * h + 2 * u, top, 2 * h + 18 * u, top + h), kFirstLabelId + 4 + 2 * field);
    MakeEdit(m_wndFieldEdits[field], m_pView, CRect(2 * h + 19 * u, top, W - 2 * h - 2 * u, top + h),
             kFirstLabelId + 5 + 2 * field);
    if (field < kZip) top += h + h / 5;
  }
  const int commentTop = groupBottom + h / 2;
  MakeLabel(m_wndFieldLabels[kComment], m_pView, kFieldLabels[kComment],
            CRect(2 * h, commentTop, 8 * h, commentTop + h), kFirstLabelId + 4 + 2 * kComment, SS_LEFT);
  MakeEdit(m_wndFieldEdits[kComment], m_pView, CRect(8 * h + u, commentTop, W - 2 * h, commentTop + h),
           kFirstLabelId + 5 + 2 * kComment);
}

void PaymentPage::DestroyControls() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndBanner), static_cast<CWnd*>(&m_wndPurchaseOrder),
                        static_cast<CWnd*>(&m_wndPurchaseOrderNo), static_cast<CWnd*>(&m_wndCardGroup)})
    Destroy(*control);
  for (CardRow& row : m_Cards) {
    Destroy(row.radio);
    Destroy(row.logo);
    Destroy(row.label);
  }
  for (CStatic& label : m_wndFieldLabels) Destroy(label);
  for (CEdit& edit : m_wndFieldEdits) Destroy(edit);
}

void PaymentPage::LoadStoredPayment() {
  std::memset(&m_Record, 0, sizeof m_Record);
  wipe(m_sTypedNumber);
  BillingRecord billing{};
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    if (store.LoadPayment()) m_Record = store.GetPayment();
    if (store.LoadBilling()) billing = store.GetBilling();
  }
  std::memset(m_Record.CC_NO_CODE, 0, sizeof m_Record.CC_NO_CODE);
  ServicesBase::LoadRememberedCard(m_Record);
  if (m_Record.NAME[0] == '\0') lstrcpynA(m_Record.NAME, billing.NAME, sizeof m_Record.NAME);
}

void PaymentPage::ShowPayment() {
  if (!m_bShownBefore) {
    m_bShownBefore = 1;
    LoadStoredPayment();
  } else if (!m_sTypedNumber.empty()) {
    lstrcpynA(m_Record.CC_NO_DISPLAY, masked(m_sTypedNumber).c_str(), sizeof m_Record.CC_NO_DISPLAY);
  }
  if (m_Record.METHOD == kPurchaseOrder) {
    m_wndPurchaseOrder.SetCheck(BST_CHECKED);
    m_wndPurchaseOrder.SetFocus();
    OnPurchaseOrder();
  } else {
    for (int i = 0; i < 4; ++i) {
      if (kCardKinds[i].method != m_Record.METHOD) continue;
      m_Cards[i].radio.SetCheck(BST_CHECKED);
      m_Cards[i].radio.SetFocus();
    }
    OnCardKind();
  }
  ShowCardNumber();
  m_wndFieldEdits[kName].SetWindowText(m_Record.NAME);
  m_wndFieldEdits[kZip].SetWindowText(m_Record.ZIPCODE);
  m_wndPurchaseOrderNo.SetWindowText(m_Record.PO_NO);
  m_wndFieldEdits[kComment].SetWindowText(m_Record.COMNENT);
}

void PaymentPage::ShowCardNumber() {
  std::string shown = m_Record.CC_NO_DISPLAY;
  if (!isMask(withoutBlanks(shown)) && !shown.empty()) shown = masked(withoutBlanks(shown));
  m_wndFieldEdits[kNumber].SetWindowText(shown.c_str());
  m_wndFieldEdits[kExpiry].SetWindowText(m_Record.EXP_DATE);
}

void PaymentPage::EnableCardEdits(bool enable) {
  for (int field = kNumber; field <= kZip; ++field)
    if (m_wndFieldEdits[field].GetSafeHwnd()) m_wndFieldEdits[field].EnableWindow(enable);
  if (m_wndPurchaseOrderNo.GetSafeHwnd()) m_wndPurchaseOrderNo.EnableWindow(!enable);
}

void PaymentPage::OnPurchaseOrder() {
  if (m_wndPurchaseOrder.GetSafeHwnd() && m_wndPurchaseOrder.GetCheck() == BST_CHECKED) EnableCardEdits(false);
}

void PaymentPage::OnCardKind() {
  for (int i = 0; i < 4; ++i)
    if (kCardKinds[i].method == m_Record.METHOD && m_Cards[i].radio.GetSafeHwnd() &&
        m_Cards[i].radio.GetCheck() == BST_CHECKED)
      EnableCardEdits(true);
}

void PaymentPage::OnPageCommand(UINT id) {
  if (id == kPurchaseOrderRadio) {
    OnPurchaseOrder();
    return;
  }
  for (const CardKind& kind : kCardKinds) {
    if (kind.radio != id) continue;
    m_Record.METHOD = kind.method;
    OnCardKind();
  }
}

std::string PaymentPage::ResolveCardNumber(const std::string& text) const {
  std::string compact = withoutBlanks(text);
  if (!m_sTypedNumber.empty() && isMask(compact) && compact == masked(m_sTypedNumber)) return m_sTypedNumber;
  return text;
}

void PaymentPage::ReadCardNumber() {
  std::string text = TextOf(m_wndFieldEdits[kNumber]).substr(0, 259);
  std::string number = ResolveCardNumber(text);
  lstrcpynA(m_Record.CC_NO_DISPLAY, number.c_str(), sizeof m_Record.CC_NO_DISPLAY);
  wipe(text);
  wipe(number);
}

void PaymentPage::ReadControls() {
  // The shipping the page does not show stays as it was stored (the order form charges it).
  const PaymentRecord kept = m_Record;
  std::memset(&m_Record, 0, sizeof m_Record);
  m_Record.S_H_COST = kept.S_H_COST;
  m_Record.SHIPPING = kept.SHIPPING;
  std::memcpy(m_Record.SH_DESC, kept.SH_DESC, sizeof m_Record.SH_DESC);
  m_Record.METHOD = 0;
  if (m_wndPurchaseOrder.GetCheck() == BST_CHECKED) {
    m_Record.METHOD = kPurchaseOrder;
  } else {
    // The radios in the page's order; with none checked the method stays VISA.
    for (int i = 3; i >= 0; --i)
      if (m_Cards[i].radio.GetSafeHwnd() && m_Cards[i].radio.GetCheck() == BST_CHECKED)
        m_Record.METHOD = kCardKinds[i].method;
  }
  lstrcpynA(m_Record.PO_NO, TextOf(m_wndPurchaseOrderNo).c_str(), sizeof m_Record.PO_NO);
  ReadCardNumber();
  lstrcpynA(m_Record.EXP_DATE, TextOf(m_wndFieldEdits[kExpiry]).c_str(), sizeof m_Record.EXP_DATE);
  lstrcpynA(m_Record.NAME, TextOf(m_wndFieldEdits[kName]).c_str(), sizeof m_Record.NAME);
  lstrcpynA(m_Record.ZIPCODE, TextOf(m_wndFieldEdits[kZip]).c_str(), sizeof m_Record.ZIPCODE);
  lstrcpynA(m_Record.COMNENT, TextOf(m_wndFieldEdits[kComment]).c_str(), sizeof m_Record.COMNENT);
}

// The number typed goes to memory; the record, the store and the profile keep its mask.
void PaymentPage::SavePayment() {
  std::string compact = withoutBlanks(m_Record.CC_NO_DISPLAY);
  CWinApp* app = AfxGetApp();
  if (!compact.empty()) {
    std::string number = ResolveCardNumber(m_Record.CC_NO_DISPLAY);
    if (number.find('*') == std::string::npos) {
      char digits[260] = {};
      StripBlanks(number.c_str(), digits, sizeof digits);
      wipe(m_sTypedNumber);
      m_sTypedNumber = digits;
      std::memset(digits, 0, sizeof digits);
      lstrcpynA(m_Record.CC_NO_DISPLAY, masked(m_sTypedNumber).c_str(), sizeof m_Record.CC_NO_DISPLAY);
      if (app) app->WriteProfileString(kCardSection, kMaskedNumber, m_Record.CC_NO_DISPLAY);
    }
    wipe(number);
    std::memset(m_Record.CC_NO_CODE, 0, sizeof m_Record.CC_NO_CODE);
    if (app) {
      app->WriteProfileString(kCardSection, "Eff Date", m_Record.EXP_DATE);
      app->WriteProfileString(kCardSection, "Name", m_Record.NAME);
      app->WriteProfileString(kCardSection, "ZIP Code", m_Record.ZIPCODE);
      app->WriteProfileInt(kCardSection, "Type", m_Record.METHOD);
    }
  }
  wipe(compact);
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    store.SavePayment(m_Record);
  }
}

bool PaymentPage::Leave(bool check, std::string& message) {
  // A page never shown in this run (the prepaid service skips it) holds nothing to store, and
  // must not clear the stored payment.
  if (!m_bShownBefore) return true;
  if (m_wndPurchaseOrder.GetSafeHwnd()) ReadControls();
  if (check) {
    const bool byCard = m_Record.METHOD >= 0 && m_Record.METHOD < kPurchaseOrder;
    if (byCard && withoutBlanks(m_Record.CC_NO_DISPLAY).find('*') != std::string::npos) {
      message = kEnterAgain;
      return false;
    }
    if (!m_Validator.CheckPayment(m_Record)) {
      message = m_Validator.GetMessageText();
      return false;
    }
  }
  SavePayment();
  DestroyControls();
  return true;
}

void PaymentPage::HandToJob(ServicesBase& job) {
  const bool byCard = m_Record.METHOD >= 0 && m_Record.METHOD < kPurchaseOrder;
  if (byCard && !m_sTypedNumber.empty())
    job.SetCardNumber(m_sTypedNumber.c_str());
  else
    job.ClearCardNumber();
}
