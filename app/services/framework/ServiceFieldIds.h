// The service field ids that the update road and the job table read and write by number (names
// in ServiceFieldNames).
#pragma once

#include <cstdint>

namespace servicefield {

enum : int32_t {
  kCompany = 0,
  kAddress = 1,
  kSuite = 3,
  kMailbox = 4,
  kCity = 5,
  kState = 6,
  kZip = 7,
  kCarrierRoute = 8,
  kPlus4 = 9,
  kDeliveryPoint = 10,
  kCityStateZip = 11,
  kUrbanization = 12,
  kLacs = 13,
  kAddressError = 14,
  kAddressType = 19,
  kDupGroup = 41,
  kDupError = 42,
  kPhone = 43,
  kPhone2 = 44,
  kPhoneError = 45,
  kReturnCode = 47,
  kFullName = 48,
  kFirstName = 49,
  kLastName = 50,
  kMoveDate = 51,
  kMoveType = 52,
  kWalkSequence = 54,
  kDsfType = 55,
  kDeliveryType = 56,
  kDeliveryDrop = 57,
  kSeasonal = 58,
  kMailScore = 62,
  kNameSuffix = 75,
  kSerialNumber = 78,
  kDoNotCall = 90,
  kAvcCode = 92,
  kMatchLevel = 99,
  kResultCode = 103,
};

}  // namespace servicefield
