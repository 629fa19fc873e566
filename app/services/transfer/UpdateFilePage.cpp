/*
 * Settles the path of the update archive and holds the wizard's Next button back until there is a
 * file to use. CreateControls reads the stored job, derives the expected path from it, probes the
 * server for that name, builds the controls and then fills them from the stored options. Browse
 * and Download change the chosen path and enable Next. Leave takes the path from the edit box
 * again, checks it and saves it with the job record. The expected path decides what is fetched,
 * the chosen path where it is written.
 */
#include "UpdateFilePage.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "CFileDialog.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "SameFile.h"
#include "Serv_Download_File_Confirm.h"
#include "ServicesStore.h"
#include "TransferSettings.h"
#include "UtilityObject.h"
#include "services_wizard.h"

namespace {

// The id for controls that send no commands the page must tell apart.
constexpr UINT kStaticId = 0xFFFF;

// Accepts both kinds of slash: "C:\jobs\UD12.QEV" gives "UD12.QEV", and a path without a slash
// comes back whole.
std::string fileNameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

// The base constructor has already put the expected archive in m_sChosen, so both paths start
// equal, and empty when there is no job package.
UpdateFilePage::UpdateFilePage(CWnd* view, FileObject* list) : UpdateFilePageBase(view, list) {
  m_bmBanner.LoadBitmap(IDB_BANNER_UPDATE_FILE);
  m_sExpected = m_sChosen;
}

UpdateFilePage::~UpdateFilePage() {
  DestroyControls();
  m_Transfer.CloseLog();
}

// The cast to unsigned char matters for letters beyond ASCII, since toupper is undefined for
// negative values.
std::string UpdateFilePage::RemoteName() const {
  std::string name = fileNameOf(m_sExpected);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// The flag is cleared first, so a page shown again for another job does not keep the earlier
// answer.
void UpdateFilePage::ProbeServerFile() {
  m_bServerReady = 0;
  // An installation without a download server offers the local choice alone, quietly.
  if (RemoteName().empty() || !TransferSettings::Load().download.IsSet()) return;
  m_Transfer.OpenLog();
  // For the job archive UD12.QEV the server is asked for "VTDownload\UD12.QEV".
  std::string object = "VTDownload\\" + RemoteName();
  if (m_Transfer.ProbeDownload(object.c_str())) {
    m_nProbeResult = 999;
    m_bServerReady = 1;
  }
}

// The page's controls, top to bottom in the "Update File" group: the name, the local choice
// and the download.
void UpdateFilePage::CreateControls() {
  // Makes a repeated call possible: a control that still has its window cannot be created again.
  DestroyControls();
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    if (store.LoadJobRecord()) m_JobRecord = store.GetJobRecord();
  }
  // Must come before the probe, which takes the server's name for the archive from m_sExpected.
  m_sExpected = ExpectedArchive(m_JobRecord.ZIP_FNAME);
  ProbeServerFile();
  // Without a window the job record, expected path and probe result are still brought up to date,
  // but the stored file name is not loaded.
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  const int h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16, line = h * 2;
  const int W = m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 500, B = m_Layout.BMP_HI;
  m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(0, 0, W, B), m_pView, kStaticId);
  m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));
  // With the fallback sizes (h 16, W 500) the group runs from 50 to 450, the text starts at 66,
  // and the buttons stand right of the middle at 250.
  const int left = W / 10, right = W - W / 10, top = B + 2 * h;
  m_wndGroup.Create("Update File", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(left, top, right, top + 4 * line + h),
                    m_pView, kStaticId);
  const int labelRight = left + (right - left) / 2, inner = left + h;
  int y = top + line - h / 2;
  m_wndNameLabel.Create("Name", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(inner, y + 2, inner + 4 * h, y + h + 4), m_pView,
                        kStaticId);
  m_wndName.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                     CRect(inner + 4 * h, y, right - h, y + h + 6), m_pView, kNameEdit);
  // 259 characters and the terminator just fill the 260-byte buffer in GetEditText.
  m_wndName.SetLimitText(259);
  y += line;
  m_wndBrowseLabel.Create("Open update file from  >>", WS_CHILD | WS_VISIBLE | SS_LEFT,
                          CRect(inner, y + 4, labelRight, y + h + 6), m_pView, kStaticId);
  m_wndBrowse.Create("Local Drive", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                     CRect(labelRight + h, y, right - h, y + h + 8), m_pView, kBrowseButton);
  y += line;
  m_wndDownloadLabel.Create("Download update file from  >>", WS_CHILD | WS_VISIBLE | SS_LEFT,
                            CRect(inner, y + 4, labelRight, y + h + 6), m_pView, kStaticId);
  m_wndDownload.Create("Internet - HTTP", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                       CRect(labelRight + h, y, right - h, y + h + 8), m_pView, kDownloadButton);
  // The controls borrow the Next button's font so that they match the form; the font still belongs
  // to the form.
  if (CWnd* next = m_pView->GetDlgItem(IDC_WIZARD_NEXT)) {
    if (CFont* font = next->GetFont()) {
      for (CWnd* control : {static_cast<CWnd*>(&m_wndGroup), static_cast<CWnd*>(&m_wndNameLabel),
                            static_cast<CWnd*>(&m_wndName), static_cast<CWnd*>(&m_wndBrowseLabel),
                            static_cast<CWnd*>(&m_wndBrowse), static_cast<CWnd*>(&m_wndDownloadLabel),
                            static_cast<CWnd*>(&m_wndDownload)})
        control->SetFont(font, TRUE);
    }
  }
  // DestroyControls left Next enabled, so it is switched off here before LoadState, which only
  // ever switches it on.
  DisableDownload();
  EnableNext(false);
  LoadState();
  if (m_bServerReady) m_wndDownload.EnableWindow(TRUE);
}

// A file name stored earlier wins over the expected one, and Next opens at once when that file
// already exists.
void UpdateFilePage::LoadState() {
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    if (store.LoadUpdateOptions()) m_Options = store.GetUpdateOptions();
  }
  // The stored name is a fixed-size field, so a terminator is forced before it is used as a
  // string.
  m_Options.QEV_F_NAME[sizeof m_Options.QEV_F_NAME - 1] = '\0';
  m_sChosen = m_Options.QEV_F_NAME[0] ? std::string(m_Options.QEV_F_NAME) : m_sExpected;
  m_wndName.SetWindowText(m_sChosen.c_str());
  if (UtilityObject::FileExists(m_sChosen.c_str())) EnableNext(true);
}

// Controls without a window are skipped, so this can run before the first CreateControls or twice
// in a row, as when the destructor follows Leave.
void UpdateFilePage::DestroyControls() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndBanner), static_cast<CWnd*>(&m_wndGroup),
                        static_cast<CWnd*>(&m_wndNameLabel), static_cast<CWnd*>(&m_wndName),
                        static_cast<CWnd*>(&m_wndBrowseLabel), static_cast<CWnd*>(&m_wndBrowse),
                        static_cast<CWnd*>(&m_wndDownloadLabel), static_cast<CWnd*>(&m_wndDownload)}) {
    if (control->GetSafeHwnd()) control->DestroyWindow();
  }
  // The pages after this one have Next as the wizard's form has it.
  if (m_pView && m_pView->GetSafeHwnd()) EnableNext(true);
}

void UpdateFilePage::EnableNext(bool enable) {
  if (CWnd* next = m_pView ? m_pView->GetDlgItem(IDC_WIZARD_NEXT) : nullptr) next->EnableWindow(enable ? TRUE : FALSE);
}

void UpdateFilePage::DisableDownload() {
  if (m_wndDownload.GetSafeHwnd()) m_wndDownload.EnableWindow(FALSE);
}

// Before the edit box exists, the path in m_sChosen stands for its text.
std::string UpdateFilePage::GetEditText() const {
  if (!m_wndName.GetSafeHwnd()) return m_sChosen;
  char text[260] = {};
  m_wndName.GetWindowText(text, sizeof text);
  return trimmed(text);
}

bool UpdateFilePage::CheckExpectedName() const {
  return lstrcmpiA(fileNameOf(m_sChosen).c_str(), fileNameOf(m_sExpected).c_str()) == 0;
}

// Gathers the paths of the list's own files and compares each with the given path through
// IsSameFile. Without a list or a path nothing can match.
bool UpdateFilePage::IsListFile(const std::string& path) const {
  if (m_pList == nullptr || path.empty()) return false;
  std::vector<std::string> own;
  if (const char* table = m_pList->GetFileName()) {
    std::string t = table;
    own.push_back(t);
    size_t dot = t.find_last_of('.'), slash = t.find_last_of("\\/");
    // A dot counts as the extension's only after the last slash: "C:\data\names.dbf" gives the
    // stem "C:\data\names", but "C:\my.data\names" stays whole.
    std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? t : t.substr(0, dot);
    for (const char* memo : {".DBT", ".dbt", ".FPT", ".fpt"}) own.push_back(stem + memo);
  }
  if (ParameterObject* settings = m_pList->GetParameters()) own.push_back(settings->GetPath());
  for (const std::string& file : own)
    if (!file.empty() && IsSameFile(file.c_str(), path.c_str())) return true;
  return false;
}

// The dialog accepts only an existing file, so Next can be enabled without another test. Cancel
// leaves the path and the edit box as they were.
bool UpdateFilePage::Browse() {
  CFileDialog dialog(TRUE, ".qev", m_sChosen.c_str(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NONETWORKBUTTON,
                     "All Files (*.*)|*.*||", m_pView);
  if (dialog.DoModal() != IDOK) return false;
  m_sChosen = static_cast<const char*>(dialog.GetPathName());
  m_wndName.SetWindowText(m_sChosen.c_str());
  EnableNext(true);
  return true;
}

// The edit box names the destination only; the archive asked for is the job's expected one,
// whatever name the user typed.
bool UpdateFilePage::Download() {
  m_sChosen = GetEditText();
  if (!CheckExpectedName()) {
    Serv_Download_File_Confirm confirm(m_sChosen.c_str(), m_sExpected.c_str(), m_pView);
    // Only OK with choice 1 puts the expected path in place of the typed one.
    if (confirm.DoModal() == IDOK && confirm.GetChoice() == 1) {
      m_sChosen = m_sExpected;
      m_wndName.SetWindowText(m_sChosen.c_str());
    }
  }
  // Tested after the question above, because the answer can change the path that would be
  // overwritten.
  if (IsListFile(m_sChosen)) {
    std::string text = m_sChosen + " is a file of the list itself: choose another name for the update file.";
    ::MessageBoxA(m_pView ? m_pView->GetSafeHwnd() : nullptr, text.c_str(), "Update File", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const std::string remote = RemoteName();
  bool downloaded = false;
  // An exception from the transfer is logged and handled as a failed download, so the user gets
  // the same message and the page stays usable.
  try {
    downloaded = m_Transfer.DownloadFile(remote.c_str(), m_sChosen.c_str(), 0);
  } catch (...) {
    m_Transfer.OpenLog();
    m_Transfer.LogStep(InternetTransfer::kDownload, remote.c_str(), InternetTransfer::kFailed);
    downloaded = false;
  }
  if (!downloaded) {
    std::string text = "Could NOT download " + remote +
                       "!!!\nPlease check with system administrator for permission.\nThank you.";
    ::MessageBoxA(m_pView ? m_pView->GetSafeHwnd() : nullptr, text.c_str(), "Download", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // Noted in memory only; the job record is written when Leave calls SaveState.
  m_JobRecord.DL_QEV = 1;
  m_bDownloaded = 1;
  EnableNext(true);
  return true;
}

// A path longer than the field is cut to fit, with its terminator. LoadState read the whole
// options record, so saving it keeps the settings made elsewhere.
void UpdateFilePage::SaveState() {
  lstrcpynA(m_Options.QEV_F_NAME, m_sChosen.c_str(), sizeof m_Options.QEV_F_NAME);
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  store.SaveUpdateOptions(m_Options);
  store.SaveJobRecord(m_JobRecord);
}

// Without check the page closes at once: nothing is asked, tested or saved.
bool UpdateFilePage::Leave(bool check, std::string& message) {
  if (!check) {
    DestroyControls();
    return true;
  }
  m_sChosen = GetEditText();
  if (!CheckExpectedName()) {
    std::string question = "\n\n\nUpdate file should be: " + fileNameOf(m_sExpected) + ".  \nWould you like to proceed with " +
                           fileNameOf(m_sChosen) + "?";
    // A No returns false without setting a message, as the user has just answered the question.
    if (::MessageBoxA(m_pView ? m_pView->GetSafeHwnd() : nullptr, question.c_str(), "Confirm",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
  }
  // Tested again because the user may have typed another path after Next was enabled.
  if (!UtilityObject::FileExists(m_sChosen.c_str())) {
    message = m_sChosen + " does not exist!  Please check.";
    return false;
  }
  SaveState();
  DestroyControls();
  return true;
}
