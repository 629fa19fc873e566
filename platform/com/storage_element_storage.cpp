// IStorage over one storage element of an open compound file (see storage_objects.h).
#include <algorithm>

#include "storage_compound_name.h"
#include "storage_objects.h"
#include "timeapi.h"

namespace compound {

namespace {

// The low two bits hold the access: read 0, write 1, read-write 2. The value 3 is no access mode,
// and checkElementMode refuses it.
constexpr DWORD kAccessMask = 0x3;
constexpr DWORD kShareMask = 0x70;
// Flags this layer does not offer; asking for them must not silently give another behaviour.
constexpr DWORD kUnsupportedFlags = STGM_TRANSACTED | STGM_PRIORITY | STGM_SIMPLE | STGM_DELETEONRELEASE |
                                    STGM_CONVERT | STGM_NOSCRATCH | STGM_NOSNAPSHOT | STGM_DIRECT_SWMR;

// Elements inside a file are always opened exclusively, as direct mode requires.
HRESULT checkElementMode(DWORD mode, bool creating) {
  if ((mode & kAccessMask) == kAccessMask) return STG_E_INVALIDFLAG;
  // Leaving out the sharing bits is refused too, since they must equal STGM_SHARE_EXCLUSIVE
  // exactly.
  if ((mode & kShareMask) != STGM_SHARE_EXCLUSIVE) return STG_E_INVALIDFLAG;
  if (mode & kUnsupportedFlags) return STG_E_INVALIDFLAG;
  if (!creating && (mode & STGM_CREATE)) return STG_E_INVALIDFLAG;
  return S_OK;
}

// Copies a caller's zero-terminated name and checks it. False stands for null, too long or not
// valid alike, and the methods turn it into STG_E_INVALIDNAME.
bool readName(const OLECHAR* name, std::u16string& text) {
  if (!name) return false;
  text.clear();
  for (const OLECHAR* unit = name; *unit; ++unit) {
    text.push_back(*unit);
    // Stops at the first unit past the limit, so an overlong string is not walked to its end.
    if (text.size() > kMaxNameUnits) return false;
  }
  return isValidElementName(text);
}

uint64_t fileTimeNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return (uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

}  // namespace

// The count raised here is what openElement and anyOpenBelow consult, so each object must raise it
// once and lower it once.
ElementStorage::ElementStorage(ElementHandle handle) : handle_(std::move(handle)) { ++handle_.element->openCount; }

ElementStorage::~ElementStorage() {
  --handle_.element->openCount;
  // A destructor has no result to return; a caller who must learn whether the write succeeded
  // calls Commit before releasing the object.
  if (handle_.canWrite()) handle_.file->flush();
}

// Runs first in nearly every method that touches the element. Destruction is reported ahead of
// missing write access, so a read-only object on a destroyed element also answers STG_E_REVERTED.
HRESULT ElementStorage::checkUsable(bool forWriting) const {
  if (handle_.element->destroyed) return STG_E_REVERTED;
  if (forWriting && !handle_.canWrite()) return STG_E_ACCESSDENIED;
  return S_OK;
}

// Shared by CreateStream and CreateStorage. Every refusal comes before the first change to the
// tree, so a failed call leaves the storage as it was.
HRESULT ElementStorage::createElement(const OLECHAR* name, DWORD mode, EntryType type,
                                      std::shared_ptr<Element>& made) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  if (FAILED(hr = checkElementMode(mode, true))) return hr;
  std::u16string text;
  if (!readName(name, text)) return STG_E_INVALIDNAME;
  Element& storage = *handle_.element;
  // Names are unique within a storage whatever their type, so STGM_CREATE may replace a storage
  // with a stream and the reverse. The new element goes to the end of the creation order and does
  // not inherit the old one's place.
  if (auto existing = storage.findChild(text)) {
    if (!(mode & STGM_CREATE)) return STG_E_FILEALREADYEXISTS;
    // Replacing is refused while anything in the old subtree is open, whereas DestroyElement goes
    // ahead in that case.
    if (existing->anyOpenBelow()) return STG_E_ACCESSDENIED;
    storage.destroyChild(text);
  }
  made = std::make_shared<Element>();
  made->name = text;
  made->type = type;
  if (type == EntryType::Storage) made->created = made->modified = fileTimeNow();
  storage.addChild(made);
  handle_.file->markChanged();
  return S_OK;
}

// Shared by OpenStream and OpenStorage. On some failures found is already set, so callers must go
// by the result and not by the pointer.
HRESULT ElementStorage::openElement(const OLECHAR* name, DWORD mode, EntryType type,
                                    std::shared_ptr<Element>& found) {
  HRESULT hr = checkUsable(false);
  if (FAILED(hr)) return hr;
  if (FAILED(hr = checkElementMode(mode, false))) return hr;
  std::u16string text;
  if (!readName(name, text)) return STG_E_INVALIDNAME;
  found = handle_.element->findChild(text);
  // A name that exists with the other type is reported as not found.
  if (!found || found->type != type) return STG_E_FILENOTFOUND;
  // Only the element itself counts here: a storage that is closed can be opened although a stream
  // inside it is still open.
  if (found->openCount > 0) return STG_E_ACCESSDENIED;
  // An object without write access cannot hand out a writable child.
  if ((mode & (STGM_WRITE | STGM_READWRITE)) && !handle_.canWrite()) return STG_E_ACCESSDENIED;
  return S_OK;
}

HRESULT ElementStorage::CreateStream(const OLECHAR* name, DWORD mode, DWORD, DWORD, IStream** stream) {
  if (!stream) return STG_E_INVALIDPOINTER;
  *stream = nullptr;
  std::shared_ptr<Element> made;
  HRESULT hr = createElement(name, mode, EntryType::Stream, made);
  // The out pointer was cleared before the work began, so the caller sees null on this path.
  if (FAILED(hr)) return hr;
  *stream = new ElementStream({handle_.file, made, mode});
  return S_OK;
}

HRESULT ElementStorage::OpenStream(const OLECHAR* name, void* reserved, DWORD mode, DWORD, IStream** stream) {
  if (!stream) return STG_E_INVALIDPOINTER;
  *stream = nullptr;
  if (reserved) return STG_E_INVALIDPARAMETER;
  std::shared_ptr<Element> found;
  HRESULT hr = openElement(name, mode, EntryType::Stream, found);
  if (FAILED(hr)) return hr;
  *stream = new ElementStream({handle_.file, found, mode});
  return S_OK;
}

HRESULT ElementStorage::CreateStorage(const OLECHAR* name, DWORD mode, DWORD, DWORD, IStorage** storage) {
  if (!storage) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  std::shared_ptr<Element> made;
  HRESULT hr = createElement(name, mode, EntryType::Storage, made);
  if (FAILED(hr)) return hr;
  *storage = new ElementStorage({handle_.file, made, mode});
  return S_OK;
}

HRESULT ElementStorage::OpenStorage(const OLECHAR* name, IStorage* priority, DWORD mode, SNB exclude, DWORD,
                                    IStorage** storage) {
  if (!storage) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  // Both belong to opening modes that are not offered, so a value in either is refused and not
  // ignored.
  if (priority || exclude) return STG_E_INVALIDFUNCTION;
  std::shared_ptr<Element> found;
  HRESULT hr = openElement(name, mode, EntryType::Storage, found);
  if (FAILED(hr)) return hr;
  *storage = new ElementStorage({handle_.file, found, mode});
  return S_OK;
}

HRESULT ElementStorage::CopyTo(DWORD, const IID*, SNB, IStorage*) { return STG_E_UNIMPLEMENTEDFUNCTION; }

HRESULT ElementStorage::MoveElementTo(const OLECHAR*, IStorage*, const OLECHAR*, DWORD) {
  return STG_E_UNIMPLEMENTEDFUNCTION;
}

// Changes act on the shared tree at once, so committing means writing the file out. An object
// without write access has nothing to write and succeeds.
HRESULT ElementStorage::Commit(DWORD) {
  HRESULT hr = checkUsable(false);
  if (FAILED(hr)) return hr;
  if (handle_.canWrite() && !handle_.file->flush()) return STG_E_WRITEFAULT;
  return S_OK;
}

// There is no pending state to undo; the call only tells whether the element still exists.
HRESULT ElementStorage::Revert() { return checkUsable(false); }

HRESULT ElementStorage::EnumElements(DWORD, void* reserved, DWORD, IEnumSTATSTG** enumerator) {
  if (!enumerator) return STG_E_INVALIDPOINTER;
  *enumerator = nullptr;
  if (reserved) return STG_E_INVALIDPARAMETER;
  HRESULT hr = checkUsable(false);
  if (FAILED(hr)) return hr;
  // The enumerator works on copies, so creating or destroying elements during a walk does not
  // disturb it.
  std::vector<ElementEnumerator::Item> items;
  for (const auto& child : handle_.element->children) items.push_back(describeElement(*child));
  // The platform hands elements out in the directory's order.
  std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return compareElementNames(a.name, b.name) < 0;
  });
  *enumerator = new ElementEnumerator(std::move(items));
  return S_OK;
}

HRESULT ElementStorage::DestroyElement(const OLECHAR* name) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  std::u16string text;
  if (!readName(name, text)) return STG_E_INVALIDNAME;
  // An element still open elsewhere is destroyed all the same; its objects then answer
  // STG_E_REVERTED.
  if (!handle_.element->destroyChild(text)) return STG_E_FILENOTFOUND;
  handle_.file->markChanged();
  return S_OK;
}

HRESULT ElementStorage::RenameElement(const OLECHAR* oldName, const OLECHAR* newName) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  std::u16string from, to;
  if (!readName(oldName, from) || !readName(newName, to)) return STG_E_INVALIDNAME;
  auto element = handle_.element->findChild(from);
  if (!element) return STG_E_FILENOTFOUND;
  auto clash = handle_.element->findChild(to);
  // Finding the element itself is no clash, which allows a change of case alone, such as "data" to
  // "Data".
  if (clash && clash != element) return STG_E_FILEALREADYEXISTS;
  if (element->anyOpenBelow()) return STG_E_ACCESSDENIED;
  // The element is renamed in place and so keeps its position in the creation order; the sorted
  // tree is built afresh at each write.
  element->name = to;
  handle_.file->markChanged();
  return S_OK;
}

// A null name means this storage itself. The unnamed middle parameter, the access time, is
// ignored.
HRESULT ElementStorage::SetElementTimes(const OLECHAR* name, const FILETIME* created, const FILETIME*,
                                        const FILETIME* modified) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  Element* element = handle_.element.get();
  if (name) {
    std::u16string text;
    if (!readName(name, text)) return STG_E_INVALIDNAME;
    auto child = element->findChild(text);
    if (!child) return STG_E_FILENOTFOUND;
    // The plain pointer outlives the local shared one because the storage's children list still
    // holds the element.
    element = child.get();
  }
  // Streams carry no times in the format.
  if (!element->isStorage()) return S_OK;
  auto toTicks = [](const FILETIME& t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
  // The root's creation time is passed over without an error, in line with the writer, which does
  // not store it.
  if (created && element->type == EntryType::Storage) element->created = toTicks(*created);
  if (modified) element->modified = toTicks(*modified);
  handle_.file->markChanged();
  return S_OK;
}

HRESULT ElementStorage::SetClass(REFCLSID clsid) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  std::memcpy(handle_.element->clsid, &clsid, sizeof(CLSID));
  handle_.file->markChanged();
  return S_OK;
}

HRESULT ElementStorage::SetStateBits(DWORD bits, DWORD mask) {
  HRESULT hr = checkUsable(true);
  if (FAILED(hr)) return hr;
  // Only bits set in mask change. With state 0xF0, bits 0x0F and mask 0x3C, 0xC0 is kept and 0x0C
  // is taken over, giving 0xCC.
  handle_.element->stateBits = (handle_.element->stateBits & ~mask) | (bits & mask);
  handle_.file->markChanged();
  return S_OK;
}

HRESULT ElementStorage::Stat(STATSTG* statistics, DWORD flags) {
  if (!statistics) return STG_E_INVALIDPOINTER;
  HRESULT hr = checkUsable(false);
  if (FAILED(hr)) return hr;
  // The mode reported is the one this object was opened with.
  return fillStatistics(*handle_.element, handle_.mode, flags, *statistics);
}

}  // namespace compound
