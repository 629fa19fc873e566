// GUIDs as COM uses them: IID, CLSID, the REF* parameter forms, comparison and the registry
// text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
//
// GUID itself is the 16-byte record of win32_types.h. The text form is the one Windows writes
// into the registry: upper-case hex, braces, Data4 split 2+6. Reading accepts either case and
// insists on the braces and the exact length, so a mangled key never turns into a wrong class.
// Not done: UuidCreate's time-based variants (CoCreateGuid makes random version-4 GUIDs).
#pragma once

#include <cstring>
#include <optional>
#include <string>

#include "win32_types.h"

typedef GUID IID;
typedef GUID CLSID;
typedef GUID FMTID;
typedef GUID* LPGUID;
typedef IID* LPIID;
typedef CLSID* LPCLSID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef const FMTID& REFFMTID;

inline bool IsEqualGUID(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define InlineIsEqualGUID(a, b) IsEqualGUID(a, b)
#define InlineIsEqualUnknown(a) IsEqualGUID(a, IID_IUnknown)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }
inline bool operator!=(REFGUID a, REFGUID b) { return !IsEqualGUID(a, b); }

// A GUID constant with the usual eleven-number spelling, usable in headers (one definition).
#define DEFINE_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
  inline constexpr GUID name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
#define IID_NULL GUID_NULL
#define CLSID_NULL GUID_NULL

namespace com {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", 38 characters, upper-case hex.
std::string guidToRegistryText(REFGUID guid);
// Reads the registry text form (either case, braces required); nothing for anything else.
std::optional<GUID> guidFromRegistryText(const std::string& text);

}  // namespace com
