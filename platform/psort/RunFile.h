// One sorted run written to the work folder and read back by the merge.
//
// Records are stored as a 32-bit length and the record's bytes, written and read through a
// 64 KB buffer. A finished run holds neither a descriptor nor its buffer: it is only a name
// until the merge reads it, and it lets both go again at its end, so a sort of any size keeps
// only the runs it is writing or merging open. The file is the run's own: it is removed when
// the object goes, whatever state the run is in, so a destroyed sort leaves nothing behind in
// the work folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RecordSource.h"

class RunFile : public RecordSource {
 public:
  // A new, empty run file in the folder (host form); null with errno set on failure.
  static std::unique_ptr<RunFile> create(const std::string& hostFolder);
  ~RunFile() override;
  RunFile(const RunFile&) = delete;
  RunFile& operator=(const RunFile&) = delete;

  bool append(const uint8_t* record, uint32_t length);
  // Writes what is buffered and closes the file; reading opens it again at its start.
  bool finishWriting();
  Result next(const uint8_t*& record, uint32_t& length) override;

  const std::string& path() const { return m_path; }
  bool holdsDescriptor() const { return m_descriptor >= 0; }

 private:
  RunFile(int descriptor, std::string path);
  bool flush();
  bool writeBytes(const uint8_t* bytes, size_t count);
  bool openForReading();
  void release();
  // Makes at least `count` unread bytes available in the buffer, if the file has them.
  Result fill(size_t count);

  int m_descriptor;
  std::string m_path;
  bool m_readToEnd = false;
  std::vector<uint8_t> m_buffer;
  size_t m_begin = 0;  // reading: first unread byte
  size_t m_end = 0;    // writing: bytes buffered; reading: bytes in the buffer
  std::vector<uint8_t> m_largeRecord;  // a record that does not fit the buffer
};
