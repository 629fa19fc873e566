// CPrinterDC: the printer of this platform, a PDF file. It is a device context of the window
// layer whose drawing surface is a cairo PDF surface while a document is open; each page has
// the size and orientation that the last ResetDC before its StartPage asked for (US letter,
// portrait unless the device mode says landscape), so one job may mix both. Device units are
// 1/96 inch, as on the screen, so mapping modes give the same logical sizes.
// Deliberately absent: real printers and spooling (there is none to talk to).
#pragma once

#include <memory>

#include "AfxPrintRecords.h"
#include "CDC.h"

typedef struct _cairo_surface cairo_surface_t;

class CPrinterDC : public CDC {
  DECLARE_DYNAMIC(CPrinterDC)
 public:
  // The file the next document goes to when StartDoc names none.
  explicit CPrinterDC(LPCSTR outputPath = nullptr);
  ~CPrinterDC() override;

  int StartDoc(LPCSTR documentName) override;
  int StartDoc(const DOCINFOA* info) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;
  BOOL ResetDC(const DEVMODEA* devMode) override;
  int GetDeviceCaps(int index) const override;

  int GetPageWidth() const;   // device units of the page being set up
  int GetPageHeight() const;
  CString GetOutputPath() const { return m_strOutput; }
  int GetPagesPrinted() const { return m_nPages; }

 private:
  void SizeDeviceToPage();

  CString m_strOutput;
  std::shared_ptr<cairo_surface_t> m_pdf;
  short m_nOrientation = DMORIENT_PORTRAIT;
  bool m_bInDoc = false;
  bool m_bInPage = false;
  int m_nPages = 0;
};
