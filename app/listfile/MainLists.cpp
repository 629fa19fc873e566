// The main field list and the main format list: both gather the six catalogues in the order
// Address, AdvanceAddress, Bus, Dup, Phone, Services.
#include <memory>

#include "MainFieldList.h"
#include "MainFormatList.h"
#include "ServiceCatalogues.h"

namespace {

// Pairs the function that makes a catalogue with the tally slot its additions are counted under.
// Holding a function instead of an object means a catalogue exists only while its group is being
// gathered.
template <class Catalogue>
struct Group {
  std::unique_ptr<Catalogue> (*make)();
  int32_t slot;
};

// Returns the catalogue as its base type, so that makers of different catalogues share one
// signature and fit in one table.
template <class Derived, class Base>
std::unique_ptr<Base> Make() {
  return std::make_unique<Derived>();
}

// Slots do not follow the table order: Bus comes third with slot 10, Dup fourth with slot 2.
// Reordering rows changes which catalogue supplies an id that several hold, since the first copy
// stays.
const Group<FieldList> kFieldGroups[] = {
    {Make<AddressFieldList, FieldList>, MainFieldList::kAddressSlot},
    {Make<AdvanceAddressFieldList, FieldList>, MainFieldList::kAdvanceAddressSlot},
    {Make<BusFieldList, FieldList>, MainFieldList::kBusSlot},
    {Make<DupFieldList, FieldList>, MainFieldList::kDupSlot},
    {Make<PhoneFieldList, FieldList>, MainFieldList::kPhoneSlot},
    {Make<ServicesFieldList, FieldList>, MainFieldList::kServicesSlot},
};

// Phone has slot 8 here but 7 among the fields, so each table must take its slots from its own
// class.
const Group<FormatListBase> kFormatGroups[] = {
    {Make<AddressFormatList, FormatListBase>, MainFormatList::kAddressSlot},
    {Make<AdvanceAddressFormatList, FormatListBase>, MainFormatList::kAdvanceAddressSlot},
    {Make<BusFormatList, FormatListBase>, MainFormatList::kBusSlot},
    {Make<DupFormatList, FormatListBase>, MainFormatList::kDupSlot},
    {Make<PhoneFormatList, FormatListBase>, MainFormatList::kPhoneSlot},
    {Make<ServicesFormatList, FormatListBase>, MainFormatList::kServicesSlot},
};

}  // namespace

MainFieldList::MainFieldList() = default;

int32_t MainFieldList::Fill() {
  // Counts only copies really added: if 40 are held and the next catalogue offers 10 with 3 known,
  // its group begins at 40 and ends at 47.
  int32_t held = 0;
  for (const Group<FieldList>& group : kFieldGroups) {
    BeginGroup(group.slot, held);
    std::unique_ptr<FieldList> catalogue = group.make();
    catalogue->Fill();
    for (int32_t id = catalogue->GetFirstId(); id != -1; id = catalogue->GetNextId())
      if (AddCopy(id, *catalogue->GetField(id)) == 1) ++held;
    EndGroup(group.slot, held);
  }
  return 1;
}

MainFormatList::MainFormatList() = default;

bool MainFormatList::Build(FieldList* fields) {
  int32_t held = 0;
  for (const Group<FormatListBase>& group : kFormatGroups) {
    BeginGroup(group.slot, held);
    // The catalogue is destroyed at the end of each pass, which is why the main list takes copies.
    std::unique_ptr<FormatListBase> catalogue = group.make();
    catalogue->Build(fields);
    for (FormatObject* entry = catalogue->GetFirst(); entry; entry = catalogue->GetNext())
      if (AddCopy(*entry) == 1) ++held;
    EndGroup(group.slot, held);
  }
  return true;
}
