// StreetFileWriter: writes duZari.str and duZari.nat from the detail rows and the ZIP rows of
// the auxiliary tables (the city list is every distinct city and state of the ZIP rows). Detail
// rows are sorted by ZIP, then street name, keeping the given order within one street.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DatFileWriter.h"

struct DetailRow {
  int32_t zip = 0;
  std::string street;
  uint8_t preDirection = 0, postDirection = 0, suffix = 0, unit = 0;
  uint8_t type = 0;  // record type index 0..9
  std::string primaryLow, primaryHigh, suiteLow, suiteHigh;
  uint8_t primaryParity = 0;  // 0 none, 4 even, 8 odd, 12 both
  uint8_t suiteParity = 0;    // 0 none, 1 even, 2 odd, 3 both
  bool primaryNumeric = false, suiteNumeric = false;
  uint16_t plus4Low = 0, plus4High = 0;
  char routeType = ' ';
  uint16_t routeNumber = 0;
  int16_t county = 0, district = 0;
  std::string firm, lastLine, urbanization;
  bool lacs = false, alternate = false;
};

struct StreetFiles {
  std::vector<unsigned char> streets;  // duZari.str
  std::vector<unsigned char> details;  // duZari.nat
};

StreetFiles WriteStreetFiles(const DatContents& tables, std::vector<DetailRow> rows);
