/*
 * Reads and writes the program's settings through the application's profile, and a list's stamp
 * through its parameter object. Tables tie each text entry to the offset and width of its field in
 * the settings record, so loading and saving walk the same descriptions. The single-value getters
 * bypass the record. Without an application object, profile reads give empty text or zero and
 * SaveAll writes nothing. A loaded stamp stays in the object until the next load, so a caller
 * loads first and then asks for its copy.
 */
#include "OptionStore.h"

#include <cstddef>
#include <cstring>

#include "FileObject.h"
#include "ParameterObject.h"
#include "UtilityObject.h"
#include "afxwin.h"

namespace {

// Describes one text field of the settings record by position, so that a loop can reach it from
// the record's start. Each such field must be a char array held in the record itself.
struct TextSetting {
  const char* section;
  const char* entry;
  size_t offset;  // of the field in ProgramSettingsRecord
  size_t width;
};

// The width comes from the field's own declaration, so resizing an array in the record needs no
// change in the tables.
#define SETTING(section, entry, field) \
  { section, entry, offsetof(ProgramSettingsRecord, field), sizeof(ProgramSettingsRecord::field) }

constexpr const char* kFiles = OptionStore::kFilesSection;
constexpr const char* kUser = OptionStore::kUserSection;
constexpr const char* kAgent = OptionStore::kAgentSection;

// The folders in their load and save order; the temporary folder comes from its own rule.
const TextSetting kFolders[] = {
    SETTING(kFiles, "KR8DAT Path", kr8DataFolder),
    SETTING(kFiles, "National Data Path", nationalDataFolder),
    SETTING(kFiles, "Default Open File Path", defaultOpenFolder),
    SETTING(kFiles, "Temporary File Path", temporaryFolder),
    SETTING(kFiles, "GeoCode Data Path", geoCodeDataFolder),
};
const TextSetting kAgentTexts[] = {
    SETTING(kAgent, "Contact Name", agentContactName), SETTING(kAgent, "Company", agentCompany),
    SETTING(kAgent, "Address", agentAddress),          SETTING(kAgent, "City", agentCity),
    SETTING(kAgent, "State", agentState),              SETTING(kAgent, "ZIP Code", agentZip),
    SETTING(kAgent, "Mailing Permit", agentMailingPermit), SETTING(kAgent, "Phone", agentPhone),
};
const TextSetting kUserTexts[] = {
    SETTING(kUser, "Name", userName),          SETTING(kUser, "Company", userCompany),
    SETTING(kUser, "Address", userAddress),    SETTING(kUser, "City", userCity),
    SETTING(kUser, "State", userState),        SETTING(kUser, "ZIP Code", userZip),
    SETTING(kUser, "Mailing Permit", userMailingPermit), SETTING(kUser, "Phone", userPhone),
    SETTING(kUser, "Customer Number", customerNumber),   SETTING(kUser, "Fax", userFax),
    SETTING(kUser, "E-Mail", userEmail),
};
#undef SETTING

// Must equal the entry text in kFolders exactly, because LoadAll recognises the temporary folder
// by comparing the two.
constexpr const char* kTemporaryEntry = "Temporary File Path";

// Clearing the whole field first removes leftovers of a longer old value and supplies the
// terminator, which strncpy does not write when it cuts. With a width of 6, "123456789" becomes
// "12345" and a zero.
void CutInto(char* field, size_t width, const CString& text) {
  std::memset(field, 0, width);
  std::strncpy(field, static_cast<LPCSTR>(text), width - 1);
}

// Either slash counts. The length test comes first because an empty path has no last character to
// look at.
bool EndsInSeparator(const CString& path) {
  int length = path.GetLength();
  return length > 0 && (path[length - 1] == '\\' || path[length - 1] == '/');
}

bool IsFolder(const CString& path) {
  DWORD attributes = GetFileAttributesA(path);
  // The failure value has every bit set, the directory bit included, so without the first test a
  // missing path would pass as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A file can be made in it (and is removed again at once).
bool IsWritableFolder(const char* folder) {
  char probe[MAX_PATH] = {};
  // The 0 makes Windows choose a unique name and create the file, which is what proves write
  // access; any other number would only compose a name.
  if (!GetTempFileNameA(folder, "vt", 0, probe)) return false;
  DeleteFileA(probe);
  return true;
}

}  // namespace

// Zeroing the stamp means that GetListStamp gives an all-zero record, not stray memory, when
// nothing has been loaded yet.
OptionStore::OptionStore() : m_pApp(AfxGetApp()) { std::memset(&m_ListStamp, 0, sizeof m_ListStamp); }

OptionStore::~OptionStore() = default;

CString OptionStore::Text(const char* section, const char* entry) {
  return m_pApp ? m_pApp->GetProfileString(section, entry, "") : CString();
}

// A missing entry and a stored 0 look the same to the caller.
int OptionStore::Number(const char* section, const char* entry) {
  return m_pApp ? int(m_pApp->GetProfileInt(section, entry, 0)) : 0;
}

CString OptionStore::GetKr8DataPath() { return Text(kFiles, "KR8DAT Path"); }
CString OptionStore::GetNationalDataPath() { return Text(kFiles, "National Data Path"); }
CString OptionStore::GetDefaultOpenPath() { return Text(kFiles, "Default Open File Path"); }
CString OptionStore::GetGeoCodeDataPath() { return Text(kFiles, "GeoCode Data Path"); }
CString OptionStore::GetUserName() { return Text(kUser, "Name"); }
CString OptionStore::GetUserCompany() { return Text(kUser, "Company"); }
CString OptionStore::GetUserAddress() { return Text(kUser, "Address"); }
CString OptionStore::GetUserCity() { return Text(kUser, "City"); }
CString OptionStore::GetUserState() { return Text(kUser, "State"); }
CString OptionStore::GetUserZip() { return Text(kUser, "ZIP Code"); }
CString OptionStore::GetUserMailingPermit() { return Text(kUser, "Mailing Permit"); }
CString OptionStore::GetUserPhone() { return Text(kUser, "Phone"); }
CString OptionStore::GetUserFax() { return Text(kUser, "Fax"); }
CString OptionStore::GetUserEmail() { return Text(kUser, "E-Mail"); }
CString OptionStore::GetCustomerNumber() { return Text(kUser, "Customer Number"); }
CString OptionStore::GetAgentContactName() { return Text(kAgent, "Contact Name"); }
CString OptionStore::GetAgentCompany() { return Text(kAgent, "Company"); }
CString OptionStore::GetAgentAddress() { return Text(kAgent, "Address"); }
CString OptionStore::GetAgentCity() { return Text(kAgent, "City"); }
CString OptionStore::GetAgentState() { return Text(kAgent, "State"); }
CString OptionStore::GetAgentZip() { return Text(kAgent, "ZIP Code"); }
CString OptionStore::GetAgentMailingPermit() { return Text(kAgent, "Mailing Permit"); }
CString OptionStore::GetAgentPhone() { return Text(kAgent, "Phone"); }
int OptionStore::IsListOwner() { return Number(kUser, "List Owner"); }
int OptionStore::GetDataInUseType() { return Number(kFiles, "Data in Use Type"); }
int OptionStore::GetAutoFormat() { return Number(kSystemSection, "AutoFormat"); }

CString OptionStore::GetTemporaryFilePath() {
  CString stored = Text(kFiles, kTemporaryEntry);
  // The stored folder only has to exist; unlike the program's folder below, it is not probed for
  // write access.
  if (!stored.IsEmpty() && IsFolder(stored)) {
    // "C:\Work" becomes "C:\Work\", so a caller can append a file name directly.
    if (!EndsInSeparator(stored)) stored += '\\';
    return stored;
  }
  char folder[MAX_PATH] = {};
  if (UtilityObject::GetModuleFolder(folder, MAX_PATH) && IsWritableFolder(folder)) return CString(folder);
  char temporary[MAX_PATH] = {};
  DWORD length = GetTempPathA(MAX_PATH, temporary);
  // GetTempPathA returns 0 on failure and the size it needs when the buffer is too small, so both
  // cases give an empty path here.
  CString path(length > 0 && length < MAX_PATH ? temporary : "");
  if (!path.IsEmpty() && !EndsInSeparator(path)) path += '\\';
  return path;
}

void OptionStore::LoadAll(ProgramSettingsRecord& record) {
  char* base = reinterpret_cast<char*>(&record);
  for (const TextSetting& folder : kFolders) {
    // The temporary folder is resolved through its fallbacks, so the record holds the folder in
    // effect even when the profile has none. Saving that record afterwards stores the resolved
    // folder.
    CString value = std::strcmp(folder.entry, kTemporaryEntry) == 0 ? GetTemporaryFilePath()
                                                                      : Text(folder.section, folder.entry);
    CutInto(base + folder.offset, folder.width, value);
  }
  record.dataInUseType = int16_t(GetDataInUseType());
  for (const TextSetting& text : kAgentTexts) CutInto(base + text.offset, text.width, Text(text.section, text.entry));
  for (const TextSetting& text : kUserTexts) CutInto(base + text.offset, text.width, Text(text.section, text.entry));
  record.listOwner = int16_t(IsListOwner());
  record.autoFormat = GetAutoFormat();
}

void OptionStore::SaveAll(const ProgramSettingsRecord& record) {
  if (!m_pApp) return;
  const char* base = reinterpret_cast<const char*>(&record);
  // Writes one text field back under the section and entry it was loaded from.
  auto write = [&](const TextSetting& setting) {
    // A field that lost its terminator is written only up to its width.
    CString value(base + setting.offset, int(strnlen(base + setting.offset, setting.width)));
    // An empty field is written as empty text, so clearing a value in the record also clears the
    // stored one.
    m_pApp->WriteProfileString(setting.section, setting.entry, value);
  };
  for (const TextSetting& folder : kFolders) write(folder);
  m_pApp->WriteProfileInt(kFiles, "Data in Use Type", record.dataInUseType);
  for (const TextSetting& text : kAgentTexts) write(text);
  // The user texts go in the profile's own order: customer number before fax and e-mail.
  static const char* const kUserSaveOrder[] = {"Name", "Company", "Address", "City", "State", "ZIP Code",
                                               "Mailing Permit", "Phone", "Customer Number", "Fax", "E-Mail"};
  // Each name is looked up in kUserTexts, so a new user text must be added to both lists; in the
  // table alone it would be loaded but not saved.
  for (const char* entry : kUserSaveOrder)
    for (const TextSetting& text : kUserTexts)
      if (std::strcmp(text.entry, entry) == 0) write(text);
  m_pApp->WriteProfileInt(kUser, "List Owner", record.listOwner);
  m_pApp->WriteProfileInt(kSystemSection, "AutoFormat", record.autoFormat);
}

// The current folder belongs to the whole process, so this changes how relative paths resolve
// everywhere in it. An empty setting leaves the folder as it was.
void OptionStore::EnterDefaultOpenFolder() {
  OptionStore options;
  CString folder = options.GetDefaultOpenPath();
  if (!folder.IsEmpty()) SetCurrentDirectoryA(folder);
}

bool OptionStore::LoadListStamp(FileObject& file) {
  // Cleared before the parameters are checked, so a file without any leaves zeros and not the
  // stamp of a list loaded earlier.
  std::memset(&m_ListStamp, 0, sizeof m_ListStamp);
  ParameterObject* parameters = file.GetParameters();
  return parameters && LoadListStampFor(*parameters);
}

// Called directly, this does not clear the stamp of an earlier load first, as LoadListStamp does.
bool OptionStore::LoadListStampFor(ParameterObject& parameters) {
  return ListStampStorage::Load(parameters, m_ListStamp);
}

// Saves the record it is given, not the stamp held in this object. GetListStamp therefore keeps
// returning the last loaded stamp until another load.
bool OptionStore::SaveListStamp(FileObject& file, ListStampRecord record) {
  ParameterObject* parameters = file.GetParameters();
  return parameters && SaveListStampFor(*parameters, record);
}

// Also leaves the held stamp alone; the record arrives by value, so the caller's own copy stays
// unchanged.
bool OptionStore::SaveListStampFor(ParameterObject& parameters, ListStampRecord record) {
  return ListStampStorage::Save(parameters, record);
}
