/*
 * Runs the application object: start-up, settings, document templates and shutdown.
 * AfxRunApplication rebuilds the command line and enters AfxWinMain, which drives InitApplication,
 * InitInstance and Run on the registered CWinApp. Opening a file, from the menu, the recent list
 * or the command line, goes through OpenDocumentFile, where the templates compete for it. Settings
 * go to the registry once SetRegistryKey has been called and to an INI file before that, so the
 * key has to be set before the first setting is read.
 */
#include "CWinApp.h"

#include <string>
#include <vector>

#include "CCmdUI.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWnd.h"
#include "desktop_display.h"
#include "profileapi.h"
#include "winreg.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
  ON_COMMAND_EX_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnOpenRecentFile)
  ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {
// Set by the CWinApp constructor and cleared by its destructor, so the application object has to
// exist before AfxWinMain runs.
CWinApp* theApp = nullptr;
HINSTANCE resourceHandle = nullptr;

CString baseName(LPCSTR path) {
  CString name(path ? path : "");
  int slash = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
  name = name.Mid(slash + 1);
  int dot = name.ReverseFind('.');
  // Only a dot after the first character starts an extension: C:\dir\app.v2.exe gives app.v2,
  // while .profile stays whole.
  return dot > 0 ? name.Left(dot) : name;
}
}  // namespace

CWinApp* AfxGetApp() { return theApp; }
CWnd* AfxGetMainWnd() { return theApp ? theApp->GetMainWnd() : nullptr; }
HINSTANCE AfxGetInstanceHandle() { return theApp ? theApp->m_hInstance : nullptr; }
HINSTANCE AfxGetResourceHandle() { return resourceHandle; }
void AfxSetResourceHandle(HINSTANCE instance) { resourceHandle = instance; }

AFX_MODULE_STATE* AfxGetModuleState() {
  static AFX_MODULE_STATE state{};
  state.m_hCurrentInstanceHandle = AfxGetInstanceHandle();
  state.m_hCurrentResourceHandle = AfxGetResourceHandle();
  return &state;
}

int AfxMessageBox(LPCSTR text, UINT type, UINT helpId) {
  if (theApp != nullptr) return theApp->DoMessageBox(text, type, helpId);
  return ::MessageBoxA(nullptr, text, "", type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(textId);
  return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? textId : helpId);
}

void AfxFormatString1(CString& result, UINT formatId, LPCSTR text) {
  result.LoadString(formatId);
  result.Replace("%1", text ? text : "");
}

BOOL AfxInitRichEdit() { return TRUE; }
void AfxEnableControlContainer() {}

CWinApp::CWinApp(LPCSTR appName) {
  theApp = this;
  if (appName != nullptr) m_appName = appName;
  // Stays null when no name was passed, which tells SetStartupNames to find one. Otherwise it
  // points into m_appName, so that string must not change without this pointer being set again.
  m_pszAppName = appName ? (LPCSTR)m_appName : nullptr;
}

CWinApp::~CWinApp() {
  // The list owns its templates. GetNext moves p on before the delete.
  for (POSITION p = m_templateList.GetHeadPosition(); p;) delete static_cast<CDocTemplate*>(m_templateList.GetNext(p));
  m_templateList.RemoveAll();
  if (theApp == this) theApp = nullptr;
}

// Fills in the names that are still null. The program name comes first because it is the fallback
// for the title and the base of the INI name: /opt/tool.exe gives tool and tool.INI. m_lpCmdLine
// points into m_commandLine and holds only while that string is left alone.
void CWinApp::SetStartupNames(LPCSTR exeName, LPCSTR commandLine) {
  m_exeName = baseName(exeName);
  m_pszExeName = m_exeName;
  m_commandLine = commandLine ? commandLine : "";
  m_lpCmdLine = m_commandLine.GetBuffer(m_commandLine.GetLength());
  if (m_pszAppName == nullptr) {
    if (!m_appName.LoadString(AFX_IDS_APP_TITLE)) m_appName = m_exeName;
    m_pszAppName = m_appName;
  }
  if (m_pszProfileName == nullptr) {
    m_profileName = m_exeName + ".INI";
    m_pszProfileName = m_profileName;
  }
}

BOOL CWinApp::InitApplication() { return TRUE; }

int CWinApp::ExitInstance() {
  SaveStdProfileSettings();
  return CWinThread::ExitInstance();
}

int CWinApp::Run() {
  // Without a main window the loop could wait for ever, so the quit message is queued before it
  // starts.
  if (m_pMainWnd == nullptr) ::PostQuitMessage(0);
  return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG count) { return CWinThread::OnIdle(count); }

// Switches the profile functions from the INI file to the registry. m_pszAppName has to be set by
// now, since a null one leaves the profile name empty.
void CWinApp::SetRegistryKey(LPCSTR company) {
  m_registryKey = company ? company : "";
  m_pszRegistryKey = m_registryKey;
  // With a registry key the profile name is the application's name, as the framework has it.
  m_profileName = m_pszAppName ? m_pszAppName : "";
  m_pszProfileName = m_profileName;
}

void CWinApp::SetRegistryKey(UINT companyId) {
  CString company;
  company.LoadString(companyId);
  SetRegistryKey(company);
}

// Opens or creates the key Software\company\profile under the current user. Null means that no
// registry key is set or the open failed; any other result must be closed by the caller.
HKEY CWinApp::GetAppRegistryKey() {
  if (m_pszRegistryKey == nullptr || m_pszProfileName == nullptr) return nullptr;
  CString path = CString("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName;
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return nullptr;
  return key;
}

// Even a read creates a missing section. The parent key can be closed at once, since the section's
// handle does not depend on it.
HKEY CWinApp::GetSectionKey(LPCSTR section) {
  HKEY app = GetAppRegistryKey();
  if (app == nullptr) return nullptr;
  HKEY key = nullptr;
  LONG status = RegCreateKeyExA(app, section, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegCloseKey(app);
  return status == ERROR_SUCCESS ? key : nullptr;
}

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) {
  if (m_pszRegistryKey == nullptr) return ::GetPrivateProfileIntA(section, entry, defaultValue, m_pszProfileName);
  HKEY key = GetSectionKey(section);
  if (key == nullptr) return static_cast<UINT>(defaultValue);
  DWORD type = 0, value = 0, size = sizeof value;
  LONG status = RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
  RegCloseKey(key);
  // A value of another type or size counts as absent.
  if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return static_cast<UINT>(defaultValue);
  return value;
}

CString CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) {
  if (m_pszRegistryKey == nullptr) {
    char buffer[4096];
    ::GetPrivateProfileStringA(section, entry, defaultValue ? defaultValue : "", buffer, sizeof buffer, m_pszProfileName);
    return CString(buffer);
  }
  HKEY key = GetSectionKey(section);
  if (key == nullptr) return CString(defaultValue);
  DWORD type = 0, size = 0;
  CString value(defaultValue);
  if (RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
    // The first query gave the size. One spare zero byte ends the text even when it was stored
    // without its terminator.
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueExA(key, entry, nullptr, &type, data.data(), &size) == ERROR_SUCCESS)
      value = CString(reinterpret_cast<LPCSTR>(data.data()));
  }
  RegCloseKey(key);
  return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
  if (m_pszRegistryKey == nullptr) {
    CString text;
    text.Format("%d", value);
    return ::WritePrivateProfileStringA(section, entry, text, m_pszProfileName);
  }
  HKEY key = GetSectionKey(section);
  if (key == nullptr) return FALSE;
  // A negative value keeps its bits: -1 is stored as 0xFFFFFFFF, and GetProfileInt returns the
  // same pattern.
  DWORD data = static_cast<DWORD>(value);
  LONG status = RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

// A null entry deletes the whole section and a null value deletes the entry, as
// WritePrivateProfileString does in the INI case. In the registry the section is removed through
// its parent key, because GetSectionKey would first create it.
BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
  if (m_pszRegistryKey == nullptr) return ::WritePrivateProfileStringA(section, entry, value, m_pszProfileName);
  if (entry == nullptr) {
    HKEY app = GetAppRegistryKey();
    if (app == nullptr) return FALSE;
    LONG status = RegDeleteTreeA(app, section);
    RegCloseKey(app);
    return status == ERROR_SUCCESS;
  }
  HKEY key = GetSectionKey(section);
  if (key == nullptr) return FALSE;
  LONG status;
  if (value == nullptr)
    status = RegDeleteValueA(key, entry);
  else
    status = RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>(std::char_traits<char>::length(value) + 1));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

// Zero creates no list, which the other recent-file methods allow for by testing
// m_pRecentFileList. That pointer only borrows the list; m_recentFiles owns it.
void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
  if (maxRecentFiles == 0) return;
  m_recentFiles = std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", static_cast<int>(maxRecentFiles));
  m_pRecentFileList = m_recentFiles.get();
  m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->WriteList();
}

// Takes ownership: the destructor deletes the template, so it must come from new.
void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
  m_templateList.AddTail(docTemplate);
  docTemplate->LoadTemplate();
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const {
  return static_cast<CDocTemplate*>(m_templateList.GetNext(position));
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR fileName) {
  CDocTemplate* best = nullptr;
  CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
  CDocument* open = nullptr;
  for (POSITION p = GetFirstDocTemplatePosition(); p;) {
    CDocTemplate* docTemplate = GetNextDocTemplate(p);
    CDocument* match = nullptr;
    CDocTemplate::Confidence confidence = docTemplate->MatchDocType(fileName, match);
    // Strictly greater, so the template added first wins a tie, and one that answers noAttempt is
    // not picked.
    if (confidence > bestMatch) {
      bestMatch = confidence;
      best = docTemplate;
      open = match;
    }
    if (confidence == CDocTemplate::yesAlreadyOpen) break;
  }
  if (open != nullptr) {
    // The document is open already: bring its first view's frame forward.
    POSITION viewPos = open->GetFirstViewPosition();
    if (viewPos != nullptr) {
      CView* view = open->GetNextView(viewPos);
      if (CFrameWnd* frame = view->GetParentFrame()) frame->ActivateFrame();
    }
    return open;
  }
  if (best == nullptr) return nullptr;
  return best->OpenDocumentFile(fileName);
}

void CWinApp::AddToRecentFileList(LPCSTR pathName) {
  if (m_pRecentFileList != nullptr) m_pRecentFileList->Add(pathName);
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (POSITION p = GetFirstDocTemplatePosition(); p;) GetNextDocTemplate(p)->CloseAllDocuments(endSession);
}

BOOL CWinApp::SaveAllModified() {
  // Stops at the first template that reports failure, so later ones are not asked.
  for (POSITION p = GetFirstDocTemplatePosition(); p;)
    if (!GetNextDocTemplate(p)->SaveAllModified()) return FALSE;
  return TRUE;
}

int CWinApp::GetOpenDocumentCount() {
  int count = 0;
  for (POSITION p = GetFirstDocTemplatePosition(); p;) {
    CDocTemplate* docTemplate = GetNextDocTemplate(p);
    for (POSITION d = docTemplate->GetFirstDocPosition(); d; docTemplate->GetNextDoc(d)) ++count;
  }
  return count;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT, DWORD flags, BOOL openFileDialog, CDocTemplate* only) {
  // One filter per template, in the order they were added, then all files.
  CString filter;
  CString defaultExt;
  for (POSITION p = GetFirstDocTemplatePosition(); p;) {
    CDocTemplate* docTemplate = GetNextDocTemplate(p);
    if (only != nullptr && docTemplate != only) continue;
    CString name, ext;
    if (!docTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty()) continue;
    docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    // Mid(1) drops the dot, so .txt becomes txt; the first template with an extension supplies the
    // default.
    if (defaultExt.IsEmpty() && !ext.IsEmpty()) defaultExt = ext.Mid(1);
    // A name of Text and an extension of .txt add Text|*.txt| to the filter.
    filter += name + "|*" + ext + "|";
  }
  filter += "All Files (*.*)|*.*||";
  CFileDialog dialog(openFileDialog, defaultExt.IsEmpty() ? nullptr : (LPCSTR)defaultExt, fileName,
                     flags | OFN_HIDEREADONLY, filter, AfxGetMainWnd());
  // fileName goes in as the dialog's initial name and is left unchanged on cancel.
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  // The arguments as the C runtime splits them: blanks separate, quotes group.
  std::vector<std::string> arguments;
  std::string current;
  // any records that an argument has begun, even an empty one: -a "" "b c" splits into -a, an
  // empty text and b c. A quote inside a word groups without ending it, so x"y z" gives xy z.
  bool quoted = false, any = false;
  for (const char* p = m_lpCmdLine ? m_lpCmdLine : ""; *p; ++p) {
    if (*p == '"') {
      quoted = !quoted;
      any = true;
    } else if ((*p == ' ' || *p == '\t') && !quoted) {
      if (any) arguments.push_back(current);
      current.clear();
      any = false;
    } else {
      current += *p;
      any = true;
    }
  }
  if (any) arguments.push_back(current);
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // '/' starts a flag as on Windows, except in an absolute path here: one with another '/'
    // or naming an existing file.
    bool slashFlag = !a.empty() && a[0] == '/' && a.find('/', 1) == std::string::npos &&
                     ::GetFileAttributesA(a.c_str()) == INVALID_FILE_ATTRIBUTES;
    bool flag = !a.empty() && (a[0] == '-' || slashFlag);
    info.ParseParam(flag ? a.c_str() + 1 : a.c_str(), flag, i + 1 == arguments.size());
  }
}

// FALSE does not only mean failure: the print and unregister commands return it even after doing
// their work, which lets a caller end the program instead of entering the message loop.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      // OnFileNew is the fallback for when no handler on the command route took ID_FILE_NEW.
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      CDocument* doc = OpenDocumentFile(info.m_strFileName);
      if (doc == nullptr) return FALSE;
      POSITION p = doc->GetFirstViewPosition();
      // SendMessage returns only after the view has handled the command, so the print handler has
      // finished before this function does.
      if (p != nullptr) doc->GetNextView(p)->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
      return FALSE;
    }
    case CCommandLineInfo::AppUnregister:
      return FALSE;
    default:
      return TRUE;
  }
}

void CWinApp::RegisterShellFileTypes(BOOL) {
  // Each template with a file type name gets its extension and open command in the
  // user's classes, so that the desktop can hand such files to the program.
  for (POSITION p = GetFirstDocTemplatePosition(); p;) {
    CDocTemplate* docTemplate = GetNextDocTemplate(p);
    CString typeId, typeName, ext;
    if (!docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty()) continue;
    docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
    docTemplate->GetDocString(ext, CDocTemplate::filterExt);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, CString("Software\\Classes\\") + typeId, 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) == ERROR_SUCCESS) {
      // A null value name writes the key's default value, and the size counts the terminator. The
      // type id key holds the readable name; the extension key below holds the type id.
      RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>((LPCSTR)typeName),
                     static_cast<DWORD>(typeName.GetLength() + 1));
      RegCloseKey(key);
    }
    if (!ext.IsEmpty() && RegCreateKeyExA(HKEY_CURRENT_USER, CString("Software\\Classes\\") + ext, 0, nullptr, 0,
                                          KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>((LPCSTR)typeId),
                     static_cast<DWORD>(typeId.GetLength() + 1));
      RegCloseKey(key);
    }
  }
}

HCURSOR CWinApp::LoadCursor(UINT id) const { return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(id)); }
HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCE(id)); }
void CWinApp::WinHelp(DWORD_PTR, UINT) {}

int CWinApp::DoMessageBox(LPCSTR prompt, UINT type, UINT) {
  // The box belongs to the window the user works in: the main window, or the modal dialog
  // that has disabled it (so that the dialog gets the focus back when the box closes).
  HWND owner = AfxSafeHwnd(AfxGetMainWnd());
  if (owner == nullptr || !::IsWindowEnabled(owner)) owner = ::GetActiveWindow();
  return ::MessageBoxA(owner, prompt, m_pszAppName ? m_pszAppName : "", type);
}

void CWinApp::OnFileNew() {
  POSITION p = GetFirstDocTemplatePosition();
  // Only the first template is used; the null name asks it for a new, untitled document.
  if (p != nullptr) GetNextDocTemplate(p)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  CString fileName;
  if (!DoPromptFileName(fileName, 0, OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
  OpenDocumentFile(fileName);
}

void CWinApp::OnFilePrintSetup() {}

void CWinApp::OnAppExit() {
  // Sent instead of destroying the window, so that the window's own close handling runs and may
  // refuse.
  if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
  if (m_pRecentFileList == nullptr) {
    cmdUI->Enable(FALSE);
    return;
  }
  m_pRecentFileList->UpdateMenu(cmdUI);
}

BOOL CWinApp::OnOpenRecentFile(UINT id) {
  if (m_pRecentFileList == nullptr) return FALSE;
  // The command ids run in step with the list: ID_FILE_MRU_FIRST + 2 opens entry 2. FALSE for an
  // id past the end leaves the command to other handlers.
  int index = static_cast<int>(id - ID_FILE_MRU_FIRST);
  if (index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
  CString name = (*m_pRecentFileList)[index];
  if (OpenDocumentFile(name) == nullptr) m_pRecentFileList->Remove(index);
  return TRUE;
}

int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  app->m_hInstance = instance;
  app->m_hPrevInstance = previous;
  app->m_nCmdShow = show;
  if (app->m_lpCmdLine == nullptr) app->SetStartupNames(app->m_pszExeName, commandLine);
  if (!app->InitApplication()) return app->ExitInstance();
  // FALSE from InitInstance ends the program without a message loop, but a window made so far is
  // destroyed and ExitInstance still runs, which saves the recent files.
  if (!app->InitInstance()) {
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->m_hWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}

int AfxRunApplication(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  // The desktop when a display opens, else headless; chosen once, here.
  win32::startDisplay();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (!commandLine.empty()) commandLine += ' ';
    // Quotes go back around arguments with blanks, so that ParseCommandLine splits them as they
    // were: my file.txt and -p become "my file.txt" -p.
    commandLine += argument.find_first_of(" \t") != std::string::npos ? "\"" + argument + "\"" : argument;
  }
  // Has to come before AfxWinMain: m_lpCmdLine is then no longer null, which keeps AfxWinMain from
  // setting the names a second time.
  app->SetStartupNames(argc > 0 ? argv[0] : "", commandLine.c_str());
  return AfxWinMain(nullptr, nullptr, app->m_lpCmdLine, SW_SHOWNORMAL);
}
