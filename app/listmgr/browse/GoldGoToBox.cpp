#include "GoldGoToBox.h"

#include <cctype>
#include <cstdint>

#include "shared_controls.h"

GoldGoToBox::GoldGoToBox(int32_t highestRecord, CWnd* parent)
    : CDialog(IDD_GOTO_RECORD, parent), m_nHighestRecord(highestRecord) {}

BOOL GoldGoToBox::OnInitDialog() {
  CDialog::OnInitDialog();
  CString highest;
  highest.Format("%d", m_nHighestRecord);
  SetDlgItemText(IDC_GOTO_NUMBER, highest);
  return TRUE;
}

// The digits are read in 64 bits and stop counting once past the highest record, so an entry
// too large for 32 bits chooses none instead of wrapping round.
int32_t GoldGoToBox::ChosenRecordOf(const char* entry, int32_t highestRecord) {
  const char* at = entry ? entry : "";
  while (*at == ' ' || *at == '\t') ++at;
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  int64_t number = 0;
  for (; isdigit(static_cast<unsigned char>(*at)); ++at) {
    number = number * 10 + (*at - '0');
    if (number > highestRecord) break;
  }
  if (negative || number < 1 || number > highestRecord) return 0;
  return static_cast<int32_t>(number);
}

void GoldGoToBox::OnOK() {
  CString entry;
  GetDlgItemText(IDC_GOTO_NUMBER, entry);
  m_nChosenRecord = ChosenRecordOf(entry, m_nHighestRecord);
  CDialog::OnOK();
}
