// The table chooser: a modal dialog listing the tables of a workbook or database (sorted, the
// first one selected) from which the user picks the one to open as the list.
#pragma once

#include <string>

#include "afxwin.h"

class FileObject;

class OdbcListObj : public CDialog {
 public:
  enum { IDD = 387, IDC_TABLE_LIST = 403 };

  OdbcListObj(FileObject* list, CWnd* parent = nullptr);

  // The table the user chose (after OK).
  std::string GetSelectedTable() const { return m_selectedTable; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  FileObject* m_pList;  // not owned
  std::string m_selectedTable;
};
