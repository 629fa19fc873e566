/*
 * Runs a tabbed dialog whose pages are child dialogs. DoModal builds a template around the largest
 * page, OnInitDialog adds the tabs, and ShowPage creates a page's window the first time it is
 * shown. Page changes arrive in two ways: SetActivePage for code and keys, and OnNotify for clicks
 * on a tab; both ask the old page's OnKillActive first and end in ShowPage. A tab's index must
 * equal its page's index in m_pages, and m_nActive is the shown page, or -1 for none.
 */
#include "CPropertySheet.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
  ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

namespace {
// Dialog units around the pages: margins, the tabs' row and the button row.
constexpr short kMargin = 7, kTabRow = 14, kButtonHeight = 14, kButtonWidth = 50;

const DLGTEMPLATE* templateOf(const CDialog& page, LPCSTR name) {
  (void)page;
  return name ? win32::findDialogTemplate(AfxGetResourceHandle(), name) : nullptr;
}
}  // namespace

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
  if (captionId != 0) m_strCaption.LoadString(captionId);
}

CPropertyPage::CPropertyPage(LPCSTR templateName, UINT captionId) : CDialog(templateName) {
  if (captionId != 0) m_strCaption.LoadString(captionId);
}

// The first source that has a caption wins: the page's own string, then m_psp.pszTitle, then the
// caption in the dialog template. With none of these the result is empty.
CString CPropertyPage::GetCaption() const {
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  if (m_psp.pszTitle != nullptr) return m_psp.pszTitle;
  const DLGTEMPLATE* t = templateOf(*this, m_lpszTemplateName);
  return t ? CString(t->caption) : CString();
}

BOOL CPropertyPage::OnSetActive() {
  // The first activation follows OnInitDialog, which has filled the controls already.
  if (m_bFirstSetActive)
    m_bFirstSetActive = FALSE;
  else
    UpdateData(FALSE);
  return TRUE;
}

// Copies the controls into the members; when that fails, the result is FALSE and the sheet stays
// on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::SetModified(BOOL changed) {
  // The button is part of the sheet's window, so a call made before that window exists does
  // nothing.
  if (m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr) ::EnableWindow(::GetDlgItem(m_pSheet->m_hWnd, ID_APPLY_NOW), changed);
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage) : CDialog(static_cast<LPCSTR>(nullptr), parent) {
  m_strCaption.LoadString(captionId);
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(static_cast<LPCSTR>(nullptr), parent), m_strCaption(caption) {
  m_psh.nStartPage = selectPage;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  page->m_pSheet = this;
  m_pages.push_back(page);
  if (m_hWnd != nullptr) {
    CString caption = page->GetCaption();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.GetBuffer(caption.GetLength());
    // The page is already in m_pages, so its index, and that of the new tab, is size() - 1.
    SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_INSERTITEMA, m_pages.size() - 1, reinterpret_cast<LPARAM>(&item));
  }
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(index)];
  if (page->m_hWnd != nullptr) page->DestroyWindow();
  // Only the pointer leaves the list; the page object is not deleted here.
  m_pages.erase(m_pages.begin() + index);
  if (m_hWnd != nullptr) SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_DELETEITEM, static_cast<WPARAM>(index));
  if (m_nActive == index) {
    // Cleared first, so that SetActivePage does not ask the removed page for leave or take the new
    // index for the one already shown. With three pages and the last one removed, min(2, 1) picks
    // page 1.
    m_nActive = -1;
    if (m_hWnd != nullptr && GetPageCount() > 0) SetActivePage(std::min(index, GetPageCount() - 1));
  } else if (m_nActive > index) {
    // A page before the active one has gone, so the active page has moved down by one place.
    --m_nActive;
  }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

void CPropertySheet::SetTitle(LPCSTR title, UINT) {
  m_strCaption = title;
  if (m_hWnd != nullptr) SetWindowText(title);
}

INT_PTR CPropertySheet::DoModal() {
  // The sheet's template: big enough for the largest page, in the pages' font.
  short width = 212, height = 114;
  std::string font = "MS Sans Serif";
  WORD points = 8;
  for (CPropertyPage* page : m_pages) {
    const DLGTEMPLATE* t = templateOf(*page, page->m_lpszTemplateName);
    if (t == nullptr) continue;
    width = std::max(width, t->cx);
    height = std::max(height, t->cy);
    // If the pages use different fonts, the last page with a named font decides for the sheet.
    if (!t->fontName.empty()) font = t->fontName, points = t->pointSize;
  }
  m_template = DLGTEMPLATE();
  m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK;
  m_template.exStyle = WS_EX_CONTROLPARENT;
  m_template.caption = m_strCaption.str();
  m_template.fontName = font;
  m_template.pointSize = points;
  // Four margins lie across the width: two outside the tab control and two within it. At the
  // smallest size the sheet is 212 + 28 = 240 wide and 114 + 14 + 28 + 14 = 170 high.
  m_template.cx = static_cast<short>(width + 4 * kMargin);
  m_template.cy = static_cast<short>(height + kTabRow + 4 * kMargin + kButtonHeight);
  auto add = [this](const char* cls, const char* text, int id, DWORD style, short x, short y, short cx, short cy) {
    AfxAddDialogItem(m_template, cls, text, id, style, x, y, cx, cy);
  };
  add("SysTabControl32", "", AFX_IDC_TAB_CONTROL, WS_TABSTOP | WS_CLIPSIBLINGS, kMargin, kMargin,
      static_cast<short>(width + 2 * kMargin), static_cast<short>(height + kTabRow + kMargin));
  short buttonsTop = static_cast<short>(m_template.cy - kMargin - kButtonHeight);
  bool apply = !(m_psh.dwFlags & PSH_NOAPPLYNOW), help = (m_psh.dwFlags & PSH_HASHELP) != 0;
  struct Button {
    const char* text;
    int id;
    bool shown;
    DWORD style;
  } const buttons[] = {{"OK", IDOK, true, BS_DEFPUSHBUTTON},
                       {"Cancel", IDCANCEL, true, BS_PUSHBUTTON},
                       {"&Apply", ID_APPLY_NOW, apply, BS_PUSHBUTTON | WS_DISABLED},
                       {"Help", IDHELP, help, BS_PUSHBUTTON}};
  int shown = 0;
  for (const Button& b : buttons) shown += b.shown;
  // Lines the row up with the right margin; the final + 4 takes back the gap after the last
  // button. With three buttons and a width of 240, x is 240 - 7 - 162 + 4 = 75, and the last
  // button ends at 233.
  short x = static_cast<short>(m_template.cx - kMargin - shown * (kButtonWidth + 4) + 4);
  for (const Button& b : buttons) {
    if (!b.shown) continue;
    add("Button", b.text, b.id, b.style | WS_TABSTOP, x, buttonsTop, kButtonWidth, kButtonHeight);
    x = static_cast<short>(x + kButtonWidth + 4);
  }
  // The base class reads the template through this pointer, so it refers to a member that outlives
  // the call and is rebuilt on each DoModal.
  m_lpDialogTemplate = &m_template;
  INT_PTR result = CDialog::DoModal();
  // Resets the pages and the index so that a second DoModal starts as the first one did.
  for (CPropertyPage* page : m_pages) page->m_bFirstSetActive = TRUE;
  m_nActive = -1;
  return result;
}

BOOL CPropertySheet::OnInitDialog() {
  for (size_t i = 0; i < m_pages.size(); ++i) {
    CString caption = m_pages[i]->GetCaption();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.GetBuffer(caption.GetLength());
    SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  m_nActive = -1;
  // A start page beyond the last one falls back to the first.
  int start = static_cast<int>(m_psh.nStartPage) < GetPageCount() ? static_cast<int>(m_psh.nStartPage) : 0;
  if (GetPageCount() > 0) ShowPage(start);
  return TRUE;
}

BOOL CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (page == nullptr) return FALSE;
  if (page->m_hWnd == nullptr) {
    const DLGTEMPLATE* found = templateOf(*page, page->m_lpszTemplateName);
    if (found == nullptr) return FALSE;
    // Works on a copy, since the found template is shared and must keep its own styles.
    DLGTEMPLATE child = *found;
    // A page template may describe a free-standing window. Its frame and popup styles must go
    // before WS_CHILD is set, and WS_VISIBLE goes too, so that the page stays hidden until it has
    // been placed and activated.
    child.style &= ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE |
                                       WS_BORDER | WS_DLGFRAME);
    child.style |= WS_CHILD | DS_CONTROL;
    child.exStyle |= WS_EX_CONTROLPARENT;
    if (!AfxCreateDialogWindow(page, child, m_hWnd, false)) return FALSE;
    // The page sits in the tab control's display area.
    RECT area{};
    // The tab control's rectangle is turned from screen into sheet coordinates, then
    // TCM_ADJUSTRECT with FALSE reduces it to the area below the tabs. Only the position is used;
    // the page keeps its template's size.
    HWND tab = ::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL);
    ::GetWindowRect(tab, &area);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(&area), 2);
    ::SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    ::SetWindowPos(page->m_hWnd, HWND_TOP, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Set before the tab is selected, so that OnPageChanged would find nothing to do if it ran for
  // this selection.
  m_nActive = index;
  SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_SETCURSEL, static_cast<WPARAM>(index));
  // Activation comes before ShowWindow, so the controls are refreshed before the user sees them.
  page->OnSetActive();
  page->ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (m_hWnd == nullptr) {
    // With no window yet, the choice is only remembered; OnInitDialog picks it up.
    m_psh.nStartPage = static_cast<UINT>(index);
    return TRUE;
  }
  if (index == m_nActive) return TRUE;
  CPropertyPage* current = GetActivePage();
  if (current != nullptr) {
    // A refusal leaves the old page visible and m_nActive as it was.
    if (!current->OnKillActive()) return FALSE;
    current->ShowWindow(SW_HIDE);
  }
  return ShowPage(index);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == AFX_IDC_TAB_CONTROL) {
    if (header->code == TCN_SELCHANGING) {
      // The page being left may refuse: the tab stays where it is.
      CPropertyPage* current = GetActivePage();
      *pResult = current != nullptr && !current->OnKillActive();
      return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
      // The old page has already agreed during TCN_SELCHANGING, so OnPageChanged does not ask it
      // again.
      OnPageChanged();
      *pResult = 0;
      return TRUE;
    }
  }
  return CDialog::OnNotify(wParam, lParam, pResult);
}

void CPropertySheet::OnPageChanged() {
  int index = static_cast<int>(SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_GETCURSEL));
  if (index == m_nActive || index < 0) return;
  if (CPropertyPage* current = GetActivePage()) current->ShowWindow(SW_HIDE);
  ShowPage(index);
}

void CPropertySheet::OnOK() {
  CPropertyPage* current = GetActivePage();
  // Only the active page needs checking here, as the others passed OnKillActive when they were
  // left. Pages without a window were not shown and are skipped below.
  if (current != nullptr && !current->OnKillActive()) return;
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd != nullptr) page->OnOK();
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd != nullptr) page->OnCancel();
  EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow() {
  CPropertyPage* current = GetActivePage();
  // A refusal here, or from a page's OnApply below, returns early and leaves the Apply button
  // enabled; pages earlier in the list have then already been applied.
  if (current != nullptr && !current->OnKillActive()) return;
  for (CPropertyPage* page : m_pages)
    if (page->m_hWnd != nullptr && !page->OnApply()) return;
  ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), FALSE);
}

void CPropertySheet::PressButton(int button) {
  switch (button) {
    // Posting sends the command down the same path as a real click, and it is handled only after
    // the caller has returned to the message loop.
    case PSBTN_OK: PostMessage(WM_COMMAND, IDOK); break;
    case PSBTN_CANCEL: PostMessage(WM_COMMAND, IDCANCEL); break;
    case PSBTN_APPLYNOW: PostMessage(WM_COMMAND, ID_APPLY_NOW); break;
    default: break;
  }
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  bool pageKey = msg->message == WM_KEYDOWN && (msg->wParam == VK_TAB || msg->wParam == VK_NEXT || msg->wParam == VK_PRIOR);
  // GetKeyState is negative while the key is held down, so plain Tab and Page Up or Down pass on
  // to the base class.
  if (pageKey && ::GetKeyState(VK_CONTROL) < 0) {
    bool back = msg->wParam == VK_PRIOR || (msg->wParam == VK_TAB && ::GetKeyState(VK_SHIFT) < 0);
    int count = GetPageCount();
    // Adding count - 1 steps back without going negative: with three pages, back from 0 gives 2 %
    // 3 = 2, and forward from 2 gives 3 % 3 = 0.
    if (count > 1 && m_nActive >= 0) SetActivePage((m_nActive + (back ? count - 1 : 1)) % count);
    // The key is used up even when there is one page or the page refuses to close.
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}
