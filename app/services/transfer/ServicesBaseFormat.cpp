// The job object's field-mapping page (page 3 of the wizard) and add-fields page (page 14):
// the format editor of the list's class, built on the wizard view with the service's page
// above it, the editor's notifications, and the storing of the mapping in the list's
// settings file.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "AddFieldsPage.h"
#include "CDC.h"
#include "FieldListReader.h"
#include "FieldListWriter.h"
#include "FileObject.h"
#include "MainDBFFormat.h"
#include "Serv_Format_Base.h"
#include "Serv_MainFixedFormat.h"
#include "ServicesBase.h"

namespace {
// Builds the mapping page to suit the list's class: a record list gets a list control driven by
// m_pRecordEditor, a fixed-width list gets position edits, a sample record and a listing driven by
// m_pFixedEditor. Keys, buttons and edit notifications are passed on to whichever editor fits the
// class, and SaveFormat then writes the mapping through FieldListWriter. Every rectangle is
// derived from the client size and character size, so those members must be set before a control
// is created. Destroying the controls leaves the editor objects alive, so the modified state can
// still be asked for.
enum : UINT {
  kFormatFrame = 7609, kNextWizardButton = 7616, kNextRecordButton = 671, kPreviousRecordButton = 672,
  kFirstLabel = 7501, kFieldListControl = 199, kRecordNumberStatic = 200, kListingHeading = 201, kSampleEdit = 133
};
constexpr DWORD kFrameStyle = 0x50020007;        // child, visible, group, group box
constexpr DWORD kBannerStyle = 0x5000020e;       // child, visible, centred bitmap
constexpr DWORD kPositionEditStyle = 0x10803080; // visible, border, numbers only
constexpr DWORD kSampleEditStyle = 0x50a11964;   // multi-line, read-only, horizontal scroll
// CBS_HASSTRINGS makes the owner-drawn combo box keep its item texts itself. WS_CHILD is not in
// the value and is added where the control is created.
constexpr DWORD kListingStyle = 0x10210423 | CBS_HASSTRINGS;  // drop-down list, variable owner-draw
constexpr DWORD kFieldListStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                  LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
const char kSaveFailed[] =
    "The field mapping could not be saved: the list's settings file cannot be written.\n"
    "Close any program that holds it open, or make it writable, and try again.";
constexpr UINT kPageUpFlags = 0x149, kPageDownFlags = 0x151;

bool IsRecordClass(int32_t fileClass) {
  return fileClass == FileObject::kDbaseClass || fileClass == FileObject::kOdbcClass ||
         fileClass == FileObject::kAdoClass;
}
// A class that fails both this test and IsRecordClass gets no editor, and its format never counts
// as modified.
bool IsFixedClass(int32_t fileClass) {
  return fileClass == FileObject::kFixedPlainClass || fileClass == FileObject::kFixedLinesClass;
}
}  // namespace

// Measures the stock system font on the owner's client area and stores the character size used by
// the page layout. If the metrics cannot be read, the earlier size stays in force.
void ServicesBase::MeasureSystemFont(CWnd* owner) {
  CClientDC dc(owner);
  CFont* system = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)));
  CFont* old = dc.SelectObject(system);
  TEXTMETRICA metrics{};
  if (dc.GetTextMetrics(&metrics) && metrics.tmHeight > 0) {
    m_nCharHeight = static_cast<int16_t>(metrics.tmHeight);
    m_nCharWidth = static_cast<int16_t>(metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : m_nCharWidth);
  }
  // The old font must go back before the device context is released at the end of the method. The
  // stock font needs no deleting.
  if (old) dc.SelectObject(old);
}

// Turns a service id into the key under which the editors look up its format, the advanced key
// being one above the standard one. Service 22 gives 36, or 37 when advanced, and service 15 gives
// 40 or 41.
int16_t ServicesBase::FormatKeyOf(int16_t serviceId, bool advanced) {
  struct KeyRow {
    std::initializer_list<int16_t> services;
    int16_t standardKey;
  };
  static const KeyRow kRows[] = {{{0, 1, 2, 3, 4, 10, 11, 22, 23}, 36}, {{9}, 38}, {{15}, 40}, {{14}, 42}, {{13}, 44}};
  for (const KeyRow& row : kRows)
    for (int16_t id : row.services)
      if (id == serviceId) return static_cast<int16_t>(row.standardKey + (advanced ? 1 : 0));
  // An id outside the table is its own key, and the advanced flag then makes no difference: 7
  // gives 7 either way.
  return serviceId;
}

int16_t ServicesBase::GetFormatKey() const { return FormatKeyOf(m_nServiceId, m_nAdvancedFormat != 0); }

// Draws the group box once; a second call finds the window and returns. With a client height of
// 400 and a character height of 16 the box starts at 266 - 8 = 258 and would end at 400 - 28 = 372
// before the buttons are taken into account.
void ServicesBase::CreateFormatFieldsFrame() {
  if (!m_pOwner || m_FormatFrame.GetSafeHwnd()) return;
  const int margin = m_nClientHeight / 10;
  CRect frame(margin, m_nClientHeight * 2 / 3 - m_nCharHeight / 2, m_nClientWidth - (margin + 2 * m_nCharWidth),
              m_nClientHeight - m_nCharHeight * 7 / 4);
  // The mode buttons stand at the stored layout's places, made for a taller page than the
  // wizard's form: the frame reaches below the last of them, never onto the wizard's buttons.
  auto edgeOf = [this](UINT id, bool bottom) -> LONG {
    // A missing control yields -1, which both tests below reject, so the frame then keeps its
    // computed bottom.
    CWnd* control = m_pOwner->GetDlgItem(id);
    if (!control) return -1;
    CRect r;
    control->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while the frame is laid out in those of the
    // owner's client area.
    m_pOwner->ScreenToClient(&r);
    return bottom ? r.bottom : r.top;
  };
  const LONG lastModeButton = edgeOf(Serv_Format_Base::kAutoFormatButton, true);
  if (lastModeButton >= 0) frame.bottom = std::max<LONG>(frame.bottom, lastModeButton + m_nCharHeight / 5);
  const LONG wizardButtons = edgeOf(kNextWizardButton, false);
  // This limit comes after the stretch above so that it wins. If the last mode button ends at 380
  // the bottom becomes 383, but wizard buttons starting at 378 pull it back to 377.
  if (wizardButtons > frame.top) frame.bottom = std::min<LONG>(frame.bottom, wizardButtons - 1);
  m_FormatFrame.Create("Format Fields", kFrameStyle, frame, m_pOwner, kFormatFrame);
  CWnd* next = m_pOwner->GetDlgItem(kNextWizardButton);
  if (next && next->GetFont()) m_FormatFrame.SetFont(next->GetFont());
}

// Stores the mapping and reports whether every write succeeded; having no list counts as success.
// A record list is written twice, by its editor and by WriteListFieldList, while a fixed-width
// list needs the second write alone.
bool ServicesBase::SaveFormat() {
  if (!m_pList) return true;
  bool saved = true;
  const int32_t fileClass = m_pList->GetFileClass();
  if (IsRecordClass(fileClass) && m_pRecordEditor) {
    m_pRecordEditor->SetModified(false);
    saved = m_pRecordEditor->WriteFieldList();
  }
  // The call stands left of the && so that it runs even when the editor's own write has failed.
  saved = WriteListFieldList() && saved;
  if (!saved) {
    SetMessage(kSaveFailed);
    // The record editor's flag was cleared before its write, so it is set again here to keep the
    // mapping marked as unsaved. The fixed editor's flag has not been touched yet at this point.
    if (m_pRecordEditor) m_pRecordEditor->SetModified(true);
    return false;
  }
  if (m_pFixedEditor) m_pFixedEditor->SetModified(false);
  return true;
}

void ServicesBase::CreateFormatEditor() {
  const int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  if (IsRecordClass(fileClass))
    CreateRecordFormatEditor();
  else if (IsFixedClass(fileClass))
    CreateFixedFormatEditor();
}

// Each window is tested before it is destroyed, so this also works on a half-built page or when
// called twice. The editor objects are not released here.
void ServicesBase::DestroyFormatControls() {
  for (CWnd* control : {static_cast<CWnd*>(&m_FieldListControl), static_cast<CWnd*>(&m_SampleEdit),
                        static_cast<CWnd*>(&m_Listing)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
  // The sample edit was given the address of this pointer, not its value, so the pointer is
  // cleared along with the page. The object it pointed to still belongs to m_pFixedEditor.
  m_pFixedFormat = nullptr;
  for (CEdit& edit : m_PageEdits)
    if (edit.GetSafeHwnd()) edit.DestroyWindow();
  // The loop stops before index 7, which holds the banner and is destroyed by DestroyFormatNote.
  for (int i = 0; i < 7; ++i)
    if (m_PageStatics[i].GetSafeHwnd()) m_PageStatics[i].DestroyWindow();
  if (m_FormatFrame.GetSafeHwnd()) m_FormatFrame.DestroyWindow();
  if (m_PreviousButton.GetSafeHwnd()) m_PreviousButton.DestroyWindow();
  if (m_NextButton.GetSafeHwnd()) m_NextButton.DestroyWindow();
  DestroyFormatNote();
}

void ServicesBase::DestroyFormatEditor() {
  DestroyFormatControls();
  DestroyFormatPages();
}

void ServicesBase::ShowFormatPageBanner() {
  if (!m_pOwner || m_PageStatics[7].GetSafeHwnd()) return;
  m_PageStatics[7].Create("", kBannerStyle, CRect(0, 0, m_nClientWidth, m_nBannerHeight), m_pOwner);
  // The static control borrows the bitmap handle, so m_BannerBitmap must live as long as the
  // banner is shown. Without a bitmap the banner stays an empty strip.
  if (m_BannerBitmap.GetSafeHandle()) m_PageStatics[7].SetBitmap(static_cast<HBITMAP>(m_BannerBitmap.GetSafeHandle()));
}

void ServicesBase::DestroyFormatNote() {
  if (m_PageStatics[7].GetSafeHwnd()) m_PageStatics[7].DestroyWindow();
}

// Reads the mapping back from the list's settings and drops the modified marks. The marks are
// cleared even when loading fails, so the caller has to look at the result.
bool ServicesBase::ReloadStoredFormat() {
  if (!m_pList) return false;
  const bool loaded = FieldListReader(*m_pList).Load();
  if (m_pRecordEditor) m_pRecordEditor->SetModified(false);
  if (m_pFixedEditor) m_pFixedEditor->SetModified(false);
  return loaded;
}

void ServicesBase::OnFormatListKey(NMHDR* notice) {
  if (!notice || !m_pRecordEditor || !m_pList || !IsRecordClass(m_pList->GetFileClass())) return;
  // The cast is not checked: the caller must pass a list-view key notification and no other kind.
  // Both the key and its flags have to match below, so a page key arriving with different flags is
  // ignored.
  const NMLVKEYDOWN* key = reinterpret_cast<const NMLVKEYDOWN*>(notice);
  if (key->wVKey == VK_PRIOR && key->flags == kPageUpFlags)
    m_pRecordEditor->OnPrevNext(dBaseFormatObject::kPreviousCommand, m_pOwner, GetFormatKey());
  else if (key->wVKey == VK_NEXT && key->flags == kPageDownFlags)
    m_pRecordEditor->OnPrevNext(dBaseFormatObject::kNextCommand, m_pOwner, GetFormatKey());
}

// Works in two steps: the first call just arms the copy, the next one loads a format file. A
// successful load leaves it armed, so a further call loads again, while a failed load disarms it
// and the call after that merely arms.
void ServicesBase::CopyFormat() {
  if (!m_bCopyArmed) {
    m_bCopyArmed = 1;
    return;
  }
  const int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  if (IsRecordClass(fileClass) && m_pRecordEditor) {
    if (m_pRecordEditor->LoadFormatFile(m_pOwner))
      ShowFormatRecord(true);
    else
      m_bCopyArmed = 0;
  } else if (IsFixedClass(fileClass) && m_pFixedEditor) {
    m_pFixedEditor->SetModified(true);
    if (m_pFixedEditor->LoadFormatFile(m_pOwner))
      ShowFixedFormatListing();
    else
      m_bCopyArmed = 0;
  }
}

// Applies to record lists alone. The mapping is marked as modified before matching starts, whether
// or not any field is matched, and the record is then shown again with a refresh.
void ServicesBase::AutoFormat() {
  if (!m_pRecordEditor || !m_pList || !IsRecordClass(m_pList->GetFileClass())) return;
  m_pRecordEditor->SetModified(true);
  m_pRecordEditor->AutoMatchAndShow(m_pOwner, GetFormatKey());
  ShowFormatRecord(true);
}

// A list without a settings file has nowhere to keep a mapping: nothing is lost by not writing.
bool ServicesBase::WriteListFieldList() {
  if (!m_pList) return false;
  // The writer is not created at all when the list has no parameters, and the result is then
  // success.
  return !m_pList->GetParameters() || FieldListWriter(*m_pList).Write();
}

// The list's present class decides which editor is asked, so an editor of the other kind left from
// an earlier list has no say.
bool ServicesBase::IsFormatModified() {
  const int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  if (IsRecordClass(fileClass)) return m_pRecordEditor && m_pRecordEditor->IsModified();
  if (IsFixedClass(fileClass)) return m_pFixedEditor && m_pFixedEditor->IsModified();
  return false;
}

// Stacks the two buttons beside the given rectangle, each two character widths wide and three
// high, with one width between them. For a rectangle from 100 to 300 and a width of 8, the
// previous button spans 168 to 192 and the next button 200 to 224.
void ServicesBase::CreateRecordButtons(const CRect& beside) {
  const int middle = (beside.top + beside.bottom) / 2;
  const int left = beside.right + m_nCharWidth, right = left + 2 * m_nCharWidth;
  CRect previous(left, middle - m_nCharWidth - 3 * m_nCharWidth, right, middle - m_nCharWidth);
  CRect next(left, previous.bottom + m_nCharWidth, right, previous.bottom + m_nCharWidth + 3 * m_nCharWidth);
  m_PreviousButton.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_BITMAP, previous, m_pOwner,
                          kPreviousRecordButton);
  m_NextButton.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_BITMAP, next, m_pOwner,
                      kNextRecordButton);
  // The buttons do not take over the bitmaps, so both bitmap members must outlive them.
  if (m_PreviousBitmap.GetSafeHandle()) m_PreviousButton.SetBitmap(static_cast<HBITMAP>(m_PreviousBitmap.GetSafeHandle()));
  if (m_NextBitmap.GetSafeHandle()) m_NextButton.SetBitmap(static_cast<HBITMAP>(m_NextBitmap.GetSafeHandle()));
}

// Replaces any earlier record editor and builds its page. The editor comes first and the controls
// second, because filling the listing and showing the record need both.
void ServicesBase::CreateRecordFormatEditor() {
  if (!m_pOwner || !m_pList) return;
  m_pRecordEditor = std::make_unique<MainDBFFormat>(*m_pList);
  m_pRecordEditor->SetCurrent(0);
  CWnd* nextButton = m_pOwner->GetDlgItem(kNextWizardButton);
  CFont* font = nextButton ? nextButton->GetFont() : nullptr;
  const int margin = m_nClientHeight / 10, gap = m_nCharHeight / 5;
  const int top = m_nBannerHeight + m_nCharHeight, bottom = top + m_nCharHeight;
  int labelWidth = 0;
  {
    CClientDC dc(m_pOwner);
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    // The 13 is the length of the label text and must change with it. The text is measured in the
    // wizard button's font because the label is given that same font below.
    labelWidth = dc.GetTextExtent("Record Number", 13).cx;
    if (old) dc.SelectObject(old);
  }
  m_PageStatics[0].Create("Record Number", WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(margin, top, margin + labelWidth, bottom),
                          m_pOwner, kFirstLabel);
  const int numberLeft = margin + labelWidth + gap;
  m_PageStatics[5].Create("", WS_CHILD | WS_VISIBLE, CRect(numberLeft, top, numberLeft + 12 * m_nCharWidth, bottom),
                          m_pOwner, kRecordNumberStatic);
  // The right side leaves room for the record buttons. The bottom ends half a character height
  // above the Format Fields frame: 250 against 258 for a client height of 400 and a character
  // height of 16.
  CRect list(margin, bottom + gap, m_nClientWidth - (margin + 2 * m_nCharWidth), m_nClientHeight * 2 / 3 - m_nCharHeight);
  m_FieldListControl.Create(WS_CHILD | kFieldListStyle, list, m_pOwner, kFieldListControl);
  CreateRecordButtons(list);
  for (CWnd* control : {static_cast<CWnd*>(&m_PageStatics[0]), static_cast<CWnd*>(&m_PageStatics[5]),
                        static_cast<CWnd*>(&m_FieldListControl)})
    if (font) control->SetFont(font);
  CreateFormatPages();
  m_pRecordEditor->FillFormatListing(m_pOwner);
  ShowFormatRecord(false);
  // Row 0 is selected and the list focused once the rows exist, so the page keys reach the list
  // straight away.
  m_FieldListControl.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_FieldListControl.SetFocus();
}

void ServicesBase::ShowFormatRecord(bool refresh) {
  if (m_pRecordEditor) m_pRecordEditor->ShowRecord(m_pOwner, GetFormatKey(), refresh);
}

// Places one label and its field, and moves left on to where the next pair starts. With left 33, a
// label 50 wide, a gap of 3 and a character width of 8, the edit spans 86 to 118 and left becomes
// 121.
void ServicesBase::CreateLabelledEdit(int index, const char* label, UINT labelId, UINT editId, int& left, int top) {
  CWnd* nextButton = m_pOwner->GetDlgItem(kNextWizardButton);
  CFont* font = nextButton ? nextButton->GetFont() : nullptr;
  int width = 0;
  {
    CClientDC dc(m_pOwner);
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    width = dc.GetTextExtent(label, static_cast<int>(std::strlen(label))).cx;
    if (old) dc.SelectObject(old);
  }
  const int gap = m_nCharHeight / 5, bottom = top + m_nCharHeight;
  m_PageStatics[index].Create(label, WS_CHILD | WS_VISIBLE, CRect(left, top, left + width, bottom), m_pOwner, labelId);
  if (font) m_PageStatics[index].SetFont(font);
  left += width + gap;
  // The record number is shown in a static instead of an edit. It goes into slot 5, since the
  // label already takes the slot given by index.
  if (editId == kRecordNumberStatic) {
    m_PageStatics[5].Create("", WS_CHILD | WS_VISIBLE, CRect(left, top, left + 10 * m_nCharWidth, bottom), m_pOwner,
                            kRecordNumberStatic);
    if (font) m_PageStatics[5].SetFont(font);
    left += 10 * m_nCharWidth + gap;
    return;
  }
  m_PageEdits[index].Create(WS_CHILD | kPositionEditStyle, CRect(left, top, left + 4 * m_nCharWidth, bottom), m_pOwner,
                            editId);
  if (font) m_PageEdits[index].SetFont(font);
  left += 4 * m_nCharWidth + gap;
}

// Replaces any earlier fixed editor and builds its page from top to bottom, each rectangle
// starting from the one above. The editor is filled in last, when its controls exist.
void ServicesBase::CreateFixedFormatEditor() {
  if (!m_pOwner || !m_pList) return;
  m_pFixedEditor = std::make_unique<Serv_MainFixedFormat>(m_pList);
  m_pFixedFormat = m_pFixedEditor.get();
  m_pFixedEditor->BindListing(&m_Listing);
  m_pFixedEditor->SetCurrent(0);
  CWnd* nextButton = m_pOwner->GetDlgItem(kNextWizardButton);
  CFont* font = nextButton ? nextButton->GetFont() : nullptr;
  const int top = m_nBannerHeight + m_nCharHeight, gap = m_nCharHeight / 5;
  int left = m_nClientHeight / 12;
  struct Row {
    const char* label;
    UINT labelId;
    UINT editId;
  };
  const Row kRow[] = {{"Start Pos", 7501, 196}, {"Stop Pos", 7502, 197}, {"Length", 7503, 198},
                      {"Rec Length", 7504, 195}, {"Record No", 7505, kRecordNumberStatic}};
  // The call advances left, so the order of the rows is also their order across the page.
  for (int i = 0; i < 5; ++i) CreateLabelledEdit(i, kRow[i].label, kRow[i].labelId, kRow[i].editId, left, top);

  const int margin = m_nClientHeight / 10;
  CRect sample(margin, top + m_nCharHeight + gap, m_nClientWidth - (margin + 2 * m_nCharWidth),
               m_nClientHeight / 2 - m_nCharHeight / 2);
  m_SampleEdit.Create(kSampleEditStyle, sample, m_pOwner, kSampleEdit);
  if (font) m_SampleEdit.SetFont(font);
  CreateRecordButtons(sample);
  CRect heading(margin, sample.bottom, sample.right, sample.bottom + m_nCharHeight);
  m_PageStatics[6].Create("TITTLE", WS_CHILD | WS_VISIBLE, heading, m_pOwner, kListingHeading);
  if (font) m_PageStatics[6].SetFont(font);
  // For a drop-down list the height covers the opened list too, so seven character heights is the
  // space for the rows and not the height of the closed box.
  CRect listing(margin, heading.bottom, sample.right, heading.bottom + 7 * m_nCharHeight);
  m_Listing.Create(WS_CHILD | kListingStyle, listing, m_pOwner, kFieldListControl);
  if (font) m_Listing.SetFont(font);
  m_Listing.SetStyle(4, FALSE, FALSE, Serv_Combo_Box::kPlainRows);

  CreateFormatPages();
  m_SampleEdit.Bind(m_pOwner, &m_pFixedFormat, GetFormatKey());
  m_pFixedEditor->WriteListingHeading(m_pOwner);
  // The record length is set up before the sample is shown, and the first record is selected again
  // in between.
  m_pFixedEditor->InitRecordLength(m_pOwner);
  m_pFixedEditor->SetCurrent(0);
  m_pFixedEditor->ShowSampleRecord(m_pOwner);
  ShowFixedFormatListing();
  m_SampleEdit.SetSel(0, 0);
}

void ServicesBase::ShowFixedFormatListing() {
  if (m_pFixedEditor) m_pFixedEditor->ListMappedFields(m_pOwner, GetFormatKey());
}

// Passes on a position edit's change if the edit's modify flag is set and the editor is not itself
// updating. A control id other than the three position edits falls through without effect.
void ServicesBase::OnFixedPositionCommand(int32_t controlId) {
  if (!m_pFixedEditor || m_pFixedEditor->IsUpdating() || !m_pOwner) return;
  CEdit* edit = static_cast<CEdit*>(m_pOwner->GetDlgItem(controlId));
  if (!edit || !edit->GetModify()) return;
  if (controlId == Serv_FixedFormatObject::kStartEdit) m_pFixedEditor->OnStartChanged(m_pOwner);
  if (controlId == Serv_FixedFormatObject::kStopEdit) m_pFixedEditor->OnStopChanged(m_pOwner);
  if (controlId == Serv_FixedFormatObject::kLengthEdit) m_pFixedEditor->OnLengthChanged(m_pOwner);
}

// Text set by the program raises change notifications just as typing does. The IsUpdating test
// here and in the three methods below keeps the editor's own updates from coming back to it as
// input.
void ServicesBase::OnRecordLengthChanged() {
  if (m_pFixedEditor && !m_pFixedEditor->IsUpdating()) m_pFixedEditor->OnRecordLengthChanged(m_pOwner);
}
void ServicesBase::OnStartChanged() {
  if (m_pFixedEditor && !m_pFixedEditor->IsUpdating()) m_pFixedEditor->OnStartChanged(m_pOwner);
}
void ServicesBase::OnLengthChanged() {
  if (m_pFixedEditor && !m_pFixedEditor->IsUpdating()) m_pFixedEditor->OnLengthChanged(m_pOwner);
}
void ServicesBase::OnStopChanged() {
  if (m_pFixedEditor && !m_pFixedEditor->IsUpdating()) m_pFixedEditor->OnStopChanged(m_pOwner);
}
// Start, length and stop depend on one another, so leaving any of the three edits runs the same
// check.
void ServicesBase::OnStartLeft() {
  if (m_pFixedEditor) m_pFixedEditor->CheckPositions(m_pOwner);
}
void ServicesBase::OnLengthLeft() {
  if (m_pFixedEditor) m_pFixedEditor->CheckPositions(m_pOwner);
}
void ServicesBase::OnStopLeft() {
  if (m_pFixedEditor) m_pFixedEditor->CheckPositions(m_pOwner);
}

// Returns -2 when the editor has stepped to another record and -1 to leave the key to the
// control's default handling. An arrow key therefore gives -1 at once.
int ServicesBase::OnListingKey(UINT key) {
  if (!m_pFixedEditor || (key != VK_PRIOR && key != VK_NEXT)) return -1;
  return m_pFixedEditor->StepRecord(key, m_pOwner, GetFormatKey()) ? -2 : -1;
}

// The button follows the same route as the page key, so both move the editor in the same way.
void ServicesBase::ShowNextRecord() {
  const int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  if (IsRecordClass(fileClass) && m_pRecordEditor)
    m_pRecordEditor->OnPrevNext(dBaseFormatObject::kNextCommand, m_pOwner, GetFormatKey());
  else if (IsFixedClass(fileClass) && m_pFixedEditor)
    m_pFixedEditor->StepRecord(Serv_FixedFormatObject::kPageDown, m_pOwner, GetFormatKey());
}

void ServicesBase::ShowPreviousRecord() {
  const int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  if (IsRecordClass(fileClass) && m_pRecordEditor)
    m_pRecordEditor->OnPrevNext(dBaseFormatObject::kPreviousCommand, m_pOwner, GetFormatKey());
  else if (IsFixedClass(fileClass) && m_pFixedEditor)
    m_pFixedEditor->StepRecord(Serv_FixedFormatObject::kPageUp, m_pOwner, GetFormatKey());
}

void ServicesBase::CreateAddFieldsPage() {
  m_pAddFieldsPage = std::make_unique<AddFieldsPage>(m_pOwner, m_pList);
  m_pAddFieldsPage->SetServiceId(m_nServiceId);
  m_pAddFieldsPage->CreateControls();
}

// The controls go but the page object stays, so CollectChosenFields can still read its items
// afterwards. CreateAddFieldsPage replaces the object.
void ServicesBase::DestroyAddFieldsPage() {
  if (m_pAddFieldsPage) m_pAddFieldsPage->DestroyControls();
}

void ServicesBase::SyncAddFieldCheck() {
  if (m_pAddFieldsPage) m_pAddFieldsPage->OnCheckChange();
}

bool ServicesBase::CollectChosenFields() {
  // A null list with last index -1 stands for no items, so the same collecting code runs even if
  // the page was never opened.
  if (!m_pAddFieldsPage) return CollectFieldsToAdd(nullptr, -1);
  return CollectFieldsToAdd(m_pAddFieldsPage->GetItems(), m_pAddFieldsPage->GetLastIndex());
}
