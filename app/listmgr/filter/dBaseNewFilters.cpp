/*
 * Shows a form on which the user builds the conditions of the open list's record filter and turns
 * it on or off. SetParameters or RestoreAfterCount has to run before OnInitialUpdate, which fills
 * the controls from what they stored. Edits change a working copy, held as condition records and
 * as lines of a list box under the same index, and the filter gets that copy in OnOK. A count
 * swaps this screen for the counting one and hands it both the working conditions and the filter
 * as it was on entry. OK and Cancel both leave through ReturnToCaller, which picks the next screen
 * from the calling screen's code.
 */
#include "dBaseNewFilters.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "ExportImportScreens.h"
#include "FileObject.h"
#include "FilterConditionFields.h"
#include "FilterConditionLine.h"
#include "FilterCountProg.h"
#include "ListDocument.h"
#include "ListScreenHost.h"
#include "ListScreenSwap.h"
#include "RecordFilter.h"
#include "TextKit.h"
#include "VT_Finish_Screen.h"
#include "listmgr_filter.h"
#include "listmgr_filter_resources.h"

namespace {

using FilterConditionLine::Trimmed;

// The pseudo fields' names serve both as entries of the field list and as the words FieldIdOfEntry
// looks for, so an entry always leads back to its id.
const char kRecordNumber[] = "RECORD NO";
const char kDeletedRecords[] = "DELETED RECORDS";
const char kHelpPage[] = "dBFilter";

// The operator list's entries in code order; the sorted list keeps them so.
const char* const kOperatorEntries[] = {"<  (Less Than)",    "<= (Less/Equal)",   "<> (Not Equal)", "=  (Equal)",
                                        ">  (Greater Than)", ">= (Greater/Equal)", "Contains",       "Is Blank"};
// The first six operators stay in the list, while Contains (6) and Is Blank (7) come and go. A
// list with more than six entries therefore has the text operators in it.
constexpr int kComparisonCount = 6;

struct RuleMessage {
  const char* text;
  const char* caption;
  UINT icon;
};
const RuleMessage kNoField = {"Need to select a formatted field", "Filter in error", MB_ICONEXCLAMATION};
const RuleMessage kNoOperator = {"Need to select an operator", "Filter in error", MB_ICONEXCLAMATION};
const RuleMessage kInputValue = {"Input Value", "Filter in error", MB_ICONEXCLAMATION};
const RuleMessage kSecondDeleted = {"Option has been existed.", "Warning", MB_ICONEXCLAMATION};
const RuleMessage kNotNumeric = {"Value should be numeric", "Value Error", MB_ICONEXCLAMATION};
const RuleMessage kDeletedNeedsEqual = {"DELETED RECORDS only take EQUAL operator", "Operator Error", MB_ICONEXCLAMATION};
const RuleMessage kNothingToCount = {"No Active Field in list.", "Warning", MB_ICONEXCLAMATION};
const RuleMessage kOnWithoutConditions = {"Filter is on with NO active field in list. \n", "Error", MB_ICONSTOP};

void show(CWnd* owner, const RuleMessage& message) {
  ::MessageBoxA(owner->GetSafeHwnd(), message.text, message.caption, MB_OK | message.icon);
}

// The pseudo ids are -2 and -3. The -1 that FieldIdOfEntry returns for an unknown name is not one
// of them, so a test for a negative id would not do here.
bool isPseudoField(int32_t field) {
  return field == RecordFilter::kRecordNumberField || field == RecordFilter::kDeletedRecordsField;
}

bool isTextOperator(int32_t op) { return op == RecordFilter::kContains || op == RecordFilter::kIsBlank; }

// An index of -1, which a list box gives when nothing is selected, yields an empty string without
// asking the control.
std::string textOf(const CListBox& list, int index) {
  CString text;
  if (index >= 0) list.GetText(index, text);
  return static_cast<LPCSTR>(text);
}

}  // namespace

// The screen swap is given only the runtime class, so the class needs this support for creation by
// name and a constructor without arguments. Everything else arrives later through SetParameters or
// RestoreAfterCount.
IMPLEMENT_DYNCREATE(dBaseNewFilters, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBaseNewFilters, CKR8ItemView)
  ON_BN_CLICKED(IDC_FILTER_ON, OnFilterOn)
  ON_BN_CLICKED(IDC_FILTER_OFF, OnFilterOff)
  ON_LBN_SELCHANGE(IDC_FILTER_FIELDS, OnSelectField)
  ON_LBN_SELCHANGE(IDC_FILTER_OPERATORS, OnSelectOperator)
  ON_LBN_SELCHANGE(IDC_FILTER_ACTIVE, OnSelectActiveLine)
  ON_BN_CLICKED(IDC_FILTER_ADD, OnAddFilter)
  ON_BN_CLICKED(IDC_FILTER_EDIT, OnEditFilter)
  ON_BN_CLICKED(IDC_FILTER_DELETE, OnDeleteFilter)
  ON_BN_CLICKED(IDC_FILTER_RESTORE, OnRestoreLast)
  ON_BN_CLICKED(IDC_FILTER_COUNT, OnCount)
  ON_BN_CLICKED(IDC_FILTER_OK, OnOK)
  ON_BN_CLICKED(IDC_FILTER_CANCEL, OnCancel)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_BN_CLICKED(IDC_FILTER_HELP, OnHelp)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

void RegisterFilterScreenResources() {
  // The static local makes the registration run once, on the first call. The comma expression only
  // supplies a value to initialise it with.
  static const bool registered = (register_listmgr_filter_resources(), true);
  (void)registered;
}

dBaseNewFilters::dBaseNewFilters() : CKR8ItemView(IDD_FILTER_BUILDER) { RegisterFilterScreenResources(); }

// Returns null and leaves the caller's screen in place when the caller has no list document or the
// document has no open list.
dBaseNewFilters* dBaseNewFilters::Open(CView* caller, uint16_t callingScreen, uint8_t returnFlag) {
  ListDocument* doc = ListDocument::Of(caller);
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  if (list == nullptr) return nullptr;
  // The callback fills in the new view. The return flag is set apart because SetParameters does
  // not take it.
  CView* next = SwapListScreen(caller, RUNTIME_CLASS(dBaseNewFilters), [&](CView* view) {
    auto* builder = static_cast<dBaseNewFilters*>(view);
    builder->SetParameters(list, callingScreen, 0, "");
    builder->SetReturnFlag(returnFlag);
  });
  return static_cast<dBaseNewFilters*>(next);
}

// Null without a list, and also when the list's filter is of another class than RecordFilter, so
// the callers test the result before they use it.
RecordFilter* dBaseNewFilters::Filter() const {
  return m_pFile ? dynamic_cast<RecordFilter*>(m_pFile->GetFilter()) : nullptr;
}

// Gives the filter's conditions without those on fields that are no longer mapped. When the first
// one drops out, the next still carries AND or OR; PutCondition sets that connector to 0 when the
// active list is filled.
std::vector<FilterCondition> dBaseNewFilters::ShowableConditions() const {
  std::vector<FilterCondition> all, showable;
  if (RecordFilter* filter = Filter()) filter->GetConditions(all);
  for (const FilterCondition& condition : all) {
    int32_t field = ReadConditionFields(condition).field;
    // Negative ids are the pseudo fields, which have no mapping to ask for and are kept.
    if (field < 0 || m_pFile->IsFieldMapped(field)) showable.push_back(condition);
  }
  return showable;
}

// Starts a fresh visit: the filter's own state is taken as the state to return to. The on-flag is
// kept apart from the conditions because OnCancel writes it back by itself.
void dBaseNewFilters::SetParameters(FileObject* list, uint16_t callingScreen, int32_t passThrough, const char* text) {
  m_pFile = list;
  m_nCallingScreen = callingScreen;
  m_nPassThrough = passThrough;
  m_strPassThrough = text ? text : "";
  // A fresh screen makes OnInitialUpdate leave the filter alone and show no total.
  m_bFresh = 1;
  RecordFilter* filter = Filter();
  m_nEntryOn = filter ? filter->IsOn() : 0;
  m_loaded = ShowableConditions();
  // The whole filter as it was, so that a count and a cancel give it back unchanged, also the
  // conditions on fields that are no longer mapped (shown nowhere, but kept).
  m_entry.clear();
  if (filter) filter->GetConditions(m_entry);
}

// The counterpart of SetParameters after a count. The entry state comes from the arguments and not
// from the filter, which was counting with the working conditions and so no longer shows what it
// held on entry.
void dBaseNewFilters::RestoreAfterCount(FileObject* list, uint16_t callingScreen, int32_t passThrough,
                                        const std::vector<FilterCondition>& working,
                                        const std::vector<FilterCondition>& entry, int32_t count, uint8_t chosenOn,
                                        uint8_t entryOn) {
  m_pFile = list;
  m_nCallingScreen = callingScreen;
  m_nPassThrough = passThrough;
  m_bFresh = 0;
  m_loaded = working;
  m_entry = entry;
  m_nCount = count;
  m_nChosenOn = chosenOn;
  m_nEntryOn = entryOn;
  // Puts the entry conditions back into the filter. An empty set is well formed too, so a filter
  // that had no conditions on entry becomes empty again.
  if (RecordFilter* filter = Filter()) filter->SetConditions(m_entry);
}

void dBaseNewFilters::DoDataExchange(CDataExchange* dx) {
  CKR8ItemView::DoDataExchange(dx);
  DDX_Control(dx, IDC_FILTER_FIELDS, m_fields);
  DDX_Control(dx, IDC_FILTER_OPERATORS, m_operators);
  DDX_Control(dx, IDC_FILTER_ACTIVE, m_active);
  DDX_Control(dx, IDC_FILTER_VALUE, m_value);
}

void dBaseNewFilters::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  FillFieldList();
  FillOperatorList();
  // Must come before ClearInput, which drops any selection in the lists, and needs the controls
  // that the base class call has connected.
  FillActiveList(m_loaded);
  ClearInput();
  RecordFilter* filter = Filter();
  if (!m_bFresh && filter) {
    filter->SetConditions(m_entry);
    // The filter's flag takes the choice made before the count so that the radio buttons below,
    // which are set from the filter, show it again. OnCancel later puts the entry flag back.
    filter->SetOn(m_nChosenOn);
    // Written after ClearInput, which empties the total.
    SetDlgItemText(IDC_FILTER_TOTAL, std::to_string(m_nCount).c_str());
  }
  CheckFilterRadio(filter && filter->IsOn());
}

void dBaseNewFilters::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  if (!activate || activated != this) return;
  // A pending close request leaves by the same way as Cancel, so the filter's flag is put back
  // first. Nothing may follow but the return, as the swap ends this screen.
  if (TakeCloseRequest(this)) {
    OnCancel();
    return;
  }
  // The screen opens with the cursor in the value, where clearing the input put it.
  FocusValue();
}

// The lists.

void dBaseNewFilters::FillFieldList() {
  m_fields.ResetContent();
  if (m_pFile == nullptr) return;
  m_fields.AddString(kRecordNumber);
  // Only dBase lists offer the condition on deleted records.
  if (m_pFile->GetFileClass() == FileObject::kDbaseClass) m_fields.AddString(kDeletedRecords);
  for (int16_t k = 0; k < m_pFile->GetFieldCount(); ++k) {
    // A copy: the format hands every field name out in one area, which the lookup reuses.
    const char* name = m_pFile->GetFieldName(k);
    std::string fileField = name ? name : "";
    // A file field for which the list has no name gets no entry, so no condition can be built on
    // it here.
    if (const char* listName = m_pFile->GetListNameOfFileField(fileField.c_str())) m_fields.AddString(listName);
  }
}

// The position of an entry is used as the operator code: ReadInput stores the selected index as it
// is. An entry added here must keep the order of RecordFilter's operator codes.
void dBaseNewFilters::FillOperatorList() {
  m_operators.ResetContent();
  for (int op = 0; op < kComparisonCount; ++op) m_operators.AddString(kOperatorEntries[op]);
  ShowTextOperators(true);
}

// Does nothing when the list is already in the wanted state, so the handlers can call it on every
// selection without doubling entries.
void dBaseNewFilters::ShowTextOperators(bool shown) {
  bool present = m_operators.GetCount() > kComparisonCount;
  if (shown && !present) {
    m_operators.AddString(kOperatorEntries[RecordFilter::kIsBlank]);
    m_operators.AddString(kOperatorEntries[RecordFilter::kContains]);
  } else if (!shown && present) {
    // The last entry goes first. Deleting Contains at 6 first would move Is Blank from 7 to 6, and
    // the second call would find nothing at 7.
    m_operators.DeleteString(RecordFilter::kIsBlank);
    m_operators.DeleteString(RecordFilter::kContains);
  }
}

// Empties the lines and the records together and refills both through PutCondition, which keeps
// line n and m_working[n] the same condition.
void dBaseNewFilters::FillActiveList(const std::vector<FilterCondition>& conditions) {
  m_active.ResetContent();
  m_active.SetHorizontalExtent(0);
  m_working.clear();
  for (const FilterCondition& condition : conditions) PutCondition(condition, m_active.GetCount());
}

// A mapped field is shown under the list's name for its file field, the same name FillFieldList
// offers, so that OnSelectActiveLine can find the entry again. Failing that, the list's own field
// name is used, and an empty string when there is none.
std::string dBaseNewFilters::FieldNameOf(int32_t field) {
  if (field == RecordFilter::kRecordNumberField) return kRecordNumber;
  if (field == RecordFilter::kDeletedRecordsField) return kDeletedRecords;
  const char* fileField = m_pFile ? m_pFile->GetMappedFieldName(field) : nullptr;
  if (fileField) {
    std::string trimmed = textkit::Trimmed(fileField);
    if (const char* listName = m_pFile->GetListNameOfFileField(trimmed.c_str())) return listName;
  }
  const char* listName = m_pFile ? m_pFile->GetListFieldName(field) : nullptr;
  return listName ? listName : "";
}

std::string dBaseNewFilters::LineOf(int position) const { return textOf(m_active, position); }

// A new device context starts with the system font, so the list box's font is selected for the
// measurement and the old one put back before the context is released. One average character is
// added as a margin on the right.
int dBaseNewFilters::MeasureLine(const std::string& line) {
  CClientDC dc(&m_active);
  CFont* old = dc.SelectObject(m_active.GetFont());
  TEXTMETRICA metrics{};
  dc.GetTextMetrics(&metrics);
  int width = dc.GetTextExtent(line.c_str(), static_cast<int>(line.size())).cx + metrics.tmAveCharWidth;
  dc.SelectObject(old);
  return width;
}

void dBaseNewFilters::WidenActiveList(const std::string& line) {
  int width = MeasureLine(line);
  // The extent only grows here. OnDeleteFilter works it out anew when a long line may have gone.
  if (width > m_active.GetHorizontalExtent()) m_active.SetHorizontalExtent(width);
}

// Writes a condition into both the list box and m_working: a position at or past the end appends,
// a smaller one replaces. The input gives every condition AND or OR, so the first one entered
// arrives with connector 1 or 2 and is stored with 0. IsWellFormed would otherwise refuse the
// whole set.
void dBaseNewFilters::PutCondition(FilterCondition condition, int position) {
  FilterConditionFields fields = ReadConditionFields(condition);
  if (position == 0) fields.connector = RecordFilter::kNoConnector;
  condition = MakeCondition(fields);
  std::string line =
      FilterConditionLine::LineText(FilterConditionLine::ConditionText(FieldNameOf(fields.field), fields),
                                    fields.connector, position == 0);
  WidenActiveList(line);
  if (position >= static_cast<int>(m_working.size())) {
    m_active.AddString(line.c_str());
    m_working.push_back(condition);
  } else {
    // A list box cannot change the text of a line, so the line is removed and inserted again.
    // InsertString keeps the given position even in a sorted list.
    m_active.DeleteString(position);
    m_active.InsertString(position, line.c_str());
    m_working[position] = condition;
  }
}

// The input.

void dBaseNewFilters::FocusValue() {
  // Only while the list's window is the one the user works in: focus given to a window behind a
  // box (a count that ends while one is shown) would raise the window in front of the box.
  CWnd* top = GetTopLevelParent();
  if (top && ::GetActiveWindow() == top->m_hWnd && m_value.IsWindowEnabled()) m_value.SetFocus();
}

// Brings the input back to its opening state after each finished change. The total goes too, so
// that a number counted for earlier conditions does not stand beside changed ones.
void dBaseNewFilters::ClearInput() {
  m_value.SetLimitText(255);
  m_value.SetWindowText("");
  // Is Blank leaves the value disabled, and FocusValue skips a disabled control, so enabling comes
  // first.
  m_value.EnableWindow(TRUE);
  FocusValue();
  CheckDlgButton(IDC_FILTER_WHOLE_WORD, BST_UNCHECKED);
  CheckDlgButton(IDC_FILTER_AND, BST_CHECKED);
  CheckDlgButton(IDC_FILTER_OR, BST_UNCHECKED);
  m_fields.SetCurSel(-1);
  m_operators.SetCurSel(-1);
  m_active.SetCurSel(-1);
  SetDlgItemText(IDC_FILTER_TOTAL, "");
}

// The list's own fields are tried first, so a field that is really named RECORD NO wins over the
// pseudo field. The result is -1 when nothing matches.
int32_t dBaseNewFilters::FieldIdOfEntry(const std::string& entry) const {
  int32_t id = m_pFile ? m_pFile->FindListField(entry.c_str()) : -1;
  if (id != -1) return id;
  if (strcasecmp(entry.c_str(), kRecordNumber) == 0) return RecordFilter::kRecordNumberField;
  if (strcasecmp(entry.c_str(), kDeletedRecords) == 0) return RecordFilter::kDeletedRecordsField;
  return -1;
}

// Builds a condition from the controls as they stand. Call CheckInput first: without a selection
// the operator would be -1 and the field unknown.
FilterCondition dBaseNewFilters::ReadInput() {
  int32_t op = m_operators.GetCurSel();
  std::string value;
  // Is Blank takes no value, so text left in the disabled control is not stored with the
  // condition.
  if (op != RecordFilter::kIsBlank) {
    CString text;
    m_value.GetWindowText(text);
    value = textkit::Trimmed(static_cast<LPCSTR>(text));
  }
  return MakeCondition(FieldIdOfEntry(textOf(m_fields, m_fields.GetCurSel())), value.c_str(), op,
                       IsDlgButtonChecked(IDC_FILTER_AND) ? RecordFilter::kAnd : RecordFilter::kOr,
                       IsDlgButtonChecked(IDC_FILTER_WHOLE_WORD) == BST_CHECKED);
}

bool dBaseNewFilters::CheckInput() {
  if (m_fields.GetCurSel() < 0) {
    show(this, kNoField);
    return false;
  }
  int op = m_operators.GetCurSel();
  if (op < 0) {
    show(this, kNoOperator);
    return false;
  }
  // The text operators may go without a value, so the check ends here for them.
  if (isTextOperator(op)) return true;
  CString text;
  m_value.GetWindowText(text);
  std::string value = textkit::Trimmed(static_cast<LPCSTR>(text));
  // A value that reads as a negative integer gets the same refusal as an empty one, whatever the
  // type of the field.
  if (value.empty() || FilterConditionLine::ReadsAsNegativeInteger(value)) {
    show(this, kInputValue);
    m_value.SetFocus();
    return false;
  }
  return true;
}

// Only numeric conditions are checked: N and F fields and RECORD NO, which counts as N. For
// DELETED RECORDS, or without a list, the type stays 0 and the value passes.
bool dBaseNewFilters::PassesValueTypeCheck(const FilterConditionFields& condition) {
  char type = 0;
  if (condition.field == RecordFilter::kRecordNumberField)
    type = 'N';
  else if (condition.field != RecordFilter::kDeletedRecordsField && m_pFile)
    type = m_pFile->GetMappedFieldType(condition.field);
  if ((type == 'N' || type == 'F') && !FilterConditionLine::IsNumericValue(condition.value)) {
    show(this, kNotNumeric);
    return false;
  }
  return true;
}

// The handlers.

void dBaseNewFilters::CheckFilterRadio(bool on) {
  // Only the screen's choice changes here. The filter's own flag gets it in OnOK.
  m_nChosenOn = on ? 1 : 0;
  CheckDlgButton(IDC_FILTER_ON, on ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_FILTER_OFF, on ? BST_UNCHECKED : BST_CHECKED);
}

bool dBaseNewFilters::IsFilterOnChecked() const { return IsDlgButtonChecked(IDC_FILTER_ON) == BST_CHECKED; }

void dBaseNewFilters::OnFilterOn() { CheckFilterRadio(true); }

void dBaseNewFilters::OnFilterOff() { CheckFilterRadio(false); }

void dBaseNewFilters::EnableWholeWord(bool enabled) {
  // ReadInput reads the box even while it is disabled, so a tick left in it would still end up in
  // the condition.
  if (!enabled) CheckDlgButton(IDC_FILTER_WHOLE_WORD, BST_UNCHECKED);
  GetDlgItem(IDC_FILTER_WHOLE_WORD)->EnableWindow(enabled);
}

void dBaseNewFilters::OnSelectField() {
  m_value.EnableWindow(TRUE);
  EnableWholeWord(true);
  int32_t field = FieldIdOfEntry(textOf(m_fields, m_fields.GetCurSel()).substr(0, 29));
  char type = (field < 0 || m_pFile == nullptr) ? 0 : m_pFile->GetMappedFieldType(field);
  // Contains and Is Blank are for text: character and memo fields (and fields of other types,
  // which the filter compares as text), not numbers, dates, logicals or the pseudo fields.
  bool text = !isPseudoField(field) && type != 'N' && type != 'F' && type != 'L' && type != 'D';
  ShowTextOperators(text);
  if (!text) EnableWholeWord(false);
  // Read after ShowTextOperators, which may just have removed entries from the list.
  int op = m_operators.GetCurSel();
  if (op > RecordFilter::kGreaterOrEqual) EnableWholeWord(false);
  if (op == RecordFilter::kIsBlank) m_value.EnableWindow(FALSE);
  // Picking a field begins a new condition. With no active line selected, OnEditFilter changes
  // nothing until a line is chosen again.
  m_active.SetCurSel(-1);
}

void dBaseNewFilters::OnSelectOperator() {
  int op = m_operators.GetCurSel();
  EnableWholeWord(op >= 0 && op <= RecordFilter::kGreaterOrEqual);
  m_value.EnableWindow(op != RecordFilter::kIsBlank);
  // Comes last because it overrides the operator: a pseudo field has no whole word option, not
  // even with a comparison.
  if (isPseudoField(FieldIdOfEntry(textOf(m_fields, m_fields.GetCurSel())))) EnableWholeWord(false);
}

// Loads the chosen condition back into the input controls for editing. Setting a selection from
// code sends no change notice, so the handlers for field and operator do not run, and their
// enabling of the controls is repeated here.
void dBaseNewFilters::OnSelectActiveLine() {
  int line = m_active.GetCurSel();
  if (line < 0 || line >= static_cast<int>(m_working.size())) return;
  FilterConditionFields condition = ReadConditionFields(m_working[line]);
  // Both sides are cut to 16 characters and compared without regard to case; the first entry that
  // matches is selected.
  std::string name = FieldNameOf(condition.field).substr(0, 16);
  m_fields.SetCurSel(-1);
  for (int i = 0; i < m_fields.GetCount(); ++i) {
    if (strcasecmp(textOf(m_fields, i).substr(0, 16).c_str(), name.c_str()) == 0) {
      m_fields.SetCurSel(i);
      break;
    }
  }
  // Contains and Is Blank must be in the list before they can be selected by their codes 6 and 7;
  // the field chosen earlier may have removed them.
  if (isTextOperator(condition.op)) ShowTextOperators(true);
  m_operators.SetCurSel(condition.op);
  m_value.EnableWindow(condition.op != RecordFilter::kIsBlank);
  EnableWholeWord(!isTextOperator(condition.op));
  m_value.SetWindowText(condition.value);
  if (condition.wholeWord == 1) CheckDlgButton(IDC_FILTER_WHOLE_WORD, BST_CHECKED);
  // The first line has connector 0 and therefore shows as AND.
  bool orChecked = condition.connector == RecordFilter::kOr;
  CheckDlgButton(IDC_FILTER_AND, orChecked ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(IDC_FILTER_OR, orChecked ? BST_CHECKED : BST_UNCHECKED);
}

// Refuses or drops the input in a fixed order: incomplete input, a second condition on deleted
// records, a duplicate, then a wrong value or operator. Only what passes all of them is appended.
void dBaseNewFilters::OnAddFilter() {
  if (!CheckInput()) return;
  FilterCondition condition = ReadInput();
  FilterConditionFields fields = ReadConditionFields(condition);
  if (fields.field == RecordFilter::kDeletedRecordsField) {
    bool held = std::any_of(m_working.begin(), m_working.end(), [](const FilterCondition& c) {
      return ReadConditionFields(c).field == RecordFilter::kDeletedRecordsField;
    });
    if (held) {
      show(this, kSecondDeleted);
      ClearInput();
      return;
    }
  } else {
    std::string text = FilterConditionLine::ConditionText(FieldNameOf(fields.field), fields);
    for (int line = 0; line < m_active.GetCount(); ++line) {
      // The connector is taken off the line before the comparison, so a condition already joined
      // by AND is a duplicate when it is entered again with OR. It is dropped without a message.
      if (FilterConditionLine::ConditionTextOfLine(LineOf(line), line == 0) == text) {
        ClearInput();
        return;
      }
    }
  }
  // A refused value or operator keeps the input, so the user can mend it.
  if (!PassesValueTypeCheck(fields)) return;
  if (fields.field == RecordFilter::kDeletedRecordsField && fields.op != RecordFilter::kEqual) {
    show(this, kDeletedNeedsEqual);
    return;
  }
  PutCondition(condition, m_active.GetCount());
  ClearInput();
}

void dBaseNewFilters::OnEditFilter() {
  int line = m_active.GetCurSel();
  if (line < 0 || line >= static_cast<int>(m_working.size())) return;
  if (!CheckInput()) return;
  FilterCondition condition = ReadInput();
  FilterConditionFields now = ReadConditionFields(condition);
  FilterConditionFields was = ReadConditionFields(m_working[line]);
  m_value.EnableWindow(now.op != RecordFilter::kIsBlank);
  // The value is compared without regard to case, as the filter itself compares text, so changing
  // Smith to SMITH alone rewrites nothing. The first line always differs: it holds connector 0
  // while the input gives 1 or 2. Rewriting it does no harm, since PutCondition sets 0 again.
  bool differs = now.field != was.field || strcasecmp(now.value, textkit::Trimmed(was.value).c_str()) != 0 ||
                 now.wholeWord != was.wholeWord || now.op != was.op || now.connector != was.connector;
  if (differs) {
    // Leaves without clearing the input, so a refused value can be corrected.
    if (!PassesValueTypeCheck(now)) return;
    PutCondition(condition, line);
  }
  ClearInput();
}

void dBaseNewFilters::OnDeleteFilter() {
  int line = m_active.GetCurSel();
  if (line >= 0 && line < static_cast<int>(m_working.size())) {
    m_active.DeleteString(line);
    m_working.erase(m_working.begin() + line);
  }
  int widest = 0;
  // Measures every remaining line, because the deleted one may have been the widest and
  // WidenActiveList never narrows the extent.
  for (int i = 0; i < m_active.GetCount(); ++i) widest = std::max(widest, MeasureLine(textkit::Trimmed(LineOf(i))));
  m_active.SetHorizontalExtent(widest);
  // The new first line loses its connector column, and its condition its connector.
  if (!m_working.empty()) {
    FilterConditionFields first = ReadConditionFields(m_working[0]);
    // With two conditions joined by AND, deleting the first leaves one with connector 1 in front.
    // SetConditions would refuse the set, so connector, record and line are all rewritten.
    if (first.connector != RecordFilter::kNoConnector) {
      // The line is still laid out as a later one, with its connector column, hence false although
      // it now stands at 0.
      std::string text = FilterConditionLine::ConditionTextOfLine(LineOf(0), false);
      m_active.DeleteString(0);
      m_active.InsertString(0, text.c_str());
      first.connector = RecordFilter::kNoConnector;
      m_working[0] = MakeCondition(first);
    }
  }
  ClearInput();
}

// Drops the edits and reads the conditions from the filter again, which still holds those of the
// entry because only OnOK stores the working ones. The flag comes from m_nEntryOn, since after a
// count the filter's own flag may hold the user's choice.
void dBaseNewFilters::OnRestoreLast() {
  m_loaded = ShowableConditions();
  FillActiveList(m_loaded);
  ClearInput();
  CheckFilterRadio(m_nEntryOn != 0);
}

void dBaseNewFilters::OnCount() {
  if (m_working.empty()) {
    show(this, kNothingToCount);
    return;
  }
  FileObject* list = m_pFile;
  uint16_t callingScreen = m_nCallingScreen;
  int32_t passThrough = m_nPassThrough;
  std::vector<FilterCondition> working = m_working, entry = m_entry;
  uint8_t chosenOn = IsFilterOnChecked() ? 1 : 0, entryOn = m_nEntryOn, returnFlag = m_nReturnFlag;
  // The swap ends this screen: only the copies above are used from here on.
  SwapListScreen(this, RUNTIME_CLASS(FilterCountProg), [&](CView* view) {
    auto* count = static_cast<FilterCountProg*>(view);
    // Both sets travel along: the working conditions to count with and to show again, the entry
    // conditions to put back into the filter.
    count->SetParameters(list, callingScreen, passThrough, working, entry, chosenOn, entryOn);
    count->SetReturnFlag(returnFlag);
  });
}

void dBaseNewFilters::OnOK() {
  bool on = IsFilterOnChecked();
  // A filter cannot be on without conditions. Off with none is accepted and empties the filter.
  if (m_working.empty() && on) {
    show(this, kOnWithoutConditions);
    return;
  }
  if (RecordFilter* filter = Filter()) {
    filter->SetOn(on ? 1 : 0);
    // Replaces the whole filter, so conditions on fields no longer mapped, which are not in
    // m_working, do not outlast an OK, while a cancel keeps them.
    filter->SetConditions(m_working);
  }
  // Must be set before OnCancel, which writes m_nEntryOn into the filter and would otherwise undo
  // the choice just stored.
  m_nEntryOn = on ? 1 : 0;
  OnCancel();
}

void dBaseNewFilters::OnCancel() {
  // Only the flag needs putting back. The conditions are those of the entry or, when called from
  // OnOK, the new ones.
  if (RecordFilter* filter = Filter()) filter->SetOn(m_nEntryOn);
  ReturnToCaller();
}

void dBaseNewFilters::ReturnToCaller() {
  // Each branch swaps this screen away, so no member may be used after it. A code that is not
  // listed leads to the main list screen.
  switch (m_nCallingScreen) {
    case kFromExportNth:
      // The export screen with the options it saved on its way here, and its own return.
      ReturnToExportScreen(this, m_nReturnFlag);
      return;
    case kFromFinishScreen:
      SwapListScreen(this, RUNTIME_CLASS(VT_Finish_Screen), nullptr);
      return;
    default:
      SwapListScreen(this, MainListScreen(), nullptr);
  }
}

void dBaseNewFilters::ShowHelpPage() { OpenHelpPage(kHelpPage); }

void dBaseNewFilters::OnHelp() { ShowHelpPage(); }

BOOL dBaseNewFilters::OnHelpInfo(HELPINFO*) {
  ShowHelpPage();
  // TRUE marks the help request as handled.
  return TRUE;
}
