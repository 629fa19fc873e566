// libFuzzer target: arbitrary bytes opened as a delimited list and as a fixed-length list, and
// read to the end: every field of every record (delimited), windows of every record at offsets
// the input chooses (fixed length). The readers open read-only copies, so nothing is written.
//
// Input: byte 0 chooses the reader (bit 0: fixed length) and, for a fixed-length file without
// line ends, half the record length (the other bits); the rest is the file.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CSVObject.h"
#include "FixedLengthObject.h"
#include "FuzzScratch.h"

namespace {

constexpr int32_t kMostRecords = 5000;

void readDelimited(const std::string& path) {
  CSVObject list;
  if (!list.Open(path.c_str())) return;
  char value[256];
  for (int32_t n = 0; n < kMostRecords && list.ReadNext(); ++n)
    for (int16_t field = 1; field <= list.GetFieldCount(); ++field) list.GetField(field, value);
  list.Reset();
  list.ReadNext();
  list.Close();
}

void readFixedLength(const std::string& path, uint8_t chooser, const uint8_t* data, size_t size) {
  FixedLengthObject list;
  if (!list.Open(path.c_str())) return;
  if (list.GetRecordLength() <= 1) list.SetRecordLength(2 * (chooser >> 1) + 1);
  const int32_t length = list.GetRecordLength();
  std::vector<char> buffer(size_t(std::max(length, 1)) * 2 + 2);
  for (int32_t n = 0; n < kMostRecords && list.ReadNext(); ++n) {
    uint8_t pick = size ? data[size_t(n) % size] : 0;
    int32_t offset = pick % (length + 2), width = (pick >> 4) + 1;
    list.GetFieldAtOffset(offset, buffer.data(), std::min(width, int32_t(buffer.size()) - 1));
    list.GetFieldAtOffset(0, buffer.data(), length);
  }
  list.SetCurrentIndex(0);
  list.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const FuzzScratch& scratch = FuzzScratch::holding("list.txt", data + 1, size - 1);
  const std::string path = scratch.file("list.txt");
  chmod(path.c_str(), 0400);
  if (data[0] & 1) readFixedLength(path, data[0], data + 1, size - 1);
  else readDelimited(path);
  return 0;
}
