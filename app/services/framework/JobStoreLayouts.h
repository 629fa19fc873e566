// The layouts of the records the job store keeps (StoreField.h), defined in JobStoreTables.cpp
// and followed by the store's generic reader and writers. Inside the job store only.
#pragma once

#include "StoreField.h"

namespace storelayout {

extern const StoreRecord kDialogLayout, kBilling, kPayment, kCurrentFile;
extern const StoreRecord kBusinessSelections, kServiceInfo, kJobRecord, kServiceSelection, kUpdateOptions;
extern const StoreRecord kDsfResult, kNcoaResult, kMoveDate;
extern const StoreRecord kPhoneAppendResult, kAddrAppResult, kCassAppResult, kBusSicResult, kCodeCount;
extern const StoreRecord kConsEnSummary, kReportSize, kReportLine;
extern const StoreRecord kDupCheckOptions, kDupCheckSummary, kDupCheckNewSummary, kDupCheckPageBreak,
    kDupCheckErrorItem;
extern const StoreRecord kPhoneCheckOptions, kPhoneCheckSummary, kAreaCodeGroupItem;

}  // namespace storelayout
