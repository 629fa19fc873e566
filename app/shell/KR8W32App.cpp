#include "KR8W32App.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AbortMsgBox.h"
#include "afxdisp.h"
#include "afxdlgs.h"
#include "AboutDlg.h"
#include "CTipDlg.h"
#include "ChildFrm.h"
#include "JobStore.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "ListResultsReset.h"
#include "MainFrm.h"
#include "MsgBoxObj.h"
#include "Serv_ChildFrame.h"
#include "Serv_Opt_Base.h"
#include "ServicesFrameHost.h"
#include "TransferEnvironment.h"
#include "user_display.h"
#include "vt32_shell.h"

BEGIN_MESSAGE_MAP(CKR8W32App, CWinApp)
  ON_COMMAND(ID_SHOW_TIP, OnShowTip)
  ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

namespace {

// The first filter of the open dialog: every kind of file the program opens as a list. The
// templates' own filters follow, then the workbooks, which share the database template's
// opening, and all files.
// Its name stays short enough for the type box to show it whole.
const char kListsFilter[] = "All Lists|*.dbf;*.txt;*.csv;*.xlsx;*.xls;*.mdb;*.rq7;*.qev|";
const char kWorkbookFilter[] = "Excel Workbooks (*.xlsx;*.xls)|*.xlsx;*.xls|";

// The longest path the program's Windows-sized path buffers hold.
constexpr size_t kLongestPath = MAX_PATH - 1;

// The list kinds in the order the open dialog lists them.
const UINT kTemplateIds[] = {IDR_QEV_TYPE, IDR_RQ7_TYPE, IDR_DBF_TYPE, IDR_ACT_TYPE,
                             IDR_FIXED_TYPE, IDR_CSV_TYPE, IDR_MDB_TYPE};

}  // namespace

CKR8W32App::CKR8W32App() : CWinApp("VT32") {}

CKR8W32App* CKR8W32App::Get() { return dynamic_cast<CKR8W32App*>(AfxGetApp()); }

void CKR8W32App::ShowAbortMsg(const char* text, const char* caption) { ::ShowAbortMsg(text, caption); }

int CKR8W32App::ShowMsgBox(const char* text, int style, const char* caption) {
  return ::ShowMsgBox(text, style, caption);
}

bool CKR8W32App::IsUpdateArchiveName(const char* path) {
  const char* dot = path ? std::strrchr(path, '.') : nullptr;
  const char* slash = path ? std::strrchr(path, '/') : nullptr;
  if (dot == nullptr || (slash && dot < slash)) return false;
  char extension[8] = {};
  for (int i = 0; i < 7 && dot[i]; ++i) extension[i] = static_cast<char>(dot[i] >= 'a' && dot[i] <= 'z' ? dot[i] - 32 : dot[i]);
  return std::strlen(dot) == 4 && std::strcmp(extension, ".QEV") == 0;
}

int32_t CKR8W32App::CommandCodeOf(const char* commandLine, const char* fileName) {
  if (fileName == nullptr || *fileName == 0) return -1;
  char line[260] = {};
  std::snprintf(line, sizeof line, "%s", commandLine ? commandLine : "");
  size_t skip = std::strlen(fileName) + 1;
  if (line[0] == '"') skip += 2;  // a quoted name: its two quotes too
  if (skip >= std::strlen(line)) return 0;
  char code[16] = {};
  std::snprintf(code, sizeof code, "%s", line + skip);
  char digits[16] = {};
  size_t n = 0;
  for (size_t i = 0; code[i] && n + 1 < sizeof digits; ++i)
    if (code[i] != ' ') digits[n++] = code[i];
  // A number beyond 32 bits is held at the nearest end rather than overflowing.
  long long value = std::strtoll(digits, nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

bool CKR8W32App::RegisterComponentDll(const char* fileName) {
  // The layer loads only from the program's folder, by full path: never by search order.
  HMODULE module = ::LoadLibraryA(fileName);
  if (module == nullptr) return false;
  bool ok = false;
  using RegisterServer = HRESULT (*)();
  // The entry's real type differs from the loader's generic one: it crosses as a plain address.
  if (auto entry = reinterpret_cast<RegisterServer>(reinterpret_cast<void*>(::GetProcAddress(module, "DllRegisterServer"))))
    ok = entry() >= 0;
  ::FreeLibrary(module);
  return ok;
}

bool CKR8W32App::StartConnectionCheck() {
  m_transfer.OpenLog();
  m_transfer.m_bServerVerified = 0;
  m_nTransferMode = -1;
  bool result = m_transfer.CheckConnection();
  if (result) {
    m_nTransferMode = m_transfer.m_nMode;
    m_bServerReachable = m_transfer.m_bServerVerified;
  }
  TransferEnvironment::SetTransferMode(m_nTransferMode);
  return result;
}

void CKR8W32App::RunUpdateCheck() {
  if (!m_update.CheckForUpdate()) return;
  std::string question = m_update.m_nUpdateMode == 1 ? m_update.GetReleaseNotice()
                                                     : std::string("New version of Vantrel is available. \nDownload now?");
  if (ShowMsgBox(question.c_str(), 4, "Message") == 1) m_bDownloadAccepted = true;
}

bool CKR8W32App::CheckJobStoreFile() {
  std::string path = JobStore::GetStorePath();
  if (path.empty()) return false;
  std::snprintf(m_szJobStorePath, sizeof m_szJobStorePath, "%s", path.c_str());
  if (::GetFileAttributesA(m_szJobStorePath) == INVALID_FILE_ATTRIBUTES) {
    AfxMessageBox("Missing VT_DAT.xml file", MB_OK);
    return false;
  }
  if (!::SetFileAttributesA(m_szJobStorePath, FILE_ATTRIBUTE_NORMAL)) {
    std::string text = std::string("The job store ") + m_szJobStorePath + " is read-only and could not be made writable.";
    AfxMessageBox(text.c_str(), MB_OK);
    return false;
  }
  return true;
}

void CKR8W32App::ReadCommandCode() {
  CCommandLineInfo info;
  ParseCommandLine(info);
  m_nCommandCode = CommandCodeOf(m_lpCmdLine, info.m_strFileName);
}

void CKR8W32App::RegisterTemplates() {
  for (UINT id : kTemplateIds)
    AddDocTemplate(new CMultiDocTemplate(id, RUNTIME_CLASS(CKR8W32Doc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CKR8W32View)));
}

bool CKR8W32App::CreateMainFrame() {
  auto* frame = new CMainFrame;
  if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    delete frame;
    return false;
  }
  m_pMainWnd = frame;
  if (CMenu* menu = frame->GetMenu()) menu->EnableMenuItem(ID_FILE_OPEN, MF_ENABLED);
  frame->DragAcceptFiles();
  EnableShellOpen();
  RegisterShellFileTypes(TRUE);
  return true;
}

BOOL CKR8W32App::InitInstance() {
  // Before anything opens: the services hear of changed lists, and the list manager's screens
  // find their window. Then a fresh start: no update offer, no command code, no download
  // accepted, the settings under the maker's key.
  InstallListResultsReset();
  InstallListScreenHost();
  InstallServicesScreenHost();
  Serv_Opt_Base::SetHelpOpener([](const char* topic) { CMainFrame::OpenPage(CMainFrame::HelpAddress(topic)); });
  m_update.m_nUpdateMode = 0;
  m_nCommandCode = -1;
  m_bDownloadAccepted = false;
  SetRegistryKey("Quillon Data");
  // The connection and update checks; the download only shows where the new release is, so
  // start-up goes on.
  m_bConnection = StartConnectionCheck();
  RunUpdateCheck();
  if (m_bDownloadAccepted) m_update.DownloadSetup();
  // The name and address components register themselves from the program's folder.
  RegisterComponentDll("Ondrel2.dll");
  RegisterComponentDll("Locivex.dll");
  // OLE before anything that makes a COM object.
  if (!AfxOleInit()) return FALSE;
  // Without a usable job store the program cannot run.
  if (!CheckJobStoreFile()) return FALSE;
  // The command code, whether the list named is an update archive, and the recent-file list.
  ReadCommandCode();
  WriteProfileInt("QEVFileSection", "UsingQEVFile", 0);
  CCommandLineInfo info;
  ParseCommandLine(info);
  if (!info.m_strFileName.IsEmpty() && IsUpdateArchiveName(info.m_strFileName))
    WriteProfileInt("QEVFileSection", "UsingQEVFile", 1);
  int count = static_cast<int>(GetProfileInt("System Program Options", "FileListCount", 10));
  LoadStdProfileSettings(static_cast<UINT>(count < 0 ? 0 : (count > 16 ? 16 : count)));
  // The list window's template and the main window.
  RegisterTemplates();
  if (!CreateMainFrame()) return FALSE;
  // The main window, shown centred under the product's name.
  info.m_nShellCommand = CCommandLineInfo::FileNothing;
  if (!ProcessShellCommand(info)) return FALSE;
  CWnd* main = m_pMainWnd;
  main->CenterWindow();
  main->ShowWindow(SW_SHOWNORMAL);
  main->MoveWindow(303, 410, 601, 441);
  main->CenterWindow();
  char caption[25];
  std::snprintf(caption, sizeof caption, "%s", "Vantrel");
  main->SetWindowText(caption);
  main->UpdateWindow();
  static_cast<CFrameWnd*>(main)->SetTitle("Vantrel");
  // The one services frame, on the welcome screen; the list named on the command line then
  // opens, and a failure to open it is kept.
  if (!CreateServicesFrame()) return FALSE;
  m_bStarted = true;
  char file[261] = {};
  std::snprintf(file, sizeof file, "%s", static_cast<const char*>(info.m_strFileName));
  if (!m_pServicesFrame->OpenWelcomeScreen(file[0] ? 1 : 0, file, m_bConnection)) m_bListFailed = true;
  // The status bar says where to start (or, with a list open, what to do with it).
  static_cast<CMainFrame*>(main)->SetMessageText(AFX_IDS_IDLEMESSAGE);
  return TRUE;
}

bool CKR8W32App::CreateServicesFrame() {
  auto* frame = new Serv_ChildFrame;
  m_pServicesFrame = frame;
  if (!frame->CreateInMain(static_cast<CMDIFrameWnd*>(m_pMainWnd), &m_pServicesFrame)) {
    delete frame;
    return false;
  }
  return true;
}

void CKR8W32App::ShowServiceFrame(bool show) {
  if (m_pServicesFrame == nullptr || m_pServicesFrame->m_hWnd == nullptr) return;
  m_pServicesFrame->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (show) m_pServicesFrame->MDIActivate();
}

void CKR8W32App::ShowServiceFinishScreen(bool update) {
  if (m_pServicesFrame == nullptr || m_pServicesFrame->m_hWnd == nullptr) return;
  ShowServiceFrame(true);
  m_pServicesFrame->OpenFinishScreen(update);
}

void CKR8W32App::DestroyServicesFrame() {
  // The frame deletes itself with its window, and clears this pointer then.
  if (m_pServicesFrame && m_pServicesFrame->m_hWnd) m_pServicesFrame->DestroyWindow();
  m_pServicesFrame = nullptr;
}

void CKR8W32App::OnFileOpen() {
  CString filter = kListsFilter;
  for (POSITION p = GetFirstDocTemplatePosition(); p;) {
    CString name, extension;
    CDocTemplate* docTemplate = GetNextDocTemplate(p);
    if (!docTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty()) continue;
    docTemplate->GetDocString(extension, CDocTemplate::filterExt);
    filter += name + "|*" + extension + "|";
  }
  filter += kWorkbookFilter;
  filter += "All Files (*.*)|*.*||";
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter, AfxGetMainWnd());
  if (dialog.DoModal() != IDOK) return;
  OpenDocumentFile(dialog.GetPathName());
}

CDocument* CKR8W32App::OpenDocumentFile(LPCSTR fileName) {
  // A path longer than the program can hold is refused before the open list is closed for it.
  if (fileName != nullptr && std::strlen(fileName) > kLongestPath) {
    char text[400];
    std::snprintf(text, sizeof text, "This path is %zu characters long; Vantrel opens lists whose path has at most %zu:\n%s",
                  std::strlen(fileName), kLongestPath, CMainFrame::ShortenText(fileName, 80));
    ShowAbortMsg(text, "Message");
    return nullptr;
  }
  // One list window at a time: the open one closes before the next opens, but never under a
  // running process screen (a recent file chosen during a count would pull the list away).
  if (GetOpenDocumentCount() > 0) {
    if (RefuseCloseWhileProcessing()) return nullptr;
    CloseAllDocuments(FALSE);
  }
  CDocument* document = CWinApp::OpenDocumentFile(fileName);
  // The list's window takes the services frame's place.
  if (document) ShowServiceFrame(false);
  return document;
}

int CKR8W32App::ExitInstance() {
  CloseAllDocuments(TRUE);
  int code = CWinApp::ExitInstance();
  if (!m_bStarted) return 1;
  return m_bListFailed && m_bHeadless ? 1 : code;
}

void CKR8W32App::AddToRecentFileList(LPCSTR path) {
  if (path == nullptr || std::strstr(path, ".doc") != nullptr) return;
  std::string name = path;
  size_t slash = name.find_last_of("/\\");
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
  name += ".RQ7";
  CWinApp::AddToRecentFileList(name.c_str());
}

bool CKR8W32App::RefuseCloseWhileProcessing() {
  auto* main = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
  if (main == nullptr) return false;
  auto* child = dynamic_cast<CChildFrame*>(main->MDIGetActive());
  return child != nullptr && child->RefuseWhileProcessing();
}

void CKR8W32App::OnShowTip() {
  CTipDlg dialog(m_pMainWnd);
  dialog.DoModal();
}

void CKR8W32App::OnAppAbout() {
  CAboutDlg dialog;
  dialog.DoModal();
}

int CKR8W32App::Run() {
  if (m_bHeadless) return RunHeadless();
  return CWinApp::Run();
}

int CKR8W32App::RunHeadless() {
  // What is pending runs to the end; then the windows' titles, the picture and the end.
  MSG msg;
  for (int i = 0; i < 100000 && ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) win32::pumpMessage(msg);
  win32::runPumpIdle();
  CWnd* main = m_pMainWnd;
  if (main && main->m_hWnd) {
    CString title;
    main->GetWindowText(title);
    std::printf("main window: %s\n", static_cast<const char*>(title));
    if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(main)) {
      if (CMDIChildWnd* child = mdi->MDIGetActive()) {
        CString childTitle;
        child->GetWindowText(childTitle);
        CView* screen = child->GetActiveView();
        if (child == m_pServicesFrame)
          std::printf("services window: %s\n", screen ? screen->GetRuntimeClass()->m_lpszClassName : "");
        else
          std::printf("list window: %s\n", static_cast<const char*>(childTitle));
      }
    }
    if (!m_strScreenshot.empty()) {
      if (win32::renderWindowToPng(main->m_hWnd, m_strScreenshot))
        std::printf("picture: %s\n", m_strScreenshot.c_str());
      else {
        std::fprintf(stderr, "vt32: could not write %s\n", m_strScreenshot.c_str());
        m_bListFailed = true;
      }
    }
    std::fflush(stdout);
    main->DestroyWindow();
  }
  return ExitInstance();
}
