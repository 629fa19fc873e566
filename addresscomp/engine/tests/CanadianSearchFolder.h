// A data folder with both searches' data: the ZIP engine tests' national fixture converted
// (tests/data/zip-fixture) and beside it a small vkCanada3.db converted by the Canadian
// converter from the layout below: Ottawa and Nepean (ON), Gatineau and a municipality whose
// name is longer than an abbreviation (QC), streets of both sides, suites and a lock box.
#pragma once

#include <cstdlib>
#include <string>

#include "../../canada/tests/CanadaDataFixtures.h"

namespace engine_test {

inline const char kCanadianSearchLayout[] =
    "= Street Address\n"
    "Record Type Code=1|Address Type Code=1|Province Code=ON|Street Name=MAIN|Street Type Code=ST|SA Sequence Code=2|"
    "SA From Number=2|SA To Number=98|Suite From Number=1|Suite To Number=6|Municipality Name=OTTAWA|"
    "Postal Code=K1A0B2\n"
    "Record Type Code=1|Address Type Code=1|Province Code=ON|Street Name=MAIN|Street Type Code=ST|SA Sequence Code=1|"
    "SA From Number=101|SA To Number=199|Municipality Name=OTTAWA|Postal Code=K1A0B3\n"
    "Record Type Code=1|Address Type Code=1|Province Code=ON|Street Name=KING|Street Type Code=ST|"
    "Street Direction Code=E|SA Sequence Code=3|SA From Number=1|SA To Number=99|SA Number Suffix To Code=C|"
    "Municipality Name=OTTAWA|Postal Code=K1A0C1\n"
    "Record Type Code=1|Address Type Code=1|Province Code=ON|Street Name=ELM|Street Type Code=ST|SA Sequence Code=3|"
    "SA From Number=1|SA To Number=99|Municipality Name=OTTAWA|Postal Code=K1A0E1\n"
    "Record Type Code=1|Address Type Code=1|Province Code=ON|Street Name=ELM|Street Type Code=ST|SA Sequence Code=3|"
    "SA From Number=1|SA To Number=99|Municipality Name=NEPEAN|Postal Code=K1A0E1\n"
    "Record Type Code=1|Address Type Code=1|Province Code=QC|Street Name=PRINCIPALE|Street Type Code=RUE|"
    "SA Sequence Code=3|SA From Number=101|SA To Number=199|Municipality Name=GATINEAU|Postal Code=J8X1A1\n"
    "Record Type Code=1|Address Type Code=1|Province Code=QC|Street Name=RICHELIEU|Street Type Code=RUE|"
    "SA Sequence Code=3|SA From Number=1|SA To Number=99|Municipality Name=SAINT-JEAN-SUR-RICHELIEU|"
    "Postal Code=J3B1A1\n"
    "= Lock Box Address\n"
    "Record Type Code=3|Address Type Code=3|Province Code=ON|Delivery Installation Type Description=STN|"
    "Delivery Installation Qualifier Name=A|Lockbox Bag From Number=1|Lockbox Bag To Number=100|"
    "Municipality Name=OTTAWA|Postal Code=K1A0L2\n"
    "= Unique Municipalities\n"
    "Lookup Municipality=OTTAWA|Municipality Name=OTTAWA|Province Code=ON\n"
    "Lookup Municipality=NEPEAN|Municipality Name=NEPEAN|Province Code=ON\n"
    "Lookup Municipality=GATINEAU|Municipality Name=GATINEAU|Province Code=QC\n"
    "Lookup Municipality=SAINTJEANSURRICHELIEU|Municipality Name=SAINT-JEAN-SUR-RICHELIEU|Province Code=QC|"
    "Abbreviation=ST-JEAN-SUR-R\n";

// The folder (ending with '/') holding the national files and vkCanada3.db.
inline std::string UsAndCanadianFolder() {
  std::string error;
  auto tables = canada_test::ParseCaseLayout(kCanadianSearchLayout, &error);
  EXPECT_EQ(error, "");
  const std::string container = canada_test::ConvertTables(tables);
  const std::string folder = canada_test::SandboxFolder("us-and-canada") + "/";
  const std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_ZIP_FIXTURE + "' '" + folder +
                              "' > /dev/null && cp '" + container + "' '" + folder + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return folder;
}

}  // namespace engine_test
