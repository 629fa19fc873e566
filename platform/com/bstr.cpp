// BSTR allocation. The block is [byte count: 4][characters][0 character]; the BSTR points
// past the count. Byte counts rather than character counts are kept because
// SysAllocStringByteLen makes BSTRs of an odd number of bytes.
#include <cstring>
#include <limits>

#include "objbase.h"
#include "oleauto.h"

namespace {

constexpr size_t kPrefixBytes = sizeof(uint32_t);

uint32_t* prefixOf(BSTR bstr) { return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(bstr) - kPrefixBytes); }

// A BSTR of `byteCount` bytes copied from `source` (or zero-filled when source is null).
BSTR allocateBytes(const void* source, size_t byteCount) {
  if (byteCount > std::numeric_limits<uint32_t>::max() - kPrefixBytes - 2 * sizeof(OLECHAR)) return nullptr;
  // Room for a whole zero character after an odd byte count too.
  char* block = static_cast<char*>(CoTaskMemAlloc(kPrefixBytes + byteCount + 2 * sizeof(OLECHAR)));
  if (!block) return nullptr;
  uint32_t count = static_cast<uint32_t>(byteCount);
  std::memcpy(block, &count, kPrefixBytes);
  char* text = block + kPrefixBytes;
  if (source)
    std::memcpy(text, source, byteCount);
  else
    std::memset(text, 0, byteCount);
  std::memset(text + byteCount, 0, 2 * sizeof(OLECHAR));
  return reinterpret_cast<BSTR>(text);
}

size_t lengthOf(const OLECHAR* text) {
  size_t length = 0;
  while (text[length]) ++length;
  return length;
}

}  // namespace

extern "C" {

BSTR SysAllocString(const OLECHAR* psz) {
  if (!psz) return nullptr;
  return allocateBytes(psz, lengthOf(psz) * sizeof(OLECHAR));
}

BSTR SysAllocStringLen(const OLECHAR* strIn, UINT ui) { return allocateBytes(strIn, size_t(ui) * sizeof(OLECHAR)); }

BSTR SysAllocStringByteLen(LPCSTR psz, UINT len) { return allocateBytes(psz, len); }

INT SysReAllocStringLen(BSTR* pbstr, const OLECHAR* psz, UINT len) {
  if (!pbstr) return FALSE;
  // The source may be part of the old text, so copy before freeing.
  BSTR fresh = SysAllocStringLen(psz, len);
  if (!fresh) return FALSE;
  SysFreeString(*pbstr);
  *pbstr = fresh;
  return TRUE;
}

INT SysReAllocString(BSTR* pbstr, const OLECHAR* psz) {
  if (!pbstr) return FALSE;
  BSTR fresh = SysAllocString(psz);
  if (psz && !fresh) return FALSE;
  SysFreeString(*pbstr);
  *pbstr = fresh;
  return TRUE;
}

void SysFreeString(BSTR bstrString) {
  if (bstrString) CoTaskMemFree(prefixOf(bstrString));
}

UINT SysStringLen(BSTR pbstr) { return pbstr ? *prefixOf(pbstr) / sizeof(OLECHAR) : 0; }

UINT SysStringByteLen(BSTR bstr) { return bstr ? *prefixOf(bstr) : 0; }

}  // extern "C"
