// The business append's counts and charges ("BUSSIC_RESULT") and the items of its two code
// lists ("BUSSIC_ARR", "NAICS_ARR"): a header item whose COUNT is the number of codes after it.
#pragma once

#include <cstdint>

struct BusSicResult {
  int16_t TOTAL_PROC;
  int16_t NAICS_PROC;
  double JOB_SN;
  int32_t COMP_NAME_ADDR;
  int32_t PRIM_SIC;
  int32_t FAX_APP;
  int32_t SALE_VOL_ACT;
  int32_t SALE_VOL_RANGE;
  int32_t CON_NAME_TILE;
  int32_t STAT_HD_BRCH;
  int32_t EMP_SIZE_RANGE;
  int32_t EMP_ACTUAL;
  int32_t NAICS_APP;
  int32_t TOTAL_IN_LIST;
  int32_t TOTAL_CODER;  // distinct SIC codes
  int32_t TOTAL_NAICS;
  int32_t TOTAL_CODED;
  double PRIM_SIC_C;
  double FAX_APP_C;
  double SALE_VOL_ACT_C;
  double SALE_VOL_RANGE_C;
  double CON_NAME_TILE_C;
  double COMP_NAME_ADDR_C;  // first among the charges in the file
  double STAT_HD_BRCH_C;
  double EMP_SIZE_RANGE_C;
  double EMP_ACTUAL_C;
  double NAICS_C;
  double TOTAL_C;
  double MIN_C;
};
static_assert(sizeof(BusSicResult) == 168, "BusSicResult is the 168-byte record");

struct CodeCountItem {
  int32_t CODE;
  int32_t COUNT;
  char DESCRIPTION[52];
};
static_assert(sizeof(CodeCountItem) == 60, "CodeCountItem is the 60-byte record");
