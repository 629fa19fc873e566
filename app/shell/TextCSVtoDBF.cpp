#include "TextCSVtoDBF.h"

#include <cstdio>

#include "FileObject.h"
#include "Kr8FileDlg.h"
#include "text_conversion.h"

BEGIN_MESSAGE_MAP(TextCSVtoDBF, CDialog)
  ON_MESSAGE(TextCSVtoDBF::kStepMessage, OnStep)
END_MESSAGE_MAP()

TextCSVtoDBF::TextCSVtoDBF(CWnd* parent) : CDialog(IDD, parent) {}

bool TextCSVtoDBF::PrepareTarget(FileObject* source, char* buffer, size_t size) {
  const char* name = source ? source->GetFileName() : nullptr;
  m_sourcePath = name ? name : "";
  // The new table is a dBase table whatever kind the source was read as.
  CString chosen = PromptForListFile(FALSE, source, ".dbf", "*.dbf", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                                     "dBase (*.dbf)|*.dbf||", GetParent());
  if (chosen.IsEmpty()) return false;
  m_targetPath = static_cast<const char*>(chosen);
  if (buffer && size) std::snprintf(buffer, size, "%s", m_targetPath.c_str());
  return true;
}

void TextCSVtoDBF::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_CONVERT_GAUGE, m_gauge);
}

BOOL TextCSVtoDBF::OnInitDialog() {
  CDialog::OnInitDialog();
  m_gauge.SetRange(0, 100, TRUE);
  // A source that cannot be read still ends through a step, so the failure shows over the dialog.
  m_conversion.Start(m_sourcePath.c_str(), m_targetPath.c_str());
  // The steps keep the queue busy, so the modal loop would show the screen only once the run is
  // over: it shows now, for its gauge and its Cancel to be seen during the run.
  ShowWindow(SW_SHOW);
  PostStep();
  return TRUE;
}

void TextCSVtoDBF::BeginWritingPhase() {
  m_bWriting = true;
  SetDlgItemText(IDC_CONVERT_PHASE, "Writing Records:");
  SetDlgItemText(IDC_CONVERT_RECORD, "0");
  m_gauge.SetRange(m_conversion.GetGaugeLow(), m_conversion.GetGaugeHigh(), TRUE);
}

void TextCSVtoDBF::ShowProgress(const TextToDbfConversion::Progress& progress) {
  if (progress.gaugeMoved) m_gauge.SetPos(progress.gaugePosition, FALSE);
  if (progress.recordShown) SetDlgItemInt(IDC_CONVERT_RECORD, static_cast<UINT>(progress.recordNumber), FALSE);
  // Painting costs many records' work, so the gauge and the count reach the screen at most every
  // kRepaintInterval; between records the queue gives only the user's keys and clicks, so a click
  // on Cancel is heard however long the run.
  const DWORD now = ::GetTickCount();
  if (now - m_nLastPaint >= kRepaintInterval) {
    m_nLastPaint = now;
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  MSG msg;
  if (::PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_MOUSELAST, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

LRESULT TextCSVtoDBF::OnStep(WPARAM, LPARAM) {
  // A step that arrives while one runs or while the cancel question is open is dropped: the
  // running step, or the answer, queues the next one.
  if (m_bEnded || m_bStepping || m_bAsking) return 0;
  StepGuard guard(m_bStepping);
  TextToDbfConversion::Progress progress;
  TextToDbfConversion::State state = m_conversion.GetState();
  if (state == TextToDbfConversion::State::Measuring || state == TextToDbfConversion::State::Writing)
    state = m_conversion.Step(progress);
  switch (state) {
    case TextToDbfConversion::State::Measuring:
    case TextToDbfConversion::State::Writing:
      if (state == TextToDbfConversion::State::Writing && !m_bWriting) BeginWritingPhase();
      ShowProgress(progress);
      PostStep();
      return 0;
    case TextToDbfConversion::State::Done:
      m_bEnded = true;
      EndDialog(IDOK);
      return 0;
    case TextToDbfConversion::State::Failed:
      m_bEnded = true;
      MessageBox(m_conversion.GetMessage().c_str(), "Error", MB_OK | MB_ICONSTOP);
      EndDialog(IDCANCEL);
      return 0;
    case TextToDbfConversion::State::Cancelled:
      m_bEnded = true;
      EndDialog(IDCANCEL);
      return 0;
  }
  return 0;
}

void TextCSVtoDBF::OnCancel() {
  if (m_bEnded || m_bAsking) return;
  m_bAsking = true;
  if (AfxMessageBox("Do you want to cancel?", MB_YESNO | MB_ICONQUESTION) == IDYES) m_conversion.Cancel();
  m_bAsking = false;
  PostStep();
}
