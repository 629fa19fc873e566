// The browser's "Search Text" dialog: the text to find, the list fields to search (ticked in
// a check list), where the search starts, how a field must match and two options. It does not
// search: Find stores the choices in the list's settings file, where the browser reads them
// back with LoadSettings. Without a settings file the dialog works and stores nothing.
#pragma once

#include "BrowseSearchRecord.h"
#include "afxwin.h"

class FileObject;
class ParameterObject;

class BrwsSearch : public CDialog {
 public:
  static constexpr const char* kStream = "BrowseSearch";
  // What the edit takes: what blank collapsing keeps of a text.
  static constexpr int kTextLimit = 255;

  BrwsSearch(FileObject* file, CWnd* parent);

  // Reads the stored record; false (the record reset) when there is none or it cannot be read
  // whole, and a stream that cannot be read or closed is deleted.
  bool LoadSettings(BrowseSearchRecord& record);
  static bool LoadSettingsFrom(ParameterObject* parameters, BrowseSearchRecord& record);
  static bool StoreSettingsIn(ParameterObject* parameters, const BrowseSearchRecord& record);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnFieldsChanged();

  DECLARE_MESSAGE_MAP()

 private:
  void ShowRecord();
  void FillFieldBox(const std::vector<int16_t>& storedIds);
  void AddFieldEntry(int32_t id, const std::vector<int16_t>& storedIds);
  ParameterObject* Parameters() const;

  CCheckListBox m_fieldBox;
  int32_t m_bFieldTicked = 0;
  FileObject* m_pFileObject;
  BrowseSearchRecord m_record;
};
