/*
 * Shows tips read line by line from a text file that stays open as long as the dialog object
 * lives. The constructor opens the file, goes to the position kept in the profile, or to the start
 * if the time stamp differs, and reads the first tip. The button reads on from there through the
 * same ReadNextTip. The destructor stores where reading stopped, so the file position itself
 * carries the state from one opening to the next.
 */
#include "CTipDlg.h"

#include <sys/stat.h>

#include <cstring>
#include <ctime>

#include "shared_controls.h"

BEGIN_MESSAGE_MAP(CTipDlg, CDialog)
  ON_BN_CLICKED(IDC_TIP_NEXT, OnNextTip)
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
CString& tipFolderOverride() {
  static CString folder;
  return folder;
}

// Judges by the first character alone. An empty line shows up as "\n" because ReadLine has already
// turned "\r\n" into that.
bool isTip(const char* line) { return line[0] != ' ' && line[0] != '\t' && line[0] != '\n' && line[0] != ';' && line[0] != '\0'; }

// The file's time stamp as text, its line end removed.
CString timeStampOf(std::FILE* stream) {
  struct stat info;
  if (fstat(fileno(stream), &info) != 0) return CString();
  char text[64] = {};
  time_t changed = info.st_mtime;
  ctime_r(&changed, text);
  CString stamp(text);
  stamp.TrimRight();
  return stamp;
}
}  // namespace

void CTipDlg::SetTipFolder(LPCSTR folder) { tipFolderOverride() = folder ? folder : ""; }

CString CTipDlg::GetTipFilePath() {
  CString folder = tipFolderOverride();
  if (folder.IsEmpty()) {
    char program[MAX_PATH] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, program, MAX_PATH);
    // A length of MAX_PATH means the path was cut, so it is treated like a failure and gives an
    // empty path.
    if (length == 0 || length >= MAX_PATH) return CString();
    folder = program;
    // Either kind of slash may come last; the larger index is the one before the program's name.
    folder = folder.Left(std::max(folder.ReverseFind('/'), folder.ReverseFind('\\')));
  }
  return folder + "/" + kTipFile;
}

CString CTipDlg::LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CTipDlg::CTipDlg(CWnd* parent) : CDialog(IDD_TIP, parent) {
  CWinApp* app = AfxGetApp();
  m_bStartup = app->GetProfileInt(kSection, "StartUp", 0) != 0;
  // The profile returns an unsigned number; the cast makes a stored -1 negative again, so the
  // range check below catches it.
  long position = static_cast<int>(app->GetProfileInt(kSection, "FilePos", 0));
  CString path = GetTipFilePath();
  // Opened in binary mode so that positions are plain byte offsets; the line ends are then left to
  // ReadLine.
  m_pStream = path.IsEmpty() ? nullptr : std::fopen(path, "rb");
  if (m_pStream == nullptr) {
    m_strTip = LoadText(IDS_TIP_FILE_ABSENT);
    return;
  }
  CString stamp = timeStampOf(m_pStream);
  // An offset from the old contents could land in the middle of a line of the new ones.
  if (stamp != app->GetProfileString(kSection, "TimeStamp", "")) {
    position = 0;
    app->WriteProfileString(kSection, "TimeStamp", stamp);
  }
  if (position < 0 || std::fseek(m_pStream, position, SEEK_SET) != 0) {
    AfxMessageBox(IDS_TIP_FILE_TROUBLE, MB_OK);
    return;
  }
  ReadNextTip(m_strTip);
}

CTipDlg::~CTipDlg() {
  if (m_pStream == nullptr) return;
  // Reading stopped right behind the tip shown last, so this offset is where the following line
  // begins.
  AfxGetApp()->WriteProfileInt(kSection, "FilePos", static_cast<int>(std::ftell(m_pStream)));
  std::fclose(m_pStream);
}

// Reads at most 999 characters; a longer line comes in pieces, the next call going on inside it.
// "Tip\r\n" comes back as "Tip\n".
bool CTipDlg::ReadLine(char* line) {
  if (std::fgets(line, kLineSize, m_pStream) == nullptr) return false;
  size_t length = std::strlen(line);
  if (length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n') {
    line[length - 2] = '\n';
    line[length - 1] = '\0';
  }
  return true;
}

// Reads on from where the file stands, once round at most: a file without any tip ends the
// search with the trouble text instead of reading for ever.
void CTipDlg::ReadNextTip(CString& tip) {
  if (m_pStream == nullptr) return;
  char line[kLineSize];
  bool wrapped = false;
  for (;;) {
    if (ReadLine(line)) {
      if (isTip(line)) break;
      continue;
    }
    // The first end of the file rewinds and searches again from the top; the second gives up. A
    // start in the middle thus still finds a tip that stands before it.
    if (wrapped || std::fseek(m_pStream, 0, SEEK_SET) != 0) {
      if (!wrapped) AfxMessageBox(IDS_TIP_FILE_TROUBLE, MB_OK);
      m_bNoTips = true;
      tip = LoadText(IDS_TIP_FILE_TROUBLE);
      return;
    }
    wrapped = true;
  }
  tip = line;
}

void CTipDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_TIP_STARTUP, m_bStartup);
  DDX_Text(pDX, IDC_TIP_TEXT, m_strTip);
}

BOOL CTipDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pStream == nullptr || m_bNoTips) GetDlgItem(IDC_TIP_NEXT)->EnableWindow(FALSE);
  return TRUE;
}

void CTipDlg::OnNextTip() {
  ReadNextTip(m_strTip);
  UpdateData(FALSE);
  if (m_bNoTips) GetDlgItem(IDC_TIP_NEXT)->EnableWindow(FALSE);
}

// The box is stored as it shows: checked is 1.
void CTipDlg::OnOK() {
  // The base class copies the check box into m_bStartup, so it must run before the value is
  // stored.
  CDialog::OnOK();
  AfxGetApp()->WriteProfileInt(kSection, "StartUp", m_bStartup ? 1 : 0);
}

HBRUSH CTipDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT controlType) {
  if (wnd != nullptr && wnd->GetDlgCtrlID() == IDC_TIP_TEXT) {
    dc->SetBkColor(RGB(255, 255, 255));
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
  }
  // The picture's placeholder holds no image: it must leave the bulb painted under it alone.
  if (wnd != nullptr && wnd->GetDlgCtrlID() == IDC_TIP_BULB) return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return CDialog::OnCtlColor(dc, wnd, controlType);
}

// Paints the white panel first, then the bulb at its left, then the heading to the right of it. If
// the bitmap does not load, the heading starts at the panel's left edge.
void CTipDlg::OnPaint() {
  PAINTSTRUCT paint;
  HDC hdc = ::BeginPaint(GetSafeHwnd(), &paint);
  CDC* dc = CDC::FromHandle(hdc);
  CRect area;
  GetDlgItem(IDC_TIP_BULB)->GetWindowRect(&area);
  ScreenToClient(&area);
  dc->FillRect(&area, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));

  CBitmap bulb;
  if (bulb.LoadBitmap(IDB_TIP_BULB)) {
    BITMAP size{};
    bulb.GetBitmap(&size);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* previous = memory.SelectObject(&bulb);
    // The panel's height becomes the picture's, so the heading is centred vertically beside the
    // bulb.
    area.bottom = area.top + size.bmHeight;
    // Only the picture itself: copying the whole width would carry what lies beyond it.
    dc->BitBlt(area.left, area.top, std::min<int>(area.Width(), size.bmWidth), size.bmHeight, &memory, 0, 0, SRCCOPY);
    // The bitmap is taken out of the memory context before either object is destroyed.
    memory.SelectObject(previous);
    area.left += size.bmWidth;
  }
  // On the white panel, whatever colours the dialog's erasing left in the paint context.
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(LoadText(IDS_TIP_DID_YOU_KNOW), &area, DT_VCENTER | DT_SINGLELINE);
  ::EndPaint(GetSafeHwnd(), &paint);
}
