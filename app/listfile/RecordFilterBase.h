// What the list-file facade asks of the list's record filter: bind it, load and save its
// options in the list's settings file, hand its conditions out and back, and judge the current
// record. The filter engine of the list manager derives from it; the facade only borrows one.
#pragma once

#include <cstdint>
#include <vector>

class FileObject;

// One stored filter condition, as the filter keeps it in its "FilterOptions" stream; the
// facade never looks inside, it only hands the conditions back to rebuild the filter.
struct FilterCondition {
  uint8_t image[269];
};
static_assert(sizeof(FilterCondition) == 269, "a filter condition is 269 bytes");

class RecordFilterBase {
 public:
  virtual ~RecordFilterBase() = default;

  // Binds the filter to the list and keeps the list's settings file.
  virtual void Attach(FileObject* file) = 0;
  // As Attach, then no conditions and a record range ending at the list's record count.
  virtual void AttachAndReset(FileObject* file) = 0;
  // True when stored options were found and read.
  virtual bool LoadFilterOptions() = 0;
  virtual void GetConditions(std::vector<FilterCondition>& conditions) = 0;
  // Rebuilds the filter from the conditions for the list's current record count; false (the
  // filter kept as it was) when the conditions do not form a filter.
  virtual bool SetConditions(std::vector<FilterCondition> conditions) = 0;
  virtual bool SaveFilterOptions() = 0;
  // True when the filter is off, has no condition, or the current record passes it.
  virtual bool Accepts() = 0;
};
