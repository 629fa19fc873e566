#include "ServiceCategoryPanel.h"

#include <string>

#include "MainFrm.h"
#include "vt32_shell.h"

const ServiceCategoryPanel::Category ServiceCategoryPanel::kCategories[9] = {
    {IDC_CATEGORY_COA, "Change of Address", 0},
    {IDC_CATEGORY_CORRECTION, "Address Correction", 9},
    {IDC_CATEGORY_PHONE, "Phone && Fax Append", 5},
    {IDC_CATEGORY_RESIDENTIAL, "Residential Address Append", 12},
    {IDC_CATEGORY_BUSINESS, "Business Append", 13},
    {IDC_CATEGORY_CONSUMER, "Consumer Enhancements", 14},
    {IDC_CATEGORY_DUPLICATE, "Duplicate Check", 17},
    {IDC_CATEGORY_AREA_CODE, "Area Code Update", 21},
    {IDC_CATEGORY_NCOA, "NCOA Subscription (For Prepaid Customers)", 22},
};

UINT ServiceCategoryPanel::ButtonOf(int16_t serviceId) {
  for (const Category& c : kCategories)
    if (c.serviceId == serviceId) return c.button;
  return IDC_CATEGORY_COA;
}

ServiceCategoryPanel::ServiceCategoryPanel(CWnd* owner) : m_owner(owner) { m_banner.LoadBitmap(IDB_SERVICE_BANNER); }

ServiceCategoryPanel::~ServiceCategoryPanel() = default;

namespace {
int16_t s16(int value) { return static_cast<int16_t>(value); }
RECT rect(int l, int t, int r, int b) { return RECT{s16(l), s16(t), s16(r), s16(b)}; }
}  // namespace

ServiceCategoryPanel::Layout ServiceCategoryPanel::Compute(const DialogLayout& d, int n) {
  Layout out{};
  int h = d.CH_HI, c = d.CH_WIDE, W = d.DLG_WIDE, L = d.DLG_LENGTH, B = d.BMP_HI;
  int xL = s16(W / 6), xR2 = s16(W * 5 / 6);
  out.banner = rect(0, 0, W, B);
  int y0 = s16(L / 4 - h / 5);
  out.caption = rect(xL - h, y0 - h, xR2 + h, y0);
  int top = s16(y0 + h), bottom = s16(top + h);
  for (int row = 0; row < 4; ++row) {
    if (row > 0) {
      top = s16(bottom + h / 2);
      bottom = s16(top + h);
    }
    out.rows[row * 2] = rect(xL, top, xL + n, bottom);
    out.rows[row * 2 + 1] = rect(xR2 - n, top, xR2, bottom);
  }
  int sepTop = s16(bottom + h / 3), sepBottom = s16(sepTop + h / 15);
  out.separator = rect(xL, sepTop, xR2, sepBottom);
  int nTop = s16(sepBottom + h / 3 + h / 15);
  out.rows[8] = rect(xL, nTop, xR2, nTop + h);
  out.group = rect(xL - h, y0, xR2 + h, nTop + h + c);
  int cTop = s16(out.group.bottom + h / 2);
  out.contact1 = rect(xL - h, cTop, xR2 + h, cTop + h);
  out.contact2 = rect(xL - h, cTop + h, xR2 + h, cTop + 2 * h);
  return out;
}

void ServiceCategoryPanel::Create() {
  CClientDC dc(m_owner);
  int n = dc.GetTextExtent(CString("BBBBBBBBBBBBBBBB")).cx;
  Layout l = Compute(m_layout, n);
  CFont* font = m_owner->GetDlgItem(IDC_SERVICE_NEXT) ? m_owner->GetDlgItem(IDC_SERVICE_NEXT)->GetFont() : nullptr;
  m_bannerStatic.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, l.banner, m_owner, 0xFFFF);
  m_bannerStatic.SetBitmap(static_cast<HBITMAP>(m_banner.GetSafeHandle()));
  m_caption.Create("Select a service category to view description and possible service combinations.",
                   WS_CHILD | WS_VISIBLE | SS_LEFT, l.caption, m_owner, IDC_CATEGORY_CAPTION);
  m_separator.Create("", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, l.separator, m_owner, IDC_CATEGORY_SEPARATOR);
  m_group.Create("", WS_CHILD | WS_VISIBLE | BS_GROUPBOX | WS_GROUP, l.group, m_owner, IDC_CATEGORY_GROUP);
  for (int i = 0; i < 9; ++i) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
    m_buttons[i].Create(kCategories[i].text, style, l.rows[i], m_owner, kCategories[i].button);
  }
  m_contact1.Create("For services and combinations not offered through Vantrel, or for assistance,",
                    WS_CHILD | WS_VISIBLE | SS_LEFT, l.contact1, m_owner, IDC_CATEGORY_CONTACT1);
  std::string phone = DeploymentText(IDS_SUPPORT_PHONE);
  std::string second = "please call" + (phone.empty() ? std::string(" the Vantrel support line.") : " " + phone);
  m_contact2.Create(second.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, l.contact2, m_owner, IDC_CATEGORY_CONTACT2);
  if (font) {
    m_caption.SetFont(font);
    m_contact1.SetFont(font);
    m_contact2.SetFont(font);
    for (CButton& b : m_buttons) b.SetFont(font);
  }
}

void ServiceCategoryPanel::SelectService(int16_t serviceId) {
  UINT button = ButtonOf(serviceId);
  for (CButton& b : m_buttons)
    if (b.m_hWnd) b.SetCheck(static_cast<UINT>(b.GetDlgCtrlID()) == button ? BST_CHECKED : BST_UNCHECKED);
}

void ServiceCategoryPanel::Destroy() {
  CWnd* order[] = {&m_separator, &m_bannerStatic, &m_group, &m_caption, &m_contact1, &m_contact2};
  for (CWnd* w : order)
    if (w->m_hWnd) w->DestroyWindow();
  for (CButton& b : m_buttons)
    if (b.m_hWnd) b.DestroyWindow();
}
