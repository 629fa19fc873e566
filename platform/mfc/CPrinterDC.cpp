/*
 * Directs a device context's drawing into a PDF file through cairo. StartDoc opens the file and
 * puts its surface into the device context, StartPage and EndPage bracket the pages, and EndDoc or
 * AbortDoc closes the file and puts a 1 by 1 blank surface back. The flags m_bInDoc and m_bInPage
 * enforce this order: a call out of turn returns SP_ERROR and changes nothing.
 */
#include "CPrinterDC.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "gdi_objects.h"
#include "winpath.h"

IMPLEMENT_DYNAMIC(CPrinterDC, CDC)

namespace {
// US letter in 1/96 inch, and in PDF points.
constexpr int kLetterShort = 816, kLetterLong = 1056;
// Letter paper, 816 by 1056 device units, becomes 612 by 792 points.
constexpr double kPointsPerDevice = 72.0 / 96.0;
constexpr int kRasterPrinter = 2;  // TECHNOLOGY of a printer
}  // namespace

CPrinterDC::CPrinterDC(LPCSTR outputPath) : m_strOutput(outputPath) {
  Attach(::CreateCompatibleDC(nullptr));
  m_bPrinting = TRUE;
  if (auto dc = win32::findDC(m_hDC)) {
    // Measuring happens on the page-sized blank until a document opens.
    dc->memory = false;
    dc->surface = win32::makeSurface(1, 1);
  }
  SizeDeviceToPage();
}

CPrinterDC::~CPrinterDC() {
  // A document still open when the object goes away counts as abandoned, so its file is deleted; a
  // job must reach EndDoc to be kept.
  if (m_bInDoc) AbortDoc();
}

int CPrinterDC::GetPageWidth() const { return m_nOrientation == DMORIENT_LANDSCAPE ? kLetterLong : kLetterShort; }
int CPrinterDC::GetPageHeight() const { return m_nOrientation == DMORIENT_LANDSCAPE ? kLetterShort : kLetterLong; }

void CPrinterDC::SizeDeviceToPage() {
  if (auto dc = win32::findDC(m_hDC)) dc->visible = RECT{0, 0, GetPageWidth(), GetPageHeight()};
}

int CPrinterDC::StartDoc(LPCSTR documentName) {
  DOCINFOA info{};
  info.cbSize = sizeof info;
  info.lpszDocName = documentName;
  return StartDoc(&info);
}

int CPrinterDC::StartDoc(const DOCINFOA* info) {
  if (m_bInDoc) return SP_ERROR;
  // A file named here replaces m_strOutput for good, so later documents use it too, and AbortDoc
  // knows which file to delete.
  if (info != nullptr && info->lpszOutput != nullptr && *info->lpszOutput) m_strOutput = info->lpszOutput;
  if (m_strOutput.IsEmpty()) return SP_ERROR;
  std::string host = win32::hostPath(m_strOutput);
  cairo_surface_t* pdf = cairo_pdf_surface_create(host.c_str(), GetPageWidth() * kPointsPerDevice, GetPageHeight() * kPointsPerDevice);
  if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
    // On failure cairo returns an error surface, not null, and it still has to be released.
    cairo_surface_destroy(pdf);
    return SP_ERROR;
  }
  // With this scale, callers go on drawing in 1/96 inch units while the file is measured in
  // points.
  cairo_surface_set_device_scale(pdf, kPointsPerDevice, kPointsPerDevice);
  if (info != nullptr && info->lpszDocName != nullptr)
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, win32::utf8From1252(info->lpszDocName).c_str());
  m_pdf.reset(pdf, cairo_surface_destroy);
  if (auto dc = win32::findDC(m_hDC)) dc->surface = m_pdf;
  m_bInDoc = true;
  m_nPages = 0;
  return 1;
}

int CPrinterDC::StartPage() {
  if (!m_bInDoc || m_bInPage) return SP_ERROR;
  // cairo accepts a new page size only before anything is drawn on the page, so it is set here,
  // from the last ResetDC.
  cairo_pdf_surface_set_size(m_pdf.get(), GetPageWidth() * kPointsPerDevice, GetPageHeight() * kPointsPerDevice);
  SizeDeviceToPage();
  m_bInPage = true;
  return 1;
}

int CPrinterDC::EndPage() {
  if (!m_bInPage) return SP_ERROR;
  cairo_surface_show_page(m_pdf.get());
  m_bInPage = false;
  ++m_nPages;
  return 1;
}

int CPrinterDC::EndDoc() {
  if (!m_bInDoc) return SP_ERROR;
  if (m_bInPage) EndPage();
  // Finishing writes out the rest of the file, so the status is read afterwards to catch write
  // errors as well.
  cairo_surface_finish(m_pdf.get());
  bool ok = cairo_surface_status(m_pdf.get()) == CAIRO_STATUS_SUCCESS;
  if (auto dc = win32::findDC(m_hDC)) dc->surface = win32::makeSurface(1, 1);
  m_pdf.reset();
  m_bInDoc = false;
  return ok ? 1 : SP_ERROR;
}

int CPrinterDC::AbortDoc() {
  if (!m_bInDoc) return SP_ERROR;
  // An abandoned job leaves no half-written file behind.
  if (auto dc = win32::findDC(m_hDC)) dc->surface = win32::makeSurface(1, 1);
  cairo_surface_finish(m_pdf.get());
  m_pdf.reset();
  m_bInDoc = m_bInPage = false;
  ::DeleteFileA(m_strOutput);
  return 1;
}

BOOL CPrinterDC::ResetDC(const DEVMODEA* devMode) {
  // The size of a page that has been started is fixed; a change of orientation has to come between
  // pages.
  if (devMode == nullptr || m_bInPage) return FALSE;
  if (devMode->dmOrientation == DMORIENT_LANDSCAPE || devMode->dmOrientation == DMORIENT_PORTRAIT)
    m_nOrientation = devMode->dmOrientation;
  SizeDeviceToPage();
  return TRUE;
}

int CPrinterDC::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZRES: return GetPageWidth();
    case VERTRES: return GetPageHeight();
    // One unit is 25.4/96 mm. Multiplying first keeps the precision in integers: 816 * 254 / 960
    // gives 215.
    case HORZSIZE: return GetPageWidth() * 254 / 960;  // millimetres
    case VERTSIZE: return GetPageHeight() * 254 / 960;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case TECHNOLOGY: return kRasterPrinter;
    default: return CDC::GetDeviceCaps(index);
  }
}
