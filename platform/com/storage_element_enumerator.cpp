// IEnumSTATSTG and the STATSTG records of elements (see storage_objects.h).
#include <cstring>

#include "objbase.h"
#include "storage_objects.h"

namespace compound {

// Takes a copy of what a STATSTG reports, so an item stays valid when the element later changes or
// goes away. The root counts as a storage, and storages report size 0.
ElementEnumerator::Item describeElement(const Element& element) {
  ElementEnumerator::Item item;
  item.name = element.name;
  item.type = element.isStorage() ? STGTY_STORAGE : STGTY_STREAM;
  item.size = element.isStorage() ? 0 : element.data.size();
  item.created = element.created;
  item.modified = element.modified;
  std::memcpy(&item.clsid, element.clsid, sizeof(CLSID));
  item.stateBits = element.stateBits;
  return item;
}

// On success the caller owns pwcsName and frees it with CoTaskMemFree. With STATFLAG_NONAME it
// stays null from the clearing above the test.
HRESULT fillStatistics(const ElementEnumerator::Item& item, DWORD mode, DWORD flags, STATSTG& statistics) {
  std::memset(&statistics, 0, sizeof statistics);
  if (!(flags & STATFLAG_NONAME)) {
    auto* name = static_cast<OLECHAR*>(CoTaskMemAlloc((item.name.size() + 1) * sizeof(OLECHAR)));
    if (!name) return STG_E_INSUFFICIENTMEMORY;
    // The extra unit copies the terminating zero along.
    std::memcpy(name, item.name.c_str(), (item.name.size() + 1) * sizeof(OLECHAR));
    statistics.pwcsName = name;
  }
  statistics.type = item.type;
  statistics.cbSize.QuadPart = item.size;
  statistics.ctime.dwLowDateTime = DWORD(item.created);
  statistics.ctime.dwHighDateTime = DWORD(item.created >> 32);
  statistics.mtime.dwLowDateTime = DWORD(item.modified);
  statistics.mtime.dwHighDateTime = DWORD(item.modified >> 32);
  statistics.grfMode = mode;
  statistics.clsid = item.clsid;
  statistics.grfStateBits = item.stateBits;
  return S_OK;
}

HRESULT fillStatistics(const Element& element, DWORD mode, DWORD flags, STATSTG& statistics) {
  return fillStatistics(describeElement(element), mode, flags, statistics);
}

// A caller who asks for more than one record must pass fetched, as it could not otherwise tell how
// many were filled. With 3 items left and a count of 5, three are given and the result is S_FALSE.
HRESULT ElementEnumerator::Next(ULONG count, STATSTG* statistics, ULONG* fetched) {
  if (fetched) *fetched = 0;
  if (!statistics) return STG_E_INVALIDPOINTER;
  if (count != 1 && !fetched) return STG_E_INVALIDPARAMETER;
  ULONG given = 0;
  while (given < count && next_ < items_.size()) {
    HRESULT hr = fillStatistics(items_[next_], 0, STATFLAG_DEFAULT, statistics[given]);
    if (FAILED(hr)) {
      for (ULONG i = 0; i < given; ++i) CoTaskMemFree(statistics[i].pwcsName);
      return hr;
    }
    ++given;
    ++next_;
  }
  if (fetched) *fetched = given;
  return given == count ? S_OK : S_FALSE;
}

// The step is cut to what is left, so next_ never passes the end: skipping 10 with 4 left stops at
// the end and returns S_FALSE.
HRESULT ElementEnumerator::Skip(ULONG count) {
  size_t left = items_.size() - next_;
  next_ += std::min<size_t>(count, left);
  return count <= left ? S_OK : S_FALSE;
}

// Goes back over the same items; the storage is not read again, so later changes to it do not
// show.
HRESULT ElementEnumerator::Reset() {
  next_ = 0;
  return S_OK;
}

HRESULT ElementEnumerator::Clone(IEnumSTATSTG** enumerator) {
  if (!enumerator) return STG_E_INVALIDPOINTER;
  auto* copy = new ElementEnumerator(items_);
  // The copy goes on from the current position, and from then on the two move separately.
  copy->next_ = next_;
  *enumerator = copy;
  return S_OK;
}

}  // namespace compound
