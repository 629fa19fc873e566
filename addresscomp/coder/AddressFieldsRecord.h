// AddressFieldsRecord: the 500-byte address record that every address engine fills with its
// inputs and reads its results from, handed to the coder with the 16-bit value that follows it
// as one 502-byte block. Field order and widths are fixed; each text is NUL-terminated within
// its width. The CoderResults blocks are the coder's own working bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct AddressFieldsRecord {
  char Company[41];
  char LastName[21];
  char Address[76];
  char Suite[31];
  char City[49];
  char CityAbbreviation[14];
  char State[31];
  char Zip[6];
  char Plus4[5];
  char CarrierRoute[5];
  char DeliveryPoint[3];
  char CheckDigit[1];
  char CountyName[27];
  uint8_t CoderResultsA[6];
  char TimeZoneCode[3];
  char ErrorCode;
  char CountyFips[6];
  uint8_t CoderResultsB[10];
  char AddressType;
  uint8_t CoderResultC;
  char Urbanization[29];
  char CongressionalDistrict[3];
  uint8_t CoderResultsD[13];
  char LacsIndicator;
  char StatusCode;
  char Address2[76];
  char PrivateMailbox[17];
  char CoderFlagA;
  char CoderFlagB;
  char DefaultFlag;
  char EwsFlag;
  uint8_t CoderResultsE[18];
};

// The block the coder receives: the record and the 16-bit value it keeps with it.
struct AddressFieldsBlock {
  AddressFieldsRecord record;
  int16_t coderValue;
};
#pragma pack(pop)

static_assert(sizeof(AddressFieldsRecord) == 500, "the address record is 500 bytes");
static_assert(sizeof(AddressFieldsBlock) == 502, "the coder's block is the record and 2 bytes");
static_assert(offsetof(AddressFieldsRecord, LastName) == 41, "last name after the company");
static_assert(offsetof(AddressFieldsRecord, Address) == 62, "address after the last name");
static_assert(offsetof(AddressFieldsRecord, Suite) == 138, "suite after the address");
static_assert(offsetof(AddressFieldsRecord, City) == 169, "city after the suite");
static_assert(offsetof(AddressFieldsRecord, CityAbbreviation) == 218, "city abbreviation after the city");
static_assert(offsetof(AddressFieldsRecord, State) == 232, "state after the city abbreviation");
static_assert(offsetof(AddressFieldsRecord, Zip) == 263, "ZIP after the state");
static_assert(offsetof(AddressFieldsRecord, Plus4) == 269, "add-on after the ZIP");
static_assert(offsetof(AddressFieldsRecord, CarrierRoute) == 274, "route after the add-on");
static_assert(offsetof(AddressFieldsRecord, DeliveryPoint) == 279, "delivery point after the route");
static_assert(offsetof(AddressFieldsRecord, CheckDigit) == 282, "check digit after the point");
static_assert(offsetof(AddressFieldsRecord, CountyName) == 283, "county name after the check digit");
static_assert(offsetof(AddressFieldsRecord, TimeZoneCode) == 316, "time zone after 6 coder bytes");
static_assert(offsetof(AddressFieldsRecord, ErrorCode) == 319, "error code after the time zone");
static_assert(offsetof(AddressFieldsRecord, CountyFips) == 320, "county FIPS after the error code");
static_assert(offsetof(AddressFieldsRecord, AddressType) == 336, "address type after 10 coder bytes");
static_assert(offsetof(AddressFieldsRecord, Urbanization) == 338, "urbanization after a coder byte");
static_assert(offsetof(AddressFieldsRecord, CongressionalDistrict) == 367, "district after urbanization");
static_assert(offsetof(AddressFieldsRecord, LacsIndicator) == 383, "LACS indicator after 13 coder bytes");
static_assert(offsetof(AddressFieldsRecord, StatusCode) == 384, "status after the LACS indicator");
static_assert(offsetof(AddressFieldsRecord, Address2) == 385, "address 2 after the status");
static_assert(offsetof(AddressFieldsRecord, PrivateMailbox) == 461, "mailbox after address 2");
static_assert(offsetof(AddressFieldsRecord, CoderFlagA) == 478, "coder flags after the mailbox");
static_assert(offsetof(AddressFieldsRecord, DefaultFlag) == 480, "default flag after the coder flags");
static_assert(offsetof(AddressFieldsRecord, EwsFlag) == 481, "EWS flag after the default flag");
static_assert(offsetof(AddressFieldsRecord, CoderResultsE) == 482, "18 coder bytes close the record");
