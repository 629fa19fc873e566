// cNameLookup (see cNameLookup.h).
#include "cNameLookup.h"

#include <cstring>

namespace proclib {

cNameLookup::cNameLookup(const cLookup& table, std::unique_ptr<cLookup> owned)
    : cLookup(table), m_owned(std::move(owned)), m_slots(kSlots) {
  for (Slot& slot : m_slots) slot.key[0] = '\0', slot.row = -2;
}

bool cNameLookup::Find(const char* key) {
  size_t length = key ? std::strlen(key) : 0;
  if (!key || length == 0 || length > size_t(kMaxKey)) return cLookup::Find(key);
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) hash = (hash ^ static_cast<unsigned char>(key[i])) * 16777619u;
  Slot& slot = m_slots[hash % kSlots];
  if (slot.row != -2 && std::strcmp(slot.key, key) == 0) {
    if (slot.row < 0) return false;
    m_nCurrentRow = slot.row;
    return true;
  }
  bool found = cLookup::Find(key);
  std::memcpy(slot.key, key, length + 1);
  slot.row = found ? m_nCurrentRow : -1;
  return found;
}

}  // namespace proclib
