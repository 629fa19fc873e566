// Test support: the verification cases' container, converted once a process from the text
// layout tests/data/canada_cases.txt ("= Table" lines, then one record a line as
// "Field=Value|Field=Value"), and a check initialised on it.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CanadaDataFixtures.h"
#include "CanadianText.h"
#include "cCanadianAddressCheck.h"

namespace canada_test {

inline std::map<std::string, std::vector<Row>> ReadCaseTables(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto tables = ParseCaseLayout(text.str(), &error);
  EXPECT_EQ(error, "") << path;
  return tables;
}

// The folder that holds the cases' vkCanada3.db, with a '/' at its end.
inline const std::string& CaseDataFolder() {
  static const std::string folder = [] {
    std::string container = ConvertTables(ReadCaseTables(std::string(VANTREL_TEST_DATA) + "/canada_cases.txt"));
    return container.substr(0, container.rfind('/') + 1);
  }();
  return folder;
}

// The folder of the generated container (the build's testdata), with a '/' at its end.
inline std::string GeneratedDataFolder() {
  std::string container = VANTREL_CANADA_CONTAINER;
  return container.substr(0, container.rfind('/') + 1);
}

// A text in capitals without accents.
inline std::string Folded(const char* text) {
  char buffer[256];
  CanadianText::CopyCut(buffer, sizeof buffer, text);
  CanadianText::FoldAccents(buffer);
  return buffer;
}

// The inputs of one address, handed over in the engine's order.
struct CheckInput {
  const char* address;
  const char* address2;
  const char* city;
  const char* province;
  const char* postalCode;
  const char* suite = "";
  const char* company = "";
};

inline void SetInputs(cCanadianAddressCheck& check, const CheckInput& in) {
  check.ClearResults();
  check.SetCompany(in.company);
  check.SetAddress(in.address);
  check.SetAddress2(in.address2);
  check.SetSuite(in.suite);
  check.SetCity(in.city);
  check.SetProvince(in.province);
  check.SetPostalCode(in.postalCode);
}

// "result status error classification | address | address2 | city province postal code", then
// " | suite ...", " | extra ..." and " | company ..." for those that are not empty
inline std::string DescribeResult(cCanadianAddressCheck& check, int result) {
  std::string status = check.GetStatusCode(), error = check.GetErrorCode();
  std::string text = std::to_string(result) + " " + status + error + " " + check.GetClassificationCode(result) + " | " +
                     check.GetAddress() + " | " + check.GetAddress2() + " | " + check.GetCity() + " " +
                     check.GetProvince() + " " + check.GetPostalCode();
  const std::pair<const char*, const char*> optional[] = {
      {"suite", check.GetSuite()}, {"extra", check.GetExtraInformation()}, {"company", check.GetCompany()}};
  for (const auto& part : optional)
    if (part.second[0]) text += std::string(" | ") + part.first + " " + part.second;
  return text;
}

}  // namespace canada_test
