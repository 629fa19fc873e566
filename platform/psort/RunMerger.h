// Merges ordered sources into one ordered stream, stably: of records with equal keys the one
// from the earlier source comes first, so sources given in arrival order keep arrival order.
#pragma once

#include <cstdint>
#include <vector>

#include "KeyColumns.h"
#include "RecordSource.h"

class RunMerger : public RecordSource {
 public:
  RunMerger(std::vector<RecordSource*> sources, KeyColumns key);
  Result next(const uint8_t*& record, uint32_t& length) override;

 private:
  struct Head {
    const uint8_t* record;
    uint32_t length;
    size_t source;
  };
  bool before(const Head& a, const Head& b) const;
  // Reads the next record of a source into the heap; false when the source failed.
  bool advance(size_t source);
  void siftUp(size_t position);
  void siftDown(size_t position);

  std::vector<RecordSource*> m_sources;
  KeyColumns m_key;
  std::vector<Head> m_heap;
  bool m_started = false;
  bool m_failed = false;
  size_t m_handedOut = SIZE_MAX;  // the source whose record was returned last
};
