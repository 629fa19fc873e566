// cNameLookup: a processor's view of one name table (a non-owning copy of the shared table, or
// of the table it loaded for itself) that remembers its recent answers.
//
// The big tables (about 70,000 given names and 90,000 surnames) are searched by bisection
// with a cache miss at nearly every probe, while the rules of one name ask about the same few
// words many times and a mailing list repeats its common names. The tables never change after
// loading, so an answer once found stays right.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cLookup.h"

namespace proclib {

class cNameLookup : public cLookup {
 public:
  enum { kSlots = 512, kMaxKey = 27 };

  // Shares the rows of the table; owned, when given, is kept alive as long as this view.
  explicit cNameLookup(const cLookup& table, std::unique_ptr<cLookup> owned = nullptr);

  // cLookup::Find with the remembered answers; the current row is set as Find sets it.
  bool Find(const char* key);

 private:
  struct Slot {
    char key[kMaxKey + 1];
    int32_t row;  // -1: not in the table
  };
  std::unique_ptr<cLookup> m_owned;
  std::vector<Slot> m_slots;
};

}  // namespace proclib
