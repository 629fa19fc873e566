// One ordered stream of records that the merge reads from: a run file or the last memory load.
#pragma once

#include <cstdint>

class RecordSource {
 public:
  enum Result { kRecord = 1, kEnd = 0, kFailed = -1 };
  virtual ~RecordSource() = default;
  // The next record; its bytes stay valid until the next call.
  virtual Result next(const uint8_t*& record, uint32_t& length) = 0;
};
