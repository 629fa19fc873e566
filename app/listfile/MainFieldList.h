// The output fields of all services in one field list, gathered from the six field
// catalogues, with the number of fields each group added and where its first one lies.
#pragma once

#include "FieldList.h"
#include "ServiceGroupTally.h"

class MainFieldList : public FieldList, public ServiceGroupTally {
 public:
  static constexpr int32_t kAddressSlot = 0, kAdvanceAddressSlot = 1, kDupSlot = 2, kPhoneSlot = 7, kBusSlot = 10,
                           kServicesSlot = 13;

  MainFieldList();
  // Adds a copy of every catalogue's fields, an id already held adding nothing; 1.
  int32_t Fill() override;
};
