// The objects behind IStorage, IStream and IEnumSTATSTG: each names one element of an open
// compound file and keeps the file alive while it is held.
//
// Every call first checks that its element still exists (a destroyed element answers
// STG_E_REVERTED) and that its own access mode allows the call (STG_E_ACCESSDENIED). Writes
// change the in-memory tree; the file is written on Commit and when the last object of the
// file is released. Not for use from several threads at once.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "storage_compound_file.h"
#include "storage_objidl.h"

namespace compound {

// AddRef/Release/QueryInterface for one interface (and the ones it derives from).
template <class Interface, class... Bases>
class ComObject : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown || riid == __uuidof(Interface) || ((riid == __uuidof(Bases)) || ...)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~ComObject() = default;

 private:
  std::atomic<ULONG> references_{1};
};

// What an open element knows: the file, the element and the mode it was opened with.
struct ElementHandle {
  std::shared_ptr<CompoundFile> file;
  std::shared_ptr<Element> element;
  DWORD mode = 0;

  bool canWrite() const { return (mode & (STGM_WRITE | STGM_READWRITE)) != 0 && file->writable(); }
  bool canRead() const { return (mode & STGM_WRITE) == 0; }
};

class ElementStorage final : public ComObject<IStorage> {
 public:
  // Takes one open count on the element; releasing the object gives it back.
  explicit ElementStorage(ElementHandle handle);

  HRESULT STDMETHODCALLTYPE CreateStream(const OLECHAR* name, DWORD mode, DWORD, DWORD, IStream** stream) override;
  HRESULT STDMETHODCALLTYPE OpenStream(const OLECHAR* name, void* reserved, DWORD mode, DWORD,
                                       IStream** stream) override;
  HRESULT STDMETHODCALLTYPE CreateStorage(const OLECHAR* name, DWORD mode, DWORD, DWORD, IStorage** storage) override;
  HRESULT STDMETHODCALLTYPE OpenStorage(const OLECHAR* name, IStorage* priority, DWORD mode, SNB exclude, DWORD,
                                        IStorage** storage) override;
  HRESULT STDMETHODCALLTYPE CopyTo(DWORD, const IID*, SNB, IStorage*) override;
  HRESULT STDMETHODCALLTYPE MoveElementTo(const OLECHAR*, IStorage*, const OLECHAR*, DWORD) override;
  HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override;
  HRESULT STDMETHODCALLTYPE Revert() override;
  HRESULT STDMETHODCALLTYPE EnumElements(DWORD, void* reserved, DWORD, IEnumSTATSTG** enumerator) override;
  HRESULT STDMETHODCALLTYPE DestroyElement(const OLECHAR* name) override;
  HRESULT STDMETHODCALLTYPE RenameElement(const OLECHAR* oldName, const OLECHAR* newName) override;
  HRESULT STDMETHODCALLTYPE SetElementTimes(const OLECHAR* name, const FILETIME* created, const FILETIME* accessed,
                                            const FILETIME* modified) override;
  HRESULT STDMETHODCALLTYPE SetClass(REFCLSID clsid) override;
  HRESULT STDMETHODCALLTYPE SetStateBits(DWORD bits, DWORD mask) override;
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* statistics, DWORD flags) override;

 private:
  ~ElementStorage() override;
  // The element a child call may act on, or the failure to return.
  HRESULT checkUsable(bool forWriting) const;
  HRESULT createElement(const OLECHAR* name, DWORD mode, EntryType type, std::shared_ptr<Element>& made);
  HRESULT openElement(const OLECHAR* name, DWORD mode, EntryType type, std::shared_ptr<Element>& found);

  ElementHandle handle_;
};

class ElementStream final : public ComObject<IStream, ISequentialStream> {
 public:
  explicit ElementStream(ElementHandle handle);

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG count, ULONG* done) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, ULONG count, ULONG* done) override;
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override;
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override;
  HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read,
                                   ULARGE_INTEGER* written) override;
  HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override;
  HRESULT STDMETHODCALLTYPE Revert() override;
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override;
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override;
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* statistics, DWORD flags) override;
  HRESULT STDMETHODCALLTYPE Clone(IStream** stream) override;

 private:
  ~ElementStream() override;
  HRESULT checkUsable(bool forWriting) const;

  ElementHandle handle_;
  uint64_t position_ = 0;
};

// A snapshot of one storage's elements, taken when the enumerator is made.
class ElementEnumerator final : public ComObject<IEnumSTATSTG> {
 public:
  struct Item {
    std::u16string name;
    DWORD type;
    uint64_t size;
    uint64_t created;
    uint64_t modified;
    CLSID clsid;
    DWORD stateBits;
  };
  explicit ElementEnumerator(std::vector<Item> items) : items_(std::move(items)) {}

  HRESULT STDMETHODCALLTYPE Next(ULONG count, STATSTG* statistics, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumSTATSTG** enumerator) override;

 private:
  std::vector<Item> items_;
  size_t next_ = 0;
};

// Fills a STATSTG; the name (unless STATFLAG_NONAME) is allocated with CoTaskMemAlloc.
HRESULT fillStatistics(const Element& element, DWORD mode, DWORD flags, STATSTG& statistics);
HRESULT fillStatistics(const ElementEnumerator::Item& item, DWORD mode, DWORD flags, STATSTG& statistics);
ElementEnumerator::Item describeElement(const Element& element);
HRESULT hresultFromOpenFault(OpenFault fault);

}  // namespace compound
