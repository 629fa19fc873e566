// DeflateEngine: lazy-matching hash-chain compressor writing RFC 1951 blocks.
//
// Terms follow the format: a "symbol" is a literal byte or a (length, distance) match; a block
// holds the symbols of one buffer, coded stored (type 0), with the fixed codes (type 1) or with
// codes built for the block (type 2). Codes are sent least significant bit first, so every
// Huffman code is kept bit-reversed.
#include "DeflateEngine.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

namespace {

// Byte comparisons by whole words rely on the first byte being the lowest.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the matcher compares little-endian words");

constexpr int kLevel = 8;
// Matcher parameters of level 8.
constexpr uint32_t kGoodLength = 32;
constexpr uint32_t kMaxLazyLength = 128;
constexpr uint32_t kNiceLength = 258;
constexpr uint32_t kMaxChain = 1024;

constexpr uint32_t kWindowSize = 32768;  // the Deflate window
constexpr uint32_t kWindowMask = kWindowSize - 1;
constexpr uint32_t kSlidingWindowSize = 2 * kWindowSize;
constexpr uint32_t kHashSize = 32768;
constexpr uint32_t kHashMask = kHashSize - 1;
constexpr uint32_t kMinMatch = 3;
constexpr uint32_t kMaxMatch = 258;
constexpr uint32_t kMinLookahead = kMaxMatch + kMinMatch + 1;
constexpr uint32_t kMaxDistance = kWindowSize - kMinLookahead;
constexpr uint32_t kTooFar = 4096;
// The match comparison reads whole 8-byte words, up to this far past the current position.
constexpr uint32_t kWindowPadding = kMaxMatch + 16;

constexpr uint32_t kSymbolBufferSize = 32768;
constexpr uint32_t kMaxStoredLength = 65535;

constexpr int kLiteralLengthCodes = 286;
constexpr int kLiteralLengthAlphabet = 288;  // with the two codes only the fixed tree defines
constexpr int kDistanceCodes = 30;
constexpr int kCodeLengthCodes = 19;
constexpr int kMaxBits = 15;
constexpr int kMaxCodeLengthBits = 7;
constexpr int kEndOfBlock = 256;
constexpr int kRepeatPrevious = 16;  // 3-6 copies of the previous length, 2 extra bits
constexpr int kRepeatZero3 = 17;     // 3-10 zero lengths, 3 extra bits
constexpr int kRepeatZero11 = 18;    // 11-138 zero lengths, 7 extra bits

constexpr uint8_t kLengthExtraBits[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kDistanceExtraBits[kDistanceCodes] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr uint16_t kDistanceBase[kDistanceCodes] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                    1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385,
                                                    24577};
constexpr uint8_t kCodeLengthOrder[kCodeLengthCodes] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr uint8_t kCodeLengthExtraBits[kCodeLengthCodes] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};

uint32_t reverseBits(uint32_t code, int length) {
  uint32_t reversed = 0;
  for (int i = 0; i < length; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1);
  return reversed;
}

// Canonical codes (bit-reversed for sending) for the given code lengths.
void assignCodes(const uint8_t* lengths, int count, uint16_t* codes) {
  uint32_t lengthCount[kMaxBits + 1] = {};
  for (int s = 0; s < count; ++s) lengthCount[lengths[s]]++;
  lengthCount[0] = 0;
  uint32_t nextCode[kMaxBits + 1] = {};
  uint32_t code = 0;
  for (int bits = 1; bits <= kMaxBits; ++bits) nextCode[bits] = code = (code + lengthCount[bits - 1]) << 1;
  for (int s = 0; s < count; ++s) {
    int length = lengths[s];
    codes[s] = length ? static_cast<uint16_t>(reverseBits(nextCode[length]++, length)) : 0;
  }
}

// The tables shared by every engine: fixed trees and the symbol-to-code maps.
struct StaticTables {
  uint8_t lengthCode[256];    // match length minus 3 -> length code index (0..28)
  uint8_t distanceCode[512];  // distance minus 1, folded as in distanceCodeOf -> distance code
  uint8_t fixedLiteralLengths[kLiteralLengthAlphabet];
  uint16_t fixedLiteralCodes[kLiteralLengthAlphabet];
  uint8_t fixedDistanceLengths[kDistanceCodes];
  uint16_t fixedDistanceCodes[kDistanceCodes];

  StaticTables() {
    for (int code = 0; code < 28; ++code)
      for (int n = 0; n < (1 << kLengthExtraBits[code]); ++n) lengthCode[kLengthBase[code] - 3 + n] = code;
    lengthCode[255] = 28;  // length 258 has a code of its own
    for (int code = 0; code < kDistanceCodes; ++code) {
      for (int n = 0; n < (1 << kDistanceExtraBits[code]); ++n) {
        uint32_t distance = kDistanceBase[code] - 1u + n;
        if (distance < 256)
          distanceCode[distance] = code;
        else
          distanceCode[256 + (distance >> 7)] = code;
      }
    }
    for (int s = 0; s < kLiteralLengthAlphabet; ++s)
      fixedLiteralLengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    assignCodes(fixedLiteralLengths, kLiteralLengthAlphabet, fixedLiteralCodes);
    std::fill(std::begin(fixedDistanceLengths), std::end(fixedDistanceLengths), 5);
    assignCodes(fixedDistanceLengths, kDistanceCodes, fixedDistanceCodes);
  }

  uint32_t distanceCodeOf(uint32_t distanceMinusOne) const {
    return distanceMinusOne < 256 ? distanceCode[distanceMinusOne] : distanceCode[256 + (distanceMinusOne >> 7)];
  }
};

const StaticTables& staticTables() {
  static const StaticTables tables;
  return tables;
}

// Huffman code lengths for `frequencies`, none longer than `maxBits`; the result is the
// highest symbol with a code. At least two symbols always get a code, so that every tree is a
// complete prefix code, as inflaters require.
int buildCodeLengths(const uint32_t* frequencies, int count, int maxBits, uint8_t* lengths) {
  struct Leaf {
    uint32_t weight;
    int symbol;
  };
  Leaf leaves[kLiteralLengthAlphabet];
  int leafCount = 0;
  for (int s = 0; s < count; ++s) {
    lengths[s] = 0;
    if (frequencies[s]) leaves[leafCount++] = {frequencies[s], s};
  }
  for (int s = 0; leafCount < 2 && s < count; ++s)
    if (!frequencies[s]) leaves[leafCount++] = {1, s};
  int maxCode = 0;
  for (int i = 0; i < leafCount; ++i) maxCode = std::max(maxCode, leaves[i].symbol);
  std::sort(leaves, leaves + leafCount, [](const Leaf& a, const Leaf& b) {
    return a.weight != b.weight ? a.weight < b.weight : a.symbol < b.symbol;
  });

  // Two-queue construction: leaves in weight order, inner nodes in the order they are made
  // (their weights never decrease). Nodes 0..leafCount-1 are the leaves.
  uint32_t weight[2 * kLiteralLengthAlphabet];
  int parent[2 * kLiteralLengthAlphabet];
  for (int i = 0; i < leafCount; ++i) weight[i] = leaves[i].weight;
  int nextLeaf = 0, nextInner = leafCount, innerEnd = leafCount;
  auto takeSmallest = [&]() {
    if (nextLeaf < leafCount && (nextInner == innerEnd || weight[nextLeaf] <= weight[nextInner])) return nextLeaf++;
    return nextInner++;
  };
  while (innerEnd < 2 * leafCount - 1) {
    int a = takeSmallest();
    int b = takeSmallest();
    weight[innerEnd] = weight[a] + weight[b];
    parent[a] = parent[b] = innerEnd;
    ++innerEnd;
  }
  int depth[2 * kLiteralLengthAlphabet];
  depth[innerEnd - 1] = 0;
  for (int node = innerEnd - 2; node >= 0; --node) depth[node] = depth[parent[node]] + 1;

  int deepest = 0;
  for (int i = 0; i < leafCount; ++i) deepest = std::max(deepest, depth[i]);
  if (deepest > maxBits) {
    // Limit the lengths without breaking completeness: two leaves of the deepest level give
    // their parent's place to one of them, the other becomes the sibling of a leaf moved one
    // level down from the deepest level that still has room. The Kraft sum never changes.
    std::vector<uint32_t> lengthCount(deepest + 1);
    for (int i = 0; i < leafCount; ++i) lengthCount[depth[i]]++;
    for (int bits = deepest; bits > maxBits; --bits) {
      while (lengthCount[bits] > 0) {
        int shorter = bits - 2;
        while (lengthCount[shorter] == 0) --shorter;
        lengthCount[bits] -= 2;
        lengthCount[bits - 1]++;
        lengthCount[shorter + 1] += 2;
        lengthCount[shorter]--;
      }
    }
    // The least frequent leaves (first in `leaves`) take the longest codes.
    int leaf = 0;
    for (int bits = maxBits; bits >= 1; --bits)
      for (uint32_t n = 0; n < lengthCount[bits]; ++n) depth[leaf++] = bits;
  }
  // A complete prefix code within the limit: the Kraft sum of the lengths is exactly one.
  assert(leafCount >= 2);
  assert([&] {
    uint64_t kraft = 0;
    for (int i = 0; i < leafCount; ++i) {
      if (depth[i] < 1 || depth[i] > maxBits) return false;
      kraft += uint64_t(1) << (maxBits - depth[i]);
    }
    return kraft == uint64_t(1) << maxBits;
  }());
  for (int i = 0; i < leafCount; ++i) lengths[leaves[i].symbol] = static_cast<uint8_t>(depth[i]);
  return maxCode;
}

// One code-length symbol of a tree description, with the value of its extra bits.
struct CodeLengthToken {
  uint8_t symbol;
  uint8_t extra;
};

// Run-length codes the code lengths of one tree (symbols 0..maxCode) into `tokens`.
void describeTree(const uint8_t* lengths, int maxCode, std::vector<CodeLengthToken>& tokens) {
  int previous = -1;
  int n = 0;
  while (n <= maxCode) {
    int length = lengths[n];
    int run = 1;
    while (n + run <= maxCode && lengths[n + run] == length) ++run;
    n += run;
    if (length == 0) {
      while (run >= 11) {
        int take = std::min(run, 138);
        tokens.push_back({kRepeatZero11, static_cast<uint8_t>(take - 11)});
        run -= take;
      }
      if (run >= 3) {
        tokens.push_back({kRepeatZero3, static_cast<uint8_t>(run - 3)});
        run = 0;
      }
    } else {
      if (length != previous) {
        tokens.push_back({static_cast<uint8_t>(length), 0});
        --run;
      }
      while (run >= 3) {
        int take = std::min(run, 6);
        tokens.push_back({kRepeatPrevious, static_cast<uint8_t>(take - 3)});
        run -= take;
      }
    }
    for (; run > 0; --run) tokens.push_back({static_cast<uint8_t>(length), 0});
    previous = length;
  }
}

}  // namespace

struct DeflateEngine::State {
  const StaticTables& tables = staticTables();

  // Sliding window and hash chains. Heads and links hold a window position plus one, so that
  // 0 can mean "empty" while the string at position 0 can still be matched.
  //
  // The chain walk is bound by the latency of each link load, so the links are laid out for
  // it: both link tables are indexed by the link value itself (no masking on the way), and
  // beside the link to the previous string of the same hash (hashChain) each string keeps the
  // link two strings back (hashChainSkip), which lets the walk follow the odd and the even
  // candidates as two independent load chains. Only the lower half of each table is moved
  // when the window slides; an upper entry is always written again before it is read.
  std::vector<uint8_t> window = std::vector<uint8_t>(kSlidingWindowSize + kWindowPadding);
  std::vector<uint16_t> hashHead = std::vector<uint16_t>(kHashSize);
  std::vector<uint16_t> hashChain = std::vector<uint16_t>(kSlidingWindowSize);
  std::vector<uint16_t> hashChainSkip = std::vector<uint16_t>(kSlidingWindowSize);
  uint32_t position = 0;  // the current position ("strstart")
  uint32_t lookahead = 0;
  uint32_t matchStart = 0;
  int64_t blockStart = 0;  // negative once the block's first bytes have slid out of the window
  bool endOfInput = false;
  const ReadCallback* read = nullptr;

  // Symbols of the current block: a literal has distance 0.
  std::vector<uint8_t> symbolLengthOrLiteral = std::vector<uint8_t>(kSymbolBufferSize);
  std::vector<uint16_t> symbolDistance = std::vector<uint16_t>(kSymbolBufferSize);
  uint32_t symbolCount = 0;
  uint32_t matchCount = 0;
  uint32_t literalLengthFrequency[kLiteralLengthAlphabet] = {};
  uint32_t distanceFrequency[kDistanceCodes] = {};

  // Bit output: bits wait in the accumulator, whole bytes go to the caller's buffer.
  uint8_t* output = nullptr;
  size_t outputCapacity = 0;
  size_t outputFill = 0;
  FlushCallback flush;
  uint64_t bitAccumulator = 0;
  uint32_t bitCount = 0;
  uint64_t bytesOut = 0;

  const char* error = nullptr;

  // --- bit output ---------------------------------------------------------------------------
  uint64_t bitsWritten() const { return (bytesOut + outputFill) * 8 + bitCount; }

  void flushOutput() {
    if (outputFill) {
      bytesOut += outputFill;
      flush(output, outputFill);
      outputFill = 0;
    }
  }
  void putByte(uint8_t byte) {
    if (outputFill == outputCapacity) flushOutput();
    output[outputFill++] = byte;
  }
  // At most 32 bits at a time.
  void putBits(uint32_t value, uint32_t count) {
    assert(count <= 32 && bitCount < 32);
    bitAccumulator |= uint64_t(value) << bitCount;
    bitCount += count;
    if (bitCount >= 32) {
      if (outputCapacity - outputFill < 4) flushOutput();
      uint8_t* out = output + outputFill;
      out[0] = uint8_t(bitAccumulator);
      out[1] = uint8_t(bitAccumulator >> 8);
      out[2] = uint8_t(bitAccumulator >> 16);
      out[3] = uint8_t(bitAccumulator >> 24);
      outputFill += 4;
      bitAccumulator >>= 32;
      bitCount -= 32;
    }
  }
  // Pads the pending bits with zeros to a byte boundary and writes them out.
  void alignToByte() {
    while (bitCount > 0) {
      putByte(uint8_t(bitAccumulator));
      bitAccumulator >>= 8;
      bitCount = bitCount > 8 ? bitCount - 8 : 0;
    }
    bitAccumulator = 0;
  }
  void putBytes(const uint8_t* data, size_t count) {
    while (count) {
      if (outputFill == outputCapacity) flushOutput();
      size_t take = std::min(count, outputCapacity - outputFill);
      std::memcpy(output + outputFill, data, take);
      outputFill += take;
      data += take;
      count -= take;
    }
  }

  // --- window and matcher -------------------------------------------------------------------
  static uint32_t hashAt(const uint8_t* p) { return ((uint32_t(p[0]) << 10) ^ (uint32_t(p[1]) << 5) ^ p[2]) & kHashMask; }

  // Enters the string at `at` into its hash chain; the result is the chain's previous head
  // (a position plus one, 0 for none), and `following` the link after that head.
  uint32_t insertString(uint32_t at, uint32_t& following) {
    const uint32_t hash = hashAt(&window[at]);
    const uint32_t head = hashHead[hash];
    const uint32_t link = at + 1;
    hashChain[link] = static_cast<uint16_t>(head);
    // The entry of a head too far back may be stale; the walk never gets past such a head.
    following = hashChain[head];
    hashChainSkip[link] = static_cast<uint16_t>(following);
    hashHead[hash] = static_cast<uint16_t>(link);
    return head;
  }

  // Enters the strings at `first` .. `last` into their chains, exactly as insertString one
  // after another. Consecutive strings of one hash (a run of one byte, mostly) take their head
  // and skip link from registers, so that a long run does not wait on its own stores.
  void insertStrings(uint32_t first, uint32_t last) {
    if (first > last) return;
    uint16_t* const chain = hashChain.data();
    uint16_t* const skip = hashChainSkip.data();
    uint16_t* const heads = hashHead.data();
    uint32_t hash = hashAt(&window[first]);
    uint32_t head = heads[hash];
    uint32_t headFollowing = chain[head];
    for (uint32_t at = first;; ++at) {
      const uint32_t link = at + 1;
      chain[link] = static_cast<uint16_t>(head);
      skip[link] = static_cast<uint16_t>(headFollowing);
      if (at == last) {
        heads[hash] = static_cast<uint16_t>(link);
        return;
      }
      // From the string's own bytes, not rolled from the previous hash: no chain from one
      // string's hash to the next.
      const uint32_t next = hashAt(&window[at + 1]);
      if (next == hash) {
        headFollowing = head;
        head = link;
      } else {
        heads[hash] = static_cast<uint16_t>(link);
        hash = next;
        head = heads[hash];
        headFollowing = chain[head];
      }
    }
  }

  // Whether the search from `chainHead` and `second` (just returned by insertString for the
  // current position) with no match known yet can only come back empty: neither of the first two
  // candidates in reach agrees on three bytes and no third one is in reach. The answer is
  // worked out without branches, so that data without repeats does not pay a mispredicted
  // branch on every false candidate; when it is not sure, the full search decides.
  bool surelyNoMatch(uint32_t chainHead, uint32_t second) const {
    const uint8_t* const base = window.data();
    // The walk's bound on links; the head itself is in reach down to one less.
    const uint32_t linkLimit = position > kMaxDistance ? position - kMaxDistance + 1 : 0;
    const uint32_t headLimit = linkLimit - (linkLimit != 0);
    const uint32_t scanStart = load32(base + position) & 0x00FFFFFFu;
    const uint32_t third = hashChainSkip[chainHead];
    // All-ones masks rather than conditions, so that every load is made and no branch is.
    const uint32_t firstValid = 0u - uint32_t(chainHead > headLimit);
    const uint32_t secondValid = firstValid & (0u - uint32_t(second > linkLimit));
    const uint32_t thirdValid = secondValid & (0u - uint32_t(third > linkLimit));
    auto agrees = [&](uint32_t link, uint32_t valid) {
      const uint32_t bytes = load32(base + ((link - 1) & valid)) & 0x00FFFFFFu;
      return valid & (0u - uint32_t(bytes == scanStart));
    };
    return (agrees(chainHead, firstValid) | agrees(second, secondValid) | thirdValid) == 0;
  }

  void slideWindow() {
    std::memmove(&window[0], &window[kWindowSize], position + lookahead - kWindowSize);
    matchStart -= kWindowSize;
    position -= kWindowSize;
    blockStart -= kWindowSize;
    auto slidLink = [](uint16_t link) { return link > kWindowSize ? static_cast<uint16_t>(link - kWindowSize) : 0; };
    // A loop of a known count, which the compiler turns into vector instructions.
    uint16_t* const heads = hashHead.data();
    for (uint32_t hash = 0; hash < kHashSize; ++hash) heads[hash] = slidLink(heads[hash]);
    // A link's entries move down with the string they belong to.
    for (std::vector<uint16_t>* table : {&hashChain, &hashChainSkip}) {
      uint16_t* entries = table->data();
      for (uint32_t link = 0; link < kWindowSize; ++link) entries[link] = slidLink(entries[link + kWindowSize]);
      entries[0] = 0;  // the entry of "empty", read when an empty head is entered
    }
  }

  // Tops the window up from the input, sliding it first when the position nears its end.
  void fillWindow() {
    if (position >= kWindowSize + kMaxDistance) slideWindow();
    while (!endOfInput) {
      uint32_t free = kSlidingWindowSize - position - lookahead;
      if (free == 0) break;
      uint32_t got = (*read)(&window[position + lookahead], free);
      if (got == 0 || got == kEndOfInput) {
        endOfInput = true;
      } else if (got > free) {
        error = "read callback returned more bytes than asked for";
        endOfInput = true;
      } else {
        lookahead += got;
      }
    }
  }

  static uint32_t matchLength(const uint8_t* a, const uint8_t* b) {
    uint32_t length = 0;
    while (length < kMaxMatch) {
      uint64_t x, y;
      std::memcpy(&x, a + length, 8);
      std::memcpy(&y, b + length, 8);
      if (uint64_t difference = x ^ y) {
        length += __builtin_ctzll(difference) >> 3;
        return std::min(length, kMaxMatch);
      }
      length += 8;
    }
    return kMaxMatch;
  }

  static uint32_t load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
  }

  // One walk along a hash chain: the candidate under comparison and the one after it. The one
  // after that comes from the skip link of the current one, so each load has two candidates'
  // time to arrive. Links are followed strictly in chain order, so every link used was valid
  // when it was stored.
  struct ChainWalk {
    const uint16_t* chain;
    const uint16_t* skip;
    uint32_t link;
    uint32_t following;
    uint32_t chainLength;  // candidates still allowed, the current one included
    uint32_t linkLimit;    // links at or below it are empty or too far back

    // Moves on to the next candidate; false when the search ends.
    bool advance() {
      if (following <= linkLimit || --chainLength == 0) return false;
      const uint32_t afterFollowing = skip[link];
      link = following;
      following = afterFollowing;
      return true;
    }
  };

  // The longest match at the current position along the chain from `chainHead` (a position
  // plus one), longer than `bestLength`; its start goes to matchStart. The result is never
  // more than the lookahead.
  uint32_t longestMatch(uint32_t chainHead, uint32_t bestLength) {
    const uint8_t* const base = window.data();
    const uint8_t* const scan = base + position;
    ChainWalk walk{hashChain.data(),
                   hashChainSkip.data(),
                   chainHead,
                   hashChain[chainHead],
                   bestLength >= kGoodLength ? kMaxChain / 4 : kMaxChain,
                   position > kMaxDistance ? position - kMaxDistance + 1 : 0};
    const uint32_t nice = std::min(kNiceLength, lookahead);
    uint32_t bestStart = matchStart;
    // Until a first match is found, only the three bytes of a minimum match must agree (the
    // low three bytes of a little-endian word). Most searches in data that hardly repeats end
    // here, so this part stays in the caller's loop.
    if (bestLength < kMinMatch) {
      const uint32_t scanStart = load32(scan) & 0x00FFFFFFu;
      for (;;) {
        const uint8_t* const match = base + (walk.link - 1);
        if ((load32(match) & 0x00FFFFFFu) == scanStart) {
          bestStart = walk.link - 1;
          bestLength = matchLength(scan, match);
          if (bestLength >= nice || !walk.advance()) {
            matchStart = bestStart;
            return std::min(bestLength, lookahead);
          }
          break;
        }
        if (!walk.advance()) return std::min(bestLength, lookahead);
      }
    }
    bestLength = longerMatch(walk, scan, base, nice, bestLength, bestStart);
    matchStart = bestStart;
    return std::min(bestLength, lookahead);
  }

  // The rest of a walk once a match of `bestLength` (at least 3) is known. Out of line, so that
  // the long walks of repetitive data keep all their values in registers.
  __attribute__((noinline)) static uint32_t longerMatch(ChainWalk walk, const uint8_t* scan, const uint8_t* base,
                                                        uint32_t nice, uint32_t bestLength, uint32_t& bestStart) {
    // A candidate can only beat the best match if it agrees with the current position on the
    // first four bytes and on the four bytes that end one past the best length: those words
    // are compared first, the bytes one by one only for the survivors.
    const uint32_t scanStart = load32(scan);
    uint32_t scanEnd = load32(scan + bestLength - 3);
    do {
      const uint8_t* const match = base + (walk.link - 1);
      if (load32(match + bestLength - 3) != scanEnd || load32(match) != scanStart) continue;
      const uint32_t length = matchLength(scan, match);
      if (length > bestLength) {
        bestStart = walk.link - 1;
        bestLength = length;
        if (length >= nice) break;
        scanEnd = load32(scan + bestLength - 3);
      }
    } while (walk.advance());
    return bestLength;
  }

  // --- symbols ------------------------------------------------------------------------------
  // Both tally functions answer whether the block must be flushed now.
  bool tallyLiteral(uint8_t literal) {
    // A full buffer is flushed at once, so a symbol always has its slot.
    assert(symbolCount < kSymbolBufferSize - 1);
    symbolLengthOrLiteral[symbolCount] = literal;
    symbolDistance[symbolCount] = 0;
    ++symbolCount;
    literalLengthFrequency[literal]++;
    return blockIsFull();
  }
  bool tallyMatch(uint32_t distance, uint32_t length) {
    if (distance < 1 || distance > kWindowSize || length < kMinMatch || length > kMaxMatch) {
      error = "match out of bounds";
      return false;
    }
    assert(symbolCount < kSymbolBufferSize - 1);
    symbolLengthOrLiteral[symbolCount] = static_cast<uint8_t>(length - kMinMatch);
    symbolDistance[symbolCount] = static_cast<uint16_t>(distance);
    ++symbolCount;
    ++matchCount;
    literalLengthFrequency[257 + tables.lengthCode[length - kMinMatch]]++;
    distanceFrequency[tables.distanceCodeOf(distance - 1)]++;
    return blockIsFull();
  }
  bool blockIsFull() const {
    if (symbolCount == kSymbolBufferSize - 1) return true;
    // Cut a block early where it already compresses well and the statistics may change.
    if (kLevel > 2 && (symbolCount & 0xFFF) == 0) {
      uint64_t estimatedBits = uint64_t(symbolCount) * 8;
      for (int code = 0; code < kDistanceCodes; ++code)
        estimatedBits += uint64_t(distanceFrequency[code]) * (5 + kDistanceExtraBits[code]);
      uint64_t inputBytes = uint64_t(int64_t(position) - blockStart);
      if (matchCount < symbolCount / 2 && estimatedBits / 8 < inputBytes / 2) return true;
    }
    return false;
  }

  void resetBlock() {
    symbolCount = 0;
    matchCount = 0;
    std::fill(std::begin(literalLengthFrequency), std::end(literalLengthFrequency), 0);
    std::fill(std::begin(distanceFrequency), std::end(distanceFrequency), 0);
    literalLengthFrequency[kEndOfBlock] = 1;
  }

  // Bits of the block's symbols under the given code lengths, end-of-block included.
  uint64_t dataBits(const uint8_t* literalLengths, const uint8_t* distanceLengths) const {
    uint64_t bits = 0;
    for (int s = 0; s < kLiteralLengthCodes; ++s) {
      uint32_t extra = s > kEndOfBlock ? kLengthExtraBits[s - 257] : 0;
      bits += uint64_t(literalLengthFrequency[s]) * (literalLengths[s] + extra);
    }
    for (int d = 0; d < kDistanceCodes; ++d)
      bits += uint64_t(distanceFrequency[d]) * (distanceLengths[d] + kDistanceExtraBits[d]);
    return bits;
  }

  void sendSymbols(const uint16_t* literalCodes, const uint8_t* literalLengths, const uint16_t* distanceCodes,
                   const uint8_t* distanceLengths) {
    for (uint32_t i = 0; i < symbolCount; ++i) {
      uint32_t distance = symbolDistance[i];
      uint32_t value = symbolLengthOrLiteral[i];
      if (distance == 0) {
        putBits(literalCodes[value], literalLengths[value]);
        continue;
      }
      uint32_t lengthCode = tables.lengthCode[value];
      uint32_t symbol = 257 + lengthCode;
      putBits(literalCodes[symbol] | ((value + kMinMatch - kLengthBase[lengthCode]) << literalLengths[symbol]),
              literalLengths[symbol] + kLengthExtraBits[lengthCode]);
      uint32_t distanceCode = tables.distanceCodeOf(distance - 1);
      putBits(distanceCodes[distanceCode] | ((distance - kDistanceBase[distanceCode]) << distanceLengths[distanceCode]),
              distanceLengths[distanceCode] + kDistanceExtraBits[distanceCode]);
    }
    putBits(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
  }

  void sendStoredBlocks(const uint8_t* data, uint64_t length, bool last) {
    do {
      uint32_t piece = static_cast<uint32_t>(std::min<uint64_t>(length, kMaxStoredLength));
      length -= piece;
      putBits((last && length == 0) ? 1 : 0, 3);
      alignToByte();
      putByte(uint8_t(piece));
      putByte(uint8_t(piece >> 8));
      putByte(uint8_t(~piece));
      putByte(uint8_t(~piece >> 8));
      putBytes(data, piece);
      data += piece;
    } while (length > 0);
  }

  void flushBlock(bool last) {
    uint64_t storedLength = uint64_t(int64_t(position) - blockStart);

    uint8_t literalLengths[kLiteralLengthAlphabet] = {};
    uint8_t distanceLengths[kDistanceCodes] = {};
    int maxLiteralCode = buildCodeLengths(literalLengthFrequency, kLiteralLengthCodes, kMaxBits, literalLengths);
    int maxDistanceCode = buildCodeLengths(distanceFrequency, kDistanceCodes, kMaxBits, distanceLengths);
    if (maxLiteralCode < kEndOfBlock || maxLiteralCode >= kLiteralLengthCodes || maxDistanceCode >= kDistanceCodes)
      error = "tree size out of range";

    std::vector<CodeLengthToken> description;
    describeTree(literalLengths, maxLiteralCode, description);
    describeTree(distanceLengths, maxDistanceCode, description);
    uint32_t codeLengthFrequency[kCodeLengthCodes] = {};
    for (const CodeLengthToken& token : description) codeLengthFrequency[token.symbol]++;
    uint8_t codeLengthLengths[kCodeLengthCodes];
    buildCodeLengths(codeLengthFrequency, kCodeLengthCodes, kMaxCodeLengthBits, codeLengthLengths);
    int codeLengthCount = kCodeLengthCodes;
    while (codeLengthCount > 4 && codeLengthLengths[kCodeLengthOrder[codeLengthCount - 1]] == 0) --codeLengthCount;

    uint64_t descriptionBits = 5 + 5 + 4 + 3 * uint64_t(codeLengthCount);
    for (const CodeLengthToken& token : description)
      descriptionBits += codeLengthLengths[token.symbol] + kCodeLengthExtraBits[token.symbol];
    uint64_t dynamicBits = descriptionBits + dataBits(literalLengths, distanceLengths);
    uint64_t fixedBits = dataBits(tables.fixedLiteralLengths, tables.fixedDistanceLengths);
    uint64_t dynamicBytes = (dynamicBits + 10) / 8;
    uint64_t fixedBytes = (fixedBits + 10) / 8;
    uint64_t bestBytes = std::min(dynamicBytes, fixedBytes);

    uint64_t bitsBefore = bitsWritten();
    if (blockStart >= 0 && storedLength + 4 <= bestBytes) {
      sendStoredBlocks(&window[blockStart], storedLength, last);
    } else if (fixedBytes <= dynamicBytes) {
      putBits(last ? 3 : 2, 3);
      sendSymbols(tables.fixedLiteralCodes, tables.fixedLiteralLengths, tables.fixedDistanceCodes,
                  tables.fixedDistanceLengths);
      if (bitsWritten() - bitsBefore != fixedBits + 3) error = "fixed block bit count mismatch";
    } else {
      uint16_t literalCodes[kLiteralLengthAlphabet], distanceCodes[kDistanceCodes], codeLengthCodes[kCodeLengthCodes];
      assignCodes(literalLengths, kLiteralLengthAlphabet, literalCodes);
      assignCodes(distanceLengths, kDistanceCodes, distanceCodes);
      assignCodes(codeLengthLengths, kCodeLengthCodes, codeLengthCodes);
      putBits(last ? 5 : 4, 3);
      putBits(maxLiteralCode + 1 - 257, 5);
      putBits(maxDistanceCode + 1 - 1, 5);
      putBits(codeLengthCount - 4, 4);
      for (int i = 0; i < codeLengthCount; ++i) putBits(codeLengthLengths[kCodeLengthOrder[i]], 3);
      for (const CodeLengthToken& token : description) {
        putBits(codeLengthCodes[token.symbol], codeLengthLengths[token.symbol]);
        if (kCodeLengthExtraBits[token.symbol]) putBits(token.extra, kCodeLengthExtraBits[token.symbol]);
      }
      sendSymbols(literalCodes, literalLengths, distanceCodes, distanceLengths);
      if (bitsWritten() - bitsBefore != dynamicBits + 3) error = "dynamic block bit count mismatch";
    }
    if (last) alignToByte();
    resetBlock();
    blockStart = position;
  }

  // --- the lazy-matching loop -----------------------------------------------------------------
  void compress() {
    std::fill(hashHead.begin(), hashHead.end(), 0);
    std::fill(hashChain.begin(), hashChain.end(), 0);
    std::fill(hashChainSkip.begin(), hashChainSkip.end(), 0);
    position = lookahead = matchStart = 0;
    blockStart = 0;
    endOfInput = false;
    resetBlock();
    bitAccumulator = 0;
    bitCount = 0;
    bytesOut = 0;
    outputFill = 0;

    uint32_t length = kMinMatch - 1;  // the match found at the current position
    bool literalPending = false;      // the byte before the current position awaits a decision
    for (;;) {
      if (lookahead < kMinLookahead) {
        fillWindow();
        if (lookahead == 0) break;
      }
      uint32_t second = 0;
      uint32_t chainHead = lookahead >= kMinMatch ? insertString(position, second) : 0;
      uint32_t previousLength = length;
      uint32_t previousMatch = matchStart;
      length = kMinMatch - 1;
      // With no match pending, the quick test comes first: on data without repeats it is the
      // only branch of the position that depends on the chain.
      if ((previousLength >= kMinMatch || !surelyNoMatch(chainHead, second)) && chainHead != 0 &&
          previousLength < kMaxLazyLength && position - (chainHead - 1) <= kMaxDistance) {
        length = longestMatch(chainHead, previousLength);
        if (length == kMinMatch && position - matchStart > kTooFar) length = kMinMatch - 1;
      }
      if (previousLength >= kMinMatch && length <= previousLength) {
        uint32_t lastInsertable = position + lookahead - kMinMatch;
        bool full = tallyMatch(position - 1 - previousMatch, previousLength);
        // The match began at the previous position, whose string is in its chain already.
        lookahead -= previousLength - 1;
        insertStrings(position + 1, std::min(position + previousLength - 2, lastInsertable));
        position += previousLength - 1;
        literalPending = false;
        length = kMinMatch - 1;
        if (full) flushBlock(false);
      } else if (literalPending) {
        if (tallyLiteral(window[position - 1])) flushBlock(false);
        ++position;
        --lookahead;
      } else {
        literalPending = true;
        ++position;
        --lookahead;
      }
    }
    if (literalPending) tallyLiteral(window[position - 1]);
    flushBlock(true);
    flushOutput();
  }
};

DeflateEngine::DeflateEngine() : state_(std::make_unique<State>()) {}
DeflateEngine::~DeflateEngine() = default;

void DeflateEngine::SetUpBitOutput(uint8_t* buffer, size_t capacity, FlushCallback flush) {
  assert(buffer != nullptr && capacity >= 16);  // putBits writes four bytes at once
  state_->output = buffer;
  state_->outputCapacity = capacity;
  state_->outputFill = 0;
  state_->flush = std::move(flush);
  state_->bitAccumulator = 0;
  state_->bitCount = 0;
}

void DeflateEngine::InitTrees() {
  state_->resetBlock();
  state_->error = nullptr;
}

void DeflateEngine::InitMatcher(uint16_t* generalPurposeFlags) {
  if (generalPurposeFlags) *generalPurposeFlags |= kMaximumCompressionFlag;
}

uint64_t DeflateEngine::Compress(const ReadCallback& read) {
  if (!state_->output || state_->outputCapacity < 16 || !state_->flush) {
    state_->error = "bit output not set up";
    return 0;
  }
  state_->read = &read;
  state_->compress();
  state_->read = nullptr;
  return state_->bytesOut;
}

const char* DeflateEngine::Error() const { return state_->error; }
