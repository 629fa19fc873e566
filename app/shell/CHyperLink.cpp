/*
 * Turns a static text into a link and opens addresses for callers with or without a window.
 * Attaching runs PreSubclassWindow, which settles target and text, makes the underlined font, fits
 * the window and loads the cursor; mouse moves then switch the hover flag that CtlColor reads. A
 * click goes through OpenLink: the target's kind is checked first, then the shell is asked, then
 * the program registered for ".htm". Results above 32 mean success along the whole path, and
 * OnClicked shows a message for the others.
 */
#include "CHyperLink.h"

#include <cstring>

#include "processthreadsapi.h"
#include "shellapi.h"

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_SETCURSOR()
  ON_WM_MOUSEMOVE()
  ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

namespace {
struct OpenError {
  int code;
  const char* text;
};
const OpenError kOpenErrors[] = {
    {0, "The operating system is out\nof memory or resources."},
    {ERROR_FILE_NOT_FOUND, "The specified file was not found."},
    {ERROR_PATH_NOT_FOUND, "The specified path was not found."},
    {SE_ERR_ACCESSDENIED, "The operating system denied\naccess to the specified file."},
    {SE_ERR_OOM, "There was not enough memory to complete the operation."},
    {ERROR_BAD_FORMAT, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {SE_ERR_SHARE, "A sharing violation occurred. "},
    {SE_ERR_ASSOCINCOMPLETE, "The filename association is\nincomplete or invalid."},
    {SE_ERR_DDETIMEOUT, "The DDE transaction could not\nbe completed because the request timed out."},
    {SE_ERR_DDEFAIL, "The DDE transaction failed."},
    {SE_ERR_DDEBUSY, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {SE_ERR_NOASSOC, "There is no application associated\nwith the given filename extension."},
    {SE_ERR_DLLNOTFOUND, "The specified dynamic-link library was not found."},
};

const char* const kOpenableSchemes[] = {"http", "https", "mailto", "file"};

// A successful open's answer; any value above 32 means success to the callers.
constexpr int kOpened = 42;
// The shell answers an error with a code of at most 32.
constexpr int kLastShellError = 32;
}  // namespace

CHyperLink::CHyperLink() : m_crLink(RGB(0, 0, 238)), m_crHover(::GetSysColor(COLOR_HIGHLIGHT)) {}

// The cursor is this object's own copy, made by CopyIcon, so it may be destroyed here; the shared
// system cursor may not.
CHyperLink::~CHyperLink() {
  m_font.DeleteObject();
  if (m_hLinkCursor != nullptr) ::DestroyCursor(m_hLinkCursor);
}

// Before a window is attached the target is just stored, and PreSubclassWindow picks it up later.
void CHyperLink::SetTarget(CString target) {
  m_strTarget = target;
  if (GetSafeHwnd()) FitToText();
}

BOOL CHyperLink::PreTranslateMessage(MSG* msg) { return CStatic::PreTranslateMessage(msg); }

// A static control reports clicks to its parent only with SS_NOTIFY; without that style the
// reflected STN_CLICKED, and so OnClicked, would never come.
void CHyperLink::PreSubclassWindow() {
  ::SetWindowLongA(GetSafeHwnd(), GWL_STYLE, ::GetWindowLongA(GetSafeHwnd(), GWL_STYLE) | SS_NOTIFY);
  CString text;
  GetWindowText(text);
  // Target and text stand in for each other: an empty target takes the control's text, and an
  // empty text shows the target.
  if (m_strTarget.IsEmpty()) m_strTarget = text;
  GetWindowText(text);
  if (text.IsEmpty()) SetWindowText(m_strTarget);
  LOGFONTA logFont{};
  CFont* current = GetFont();
  HGDIOBJ face = current ? static_cast<HGDIOBJ>(current->GetSafeHandle()) : ::GetStockObject(DEFAULT_GUI_FONT);
  ::GetObjectA(face, sizeof logFont, &logFont);
  logFont.lfUnderline = static_cast<BYTE>(m_bUnderline);
  m_font.CreateFontIndirect(&logFont);
  // The font must exist before FitToText, which measures the text with m_font.
  SetFont(&m_font, TRUE);
  FitToText();
  LoadHandCursor();
  CStatic::PreSubclassWindow();
}

// Shrinks the window to its text and keeps the alignment. With a window from 100 to 300 and a text
// 80 wide, a centred text gives 160 to 240, a right-aligned one 220 to 300 and a left-aligned one
// 100 to 180. The rectangle is first converted to the parent's client coordinates, because
// SetWindowPos expects those for a child window.
void CHyperLink::FitToText() {
  if (!GetSafeHwnd() || !m_bFitToText) return;
  CRect rect;
  GetWindowRect(&rect);
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->ScreenToClient(&rect);
  CString text;
  GetWindowText(text);
  CDC* dc = GetDC();
  CFont* previous = dc->SelectObject(&m_font);
  CSize extent = dc->GetTextExtent(text);
  // The old font goes back in before the context is released, so m_font is not left selected in
  // it.
  dc->SelectObject(previous);
  ReleaseDC(dc);

  DWORD style = GetStyle();
  if (style & SS_CENTERIMAGE)
    rect.DeflateRect(0, (rect.Height() - extent.cy) / 2);
  else
    rect.bottom = rect.top + extent.cy;
  if ((style & SS_TYPEMASK) == SS_CENTER)
    rect.DeflateRect((rect.Width() - extent.cx) / 2, 0);
  else if ((style & SS_TYPEMASK) == SS_RIGHT)
    rect.left = rect.right - extent.cx;
  else
    rect.right = rect.left + extent.cx;
  SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}

// The desktop has no help program to borrow a hand from: the layer's own hand cursor is used.
void CHyperLink::LoadHandCursor() {
  if (m_hLinkCursor != nullptr) return;
  HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
  if (hand != nullptr) m_hLinkCursor = ::CopyIcon(hand);
}

// The null brush and the transparent mode leave the parent's background visible behind the text.
HBRUSH CHyperLink::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(m_bHover ? m_crHover : m_crLink);
  dc->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CHyperLink::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_hLinkCursor == nullptr) return FALSE;
  ::SetCursor(m_hLinkCursor);
  return TRUE;
}

// Entering captures the mouse, since otherwise the moves outside the window would go elsewhere and
// the hover colour would stay. The first captured move outside the client area ends the hover and
// gives the capture back.
void CHyperLink::OnMouseMove(UINT flags, CPoint point) {
  CStatic::OnMouseMove(flags, point);
  const UINT redraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
  if (m_bHover) {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
      m_bHover = FALSE;
      ::ReleaseCapture();
      RedrawWindow(nullptr, nullptr, redraw);
    }
  } else {
    m_bHover = TRUE;
    RedrawWindow(nullptr, nullptr, redraw);
    SetCapture();
  }
}

void CHyperLink::OnClicked() {
  int result = OpenLink(m_strTarget, SW_SHOW);
  if (result <= kLastShellError) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    ShowOpenError(result);
  }
  m_bHover = FALSE;
}

bool CHyperLink::IsOpenableTarget(const char* target) {
  if (target == nullptr || *target == '\0') return false;
  if (::GetFileAttributesA(target) != INVALID_FILE_ATTRIBUTES) return true;
  // A scheme is two or more letters before a colon; "C:\..." is a path.
  const char* at = target;
  while (isalnum(static_cast<unsigned char>(*at)) || *at == '+' || *at == '-' || *at == '.') ++at;
  if (*at != ':' || at - target < 2 || !isalpha(static_cast<unsigned char>(*target))) return true;
  CString scheme(target, static_cast<int>(at - target));
  for (const char* allowed : kOpenableSchemes)
    if (scheme.CompareNoCase(allowed) == 0) return true;
  return false;
}

int CHyperLink::OpenLink(const char* target, int showCommand) {
  // A refused target never reaches the shell; the caller sees the same code as for a denied
  // access.
  if (!IsOpenableTarget(target)) return SE_ERR_ACCESSDENIED;
  int result = static_cast<int>(reinterpret_cast<intptr_t>(::ShellExecuteA(nullptr, "open", target, nullptr, nullptr, showCommand)));
  if (result > kLastShellError) return result;
  return OpenWithHtmlHandler(target, result);
}

// The program registered for ".htm", given the target as one quoted argument. A value or a
// command line that would not fit is not cut: the shell's answer stands.
int CHyperLink::OpenWithHtmlHandler(const char* target, int shellResult) {
  char command[kCommandSize] = {};
  if (ReadRegistryDefault(HKEY_CLASSES_ROOT, ".htm", command) != ERROR_SUCCESS) return shellResult;
  // The first read gave the name of the class registered for ".htm". The key is built from it
  // before the second read overwrites the same buffer with the open command.
  CString key = CString(command) + "\\shell\\open\\command";
  if (ReadRegistryDefault(HKEY_CLASSES_ROOT, key, command) != ERROR_SUCCESS) return shellResult;
  // A quote inside the target would end the quoted argument early and turn the rest into further
  // arguments.
  if (strchr(target, '"') != nullptr) return shellResult;
  CString line(command);
  // The command is cut at its placeholder and the target appended in quotes: view.exe "%1" becomes
  // view.exe "target". The quoted form is tested first, because "%1" is also found inside it and
  // cutting there would leave a stray opening quote. Whatever follows the placeholder is dropped.
  int quoted = line.Find("\"%1\"");
  int bare = line.Find("%1");
  if (quoted >= 0)
    line = line.Left(quoted);
  else if (bare >= 0)
    line = line.Left(bare);
  line.TrimRight();
  if (line.IsEmpty()) return shellResult;
  line += CString(" \"") + target + "\"";
  if (line.GetLength() >= kCommandSize) return shellResult;

  char commandLine[kCommandSize];
  lstrcpynA(commandLine, line, kCommandSize);
  STARTUPINFOA startup{};
  startup.cb = 68;
  PROCESS_INFORMATION process{};
  // Closing the two handles afterwards does not end the started program.
  if (!::CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) return 0;
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return kOpened;
}

// Gives a key's default value. The out buffer must hold kValueSize characters; on failure it is
// left as it was. A value too long for the local buffer makes the query fail, so no shortened text
// is returned.
LONG CHyperLink::ReadRegistryDefault(HKEY root, const char* subkey, char* out) {
  HKEY key = nullptr;
  LONG status = ::RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &key);
  if (status != ERROR_SUCCESS) return status;
  char value[kValueSize] = {};
  LONG size = kValueSize;
  status = ::RegQueryValueA(key, nullptr, value, &size);
  ::RegCloseKey(key);
  if (status != ERROR_SUCCESS) return status;
  lstrcpynA(out, value, kValueSize);
  return ERROR_SUCCESS;
}

void CHyperLink::ShowOpenError(int code) {
  CString text;
  // The text for an unknown code is set first and stays unless the table has an entry for the
  // code.
  text.Format("Unknown Error (%d) occurred.", code);
  for (const OpenError& error : kOpenErrors)
    if (error.code == code) text = error.text;
  AfxMessageBox("Unable to open hyperlink:\n\n" + text, MB_ICONEXCLAMATION | MB_OK);
}
