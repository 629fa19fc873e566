/*
 * Shows a wizard page on which the user checks the result fields to add to a file, leaving out
 * those the file has already mapped. The constructor loads the layout and the job record and notes
 * how name and last line are mapped. CreateControls builds the banner and the list box and then
 * calls OfferFields, so m_nServiceId has to be set before it. OfferFields picks groups of fields
 * by service, and Offer passes the unmapped ones to AddItem, which fills m_Items and the list box
 * in step. OnCheckChange copies the check marks back into m_Items.
 */
#include "AddFieldsPage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "FileObject.h"
#include "ServiceFieldIds.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"
#include "services_format.h"

using namespace servicefield;

namespace {
constexpr int kNextButton = 7616;
constexpr int32_t kZipWithPlus4 = 9;

bool OneOf(int16_t value, std::initializer_list<int16_t> values) {
  for (int16_t v : values)
    if (v == value) return true;
  return false;
}
}  // namespace

AddFieldsPage::AddFieldsPage(CWnd* view, FileObject* list) : m_pView(view), m_pList(list) {
  m_Banner.LoadBitmap(IDB_ADD_FIELDS_BANNER);
  ServicesStore store(list);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
  store.LoadJobRecord();
  m_JobRecord = store.GetJobRecord();
  // Without a file object nothing counts as mapped, and the three modes keep their initial values.
  auto mapped = [list](int32_t id) { return list && list->IsFieldMapped(id); };
  // A mapped full name wins over separate parts, and the parts count just as a pair: a first name
  // without a last name leaves the mode as it was. The last line below follows the same pattern
  // with city, state and ZIP.
  if (mapped(kFullName))
    m_nNameMode = 1;
  else if (mapped(kFirstName) && mapped(kLastName))
    m_nNameMode = 2;
  if (mapped(kCityStateZip))
    m_nLastLineMode = 1;
  else if (mapped(kCity) && mapped(kState) && mapped(kZip))
    m_nLastLineMode = 2;
  if (mapped(kZip)) m_nZipMode = mapped(kPlus4) ? 2 : 1;
}

AddFieldsPage::~AddFieldsPage() { DestroyControls(); }

void AddFieldsPage::CreateControls() {
  // -1 stands for an empty list, as AddItem raises the index before it stores. Resetting it ahead
  // of the check for a view leaves the page empty, not stale, when there is nothing to draw on.
  m_nLastIndex = -1;
  std::memset(m_Items, 0, sizeof m_Items);
  if (!m_pView) return;
  m_pNextButton = m_pView->GetDlgItem(kNextButton);
  CFont* font = m_pNextButton ? m_pNextButton->GetFont() : nullptr;
  BITMAP info{};
  // The loaded bitmap's own height counts; the stored one stands in if the bitmap could not be
  // loaded.
  const int bannerHeight = m_Banner.GetSafeHandle() && m_Banner.GetBitmap(&info) ? info.bmHeight : m_Layout.BMP_HI;
  CRect client;
  m_pView->GetClientRect(&client);
  // The stored layout's size, within the view the page is drawn on.
  const int wide = m_Layout.DLG_WIDE > 0 ? std::min<int>(m_Layout.DLG_WIDE, client.Width()) : client.Width();
  const int length = m_Layout.DLG_LENGTH > 0 ? std::min<int>(m_Layout.DLG_LENGTH, client.Height()) : client.Height();
  const int charHigh = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16;
  m_BannerStatic.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(0, 0, wide, bannerHeight),
                        m_pView, kBannerControl);
  if (m_Banner.GetSafeHandle()) m_BannerStatic.SetBitmap(static_cast<HBITMAP>(m_Banner.GetSafeHandle()));
  // The box runs from under the banner to above the wizard's buttons, a tenth of the height in.
  const int margin = length / 10;
  // With a width of 500, a length of 400, a banner of 60 and a character height of 16, the margin
  // is 40 and the box runs from (40, 76) to (460, 352).
  CRect box(margin, bannerHeight + charHigh, wide - margin, length - 3 * charHigh);
  // An owner-drawn list keeps its texts only with LBS_HASSTRINGS. There is no sorting style,
  // because OnCheckChange needs line i to show m_Items[i].
  m_List.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                    LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                box, m_pView, kListControl);
  if (font) m_List.SetFont(font);
  OfferFields();
  if (m_List.GetCount() > 0) m_List.SetCurSel(0);
}

bool AddFieldsPage::AddItem(int32_t serviceFieldId) {
  // The index points at the last used entry, so with kMaxItems - 1 the array is full and the field
  // is refused.
  if (m_nLastIndex + 1 >= kMaxItems) return false;
  AddFieldItem& item = m_Items[++m_nLastIndex];
  item.serviceFieldId = serviceFieldId;
  std::snprintf(item.displayName, sizeof item.displayName, "%s", ServiceFieldNames::GetCaption(serviceFieldId));
  item.checked = 1;
  // The item is recorded even if the list box has no window; just the visible line is then left
  // out.
  if (m_List.GetSafeHwnd()) {
    const int line = m_List.AddString(item.displayName);
    m_List.SetCheck(line, 1);
  }
  return true;
}

void AddFieldsPage::OnCheckChange() {
  if (!m_List.GetSafeHwnd()) return;
  // Bounded by both the items and the lines, so a list box that holds fewer lines leaves the
  // remaining items untouched.
  for (int32_t i = 0; i <= m_nLastIndex && i < m_List.GetCount(); ++i)
    m_Items[i].checked = m_List.GetCheck(i) ? 1 : 0;
}

// Also run by the destructor. The handle checks make a second call do nothing.
void AddFieldsPage::DestroyControls() {
  if (m_List.GetSafeHwnd()) m_List.DestroyWindow();
  if (m_BannerStatic.GetSafeHwnd()) m_BannerStatic.DestroyWindow();
}

void AddFieldsPage::Offer(int32_t serviceFieldId) {
  if (!(m_pList && m_pList->IsFieldMapped(serviceFieldId))) AddItem(serviceFieldId);
}

void AddFieldsPage::OfferMove() {
  // This service does not go through OfferAddressCorrection. The services that call both would get
  // kMailScore and kAddressError twice if these were offered without the condition.
  if (m_nServiceId == 2)
    for (int32_t id : {kAvcCode, kMailScore, kAddressError}) Offer(id);
  for (int32_t id : {kReturnCode, kMoveType, kMoveDate}) Offer(id);
}

void AddFieldsPage::OfferAddressCorrection() {
  // A mapped ZIP field of nine or more characters has room for the five digits and the four of the
  // extension, so kPlus4 is not offered. With a length of 5 it is.
  const bool zipHoldsPlus4 = m_pList && m_pList->IsFieldMapped(kZip) &&
                             m_pList->GetMappedFieldLength(kZip) >= kZipWithPlus4;
  if (!zipHoldsPlus4) Offer(kPlus4);
  for (int32_t id : {kAddressError, kDeliveryPoint, kCarrierRoute, kMailScore, kLacs}) Offer(id);
  if (OneOf(m_nServiceId, {0, 4, 22, 23}))
    for (int32_t id : {kResultCode, kMailbox, kUrbanization}) Offer(id);
}

void AddFieldsPage::OfferDelivery() {
  for (int32_t id : {kDeliveryDrop, kDeliveryType, kDsfType, kSeasonal}) Offer(id);
  if (m_JobRecord.WALKSEQ) Offer(kWalkSequence);
}

void AddFieldsPage::OfferPhone() {
  Offer(kPhone);
  if (m_JobRecord.SERV_TYPE_NO == 4 || m_JobRecord.SERV_TYPE_NO == 6) Offer(kDoNotCall);
}

void AddFieldsPage::OfferAddressAppend() {
  Offer(kAddress);
  // Needed beside the check in Offer: where city, state and ZIP are mapped as one combined field,
  // the separate ones count as unmapped and would be offered again.
  if (m_nLastLineMode == 0)
    for (int32_t id : {kCity, kState, kZip}) Offer(id);
  Offer(kFullName);
}

void AddFieldsPage::OfferBusinessAppend() {
  const BusinessSelections& chosen = m_JobRecord.BUSSIC_OPT;
  // This choice stands alone: the company and its address are offered, and neither the other
  // selections nor kMatchLevel are considered.
  if (chosen.COMPANY) {
    for (int32_t id : {kCompany, kAddress, kCity, kState, kZip}) Offer(id);
    return;
  }
  struct SelectionFields {
    uint8_t BusinessSelections::*flag;
    std::initializer_list<int32_t> ids;
  };
  // Pairs a flag of the job record with the fields it brings. The order of the rows is the order
  // of the lines on the page, and a further selection needs just another row.
  const SelectionFields kOrder[] = {
      {&BusinessSelections::CONTACT_NAME_TITLE, {93, 94, 95}}, {&BusinessSelections::STATUS_HD_BRCH, {100}},
      {&BusinessSelections::EMP_SIZERANGE, {97}},              {&BusinessSelections::EMP_ACTUAL, {96}},
      {&BusinessSelections::SIC, {36, 37}},                    {&BusinessSelections::FAX, {kPhone2}},
      {&BusinessSelections::SALEVOL_ACTUAL, {38}},             {&BusinessSelections::SALEVOL_RANGE, {39}},
      {&BusinessSelections::NAICS, {101, 102}},
  };
  for (const SelectionFields& selection : kOrder)
    if (chosen.*(selection.flag))
      for (int32_t id : selection.ids) Offer(id);
  Offer(kMatchLevel);
}

void AddFieldsPage::OfferFields() {
  // The order of the calls within a case decides the order of the lines, so service 4 shows the
  // move fields first. An id without a case offers nothing and the list stays empty.
  switch (m_nServiceId) {
    case 0: case 1: case 22: case 23: OfferAddressCorrection(); OfferMove(); break;
    case 2: OfferMove(); break;
    case 3: case 10: case 11: OfferDelivery(); OfferAddressCorrection(); OfferMove(); break;
    case 4: OfferMove(); OfferAddressCorrection(); OfferPhone(); break;
    case 5: case 6: OfferPhone(); break;
    case 7: Offer(kPhone2); break;
    case 8: OfferPhone(); Offer(kPhone2); break;
    case 9: OfferDelivery(); OfferAddressCorrection(); break;
    case 12: OfferAddressAppend(); break;
    case 13: OfferBusinessAppend(); break;
    case 14:
      // Ids 63 to 73 and 81 to 89 make 11 and 9 fields, 20 if none is mapped yet.
      for (int32_t id = 63; id <= 73; ++id) Offer(id);
      for (int32_t id = 81; id <= 89; ++id) Offer(id);
      break;
    case 15:
      for (int32_t id : {kAddressError, kAddressType, kCarrierRoute, kDeliveryPoint, kLacs, kPlus4, kUrbanization, kMailbox}) Offer(id);
      break;
    case 16: case 17: Offer(kDupGroup); Offer(kDupError); break;
    case 18: case 19: case 20: case 21: Offer(kPhoneError); break;
    default: break;
  }
}
