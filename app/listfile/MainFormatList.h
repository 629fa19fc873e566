// The format entries of all services in one format list, gathered from the six format
// catalogues built on a list's field list, with the number of entries each group added and
// where its first one lies.
#pragma once

#include "FormatListBase.h"
#include "ServiceGroupTally.h"

class MainFormatList : public FormatListBase, public ServiceGroupTally {
 public:
  static constexpr int32_t kAddressSlot = 0, kAdvanceAddressSlot = 1, kDupSlot = 2, kPhoneSlot = 8, kBusSlot = 10,
                           kServicesSlot = 13;

  MainFormatList();
  bool Build(FieldList* fields) override;
};
