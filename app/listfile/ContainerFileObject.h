// The structured-storage container every settings owner uses: StorageObject's operations
// again as plain booleans (true when no error is recorded afterwards), and two existence
// tests by name.
//
// Failures other than a missing stream still raise StorageException, as StorageObject's do;
// OpenStream turns a missing stream into false with the error state cleared. The calling
// order is always: open or create the file, optionally open a sub-storage, open or create a
// stream, read/write/seek, close the stream, close the sub-storage, close the file.
#pragma once

#include <string>
#include <vector>

#include "StorageObject.h"

class ContainerFileObject : public StorageObject {
 public:
  ContainerFileObject();
  ~ContainerFileObject() override;

  bool Create(const char* path);
  bool Open(const char* path, bool readOnly);
  bool Close();
  // Creates the sub-storage and closes it at once: it exists afterwards but is not open.
  bool AddSubStorage(const char* name);
  bool OpenSubStorage(const char* name);
  bool CloseSubStorage();
  // A sub-storage of the current storage with exactly this name (case-sensitive).
  bool HasSubStorage(const char* name);
  bool CreateStream(const char* name);
  bool DeleteStream(const char* name);
  bool OpenStream(const char* name);
  bool CloseStream();
  bool Read(void* buffer, uint32_t count);
  bool Write(const void* buffer, uint32_t count);
  bool Seek(uint32_t offsetLow, int32_t offsetHigh, uint32_t origin);
  uint32_t GetStreamSize();
  // An element of the current storage that is not a storage, named so ignoring case.
  bool HasStream(const char* name);

 private:
  // The names of the current storage's elements of one kind, in the system code page.
  std::vector<std::string> ElementNames(bool storages);
};
