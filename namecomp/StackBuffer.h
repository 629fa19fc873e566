// A work buffer for a text of a given size: on the stack when the text is short, as a name's
// texts and table values are, on the heap only for a longer one.
#pragma once

#include <cstddef>
#include <vector>

#include "ProcLibNames.h"

namespace namecomp {

template <size_t kSmall>
class cStackBuffer {
 public:
  explicit cStackBuffer(size_t size) : m_data(m_small) {
    if (size > kSmall) {
      m_large.resize(size);
      m_data = m_large.data();
    }
  }
  cStackBuffer(const cStackBuffer&) = delete;
  cStackBuffer& operator=(const cStackBuffer&) = delete;
  char* data() { return m_data; }

 private:
  char m_small[kSmall];
  std::vector<char> m_large;
  char* m_data;
};

}  // namespace namecomp
