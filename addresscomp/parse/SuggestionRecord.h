// The records of the suggestion search: a place read from the last line of the input, and one
// suggestion (a national detail record's street parts, the outputs of its verification and the
// search's marks). Texts are NUL-terminated and cut to their arrays; a suggestion's place stays
// valid while the results of its pass are handed out.
#pragma once

#include <cstdint>

// One place read from the last line of the input.
struct PlaceCandidate {
  char sourceText[50];
  char tableCity[50];
  char tableState[32];
  char city[52];
  char state[32];
  char zipText[10];
  char plus4Text[10];
  int32_t zipNumber;
  int32_t plus4Number;
  int32_t strength;
  int32_t windowWords;
  int32_t prefixLength;
  int32_t financeNumber;
  uint8_t stateMatched;
  uint8_t hidden;
};

// One suggestion: the detail record's street parts, the verified outputs and the search's marks.
struct SuggestionRecord {
  char houseNumber[12];
  char unitNumber[12];
  const PlaceCandidate* place;
  char preDirection[4];
  char streetName[40];
  char suffix[10];
  char postDirection[6];
  char primaryLow[15];
  char primaryHigh[15];
  char primaryOddEven[2];
  char unitDesignator[20];
  char unitLow[10];
  char unitHigh[10];
  char unitOddEven[2];
  char zip[10];
  char plus4Low[6];
  char plus4High[6];
  char firmName[32];
  char statusCode[5];
  char name[32];
  char city[40];
  char state[10];
  char defaultFlag[10];
  char results[50];
  char cityAbbreviation[15];
  char errorString[50];
  char deliveryPointCode[4];
  char deliveryPointCheckDigit[4];
  char carrierRoute[6];
  char congressionalDistrict[4];
  char elotOrder[32];
  char elotNumber[32];
  char addressKey[32];
  char countyFips[10];
  char countyName[28];
  char timeZone[20];
  char timeZoneCode[4];
  char addressTypeCode[4];
  char addressTypeText[25];
  char rbdi[4];
  char parsedStreetName[25];
  char dpvFootnotes[10];
  char msa[6];
  char pmsa[6];
  char urbanization[30];
  char lacs[4];
  char lacsLinkIndicator[4];
  char privateMailbox[18];
  char ewsFlag[4];
  char suiteLinkReturnCode[10];
  char lacsLinkReturnCode[10];
  char falseTable[10];
  char countryCode[10];
  char zipType[10];
  char as17Flag[10];
  char as16Flag[10];
  char cmra[10];
  char suiteStatus[10];
  char parsedRange[10];
  char parsedPreDirection[4];
  char parsedSuffix[8];
  char parsedPostDirection[4];
  char parsedSuiteName[16];
  char parsedSuiteNumber[10];
  char parsedMailboxName[32];
  char parsedMailboxNumber[16];
  char parsedGarbage[100];
  float score;
  uint8_t exactStreet;
  uint8_t hidden;
  uint8_t unitVerified;
};
