// UpdateOptions: how the bureau's update is applied to a list (section "UD_OPT").
#pragma once

#include <cstdint>

struct UpdateOptions {
  int16_t CASING;    // 2 upper case, 0 mixed case
  int16_t PH_FM_NO;  // phone format, 0 keep original, 7 user defined
  uint8_t FTP_AVAIL;
  uint8_t ADDR_STD;     // 0 standardisation on, 1 off
  uint8_t PH_CNT_BLNK;  // 0 when blank phone numbers are skipped
  uint8_t DIS_VACANT_REC;
  uint8_t DIS_SUIT_REC;
  uint8_t DEL_PLUS_REC;
  char QEV_F_NAME[260];  // the update archive
  char PH_USER_FM[260];  // the user-defined phone mask
};
static_assert(sizeof(UpdateOptions) == 530, "UpdateOptions is the 530-byte record");
