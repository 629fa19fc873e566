// The address-line parser on delivery lines as people write them: each part in the role it
// plays (a suffix word in the name stays a name word, the last suffix word is the suffix), the
// suffixes USPS lists only in full, routes and highways with their numbers, directionals that
// belong to the name, and a line of a house number, a name and a suffix always read.
#include "cAddressLineParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CommandLines.h"

namespace {

// "house number|predirectional|street name|suffix|postdirectional|unit designator|unit number".
std::string parsed(cAddressLineParser& parser, const char* line, const char* state = "") {
  AddressWorkRecord record{};
  char buffer[cAddressLineParser::kLineLimit + 1];
  snprintf(buffer, sizeof buffer, "%s", line);
  parser.ParseAddressLine(buffer, record, state);
  return std::string(record.AddressRange) + "|" + record.PreDirection + "|" + record.StreetName + "|" + record.Suffix +
         "|" + record.PostDirection + "|" + record.SuiteName + "|" + record.SuiteRange;
}

struct Case {
  const char* line;
  const char* state;
  const char* parts;
};

void expectParts(const std::vector<Case>& cases) {
  cAddressLineParser parser(false);
  parser.Initialize("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(parsed(parser, c.line, c.state), c.parts);
  }
}

}  // namespace

TEST(AddressLineParserDelivery, TheLastSuffixWordIsTheSuffixAndEarlierOnesNameWordsAsWritten) {
  expectParts({
      {"100 Park Ave", "", "100||PARK|AVE|||"},
      {"15 Bridge St", "", "15||BRIDGE|ST|||"},
      {"200 Mill Rd", "", "200||MILL|RD|||"},
      {"10 Lake Shore Dr Unit 5", "", "10||LAKE SHORE|DR||UNIT|5"},
      {"1 Ridge Blvd # 7", "", "1||RIDGE|BLVD||#|7"},
      {"88 Forest Park Blvd", "", "88||FOREST PARK|BLVD|||"},
      {"4 HARBOR ROAD", "", "4||HARBOR|RD|||"},
      {"700 RIDGE ROAD", "", "700||RIDGE|RD|||"},
      {"8 MOUNTAIN VIEW DR", "", "8||MOUNTAIN VIEW|DR|||"},
      {"700 RIDGE RD W", "", "700||RIDGE|RD|W||"},
      {"700 Ridge Road West", "", "700||RIDGE|RD|W||"},
      {"10 Park Row", "", "10||PARK|ROW|||"},
  });
}

TEST(AddressLineParserDelivery, NameWordsKeepTheirNameRole) {
  expectParts({
      {"500 St Louis Ave", "", "500||SAINT LOUIS|AVE|||"},
      {"2500 S Dr Martin Luther King Jr Blvd", "", "2500|S|DR MARTIN LUTHER KING JR|BLVD|||"},
      {"9 E Terrace Rd", "", "9|E|TERRACE|RD|||"},
      {"100 Ft Worth Ave", "", "100||FORT WORTH|AVE|||"},
      {"100 Avenue C", "", "100||AVENUE C||||"},
      {"40 Mission", "", "40||MISSION||||"},
  });
}

TEST(AddressLineParserDelivery, SuffixesListedOnlyInFullAreSuffixes) {
  expectParts({
      {"300 Oak Place", "", "300||OAK|PL|||"},
      {"12 W 43rd Place", "", "12|W|43RD|PL|||"},
      {"5 Sunset Heights", "", "5||SUNSET|HTS|||"},
      {"7 Cedar Inlet", "", "7||CEDAR|INLT|||"},
      {"40 Old Mission Rd", "", "40||OLD MISSION|RD|||"},
      {"9 Mill Extensions", "", "9||MILL|EXTS|||"},
  });
}

TEST(AddressLineParserDelivery, RouteWordAndNumberAreTheStreetName) {
  expectParts({
      {"100 Rt 12", "", "100||ROUTE 12||||"},
      {"100 Co Rd 12", "", "100||COUNTY ROAD 12||||"},
      {"815 CR 250", "", "815||COUNTY ROAD 250||||"},
      {"250 Business 85", "", "250||BUSINESS 85||||"},
      {"100 FM 1960", "", "100||FARM TO MARKET 1960||||"},
      {"2301 Farm to Market Road 1960", "", "2301||FARM TO MARKET 1960||||"},
      {"2200 U.S. Highway 130 North", "", "2200||US HIGHWAY 130||N||"},
      {"100 County Road JJ", "", "100||COUNTY ROAD JJ||||"},
      {"77 State Route 9", "", "77||STATE ROUTE 9||||"},
      {"1450 SR 64", "", "1450||STATE ROUTE 64||||"},
      {"6000 Hwy 290 W", "", "6000||HIGHWAY 290||W||"},
      {"100 PR 320", "PR", "100||PR 320||||"},
      // Without a house number the route is the whole street.
      {"PR 320", "PR", "||PR 320||||"},
      {"Highway 66", "", "||HIGHWAY 66||||"},
      // A route word without a number is a name as written.
      {"100 I St", "", "100||I|ST|||"},
  });
}

TEST(AddressLineParserDelivery, DirectionalsThatBelongToTheName) {
  expectParts({
      {"100 North Shore Dr", "", "100||NORTH SHORE|DR|||"},
      {"250 West End Ave", "", "250||WEST END|AVE|||"},
      {"100 E North St", "", "100|E|NORTH|ST|||"},
      {"100 N Main St", "", "100|N|MAIN|ST|||"},
      {"100 North Main St", "", "100|N|MAIN|ST|||"},
      {"41 Northwest Harbor Lane", "", "41|NW|HARBOR|LN|||"},
      // A directional letter between name words is an initial (ROBERT E LEE).
      {"175 Robert E Lee Dr", "", "175||ROBERT E LEE|DR|||"},
  });
}

TEST(AddressLineParserDelivery, DesignatorWordsAsNamesAndUnitsWithoutNumberWords) {
  expectParts({
      {"83 Front Crescent Room 437", "", "83||FRONT|CRES||RM|437"},
      {"8069 Front Drive Unit 106B", "", "8069||FRONT|DR||UNIT|106B"},
      {"2974 Laurel Rd Ph B", "", "2974||LAUREL|RD||PH|B"},
      {"100 Main St Rear", "", "100||MAIN|ST||REAR|"},
      {"473 Adams Crt", "", "473||ADAMS|CT|||"},
  });
}

TEST(AddressLineParserDelivery, TheFirstNumberIsTheHouseNumber) {
  expectParts({
      {"2040 Seven Pines Ln", "", "2040||SEVEN PINES|LN|||"},
      {"12 Three Oaks Dr", "", "12||THREE OAKS|DR|||"},
  });
}

TEST(AddressLineParserDelivery, EveryNameSuffixLineIsRead) {
  // Every USPS suffix's full name as the street name, before a suffix written short and in full:
  // the street processor reads each such line.
  std::vector<std::string> names = parse_test::commandLines(
      std::string("node -e 'for (const s of require(process.argv[1])) console.log(s.suffix.trim())' ") +
      VANTREL_STREET_TYPES_DIR);
  ASSERT_GT(names.size(), 200u);
  cAddressLineParser parser(false);
  parser.Initialize("");
  std::string failures;
  for (const std::string& name : names) {
    for (const char* suffix : {"RD", "ROAD", "ST", "AVENUE"}) {
      std::string line = "123 " + name + " " + suffix;
      std::string standard = std::string(suffix) == "ROAD" ? "RD" : std::string(suffix) == "AVENUE" ? "AVE" : suffix;
      std::string result = parsed(parser, line.c_str());
      if (result != "123||" + name + "|" + standard + "|||") failures += line + " reads " + result + "\n";
      if (!parser.IsParsedByStreetProcessor()) failures += line + " has no street reading\n";
    }
  }
  EXPECT_EQ(failures, "");
}
