// cStringArray (see cStringArray.h).
#include "cStringArray.h"

#include <algorithm>
#include <new>

using namespace proclib;

namespace {

// Element counts from which a pointer-size array of the original layout is not addressable.
const int64_t kMaxElements = 0x1FFFFFFD;

}  // namespace

cStringArray::cStringArray() : m_nGrowStep(-1) {}

cStringArray::~cStringArray() { RemoveAll(); }

void cStringArray::Reserve(int n) {
  if (n < 0 || int64_t(n) >= kMaxElements) throw std::bad_alloc();
  if (!m_store) m_store = std::make_unique<Store>();
  int capacity = m_store->capacity;
  if (n <= capacity) return;
  int64_t wanted = n;
  if (m_nGrowStep >= 0) wanted = std::max<int64_t>(n, int64_t(capacity) + m_nGrowStep);
  int64_t grown = std::max<int64_t>({wanted, 4, int64_t(capacity) + capacity / 2});
  if (grown >= kMaxElements) grown = n;
  std::unique_ptr<cString[]> elements = std::make_unique<cString[]>(size_t(grown));
  for (int i = 0; i < m_store->count; ++i) elements[size_t(i)] = m_store->elements[size_t(i)];
  m_store->elements = std::move(elements);
  m_store->capacity = int32_t(grown);
}

void cStringArray::SetAt(int i, const char* text) { m_store->elements[size_t(i)].SetText(text); }

// The string class decides whether the element takes a share of the buffer or a copy.
void cStringArray::SetAtString(int i, const cString& string) { m_store->elements[size_t(i)].Assign(string); }

void cStringArray::SetAtGrow(int i) {
  if (i < 0) return;
  if (GetSize() > i) return;
  if (int64_t(i) + 1 >= kMaxElements) throw std::bad_alloc();
  Reserve(i + 1);
  m_store->count = i + 1;
}

void cStringArray::SetSize(int n, const cString& fill) {
  if (n <= 0) {
    RemoveAll();
    return;
  }
  int count = GetSize();
  Reserve(n);
  for (int i = count; i < n; ++i) m_store->elements[size_t(i)] = fill;
  for (int i = n; i < count; ++i) m_store->elements[size_t(i)].Empty();
  m_store->count = n;
}

void cStringArray::RemoveAll() { m_store.reset(); }
