/*
 * Merges through a binary min-heap that holds at most one pending record per source, with the next
 * record to return at index 0. The first call to next loads the heap; each later call first
 * replaces the record handed out before, then returns the new top. A source that ends adds
 * nothing, so the heap shrinks until it is empty, while a source failure is remembered and
 * repeated on later calls.
 */
#include "RunMerger.h"

#include <utility>

RunMerger::RunMerger(std::vector<RecordSource*> sources, KeyColumns key)
    : m_sources(std::move(sources)), m_key(key) {
  m_heap.reserve(m_sources.size());
}

bool RunMerger::before(const Head& a, const Head& b) const {
  int order = m_key.compare(a.record, a.length, b.record, b.length);
  // No two heads in the heap share a source, so the index settles each tie and the order never
  // depends on heap layout.
  return order != 0 ? order < 0 : a.source < b.source;
}

void RunMerger::siftUp(size_t position) {
  while (position > 0) {
    size_t parent = (position - 1) / 2;
    if (!before(m_heap[position], m_heap[parent])) break;
    std::swap(m_heap[position], m_heap[parent]);
    position = parent;
  }
}

void RunMerger::siftDown(size_t position) {
  for (;;) {
    size_t smallest = position;
    size_t left = 2 * position + 1;
    size_t right = left + 1;
    if (left < m_heap.size() && before(m_heap[left], m_heap[smallest])) smallest = left;
    if (right < m_heap.size() && before(m_heap[right], m_heap[smallest])) smallest = right;
    if (smallest == position) return;
    std::swap(m_heap[position], m_heap[smallest]);
    position = smallest;
  }
}

bool RunMerger::advance(size_t source) {
  Head head{nullptr, 0, source};
  Result result = m_sources[source]->next(head.record, head.length);
  if (result == kFailed) return false;
  if (result == kRecord) {
    m_heap.push_back(head);
    siftUp(m_heap.size() - 1);
  }
  return true;
}

RecordSource::Result RunMerger::next(const uint8_t*& record, uint32_t& length) {
  if (m_failed) return kFailed;
  if (!m_started) {
    m_started = true;
    for (size_t i = 0; i < m_sources.size(); ++i)
      if (!advance(i)) return m_failed = true, kFailed;
  } else if (m_handedOut != SIZE_MAX) {
    // The record handed out last is still the heap's top until now.
    m_heap.front() = m_heap.back();
    m_heap.pop_back();
    if (!m_heap.empty()) siftDown(0);
    size_t source = m_handedOut;
    // Cleared before the refill so that, once the heap has run empty, later calls skip this branch
    // and answer kEnd again.
    m_handedOut = SIZE_MAX;
    if (!advance(source)) return m_failed = true, kFailed;
  }
  if (m_heap.empty()) return kEnd;
  record = m_heap.front().record;
  length = m_heap.front().length;
  m_handedOut = m_heap.front().source;
  return kRecord;
}
