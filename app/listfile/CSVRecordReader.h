// Reads the records of a delimited file one after another, through the list files' line reader.
//
// A record is one line up to its line feed, or several when a quoted value holds a line break
// (the record goes on while a quote is open). Records of any length are read whole. A pass
// reads up to the end the file had when the pass started, so that records appended while
// reading (changed records are appended) are not read again in the same pass. The line reader
// positions the file itself before every read, so writes elsewhere in the file never move it.
#pragma once

#include <cstdint>
#include <string>

#include "TextLineReader.h"

class cFile;

class CSVRecordReader {
 public:
  // Starts a pass at the beginning of the file, ending at passEnd bytes.
  void Restart(cFile* file, uint64_t passEnd);
  // The next record with its line end; false when the pass has nothing left or a read fails
  // (a record cut short by a failed read is not handed out).
  bool ReadRecord(std::string& record);
  // Bytes of the file taken so far in this pass.
  uint64_t Position() const { return m_lines.Position(); }

 private:
  TextLineReader m_lines;
};
