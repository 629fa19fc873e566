// The Modify dialog: the structure editor loaded with the open list's fields. When the user
// confirms the changes it restructures the list: a complete copy with the new structure is
// made beside it, the old table is kept as the backup and the copy takes its place, the list
// is reopened and its list fields are mapped onto the new fields. Whatever fails, the list
// stays as it was and open, and a message says why.
#pragma once

#include <string>

#include "DBMgrBase.h"

class FieldList;

class dBMgrModifyList : public DBMgrBase {
 public:
  explicit dBMgrModifyList(CWnd* parent = nullptr);
  ~dBMgrModifyList() override;

  void SetFileObject(FileObject* file);

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnOK() override;
  afx_msg void OnOkButton();
  afx_msg void OnCancelButton();
  afx_msg void OnInsertButton() { OnInsert(); }
  afx_msg void OnDeleteButton() { OnDelete(); }
  afx_msg void OnFieldListSelect() { OnFieldSelect(); }
  afx_msg void OnTypeSelect() { OnTypeChange(); }
  afx_msg void OnTypeClosed() { OnTypeCloseUp(); }
  afx_msg void OnTypeLeft() { OnTypeKillFocus(); }
  afx_msg void OnQuickSelect() { OnQuickChange(); }
  afx_msg void OnQuickClosed() { OnQuickCloseUp(); }
  afx_msg void OnNameLeft() { OnNameKillFocus(); }
  afx_msg void OnLengthLeft() { OnLengthKillFocus(); }
  afx_msg void OnDecimalsLeft() { OnDecimalsKillFocus(); }
  afx_msg void OnLengthEntered() { OnLengthSetFocus(); }
  afx_msg void OnDecimalsEntered() { OnDecimalsSetFocus(); }
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  void LoadListFields();
  void Restructure();
  // Puts the complete copy in the list's place and re-maps the list fields.
  void SwapIn(const std::string& listPath, const std::string& copyPath, int32_t refusedValues);
  void MapListFields(FieldList& fields);
  void ShowFailure(const std::string& reason);

  FileObject* m_pListFile = nullptr;
};
