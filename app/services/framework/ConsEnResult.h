// The consumer enhancement's statistics ("CONS_EN_RESULT" / "CONSEN_SUMM") and the lines and
// size of its printed detail report ("CONSEN_GRP").
#pragma once

#include <cstdint>

struct ConsEnResult {
  double JOB_SN;
  int32_t IN_LIST;
  int32_t COMPRESSED;
  int32_t PROCESSED;
  int32_t CODED;
  int32_t UNMATCH_ORIG;
  int32_t T_HH_EXACT_AGE;
  int32_t T_IN_EXACT_AGE;
  int32_t T_NO_IN_HH;
  int32_t T_NO_ADULTS;
  int32_t T_PRES_CHILD;
  int32_t T_ONW_RENT;
  int32_t T_MARI_STAT;
  int32_t T_INCOME;
  int32_t T_FINANCE;
  int32_t T_DWELL_TYPE;
  int32_t T_LEN_RES;
  int32_t T_INCOME_INDI;
  // Counts per returned value; position 0 counts records without a value.
  int32_t HH_AGE[51];
  int32_t IN_AGE[51];
  int32_t NO_IN_HH[10];
  int32_t ADULT_ID[10];
  int32_t NO_KID[10];
  int32_t LEN_RES[30];
  int32_t OWN_RENT[5];
  int32_t MARY_STAT[4];
  int32_t INCOME[12];
  int32_t BANK_CARD[3];
  int32_t INCOME_INDI[3];
  int32_t MISC_CARD[3];
  int32_t SS_CARD[3];
  int32_t SR_CARD[3];
  int32_t US_CARD[3];
  int32_t UR_CARD[3];
  int32_t OG_CARD[3];
  int32_t FC_CARD[3];
  int32_t TE_CARD[3];
  int32_t DWELL_TYPE[8];
};
static_assert(sizeof(ConsEnResult) == 960, "ConsEnResult is the 960-byte record");

struct ReportLine {
  char DESC[72];
  int32_t COUNT;
  double PERCENT;  // of IN_LIST
};
static_assert(sizeof(ReportLine) == 88, "ReportLine is the 88-byte record");

struct ConsEnReportSize {
  int16_t NO_LINES;
  int16_t NO_PAGES;
};
static_assert(sizeof(ConsEnReportSize) == 4, "ConsEnReportSize is two 16-bit values");
