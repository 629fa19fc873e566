/*
 * Collects what a pack is to remove, puts its questions and swaps in the progress screen with the
 * chosen options. OnPack checks in a fixed order: the list's format and write access, at least one
 * ticked box, the consent for database lists, then the disk space; a refusal at any of these
 * leaves the screen open. The options pass through the file-level s_pendingPack to a callback that
 * captures nothing. The free space is measured through a function pointer that all instances
 * share.
 */
#include "dBMgrPack.h"

#include <string>

#include "CDirectoryObject.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenFlow.h"
#include "ListScreenHost.h"
#include "dBMgrPackProgress.h"
#include "listmgr_pack.h"
#include "listmgr_pack_screens.h"

IMPLEMENT_DYNCREATE(dBMgrPack, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBMgrPack, CKR8ItemView)
  ON_BN_CLICKED(IDOK, OnPack)
  ON_BN_CLICKED(IDCANCEL, OnCancel)
  ON_BN_CLICKED(IDC_PACK_HELP, OnHelpButton)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

const char kCannotPackDelimited[] =
    "A comma- or tab-delimited list cannot be packed.\nNo record was removed.";
const char kCannotChange[] = "This list can be read but not changed here.";
const char kNoBackupQuestion[] =
    "The records will be removed from the list itself: no backup of it is made and a cancelled pack "
    "keeps the removals made until then.\n\nDo you want to pack the list?";

dBMgrPack::FreeSpaceQuery s_freeSpace = &CDirectoryObject::GetFreeDiskSpace;

struct PendingPack {
  int32_t addressErrors = 0;
  int32_t deleted = 0;
  uint8_t openedFromMenu = 1;
} s_pendingPack;

bool isDatabaseList(int32_t fileClass) { return fileClass == FileObject::kAdoClass || fileClass == FileObject::kOdbcClass; }

}  // namespace

dBMgrPack::dBMgrPack() : CKR8ItemView(IDD_PACK_SCREEN) { RegisterPackScreenResources(); }

// A null query puts the default measurement back. A replacement stays in force for every later
// screen until then.
void dBMgrPack::SetFreeSpaceQuery(FreeSpaceQuery query) { s_freeSpace = query ? query : &CDirectoryObject::GetFreeDiskSpace; }

void dBMgrPack::DoDataExchange(CDataExchange* pDX) {
  CKR8ItemView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PACK_ADDRESS_ERRORS, m_btnAddressErrors);
  DDX_Control(pDX, IDC_PACK_DELETED, m_btnDeleted);
}

void dBMgrPack::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  auto* doc = ListDocument::Of(this);
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  const bool table = list && list->GetFileClass() == FileObject::kDbaseClass;
  m_btnDeleted.EnableWindow(table);
  // On other list classes the box is disabled and unticked, so OnPack cannot read it as chosen.
  m_btnDeleted.SetCheck(table ? BST_CHECKED : BST_UNCHECKED);
  // The check needs a mapped address-error field; without one the box cannot be ticked by the
  // user.
  m_btnAddressErrors.EnableWindow(list && list->IsFieldMapped(kAddressErrorField));
}

bool dBMgrPack::LowDiskSpaceText(int64_t needBytes, uint64_t freeBytes, CString& text) {
  // Free space of 0 counts as unknown and asks nothing. The negative test has to come before the
  // cast, which would turn a negative need into a huge one.
  if (freeBytes == 0 || needBytes < 0 || freeBytes >= static_cast<uint64_t>(needBytes)) return false;
  RegisterPackScreenResources();  // callable before any screen is made
  CString question;
  if (!question.LoadString(IDS_PACK_LOW_DISK_SPACE)) return false;
  // The stored text counts in "%d"; the values are 64-bit.
  std::string format = static_cast<LPCSTR>(question);
  // at + 4 is the place just after the "%lld" that was put in.
  for (size_t at = format.find("%d"); at != std::string::npos; at = format.find("%d", at + 4)) format.replace(at, 2, "%lld");
  // Free space comes first, then the need, so the stored text has to name them in that order. A
  // need of 5,000,000 bytes with 2,048,000 free shows 2000 and 4882.
  text.Format(format.c_str(), static_cast<long long>(freeBytes / 1024), static_cast<long long>(needBytes / 1024));
  return true;
}

// Lists that no pack can change are told so whatever is ticked.
bool dBMgrPack::CanPackList(FileObject& list) {
  // Tested first, so a delimited list that is also read-only gets the message about its format.
  if (list.GetFileClass() == FileObject::kDelimitedClass) {
    MessageBox(kCannotPackDelimited, "Error", MB_OK);
    return false;
  }
  if (list.IsReadOnly()) {
    MessageBox(kCannotChange, "Error", MB_OK);
    return false;
  }
  return true;
}

void dBMgrPack::OnPack() {
  auto* doc = ListDocument::Of(this);
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  if (list == nullptr || !CanPackList(*list)) return;
  const int32_t addressErrors = m_btnAddressErrors.GetCheck() == BST_CHECKED;
  const int32_t deleted = m_btnDeleted.GetCheck() == BST_CHECKED;
  if (!addressErrors && !deleted) {
    CString text;
    text.LoadString(IDS_PACK_NO_CRITERIA);
    MessageBox(text, "Error", MB_OK);
    return;
  }
  if (isDatabaseList(list->GetFileClass()) && MessageBox(kNoBackupQuestion, "Warning", MB_YESNO) != IDYES) return;
  // Widened before the multiplication: 3,000,000 records of 1,000 bytes make 3,000,000,000, more
  // than 32 signed bits hold. Records about to be removed are counted too.
  const int64_t need = static_cast<int64_t>(list->GetRecordCount()) * list->GetRecordLength();
  CString question;
  if (LowDiskSpaceText(need, s_freeSpace(list->GetFileName()), question) &&
      MessageBox(question, "Warning", MB_YESNO) != IDYES)
    return;
  s_pendingPack = PendingPack{addressErrors, deleted, m_bOpenedFromMenu};
  // The progress screen takes its options after its initial update, before its first step.
  SwapScreen(this, RUNTIME_CLASS(dBMgrPackProgress), nullptr, [](CView* next) {
    auto* progress = static_cast<dBMgrPackProgress*>(next);
    progress->SetOption(0, s_pendingPack.addressErrors);
    progress->SetOption(1, s_pendingPack.deleted);
    progress->SetOpenedFromMenu(s_pendingPack.openedFromMenu);
  });
}

// The flag is negated because the second argument asks for the finish screen, which is wanted when
// the pack was not opened from the menu.
void dBMgrPack::ReturnTo(CView* current, uint8_t openedFromMenu) { ReturnToListOrFinish(current, !openedFromMenu); }

void dBMgrPack::OnCancel() { ReturnTo(this, m_bOpenedFromMenu); }

void dBMgrPack::OnHelpButton() { OpenHelpPage("dBPack"); }

BOOL dBMgrPack::OnHelpInfo(HELPINFO*) {
  OnHelpButton();
  return TRUE;
}

void dBMgrPack::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  // A close request leads to the main list even when the finish screen opened the pack, unlike
  // OnCancel.
  if (activate && TakeCloseRequest(this)) SwapScreen(this, MainListScreen());
}
