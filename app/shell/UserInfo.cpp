/*
 * Moves the user's contact details between the settings record and the page's controls, driven by
 * one table of fields. OnSetActive fills the controls from the record and OnKillActive writes them
 * back, so edits reach the record when the page is left. Without a bound record both skip the
 * copying.
 */
#include "UserInfo.h"

#include <cstddef>
#include <cstring>

#include "shared_controls.h"

namespace {
struct UserField {
  int control;
  size_t offset;
  size_t width;  // the record's field, terminator included
  int editLimit;  // 0: none
};
// sizeof gives the field's capacity only for a char array, so a pointer member must not be listed
// here.
#define USER_FIELD(control, field, limit) \
  {control, offsetof(ProgramSettingsRecord, field), sizeof(ProgramSettingsRecord::field), limit}
// A text field added here is limited, shown and stored by the loops below without further code.
const UserField kUserFields[] = {
    USER_FIELD(IDC_USER_NAME, userName, 0),          USER_FIELD(IDC_USER_COMPANY, userCompany, 0),
    USER_FIELD(IDC_USER_ADDRESS, userAddress, 0),    USER_FIELD(IDC_USER_CITY, userCity, 0),
    USER_FIELD(IDC_USER_STATE, userState, 0),        USER_FIELD(IDC_USER_ZIP, userZip, 10),
    USER_FIELD(IDC_USER_PERMIT, userMailingPermit, 15), USER_FIELD(IDC_USER_PHONE, userPhone, 0),
    USER_FIELD(IDC_USER_CUSTOMER, customerNumber, 0), USER_FIELD(IDC_USER_FAX, userFax, 0),
    USER_FIELD(IDC_USER_EMAIL, userEmail, 0),
};
#undef USER_FIELD

char* fieldOf(ProgramSettingsRecord& settings, const UserField& field) {
  return reinterpret_cast<char*>(&settings) + field.offset;
}
}  // namespace

UserInfo::UserInfo() : GlbDlgP(IDD_USER_INFO) {}

BOOL UserInfo::OnInitDialog() {
  GlbDlgP::OnInitDialog();
  for (const UserField& field : kUserFields)
    if (field.editLimit > 0) SendDlgItemMessage(field.control, EM_LIMITTEXT, static_cast<WPARAM>(field.editLimit));
  return TRUE;
}

BOOL UserInfo::OnSetActive() {
  if (m_pSettings != nullptr) {
    for (const UserField& field : kUserFields) {
      // strnlen stops at the field's width, so a stored text that lacks its terminator is not read
      // past its field.
      CString text(fieldOf(*m_pSettings, field), static_cast<int>(strnlen(fieldOf(*m_pSettings, field), field.width)));
      SetDlgItemText(field.control, text);
    }
    CheckDlgButton(IDC_USER_LIST_OWNER, m_pSettings->listOwner == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  return GlbDlgP::OnSetActive();
}

// Each text is cut to its field; nothing is checked and the page always lets the user leave.
BOOL UserInfo::OnKillActive() {
  if (m_pSettings != nullptr) {
    for (const UserField& field : kUserFields) {
      CString text;
      GetDlgItemText(field.control, text);
      char* target = fieldOf(*m_pSettings, field);
      // Clearing the field first leaves its last byte zero, as strncpy writes at most width - 1
      // characters and adds no terminator to a text that long.
      std::memset(target, 0, field.width);
      std::strncpy(target, text, field.width - 1);
    }
    m_pSettings->listOwner = IsDlgButtonChecked(IDC_USER_LIST_OWNER) ? 1 : 0;
  }
  GlbDlgP::OnKillActive();
  return TRUE;
}
