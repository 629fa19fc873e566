// The filter builder: the screen on which the user builds the record filter of the open list.
// A field, an operator and a value make a condition; conditions join with AND or OR, one
// line each in the active-filter list; the filter is switched on or off, the records that pass
// can be counted, and OK applies the whole to the list's filter while Cancel leaves it.
//
// The screen works on its own copy of the conditions. The list's filter changes only on OK,
// around a count (the count screen counts with the copy and this screen, re-created when the
// count ends, puts the filter's previous conditions back) and, for the on-flag, on Cancel. It is
// shown in the list window in place of the screen that opened it, and gives the window back to
// the screen its calling-screen id names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FilterConditionFields.h"
#include "KR8ItemView.h"

class FileObject;
class RecordFilter;

// Makes the two filter screens' forms known to the resource loaders (once a process).
void RegisterFilterScreenResources();

class dBaseNewFilters : public CKR8ItemView {
  DECLARE_DYNCREATE(dBaseNewFilters)
 public:
  // Calling-screen ids.
  static constexpr uint16_t kFromExportNth = 1;
  static constexpr uint16_t kFromFinishScreen = 18;
  static constexpr uint16_t kFromListScreen = 0xFFFF;  // -1: any id but 1 and 18

  dBaseNewFilters();

  // Shows a new builder in place of the caller, on the list of the caller's document. Returns
  // the builder, or null when it could not be shown.
  static dBaseNewFilters* Open(CView* caller, uint16_t callingScreen, uint8_t returnFlag = 0);

  void SetParameters(FileObject* list, uint16_t callingScreen, int32_t passThrough, const char* text);
  void SetReturnFlag(uint8_t returnFlag) { m_nReturnFlag = returnFlag; }
  void RestoreAfterCount(FileObject* list, uint16_t callingScreen, int32_t passThrough,
                         const std::vector<FilterCondition>& working, const std::vector<FilterCondition>& entry,
                         int32_t count, uint8_t chosenOn, uint8_t entryOn);

  void OnInitialUpdate() override;

  const std::vector<FilterCondition>& GetWorkingConditions() const { return m_working; }
  uint16_t GetCallingScreen() const { return m_nCallingScreen; }
  uint8_t GetReturnFlag() const { return m_nReturnFlag; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void OnFilterOn();
  afx_msg void OnFilterOff();
  afx_msg void OnSelectField();
  afx_msg void OnSelectOperator();
  afx_msg void OnSelectActiveLine();
  afx_msg void OnAddFilter();
  afx_msg void OnEditFilter();
  afx_msg void OnDeleteFilter();
  afx_msg void OnRestoreLast();
  afx_msg void OnCount();
  afx_msg void OnOK();
  afx_msg void OnCancel();
  afx_msg void OnHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  RecordFilter* Filter() const;
  // The filter's conditions this screen can show: pseudo fields and list fields still mapped.
  std::vector<FilterCondition> ShowableConditions() const;
  void FillFieldList();
  void FillOperatorList();
  void ShowTextOperators(bool shown);
  void FillActiveList(const std::vector<FilterCondition>& conditions);
  void ClearInput();
  void FocusValue();
  // The list field id of a field-list entry, or a pseudo field; -1 for none.
  int32_t FieldIdOfEntry(const std::string& entry) const;
  void EnableWholeWord(bool enabled);
  // False (after the message) when the input does not make a condition.
  bool CheckInput();
  FilterCondition ReadInput();
  bool PassesValueTypeCheck(const FilterConditionFields& condition);
  // Puts a condition at a line of the active list; the line count appends.
  void PutCondition(FilterCondition condition, int position);
  std::string FieldNameOf(int32_t field);
  std::string LineOf(int position) const;
  int MeasureLine(const std::string& line);
  void WidenActiveList(const std::string& line);
  void CheckFilterRadio(bool on);
  bool IsFilterOnChecked() const;
  // The screen the calling-screen id names takes the window back.
  void ReturnToCaller();
  void ShowHelpPage();

  CListBox m_fields;
  CListBox m_operators;
  CListBox m_active;
  CEdit m_value;
  FileObject* m_pFile = nullptr;
  uint16_t m_nCallingScreen = kFromListScreen;
  uint8_t m_bFresh = 1;
  std::vector<FilterCondition> m_loaded;
  std::vector<FilterCondition> m_entry;
  std::vector<FilterCondition> m_working;
  uint8_t m_nEntryOn = 0;
  uint8_t m_nChosenOn = 0;
  int32_t m_nCount = 0;
  uint8_t m_nReturnFlag = 0;
  // Handed over by every opener and kept unused.
  int32_t m_nPassThrough = 0;
  std::string m_strPassThrough;
};
