// The settings file of one list: an OLE compound file beside the data file, with the data
// file's extension replaced by ".RQ7".
//
// Holds "FileVersion" ("1.0.01"), "ListInfo" (the data file's path in 260 bytes), the option
// records of ParmOptions and the sixteen sub-storages made at creation; the other subsystems
// keep their own streams through the forwarding operations. Failures of the container raise
// StorageException as the container does. It is not a framework object (CObject): the
// list-file library does not stand on the framework.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "ContainerFileObject.h"
#include "ParmOptions.h"

class ParameterObject {
 public:
  static constexpr int kListInfoSize = 260;
  static constexpr const char* kExtension = ".RQ7";
  static constexpr const char* kVersionStream = "FileVersion";
  static constexpr const char* kVersionText = "1.0.01";
  static constexpr const char* kListInfoStream = "ListInfo";
  // Made empty, in this order, with every new settings file.
  static const char* const kSubStorages[16];

  ParameterObject();
  virtual ~ParameterObject();
  ParameterObject(const ParameterObject&) = delete;
  ParameterObject& operator=(const ParameterObject&) = delete;

  // Creates the settings file of the data file and leaves it open; false (nothing made) when
  // the data path does not fit the 260-byte list info.
  bool Create(const char* dataPath);
  // Opens the settings file read-write and reads its list info (empty without "ListInfo").
  bool Open(const char* settingsPath);
  // For a list whose folder may not be written: its settings live in a private copy in the
  // temporary folder (of the settings file beside the data file when there is one, else new
  // ones), which Close deletes, so nothing of this open is kept. GetPath still names the
  // list's own settings file. False when the copy cannot be made.
  bool OpenUnkept(const char* dataPath);
  // False while the settings are such a private copy.
  bool IsKept() const { return m_copyPath.empty(); }
  bool Close();
  // False (nothing changed) for a text of 260 characters or more.
  bool SetListInfo(const char* text);
  const char* GetListInfo() const { return m_szListInfo; }
  const char* GetPath() const { return m_path.c_str(); }
  int32_t IsOpen() const { return m_nOpen; }
  bool IsStorageFile(const char* path);

  bool LoadServiceReportOptions();
  bool SaveServiceReportOptions();
  bool SetByteOption(int32_t key, uint8_t value);
  // The option's value into the variable; when the key is absent the variable takes the
  // default and the answer is false.
  template <class T>
  bool GetOption(int32_t key, T& variable, T defaultValue) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 4, "options hold up to four bytes");
    T value{};
    if (!m_pOptions->GetValue(key, &value, int32_t(sizeof value))) {
      variable = defaultValue;
      return false;
    }
    variable = value;
    return true;
  }

  bool CreateStream(const char* name) { return m_pContainer->CreateStream(name); }
  bool DeleteStream(const char* name) { return m_pContainer->DeleteStream(name); }
  bool OpenStream(const char* name) { return m_pContainer->OpenStream(name); }
  bool CloseStream() { return m_pContainer->CloseStream(); }
  bool Read(void* buffer, uint32_t count) { return m_pContainer->Read(buffer, count); }
  bool Write(const void* buffer, uint32_t count) { return m_pContainer->Write(buffer, count); }
  bool Seek(uint32_t offsetLow, int32_t offsetHigh, uint32_t origin) {
    return m_pContainer->Seek(offsetLow, offsetHigh, origin);
  }
  bool AddSubStorage(const char* name) { return m_pContainer->AddSubStorage(name); }
  bool OpenSubStorage(const char* name) { return m_pContainer->OpenSubStorage(name); }
  bool CloseSubStorage() { return m_pContainer->CloseSubStorage(); }
  bool HasSubStorage(const char* name) { return m_pContainer->HasSubStorage(name); }
  bool HasStream(const char* name) { return m_pContainer->HasStream(name); }

  // The container, for the error code and text of the last failure.
  ContainerFileObject& GetContainer() { return *m_pContainer; }

 private:
  bool WriteListInfo();
  // Creates new settings for the data file in the compound file at `containerPath`, which
  // GetPath names as `path` from the moment it exists.
  bool CreateAt(const std::string& containerPath, const char* dataPath, const std::string& path);
  void DeleteCopy();

  std::unique_ptr<ContainerFileObject> m_pContainer;
  std::unique_ptr<ParmOptions> m_pOptions;
  char m_szListInfo[kListInfoSize] = {};
  std::string m_path;
  std::string m_copyPath;  // the private copy an unkept open works on; empty otherwise
  int32_t m_nOpen = 0;
};
