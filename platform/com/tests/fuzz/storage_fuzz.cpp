// libFuzzer target: opens arbitrary bytes as a compound file and reads every stream, first
// through the reader and writer directly (what is read must write and read back the same),
// then through StgOpenStorage, IStorage and IStream on an in-memory file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "objbase.h"
#include "storage_compound_reader.h"
#include "storage_compound_writer.h"
#include "storage_objidl.h"

namespace {

// Children are compared by position, so a writer or reader that changes their order counts as a
// mismatch even when the set of elements is equal.
bool sameTree(const compound::Element& a, const compound::Element& b) {
  if (a.name != b.name || a.isStorage() != b.isStorage() || a.data != b.data) return false;
  if (a.children.size() != b.children.size()) return false;
  for (size_t i = 0; i < a.children.size(); ++i)
    if (!sameTree(*a.children[i], *b.children[i])) return false;
  return true;
}

void readEverything(IStorage* storage, int depth) {
  // Storages can nest as deep as the input describes, so the walk stops below level 64 to bound
  // the recursion.
  if (depth > 64) return;
  IEnumSTATSTG* elements = nullptr;
  if (FAILED(storage->EnumElements(0, nullptr, 0, &elements))) return;
  STATSTG item;
  while (elements->Next(1, &item, nullptr) == S_OK) {
    if (item.type == STGTY_STREAM) {
      IStream* stream = nullptr;
      if (SUCCEEDED(storage->OpenStream(item.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream))) {
        uint8_t buffer[4096];
        ULONG got = 0;
        // Read still succeeds at the end of the stream, so a count of zero is what ends the loop.
        while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &got)) && got > 0) {
        }
        stream->Release();
      }
    } else {
      IStorage* child = nullptr;
      if (SUCCEEDED(storage->OpenStorage(item.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                         &child))) {
        readEverything(child, depth + 1);
        child->Release();
      }
    }
    // The enumerator hands ownership of each name to the caller, and the name is needed for the
    // open calls above, so it is freed last.
    CoTaskMemFree(item.pwcsName);
  }
  elements->Release();
}

int memoryFile() {
  // The function-local static creates one in-memory file per process, which later inputs reuse.
  static int descriptor = memfd_create("storage_fuzz", MFD_CLOEXEC);
  return descriptor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  compound::ReadResult result = compound::readCompoundImage(data, size);
  if (result.root) {
    std::vector<uint8_t> image = compound::writeCompoundImage(*result.root);
    compound::ReadResult again = compound::readCompoundImage(image.data(), image.size());
    // Aborting is what makes libFuzzer record the input as a failure.
    if (!again.root || !sameTree(*result.root, *again.root)) abort();
  }

  int descriptor = memoryFile();
  // Emptying the file first keeps the tail of a longer earlier input from following a shorter one.
  if (descriptor < 0 || ftruncate(descriptor, 0) != 0) return 0;
  if (pwrite(descriptor, data, size, 0) != ssize_t(size)) return 0;
  // The in-memory file has no name in any folder, so its /proc entry serves as the path that
  // StgOpenStorage needs.
  std::string path = "/proc/self/fd/" + std::to_string(descriptor);
  std::u16string widePath(path.begin(), path.end());
  IStorage* root = nullptr;
  if (SUCCEEDED(StgOpenStorage(widePath.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &root))) {
    readEverything(root, 0);
    root->Release();
  }
  return 0;
}
