// The zip package of a workbook: reading a part whole or in pieces (through minizip), copying a
// part's compressed bytes unchanged into a new package, and writing a new package into memory.
//
// A part is refused when its stated size is more than deflate could ever give for its compressed
// size, when it inflates to more than it states, when its CRC does not match, or when it is
// larger than kMaxPartSize: a crafted package cannot make the reader hold more than that.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ado {

constexpr uint64_t kMaxPartSize = 1ull << 30;

class ZipReader {
 public:
  ZipReader() = default;
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  bool open(const std::string& hostPath);
  bool has(const std::string& name);
  // The part's bytes in pieces; false with a text on any failure (a false from `sink` stops).
  bool stream(const std::string& name, const std::function<bool(const char*, size_t)>& sink, std::string& error);
  bool read(const std::string& name, std::string& content, std::string& error);
  // The names of all parts, in the package's order.
  std::vector<std::string> names();

  void* handle() const { return file_; }

 private:
  bool locate(const std::string& name);
  void* file_ = nullptr;
};

// A new package built in memory, part after part.
class ZipMemoryWriter {
 public:
  ZipMemoryWriter();
  ~ZipMemoryWriter();
  ZipMemoryWriter(const ZipMemoryWriter&) = delete;
  ZipMemoryWriter& operator=(const ZipMemoryWriter&) = delete;

  bool addDeflated(const std::string& name, const std::string& content);
  // The part's compressed bytes and header fields as `source` holds them.
  bool copyRaw(ZipReader& source, const std::string& name);
  // Ends the package; its bytes are then in bytes().
  bool finish();
  const std::string& bytes() const { return buffer_.data; }

  struct Buffer {
    std::string data;
    uint64_t position = 0;
  };

 private:
  Buffer buffer_;
  void* file_ = nullptr;
};

}  // namespace ado
