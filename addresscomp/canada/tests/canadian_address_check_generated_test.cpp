// The check judged by the generated container: held-out inputs, each labelled with its record
// and the outcome its perturbation must give (testdata/make_canada_check_inputs.js).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CanadianCaseData.h"
#include "CanadianText.h"
#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

namespace {

// ReadInputs fills this by position from the 14 columns of a line, so the order of the members is
// the order of the columns. The eight strings come first, result is the ninth column and the five
// expected texts follow.
struct LabelledInput {
  std::string label, address, suite, city, province, postalCode, table, record;
  int result;
  std::string classification, streetName, expectedCity, expectedProvince, expectedPostalCode;
};

std::vector<LabelledInput> ReadInputs() {
  std::vector<LabelledInput> inputs;
  std::ifstream in(VANTREL_CANADA_CHECK_INPUTS, std::ios::binary);
  // EXPECT, because an ASSERT can only be used in a function that returns void. When the file is
  // missing the list stays empty, and the caller has to notice that.
  EXPECT_TRUE(in.good()) << VANTREL_CANADA_CHECK_INPUTS;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    // getline yields no field after a final tab, so a line whose last columns are empty gives
    // fewer than 14 fields. The padding below keeps f[13] a valid index.
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) f.push_back(field);
    while (f.size() < 14) f.push_back("");
    inputs.push_back(
        {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], std::atoi(f[8].c_str()), f[9], f[10], f[11], f[12], f[13]});
  }
  return inputs;
}

// Empty when the check gave what the label says, else what differed.
std::string Judge(cCanadianAddressCheck& check, const LabelledInput& in) {
  // One check serves all inputs, so the results of the previous one are cleared before the setters
  // run.
  check.ClearResults();
  check.SetAddress(in.address.c_str());
  check.SetAddress2("");
  check.SetSuite(in.suite.c_str());
  check.SetCity(in.city.c_str());
  check.SetProvince(in.province.c_str());
  check.SetPostalCode(in.postalCode.c_str());
  int result = check.VerifyAddress();
  std::string classification = check.GetClassificationCode(result);
  std::string got = std::to_string(result) + " " + classification;
  std::string wanted = std::to_string(in.result) + " " + in.classification;
  // Result 4 is judged by its number and classification alone. For the others the corrected
  // address counts too: street and city are compared folded, province and postal code exactly as
  // returned.
  if (in.result != 4) {
    got += std::string(" ") + canada_test::Folded(check.GetStreetName()) + "/" + canada_test::Folded(check.GetCity()) +
           "/" + check.GetProvince() + "/" + check.GetPostalCode();
    wanted += " " + in.streetName + "/" + in.expectedCity + "/" + in.expectedProvince + "/" + in.expectedPostalCode;
  }
  return got == wanted ? "" : got + " for " + wanted;
}

TEST(CanadianGeneratedData, LabelledInputsGiveTheirOutcomes) {
  cCanadianAddressCheck check;
  ASSERT_EQ(check.Initialize(canada_test::GeneratedDataFolder().c_str()), 0);
  std::vector<LabelledInput> inputs = ReadInputs();
  // A missing or shortened file must fail here, because with no inputs the final comparison would
  // be 0 >= 0 and pass.
  ASSERT_GT(inputs.size(), 1000u);
  std::map<std::string, std::pair<int, int>> byLabel;  // label -> (right, all)
  int perturbedRight = 0, perturbed = 0;
  for (const LabelledInput& in : inputs) {
    std::string differed = Judge(check, in);
    // rfind with position 0 can match only at the start, which makes it a prefix test. Each clean
    // input has to match its label, while a perturbed one that differs is printed and counted.
    bool clean = in.label.rfind("clean", 0) == 0;
    if (clean)
      EXPECT_EQ(differed, "") << in.label << ": " << in.address << " / " << in.city;
    else if (!differed.empty())
      std::printf("  %s: %s | %s %s %s: %s\n", in.label.c_str(), in.address.c_str(), in.city.c_str(),
                  in.province.c_str(), in.postalCode.c_str(), differed.c_str());
    auto& tally = byLabel[in.label];
    // The bool adds 1 for a right outcome and 0 for a wrong one.
    tally.first += differed.empty();
    ++tally.second;
    if (!clean) perturbedRight += differed.empty(), ++perturbed;
  }
  for (const auto& label : byLabel)
    std::printf("%-28s %5d of %5d\n", label.first.c_str(), label.second.first, label.second.second);
  // At least 99 percent in whole numbers: of 1000 perturbed inputs 990 pass, since 99000 >= 99000,
  // and 989 do not.
  EXPECT_GE(perturbedRight * 100, perturbed * 99) << perturbedRight << " of " << perturbed;
}

// Every candidate of the postal-code search of each input's first reading scores the same with
// a scorer that has seen every earlier input as with a fresh one.
TEST(CanadianGeneratedData, ScoresDoNotDependOnEarlierAddresses) {
  cCanadianStreetProcessor processor;
  // Here 1 is the expected value, unlike the check's Initialize, where 0 means success.
  ASSERT_EQ(processor.Initialize(""), 1);
  cCanadianDatabase database;
  ASSERT_TRUE(database.Open((canada_test::GeneratedDataFolder() + "vkCanada3.db").c_str()));
  // Declared after the processor and the database because it holds pointers to both and must be
  // destroyed before them.
  CanadianCandidateScorer shared(&processor, &database);
  int compared = 0;
  for (const LabelledInput& in : ReadInputs()) {
    // This check is never initialised. It serves only for its setters, which clean the texts and
    // store them in the record that is copied out.
    cCanadianAddressCheck check;
    check.ClearResults();
    check.SetAddress(in.address.c_str());
    check.SetPostalCode(in.postalCode.c_str());
    check.SetCity(in.city.c_str());
    CanadianAddressRecord record = check.GetRecord();
    // The processor is reused for all inputs, so what it parsed from the previous address is
    // removed first. Inputs that do not parse are skipped.
    processor.Reset();
    if (!processor.ParseLines(record)) continue;
    uint32_t searchFlags = 0;
    database.Search(record, 1, &searchFlags, &processor);
    std::vector<CanadianMatchRecord> candidates;
    // The records are copied because GetMatch returns pointers, and both scorers work with the
    // same database while the loop below runs.
    for (int i = 0; i < database.GetMatchCount(); ++i) candidates.push_back(*database.GetMatch(i));
    for (const CanadianMatchRecord& candidate : candidates) {
      // Built anew for each candidate, so nothing remembered from another candidate can reach its
      // score.
      CanadianCandidateScorer fresh(&processor, &database);
      uint32_t sharedFlags = 0, freshFlags = 0;
      int sharedScore = shared.ScoreCandidate(record, candidate, 1, record.ParseFlags, searchFlags, &sharedFlags);
      int freshScore = fresh.ScoreCandidate(record, candidate, 1, record.ParseFlags, searchFlags, &freshFlags);
      ASSERT_EQ(sharedScore, freshScore) << in.address;
      ASSERT_EQ(sharedFlags, freshFlags) << in.address;
      ++compared;
    }
  }
  // Without these two limits the test could pass with nothing compared, or with a shared scorer
  // that never reused a remembered value.
  EXPECT_GT(compared, 2000);
  EXPECT_GT(shared.GetCacheHits(), 0u);
}

// Four threads, each with its own check on the one container, give what one check gives.
TEST(CanadianGeneratedData, FourThreadsGetWhatOneGets) {
  std::vector<LabelledInput> inputs = ReadInputs();
  inputs.resize(std::min<size_t>(inputs.size(), 800));
  // Handles every step-th input beginning with from: with from 1 and step 4 it takes 1, 5, 9 and
  // so on. The inputs are captured by reference and must not change while threads run.
  auto run = [&inputs](size_t from, size_t step, std::vector<std::string>* out) {
    cCanadianAddressCheck check;
    if (check.Initialize(canada_test::GeneratedDataFolder().c_str()) != 0) return;
    for (size_t i = from; i < inputs.size(); i += step) {
      canada_test::SetInputs(check, {inputs[i].address.c_str(), "", inputs[i].city.c_str(), inputs[i].province.c_str(),
                                     inputs[i].postalCode.c_str(), inputs[i].suite.c_str()});
      (*out)[i] = canada_test::DescribeResult(check, check.VerifyAddress());
    }
  };
  // Both vectors get their full size beforehand. The threads then write to different elements and
  // nothing is reallocated, so no lock is needed.
  std::vector<std::string> alone(inputs.size()), together(inputs.size());
  run(0, 1, &alone);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < 4; ++t) threads.emplace_back(run, t, 4, &together);
  // The results may be read only after each thread has been joined.
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < inputs.size(); ++i) ASSERT_EQ(together[i], alone[i]) << inputs[i].address;
}

}  // namespace
