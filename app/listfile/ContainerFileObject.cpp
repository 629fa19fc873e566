// The boolean container over StorageObject (see ContainerFileObject.h).
#include "ContainerFileObject.h"

#include <vector>

#include "objbase.h"
#include "stringapi.h"
#include "winpath.h"

ContainerFileObject::ContainerFileObject() { InitOle(); }

ContainerFileObject::~ContainerFileObject() = default;

bool ContainerFileObject::Create(const char* path) {
  StorageObject::CreateFile(path);
  return !HasError();
}

bool ContainerFileObject::Open(const char* path, bool readOnly) {
  StorageObject::OpenFile(path, readOnly);
  return !HasError();
}

bool ContainerFileObject::Close() {
  StorageObject::CloseFile();
  return !HasError();
}

bool ContainerFileObject::AddSubStorage(const char* name) {
  StorageObject::CreateSubStorage(name);
  StorageObject::CloseSubStorage();
  return !HasError();
}

bool ContainerFileObject::OpenSubStorage(const char* name) {
  StorageObject::OpenSubStorage(name);
  return !HasError();
}

bool ContainerFileObject::CloseSubStorage() {
  StorageObject::CloseSubStorage();
  return !HasError();
}

bool ContainerFileObject::CreateStream(const char* name) {
  StorageObject::CreateStream(name);
  return !HasError();
}

bool ContainerFileObject::DeleteStream(const char* name) {
  StorageObject::DeleteStream(name);
  return !HasError();
}

bool ContainerFileObject::OpenStream(const char* name) {
  // A failed open that is recorded rather than thrown becomes a plain false, and the recorded
  // error is wiped so that it cannot colour a later HasError test. FieldListWriter relies on this
  // when it falls through from OpenStream to CreateStream.
  StorageObject::OpenStream(name);
  if (HasError()) {
    ClearError();
    return false;
  }
  return true;
}

bool ContainerFileObject::CloseStream() {
  StorageObject::CloseStream();
  return !HasError();
}

bool ContainerFileObject::Read(void* buffer, uint32_t count) {
  StorageObject::Read(buffer, count);
  return !HasError();
}

bool ContainerFileObject::Write(const void* buffer, uint32_t count) {
  StorageObject::Write(buffer, count);
  return !HasError();
}

bool ContainerFileObject::Seek(uint32_t offsetLow, int32_t offsetHigh, uint32_t origin) {
  StorageObject::Seek(offsetLow, offsetHigh, origin);
  return !HasError();
}

uint32_t ContainerFileObject::GetStreamSize() { return StorageObject::GetStreamSize(); }

std::vector<std::string> ContainerFileObject::ElementNames(bool storages) {
  std::vector<std::string> names;
  // With no current storage the list is empty, so HasSubStorage and HasStream both answer false
  // instead of failing.
  if (!m_pCurrentStorage) return names;
  IEnumSTATSTG* elements = nullptr;
  if (FAILED(m_pCurrentStorage->EnumElements(0, nullptr, 0, &elements))) return names;
  IMalloc* allocator = nullptr;
  // The enumerator allocates each element name with the COM task allocator and leaves freeing it
  // to the caller, so the allocator is fetched before the walk starts. If that fails, the
  // enumerator still has to be released here.
  if (FAILED(CoGetMalloc(MEMCTX_TASK, &allocator))) {
    elements->Release();
    return names;
  }
  STATSTG item;
  // Next may be given a null fetched count only because it is asked for one element at a time. It
  // answers S_FALSE at the end, which stops the loop.
  while (elements->Next(1, &item, nullptr) == S_OK) {
    // Whatever is not a storage counts as the other kind.
    if ((item.type == STGTY_STORAGE) == storages) {
      char narrow[kNameBufferUnits];
      // The length -1 converts the terminator as well, so narrow is a complete string. A name that
      // cannot be converted or does not fit gives 0 and is left out.
      if (WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(item.pwcsName), -1, narrow, sizeof narrow, nullptr,
                              nullptr) > 0)
        names.emplace_back(narrow);
    }
    // Freed for elements of both kinds, including those not collected; inside the test above, the
    // skipped names would leak.
    allocator->Free(item.pwcsName);
  }
  allocator->Release();
  elements->Release();
  return names;
}

bool ContainerFileObject::HasSubStorage(const char* name) {
  if (!name) return false;
  for (const std::string& candidate : ElementNames(true))
    if (candidate == name) return true;
  return false;
}

bool ContainerFileObject::HasStream(const char* name) {
  if (!name) return false;
  for (const std::string& candidate : ElementNames(false))
    if (win32::compareNoCase1252(candidate.c_str(), name) == 0) return true;
  return false;
}
