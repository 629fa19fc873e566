/*
 * Sorts command-line parameters, one call at a time, into a shell command, a file name and printer
 * details; the result depends on their order.
 */
#include "CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(LPCSTR param, BOOL flag, BOOL) {
  if (flag) {
    CString name(param);
    if (name.CompareNoCase("pt") == 0) {
      m_nShellCommand = FilePrintTo;
      m_parametersAfterPrintTo = 0;
    } else if (name.CompareNoCase("p") == 0) {
      m_nShellCommand = FilePrint;
    } else if (name.CompareNoCase("Unregister") == 0 || name.CompareNoCase("Unregserver") == 0) {
      m_nShellCommand = AppUnregister;
    } else if (name.CompareNoCase("dde") == 0) {
      m_nShellCommand = FileDDE;
    } else if (name.CompareNoCase("Embedding") == 0) {
      m_bRunEmbedded = TRUE;
      m_bShowSplash = FALSE;
    } else if (name.CompareNoCase("Automation") == 0) {
      m_bRunAutomated = TRUE;
      m_bShowSplash = FALSE;
    }
    return;
  }
  if (m_strFileName.IsEmpty()) {
    m_strFileName = param;
    // Only the default command turns into FileOpen, so a print or DDE flag given before the file
    // name survives.
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    return;
  }
  if (m_nShellCommand == FilePrintTo) {
    // For "/pt a.txt P D R", a.txt becomes the file name, then P, D and R fill printer, driver and
    // port; further parameters are dropped.
    switch (m_parametersAfterPrintTo++) {
      case 0: m_strPrinterName = param; break;
      case 1: m_strDriverName = param; break;
      case 2: m_strPortName = param; break;
      default: break;
    }
  }
}
