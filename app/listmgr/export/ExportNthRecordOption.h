// The export options screen: the fields to export and their order, which records (all, every
// n-th, a number chosen at random, all in walk-sequence order), a detour to the filter builder
// that keeps the options in the list's settings file, and Save, which asks for the output file
// and starts the progress screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ExportNthOptions.h"
#include "FieldDescriptor.h"
#include "KR8ItemView.h"

class FileObject;

class ExportNthRecordOption : public CKR8ItemView {
  DECLARE_DYNCREATE(ExportNthRecordOption)
 public:
  static constexpr int kNameSize = 12;  // a field name in stream "NameFlds", 11 characters and NUL

  ExportNthRecordOption();
  ~ExportNthRecordOption() override;

  void SetOpenedFromMenu(uint8_t flag) { m_bFreshStart = flag; }
  void SetReturnToFinish(uint8_t flag) { m_bReturnToFinish = flag; }
  void OnInitialUpdate() override;

  // The streams of sub-storage "ExportNthRecord" in the list's settings file.
  static bool WriteOptionStream(FileObject* list, ExportNthOptions options);
  static bool ReadOptionStream(FileObject* list, ExportNthOptions* options);
  static bool WriteNameStream(FileObject* list, const std::vector<std::string>& names);
  static bool ReadNameStream(FileObject* list, std::vector<std::string>& names, int32_t count);

  // The decimal value of the first 15 characters of a text (leading blanks, an optional sign,
  // digits up to the first other character; 0 without digits).
  static int32_t DecimalValue(const char* text);
  // The name the screen, the stream and the export use for a field: at most 11 characters.
  static std::string ScreenName(const char* name);

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void AddField();
  afx_msg void RemoveField();
  afx_msg void AddAll();
  afx_msg void RemoveAll();
  afx_msg void OnSelectAll();
  afx_msg void OnSelectEvery();
  afx_msg void OnSelectRandom();
  afx_msg void OnSelectWalkSequence();
  afx_msg void OnEveryChanged();
  afx_msg void OnSave();
  afx_msg void OnFilter();
  afx_msg void OnCancelButton();
  afx_msg void OnHelp();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& Available();
  CListBox& Selected();
  void SetSelection(int32_t selection);
  // A radio's click: its selection when it is on, the focus on it.
  void PickSelection(int radio, int32_t selection);
  void FillAvailable();
  void InsertField(CListBox& box, int index, int16_t field);
  void RestoreOptions();
  void ReadOptions();
  bool Validate();
  bool SelectFile();
  void BuildDescriptors();
  bool SaveOptions();
  void ShowMessage(const char* text);

  FileObject* m_pFile = nullptr;
  int16_t m_nFieldCount = 0;
  int32_t m_nSelection = kSelectAll;
  ExportNthOptions m_options{};
  std::vector<FieldDescriptor> m_descriptors;
  std::vector<int16_t> m_sourceFields;  // the list field of each descriptor
  uint8_t m_bFreshStart = 0;
  uint8_t m_bReturnToFinish = 0;
  CListBox m_available;
  CListBox m_selected;
};
