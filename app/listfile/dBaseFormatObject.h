// The output-format editor of field-based lists (dBase-family tables, workbooks and
// databases): list control 199 shows one row per file field with the sample record's values
// and the output field tied to it, control 200 the sample record's number, and each format
// entry's check box ties its output field to the selected file field.
#pragma once

#include <cstdint>

#include "FormatOptionObject2.h"

class FieldObject;

class dBaseFormatObject : public FormatOptionObject2 {
 public:
  static constexpr int kListControl = 199;
  static constexpr int kRecordNumberControl = 200;
  static constexpr int32_t kPreviousCommand = 33;
  static constexpr int32_t kNextCommand = 34;
  static constexpr int kMaxShownValue = 254;

  dBaseFormatObject(FileObject* file, FormatListBase* formatList);

  // True when the file field is of a type an output field can go to (C, D, F or N).
  virtual bool CanFormatField(int32_t formatId, int16_t fileFieldIndex);

  void FillFormatListing(CWnd* dialog);
  void ShowRecord(CWnd* dialog, int32_t pageCode, bool refresh);
  bool OnPrevNext(int32_t command, CWnd* dialog, int32_t pageCode);
  // The user clicked the check box of a format entry.
  bool OnFieldSelected(int32_t checkBoxId, CWnd* dialog, int32_t pageCode);

  // The entry (other than the one shown in exceptControl) whose field is tied at the offset.
  FormatObject* FindEntryTiedAt(int32_t offset, int32_t exceptControl) const;
  // The list field id (other than exceptId) tied at the offset, -1 when none.
  int32_t FindListFieldTiedAt(int32_t offset, int32_t exceptId) const;
  // Ties the entry's field to file field row and shows it.
  void TieEntry(CWnd* dialog, int32_t pageCode, FormatObject& entry, int row);
  // The same without touching the page: what the automatic matching does.
  void TieQuietly(FormatObject& entry, int row);
  // Clears a field's tie and its name in the list control.
  void Untie(CWnd* dialog, FieldObject& field);

 protected:
  // The row whose file field starts at the record offset, -1 when none.
  int RowAtOffset(int32_t offset);
  // "Format Name" of a row of the list control.
  static void SetFormatName(CWnd* dialog, int row, const char* name);

 private:
  bool AskToOverride(const char* tiedName, const char* newName);
  void SelectAfterTie(CWnd* dialog, int row);

  FileObject* m_pList;
};
