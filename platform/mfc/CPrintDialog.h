// CPrintDialog: the print dialog of this platform, whose printer is a PDF file: it shows the
// file the job will write ("Print to file", editable), the page range and the copies, and on
// OK makes the printer device context (CPrinterDC) with the device mode the view's
// OnPrepareDC may change page by page.
#pragma once

#include <memory>

#include "AfxPrintRecords.h"
#include "CDialog.h"

class CPrinterDC;

#define AFX_IDC_PRINT_FILE 0x0481
#define AFX_IDC_PRINT_ALL 0x0420
#define AFX_IDC_PRINT_PAGES 0x0422
#define AFX_IDC_PRINT_FROM 0x0482
#define AFX_IDC_PRINT_TO 0x0483

class CPrintDialog : public CDialog {
  DECLARE_DYNAMIC(CPrintDialog)
 public:
  explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                        CWnd* parent = nullptr);
  ~CPrintDialog() override;

  INT_PTR DoModal() override;
  // The printer without asking (a direct job): the default output file.
  BOOL GetDefaults();
  LPDEVMODEA GetDevMode() const { return const_cast<LPDEVMODEA>(&m_devMode); }
  HDC GetPrinterDC() const;
  CPrinterDC* GetPrinter() const { return m_printer.get(); }
  // The PDF file the job writes; a default beside the current folder until the user changes it.
  CString GetOutputPath() const { return m_strOutput; }
  void SetOutputPath(LPCSTR path) { m_strOutput = path; }
  CString GetDeviceName() const { return "PDF file"; }
  BOOL PrintAll() const { return !(m_pd.Flags & PD_PAGENUMS); }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }
  int GetCopies() const { return m_pd.nCopies; }

  PRINTDLGA m_pd{};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void MakePrinter();

  DEVMODEA m_devMode{};
  CString m_strOutput;
  std::unique_ptr<CPrinterDC> m_printer;
};
