/*
 * Builds the results page as child controls of the wizard's view: a banner, a group with the
 * processed count and one or two service counts, and the question about the detailed report.
 * LayoutCounts rebuilds all of it from the service id, the counts and the report choice held in
 * the members, so these must be set before it is called. GetCountLabels supplies the texts,
 * HideSecondCount drops the last row for single-count services, and DestroyControls clears the
 * page for a rebuild or at the end.
 */
#include "Serv_Update_Results_Base.h"

#include <algorithm>
#include <cstdio>

#include "FileObject.h"
#include "ServicesStore.h"
#include "services_wizard.h"

namespace {

constexpr UINT kBannerId = 65535;

}  // namespace

Serv_Update_Results_Base::Serv_Update_Results_Base(CWnd* parent, FileObject* list) : m_pParent(parent), m_pList(list) {
  // Loaded once and kept for the object's life: the banner control only borrows the handle, and
  // the bitmap outlasts each rebuild.
  m_bmBanner.LoadBitmap(IDB_BANNER_RESULTS);
}

Serv_Update_Results_Base::~Serv_Update_Results_Base() { DestroyControls(); }

// Leaves `out` unchanged; the casts only keep the compiler quiet about unused parameters.
void Serv_Update_Results_Base::FormatLine(std::string& out, const char* label, const char* value) {
  (void)out;
  (void)label;
  (void)value;
}

void Serv_Update_Results_Base::GetCountLabels(std::string& first, std::string& second) const {
  first = "Updated:";
  second = "Appended:";
  // A case replaces only what differs from the two defaults: service 4 keeps "Updated:" for the
  // first count, and an id not listed keeps both. Where both texts are the same, the second cannot
  // widen the label column.
  switch (m_nServiceId) {
    case 4: second = "With Phone Appended:"; break;
    case 5:
    case 6: first = second = "With Phone Appended:"; break;
    case 7: first = second = "With Fax Appended:"; break;
    case 8:
      first = "With Phone Appended:";
      second = "With Fax Appended:";
      break;
    case 12: first = second = "With Address Appended:"; break;
    case 16:
    case 17: first = second = "Duplicates:"; break;
    default: break;
  }
}

// The second row is always created and only hidden afterwards. The handle test makes a call before
// any layout harmless.
void Serv_Update_Results_Base::HideSecondCount() {
  if (!HasSingleCount()) return;
  for (CWnd* control : {static_cast<CWnd*>(&m_wndSecondLabel), static_cast<CWnd*>(&m_wndSecondValue)})
    if (control->GetSafeHwnd()) control->ShowWindow(SW_HIDE);
}

// The label column is as wide as its widest label (the second label's text, or "Processed:"
// where that is wider) and, with the value column of twelve characters beside it, centred on the
// page.
void Serv_Update_Results_Base::LayoutCounts() {
  if (m_pParent == nullptr || m_pParent->GetSafeHwnd() == nullptr) return;
  // The control members cannot be created twice, so an earlier layout goes first. Without a parent
  // window the method has already returned and the old controls stay.
  DestroyControls();
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    store.LoadDialogInfo();
    m_Layout = store.GetDialogInfo();
  }
  CRect area;
  m_pParent->GetClientRect(&area);
  // The stored page size gives way to the view's real one; a client area starts at 0, 0, so its
  // right and bottom are its width and height.
  m_Layout.DLG_WIDE = static_cast<int16_t>(area.right);
  m_Layout.DLG_LENGTH = static_cast<int16_t>(area.bottom);
  const int h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16, w = m_Layout.CH_WIDE > 0 ? m_Layout.CH_WIDE : 8;
  const int W = m_Layout.DLG_WIDE, L = m_Layout.DLG_LENGTH, B = m_Layout.BMP_HI;

  std::string first, second;
  GetCountLabels(first, second);
  CWnd* next = m_pParent->GetDlgItem(IDC_WIZARD_NEXT);
  CFont* font = next ? next->GetFont() : nullptr;
  int labelWidth = 0;
  {
    // A fresh device context measures in the system font, so the labels' own font is selected
    // first; otherwise the column could come out too narrow and cut texts off.
    CClientDC dc(m_pParent);
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    // Every label of the column fits: "Processed:" is wider than a short service label.
    for (const std::string& label : {std::string("Processed:"), first, second})
      labelWidth = std::max(labelWidth, static_cast<int>(dc.GetTextExtent(label.c_str(), static_cast<int>(label.size())).cx));
    // The borrowed font must be out of the context before that is released.
    if (previous) dc.SelectObject(previous);
  }
  const int g = h / 5, m = L / 5, r = h + g;
  // Thirteen characters are one of gap and twelve of value. With W = 640, w = 8 and labels 100
  // wide, x1 = (640 - 204) / 2 = 218, x2 = 318, x3 = 326 and x4 = 422, which leaves 218 on the
  // right too.
  const int x1 = (W - (labelWidth + 13 * w)) / 2, x2 = x1 + labelWidth, x3 = x2 + w, x4 = x3 + 12 * w;

  m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(0, 0, W, B), m_pParent, kBannerId);
  m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));
  // DestroyControls does not bring Previous back, so a page that needs it must show it itself.
  if (CWnd* previous = m_pParent->GetDlgItem(IDC_WIZARD_PREVIOUS)) previous->ShowWindow(SW_HIDE);
  if (next) next->ShowWindow(SW_SHOW);

  UINT id = kFirstControlId;
  // With h = 16 and m = 96 the rows end at 139, 161 and 183; the group ends at 176 for two rows
  // and at 192 for three.
  const int groupBottom = m + (HasSingleCount() ? 5 : 6) * h;
  m_wndCountsGroup.Create("Number of Records", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX,
                          CRect(m, m, W - m, groupBottom), m_pParent, id++);
  // Creates one label and value pair and returns its bottom edge, from which the next row is
  // placed. Each pair takes two ids, and since the hidden row takes its own as well, the
  // question's id is the same for every service.
  auto row = [&](CStatic& label, const std::string& text, CStatic& value, long count, int top) {
    label.Create(text.c_str(), WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(x1, top, x2, top + r), m_pParent, id++);
    char number[24];
    std::snprintf(number, sizeof number, "%li", count);
    value.Create(number, WS_CHILD | WS_VISIBLE | SS_CENTER | WS_BORDER, CRect(x3, top, x4, top + r), m_pParent, id++);
    value.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    return top + r;
  };
  int bottom = row(m_wndProcessedLabel, "Processed:", m_wndProcessedValue, m_pList ? m_pList->GetRecordCount() : 0,
                   m + 3 * h / 2);
  bottom = row(m_wndFirstLabel, first, m_wndFirstValue, m_nFirstCount, bottom + g);
  bottom = row(m_wndSecondLabel, second, m_wndSecondValue, m_nSecondCount, bottom + g);

  // Measured from the second count's row even when that is hidden, so the question does not move
  // between services.
  const int top = bottom + 4 * h;
  m_wndQuestion.Create("Do you want to print detailed report?", WS_CHILD | WS_VISIBLE | SS_LEFT,
                       CRect(m + h, top, W - m - h, top + h), m_pParent, id++);
  const int yes = top + h + h / 2;
  // WS_GROUP here and not on "No" puts the two in one group, in which checking one clears the
  // other.
  m_wndYes.Create("Yes", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
                  CRect(m + h, yes, W - m - h, yes + h), m_pParent, kYesChoice);
  m_wndNo.Create("No", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON,
                 CRect(m + h, yes + h, W - m - h, yes + 2 * h), m_pParent, kNoChoice);
  m_wndYes.SetCheck(m_bPrintDetailedReport ? BST_CHECKED : BST_UNCHECKED);
  m_wndNo.SetCheck(m_bPrintDetailedReport ? BST_UNCHECKED : BST_CHECKED);
  if (font) {
    for (CWnd* control : {static_cast<CWnd*>(&m_wndCountsGroup), static_cast<CWnd*>(&m_wndProcessedLabel),
                          static_cast<CWnd*>(&m_wndProcessedValue), static_cast<CWnd*>(&m_wndFirstLabel),
                          static_cast<CWnd*>(&m_wndFirstValue), static_cast<CWnd*>(&m_wndSecondLabel),
                          static_cast<CWnd*>(&m_wndSecondValue), static_cast<CWnd*>(&m_wndQuestion),
                          static_cast<CWnd*>(&m_wndYes), static_cast<CWnd*>(&m_wndNo)})
      control->SetFont(font, TRUE);
  }
  // Last, because it can only hide windows that exist.
  HideSecondCount();
}

void Serv_Update_Results_Base::DestroyControls() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndBanner), static_cast<CWnd*>(&m_wndCountsGroup),
                        static_cast<CWnd*>(&m_wndProcessedLabel), static_cast<CWnd*>(&m_wndProcessedValue),
                        static_cast<CWnd*>(&m_wndFirstLabel), static_cast<CWnd*>(&m_wndFirstValue),
                        static_cast<CWnd*>(&m_wndSecondLabel), static_cast<CWnd*>(&m_wndSecondValue),
                        static_cast<CWnd*>(&m_wndQuestion), static_cast<CWnd*>(&m_wndYes), static_cast<CWnd*>(&m_wndNo)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
