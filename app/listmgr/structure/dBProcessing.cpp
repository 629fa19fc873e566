/*
 * Copies the records of a list into a new table, driven by messages the dialog posts to itself.
 * Init must succeed before DoModal, since it creates the target that OnInitDialog resets;
 * OnInitDialog posts the first step, and a step that copied a record posts the next. Finish closes
 * the target and settles the outcome, which the caller reads once the dialog has ended. The
 * outcome leaves Running just once, and a step arriving after that does nothing.
 */
#include "dBProcessing.h"

#include <string>
#include <vector>

#include "FieldDescriptorRules.h"
#include "FieldTable.h"
#include "FileObject.h"
#include "MsgBoxObj.h"
#include "kr8db32.h"
#include "listmgr_structure.h"
#include "xBaseObject.h"

namespace {
constexpr int kYesNo = 4;
constexpr int kYes = 1;
}  // namespace

BEGIN_MESSAGE_MAP(dBProcessing, CDialog)
  ON_MESSAGE(dBProcessing::kCopyStep, OnCopyStep)
END_MESSAGE_MAP()

dBProcessing::dBProcessing(CWnd* parent) : CDialog(IDD_DBMGR_PROCESSING, parent) {}

// The target is still set here only if Finish has not run. Trimming, switched off in Init, is
// switched on again however the run ended.
dBProcessing::~dBProcessing() {
  if (m_pTarget) m_pTarget->Close();
  if (m_pSource) m_pSource->SetTrimFields();
}

bool dBProcessing::Init(FileObject* source, const char* temporaryPath, FieldTable* table) {
  m_pSource = source;
  m_pTable = table;
  m_pSource->ClearTrimFields();
  const int32_t subtype = source->IsFileOpen() ? source->GetFileSubtype() : 1;
  const TableLimits limits = TableLimitsFor(subtype);
  std::vector<FieldDescriptor> descriptors(size_t(table->GetCount()) + 1, FieldDescriptor{});
  // Lengths and decimals are fitted to the limits of the table's subtype; a source that is not
  // open counts as subtype 1.
  for (int32_t i = 0; i < table->GetCount(); ++i)
    descriptors[size_t(i)] = MakeClampedDescriptor(table->GetCurrent(i), limits);
  m_pTarget = std::make_unique<FileObject>();
  if (!m_pTarget->Create(temporaryPath, descriptors.data(), table->GetCount(), subtype | kReplaceClaimedName)) {
    m_pTarget.reset();
    ::MessageBoxA(nullptr, "File could not be created", "Error", MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

BOOL dBProcessing::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Gauge.SubclassDlgItem(IDC_COPY_GAUGE, this);
  m_bCancelled = false;
  m_nProcessed = 0;
  m_pSource->Reset();
  m_pTarget->Reset();
  m_nTargetFields = m_pTarget->GetFieldCount();
  m_nTotal = m_pSource->GetRecordCount();
  m_Gauge.SetRange(1, m_nTotal, FALSE);
  PostMessage(kCopyStep);
  return TRUE;
}

// Only sets a flag: ending the dialog here would leave the outcome at Running and the target open.
void dBProcessing::OnCancel() { m_bCancelled = true; }

LRESULT dBProcessing::OnCopyStep(WPARAM, LPARAM) {
  if (m_outcome != Outcome::Running) return 0;
  // Answering no clears the flag and this same step goes on copying.
  if (m_bCancelled) m_bCancelled = ShowMsgBox("\nDiscard changes to list?", kYesNo, "Warning") == kYes;
  if (!m_bCancelled && m_nProcessed < m_nTotal) {
    if (!CopyRecord()) {
      Finish();
      return 0;
    }
    ++m_nProcessed;
    DispatchOnePendingMessage();
    PostMessage(kCopyStep);
    return 0;
  }
  if (m_bCancelled) m_outcome = Outcome::Cancelled;
  Finish();
  return 0;
}

// Returns false so that callers can fail and return in one statement. It must run while the target
// exists, whose error text is added in brackets.
bool dBProcessing::Fail(const std::string& what) {
  m_outcome = Outcome::Failed;
  const char* reason = m_pTarget ? m_pTarget->GetErrorText() : nullptr;
  m_failure = what + (reason && *reason ? std::string(" (") + reason + ")" : std::string());
  return false;
}

void dBProcessing::ShowProgress() {
  // Redrawing is kept sparse: over 250 records the gauge moves at 0, 10, 20 and so on, and the
  // number is set at 0, 100 and 200.
  if (m_nProcessed % 10 == 0) m_Gauge.SetPos(m_nProcessed, TRUE);
  if (m_nProcessed % 100 == 0) SetDlgItemInt(IDC_RECORDS_COPIED, UINT(m_nProcessed));
}

bool dBProcessing::CopyRecord() {
  const std::string record = std::to_string(m_nProcessed + 1);
  if (!m_pSource->ReadRecord(m_nProcessed)) {
    // Set directly rather than through Fail, which would add the target's error text to a fault of
    // the source.
    m_outcome = Outcome::Failed;
    m_failure = "record " + record + " of the list could not be read";
    return false;
  }
  if (!m_pTarget->AppendBlankRecord()) return Fail("record " + record + " could not be added to the copy");
  if (m_pSource->IsRecordDeleted() && !m_pTarget->DeleteRecord())
    return Fail("the deleted mark of record " + record + " could not be written");
  ShowProgress();
  for (int16_t j = 0; j < m_nTargetFields && j < m_pTable->GetCount(); ++j) {
    // A field without a file definition was added in the editor; it has no source column and stays
    // blank.
    if (!m_pTable->HasFileDef(j)) continue;
    if (!CopyValue(int16_t(m_pTable->GetFileFieldNumber(j)), j))
      return Fail("record " + record + " could not be written into the copy");
  }
  return true;
}

// False means the run must end. A value the new field merely refuses is counted and returns true,
// so the remaining fields are still copied.
bool dBProcessing::CopyValue(int16_t sourceField, int16_t targetField) {
  auto* source = dynamic_cast<xBaseObject*>(m_pSource->GetFormat());
  auto* target = dynamic_cast<xBaseObject*>(m_pTarget->GetFormat());
  const char sourceType = m_pSource->GetFieldType(sourceField);
  const char targetType = m_pTarget->GetFieldType(targetField);
  if (sourceType == 'M' && targetType == 'M') return m_pTarget->CopyMemoField(*m_pSource, sourceField, targetField);
  std::string value;
  if (source && sourceType == 'M') {
    // A memo retyped to another type brings its text, as far as the new field takes it.
    if (!source->GetMemoText(sourceField, value)) return false;
  } else if (source) {
    if (!source->GetFieldText(sourceField, value)) return false;
  } else {
    char buffer[256] = {};
    if (!m_pSource->GetField(sourceField, buffer)) return false;
    value = buffer;
  }
  if (value.find_first_not_of(' ') == std::string::npos) return true;  // the new record is blank already
  if (targetType == 'M') return target && target->PutMemoText(targetField, value);
  if (m_pTarget->PutField(targetField, value.c_str())) return true;
  // Any other error code is a real write failure and not a refused value.
  if (_SCGetErrorCode() != DBERR_INVALID_VALUE) return false;
  ++m_nRefused;
  return true;
}

void dBProcessing::Finish() {
  // Closing comes before the outcome is set, because a failed close must turn a finished run into
  // a failed one. An outcome already set to Failed or Cancelled is kept.
  if (m_pTarget && !m_pTarget->Close() && m_outcome == Outcome::Running)
    Fail("the copy could not be written to the end");
  if (m_outcome == Outcome::Running) m_outcome = Outcome::Complete;
  m_pTarget.reset();
  EndDialog(IDOK);
}
