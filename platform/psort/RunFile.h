// One sorted run written to the work folder and read back by the merge.
//
// Records are stored as a 32-bit length and the record's bytes, written and read through a
// 64 KB buffer. The file is the run's own: it is removed when the object goes, whatever state
// the run is in, so a destroyed sort leaves nothing behind in the work folder.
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
  // Flushes what is buffered and turns the file round for reading from its start.
  bool finishWriting();
  Result next(const uint8_t*& record, uint32_t& length) override;

  const std::string& path() const { return m_path; }

 private:
  RunFile(int descriptor, std::string path);
  bool flush();
  bool writeBytes(const uint8_t* bytes, size_t count);
  // Makes at least `count` unread bytes available in the buffer, if the file has them.
  Result fill(size_t count);

  int m_descriptor;
  std::string m_path;
  std::vector<uint8_t> m_buffer;
  size_t m_begin = 0;  // reading: first unread byte
  size_t m_end = 0;    // writing: bytes buffered; reading: bytes in the buffer
  std::vector<uint8_t> m_largeRecord;  // a record that does not fit the buffer
};
