/*
 * Works out which archive the stored job expects and keeps the wizard on the page while the chosen
 * file is missing. The constructor sets the starting path from the job record, and Leave tests
 * whatever path is chosen by then.
 */
#include "UpdateFilePageBase.h"

#include <cctype>

#include "FileObject.h"
#include "ServicesStore.h"
#include "UtilityObject.h"

UpdateFilePageBase::UpdateFilePageBase(CWnd* view, FileObject* list) : WizardPage(view, list) {
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  if (store.LoadJobRecord()) m_JobRecord = store.GetJobRecord();
  m_sChosen = ExpectedArchive(m_JobRecord.ZIP_FNAME);
}

// "C:\Jobs\vt0123.zip" becomes "C:\Jobs\UD0123.QEV". A name without "VT" only gets the upper case
// and the new extension.
std::string UpdateFilePageBase::ExpectedArchive(const char* packagePath) {
  std::string path(packagePath ? packagePath : "");
  if (path.empty()) return path;
  size_t slash = path.find_last_of("\\/");
  size_t name = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  // A dot inside a folder name is not an extension, so the whole file name is kept.
  if (dot == std::string::npos || dot < name) dot = path.size();
  // Only the file name changes case: the folder stays as the user's system names it.
  std::string base = path.substr(name, dot - name);
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  size_t vt = base.find("VT");
  if (vt != std::string::npos) base.replace(vt, 2, "UD");
  return path.substr(0, name) + base + ".QEV";
}

bool UpdateFilePageBase::Leave(bool check, std::string& message) {
  if (check && !UtilityObject::FileExists(m_sChosen.c_str())) {
    message = m_sChosen + " does not exist!  Please check.";
    return false;
  }
  DestroyControls();
  return true;
}
