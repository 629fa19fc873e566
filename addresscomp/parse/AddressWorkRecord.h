// AddressWorkRecord: the 712-byte parsed-address record that the address-line parser fills and
// the engine and the coder read. Field order and widths are fixed (the engine hands the bytes
// around as one block); every text is NUL-terminated within its width. The bytes marked for the
// coder are its own; only their place in the record is fixed here.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct AddressWorkRecord {
  char ChangeCode[41];
  int32_t ZipNumber;
  int16_t Plus4Number;
  char SuiteName[50];
  char SuiteRange[31];
  char Garbage[50];
  char AddressRange[50];
  char PreDirection[50];
  char StreetName[76];
  char Suffix[50];
  char PostDirection[50];
  char PrivateMailboxName[50];
  char PrivateMailboxNumber[17];
  int16_t MilitaryFlag;
  char SecondChangeCode[41];
  char Urbanization[78];
  uint8_t CoderFields[70];
};
#pragma pack(pop)

static_assert(sizeof(AddressWorkRecord) == 712, "the parse record is 712 bytes");
static_assert(offsetof(AddressWorkRecord, ZipNumber) == 41, "ZIP after the change code");
static_assert(offsetof(AddressWorkRecord, Plus4Number) == 45, "add-on after the ZIP");
static_assert(offsetof(AddressWorkRecord, SuiteName) == 47, "unit designator after the add-on");
static_assert(offsetof(AddressWorkRecord, SuiteRange) == 97, "unit number after its designator");
static_assert(offsetof(AddressWorkRecord, Garbage) == 128, "garbage after the unit number");
static_assert(offsetof(AddressWorkRecord, AddressRange) == 178, "house number after the garbage");
static_assert(offsetof(AddressWorkRecord, PreDirection) == 228, "predirectional after the range");
static_assert(offsetof(AddressWorkRecord, StreetName) == 278, "street name after the predirectional");
static_assert(offsetof(AddressWorkRecord, Suffix) == 354, "suffix after the street name");
static_assert(offsetof(AddressWorkRecord, PostDirection) == 404, "postdirectional after the suffix");
static_assert(offsetof(AddressWorkRecord, PrivateMailboxName) == 454, "PMB designator after it");
static_assert(offsetof(AddressWorkRecord, PrivateMailboxNumber) == 504, "PMB number after its designator");
static_assert(offsetof(AddressWorkRecord, MilitaryFlag) == 521, "military flag after the PMB number");
static_assert(offsetof(AddressWorkRecord, SecondChangeCode) == 523, "the coder's rest starts at 523");
