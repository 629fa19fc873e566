#include "SubmitPageBase.h"

#include <string>

#include "FileObject.h"
#include "InternetTransfer.h"
#include "JobPackager.h"
#include "OrderWriter.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "TransferEnvironment.h"
#include "UtilityObject.h"
#include "windows.h"

SubmitPageBase::SubmitPageBase(CWnd* view, FileObject* list, ServicesBase* job) : WizardPage(view, list), m_pJob(job) {
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  if (store.LoadServiceSelection()) {
    ServiceSelection selection{};
    m_nSubmitBy = store.NormalizeServiceSelection(selection).SUBMIT_BY;
    if (m_nSubmitBy < kByInternet || m_nSubmitBy > kByPostalMail) m_nSubmitBy = kByInternet;
  }
}

namespace {

struct Method {
  UINT id;
  const char* text;
};
const Method kMethods[3] = {
    {648, "Submit file by &Internet"}, {650, "Save file for &e-mail submission"}, {652, "Save file for &postal mail"}};

}  // namespace

void SubmitPageBase::CreateControls() {
  DestroyControls();
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  int line = m_Layout.CH_HI > 0 ? m_Layout.CH_HI + 8 : 24;
  for (int i = 0; i < 3; ++i) {
    CRect area(16, m_Layout.BMP_HI + 16 + i * line, 360, m_Layout.BMP_HI + 16 + i * line + line - 4);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
    m_Methods[i].Create(kMethods[i].text, style, area, m_pView, kMethods[i].id);
    m_Methods[i].SetCheck(i == m_nSubmitBy ? BST_CHECKED : BST_UNCHECKED);
  }
}

void SubmitPageBase::DestroyControls() {
  for (CButton& button : m_Methods)
    if (button.GetSafeHwnd()) button.DestroyWindow();
}

void SubmitPageBase::SaveChoice() {
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    ServiceSelection selection{};
    if (store.LoadServiceSelection()) store.NormalizeServiceSelection(selection);
    selection.SUBMIT_BY = m_nSubmitBy;
    store.SaveServiceSelection(selection);
  }
  DestroyControls();
}

namespace {

const char kPackageWarning[] =
    "\nWarning:\n\nInternet connection having problem, please check.\t\n\n*************  Hit OK to continue  *************";

std::string fileNameOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string stemOf(const std::string& name) { return name.substr(0, name.find_last_of('.')); }

}  // namespace

std::string SubmitPageBase::RemoteName(const char* extension) const {
  if (m_pJob == nullptr) return std::string();
  return std::string(kUploadFolder) + "\\" + stemOf(fileNameOf(m_pJob->GetJobRecord().ZIP_FNAME)) + extension;
}

bool SubmitPageBase::UploadFile(const char* localPath, const char* remoteName) {
  return m_transfer.UploadFile(localPath, remoteName);
}

bool SubmitPageBase::SendOrderFile() { return UploadFile(OrderCopyPath().c_str(), RemoteName(".ORD").c_str()); }

bool SubmitPageBase::SendPackage() {
  const std::string remote = RemoteName(".ZIP");
  for (int attempt = 1; attempt <= kPackageAttempts; ++attempt) {
    if (UploadFile(m_pJob->GetJobRecord().ZIP_FNAME, remote.c_str())) {
      if (m_transfer.VerifyUpload(remote.c_str())) return true;
    } else if (!m_transfer.m_bCheckFailed) {
      AfxMessageBox(kPackageWarning, MB_OK);
    }
  }
  return false;
}

bool SubmitPageBase::SendJobByHttp() {
  if (m_pJob == nullptr || m_pJob->GetJobRecord().ZIP_FNAME[0] == '\0') return false;
  m_transfer.m_bCheckFailed = 0;
  m_transfer.m_nPackageSize = 0;
  m_transfer.m_bServerVerified = TransferEnvironment::GetServerReachable();
  bool sent = SendOrderFile() && SendPackage();
  m_transfer.CloseLog();
  // The package holds the card number: once the bureau has it, it goes.
  if (sent) JobPackager(m_pList, m_pJob).RemoveUploadedPackage();
  return sent;
}

std::string SubmitPageBase::GetOrderCopyName(const std::string& packagePath) {
  char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, name[_MAX_FNAME + 2] = {}, ext[_MAX_EXT] = {};
  _splitpath(packagePath.c_str(), drive, dir, name, ext);
  UtilityObject::ToUpper(name);
  UtilityObject::ReplaceFirst("VT", "TMP", name);
  return std::string(drive) + dir + name + ".ORD";
}

std::string SubmitPageBase::OrderCopyPath() const {
  if (m_pJob == nullptr || m_pJob->GetJobRecord().ORD_FNAME[0] == '\0') return std::string();
  return OrderWriter::CopyPathFor(m_pJob->GetJobRecord().ORD_FNAME);
}

void SubmitPageBase::DeleteOrderFile() {
  std::string copy = OrderCopyPath();
  if (!copy.empty()) ::DeleteFileA(copy.c_str());
}
