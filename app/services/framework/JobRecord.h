// JobRecord: the last job submitted for a list (section "ZIP_RSLT"). All zero means that no
// job is stored. Texts are zero-terminated Windows-1252 of the given width.
#pragma once

#include <cstdint>

#include "BusinessSelections.h"

struct JobRecord {
  BusinessSelections BUSSIC_OPT;
  uint8_t WALKSEQ;
  uint8_t UPDATED;     // the bureau's update has been applied
  uint8_t UD_AVAIL;
  uint8_t DNC_EXEMPT;
  uint8_t DL_QEV;      // the update archive has been downloaded
  int16_t COMPANY;
  int16_t SERV_VENDOR;
  int16_t SERV_TYPE_NO;  // service id of the job
  int32_t IN_LIST;
  int32_t PROCESSED;
  double JOB_SN;  // job number
  double PROC_COST;
  double TOTAL_COST;
  char SERV_TYPE[2];
  char SERV_DESC[50];
  char STRUCT_VERS[10];
  char EXE_DATE[18];  // mm/dd/yy
  char ORIG_FNAME[260];
  char UD_FNAME[260];
  char DB_FNAME[260];
  char ORD_FNAME[260];
  char ZIP_FNAME[260];
  char FILLER[20];
};
static_assert(sizeof(JobRecord) == 1560, "JobRecord is the 1560-byte record");
