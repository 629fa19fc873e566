// The format's name order and name rule (see storage_compound_name.h).
#include "storage_compound_name.h"

#include "storage_compound_format.h"

namespace compound {

// Defines when two element names are equal and which sorts first, by folding case one unit at a
// time. The reader relies on this comparison to find duplicate names in a storage.
char16_t upperCaseNameUnit(char16_t unit) {
  if (unit >= u'a' && unit <= u'z') return unit - 0x20;
  if (unit < 0x80) return unit;
  // 0xF7 is the division sign, which has no upper case; subtracting 0x20 would turn it into the
  // multiplication sign.
  if (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7) return unit - 0x20;
  switch (unit) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return unit;
  }
}

int compareElementNames(const std::u16string& a, const std::u16string& b) {
  // Length decides before any letter: "Zz" sorts before "abc".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t left = upperCaseNameUnit(a[i]);
    char16_t right = upperCaseNameUnit(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  return 0;
}

bool isValidElementName(const std::u16string& name) {
  if (name.empty() || name.size() > kMaxNameUnits) return false;
  for (char16_t unit : name)
    if (unit == u'/' || unit == u'\\' || unit == u':' || unit == u'!') return false;
  return true;
}

}  // namespace compound
