/*
 * Gives the common controls and image lists their framework classes. A control's methods fill a
 * record or pack their arguments, send a message to the control's window and unpack the answer, so
 * its window must be created first and holds the state. CAnimateCtrl is different: it keeps a clip
 * name and a playing flag itself. CImageList holds a handle; both ways of creating a list end in
 * Attach, which destroys the list held before. Image lists and the header that a control hands
 * back come as wrappers looked up by handle.
 */
#include "AfxCommonControls.h"

#include "AfxControls.h"
#include "AfxTempMaps.h"
#include "CDC.h"

// Only CImageList can be created through its run-time class; the controls get type identification
// alone.
IMPLEMENT_DYNCREATE(CImageList, CObject)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)
IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  if (list == nullptr) return nullptr;
  // The wrapper only borrows the list. The second function clears the member, so that a wrapper
  // being let go has no handle left to destroy.
  return afx::temporaryFor<CImageList, HIMAGELIST>(list, [](CImageList& l, HIMAGELIST h) { l.m_hImageList = h; },
                                                   [](CImageList& l) { l.m_hImageList = nullptr; });
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  // When creation fails, Attach receives null, returns FALSE and leaves the present list in place.
  return Attach(::ImageList_Create(cx, cy, flags, initial, grow));
}

// Builds a list from one bitmap strip whose height is the image height and whose width is cut into
// pieces of cx: a strip 64 wide with cx 16 gives four images. The image list copies the pixels, so
// the local bitmap may go at the end.
BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
  BITMAP info{};
  bitmap.GetBitmap(&info);
  if (!Create(cx, info.bmHeight, ILC_COLOR24 | ILC_MASK, 0, grow)) return FALSE;
  // The result is the index of the first image added, 0 in this new list, so success is >= 0 and
  // not merely nonzero. On failure the new, empty list stays attached.
  return ::ImageList_AddMasked(m_hImageList, bitmap, mask) >= 0;
}

// Takes over the handle. The null test comes before the delete, so a failed creation costs
// nothing. The list passed must not be the one already held, since that one is destroyed first.
BOOL CImageList::Attach(HIMAGELIST list) {
  if (list == nullptr) return FALSE;
  DeleteImageList();
  m_hImageList = list;
  return TRUE;
}

// Ownership passes to the caller, who must now destroy the list.
HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  m_hImageList = nullptr;
  return list;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  // Detaching first leaves the member null whatever the destruction returns, so a second call
  // finds nothing and returns FALSE.
  return ::ImageList_Destroy(Detach());
}

int CImageList::Add(CBitmap* image, CBitmap* mask) {
  return ::ImageList_Add(m_hImageList, static_cast<HBITMAP>(AfxSafeHandle(image)), static_cast<HBITMAP>(AfxSafeHandle(mask)));
}

int CImageList::Add(CBitmap* image, COLORREF mask) {
  return ::ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(AfxSafeHandle(image)), mask);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT at, UINT style) {
  return ::ImageList_Draw(m_hImageList, index, AfxSafeHdc(dc), at.x, at.y, style);
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTVIEWA, nullptr, style, rect, parent, id);
}

int CListCtrl::InsertItem(int index, LPCSTR text) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  // The record's text field is not const because the same record also fetches text; inserting only
  // reads it.
  item.pszText = const_cast<LPSTR>(text);
  return InsertItem(&item);
}

int CListCtrl::InsertItem(int index, LPCSTR text, int image) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = const_cast<LPSTR>(text);
  item.iImage = image;
  return InsertItem(&item);
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCSTR text) {
  LVITEMA item{};
  item.iSubItem = subItem;
  item.pszText = const_cast<LPSTR>(text);
  // This message takes the item index from wParam, so the record needs neither iItem nor a mask.
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetItemText(int index, int subItem, LPSTR text, int max) const {
  LVITEMA item{};
  item.iSubItem = subItem;
  item.pszText = text;
  item.cchTextMax = max;
  return static_cast<int>(SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

// Text beyond the buffer is cut, at 1023 characters plus the terminator. A count of zero or less
// gives an empty string.
CString CListCtrl::GetItemText(int index, int subItem) const {
  char buffer[1024] = {};
  int n = GetItemText(index, subItem, buffer, sizeof buffer);
  return CString(buffer, n > 0 ? n : 0);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  item.lParam = static_cast<LPARAM>(data);
  return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  // A result of 0 can mean a failed lookup as well as a stored 0.
  return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEMA item{};
  item.state = state;
  // Only the bits in the mask change; state bits outside it are ignored.
  item.stateMask = mask;
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

// Positions of the selection iterator are the item index plus one, so that NULL ends it.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  // With nothing selected the search gives -1, and -1 + 1 is the NULL position. Item 0 gets
  // position 1 and so stays distinct from the end.
  int first = GetNextItem(-1, LVNI_SELECTED);
  return reinterpret_cast<POSITION>(static_cast<INT_PTR>(first + 1));
}

// Returns the item the position stands for and moves the position on. With items 2 and 5 selected,
// position 3 returns 2 and becomes 6; the next call returns 5 and sets NULL. Callers test for NULL
// before calling.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  int index = static_cast<int>(reinterpret_cast<INT_PTR>(position)) - 1;
  int next = GetNextItem(index, LVNI_SELECTED);
  position = reinterpret_cast<POSITION>(static_cast<INT_PTR>(next + 1));
  return index;
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  // The message reads the wanted part of the item from the left field and then overwrites the
  // whole rectangle with its answer.
  rect->left = static_cast<LONG>(code);
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int area, CRect& rect) const {
  // The rectangle carries the request in: the column in top, the part in left. Both are replaced
  // by the result.
  rect.top = subItem;
  rect.left = area;
  return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(static_cast<LPRECT>(rect))));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info{};
  info.pt = point;
  int index = HitTest(&info);
  if (flags) *flags = info.flags;
  return index;
}

int CListCtrl::InsertColumn(int index, LPCSTR heading, int format, int width, int subItem) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.fmt = format;
  column.pszText = const_cast<LPSTR>(heading);
  // A width or subItem of -1 means "not given": its mask bit stays clear and the control ignores
  // the field. A width of 0 is still sent.
  if (width != -1) {
    column.mask |= LVCF_WIDTH;
    column.cx = width;
  }
  if (subItem != -1) {
    column.mask |= LVCF_SUBITEM;
    column.iSubItem = subItem;
  }
  return InsertColumn(index, &column);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() {
  HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
  if (header == nullptr) return nullptr;
  // The header keeps one permanent wrapper, so that the pointer is of its class.
  return afx::temporaryFor<CHeaderCtrl, HWND>(header, [](CHeaderCtrl& h, HWND w) { h.m_hWnd = w; },
                                              [](CHeaderCtrl& h) { h.m_hWnd = nullptr; });
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind) {
  HIMAGELIST old = reinterpret_cast<HIMAGELIST>(
      SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr)));
  // The list that was set before, or null if there was none.
  return CImageList::FromHandle(old);
}

CImageList* CListCtrl::GetImageList(int kind) const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(kind))));
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // Owner drawing is offered to the control's own class first; a notification not handled there
  // goes on to CWnd.
  return AfxReflectOwnerDraw(*this, message, lParam, pResult) || CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(PROGRESS_CLASSA, nullptr, style, rect, parent, id);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE range{};
  // Both limits come back in the record; the FALSE only chooses which limit the message itself
  // returns, and that is ignored.
  SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  lower = range.iLow;
  upper = range.iHigh;
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROLA, nullptr, style, rect, parent, id);
}

BOOL CTabCtrl::InsertItem(int index, LPCSTR text) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<LPSTR>(text);
  return InsertItem(index, &item);
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(RICHEDIT_CLASSA, nullptr, style, rect, parent, id);
}

void CRichEditCtrl::SetSel(LONG start, LONG end) {
  // Equal ends place the caret without selecting; 0 and -1 select the whole text.
  CHARRANGE range{start, end};
  SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(LONG& start, LONG& end) const {
  CHARRANGE range{};
  SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  start = range.cpMin;
  end = range.cpMax;
}

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // A plain framework window, not a system animation class; playing is only a flag here.
  return CWnd::Create(AFX_WND_CLASS, nullptr, style, rect, parent, id);
}

BOOL CAnimateCtrl::Open(LPCSTR fileName) {
  m_strClip = fileName;
  m_bPlaying = FALSE;
  // The result tells whether the path exists; the clip itself is not opened.
  return ::GetFileAttributesA(fileName) != INVALID_FILE_ATTRIBUTES;
}

BOOL CAnimateCtrl::Open(UINT resourceId) {
  // Resource 130 becomes "#130". The name is then not empty, which is what Play and Seek test.
  m_strClip.Format("#%u", resourceId);
  m_bPlaying = FALSE;
  return TRUE;
}

// The frame range and repeat count are ignored; it is enough that a clip name is set.
BOOL CAnimateCtrl::Play(UINT, UINT, UINT) {
  if (m_strClip.IsEmpty()) return FALSE;
  m_bPlaying = TRUE;
  return TRUE;
}

BOOL CAnimateCtrl::Stop() {
  m_bPlaying = FALSE;
  return TRUE;
}

BOOL CAnimateCtrl::Close() {
  m_strClip.Empty();
  m_bPlaying = FALSE;
  return TRUE;
}

BOOL CAnimateCtrl::Seek(UINT) { return !m_strClip.IsEmpty(); }

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, 0, 0, 0, 0, AfxSafeHwnd(parent), nullptr);
}

// Builds the pair of window and id by which the control knows a tool. With toolId 0 the whole
// window is the tool, named by its own handle under its parent; otherwise toolId names an area
// inside wnd. Removing, updating or reading a tool needs the same wnd and toolId it was added
// with. The callers have checked wnd for null.
TOOLINFO CToolTipCtrl::ToolInfo(CWnd* wnd, UINT_PTR toolId) {
  TOOLINFO info{};
  info.cbSize = sizeof info;
  // The control watches the tool's window itself (TTF_SUBCLASS), as the framework's tools do.
  info.uFlags = TTF_SUBCLASS;
  if (toolId == 0) {
    info.hwnd = ::GetParent(wnd->m_hWnd);
    info.uFlags |= TTF_IDISHWND;
    info.uId = reinterpret_cast<UINT_PTR>(wnd->m_hWnd);
  } else {
    info.hwnd = wnd->m_hWnd;
    info.uId = toolId;
  }
  return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCSTR text, LPCRECT rect, UINT_PTR toolId) {
  if (wnd == nullptr || m_hWnd == nullptr) return FALSE;
  TOOLINFO info = ToolInfo(wnd, toolId);
  // Without a rectangle an area tool covers the client area. A whole-window tool leaves the
  // rectangle empty, as the control goes by the window itself.
  if (rect != nullptr) info.rect = *rect;
  else if (toolId != 0) ::GetClientRect(wnd->m_hWnd, &info.rect);
  // Null text makes the control ask for the text by notification when the tip is about to show.
  info.lpszText = const_cast<LPSTR>(text ? text : LPSTR_TEXTCALLBACK);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCRECT rect, UINT_PTR toolId) {
  if (wnd == nullptr || m_hWnd == nullptr) return FALSE;
  TOOLINFO info = ToolInfo(wnd, toolId);
  if (rect != nullptr) info.rect = *rect;
  else if (toolId != 0) ::GetClientRect(wnd->m_hWnd, &info.rect);
  // The text is given as a string id, so the control also needs the module to load it from.
  info.hinst = AfxGetResourceHandle();
  info.lpszText = MAKEINTRESOURCE(textId);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
  if (wnd == nullptr || m_hWnd == nullptr) return;
  TOOLINFO info = ToolInfo(wnd, toolId);
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId) {
  if (wnd == nullptr || m_hWnd == nullptr) return;
  TOOLINFO info = ToolInfo(wnd, toolId);
  info.lpszText = const_cast<LPSTR>(text ? text : LPSTR_TEXTCALLBACK);
  SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR toolId) const {
  // Emptied first, so that the caller gets an empty text, not an old one, when there is no window
  // or no tool text.
  text.Empty();
  if (wnd == nullptr || m_hWnd == nullptr) return;
  TOOLINFO info = ToolInfo(wnd, toolId);
  char buffer[1024] = "";
  info.lpszText = buffer;
  SendMessage(TTM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(&info));
  text = buffer;
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
void CToolTipCtrl::RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
void CToolTipCtrl::SetDelayTime(UINT delay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(delay)); }
// The delay travels in the low 16 bits, so larger values wrap: 70000 would arrive as 4464.
void CToolTipCtrl::SetDelayTime(DWORD which, int delay) { SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(delay, 0)); }
int CToolTipCtrl::GetDelayTime(DWORD which) const { return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which)); }
int CToolTipCtrl::SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }

// The new state goes in the low word of lParam. Buttons are named here by command id, not by
// position.
BOOL CToolBarCtrl::EnableButton(int id, BOOL enable) { return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, id, MAKELONG(enable, 0))); }
BOOL CToolBarCtrl::CheckButton(int id, BOOL check) { return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, id, MAKELONG(check, 0))); }
BOOL CToolBarCtrl::IsButtonEnabled(int id) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, id)); }
BOOL CToolBarCtrl::IsButtonChecked(int id) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONCHECKED, id)); }
int CToolBarCtrl::GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
int CToolBarCtrl::CommandToIndex(UINT id) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, id)); }
// Takes a position, unlike the calls above that take a command id; CommandToIndex turns one into
// the other.
BOOL CToolBarCtrl::GetItemRect(int index, LPRECT rect) const {
  return static_cast<BOOL>(SendMessage(TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)));
}
DWORD CToolBarCtrl::GetStyle() const { return static_cast<DWORD>(SendMessage(TB_GETSTYLE)); }
void CToolBarCtrl::SetStyle(DWORD style) { SendMessage(TB_SETSTYLE, 0, static_cast<LPARAM>(style)); }
