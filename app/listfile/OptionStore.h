// The one accessor of the program's settings: the values of the application's registry
// profile (read anew on every call, no cache) and the list stamp of a list's settings file.
// A light object made on the stack for one task.
#pragma once

#include <cstdint>

#include "ListStampRecord.h"
#include "ProgramSettingsRecord.h"
#include "afx.h"

class CWinApp;
class FileObject;
class ParameterObject;

class OptionStore {
 public:
  static constexpr const char* kFilesSection = "Files Directories Section";
  static constexpr const char* kUserSection = "User Information Section";
  static constexpr const char* kAgentSection = "Mailing Agent Section";
  static constexpr const char* kSystemSection = "System Program Options";

  OptionStore();
  ~OptionStore();

  CString GetKr8DataPath();
  CString GetNationalDataPath();
  CString GetDefaultOpenPath();
  CString GetGeoCodeDataPath();
  CString GetUserName();
  CString GetUserCompany();
  CString GetUserAddress();
  CString GetUserCity();
  CString GetUserState();
  CString GetUserZip();
  CString GetUserMailingPermit();
  CString GetUserPhone();
  CString GetUserFax();
  CString GetUserEmail();
  CString GetCustomerNumber();
  CString GetAgentContactName();
  CString GetAgentCompany();
  CString GetAgentAddress();
  CString GetAgentCity();
  CString GetAgentState();
  CString GetAgentZip();
  CString GetAgentMailingPermit();
  CString GetAgentPhone();
  int IsListOwner();
  int GetDataInUseType();
  int GetAutoFormat();

  // The stored temporary folder when it exists (with or without a trailing separator, empty or
  // not); else the program's folder when it can be written to; else the user's temporary
  // folder. Always ends in a separator.
  CString GetTemporaryFilePath();

  // Fills the record; a stored text longer than its field is cut to the field.
  void LoadAll(ProgramSettingsRecord& record);
  // Writes every value of the record, also those no page shows.
  void SaveAll(const ProgramSettingsRecord& record);

  // Makes "Default Open File Path" the process's current folder.
  static void EnterDefaultOpenFolder();

  bool LoadListStamp(FileObject& file);
  bool LoadListStampFor(ParameterObject& parameters);
  void GetListStamp(ListStampRecord& record) const { record = m_ListStamp; }
  bool SaveListStamp(FileObject& file, ListStampRecord record);
  bool SaveListStampFor(ParameterObject& parameters, ListStampRecord record);

 private:
  CString Text(const char* section, const char* entry);
  int Number(const char* section, const char* entry);

  CWinApp* m_pApp;
  ListStampRecord m_ListStamp;
};
