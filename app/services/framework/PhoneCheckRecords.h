// The phone check's options ("PHONECHK_OPT"), the summary of its last update and its
// area-code groups ("PHONECHK_RESULT"): one result per list, whatever the service id.
#pragma once

#include <cstdint>

struct PhoneCheckOptions {
  uint8_t SKIP_BLNK;
  char LOCAL_AREACD[10];
  char FORMAT[260];
};
static_assert(sizeof(PhoneCheckOptions) == 271, "PhoneCheckOptions is the 271-byte record");

struct PhoneCheckResult {
  double JOB_SN;
  int32_t IN_LIST;
  int32_t PROCESSED;
  int32_t COMPRESSED;
  int32_t UNMATCH_ORIG;
  int32_t VALID;
  int32_t BLANK;
  int32_t AREACD_UD;
  int32_t GEN_ERR;
  int32_t AREACD_ERR;
  int32_t PREFX_ERR;
  int32_t DISTANCE_ERR;
  int32_t ZIPCD_ERR;
  int32_t MULTI_ERR;
  int32_t PH_ERR;
};
static_assert(sizeof(PhoneCheckResult) == 64, "PhoneCheckResult is the 64-byte record");

// Records changed from an old to a new area code.
struct AreaCodeGroupItem {
  char OLD_AREACD[4];
  char NEW_AREACD[4];
  char STATE[12];
  int32_t NO_UD;
};
static_assert(sizeof(AreaCodeGroupItem) == 24, "AreaCodeGroupItem is the 24-byte record");
