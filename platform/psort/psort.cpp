// The engine's entry points: run handles in the kernel handle table, so a stale or foreign
// handle is refused instead of touching freed memory.
#include "psort.h"

#include <memory>

#include "SortRun.h"

namespace {

class SortRunObject : public win32::KernelObject {
 public:
  SortRun run;
};

std::shared_ptr<SortRunObject> lookupRun(HANDLE handle) {
  return win32::lookupHandleAs<SortRunObject>(handle);
}

}  // namespace

extern "C" HANDLE PsortCreate(DWORD /*reserved1*/, DWORD /*reserved2*/) {
  return win32::registerHandle(std::make_shared<SortRunObject>());
}

extern "C" int PsortDestroy(HANDLE run) {
  if (!lookupRun(run)) return PSORT_ERROR_HANDLE;
  win32::unregisterHandle(run);
  return 0;
}

extern "C" int PsortStart(HANDLE run, LONG /*reserved1*/, LONG /*reserved2*/, LPCSTR command) {
  std::shared_ptr<SortRunObject> object = lookupRun(run);
  if (!object) return PSORT_ERROR_HANDLE;
  return object->run.start(command);
}

extern "C" int PsortSend(HANDLE run, DWORD length, LPCVOID record) {
  std::shared_ptr<SortRunObject> object = lookupRun(run);
  if (!object) return PSORT_ERROR_HANDLE;
  return object->run.send(static_cast<const uint8_t*>(record), length);
}

extern "C" int PsortRetrieve(HANDLE run, DWORD* length, LPCVOID* record) {
  if (length) *length = 0;
  if (record) *record = nullptr;
  std::shared_ptr<SortRunObject> object = lookupRun(run);
  if (!object) return PSORT_ERROR_HANDLE;
  if (!length || !record) return PSORT_ERROR_STATE;
  const uint8_t* bytes;
  uint32_t size;
  int result = object->run.retrieve(bytes, size);
  *length = size;
  *record = bytes;
  return result;
}
