#include "MainFrm.h"

#include "ChildFrm.h"

#include <cstring>

#include "CHyperLink.h"
#include "KR8W32App.h"
#include "OptSheet.h"
#include "OptionStore.h"
#include "ProcessViews.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "vt32_shell.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_INITMENU()
  ON_WM_HELPINFO()
  ON_COMMAND(ID_HELP_PAGE, OnHelpPage)
  ON_COMMAND(ID_SYSTEM_OPTIONS, OnSystemOptions)
  ON_COMMAND_RANGE(ID_WEB_HOME, ID_WEB_DMM, OnWebPage)
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const UINT kProcessButtons[] = {ID_PROCESS_COA,         ID_PROCESS_PHONE,    ID_PROCESS_CORRECTION,
                                ID_PROCESS_RESIDENTIAL, ID_PROCESS_BUSINESS, ID_PROCESS_CONSUMER,
                                ID_PROCESS_UPDATE_LIST};

// The Internet pages: a path on the maker's web host (without a scheme, or as an http URL),
// or the postal service's manual.
enum class PageKind { HostPath, HttpPath, Dmm };
struct WebPage {
  UINT id;
  PageKind kind;
  const char* path;
};
const WebPage kWebPages[] = {
    {ID_WEB_HOME, PageKind::HostPath, "/key/vt.asp?key=homepage"},
    {ID_WEB_SUPPORT, PageKind::HttpPath, "/Tech/vantrel.htm"},
    {ID_WEB_COMMENTS, PageKind::HttpPath, "/cgi-bin/contact.asp"},
    {ID_WEB_ESUPPORT, PageKind::HostPath, "/key/vt.asp?key=eSupport"},
    {ID_WEB_SOFTWARE, PageKind::HostPath, "/key/vt.asp?key=MailingSoftware"},
    {ID_WEB_SUPPLIES, PageKind::HttpPath, "/software/mailing/supplies.htm"},
    {ID_WEB_LISTS, PageKind::HostPath, "/key/vt.asp?key=MailingLists"},
    {ID_WEB_CLARIVANE, PageKind::HostPath, "/key/vt.asp?key=CLV"},
    {ID_WEB_ZIP_LOOKUP, PageKind::HostPath, "//lookups//addressverify.asp"},
    {ID_WEB_DMM, PageKind::Dmm, ""},
};

}  // namespace

std::string ProgramProfilePath() {
  // The whole path: a deep install folder would otherwise not be found at all.
  char folder[4096] = {};
  if (!UtilityObject::GetModuleFolder(folder, sizeof folder)) return "";
  return std::string(folder) + "PARCELON.INI";
}

CMainFrame::CMainFrame() {
  m_bAutoMenuEnable = FALSE;
  WriteSponsorKeys();
  OptionStore().EnterDefaultOpenFolder();
}

void CMainFrame::WriteSponsorKeys() {
  std::string profile = ProgramProfilePath();
  if (profile.empty()) return;
  const char kAbsent[] = "\x01";
  for (const char* key : {"Source Name", "Source Id"}) {
    // A key already there with no text is left alone: the file is not written again at each start.
    char value[256] = {};
    ::GetPrivateProfileStringA("Sponsor Section", key, kAbsent, value, sizeof value, profile.c_str());
    if (value[0] == 0) continue;
    if (std::strcmp(value, kAbsent) == 0) value[0] = 0;
    textkit::TrimSpaces(value);
    if (value[0] == 0) ::WritePrivateProfileStringA("Sponsor Section", key, "", profile.c_str());
  }
}

const char* CMainFrame::ShortenText(const char* text, int maximum) {
  static char buffer[1024];
  if (text == nullptr || *text == 0 || maximum <= 0) return nullptr;
  size_t length = std::strlen(text);
  size_t limit = static_cast<size_t>(maximum) < sizeof buffer - 1 ? static_cast<size_t>(maximum) : sizeof buffer - 1;
  if (length <= limit) {
    std::memcpy(buffer, text, length + 1 <= sizeof buffer ? length + 1 : sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
    return buffer;
  }
  if (limit < 9) {  // too short for the "..." form: the text is cut
    std::memcpy(buffer, text, limit);
    buffer[limit] = 0;
    return buffer;
  }
  size_t head = limit - 9;
  std::memcpy(buffer, text, head);
  std::memcpy(buffer + head, "...", 3);
  std::memcpy(buffer + head + 3, text + length - 6, 6);
  buffer[head + 9] = 0;
  return buffer;
}

bool CMainFrame::IsProcessView(const char* className) { return ::IsProcessView(className); }

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CMDIFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME | WS_MAXIMIZE);
  return TRUE;
}

UINT CMainFrame::IdleTextId() const {
  // The services frame is no list window.
  auto* list = dynamic_cast<CChildFrame*>(MDIGetActive());
  if (list == nullptr) return AFX_IDS_IDLEMESSAGE;
  CView* view = list->GetActiveView();
  if (view != nullptr && std::strcmp(view->GetRuntimeClass()->m_lpszClassName, "Service_View") == 0)
    return IDS_WIZARD_IDLE;
  return IDS_LIST_IDLE;
}

void CMainFrame::GetMessageString(UINT id, CString& message) const {
  CMDIFrameWnd::GetMessageString(id == AFX_IDS_IDLEMESSAGE ? IdleTextId() : id, message);
}

void CMainFrame::OnUpdateFrameTitle(BOOL addToTitle) {
  CMDIFrameWnd::OnUpdateFrameTitle(addToTitle);
  // A list window opened or closed, or its screen changed, since the idle text was last set:
  // the text follows.
  const UINT idleText = IdleTextId();
  if (m_nIdleText != 0 && idleText != m_nIdleText) SetMessageText(AFX_IDS_IDLEMESSAGE);
  m_nIdleText = idleText;
}

BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header && header->code == TTN_NEEDTEXTA && m_wndToolBar.GetSafeHwnd()) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
    const bool barButton = !(tip->uFlags & TTF_IDISHWND) && header->idFrom != 0 &&
                           m_wndToolBar.CommandToIndex(static_cast<UINT>(header->idFrom)) >= 0;
    if (barButton) return OnToolTipText(0, header, result);
  }
  return CMDIFrameWnd::OnNotify(wParam, lParam, result);
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
  if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) return -1;
  m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) return -1;
  m_wndToolBar.EnableDocking(CBRS_ALIGN_TOP);
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

void CMainFrame::OnInitMenu(CMenu* menu) {
  CMDIFrameWnd::OnInitMenu(menu);
  m_bAutoMenuEnable = FALSE;
}

void CMainFrame::EnableProcessButtons(bool enable) {
  if (!m_wndToolBar.m_hWnd) return;
  for (UINT id : kProcessButtons)
    if (m_wndToolBar.CommandToIndex(id) >= 0) m_wndToolBar.EnableButton(id, enable);
}

std::string CMainFrame::PageAddress(UINT command) {
  for (const WebPage& page : kWebPages) {
    if (page.id != command) continue;
    if (page.kind == PageKind::Dmm) return DeploymentText(IDS_DMM_ADDRESS);
    std::string host = DeploymentText(IDS_WEB_HOST);
    if (host.empty()) return "";
    return (page.kind == PageKind::HttpPath ? "http://" : "") + host + page.path;
  }
  return "";
}

std::string CMainFrame::HelpAddress(const char* key) {
  std::string host = DeploymentText(IDS_HELP_HOST);
  if (host.empty()) return "";
  return host + "/vt/vthelp.asp?page=" + key;
}

void CMainFrame::OpenPage(const std::string& address) {
  if (address.empty()) {
    CKR8W32App::ShowAbortMsg("This installation sets no address for this page.", "Message");
    return;
  }
  CHyperLink link;
  link.OpenLink(address.c_str(), SW_SHOW);
}

void CMainFrame::OnHelpPage() { OpenPage(HelpAddress("main")); }

BOOL CMainFrame::OnHelpInfo(HELPINFO*) {
  // The services frame is no list window: over it F1 opens the main page too.
  if (dynamic_cast<CChildFrame*>(MDIGetActive()) == nullptr) OpenPage(HelpAddress("main"));
  return TRUE;
}

void CMainFrame::OnWebPage(UINT id) { OpenPage(PageAddress(id)); }

void CMainFrame::OnSystemOptions() { OptSheet::RunSystemOptions(); }

void CMainFrame::OnClose() {
  // A process screen runs its loop in this thread: closing now would pull it from under it.
  if (CKR8W32App* app = CKR8W32App::Get()) {
    if (app->RefuseCloseWhileProcessing()) return;
    app->DestroyServicesFrame();
  }
  CMDIFrameWnd::OnClose();
}

void CMainFrame::OnDestroy() {
  RECT r{};
  GetWindowRect(&r);
  if (r.left < 0 && r.top < 0 && r.right < 0 && r.bottom < 0) {
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0)) r = RECT{0, 0, 500, 300};
  }
  CWinApp* app = AfxGetApp();
  if (app) {
    app->WriteProfileInt("Kr8Size", "Kr8lx", r.left);
    app->WriteProfileInt("Kr8Size", "Kr8rx", r.right);
    app->WriteProfileInt("Kr8Size", "Kr8ty", r.top);
    app->WriteProfileInt("Kr8Size", "Kr8by", r.bottom);
  }
  CMDIFrameWnd::OnDestroy();
}
