// GUID text forms: the registry form and the OLE calls built on it, and new GUIDs.

#include <cstdio>
#include <random>

#include "objbase.h"
#include "stringapi.h"

namespace {

// The count is 32 hex digits, 4 dashes and 2 braces; the terminating zero is not included, so a
// character buffer needs one more.
constexpr size_t kTextLength = 38;  // {8-4-4-4-12}

// The -1 for a non-digit cannot collide with a digit's value, 0 to 15, and guidFromRegistryText
// tests for it before shifting.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// OLE strings of a GUID are pure ASCII, so narrowing is a plain copy; anything else is no GUID.
bool asciiOf(LPCOLESTR text, std::string& out) {
  for (; *text; ++text) {
    // The length test ends the scan early on long input. A text of 39 characters still gets
    // through here, and the exact length test in guidFromRegistryText turns it down.
    if (*text > 0x7F || out.size() > kTextLength) return false;
    out.push_back(static_cast<char>(*text));
  }
  return true;
}

// The new block comes from the task allocator and belongs to the caller, who releases it with
// CoTaskMemFree. When the allocation fails, *out is left null.
HRESULT copyToTaskString(const std::string& text, LPOLESTR* out) {
  if (!out) return E_INVALIDARG;
  *out = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(OLECHAR)));
  if (!*out) return E_OUTOFMEMORY;
  for (size_t i = 0; i < text.size(); ++i) (*out)[i] = static_cast<OLECHAR>(static_cast<unsigned char>(text[i]));
  (*out)[text.size()] = 0;
  return S_OK;
}

}  // namespace

namespace com {

std::string guidToRegistryText(REFGUID g) {
  char text[kTextLength + 1];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1),
                unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

std::optional<GUID> guidFromRegistryText(const std::string& text) {
  if (text.size() != kTextLength || text.front() != '{' || text.back() != '}') return std::nullopt;
  // Positions of the dashes; every other character inside the braces is a hex digit.
  for (size_t i : {9u, 14u, 19u, 24u})
    if (text[i] != '-') return std::nullopt;
  uint8_t bytes[16];
  size_t byteIndex = 0;
  for (size_t i = 1; i + 1 < text.size();) {
    if (text[i] == '-') {
      ++i;
      continue;
    }
    int high = hexValue(text[i]), low = hexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit of a pair is the high half: "4a" gives 4 << 4 | 10, which is 0x4A.
    bytes[byteIndex++] = static_cast<uint8_t>(high << 4 | low);
    i += 2;
  }
  GUID g;
  // The text puts the most significant digits first, so the fields are built with shifts and come
  // out the same on any byte order: bytes 00 02 04 00 give Data1 0x00020400.
  g.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  g.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
  g.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return g;
}

}  // namespace com

extern "C" {

// The result counts the terminating zero, so success returns 39; a null buffer or one with room
// for fewer than 39 characters returns 0 and nothing is written.
int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax) {
  std::string text = com::guidToRegistryText(rguid);
  if (!lpsz || cchMax < static_cast<int>(text.size() + 1)) return 0;
  for (size_t i = 0; i < text.size(); ++i) lpsz[i] = static_cast<OLECHAR>(text[i]);
  lpsz[text.size()] = 0;
  return static_cast<int>(text.size() + 1);
}

HRESULT StringFromCLSID(REFCLSID rclsid, LPOLESTR* lplpsz) {
  return copyToTaskString(com::guidToRegistryText(rclsid), lplpsz);
}

HRESULT StringFromIID(REFIID riid, LPOLESTR* lplpsz) { return StringFromCLSID(riid, lplpsz); }

// Null or empty text succeeds with GUID_NULL, while unreadable text also stores GUID_NULL but
// returns CO_E_CLASSSTRING, so the caller has to look at the result code.
HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid) {
  if (!pclsid) return E_INVALIDARG;
  if (!lpsz || !*lpsz) {
    *pclsid = GUID_NULL;
    return S_OK;
  }
  std::string text;
  std::optional<GUID> guid;
  if (asciiOf(lpsz, text)) guid = com::guidFromRegistryText(text);
  if (!guid) {
    // Not the braced form: a ProgID names the class, as on Windows.
    if (CLSIDFromProgID(lpsz, pclsid) == S_OK) return S_OK;
    *pclsid = GUID_NULL;
    return CO_E_CLASSSTRING;
  }
  *pclsid = *guid;
  return S_OK;
}

// Stricter than CLSIDFromString: null or empty text is an error, no ProgID is tried, and *lpiid
// keeps its old value on failure.
HRESULT IIDFromString(LPCOLESTR lpsz, LPIID lpiid) {
  if (!lpiid) return E_INVALIDARG;
  std::string text;
  std::optional<GUID> guid;
  if (lpsz && asciiOf(lpsz, text)) guid = com::guidFromRegistryText(text);
  if (!guid) return E_INVALIDARG;
  *lpiid = *guid;
  return S_OK;
}

HRESULT CoCreateGuid(GUID* pguid) {
  if (!pguid) return E_INVALIDARG;
  std::random_device entropy;
  uint8_t bytes[16];
  for (size_t i = 0; i < sizeof bytes; i += 4) {
    uint32_t value = entropy();
    for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(value >> (8 * j));
  }
  // This byte becomes the high byte of Data3, so the third group of the text starts with 4: 0xF7
  // turns into 0x47.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  // This byte becomes Data4[0] and ends up between 0x80 and 0xBF, so the fourth group starts with
  // 8, 9, A or B.
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  pguid->Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
  pguid->Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
  pguid->Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) pguid->Data4[i] = bytes[8 + i];
  return S_OK;
}

}  // extern "C"
