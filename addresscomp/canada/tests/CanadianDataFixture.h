// Test support: a small converted container of two municipalities with streets, lock boxes,
// a route service, general delivery, alternate names and cross-references.
#pragma once

#include "CanadaDataFixtures.h"

namespace canada_test {

// Builds one Street Address record from texts given by position; civic numbers stay strings. The
// calls below pair sequence code 1 with the odd run 1 to 99, code 2 with the even run 2 to 98 and
// code 3 with runs such as 1 to 50. A search by street compares the bounds and not the parity:
// number 5 on MAIN in OTTAWA finds both K1A0B1 and K1A0B2. KING alone passes fromSuffix, so its
// range begins at 12A.
inline Row Street(const char* name, const char* type, const char* sequence, const char* from, const char* to,
                  const char* municipality, const char* province, const char* postalCode,
                  const char* fromSuffix = "") {
  // Row is a map, so the order of these pairs has no effect, but the keys must have the
  // catalogue's exact spelling for their table. Tables differ in this: Lock Box Address takes
  // "Lockbox Bag From Number", LVR Name Lockbox takes "Lock Box Bag From Number". CaseTableText
  // reports a key the table lacks and writes an empty value for a field with no key. The record
  // type code comes back at the front of a described match, as in "1 MAIN OTTAWA K1A0B1".
  return {{"Record Type Code", "1"},  {"Address Type Code", "1"}, {"Province Code", province},
          {"Street Name", name},      {"Street Type Code", type},  {"SA Sequence Code", sequence},
          {"SA From Number", from},   {"SA To Number", to},        {"SA Number Suffix From Code", fromSuffix},
          {"Municipality Name", municipality}, {"Postal Code", postalCode}};
}

// Converts the rows on the first call and keeps the path in a function-local static. The database
// tests count on these exact rows, so a new one can change their answers. K1A0B1 is shared by
// MAIN, ELM and the BANK building, which makes a postal code search return three. OTTAWA has seven
// different postal codes over its tables. RICHMOND stands in BC and ON so that its province cannot
// be inferred, and HULL is a valid alternate only with the FSA J8X.
inline const std::string& SmallContainer() {
  static const std::string path = ConvertTables({
      {"Street Address",
       {Street("MAIN", "ST", "1", "1", "99", "OTTAWA", "ON", "K1A0B1"),
        Street("MAIN", "ST", "2", "2", "98", "OTTAWA", "ON", "K1A0B2"),
        Street("ELM", "AVE", "3", "100", "200", "OTTAWA", "ON", "K1A0B1"),
        Street("KING", "ST", "3", "12", "30", "OTTAWA", "ON", "K1A0C1", "A"),
        Street("FIRST", "AVE", "3", "1", "50", "OTTAWA", "ON", "K1A0D1"),
        Street("MAIN", "ST", "3", "1", "99", "GATINEAU", "QC", "J8X0A1"),
        Street("NIAGARA", "PKY", "3", "1", "9", "NIAGARA FALLS", "ON", "L2E0A1"),
        Street("LAKESHORE", "RD", "3", "1", "9", "BLUEWATER HEIGHTS", "ON", "N0M0A1"),
        Street("BRUCE", "RD", "3", "1", "9", "SOUTH BRUCE PENINSULA", "ON", "N0H0A1")}},
      {"Lock Box Address",
       {{{"Record Type Code", "3"}, {"Address Type Code", "3"}, {"Province Code", "ON"},
         {"Delivery Installation Type Description", "PO"}, {"Lockbox Bag From Number", "1"},
         {"Lockbox Bag To Number", "100"}, {"Municipality Name", "OTTAWA"}, {"Postal Code", "K1A0L1"}},
        {{"Record Type Code", "3"}, {"Address Type Code", "3"}, {"Province Code", "QC"},
         {"Delivery Installation Type Description", "CP"}, {"Lockbox Bag From Number", "1"},
         {"Lockbox Bag To Number", "50"}, {"Municipality Name", "GATINEAU"}, {"Postal Code", "J8X0L1"}}}},
      {"Route Service Address",
       {{{"Record Type Code", "4"}, {"Address Type Code", "4"}, {"Province Code", "ON"},
         {"Route Service Type Description", "RR"}, {"Route Service Number", "2"}, {"Municipality Name", "OTTAWA"},
         {"Postal Code", "K0A0R1"}}}},
      {"General Delivery",
       {{{"Record Type Code", "5"}, {"Address Type Code", "5"}, {"Province Code", "ON"},
         {"Delivery Installation Type Description", "STN"}, {"Delivery Installation Qualifier Name", "CENTRE"},
         {"Municipality Name", "OTTAWA"}, {"Postal Code", "K0A0G1"}}}},
      {"Building Name",
       {{{"Record Type Code", "A"}, {"Address Type Code", "A"}, {"Province Code", "ON"}, {"Street Name", "BANK"},
         {"Street Type Code", "ST"}, {"SA Sequence Code", "3"}, {"SA From Number", "50"}, {"SA To Number", "50"},
         {"Building Name", "MAIN TOWER"}, {"Municipality Name", "OTTAWA"}, {"Postal Code", "K1A0B1"}}}},
      // A receiver on a street and one in the lock boxes, both in the lock boxes' postal code.
      {"LVR Name Street",
       {{{"Record Type Code", "B"}, {"Address Type Code", "B"}, {"Province Code", "ON"}, {"Street Name", "SPARKS"},
         {"Street Type Code", "ST"}, {"SA Sequence Code", "3"}, {"SA From Number", "1"}, {"SA To Number", "9"},
         {"Large Volume Receiver Name", "ACME"}, {"Municipality Name", "OTTAWA"}, {"Postal Code", "K1A0L1"}}}},
      {"LVR Name Lockbox",
       {{{"Record Type Code", "D"}, {"Address Type Code", "D"}, {"Province Code", "ON"},
         {"Lock Box Bag From Number", "7"}, {"Lock Box Bag To Number", "7"}, {"Large Volume Receiver Name", "ACME"},
         {"Municipality Name", "OTTAWA"}, {"Postal Code", "K1A0L1"}}}},
      {"Unique Municipalities",
       {{{"Lookup Municipality", "OTTAWA"}, {"Municipality Name", "OTTAWA"}, {"Province Code", "ON"},
         {"DICount", "3"}},
        {{"Lookup Municipality", "GATINEAU"}, {"Municipality Name", "GATINEAU"}, {"Province Code", "QC"}},
        {{"Lookup Municipality", "STJOHNS"}, {"Municipality Name", "ST. JOHN'S"}, {"Province Code", "NL"}},
        {{"Lookup Municipality", "RICHMOND"}, {"Municipality Name", "RICHMOND"}, {"Province Code", "BC"}},
        {{"Lookup Municipality", "RICHMOND"}, {"Municipality Name", "RICHMOND"}, {"Province Code", "ON"}},
        {{"Lookup Municipality", "NIAGARAFALLS"}, {"Municipality Name", "NIAGARA FALLS"}, {"Province Code", "ON"},
         {"Abbreviation", "NIAGARA FLS"}},
        {{"Lookup Municipality", "SOUTHBRUCEPENINSULA"}, {"Municipality Name", "SOUTH BRUCE PENINSULA"},
         {"Province Code", "ON"}, {"Abbreviation", "S BRUCE PEN"}},
        {{"Lookup Municipality", "BLUEWATERHEIGHTS"}, {"Municipality Name", "BLUEWATER HEIGHTS"},
         {"Province Code", "ON"}}}},
      {"Municipality Xref",
       {{{"Alternate Municipality Name", "BYTOWN"}, {"Municipality Name", "OTTAWA"}, {"Type of Alternate", "3"},
         {"Valid Alternate", "0"}, {"Province Code", "ON"}},
        {{"Alternate Municipality Name", "HULL"}, {"Municipality Name", "GATINEAU"}, {"Type of Alternate", "1"},
         {"Valid Alternate", "1"}, {"FSA", "J8X"}, {"Province Code", "QC"}}}},
      {"Street Xref",
       {{{"Province Code", "ON"}, {"Municipality Name", "OTTAWA"}, {"Alternate Street Name", "OLD MAIN"},
         {"Alternate Street Type Code", "ST"}, {"Street Name", "MAIN"}, {"Street Type Code", "ST"}},
        {{"Province Code", "ON"}, {"Municipality Name", "OTTAWA"}, {"Alternate Street Name", "RIDEAU-HALL"},
         {"Alternate Street Type Code", "RD"}, {"Street Name", "ELM"}, {"Street Type Code", "AVE"}}}},
      {"Special StreetNames", {{{"Special Street Name", "ONE"}, {"Street Name", "FIRST"}}}},
      {"Accent Supplement", {{{"Non-accented Name", "LEVIS"}, {"Accented Name", "L\xC3\xA9vis"}}}},
  });
  // The reference stays good until the process ends, so a caller may pass its c_str() on without a
  // copy. Later calls hand back the same path and convert nothing, which means that tests in one
  // process open the same container file. A test that needs other rows or another effective date
  // should call ConvertTables itself, as the database's date test does, and leave this container
  // as it is.
  return path;
}

}  // namespace canada_test
