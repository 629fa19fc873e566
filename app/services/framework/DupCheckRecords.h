// The duplicate check's options ("DUPCHK_OPT"), the summary of its last update and the items
// of its detail and page-break lists ("DUPCHK_RESULT").
#pragma once

#include <cstdint>

struct DupCheckOptions {
  char KEEP_BY[10];  // "Lowest" or "Highest"
  char STE_NO[16];   // "Ignore", "Match to Blank" or "Match Exact"
  char N_MATCH[16];  // "Match to Blank" or "Match Exact"
};
static_assert(sizeof(DupCheckOptions) == 42, "DupCheckOptions is the 42-byte record");

struct DupCheckResult {
  int16_t NO_RPT_PAGE;  // pages of the detail report
  double JOB_SN;
  int32_t IN_LIST;
  int32_t PROCESSED;
  int32_t COMPRESSED;  // records in the returned update table
  int32_t UNMATCH_ORIG;
  int32_t DUPLICATE;
  int32_t DUP_GRP;
  int32_t SAVED;
};
static_assert(sizeof(DupCheckResult) == 48, "DupCheckResult is the 48-byte record");

// The detail items printed on one page, by index from 0, both ends included.
struct DupCheckPageBreak {
  int32_t PAGE_NO;  // from 1
  int32_t START;
  int32_t STOP;
};
static_assert(sizeof(DupCheckPageBreak) == 12, "DupCheckPageBreak is three 32-bit values");

struct DupCheckErrorItem {
  char DUPCK_ERR[4];  // "D" for every record of a group after the first
  int32_t REC_NO;
  int32_t GROUP_NO;
  int32_t TOTAL;
};
static_assert(sizeof(DupCheckErrorItem) == 16, "DupCheckErrorItem is the 16-byte record");
