/*
 * Shows the update options as groups of radio buttons and check boxes and keeps the user's choices
 * in a copy of the list's options. The tables below describe the buttons; ChooseGroups places the
 * groups for the job's service, CreateGroup makes them and ShowState sets them from the options.
 * Each command that OnCommand accepts reads the button states back into the copy. Leave writes the
 * copy to the store, so choices are lost if the page closes without check.
 */
#include "UpdateOptionsPage.h"

#include <algorithm>
#include <cstring>

#include "FileObject.h"
#include "ServicesStore.h"
#include "services_wizard.h"

namespace {

constexpr UINT kStaticId = 0xFFFF;

struct Item {
  UINT id;
  const char* text;
  bool radio;  // else a check box
};

// The ids in these tables must agree with the header's enum and kMaskButtons, by which Button
// looks the controls up.
const Item kCasingItems[] = {{571, "Upper Case", true}, {572, "Mixed Case", true}};
const Item kStandardItems[] = {{573, "On", true}, {574, "Off", true}};
const Item kConsiderationItems[] = {{1028, "Vacant records as errors", false},
                                    {1029, "Suite problems as errors", false},
                                    {1030, "Delivery Plus records as errors", false}};
const Item kFormatItems[] = {{614, "(###)###-####", true}, {615, "(###) ###-####", true}, {616, "###-###-####", true},
                             {618, "###/###-####", true},  {620, "### ###-####", true},   {622, "### ### ####", true},
                             {624, "Keep Original", true}, {626, "User Defined Format", true}};
const Item kOtherItems[] = {{632, "Skip Blank Phone Numbers", false}};

struct GroupInfo {
  const char* caption;
  const Item* items;
  int count;
  int lines;  // item lines the group holds (the format group's mask edit takes one more)
};

// The order must follow the Group enum, whose values index this table. The items add up to 16
// buttons, which must not exceed the 18 places in m_wndButtons and m_ButtonIds.
const GroupInfo kGroupInfo[] = {
    {"Casing", kCasingItems, 2, 2},
    {"Address Standardization", kStandardItems, 2, 2},
    {"Consideration", kConsiderationItems, 3, 3},
    {"Format Options", kFormatItems, 8, 9},
    {"Other Option", kOtherItems, 1, 1},
};

}  // namespace

// The position gives the stored format number less one: 614 is format 1 and 618 is format 4.
const UINT UpdateOptionsPage::kMaskButtons[6] = {614, 615, 616, 618, 620, 622};

UpdateOptionsPage::UpdateOptionsPage(CWnd* view, FileObject* list) : WizardPage(view, list) {
  m_bmBanner.LoadBitmap(IDB_BANNER_UPDATE_OPTIONS);
}

UpdateOptionsPage::~UpdateOptionsPage() { DestroyControls(); }

// These are the services for which ChooseGroups shows the format group, so Leave checks the mask
// only where the user can see it. A service added there with that group must be added here too.
bool UpdateOptionsPage::IsPhoneService(int16_t service) {
  return (service >= 4 && service <= 8) || (service >= 18 && service <= 21);
}

// An id that has not been created gives a shared button without a window, so the reference is
// valid even then.
CButton& UpdateOptionsPage::Button(UINT id) {
  for (int i = 0; i < m_nButtons; ++i)
    if (m_ButtonIds[i] == id) return m_wndButtons[i];
  static CButton none;
  return none;
}

// Which groups show for the service, and where: two columns below the banner, each group below
// the one before it in its column.
void UpdateOptionsPage::ChooseGroups(Placed (&groups)[kGroupCount]) const {
  struct Layout {
    Group group;
    int column;
  };
  // The order within a table is the order from top to bottom in each column; column 0 is the left
  // one.
  static const Layout kAddressCheck[] = {{kCasing, 0}, {kStandardization, 1}, {kConsideration, 0}};
  static const Layout kAddress[] = {{kCasing, 0}, {kStandardization, 1}};
  static const Layout kAddressAndPhone[] = {{kCasing, 0}, {kStandardization, 0}, {kConsideration, 0}, {kFormat, 1}};
  static const Layout kPhone[] = {{kFormat, 0}};
  static const Layout kCasingAlone[] = {{kCasing, 0}};
  static const Layout kPhoneCheck[] = {{kFormat, 0}, {kOther, 1}};
  const Layout* shown = nullptr;
  size_t count = 0;
  // The table is taken by reference so that its array size is kept; as a pointer its entries could
  // not be counted.
  auto use = [&](const auto& table) {
    shown = table;
    count = sizeof table / sizeof table[0];
  };
  const int16_t service = m_JobRecord.SERV_TYPE_NO;
  switch (service) {
    case 0: case 11: case 22: case 23: use(kAddressCheck); break;
    case 1: case 2: case 3: case 9: case 10: case 15: use(kAddress); break;
    case 4: use(kAddressAndPhone); break;
    case 5: case 6: case 7: case 8: use(kPhone); break;
    case 12: use(kCasingAlone); break;
    case 18: case 19: case 20: case 21: use(kPhoneCheck); break;
    // An unknown service shows no group, and the page has only its banner.
    default: break;
  }
  const int h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16, line = h * 9 / 8;
  const int W = m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 500;
  // The next free height in each column, moved down as groups are placed.
  int top[2] = {m_Layout.BMP_HI + h / 2, m_Layout.BMP_HI + h / 2};
  // The casing group alone says first whether the update was downloaded for the job.
  if (service == 12 && m_JobRecord.DL_QEV == 1) top[0] += 2 * line;
  for (size_t i = 0; i < count; ++i) {
    const Layout& l = shown[i];
    Placed& place = groups[l.group];
    place.shown = true;
    // With the fallback sizes (h 16, W 500) the columns start at 16 and 258; CreateGroup makes
    // each group 226 wide.
    place.left = l.column == 0 ? h : W / 2 + h / 2;
    place.top = top[l.column];
    // A group of two lines takes 3 * 18 + 9 = 63 for its frame at the fallback height, and 4 more
    // as the gap to the next.
    top[l.column] += (kGroupInfo[l.group].lines + 1) * line + line / 2 + h / 4;
  }
}

// Groups that are not shown are created as well, without the visible style, so ShowState and the
// handlers find their buttons for every service.
void UpdateOptionsPage::CreateGroup(Group group, const Placed& place) {
  const GroupInfo& info = kGroupInfo[group];
  const int h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16, line = h * 9 / 8;
  const int W = m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 500;
  const int width = W / 2 - h - h / 2;
  const DWORD visible = place.shown ? WS_VISIBLE : 0;
  CRect frame(place.left, place.top, place.left + width, place.top + (info.lines + 1) * line + line / 2);
  m_wndGroups[group].Create(info.caption, WS_CHILD | visible | BS_GROUPBOX, frame, m_pView, kStaticId);
  for (int i = 0; i < info.count; ++i) {
    const Item& item = info.items[i];
    const int top = place.top + line * (i + 1);
    DWORD style = WS_CHILD | visible | WS_TABSTOP | (item.radio ? BS_AUTORADIOBUTTON : BS_AUTOCHECKBOX);
    // The first item starts a new group. Automatic radio buttons clear the others in their own
    // group only, so without this a choice of casing could clear one of standardization.
    if (i == 0) style |= WS_GROUP;
    // The id goes to the same index as its button, which is how Button pairs them.
    m_ButtonIds[m_nButtons] = item.id;
    m_wndButtons[m_nButtons++].Create(item.text, style, CRect(place.left + h / 2, top, place.left + width - h / 2, top + h + 2),
                                      m_pView, item.id);
  }
  if (group == kFormat) {
    // The mask takes the line after the eight format items, the ninth that the table reserves. Its
    // own group style ends the radio group before it.
    const int top = place.top + line * (info.count + 1);
    m_wndMask.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | visible | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL,
                       CRect(place.left + 2 * h, top, place.left + width - h / 2, top + h + 4), m_pView, kUserMask);
    // One character less than the field leaves room for the terminator.
    m_wndMask.SetLimitText(sizeof m_Options.PH_USER_FM - 1);
  }
}

void UpdateOptionsPage::CreateControls() {
  // Also sets the button count back to 0; without that a second call would append after the first
  // set and run past the arrays.
  DestroyControls();
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    if (store.LoadJobRecord()) m_JobRecord = store.GetJobRecord();
    // The update-file page saves to the same options, so they are read when the page is shown;
    // SaveOptions would otherwise put older values back.
    if (store.LoadUpdateOptions()) m_Options = store.GetUpdateOptions();
  }
  // The mask is used as a C string from here on, by the edit box and by CheckPhoneMask.
  m_Options.PH_USER_FM[sizeof m_Options.PH_USER_FM - 1] = '\0';
  const int16_t service = m_JobRecord.SERV_TYPE_NO;
  // The phone append services always change the numbers' format: "Keep Original" is no choice.
  if (service >= 4 && service <= 8 && m_Options.PH_FM_NO == 0) m_Options.PH_FM_NO = 7;
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;

  const int W = m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 500;
  m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(0, 0, W, m_Layout.BMP_HI), m_pView,
                     kStaticId);
  m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));
  Placed groups[kGroupCount];
  ChooseGroups(groups);
  if (service == 12 && m_JobRecord.DL_QEV == 1) {
    const int h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16;
    m_wndReady.Create("Update ready to be applied", WS_CHILD | WS_VISIBLE | SS_LEFT,
                      CRect(h, m_Layout.BMP_HI + h / 2, W - h, m_Layout.BMP_HI + h / 2 + h + 2), m_pView, kStaticId);
  }
  // A group that ChooseGroups left out keeps its default place and is created hidden at 0, 0.
  for (int g = 0; g < kGroupCount; ++g) CreateGroup(static_cast<Group>(g), groups[g]);
  if (CWnd* next = m_pView->GetDlgItem(IDC_WIZARD_NEXT)) {
    CFont* font = next->GetFont();
    if (font) {
      // The ready text exists only for service 12 with a downloaded update, so its window is
      // tested before the font is set.
      for (CWnd* control : {static_cast<CWnd*>(&m_wndReady), static_cast<CWnd*>(&m_wndMask)})
        if (control->GetSafeHwnd()) control->SetFont(font, TRUE);
      for (CButton& group : m_wndGroups) group.SetFont(font, TRUE);
      for (int i = 0; i < m_nButtons; ++i) m_wndButtons[i].SetFont(font, TRUE);
    }
  }
  ShowState();
}

// Sets every button from the options, hidden ones included. A stored value that no button stands
// for, such as CASING 1, leaves its group with nothing checked.
void UpdateOptionsPage::ShowState() {
  auto check = [this](UINT id, bool on) { Button(id).SetCheck(on ? BST_CHECKED : BST_UNCHECKED); };
  check(kUpperCase, m_Options.CASING == 2);
  check(kMixedCase, m_Options.CASING == 0);
  check(kStandardOn, m_Options.ADDR_STD == 0);
  check(kStandardOff, m_Options.ADDR_STD == 1);
  check(kVacantErrors, m_Options.DIS_VACANT_REC == 1);
  check(kSuiteErrors, m_Options.DIS_SUIT_REC == 1);
  check(kDeliveryPlusErrors, m_Options.DEL_PLUS_REC == 1);
  // The value is reversed: 0 means that blank numbers are skipped, so the box is checked for 0.
  check(kSkipBlankPhones, m_Options.PH_CNT_BLNK == 0);
  m_wndMask.SetWindowText(m_Options.PH_USER_FM);
  m_wndMask.EnableWindow(FALSE);
  const int16_t format = m_Options.PH_FM_NO;
  // Format 3, for instance, checks the button at index 2, which is 616.
  for (int i = 0; i < 6; ++i) check(kMaskButtons[i], format == i + 1);
  check(kKeepOriginal, format == 0);
  check(kUserFormat, format == 7);
  if (format == 7) m_wndMask.EnableWindow(TRUE);
  const int16_t service = m_JobRecord.SERV_TYPE_NO;
  // CreateControls has already turned format 0 into 7 for these services, so the disabled button
  // is not the checked one.
  if (service >= 4 && service <= 8) Button(kKeepOriginal).EnableWindow(FALSE);
}

void UpdateOptionsPage::DestroyControls() {
  for (CWnd* control :
       {static_cast<CWnd*>(&m_wndBanner), static_cast<CWnd*>(&m_wndReady), static_cast<CWnd*>(&m_wndMask)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
  for (CButton& group : m_wndGroups)
    if (group.GetSafeHwnd()) group.DestroyWindow();
  for (int i = 0; i < m_nButtons; ++i)
    if (m_wndButtons[i].GetSafeHwnd()) m_wndButtons[i].DestroyWindow();
  // The next CreateControls fills the button arrays from the start again.
  m_nButtons = 0;
}

// The id only picks the handler, which then reads the button states itself. The mask's edit box
// (630) is not handled here; its text is fetched by ReadMask when the format changes or the page
// is left.
bool UpdateOptionsPage::OnCommand(UINT id) {
  if (id >= 570 && id <= 572) {
    OnCaseChoice();
  } else if (id == kStandardOn || id == kStandardOff) {
    OnStandardize();
  } else if (id >= kVacantErrors && id <= kDeliveryPlusErrors) {
    OnErrorChoice();
  } else if (id == kKeepOriginal || id == kUserFormat || std::count(kMaskButtons, kMaskButtons + 6, id) > 0) {
    OnPhoneFormat();
  } else if (id == kSkipBlankPhones) {
    OnSkipBlankPhones();
  } else {
    return false;
  }
  return true;
}

// With neither button checked the stored casing stays as it was.
void UpdateOptionsPage::OnCaseChoice() {
  if (Button(kUpperCase).GetCheck() == BST_CHECKED) m_Options.CASING = 2;
  if (Button(kMixedCase).GetCheck() == BST_CHECKED) m_Options.CASING = 0;
}

void UpdateOptionsPage::OnStandardize() {
  if (Button(kStandardOn).GetCheck() == BST_CHECKED) m_Options.ADDR_STD = 0;
  if (Button(kStandardOff).GetCheck() == BST_CHECKED) m_Options.ADDR_STD = 1;
}

void UpdateOptionsPage::ReadMask() {
  if (!m_wndMask.GetSafeHwnd()) return;
  // The buffer is as large as the field and starts as zeros, so the copy is terminated and leaves
  // nothing of a longer old mask behind.
  char text[sizeof m_Options.PH_USER_FM] = {};
  m_wndMask.GetWindowText(text, sizeof text);
  std::memcpy(m_Options.PH_USER_FM, text, sizeof text);
  m_wndMask.SetWindowText(m_Options.PH_USER_FM);
}

void UpdateOptionsPage::OnPhoneFormat() {
  m_wndMask.EnableWindow(FALSE);
  // Read before the format changes, so a mask the user typed is kept when another format is chosen
  // and shown again later.
  ReadMask();
  // Format 0 is "Keep Original" and remains when neither a mask button nor the user's format is
  // checked.
  m_Options.PH_FM_NO = 0;
  for (int i = 0; i < 6; ++i)
    if (Button(kMaskButtons[i]).GetCheck() == BST_CHECKED) m_Options.PH_FM_NO = static_cast<int16_t>(i + 1);
  if (Button(kUserFormat).GetCheck() == BST_CHECKED) {
    m_Options.PH_FM_NO = 7;
    m_wndMask.EnableWindow(TRUE);
  }
}

void UpdateOptionsPage::OnSkipBlankPhones() {
  // Checked stores 0 and unchecked 1, the reverse of the other check boxes and in step with
  // ShowState.
  m_Options.PH_CNT_BLNK = Button(kSkipBlankPhones).GetCheck() == BST_CHECKED ? 0 : 1;
}

// All three boxes are read together, whichever of them was clicked.
void UpdateOptionsPage::OnErrorChoice() {
  m_Options.DIS_VACANT_REC = Button(kVacantErrors).GetCheck() == BST_CHECKED ? 1 : 0;
  m_Options.DIS_SUIT_REC = Button(kSuiteErrors).GetCheck() == BST_CHECKED ? 1 : 0;
  m_Options.DEL_PLUS_REC = Button(kDeliveryPlusErrors).GetCheck() == BST_CHECKED ? 1 : 0;
}

// "###-###-####" has ten places and passes, "###-####" has seven and fails; more than ten pass
// too. The built-in formats need no test.
bool UpdateOptionsPage::CheckPhoneMask() const {
  if (m_Options.PH_FM_NO != 7) return true;
  return std::count(m_Options.PH_USER_FM, m_Options.PH_USER_FM + std::strlen(m_Options.PH_USER_FM), '#') >= 10;
}

void UpdateOptionsPage::SaveOptions() {
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  store.SaveUpdateOptions(m_Options);
}

// When the mask fails, nothing is saved and the controls stay so that the user can correct it. The
// mask is read first because typing in it runs none of the handlers.
bool UpdateOptionsPage::Leave(bool check, std::string& message) {
  if (check) {
    if (IsPhoneService(m_JobRecord.SERV_TYPE_NO)) {
      ReadMask();
      if (!CheckPhoneMask()) {
        message = "Invalid user format.  Please check";
        return false;
      }
    }
    SaveOptions();
  }
  DestroyControls();
  return true;
}
