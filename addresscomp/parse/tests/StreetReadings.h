// Helpers of the street processor tests: a line's readings as texts, one per reading.
#pragma once

#include <string>
#include <vector>

#include "cStreetProcessor.h"

namespace parse_test {

// Feeds one line to the street processor and collects its readings as strings, so that a test can
// compare a whole reading at once. ReadAll sets the input, then calls NextResult and has
// DescribeReading capture the processor's current state before the next call replaces it.
struct LineInput {
  const char* line;
  const char* state = "";
  const char* zip = "";
  const char* urbanization = "";
};

// "range|pre|name|suffix|post|unit designator|unit number|mailbox designator|mailbox number|
// box number|route or box name|urbanization|extra|type".
inline std::string DescribeReading(const cStreetProcessor& processor) {
  using P = cStreetProcessor;
  // This order is the format that expected strings rely on. An empty part still leaves its bar, so
  // the type follows the thirteenth.
  const P::Part parts[] = {P::kRange,         P::kPreDirectional, P::kStreetName,       P::kSuffix,
                           P::kPostDirectional, P::kUnitDesignator, P::kUnitNumber,     P::kMailboxDesignator,
                           P::kMailboxNumber, P::kBoxNumber,      P::kRouteName,        P::kUrbanization,
                           P::kExtraWords};
  std::string text;
  for (P::Part part : parts) text += std::string(processor.GetPart(part)) + "|";
  return text + std::to_string(processor.GetResultType());
}

inline std::vector<std::string> ReadAll(cStreetProcessor& processor, const LineInput& input, int limit = 200) {
  processor.Reset();
  processor.SetLine(input.line);
  processor.SetUrbanization(input.urbanization);
  processor.SetZip(input.zip);
  processor.SetState(input.state);
  std::vector<std::string> readings;
  while (int(readings.size()) < limit && processor.NextResult()) readings.push_back(DescribeReading(processor));
  return readings;
}

}  // namespace parse_test
