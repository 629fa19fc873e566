// The change-of-address and delivery-point results of a list's last updates (sections
// "NCOA_RESULT" and "DSF_RESULT") and the items of the move-date array "CCOA_ARR".
#pragma once

#include <cstdint>

struct DsfResult {
  char UD_FNAME[260];
  double JOB_SN;
  int32_t IN_LIST;
  int32_t PROCESSED;
  int32_t COMPRESSED;
  int32_t UNMATCH_ORIG;
  int32_t MATCHED_DSF;
  int32_t MATCHED_ZIP4;
  int32_t NO_MATCHED;
  int32_t BUS;
  int32_t RES;
  int32_t DEL_DROP;
  int32_t COM_RECV_AGCY;
  int32_t VACANT;
  int32_t SEASONAL;
  int32_t LACS;
  int32_t MAILSCORE[8];
};
static_assert(sizeof(DsfResult) == 360, "DsfResult is the 360-byte record");

struct NcoaResult {
  char UD_DATE[12];
  char UD_FNAME[260];
  char STRUCT_VERS[10];
  int16_t SERV_TYPE;
  double JOB_SN;
  int32_t IN_LIST;
  int32_t PROCESSED;
  int32_t COMPRESSED;
  int32_t UNMATCH_ORIG;
  int32_t RES_PHAPP;
  int32_t ECOA_MATCHED;
  int32_t TOTAL_UPDATED;
  int32_t MATCHED_NCOA;
  int32_t POS_MATCHED_NCOA;
  int32_t UNMATCHED_NCOA;
  int32_t MOVE_WO_FORWARD;
  int32_t TOTAL_MOVED;
  int32_t INDI_MV;
  int32_t FIRM_MV;
  int32_t FAMI_MV;
  int32_t FOREIGN_MV;
  int32_t BOX_CLSD;
  int32_t NO_FWD;
  int32_t NIXIE_ARR[26];  // records per return code
  int32_t MAILSCORE[8];
  DsfResult DSF;
};
static_assert(sizeof(NcoaResult) == 864, "NcoaResult is the 864-byte record");

// One item of "CCOA_ARR": the first is a header whose COUNT is the number of items after it.
struct MoveDateItem {
  int32_t MOVEDATE;  // YYYYMM
  int32_t COUNT;
};
static_assert(sizeof(MoveDateItem) == 8, "MoveDateItem is two 32-bit values");
