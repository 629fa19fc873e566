// cStringArray: a growable array of reference-counted strings (cString) for the parser's
// callers and the street and ZIP lookups. Indexes are not checked (ElementAt, SetAt); a size
// the array cannot address, or memory that cannot be had, throws std::bad_alloc.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cString.h"

class cStringArray {
 public:
  cStringArray();
  ~cStringArray();
  cStringArray(const cStringArray&) = delete;
  cStringArray& operator=(const cStringArray&) = delete;

  int GetSize() const { return m_store ? m_store->count : 0; }
  int GetCapacity() const { return m_store ? m_store->capacity : 0; }
  proclib::cString& ElementAt(int i) { return m_store->elements[size_t(i)]; }
  const proclib::cString& ElementAt(int i) const { return m_store->elements[size_t(i)]; }
  void SetAt(int i, const char* text);
  void SetAtString(int i, const proclib::cString& string);
  // Makes element i exist (new elements are empty); the caller then assigns it.
  void SetAtGrow(int i);
  void SetSize(int n, const proclib::cString& fill = proclib::cString());
  void RemoveAll();
  void SetGrowStep(int step) { m_nGrowStep = step; }

 private:
  struct Store {
    std::unique_ptr<proclib::cString[]> elements;
    int32_t count = 0;
    int32_t capacity = 0;
  };
  void Reserve(int n);

  int32_t m_nGrowStep;
  std::unique_ptr<Store> m_store;
};
