// DatFileWriter: writes duZari.dat, the national header and the four auxiliary tables, from
// rows given in any order (DATA-FORMATS.md). Cities and abbreviations keep the order given (ZIP
// rows refer to them by index); ZIP, county and phone rows are sorted by their keys. Texts are
// cut to their widths and padded with NUL bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DatCityRow {
  std::string name;
  int16_t abbreviation = -1;  // index into the abbreviations, -1 for none
};

struct DatCountyRow {
  int32_t fips = 0;
  std::string name;
  int timeZone = 0;  // two digits
};

struct DatZipRow {
  int32_t zip = 0;
  int32_t financeNumber = 0;
  float latitude = 0;
  float longitude = 0;  // west positive
  uint16_t city = 0;
  int16_t county = -1;  // index into the counties as sorted by FIPS, -1 for none
  std::string lastLine;
  std::string preferredLastLine;
  char lastLineIndicator = ' ';
  std::string state;
  char automation = ' ';
  char facility = ' ';
  char zipType = ' ';
  int areaCode = 0;
};

struct DatPhoneRow {
  float latitude = 0;
  float longitude = 0;
  int32_t zip = 0;
  int16_t areaCode = 0;
  int16_t exchange = 0;
  int16_t value = 0;
  char code = ' ';
  std::string state;
};

struct DatContents {
  int year = 0, month = 0, day = 0;
  std::vector<DatCityRow> cities;
  std::vector<std::string> abbreviations;
  std::vector<DatCountyRow> counties;
  std::vector<DatZipRow> zips;
  std::vector<DatPhoneRow> phones;
};

// The file's bytes; the ZIP rows' county indexes refer to the counties sorted by FIPS.
std::vector<unsigned char> WriteDatFile(DatContents contents);
// The counties in the order the file holds them.
void SortCounties(std::vector<DatCountyRow>& counties);
