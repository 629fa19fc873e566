// Tells the two layouts of a fixed-length file apart from the file's own bytes.
//
// Line-end layout: every record ends in the line end of the first line (CR LF, LF, CR or LF
// CR), so the record length is the first line's; it is checked on the first 4 KB, the end of
// the last whole record and ten sampled records, never by reading the whole file. Plain
// layout: no line end in the first 4 KB and at most 5 percent of bytes outside printable text;
// its record length cannot be seen, so the bytes read stand in until the real one is known.
// Both leave the file position wherever they last read.
#pragma once

#include <cstdint>
#include <string>

class cFile;

class FixedLengthLayout {
 public:
  static constexpr int32_t kSampleSize = 4096;
  static constexpr int kSampledRecords = 10;

  struct Result {
    int32_t recordLength = 0;
    int32_t recordCount = 0;
    std::string lineEnd;  // the line end that ends every record; empty in the plain layout
  };

  static bool DetectLineEnds(cFile& file, uint64_t fileLength, Result& result);
  static bool DetectPlain(cFile& file, uint64_t fileLength, Result& result);
};
