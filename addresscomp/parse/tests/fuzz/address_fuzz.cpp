// libFuzzer target: arbitrary bytes as one delivery line, read both ways the component reads a
// line: by the street processor alone (every reading walked to its end) and by the address-line
// parser (the record and every alternative). The first byte picks the state given with the line
// (none, Puerto Rico, a military state, a Canadian province). The oracle: the walk ends within
// its combination budget and hands out no more readings than combinations, every part stays
// within its capacity, a finished walk stays finished, and every record text ends within its
// field.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AddressWorkRecord.h"
#include "cAddressLineParser.h"
#include "cStreetProcessor.h"

namespace {

void check(bool condition, const char* what, const std::string& line) {
  if (condition) return;
  std::fprintf(stderr, "address_fuzz: %s on \"%s\"\n", what, line.c_str());
  std::abort();
}

template <size_t N>
bool endsWithin(const char (&field)[N]) {
  return std::memchr(field, '\0', N) != nullptr;
}

void readByStreetProcessor(const std::string& line, const char* state) {
  static cStreetProcessor* processor = [] {
    auto* p = new cStreetProcessor;
    p->Initialize("");
    return p;
  }();
  processor->Reset();
  processor->SetLine(line.c_str());
  processor->SetState(state);
  int readings = 0;
  while (processor->NextResult()) {
    ++readings;
    check(readings <= cStreetProcessor::kCombinationBudget, "more readings than the budget", line);
    for (int part = 0; part < cStreetProcessor::kPartCount; ++part) {
      auto p = cStreetProcessor::Part(part);
      check(int(std::strlen(processor->GetPart(p))) <= cStreetProcessor::PartCapacity(p), "a part past its capacity",
            line);
    }
  }
  check(processor->GetCombinationsTried() <= cStreetProcessor::kCombinationBudget, "the budget passed", line);
  check(readings <= processor->GetCombinationsTried(), "a reading without a parse", line);
  check(!processor->NextResult(), "a reading after the end", line);
}

void checkRecord(const AddressWorkRecord& r, const std::string& line) {
  check(endsWithin(r.ChangeCode) && endsWithin(r.SuiteName) && endsWithin(r.SuiteRange) && endsWithin(r.Garbage) &&
            endsWithin(r.AddressRange) && endsWithin(r.PreDirection) && endsWithin(r.StreetName) &&
            endsWithin(r.Suffix) && endsWithin(r.PostDirection) && endsWithin(r.PrivateMailboxName) &&
            endsWithin(r.PrivateMailboxNumber) && endsWithin(r.SecondChangeCode) && endsWithin(r.Urbanization),
        "a record text past its field", line);
}

void readByLineParser(const std::string& line, const char* state) {
  static cAddressLineParser* parser = [] {
    auto* p = new cAddressLineParser(false);
    p->Initialize("");
    return p;
  }();
  char buffer[cAddressLineParser::kLineLimit + 1];
  std::snprintf(buffer, sizeof buffer, "%s", line.c_str());
  AddressWorkRecord record;
  std::memset(&record, 0, sizeof record);
  parser->ParseAddressLine(buffer, record, state);
  checkRecord(record, line);
  int alternatives = 0;
  while (parser->ParseNextAlternative(record)) {
    checkRecord(record, line);
    check(++alternatives <= cStreetProcessor::kCombinationBudget, "more alternatives than the budget", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kStates[] = {"", "PR", "AE", "ON"};
  const char* state = kStates[data[0] % 4];
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  line = line.substr(0, line.find('\0'));
  if (line.size() > size_t(cAddressLineParser::kLineLimit)) line.resize(cAddressLineParser::kLineLimit);
  readByStreetProcessor(line, state);
  readByLineParser(line, state);
  return 0;
}
