#include "Serv_Select_File.h"

#include <cstdio>
#include <cstring>

#include "JobStore.h"
#include "ProcessedFolderStore.h"
#include "ScreenSwap.h"
#include "Serv_Welcome_Screen.h"
#include "ServicesScreenHost.h"
#include "afxdlgs.h"
#include "services_screens.h"

IMPLEMENT_DYNCREATE(Serv_Select_File, CFormView)

BEGIN_MESSAGE_MAP(Serv_Select_File, CFormView)
ON_EN_CHANGE(IDC_SELECT_FILE_NAME, OnFileNameChange)
ON_BN_CLICKED(IDC_SELECT_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_SELECT_NEXT, OnNext)
ON_BN_CLICKED(IDC_SELECT_PREVIOUS, OnPrevious)
ON_BN_CLICKED(IDC_SELECT_HELP, OnHelpButton)
END_MESSAGE_MAP()

Serv_Select_File::Serv_Select_File() : CFormView(IDD_SERV_SELECT_FILE) {
  if (m_bmBanner.LoadBitmap(IDB_SELECT_FILE_BANNER)) m_bmBanner.GetBitmap(&m_bmInfo);
}

void Serv_Select_File::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  FitFrameToForm(this);
  CRect client;
  GetClientRect(&client);
  LoadCurrentFile();
  if (m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE,
                         CRect(0, 0, client.Width(), m_bmInfo.bmHeight), this, kBannerId))
    m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));
}

void Serv_Select_File::LoadCurrentFile() {
  m_szFileName[0] = 0;
  ProcessedFolderStore store;
  if (store.Open("SingleFile") && store.ReadCurrentFile(ProcessedFolderStore::kStoreName))
    std::snprintf(m_szFileName, sizeof m_szFileName, "%s", store.GetCurrentFile());
  SetDlgItemText(IDC_SELECT_FILE_NAME, m_szFileName);
}

bool Serv_Select_File::FileNameExists() const {
  DWORD attributes = ::GetFileAttributesA(m_szFileName);
  return m_szFileName[0] != 0 && attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Serv_Select_File::SaveCurrentFile() {
  if (!FileNameExists()) return;
  JobStore store;
  if (!store.Open(m_szFileName)) return;
  CurrentFileRecord& record = store.CurrentFileBuffer();
  std::memset(&record, 0, sizeof record);
  record.NO_FILE = 0;
  std::snprintf(record.FILENAME, sizeof record.FILENAME, "%s", m_szFileName);
  store.SaveSection(JobStore::kCurrentFile);
}

void Serv_Select_File::OnFileNameChange() {
  CString text;
  GetDlgItemText(IDC_SELECT_FILE_NAME, text);
  std::snprintf(m_szFileName, sizeof m_szFileName, "%s", static_cast<const char*>(text));
}

void Serv_Select_File::OnBrowse() {
  CFileDialog dialog(TRUE, ".dbf", nullptr, OFN_LONGNAMES | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "All Files (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  CString path = dialog.GetPathName();
  SetDlgItemText(IDC_SELECT_FILE_NAME, path);
  std::snprintf(m_szFileName, sizeof m_szFileName, "%s", static_cast<const char*>(path));
}

void Serv_Select_File::OnNext() {
  SaveCurrentFile();
  if (m_szFileName[0] == 0) {
    AfxMessageBox(kNoNameText, MB_OK);
    return;
  }
  if (!FileNameExists()) {
    AfxMessageBox(kMissingFileText, MB_OK);
    return;
  }
  char file[sizeof m_szFileName];
  std::memcpy(file, m_szFileName, sizeof file);
  AfxGetApp()->OpenDocumentFile(file);
}

void Serv_Select_File::OnPrevious() {
  SaveCurrentFile();
  SwapScreenInFrame(this, RUNTIME_CLASS(Serv_Welcome_Screen));
}

void Serv_Select_File::OnHelpButton() {
  if (ServicesScreenHost* host = ServicesScreenHost::Installed()) host->OpenHelpPage(kHelpTopic);
}
