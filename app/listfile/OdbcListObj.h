// The table chooser: a modal dialog listing the tables of a workbook or database (sorted, the
// first one selected) from which the user picks the one to open as the list.
#pragma once

#include <string>

#include "afxwin.h"

class FileBase;

class OdbcListObj : public CDialog {
 public:
  enum { IDD = 387, IDC_TABLE_LIST = 403 };

  OdbcListObj(FileBase* list, CWnd* parent = nullptr);

  // The table the user chose (after OK).
  std::string GetSelectedTable() const { return m_selectedTable; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  FileBase* m_pList;
  std::string m_selectedTable;
};
