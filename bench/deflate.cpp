// The archive writer's Deflate compressor against zlib's raw deflate and libdeflate's, all at
// level 8, over inputs of 16 MiB: a mailing-list table as a service job exports it
// (fixed-width records of names, addresses, ZIP codes and phone numbers), English-like text,
// incompressible bytes, data compressed already (the text through zlib) and zero bytes.
// Each run reports the throughput and, as counters, the compressed size and its ratio to
// the input.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "DeflateEngine.h"

namespace {

using Bytes = std::vector<uint8_t>;
// 16,777,216 bytes, a multiple of both 8 and 16384; incompressibleBytes() relies on the first for
// its whole-word writes.
constexpr size_t kInputSize = 16u << 20;

// Taking the array by reference lets the compiler deduce N, so a list can grow without a separate
// count to maintain.
template <size_t N>
const char* pick(std::mt19937& random, const char* const (&choices)[N]) {
  return choices[random() % N];
}

// Fixed-width records with space padding, the way a job table holds them.
Bytes mailingListTable() {
  static const char* const firstNames[] = {"JAMES",  "MARY",    "ROBERT", "PATRICIA", "JOHN",    "JENNIFER", "MICHAEL",
                                           "LINDA",  "WILLIAM", "ELIZABETH", "DAVID", "BARBARA", "RICHARD", "SUSAN",
                                           "JOSEPH", "JESSICA", "THOMAS", "SARAH",    "CHARLES", "KAREN",    "DANIEL",
                                           "NANCY",  "MATTHEW", "LISA",   "ANTHONY",  "BETTY",   "MARK",     "HELEN"};
  static const char* const lastNames[] = {"SMITH",  "JOHNSON",  "WILLIAMS", "BROWN",    "JONES",  "GARCIA",  "MILLER",
                                          "DAVIS",  "RODRIGUEZ", "MARTINEZ", "HERNANDEZ", "LOPEZ", "GONZALEZ", "WILSON",
                                          "ANDERSON", "THOMAS",  "TAYLOR",   "MOORE",    "JACKSON", "MARTIN", "LEE",
                                          "PEREZ",  "THOMPSON", "WHITE",    "HARRIS",   "SANCHEZ", "CLARK",  "RAMIREZ"};
  static const char* const streets[] = {"MAIN",  "OAK",     "PINE",     "MAPLE",  "CEDAR",   "ELM",    "WASHINGTON",
                                        "LAKE",  "HILL",    "PARK",     "VIEW",   "LINCOLN", "JACKSON", "RIDGE",
                                        "MILL",  "CHURCH",  "SPRING",   "NORTH",  "SUNSET",  "FOREST", "MEADOW"};
  static const char* const suffixes[] = {"ST", "AVE", "RD", "DR", "LN", "CT", "BLVD", "WAY", "PL", "CIR"};
  static const char* const cities[][2] = {{"SPRINGFIELD", "IL"}, {"FRANKLIN", "TN"},   {"GREENVILLE", "SC"},
                                          {"BRISTOL", "CT"},     {"CLINTON", "IA"},    {"FAIRVIEW", "OR"},
                                          {"SALEM", "MA"},       {"MADISON", "WI"},    {"GEORGETOWN", "TX"},
                                          {"ARLINGTON", "VA"},   {"ASHLAND", "OH"},    {"DOVER", "DE"}};
  // The fixed seed makes one build compress the same table on each run, which keeps the compressed
  // sizes comparable.
  std::mt19937 random(42);
  Bytes table;
  // The loop below can overshoot the target by at most one record, and a record is shorter than
  // 256 bytes, so the table is not reallocated while it grows.
  table.reserve(kInputSize + 256);
  char record[256];
  for (unsigned number = 1; table.size() < kInputSize; ++number) {
    // City and state are drawn as one pair, so a city keeps its own state and the repeated pair
    // stays available to the compressors as a match.
    const auto& city = cities[random() % (sizeof cities / sizeof *cities)];
    // The widths add up to 130 bytes and the listed values fit their columns, so the records stay
    // aligned. The unit is filled in about one record in four and the last column in one in three;
    // otherwise they are spaces.
    int length = std::snprintf(record, sizeof record, "%10u%-15s%-20s%5u %-12s%-5s%-8s%-20s%-2s%05u%04u(%03u)%03u-%04u%-10s",
                               number, pick(random, firstNames), pick(random, lastNames),
                               static_cast<unsigned>(random() % 9999 + 1), pick(random, streets), pick(random, suffixes),
                               random() % 4 ? "" : "APT 2B", city[0], city[1],
                               static_cast<unsigned>(random() % 99999), static_cast<unsigned>(random() % 9999),
                               static_cast<unsigned>(random() % 800 + 200), static_cast<unsigned>(random() % 1000),
                               static_cast<unsigned>(random() % 10000), random() % 3 ? "" : "NCOA");
    // Appends the printed characters without snprintf's closing zero byte.
    table.insert(table.end(), record, record + length);
  }
  // Cuts the last record to reach the exact size: 129,055 full records take 16,777,150 bytes, so
  // the 129,056th keeps its first 66.
  table.resize(kInputSize);
  return table;
}

// Words drawn with a Zipf-like law from a common vocabulary, in sentences and paragraphs.
Bytes englishText() {
  static const char* const words[] = {
      "the",     "of",      "and",     "to",       "a",       "in",      "is",       "that",    "for",     "it",
      "as",      "was",     "with",    "be",       "by",      "on",      "not",      "he",      "this",    "are",
      "or",      "his",     "from",    "at",       "which",   "but",     "have",     "an",      "had",     "they",
      "you",     "were",    "their",   "one",      "all",     "we",      "can",      "her",     "has",     "there",
      "been",    "if",      "more",    "when",     "will",    "would",   "who",      "so",      "no",      "she",
      "other",   "its",     "may",     "these",    "about",   "than",    "into",     "some",    "could",   "them",
      "time",    "only",    "new",     "people",   "two",     "what",    "first",    "also",    "after",   "any",
      "list",    "address", "record",  "street",   "service", "mail",    "change",   "order",   "city",    "letter",
      "should",  "between", "because", "through",  "country", "number",  "government", "house", "world",   "school",
      "during",  "without", "several", "together", "company", "problem", "children", "history", "morning", "answer",
      "remember", "question", "possible", "business", "different", "important", "everything", "therefore",
      "nevertheless", "understanding", "development", "particularly", "information", "experience"};
  const size_t count = sizeof words / sizeof *words;
  std::vector<double> weights(count);
  // The weight falls with a word's place in the list: "the" gets 1, "of" 1/2 and "it", the tenth,
  // 1/10. Reordering the words therefore changes the text's statistics.
  for (size_t i = 0; i < count; ++i) weights[i] = 1.0 / (i + 1);
  std::mt19937 random(7);
  // The distribution normalises the weights itself. Its algorithm is left to the standard library,
  // so the seed repeats the text within one library but need not across two.
  std::discrete_distribution<size_t> word(weights.begin(), weights.end());
  std::string text;
  text.reserve(kInputSize + 256);
  bool sentenceStart = true;
  while (text.size() < kInputSize) {
    std::string next = words[word(random)];
    // Works because the listed words begin with a lower-case ASCII letter: 't' - 'a' + 'A' is 'T'.
    if (sentenceStart) next[0] = static_cast<char>(next[0] - 'a' + 'A');
    text += next;
    sentenceStart = false;
    // One draw from 0 to 99 decides what follows the word: 0 to 6 end the sentence, 7 to 11 put a
    // comma, and the remaining 88 values a plain space.
    unsigned mark = random() % 100;
    if (mark < 7) {
      text += ".";
      sentenceStart = true;
      // About one sentence in eight also ends its paragraph.
      text += random() % 8 == 0 ? "\n\n" : " ";
    } else if (mark < 12) {
      text += ", ";
    } else {
      text += " ";
    }
  }
  text.resize(kInputSize);
  return Bytes(text.begin(), text.end());
}

Bytes incompressibleBytes() {
  std::mt19937_64 random(99);
  Bytes bytes(kInputSize);
  // Fills eight bytes per draw; the size is a multiple of 8, so the last copy ends exactly at the
  // end of the buffer.
  for (size_t i = 0; i < bytes.size(); i += 8) {
    uint64_t value = random();
    std::memcpy(&bytes[i], &value, 8);
  }
  return bytes;
}

// The English-like text deflated by zlib at level 9, repeated up to the input size.
Bytes compressedAlready() {
  const Bytes text = englishText();
  // capacity goes into compress2 as the room available and comes back as the bytes written, which
  // is why the buffer is then resized to it.
  uLongf capacity = compressBound(uLong(text.size()));
  Bytes once(capacity);
  if (compress2(once.data(), &capacity, text.data(), uLong(text.size()), 9) != Z_OK) std::abort();
  once.resize(capacity);
  Bytes bytes;
  // The repeats do not make this input compressible: a copy is far longer than Deflate's 32 KiB
  // window, so the same bytes one copy back are out of a match's reach.
  bytes.reserve(kInputSize + once.size());
  while (bytes.size() < kInputSize) bytes.insert(bytes.end(), once.begin(), once.end());
  bytes.resize(kInputSize);
  return bytes;
}

// The first call builds all five inputs, 80 MiB in total, and keeps them. The benchmarks call it
// before their timed loops, so generation is not measured. The order must match kInputNames, since
// one index selects both.
const Bytes& input(int kind) {
  static const Bytes inputs[] = {mailingListTable(), englishText(), incompressibleBytes(), compressedAlready(),
                                 Bytes(kInputSize, 0)};
  return inputs[kind];
}
const char* const kInputNames[] = {"mailing_list_table", "english_text", "incompressible", "compressed_already",
                                   "zero_bytes"};
constexpr int kInputCount = sizeof kInputNames / sizeof *kInputNames;

// Throughput counts uncompressed bytes, so the compressors are compared on equal work whatever
// their output size. A ratio of 0.25 means 16 MiB became 4 MiB; incompressible input can go
// slightly above 1.
void report(benchmark::State& state, const Bytes& data, size_t compressedSize) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
  state.counters["compressed_bytes"] = double(compressedSize);
  state.counters["ratio"] = double(compressedSize) / double(data.size());
  state.SetLabel(kInputNames[state.range(0)]);
}

// Engine and buffer are created once, outside the timing; the set-up calls inside the loop start a
// new stream on the same engine in each iteration.
void DeflateEngineLevel8(benchmark::State& state) {
  const Bytes& data = input(static_cast<int>(state.range(0)));
  DeflateEngine engine;
  std::vector<uint8_t> buffer(16384);
  size_t compressedSize = 0;
  for (auto _ : state) {
    size_t produced = 0;
    // The sink counts the bytes and drops them. It captures produced by reference, a local of this
    // iteration, so it must be replaced before the engine is used in the next one, as this call
    // does.
    engine.SetUpBitOutput(buffer.data(), buffer.size(), [&](const uint8_t* out, size_t count) {
      benchmark::DoNotOptimize(out);
      produced += count;
    });
    engine.InitTrees();
    uint16_t flags = 0;
    engine.InitMatcher(&flags);
    size_t offset = 0;
    // Supplies the input by copying into the engine's memory. Once offset reaches the end, take is
    // 0 and so is the return value, which tells the engine that no input is left.
    engine.Compress([&](uint8_t* destination, uint32_t capacity) -> uint32_t {
      // The archive writer reads its sources in pieces of at most 16 KiB.
      size_t take = std::min<size_t>({capacity, 16384, data.size() - offset});
      std::memcpy(destination, data.data() + offset, take);
      offset += take;
      return static_cast<uint32_t>(take);
    });
    if (engine.Error()) state.SkipWithError(engine.Error());
    compressedSize = produced;
  }
  report(state, data, compressedSize);
}

// Feeds zlib in the same 16 KiB pieces and collects output in the same buffer size as the engine's
// run, so neither gains from larger transfers.
void ZlibRawDeflateLevel8(benchmark::State& state) {
  const Bytes& data = input(static_cast<int>(state.range(0)));
  std::vector<uint8_t> buffer(16384);
  size_t compressedSize = 0;
  for (auto _ : state) {
    z_stream stream{};
    // Negative window bits select raw Deflate without header or checksum, which keeps the byte
    // counts comparable. The stream is set up and torn down inside the timed loop, so allocating
    // zlib's state is part of its figure.
    deflateInit2(&stream, 8, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    size_t offset = 0;
    size_t produced = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
      // deflate may stop with input left when the output buffer fills, so a new piece is offered
      // only after the last is used up. offset counts bytes handed over, not bytes compressed.
      if (stream.avail_in == 0 && offset < data.size()) {
        size_t take = std::min<size_t>(16384, data.size() - offset);
        stream.next_in = const_cast<Bytef*>(data.data() + offset);
        stream.avail_in = static_cast<uInt>(take);
        offset += take;
      }
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      // Z_FINISH starts with the call that receives the last piece, the 1024th, and stays in force
      // because offset no longer changes; zlib requires this until it returns Z_STREAM_END.
      result = deflate(&stream, offset == data.size() ? Z_FINISH : Z_NO_FLUSH);
      // avail_out is the room left, so the difference is what this call wrote: 4,000 left of
      // 16,384 means 12,384 bytes.
      produced += buffer.size() - stream.avail_out;
      benchmark::DoNotOptimize(buffer.data());
    }
    deflateEnd(&stream);
    compressedSize = produced;
  }
  report(state, data, compressedSize);
}

// libdeflate works on whole buffers: the input at once, into a buffer of its bound.
void LibdeflateLevel8(benchmark::State& state) {
  const Bytes& data = input(static_cast<int>(state.range(0)));
  // Allocated once for the whole run, so the timed loop holds compression alone.
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(8);
  if (!compressor) std::abort();
  Bytes output(libdeflate_deflate_compress_bound(compressor, data.size()));
  size_t compressedSize = 0;
  for (auto _ : state) {
    // Returns 0 when the result does not fit the output; the loop doesn't stop for that, and the
    // check after it reports the last iteration's outcome.
    compressedSize = libdeflate_deflate_compress(compressor, data.data(), data.size(), output.data(), output.size());
    benchmark::DoNotOptimize(output.data());
  }
  libdeflate_free_compressor(compressor);
  if (compressedSize == 0) state.SkipWithError("libdeflate's output did not fit its bound");
  report(state, data, compressedSize);
}

// The compressors on the same input one after the other, so that the figures sit side by side.
const bool kRegistered = [] {
  // The input is the outer loop because benchmarks run in the order of registration; one
  // registration per compressor with five arguments would group the results by compressor instead.
  // Three compressors over five inputs give 15 runs, and Arg(kind) is what the functions read back
  // as state.range(0).
  for (int kind = 0; kind < kInputCount; ++kind) {
    for (benchmark::internal::Benchmark* benchmark :
         {benchmark::RegisterBenchmark("DeflateEngineLevel8", DeflateEngineLevel8),
          benchmark::RegisterBenchmark("ZlibRawDeflateLevel8", ZlibRawDeflateLevel8),
          benchmark::RegisterBenchmark("LibdeflateLevel8", LibdeflateLevel8)})
      benchmark->Arg(kind)->Unit(benchmark::kMillisecond)->MinTime(2.0);
  }
  // The value itself has no meaning; initialising the constant is what runs the registrations,
  // before main starts.
  return true;
}();

}  // namespace
