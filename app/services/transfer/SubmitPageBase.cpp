#include "SubmitPageBase.h"

#include <string>

#include "FileObject.h"
#include "InternetTransfer.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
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

std::string fileNameOf(const char* path) {
  std::string text(path ? path : "");
  size_t slash = text.find_last_of("\\/");
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

// The order's copy goes first, under the package's name with ".ORD"; then the package, in up
// to three rounds of PUT, each checked by the server's HEAD answer.
bool SubmitPageBase::SendJobByHttp() {
  if (m_pJob == nullptr) return false;
  const char* package = m_pJob->GetJobRecord().ZIP_FNAME;
  if (*package == '\0') return false;
  std::string name = fileNameOf(package);
  std::string orderName = name.substr(0, name.find_last_of('.')) + ".ORD";
  InternetTransfer transfer{};
  bool sent = transfer.UploadFile(OrderCopyPath().c_str(), orderName.c_str());
  for (int round = 0; sent && round < 3; ++round) {
    if (transfer.UploadFile(package, name.c_str()) && transfer.VerifyUpload(name.c_str())) break;
    if (round == 2) sent = false;
  }
  transfer.CloseLog();
  return sent;
}

std::string SubmitPageBase::OrderCopyPath() const {
  if (m_pJob == nullptr) return std::string();
  std::string order = m_pJob->GetJobRecord().ORD_FNAME;
  size_t slash = order.find_last_of("\\/");
  size_t at = slash == std::string::npos ? 0 : slash + 1;
  if (order.compare(at, 2, "VT") != 0) return std::string();
  return order.replace(at, 2, "TMP");
}

void SubmitPageBase::DeleteOrderFile() {
  std::string copy = OrderCopyPath();
  if (!copy.empty()) ::DeleteFileA(copy.c_str());
}
