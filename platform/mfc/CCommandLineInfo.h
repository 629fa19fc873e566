// CCommandLineInfo: what ParseCommandLine found on the command line: the file to open, the
// shell command and the flags of the framework.
#pragma once

#include "CObject.h"
#include "CString.h"

class CCommandLineInfo : public CObject {
 public:
  enum {
    FileNew,
    FileOpen,
    FilePrint,
    FilePrintTo,
    FileDDE,
    AppUnregister,
    FileNothing = -1
  };

  CCommandLineInfo() = default;
  // Called for each parameter; a flag is the parameter after its '/' or '-'.
  virtual void ParseParam(LPCSTR param, BOOL flag, BOOL last);

  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;

 private:
  int m_parametersAfterPrintTo = 0;
};
