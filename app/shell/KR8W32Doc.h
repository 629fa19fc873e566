// CKR8W32Doc: the document of a list window. Opening it opens the list's settings file (made
// beside the data file the first time), the list through the list-file facade with its record
// filter, its field mapping (stored, or matched by name when the program's Auto-Format option
// asks) and the list's stored service status. A delimited list is first converted into a dBase
// table, and a workbook or database of several tables asks which. It keeps the enable flags
// of the list window's Database, Process and Results commands, and titles the window with the
// list's name and record count.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ListDocument.h"
#include "afxwin.h"

class FileObject;
class MainFieldList;
class ParameterObject;
class RecordFilter;

class CKR8W32Doc : public ListDocument {
  DECLARE_DYNCREATE(CKR8W32Doc)
 public:
  CKR8W32Doc();
  ~CKR8W32Doc() override;

  BOOL OnOpenDocument(LPCSTR path) override;
  void SetTitle(LPCSTR title) override;
  void Serialize(CArchive&) override {}

  void SetListTitle(LPCSTR prefix, bool appendName) override;
  FileObject* GetFileObject() const override { return m_pFileObject.get(); }
  ParameterObject* GetParameters() const { return m_pParameters.get(); }
  CString GetListPath() const override;
  CString GetListName() override;

  void EnableCommand(UINT id);
  void DisableCommand(UINT id);
  bool IsCommandEnabled(UINT id) const;
  void EnableListCommands();
  void DisableListCommands() override;
  void StoreListFlags();
  void ResetListStatus() override;

  // The service status of the list.
  uint8_t GetResultByte(int index) const { return (index >= 0 && index < 8) ? m_statusB[index] : 0; }
  void SetResultByte(int index, uint8_t value) {
    if (index >= 0 && index < 8) m_statusB[index] = value;
  }
  bool HasWalkSequence() const override { return m_bWalkSequence != 0; }
  void SetWalkSequence(uint8_t value) { m_bWalkSequence = value; }
  bool IsUpdateArchive() const { return m_bUpdateArchive != 0; }
  bool IsReturnedFromUpdate() const { return m_bReturnedFromUpdate != 0; }
  void SetReturnedFromUpdate(uint8_t value) { m_bReturnedFromUpdate = value; }
  bool IsFirstOpen() const { return m_bFirstOpen != 0; }
  bool IsAutoFormatted() const { return m_bAutoFormatted != 0; }
  const char* GetUpdateArchivePath() const { return m_szUpdateArchive; }
  MainFieldList* GetFieldList() const { return m_pFieldList.get(); }

  // The eight Results commands in the order of the result bytes, and their option keys.
  static const UINT kResultCommands[8];
  static const int32_t kResultKeys[8];
  static constexpr int32_t kWalkSequenceKey = 35;

  // An update archive's list: "PARCELON.INI" beside the program, section "Associated Files
  // Section", the archive's base name, then its last five characters. False when not found.
  static bool FindAssociatedList(const char* archivePath, std::string& listPath);
  // True, after saying why, when the file cannot be opened for reading.
  static bool FileIsUnreadable(const char* path);

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnUpdateListCommand(CCmdUI* ui);

 private:
  // The list's settings file, made when missing; where it may not be written, a private copy
  // that is not kept, and the user is told so.
  bool OpenSettingsFile(std::string& openPath, const std::string& dataPath, bool& created);
  bool OpenKeptSettings(std::string& openPath, const std::string& dataPath, bool& created);
  bool OpenList(const std::string& openPath, std::string dataPath, bool& created);
  void CloseSettings(bool deleteFile);
  void LoadListStatus();
  // Offers to turn the delimited list the probe holds into a dBase table; true with both paths
  // naming the new table.
  bool OfferCsvConversion(std::string& openPath, std::string& dataPath);
  // The table of a workbook or database: its only one, or the user's choice (false: Cancel).
  bool ChooseTable(std::string& table);
  void ApplyStoredFieldMapping();
  bool ShouldAutoFormat();
  void AutoFormat();
  int FlagIndex(UINT id) const;

  uint8_t m_statusA[7] = {};
  uint8_t m_statusB[15] = {};
  uint8_t m_bWalkSequence = 0;
  uint8_t m_bAutoFormatted = 0;
  std::unique_ptr<FileObject> m_pFileObject;
  std::unique_ptr<FileObject> m_pProbe;
  std::unique_ptr<ParameterObject> m_pParameters;
  std::unique_ptr<RecordFilter> m_pFilter;
  CString m_strListName;
  int32_t m_flags[32] = {};
  std::unique_ptr<MainFieldList> m_pFieldList;
  uint8_t m_bUpdateArchive = 0;
  uint8_t m_bReturnedFromUpdate = 0;
  uint8_t m_bFirstOpen = 0;
  char m_szUpdateArchive[260] = {};
};

// The commands with an enable flag, in one table: id and whether only dBase-family tables have it.
struct ListCommandRule {
  UINT id;
  bool dbaseOnly;
  bool notForUpdateArchive;
};
extern const ListCommandRule kListCommandRules[];
extern const int kListCommandRuleCount;
