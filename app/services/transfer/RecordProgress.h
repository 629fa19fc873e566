// What a record-by-record process of the update road shows in its progress window, handed to
// one hook where the window is refreshed: once per progress step (a hundredth of the records),
// at every record when there are fewer than 200.
#pragma once

#include <cstdint>
#include <functional>

struct RecordProgress {
  int32_t total;       // "Total Records:"
  int32_t current;     // "Current Record:", the record just done
  int32_t gauge;       // the gauge's position, 0 to total
  const char* status;  // the status line
};
using RecordProgressHook = std::function<void(const RecordProgress&)>;

// The step is the record count divided by 100; the refresh falls on the first record of each.
inline bool IsProgressDue(int32_t index, int32_t step) { return step <= 1 || index % step == 1; }
