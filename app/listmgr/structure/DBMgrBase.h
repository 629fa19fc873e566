// The base of the list-structure editor: the list of fields with each field's name, type,
// length and decimals, inserting and deleting fields, and adding a data service's result
// fields in one step ("Quick:"). Every box runs its rule when it loses the focus; a failed
// rule shows its message, puts the previous value back, and the table never holds a
// definition that failed a rule (Insert and Quick add check only the field and byte limits).
// The derived dialog binds the controls' notifications to the operations below and loads the
// list's fields.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "FieldDef.h"
#include "FieldTable.h"
#include "GlbDlg.h"

class FileObject;

class DBMgrBase : public GlbDlg {
 public:
  DBMgrBase(UINT templateId, CWnd* parent);
  ~DBMgrBase() override;

  void SetFileObject(FileObject* file) { m_pFile = file; }
  FieldTable* GetFieldTable() const { return m_pTable.get(); }
  bool IsChanged() const { return m_bChanged; }
  const TableLimits& GetLimits() const { return m_limits; }

  // The events, in the order the base dispatches them.
  virtual void OnInsert();
  virtual void OnDelete();
  virtual void OnTypeChange();
  virtual void OnFieldSelect();
  virtual void OnQuickChange();
  virtual void OnNameKillFocus();
  virtual void OnLengthKillFocus();
  virtual void OnDecimalsKillFocus();
  virtual void OnTypeKillFocus();
  virtual void OnTypeCloseUp();
  virtual void OnQuickCloseUp();
  virtual void OnLengthSetFocus();
  virtual void OnDecimalsSetFocus();

 protected:
  BOOL OnInitDialog() override;

  // Adds a field of the list file to the table and the list and shows it.
  void AddFileField(const FieldDef& def, int32_t fieldNumber);
  // Shows the selected field's current definition and the counters.
  void ShowField();
  void ShowCounters(int32_t recordLength);
  // Takes the boxes into the selected field's definition and stores it.
  void ApplyEdit();
  // Keeps the definition's length (and decimals) as the last chosen for its type.
  static void Remember(FieldDef& def);

  FileObject* m_pFile = nullptr;
  std::unique_ptr<FieldTable> m_pTable;
  bool m_bChanged = false;

 private:
  bool NameRule();
  // The length and decimals rule, then the record-length rule.
  void SizeRules();
  // Each leaves its message and caption for the caller, which first puts the values back.
  bool LengthRule(int32_t type, int32_t length, int32_t decimals);
  bool RecordLengthRule(int32_t length);
  void RestoreSizeBoxes();
  void QuickAdd();
  void ResetBoxes();
  void RefillList();
  bool MakeNewFieldName(char (&name)[12]);
  // The NEWFLD number of a name, 0 when it is no NEWFLD name.
  int32_t NewFieldNumber(const char* name) const;
  void ReleaseNewFieldNumber(const char* name);

  int32_t Selected() const;
  int32_t ChosenType() const;
  int32_t ReadNumber(int id) const;
  void ShowSizes(int32_t type, int32_t length, int32_t decimals);
  void EnableSizeBoxes(int32_t type);
  // The length a field shows under its type: fixed for D, L and M, else the remembered one.
  static int32_t ShownLength(const FieldDef& def);
  static int32_t ShownDecimals(const FieldDef& def);
  void Warn(const char* text, const char* caption);

  FieldDef m_Edit;    // the field being edited
  FieldDef m_Stored;  // the selected field's definition as the table holds it
  TableLimits m_limits{};
  std::vector<bool> m_newFieldInUse;
  char m_szMessage[256] = {};
  const char* m_pszCaption = "";
  bool m_bWarning = false;  // a rule's message is up
};
