// CassSummaryRecord: what the address engine counts for the CASS summary report: twenty texts
// (form fields) and thirty-one signed 32-bit counters. The coder adds to the counters it owns
// (high-rise and rural-route default and exact, early warning, highway-contract exact and
// default) with each coded address; the verification adds the rest.
#pragma once

#include <cstdint>

#include "cString.h"

struct CassSummaryRecord {
  enum Counter {
    kZip4Coded = 0,
    kDeliveryPointCoded = 1,
    kFiveDigitCoded = 2,
    kCarrierRouteCoded = 3,
    kElotCoded = 4,
    kHighRiseDefault = 5,
    kHighRiseExact = 6,
    kRuralRouteDefault = 7,
    kRuralRouteExact = 8,
    kLacsConverted = 9,
    kRecordsVerified = 10,
    kEarlyWarning = 11,
    kDpvConfirmed = 12,
    kResidentialIndicator = 13,
    kSuiteLinkMatched = 14,
    kPoBoxCoded = 15,
    kHighwayContractExact = 16,
    kFirmCoded = 17,
    kGeneralDeliveryCoded = 18,
    kMilitaryCoded = 19,
    kCodedWithErrorX = 20,
    kStreetCoded = 21,
    kHighwayContractDefault = 22,
    kSpare = 23,
    kLacsReturnA = 24,
    kLacsReturn00 = 25,
    kLacsReturn14 = 26,
    kLacsReturn92 = 27,
    kLacsReturn09 = 28,
    kSuiteLinkMatchedForm = 29,
    kSuiteLinkNotMatched = 30,
    kCounterCount = 31,
  };
  enum { kTextCount = 20 };

  proclib::cString texts[kTextCount];
  int32_t counters[kCounterCount] = {};

  void Clear() {
    for (proclib::cString& text : texts) text = "";
    for (int32_t& counter : counters) counter = 0;
  }
};

static_assert(sizeof(CassSummaryRecord::counters) == 31 * 4, "thirty-one 32-bit counters");
