// ServiceSelection: the user's last choices for a list on the services screens (section
// "SERV_SEL"). The first six fields form the "SERVINFO" group. All zero means that nothing is
// stored.
#pragma once

#include <cstdint>

#include "BusinessSelections.h"

struct ServiceSelection {
  int16_t SERIALNO;   // stored as a job-number text
  int16_t SUBMIT_BY;  // 0 Internet, 1 file for e-mail, 2 file for postal mail
  double SERV_C0ST;
  char ORD_DATE[10];
  char SERV_DESC[100];
  char F_LOC[260];
  BusinessSelections BUSSIC_OPT;
  uint8_t WALKSEQ;
  uint8_t DNC_EXEMPT;
  uint8_t PRN_ORD;
  uint8_t PRN_ACK;
  uint8_t PRN_RPT;
  int16_t GROUPNO;  // service category
  int16_t NCOA_OPT;
  int16_t PHAPP_OPT;
  int16_t DUP_OPT;
  int16_t AC_OPT;
  int16_t PHCHK_OPT;
  int16_t DUP_BY;    // 0 "Lowest", 1 "Highest"
  int16_t DUP_STE;   // 0 "Ignore", 1 "Match to Blank", 2 "Match Exact"
  int16_t DUP_MTCH;  // 0 "Match to Blank", 1 "Match Exact"
  int32_t TOTAL_REC;
};
static_assert(sizeof(ServiceSelection) == 536, "ServiceSelection is the 536-byte record");
