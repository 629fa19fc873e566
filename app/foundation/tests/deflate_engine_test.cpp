// DeflateEngine: every output must inflate with zlib to the exact input, and the block and
// symbol choices the format allows must be the ones the compressor promises.
#include "DeflateEngine.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Compresses `input` with one engine (reused when given) through a 16 KiB output buffer and
// input pieces of at most `readPiece` bytes.
Bytes deflate(const Bytes& input, DeflateEngine& engine, uint32_t readPiece = 16384) {
  Bytes output;
  uint8_t buffer[16384];
  // Output, trees and matcher are set up anew for each stream, in this order and before Compress,
  // also when the engine is reused. The 16 KiB buffer is a way station: the callback appends what
  // it is handed, so the output can grow far beyond it.
  engine.SetUpBitOutput(buffer, sizeof buffer,
                        [&](const uint8_t* data, size_t count) { output.insert(output.end(), data, data + count); });
  engine.InitTrees();
  uint16_t flags = 0;
  engine.InitMatcher(&flags);
  EXPECT_EQ(flags, 2);
  size_t offset = 0;
  // The end is told by kEndOfInput, not by a count of 0. With 40,000 bytes, the default piece and
  // enough capacity, the calls return 16384, 16384, 7232 and then kEndOfInput.
  uint64_t total = engine.Compress([&](uint8_t* destination, uint32_t capacity) -> uint32_t {
    uint32_t take = static_cast<uint32_t>(std::min<size_t>({capacity, readPiece, input.size() - offset}));
    if (take == 0) return DeflateEngine::kEndOfInput;
    std::memcpy(destination, input.data() + offset, take);
    offset += take;
    return take;
  });
  // The total that Compress returns must be what the callback received, so no byte may be left
  // behind in the buffer.
  EXPECT_EQ(total, output.size());
  EXPECT_EQ(engine.Error(), nullptr) << engine.Error();
  return output;
}

Bytes deflate(const Bytes& input) {
  DeflateEngine engine;
  return deflate(input, engine);
}

// Raw inflate with zlib; fails the test when the stream is not a complete, valid stream.
Bytes inflateWithZlib(const Bytes& compressed, size_t expectedSize) {
  // The extra byte lets a stream that inflates to too much show as a longer result instead of
  // being cut to the expected size. It also gives zlib a valid output address when the input was
  // empty.
  Bytes output(expectedSize + 1);
  z_stream stream{};
  // Negative window bits select raw deflate data, without the zlib header and checksum, with a
  // window of 2^15 bytes.
  EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  // The whole input and enough room are given at once, so one call must reach the end of the
  // stream; a truncated stream gives another result than Z_STREAM_END.
  int result = inflate(&stream, Z_FINISH);
  EXPECT_EQ(result, Z_STREAM_END) << (stream.msg ? stream.msg : "");
  EXPECT_EQ(stream.avail_in, 0u) << "bytes after the final block";
  output.resize(stream.total_out);
  inflateEnd(&stream);
  return output;
}

Bytes randomBytes(size_t size, uint32_t seed) {
  // The standard fixes the sequence of mt19937, so a size and a seed give the same bytes on all
  // platforms. The pinned sizes and checksums rest on this, as do the inputs that repeat a block
  // by calling this twice with one seed.
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

Bytes englishLikeText(size_t size, uint32_t seed) {
  static const char* const words[] = {"the",     "mailing", "list",    "of",      "address", "and",   "record",
                                      "service", "bureau",  "returns", "changes", "to",      "street", "a",
                                      "city",    "with",    "ZIP",     "code",    "is",      "moved", "name"};
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size) {
    // Two numbers are drawn per word, one for the word and one for what follows it. A change to
    // the word list or to the order of the draws changes the pinned streams.
    text += words[random() % (sizeof words / sizeof *words)];
    text += (random() % 13 == 0) ? ".\n" : " ";
  }
  // The loop ends at or past the wanted size, so the last word may be cut.
  text.resize(size);
  return Bytes(text.begin(), text.end());
}

// Random bytes with copies at 19 distances of distinct distance codes, used with Fibonacci
// frequencies (1, 1, 2, 3, 5, ... 4181) in one block: the unlimited Huffman tree of the
// distances would be 18 deep, more than the 15 the format allows.
Bytes skewedDistances() {
  // Each value is the smallest distance of its code, from 5 for code 4 to 2049 for code 22.
  static const uint32_t distances[19] = {5,  7,   9,   13,  17,  25,  33,   49,   65,  97,
                                         129, 193, 257, 385, 513, 769, 1025, 1537, 2049};
  std::vector<uint32_t> units;
  uint32_t a = 1, b = 1;
  for (uint32_t distance : distances) {
    units.insert(units.end(), a, distance);
    uint32_t next = a + b;
    a = b;
    b = next;
  }
  std::mt19937 random(7);
  std::shuffle(units.begin(), units.end(), random);
  // The random start is longer than the largest distance, 2049, so the first copy cannot reach
  // before the beginning. With the 10,945 units of a literal and a match each, it makes about
  // 24,890 symbols, which fits one symbol buffer of 32,767.
  Bytes bytes = randomBytes(3000, 8);
  for (uint32_t distance : units) {
    bytes.push_back(static_cast<uint8_t>(random()));
    // The size grows with each push, so the source moves along with the copy. At distance 5 the
    // sixth byte copied is the first byte of the copy itself.
    for (int i = 0; i < 6; ++i) bytes.push_back(bytes[bytes.size() - distance]);
  }
  return bytes;
}

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct RoundTripCase {
  const char* name;
  Bytes input;
};

std::vector<RoundTripCase> roundTripCases() {
  std::vector<RoundTripCase> cases = {
      {"empty", {}},
      {"one byte", {0x41}},
      {"two bytes", {0x00, 0xFF}},
      {"three equal bytes", Bytes(3, 7)},
      {"run of 1 MB", Bytes(1 << 20, 'x')},
      {"random 300 KB", randomBytes(300000, 1)},
      {"text 1 MB", englishLikeText(1 << 20, 2)},
      {"skewed distance frequencies", skewedDistances()},
      {"random then its repetition", concat(randomBytes(20000, 3), randomBytes(20000, 3))},
      // A repetition just beyond the reach of a match.
      {"random repeated at 40000", concat(randomBytes(40000, 4), randomBytes(40000, 4))},
      {"text then random then text",
       concat(concat(englishLikeText(70000, 5), randomBytes(70000, 6)), englishLikeText(70000, 5))},
  };
  // Sizes around the window, the slide point, the symbol buffer and the output buffer.
  for (size_t size : {16383u, 16384u, 16385u, 32767u, 32768u, 32769u, 65273u, 65274u, 65275u, 65535u, 65536u,
                      65537u, 98304u, 131073u}) {
    cases.push_back({"text of given size", englishLikeText(size, static_cast<uint32_t>(size))});
    cases.push_back({"random of given size", randomBytes(size, static_cast<uint32_t>(size))});
  }
  return cases;
}

TEST(DeflateEngine, EveryOutputInflatesToTheInput) {
  DeflateEngine reused;  // one engine for all items, as the archive writer uses it
  for (const RoundTripCase& c : roundTripCases()) {
    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.input.size()) + " bytes");
    // The first check uses a new engine and the second the shared one, so state left over from an
    // earlier case shows as a failure of the second alone.
    EXPECT_EQ(inflateWithZlib(deflate(c.input), c.input.size()), c.input);
    EXPECT_EQ(inflateWithZlib(deflate(c.input, reused), c.input.size()), c.input);
  }
}

// The compressed streams are pinned by size and CRC-32: a change of the matcher that is only
// meant to make it faster must leave every stream as it was. The inputs are the kinds whose
// searches differ most: text with long chains, bytes without repeats (false candidates), runs,
// and the mixes of them where one search ends as the other begins.
TEST(DeflateEngine, StreamsStayByteForByte) {
  Bytes mixed;
  // The kinds take turns by the remainder of three: piece 0 is 3000 random bytes, piece 1 is 5031
  // bytes of text, piece 2 is a run of 726 bytes of value 2.
  for (uint32_t piece = 0; piece < 40; ++piece) {
    Bytes next = piece % 3 == 0 ? randomBytes(3000 + piece * 97, piece)
                 : piece % 3 == 1 ? englishLikeText(5000 + piece * 31, piece)
                                  : Bytes(700 + piece * 13, uint8_t(piece));
    mixed = concat(mixed, next);
  }
  Bytes fewSymbols = randomBytes(200000, 21);
  // Two random bits remain in each byte, so 200,000 bytes carry 50,000 bytes of information; the
  // pinned size of 58,393 lies above that.
  for (auto& b : fewSymbols) b &= 3;
  // The size pinned for the random bytes is that of stored blocks: 300,000 bytes and ten headers
  // of 5 bytes make 300,050.
  const struct {
    const char* name;
    Bytes input;
    size_t size;
    uint32_t crc;
  } cases[] = {
      {"text", englishLikeText(1 << 20, 2), 191137, 0xf77632adu},
      {"random", randomBytes(300000, 1), 300050, 0x1291621du},
      {"run", Bytes(1 << 20, 'x'), 1033, 0xf14a8a1bu},
      {"text, random and runs in turn", mixed, 87295, 0xf61c4f02u},
      {"four byte values", fewSymbols, 58393, 0xd6f4c600u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes output = deflate(c.input);
    EXPECT_EQ(output.size(), c.size);
    EXPECT_EQ(crc32(0, output.data(), uInt(output.size())), c.crc);
  }
}

TEST(DeflateEngine, ShortReadsGiveTheSameStream) {
  Bytes input = concat(englishLikeText(150000, 8), randomBytes(30000, 9));
  DeflateEngine engine;
  Bytes whole = deflate(input, engine);
  // With one byte per read the matcher has to read on until it has enough to compare. If it
  // searched with what a single read gave, it would find other matches and the stream would
  // differ.
  EXPECT_EQ(deflate(input, engine, 1), whole);
  EXPECT_EQ(deflate(input, engine, 1000), whole);
}

// The bits are 1 for the final block, 01 for the fixed codes and seven zeros for the end-of-block
// symbol. These ten bits, lowest first and padded with zeros, are the bytes 03 00.
TEST(DeflateEngine, EmptyInputIsOneFixedFinalBlock) { EXPECT_EQ(deflate({}), (Bytes{0x03, 0x00})); }

TEST(DeflateEngine, CompressesTextAtLeastAsWellAsZlibLevelOneAndNearLevelEight) {
  Bytes input = englishLikeText(1 << 20, 10);
  auto zlibSize = [&](int level) {
    z_stream stream{};
    // Raw streams here too, so that zlib's header and checksum do not count in the comparison.
    deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&stream, input.size()));
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // This is zlib's function. The helpers of the same name hide it from ordinary lookup, and it
    // is found through the type of its z_stream argument.
    deflate(&stream, Z_FINISH);
    size_t size = stream.total_out;
    deflateEnd(&stream);
    return size;
  };
  size_t ours = deflate(input).size();
  EXPECT_LT(ours, zlibSize(1));
  // The limit is two percent above zlib's size at level 8.
  EXPECT_LT(ours, zlibSize(8) * 102 / 100);
}

// Walks a stream that must consist of stored blocks only; the result is their lengths.
std::vector<size_t> storedBlockLengths(const Bytes& stream) {
  std::vector<size_t> lengths;
  size_t at = 0;
  bool final = false;
  while (!final) {
    // A stored block has a header of 5 bytes: one with the final bit and the type, padded to the
    // byte boundary, then two for the length and two for its complement. Such blocks end on a byte
    // boundary, so the walk can go by whole bytes.
    if (at + 5 > stream.size()) {
      ADD_FAILURE() << "stream ends inside a block header";
      break;
    }
    final = stream[at] & 1;
    EXPECT_EQ((stream[at] >> 1) & 3, 0) << "block at byte " << at << " is not stored";
    // The bytes that follow are no length fields in a block of another type, so the walk cannot go
    // on.
    if ((stream[at] >> 1) & 3) break;
    // The low byte comes first: a length of 32,767 is stored as FF 7F and its complement as 00 80.
    size_t length = stream[at + 1] | (stream[at + 2] << 8);
    size_t complement = stream[at + 3] | (stream[at + 4] << 8);
    EXPECT_EQ(length ^ 0xFFFF, complement);
    lengths.push_back(length);
    at += 5 + length;
  }
  // Catches bytes after the final block as well as a final block whose length runs past the end of
  // the stream.
  EXPECT_EQ(at, stream.size());
  return lengths;
}

TEST(DeflateEngine, IncompressibleDataGoesIntoStoredBlocks) {
  Bytes input = randomBytes(200000, 11);
  Bytes output = deflate(input);
  std::vector<size_t> lengths = storedBlockLengths(output);
  size_t total = 0;
  for (size_t length : lengths) total += length;
  // A block covers at most one symbol buffer of 32,767 symbols (a few of them short matches).
  EXPECT_LE(lengths.size(), input.size() / 32767 + 1);
  EXPECT_EQ(total, input.size());
  // Stored blocks cost exactly their headers. With the limit of 200000 / 32767 + 1 = 7 blocks, the
  // output is at most 200,035 bytes.
  EXPECT_EQ(output.size(), input.size() + 5 * lengths.size());
}

// A minimal inflater that records the symbols of a stream (fixed and dynamic blocks).
class SymbolRecorder {
 public:
  struct Symbol {
    uint32_t length;  // 0 for a literal
    uint32_t distanceOrLiteral;
  };
  explicit SymbolRecorder(const Bytes& stream) : stream_(stream) {}

  // Reads block after block until the final one or the first error. Position and symbols are not
  // reset, so an object is good for one run. After an error the symbols read so far are still
  // returned, with the test marked as failed.
  std::vector<Symbol> run() {
    bool final = false;
    while (!final && !failed_) {
      final = bits(1);
      uint32_t type = bits(2);
      if (type == 1) {
        // The fixed code has no lengths to read from the stream. Distance codes 30 and 31 are left
        // out of the table, so decode fails on them.
        std::vector<uint8_t> literal(288), distance(30, 5);
        for (int s = 0; s < 288; ++s) literal[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        block(literal, distance);
      } else if (type == 2) {
        dynamicBlock();
      } else {
        failed_ = true;  // stored blocks are not expected where this recorder is used
      }
    }
    EXPECT_FALSE(failed_);
    return symbols_;
  }

 private:
  // Takes the lowest bit of a byte first and puts the first bit read lowest in the value: 1, 0, 1
  // gives 5. Past the end it sets failed_ and returns 0, so a caller must look at failed_ before
  // it trusts a value. A count of 0 reads nothing.
  uint32_t bits(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      if (bitPosition_ / 8 >= stream_.size()) {
        failed_ = true;
        return 0;
      }
      value |= ((stream_[bitPosition_ / 8] >> (bitPosition_ % 8)) & 1u) << i;
      ++bitPosition_;
    }
    return value;
  }
  // A canonical code: the number of codes of each length and the symbols in code order.
  struct Code {
    std::vector<int> count = std::vector<int>(16);
    std::vector<int> symbols;
  };
  // Orders the symbols by code length and then by value, which is all a canonical code needs.
  // Symbols of length 0 are not in the code. Lengths must be at most 15, the last index of count.
  static Code makeCode(const std::vector<uint8_t>& lengths) {
    Code code;
    for (uint8_t length : lengths) code.count[length]++;
    code.count[0] = 0;
    for (int length = 1; length <= 15; ++length)
      for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] == length) code.symbols.push_back(static_cast<int>(s));
    return code;
  }
  // Code bits arrive highest first, so the value grows by one bit per round and is compared with
  // the first code of that length. For lengths 1, 2, 2 and the bits 1, 0: value 1 is not below
  // count 1, so index becomes 1 and first 2; then value 2 gives symbols[1 + 2 - 2], symbol 1.
  int decode(const Code& code) {
    int value = 0, first = 0, index = 0;
    for (int length = 1; length <= 15; ++length) {
      value |= bits(1);
      int count = code.count[length];
      if (value - first < count) return code.symbols[index + value - first];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    failed_ = true;
    return -1;
  }
  void dynamicBlock() {
    // The three counts are read in the order of their declarations, which is their order in the
    // stream.
    int literalCount = bits(5) + 257, distanceCount = bits(5) + 1, lengthCodes = bits(4) + 4;
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::vector<uint8_t> codeLengths(19);
    // Lengths that are not sent stay 0, so their symbols are not part of the code.
    for (int i = 0; i < lengthCodes; ++i) codeLengths[order[i]] = bits(3);
    Code codeLengthCode = makeCode(codeLengths);
    std::vector<uint8_t> all;
    // Literal and distance lengths form one sequence, and a repeat may run from the first part
    // into the second. They are therefore collected together and split afterwards.
    while (static_cast<int>(all.size()) < literalCount + distanceCount && !failed_) {
      int symbol = decode(codeLengthCode);
      if (symbol < 16) {
        all.push_back(symbol);
      } else if (symbol == 16) {
        uint8_t previous = all.empty() ? 0 : all.back();
        all.insert(all.end(), 3 + bits(2), previous);
      } else if (symbol == 17) {
        all.insert(all.end(), 3 + bits(3), 0);
      } else {
        all.insert(all.end(), 11 + bits(7), 0);
      }
    }
    // A repeat can overshoot the announced number, so the size must match exactly. After a failed
    // decode the list may also end in 255, the -1 cut to a byte, which must not reach makeCode.
    if (failed_ || static_cast<int>(all.size()) != literalCount + distanceCount) {
      failed_ = true;
      return;
    }
    std::vector<uint8_t> literal(all.begin(), all.begin() + literalCount);
    std::vector<uint8_t> distance(all.begin() + literalCount, all.end());
    block(literal, distance);
  }
  void block(const std::vector<uint8_t>& literalLengths, const std::vector<uint8_t>& distanceLengths) {
    Code literal = makeCode(literalLengths), distance = makeCode(distanceLengths);
    static const uint16_t lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const uint8_t lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                            2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (;;) {
      int symbol = decode(literal);
      if (failed_ || symbol == 256) return;
      // The fixed code also has symbols 286 and 287, for which the two tables of 29 entries have
      // no place.
      if (symbol > 285) {
        failed_ = true;
        return;
      }
      if (symbol < 256) {
        symbols_.push_back({0, static_cast<uint32_t>(symbol)});
        continue;
      }
      // Symbol 266 has index 9, so base 13 and one extra bit: length 13 or 14.
      uint32_t length = lengthBase[symbol - 257] + bits(lengthExtra[symbol - 257]);
      int code = decode(distance);
      if (failed_ || code > 29) {
        failed_ = true;
        return;
      }
      // From code 4 on, two codes share each number of extra bits. Code 5 has (5 - 2) / 2 = 1
      // extra bit and base (3 << 1) + 1 = 7, so it stands for 7 or 8.
      uint32_t extra = code < 4 ? 0 : (code - 2) / 2;
      uint32_t base = code < 4 ? code + 1 : ((2 + (code & 1)) << extra) + 1;
      symbols_.push_back({length, base + bits(extra)});
    }
  }

  // A reference, so the stream must live until run returns. A temporary passed in the same
  // expression does, and the symbols are returned by value.
  const Bytes& stream_;
  size_t bitPosition_ = 0;
  bool failed_ = false;
  std::vector<Symbol> symbols_;
};

TEST(DeflateEngine, LongRunIsMatchesOf258AtDistanceOne) {
  const uint32_t matches = 2000;
  // One literal, then matches of the greatest length: 1 + 258 * 2000 = 516,001 bytes, with no
  // remainder that would need a shorter match at the end.
  Bytes input(1 + 258 * matches, 'z');
  std::vector<SymbolRecorder::Symbol> symbols = SymbolRecorder(deflate(input)).run();
  ASSERT_EQ(symbols.size(), 1 + matches);
  EXPECT_EQ(symbols[0].length, 0u);
  EXPECT_EQ(symbols[0].distanceOrLiteral, uint32_t('z'));
  for (uint32_t i = 1; i <= matches; ++i) {
    ASSERT_EQ(symbols[i].length, 258u) << "symbol " << i;
    ASSERT_EQ(symbols[i].distanceOrLiteral, 1u) << "symbol " << i;
  }
}

TEST(DeflateEngine, MatchesNeverReachBeyondTheWindow) {
  // Both texts have the same seed and are equal, but the first lies 140,000 bytes before the
  // second, far out of reach of a match.
  Bytes input = concat(concat(englishLikeText(100000, 12), randomBytes(40000, 13)), englishLikeText(100000, 12));
  size_t position = 0;
  for (const auto& symbol : SymbolRecorder(deflate(input)).run()) {
    if (symbol.length) {
      // Must come before the comparison of the bytes, where a distance beyond the start would make
      // the unsigned index wrap.
      ASSERT_GE(position, symbol.distanceOrLiteral);
      ASSERT_LE(symbol.distanceOrLiteral, 32506u);
      ASSERT_GE(symbol.length, 3u);
      // The matched bytes are really there.
      for (uint32_t i = 0; i < symbol.length; ++i)
        ASSERT_EQ(input[position + i], input[position - symbol.distanceOrLiteral + i]);
      position += symbol.length;
    } else {
      ASSERT_EQ(input[position], symbol.distanceOrLiteral);
      ++position;
    }
  }
  // The lengths must add up to the whole input, so a stream that ends early fails even when its
  // symbols are right.
  EXPECT_EQ(position, input.size());
}

}  // namespace
