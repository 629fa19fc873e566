// The address-swapping cases of VerifyAddress on the engine tests' US fixture (ZIP 10001 with no
// city or state), held in one table so the engine's test and the COM clients' tests answer to
// the same expectations.
#pragma once

namespace engine_test {

struct SwappingCase {
  const char* name;
  bool swapping;
  const char* address;
  const char* address2;
  bool verified;
  const char* error;
  const char* outAddress;
  const char* outAddress2;
  bool ac06;  // the results carry AC06, the lines swapped
};

inline const SwappingCase kSwappingCases[] = {
    // The coder's output lines come back mixed-cased (LACSLink is open), the given ones too.
    {"swapped", true, "APT 5", "200 MAIN ST", true, " ", "200 Main St", "Apt 5", true},
    {"not swapped", false, "APT 5", "200 MAIN ST", true, "2", "Apt 5", "200 Main St", false},
    {"first line coded", false, "100 MAIN ST", "", true, "1", "100 Main St", "", false},
    {"neither line", true, "APT 5", "77 NOWHERE LN", false, "N", "Apt 5", "77 Nowhere Ln", false},
};

}  // namespace engine_test
