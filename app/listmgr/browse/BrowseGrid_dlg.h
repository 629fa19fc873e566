// The browse grid: the open list's records in rows and columns on the grid kit, with field
// values and the deleted mark edited in place. The grid keeps no record data: a row is a
// position of the list's record reader, so the rows are the records the reader delivers (range,
// skip-deleted setting and record filter decide). Column widths are kept in the list's settings
// file, stream "ColBrowse".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CGWGridCtrl.h"

class FileObject;

class BrowseGrid_dlg : public CGWGridCtrl {
 public:
  BrowseGrid_dlg();
  explicit BrowseGrid_dlg(FileObject* file);
  ~BrowseGrid_dlg() override;

  void GoToRow(int32_t row);
  int32_t FindRowOfRecord(int32_t index);
  int32_t GetCurrentRecordIndex();
  void SelectCell(int32_t row, int32_t listFieldId);
  int32_t GetColumnOfField(int32_t listFieldId);
  void CommitCurrentCell();
  void SaveColumnWidths();
  // Writes one value into record row `recordRow` (0-based grid data row), data column
  // `dataColumn` (column - 2). False, with the reason shown to the user, when the text is not a
  // value of the field or the list refuses it.
  bool WriteField(int32_t recordRow, int32_t dataColumn, const char* value);

  // A date typed as month/day/year (one- or two-digit month and day, four-digit year) or as
  // eight digits MMDDYYYY, as "MM/DD/YYYY"; an empty text stays empty. False for anything that
  // is not a date of the calendar.
  static bool NormalizeDateText(const char* text, std::string& date);
  // A logical typed as T, t, Y, y, 1 ("T") or F, f, N, n, 0 ("F"); false for any other text.
  static bool NormalizeLogicalText(const char* text, std::string& logical);

  int32_t GetRowCountOfList() const { return m_nRowCount; }

  // Grid-kit hooks.
  void OnLoad() override;
  CString GetDisplayText(long row, int col) override;
  BOOL GetValue(long row, int col, CString& value) override;
  BOOL SetValue(long row, int col, LPCSTR text) override;
  BOOL OnBeginEdit(long row, int col, CWnd* editor) override;
  void OnEndEdit(long row, int col, CWnd* editor) override;
  void OnDrawGrid(CDC* dc) override;
  int OnAdjustColWidth(int col, int widthPixels) override;
  UINT OnGetDlgCode() override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT ch, UINT repeat, UINT flags) override;

 private:
  void InitCellTypes();
  void ApplyGridSettings();
  void PrepareGrid();
  bool IsDbaseList() const;
  bool IsDataCell(long row, int col) const;
  bool IsEditableDataCell(long row, int col) const;
  bool ReadsEveryRecord() const;
  CString GetHeaderText(int col);
  CString GetFieldText(int32_t recordRow, int col);
  int32_t GetEditLimit(int32_t dataColumn);
  double MeasureColumnWidth(int col);
  bool ReadColumnLayout(int32_t capacity);
  void WriteColumnLayout(const std::vector<float>& widths);
  bool WriteDbaseField(int16_t field, const char* value);
  bool WriteMappedField(int32_t dataColumn, const char* value);
  void ShowWriteFailure(const std::string& message);

  int32_t m_bWidthsLoaded = 0;
  std::unique_ptr<float[]> m_pWidths;
  FileObject* m_pFile = nullptr;
  int32_t m_bEditWritten = 0;
  int32_t m_bSkipNextText = 0;
  int32_t m_bCtrlDown = 0;
  int32_t m_bPasting = 0;
  int32_t m_bCopied = 0;
  int32_t m_nCurRow = 0;
  int32_t m_nRowCount = 0;
  int32_t m_nColCount = 2;
  int32_t m_bRowCountCut = 0;
  // The mapped list field ids of the data columns, in the field list's order (other formats).
  std::vector<int32_t> m_mappedIds;
};
