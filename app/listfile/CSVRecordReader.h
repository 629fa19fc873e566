// Reads the records of a delimited file one after another, through a buffer of its own.
//
// A record is one line up to its line feed, or several when a quoted value holds a line break
// (the record goes on while a quote is open). Records of any length are read whole. A pass
// reads up to the end the file had when the pass started, so that records appended while
// reading (changed records are appended) are not read again in the same pass. The reader
// positions the file itself before every read, so writes elsewhere in the file never move it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cFile;

class CSVRecordReader {
 public:
  CSVRecordReader();

  // Starts a pass at the beginning of the file, ending at passEnd bytes.
  void Restart(cFile* file, uint64_t passEnd);
  // The next record with its line end; false when the pass has nothing left or a read fails.
  bool ReadRecord(std::string& record);
  // Bytes of the file taken so far in this pass.
  uint64_t Position() const { return m_nBufferStart + m_nNext; }

 private:
  // Appends bytes up to and including the next line feed (or the pass end); false when none.
  bool ReadLine(std::string& line);
  bool Refill();

  cFile* m_pFile = nullptr;
  std::vector<char> m_buffer;
  uint64_t m_nBufferStart = 0;  // file offset of m_buffer[0]
  size_t m_nValid = 0;
  size_t m_nNext = 0;
  uint64_t m_nPassEnd = 0;
};
