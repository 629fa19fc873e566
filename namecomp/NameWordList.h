// Lists for a name's few words: the first items live in the object, and only a longer list puts
// anything on the heap.
#pragma once

#include <cstddef>
#include <vector>

#include "ProcLibNames.h"

namespace namecomp {

template <typename T, size_t kInline>
class cInlineList {
 public:
  cInlineList() = default;
  cInlineList(const cInlineList&) = delete;
  cInlineList& operator=(const cInlineList&) = delete;
  void Add(const T& item) {
    if (m_count < kInline) {
      m_inline[m_count++] = item;
      return;
    }
    // A list of more items than the inline room: all of them move to m_more.
    if (m_count == kInline) m_more.assign(m_inline, m_inline + kInline);
    m_more.push_back(item);
    m_items = m_more.data();
    ++m_count;
  }
  size_t Count() const { return m_count; }
  T& operator[](size_t n) { return m_items[n]; }
  const T& operator[](size_t n) const { return m_items[n]; }

 private:
  T m_inline[kInline];  // written as items are added
  std::vector<T> m_more;  // only for a longer list
  T* m_items = m_inline;
  size_t m_count = 0;
};

namespace wordranges {

// Words as ranges of texts that outlive them.
class cWordRanges {
 public:
  void Add(const char* text, size_t length) { m_ranges.Add(Range{text, length}); }
  size_t Count() const { return m_ranges.Count(); }
  const char* Text(size_t n) const { return m_ranges[n].text; }
  size_t Length(size_t n) const { return m_ranges[n].length; }

 private:
  struct Range {
    const char* text;
    size_t length;
  };
  cInlineList<Range, 32> m_ranges;
};

}  // namespace wordranges
}  // namespace namecomp
