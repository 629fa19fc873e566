// Lines of a text file, read through a buffer of its own over one open file: the one line
// reader of the list files and the list manager's text files.
//
// A line is the bytes up to and including the next line feed, of any length; a last line
// without a line end is a line too. The end of the file and a failed read are told apart, so
// that a reader never mistakes a read error for more data or for the end. Reading may be held
// to an end offset (a pass over what the file held when it began, while it grows behind it).
// The file is placed before every read, so nothing else done with it moves the reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cFile;

class TextLineReader {
 public:
  enum Result { kLine, kEnd, kReadError };
  static constexpr uint64_t kWholeFile = UINT64_MAX;

  TextLineReader();

  // Reads from the file (borrowed) from the given offset on, up to the end offset.
  void Attach(cFile* file, uint64_t offset = 0, uint64_t end = kWholeFile);
  // Appends the next line to line.
  Result ReadLine(std::string& line);
  // The file offset of the next byte a read hands out.
  uint64_t Position() const { return m_nBufferStart + m_nNext; }
  // Reading goes on from the offset.
  void MoveTo(uint64_t offset);

 private:
  // False at the end of the file; a failed read sets m_bFailed as well.
  bool Refill();

  cFile* m_pFile = nullptr;
  std::vector<char> m_buffer;
  uint64_t m_nBufferStart = 0;  // file offset of m_buffer[0]
  uint64_t m_nEnd = kWholeFile;
  size_t m_nValid = 0;
  size_t m_nNext = 0;
  bool m_bFailed = false;
};
