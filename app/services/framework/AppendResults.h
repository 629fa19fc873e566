// The results of the phone and fax append ("PHAPP_RESULT", one per service), the residential
// address append ("ADDRAPP_RESULT") and the address check ("CASSAPP_RESULT").
#pragma once

#include <cstdint>

struct PhoneAppendResult {
  double JOB_SN;
  int32_t IN_LIST;
  int32_t PROCESSED;
  int32_t COMPRESSED;  // records in the returned update table
  int32_t UNMATCH_ORIG;
  int32_t PH_APPEND;
  int32_t FAX_APPEND;
};
static_assert(sizeof(PhoneAppendResult) == 32, "PhoneAppendResult is the 32-byte record");

struct AddrAppResult {
  double JOB_SN;
  int32_t IN_LIST;
  int32_t COMPRESSED;
  int32_t PROCESSED;  // records in the returned update table
  int32_t UNMATCH_ORIG;
  int32_t ADDR_APP;
};
static_assert(sizeof(AddrAppResult) == 32, "AddrAppResult is the 32-byte record");

struct CassAppResult {
  char UD_FNAME[260];
  char STRUCT_VERS[10];
  double JOB_SN;
  int32_t IN_LIST;
  int32_t COMPRESSED;
  int32_t PROCESSED;  // records in the returned update table
  int32_t UNMATCH_ORIG;
  int32_t T_9_DIGIT_CD;
  int32_t T_5_DIGIT_CD;
  int32_t ADDRCHK_ERR;
  int32_t TOTAL_LACS;
};
static_assert(sizeof(CassAppResult) == 312, "CassAppResult is the 312-byte record");
