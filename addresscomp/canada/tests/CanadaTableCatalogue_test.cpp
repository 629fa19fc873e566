#include "CanadaTableCatalogue.h"

#include <gtest/gtest.h>

#include <string>

TEST(CanadaTableCatalogue, HoldsTheThirtySixRowsInOrder) {
  struct Row {
    const char* name;
    int kind;
    const char* file;
    int recordLength;
    int granularity;
  };
  const Row expected[] = {
      {"Accent Supplement", 1, "canada.acr", 122, 0},
      {"Accent Supplement", 3, "accent-supplement.dat", 0, 4},
      {"Building Name", 1, "canada.dcr", 244, 0},
      {"Building Name", 3, "building-name.dat", 0, 4},
      {"Canada Geo", 1, "canada.txt", 82, 0},
      {"Canada Geo", 3, "canada-geo.dat", 0, 4},
      {"General Delivery", 1, "canada.add", 182, 0},
      {"General Delivery", 3, "general-delivery.dat", 0, 16},
      {"General Delivery Name", 1, "canada.dcr", 244, 0},
      {"General Delivery Name", 3, "gd-name.dat", 0, 4},
      {"Govt Name Lockbox", 1, "canada.dcr", 244, 0},
      {"Govt Name Lockbox", 3, "govt-lockbox.dat", 0, 4},
      {"Govt Name Street", 1, "canada.dcr", 244, 0},
      {"Govt Name Street", 3, "govt-street.dat", 0, 4},
      {"Lock Box Address", 1, "canada.add", 182, 0},
      {"Lock Box Address", 3, "lockbox-addr.dat", 0, 4},
      {"LVR Name Lockbox", 1, "canada.dcr", 244, 0},
      {"LVR Name Lockbox", 3, "lvr-lockbox.dat", 0, 4},
      {"LVR Name Street", 1, "canada.dcr", 244, 0},
      {"LVR Name Street", 3, "lvr-street.dat", 0, 4},
      {"Municipality Xref", 1, "canada.mcr", 71, 0},
      {"Municipality Xref", 3, "muni-xref.dat", 0, 4},
      {"Route and GD", 1, "canada.add", 182, 0},
      {"Route and GD", 3, "route-gd.dat", 0, 16},
      {"Route Service Address", 1, "canada.add", 182, 0},
      {"Route Service Address", 3, "routeservice-addr.dat", 0, 16},
      {"Special StreetNames", 1, "spec-names.txt", 62, 0},
      {"Special StreetNames", 3, "spec-names.dat", 0, 4},
      {"Street Address", 1, "canada.add", 182, 0},
      {"Street Address", 1, "canada.poc", 182, 0},
      {"Street Address", 3, "street-addr.dat", 0, 16},
      {"Street Address PoC", 3, "street-addr-poc.dat", 0, 64},
      {"Street Xref", 1, "canada.scr", 178, 0},
      {"Street Xref", 3, "street-xref.dat", 0, 4},
      {"Unique Municipalities", 1, "unique-munis.txt", 97, 0},
      {"Unique Municipalities", 3, "unique-munis.dat", 0, 4},
  };
  size_t count = 0;
  const TableDescriptor* catalogue = TableCatalogue(&count);
  ASSERT_EQ(count, sizeof(expected) / sizeof(expected[0]));
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(catalogue[i].name, expected[i].name);
    EXPECT_EQ(catalogue[i].kind, expected[i].kind);
    EXPECT_STREQ(catalogue[i].fileName, expected[i].file);
    EXPECT_EQ(catalogue[i].recordLength, expected[i].recordLength);
    EXPECT_EQ(catalogue[i].granularity, expected[i].granularity);
    ASSERT_NE(catalogue[i].fields[0].name, nullptr);
  }
}

TEST(CanadaTableCatalogue, FindsANameAndKindIgnoringCase) {
  struct Case {
    const char* name;
    int kind;
    const char* file;  // null: not catalogued
  };
  const Case cases[] = {
      {"Street Address", 3, "street-addr.dat"},
      {"street address", 3, "street-addr.dat"},
      {"LVR NAME LOCKBOX", 3, "lvr-lockbox.dat"},
      {"Unique Municipalities", 1, "unique-munis.txt"},
      {"Street Address PoC", 1, nullptr},
      {"Street", 3, nullptr},
      {"", 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + std::to_string(c.kind));
    const TableDescriptor* found = TableFindDescriptor(c.name, c.kind);
    if (!c.file) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->fileName, c.file);
  }
  // The two kind-1 Street Address rows share one key: either may answer.
  const TableDescriptor* street = TableFindDescriptor("Street Address", 1);
  ASSERT_NE(street, nullptr);
  EXPECT_TRUE(std::string(street->fileName) == "canada.add" || std::string(street->fileName) == "canada.poc");
}

TEST(CanadaTableCatalogue, EveryVariableTableFitsItsLongestRecordInOneLine) {
  size_t count = 0;
  const TableDescriptor* catalogue = TableCatalogue(&count);
  for (size_t i = 0; i < count; ++i) {
    if (catalogue[i].kind != kTableVariable) continue;
    int longest = 1;  // the line feed
    for (const FieldDescriptor* field = catalogue[i].fields; field->name; ++field)
      longest += field->width + (IsCountedField(*field) ? 1 : 0);
    EXPECT_LE(longest, kLongestVariableRecord) << catalogue[i].name;
  }
}
