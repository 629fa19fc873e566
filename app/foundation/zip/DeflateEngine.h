// DeflateEngine: the archive writer's own raw Deflate (RFC 1951) compressor.
//
// One engine compresses one archive item at a time and is reused for every later item of the
// archive. It pulls its input through a read callback and pushes whole output buffers through
// a flush callback, so it never sees files, archive headers or encryption. It finds matches
// with a hash chain over a 64 KiB sliding window and lazy evaluation, buffers up to 32,767
// symbols per block and writes each block stored, with the fixed codes or with its own
// Huffman codes, whichever is smallest.
//
// It deliberately offers no streaming interface (no partial flush, no dictionary, no zlib or
// gzip wrapper) and no decompression: readers inflate with zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class DeflateEngine {
 public:
  // Reads at most `capacity` bytes into `destination`; returns the count read, or 0 or
  // kEndOfInput when the input is exhausted.
  using ReadCallback = std::function<uint32_t(uint8_t* destination, uint32_t capacity)>;
  // Takes the first `count` bytes of the output buffer; the engine then reuses the buffer.
  using FlushCallback = std::function<void(const uint8_t* buffer, size_t count)>;

  static constexpr uint32_t kEndOfInput = 0xFFFFFFFFu;
  // Bit 1 of an archive item's general-purpose flags: compressed at maximum compression.
  static constexpr uint16_t kMaximumCompressionFlag = 0x0002;

  DeflateEngine();
  ~DeflateEngine();
  DeflateEngine(const DeflateEngine&) = delete;
  DeflateEngine& operator=(const DeflateEngine&) = delete;

  // Output goes into `buffer` (at least 16 bytes) and is handed to `flush` whenever it fills.
  void SetUpBitOutput(uint8_t* buffer, size_t capacity, FlushCallback flush);
  // Resets the symbol statistics for a new item; the static tables are shared and built once.
  void InitTrees();
  // Sets up the matcher for compression level 8, the one level archive items are made with,
  // and records it in the item's general-purpose flags.
  void InitMatcher(uint16_t* generalPurposeFlags);
  // Compresses the whole input into one raw Deflate stream; the result is the number of
  // compressed bytes produced. The output buffer is always flushed at the end.
  uint64_t Compress(const ReadCallback& read);

  // The last failed internal consistency check of the item, or null; the writer treats any
  // failure as a failed item.
  const char* Error() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
