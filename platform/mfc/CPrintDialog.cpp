/*
 * Builds the print dialog's template in code, moves the output file and page range between
 * m_strOutput, m_pd and the controls, and creates the printer device context. OnInitDialog fills
 * the controls, OnOK reads them back, and only after the dialog has closed does DoModal call
 * MakePrinter, so the printer gets the file the user chose. GetDefaults takes the same last step
 * without showing anything.
 */
#include "CPrintDialog.h"

#include <cstdlib>

#include "CPrinterDC.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

namespace {
const DLGTEMPLATE& printDialogTemplate() {
  // Built on first use and kept for the life of the program, because the dialogs store a pointer
  // to it.
  static const DLGTEMPLATE t = [] {
    DLGTEMPLATE d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    d.caption = "Print";
    d.cx = 260;
    d.cy = 110;
    d.fontName = "MS Sans Serif";
    d.pointSize = 8;
    auto item = [&d](const char* cls, const char* text, int id, DWORD style, short x, short y, short cx, short cy) {
      AfxAddDialogItem(d, cls, text, id, style, x, y, cx, cy);
    };
    item("Static", "Printer:", -1, SS_LEFT, 7, 9, 50, 8);
    item("Static", "PDF file", -1, SS_LEFT, 60, 9, 120, 8);
    item("Static", "Print to &file:", -1, SS_LEFT, 7, 27, 50, 8);
    item("Edit", "", AFX_IDC_PRINT_FILE, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 25, 193, 12);
    // WS_GROUP here opens the radio group and the one on the \"from\" edit box closes it, so All
    // and Pages exclude each other; keep the items in this order.
    item("Button", "&All", AFX_IDC_PRINT_ALL, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 7, 47, 40, 10);
    item("Button", "Pa&ges", AFX_IDC_PRINT_PAGES, BS_AUTORADIOBUTTON, 7, 61, 40, 10);
    item("Static", "&from:", -1, SS_LEFT, 50, 62, 20, 8);
    item("Edit", "", AFX_IDC_PRINT_FROM, ES_NUMBER | WS_BORDER | WS_TABSTOP | WS_GROUP, 72, 60, 26, 12);
    item("Static", "&to:", -1, SS_LEFT, 104, 62, 14, 8);
    item("Edit", "", AFX_IDC_PRINT_TO, ES_NUMBER | WS_BORDER | WS_TABSTOP, 120, 60, 26, 12);
    item("Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 146, 89, 50, 14);
    item("Button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 203, 89, 50, 14);
    return d;
  }();
  return t;
}

CString defaultOutputPath() {
  char folder[MAX_PATH] = {};
  if (!::GetCurrentDirectoryA(sizeof folder, folder)) return "printout.pdf";
  CString path = folder;
  char last = path.IsEmpty() ? '\0' : path[path.GetLength() - 1];
  // Adds a separator in the style the folder already uses, and none if it ends in one: C:\work
  // becomes C:\work\printout.pdf, and /tmp becomes /tmp/printout.pdf.
  if (last != '/' && last != '\\') path += path.Find('\\') >= 0 ? "\\" : "/";
  return path + "printout.pdf";
}
}  // namespace

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : CDialog(static_cast<LPCSTR>(nullptr), parent) {
  m_lpDialogTemplate = &printDialogTemplate();
  m_pd.lStructSize = sizeof m_pd;
  m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
  m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = m_pd.nMaxPage = 1;
  m_pd.nCopies = 1;
  m_devMode.dmSize = sizeof m_devMode;
  m_devMode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
  m_devMode.dmOrientation = DMORIENT_PORTRAIT;
  m_devMode.dmPaperSize = DMPAPER_LETTER;
  m_devMode.dmCopies = 1;
  m_strOutput = defaultOutputPath();
}

// Defined here, where CPrinterDC is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CPrintDialog::~CPrintDialog() = default;

HDC CPrintDialog::GetPrinterDC() const { return m_printer ? AfxSafeHdc(m_printer.get()) : nullptr; }

void CPrintDialog::MakePrinter() {
  m_printer = std::make_unique<CPrinterDC>(m_strOutput);
  // Hands over the orientation in m_devMode, including changes made through GetDevMode before this
  // call.
  m_printer->ResetDC(&m_devMode);
  m_pd.hDC = AfxSafeHdc(m_printer.get());
}

BOOL CPrintDialog::GetDefaults() {
  MakePrinter();
  return TRUE;
}

INT_PTR CPrintDialog::DoModal() {
  INT_PTR result = CDialog::DoModal();
  // Without PD_RETURNDC an OK makes no printer, and the caller gets only the settings.
  if (result == IDOK && (m_pd.Flags & PD_RETURNDC)) MakePrinter();
  return result;
}

BOOL CPrintDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(AFX_IDC_PRINT_FILE, m_strOutput);
  CheckRadioButton(AFX_IDC_PRINT_ALL, AFX_IDC_PRINT_PAGES, (m_pd.Flags & PD_PAGENUMS) ? AFX_IDC_PRINT_PAGES : AFX_IDC_PRINT_ALL);
  SetDlgItemInt(AFX_IDC_PRINT_FROM, m_pd.nFromPage, FALSE);
  SetDlgItemInt(AFX_IDC_PRINT_TO, m_pd.nToPage, FALSE);
  // PD_NOPAGENUMS greys out the page choice and both number boxes.
  BOOL pages = !(m_pd.Flags & PD_NOPAGENUMS);
  for (int id : {AFX_IDC_PRINT_PAGES, AFX_IDC_PRINT_FROM, AFX_IDC_PRINT_TO}) ::EnableWindow(::GetDlgItem(m_hWnd, id), pages);
  return TRUE;
}

void CPrintDialog::OnOK() {
  CString output;
  GetDlgItemText(AFX_IDC_PRINT_FILE, output);
  output.TrimLeft();
  output.TrimRight();
  if (output.IsEmpty()) {
    MessageBox("Please enter the name of the file to print to.", "Print", MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(AFX_IDC_PRINT_FILE));
    // Returning without EndDialog keeps the dialog open, with m_strOutput unchanged.
    return;
  }
  m_strOutput = output;
  if (IsDlgButtonChecked(AFX_IDC_PRINT_PAGES)) {
    m_pd.Flags |= PD_PAGENUMS;
    m_pd.nFromPage = static_cast<WORD>(GetDlgItemInt(AFX_IDC_PRINT_FROM, nullptr, FALSE));
    m_pd.nToPage = static_cast<WORD>(GetDlgItemInt(AFX_IDC_PRINT_TO, nullptr, FALSE));
  } else {
    // The page numbers in m_pd keep their former values; the cleared flag is what makes PrintAll
    // true.
    m_pd.Flags &= ~static_cast<DWORD>(PD_PAGENUMS);
  }
  EndDialog(IDOK);
}
