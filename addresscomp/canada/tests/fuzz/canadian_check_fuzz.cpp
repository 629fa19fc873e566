// Fuzz target: the input is split at line feeds into the texts of one address (company,
// address, address2, suite, city, province, postal code, range, street name, type, direction,
// suite name, suite number), its first byte choosing the options, and verified on the case
// container (tests/data/canada_cases.txt, converted once a process). Whatever the bytes, the
// check must end with a result it knows and every field of the record must keep its terminator.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CanadaConverter.h"
#include "CanadianCaseLayout.h"
#include "cCanadianAddressCheck.h"

namespace {

// Builds the container that every input is checked against: the case layout is split into tables,
// each table is written to its own text file, and the converter turns the folder into
// vkCanada3.db. The process id in the folder name keeps parallel runs apart.
std::string CaseContainerFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/canada-check-fuzz-" + std::to_string(getpid());
  std::string command = "mkdir -p '" + folder + "'";
  // Without its folder the run could only test missing data, so setup failures stop the process.
  if (std::system(command.c_str()) != 0) std::abort();
  std::ifstream in(VANTREL_CANADA_CASES, std::ios::binary);
  std::stringstream layout;
  layout << in.rdbuf();
  std::string error, unknown;
  auto tables = canada_test::ParseCaseLayout(layout.str(), &error);
  int n = 0;
  for (const auto& table : tables) {
    std::ofstream out(folder + "/table" + std::to_string(n++) + ".txt", std::ios::binary);
    out << canada_test::CaseTableText(table.first.c_str(), table.second, &unknown);
  }
  std::ofstream(folder + "/info.txt", std::ios::binary) << "Fuzz data\r\nEFFECTIVE DATE:2025-11-03\r\n";
  // The conversion is tried only when the layout gave no error and no unknown names, because ||
  // stops at the first true operand. It also reuses the error string.
  if (!error.empty() || !unknown.empty() ||
      !canada_builder::ConvertCanadianData(folder, folder + "/vkCanada3.db", &error))
    std::abort();
  return folder + "/";
}

// memchr looks no further than the given size, so a missing terminator is detected without reading
// beyond the field.
bool Terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

void CheckRecord(const CanadianAddressRecord& r) {
// A macro is used so that sizeof sees the array member itself. Its body is a complete statement,
// which is why most uses carry no semicolon. A text field added to the record is checked only once
// it is listed here.
#define TERMINATED(field) \
  if (!Terminated(r.field, sizeof r.field)) std::abort();
  TERMINATED(Address)
  TERMINATED(Address2) TERMINATED(Suite) TERMINATED(Range) TERMINATED(RangeSuffix) TERMINATED(StreetName)
      TERMINATED(StreetType) TERMINATED(StreetDirection) TERMINATED(SuiteName) TERMINATED(SuiteNumber)
          TERMINATED(ParsedLockBox) TERMINATED(LockBoxNumber) TERMINATED(ParsedRouteService)
              TERMINATED(RouteServiceName) TERMINATED(RouteServiceNumber) TERMINATED(City) TERMINATED(CityAbbreviation)
                  TERMINATED(Province) TERMINATED(PostalCode) TERMINATED(ParsedDeliveryInstallation)
                      TERMINATED(DeliveryInstallationType) TERMINATED(DeliveryInstallationQualifier) TERMINATED(Company)
                          TERMINATED(ExtraInformation) TERMINATED(Trace)
#undef TERMINATED
}

}  // namespace

// The check is built on the first call and reused for every later input, since conversion is too
// slow to repeat. The instance is static, so the returned pointer stays valid. Initialize reports
// success with 0 here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static cCanadianAddressCheck* check = [] {
    static cCanadianAddressCheck instance;
    if (instance.Initialize(CaseContainerFolder().c_str()) != 0) std::abort();
    return &instance;
  }();
  // An empty input has no option byte, so it must leave before data[0] is read.
  if (size == 0) return 0;
  const uint8_t options = data[0];
  std::vector<std::string> texts;
  std::string text;
  // Zero bytes become blanks because the setters receive C strings, and a zero would hide the rest
  // of its text.
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == '\n')
      texts.push_back(text), text.clear();
    else
      text += char(data[i] ? data[i] : ' ');
  }
  texts.push_back(text);
  // There are thirteen setter calls below. Missing texts become empty and surplus ones are
  // dropped, so next() cannot run past the end.
  texts.resize(13);
  // The remainder gives mode 0, 1 or 2, and bits 2 and 3 are the switches. An option byte of 13
  // gives mode 1 with both switches on.
  check->SetDiacriticsMode(options % 3);
  check->SetLVRReplace((options >> 2) & 1);
  check->DisableSuiteStandardization((options >> 3) & 1);
  // The instance still holds the previous input's address, and a crash should be reproducible from
  // its own input alone.
  check->ClearResults();
  size_t n = 0;
  // Each call hands out the following text, so the order of the setters below is the input format;
  // swapping two of them changes the meaning of saved inputs.
  auto next = [&texts, &n] { return texts[n++].c_str(); };
  check->SetCompany(next());
  check->SetAddress(next());
  check->SetAddress2(next());
  check->SetSuite(next());
  check->SetCity(next());
  check->SetProvince(next());
  check->SetPostalCode(next());
  check->SetRange(next());
  check->SetStreetName(next());
  check->SetStreetType(next());
  check->SetStreetDirection(next());
  check->SetSuiteName(next());
  check->SetSuiteNumber(next());
  int result = check->VerifyAddress();
  if (result != 1 && result != 3 && result != 4) std::abort();
  CheckRecord(check->GetRecord());
  // The code must fit the length callers may rely on, whichever of the three results is asked for.
  if (std::strlen(check->GetClassificationCode(result)) > kLongestClassification) std::abort();
  return 0;
}
