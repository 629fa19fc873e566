#include "FixedLengthLayout.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "cFile.h"
#include "windows.h"

namespace {

// Reads up to size bytes from the start; the count read, or -1 when the read fails.
int32_t readStart(cFile& file, char* buffer, int32_t size) {
  if (!file.Seek(ULONGLONG(0)) || !file.Read(buffer, static_cast<DWORD>(size))) return -1;
  return static_cast<int32_t>(file.GetTransferCount());
}

int32_t countOf(uint64_t fileLength, int32_t recordLength) {
  return static_cast<int32_t>(std::min<uint64_t>(fileLength / static_cast<uint64_t>(recordLength), INT32_MAX));
}

}  // namespace

bool FixedLengthLayout::DetectLineEnds(cFile& file, uint64_t fileLength, Result& result) {
  char sample[kSampleSize];
  int32_t got = readStart(file, sample, kSampleSize);
  if (got <= 0) return false;

  const char* end = static_cast<const char*>(memchr(sample, '\r', static_cast<size_t>(got)));
  char pair = '\n';
  if (!end) {
    end = static_cast<const char*>(memchr(sample, '\n', static_cast<size_t>(got)));
    pair = '\r';
  }
  if (!end) return false;
  int32_t length = static_cast<int32_t>(end - sample) + 1;
  if (length < got && sample[length] == pair) ++length;
  const char lineEndLast = sample[length - 1];

  // Bytes after the last whole record (an end-of-file mark, say) are ignored, provided the last
  // whole record still ends like the first.
  uint64_t partial = fileLength % static_cast<uint64_t>(length);
  if (partial != 0) {
    char last = 0;
    if (!file.Seek(ULONGLONG(fileLength - partial - 1)) || !file.Read(&last, 1) || file.GetTransferCount() != 1 ||
        last != lineEndLast)
      return false;
  }
  int32_t count = countOf(fileLength, length);

  // The same sample of records for the same file every time: seeded from the record count.
  std::vector<char> record(static_cast<size_t>(length));
  srand(static_cast<unsigned int>(-count));
  for (int round = 0; round < kSampledRecords; ++round) {
    float position = static_cast<float>(rand()) / 32767.0f * (static_cast<float>(count) - 1.0f);
    // Single precision can round past the last record of a very large file.
    int64_t index = std::min<int64_t>(static_cast<int64_t>(position), count - 1);
    if (!file.Seek(ULONGLONG(index) * ULONGLONG(length)) || !file.Read(record.data(), static_cast<DWORD>(length)) ||
        file.GetTransferCount() != DWORD(length) || record.back() != lineEndLast)
      return false;
  }
  result.recordLength = length;
  result.recordCount = count;
  // A lone CR after an LF is the LF CR line end: the record length is the same either way.
  const char* lineEndStart = end;
  if (*end == '\r' && end + 1 == sample + length && end > sample && end[-1] == '\n') --lineEndStart;
  result.lineEnd.assign(lineEndStart, static_cast<size_t>(sample + length - lineEndStart));
  return true;
}

bool FixedLengthLayout::DetectPlain(cFile& file, uint64_t fileLength, Result& result) {
  char sample[kSampleSize];
  memset(sample, ' ', sizeof sample);
  int32_t got = readStart(file, sample, kSampleSize);
  if (got < 0) return false;
  size_t text = strnlen(sample, static_cast<size_t>(got));
  if (memchr(sample, '\r', text) || memchr(sample, '\n', text)) return false;
  int unprintable = 0;
  for (char c : sample) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte >= 127) ++unprintable;
  }
  if (unprintable * 20 > kSampleSize) return false;  // more than 5 percent
  if (got == 0) return false;
  result.recordLength = got;
  result.recordCount = countOf(fileLength, got);
  result.lineEnd.clear();
  return true;
}
