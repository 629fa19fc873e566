// The catalogue of the services' output fields, in six groups: for each field its service
// field id, the name under which it is added to a list and its length limits (the field
// catalogues), and the dialog control in which the field-mapping pages show it (the format
// catalogues). Together they hold the ids 0-103 once each. The program's main field and
// format lists create them one after the other, copy their entries and delete them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "FieldList.h"
#include "FormatListBase.h"

struct ServiceFieldRow {
  int32_t id;
  const char* name;
  int32_t minLength;
  int32_t maxLength;
  int32_t controlId;
};

struct ServiceCatalogue {
  const ServiceFieldRow* rows;  // in the field catalogue's order
  size_t rowCount;
  const int32_t* formatOrder;  // the format catalogue's order of ids; null: the rows' order
  size_t formatCount;
};

// One group's rows, in the order Address, AdvanceAddress, Bus, Dup, Phone, Services.
enum class ServiceGroup { Address, AdvanceAddress, Bus, Dup, Phone, Services };
const ServiceCatalogue& CatalogueOf(ServiceGroup group);

class ServiceCatalogueFieldList : public FieldList {
 public:
  // Adds the group's fields, unmapped, in the table order; 1.
  int32_t Fill() override;

 protected:
  explicit ServiceCatalogueFieldList(ServiceGroup group) : m_group(group) {}

 private:
  ServiceGroup m_group;
};

class ServiceCatalogueFormatList : public FormatListBase {
 public:
  // One entry per field of the group, made from the given list's field of that id.
  bool Build(FieldList* fields) override;

 protected:
  explicit ServiceCatalogueFormatList(ServiceGroup group) : m_group(group) {}

 private:
  ServiceGroup m_group;
};

#define VANTREL_SERVICE_CATALOGUE(Fields, Formats, group)                             \
  class Fields : public ServiceCatalogueFieldList {                                    \
   public:                                                                              \
    Fields() : ServiceCatalogueFieldList(ServiceGroup::group) {}                        \
    ~Fields() override;                                                                 \
  };                                                                                    \
  class Formats : public ServiceCatalogueFormatList {                                  \
   public:                                                                              \
    Formats() : ServiceCatalogueFormatList(ServiceGroup::group) {}                      \
  };

VANTREL_SERVICE_CATALOGUE(AddressFieldList, AddressFormatList, Address)
VANTREL_SERVICE_CATALOGUE(AdvanceAddressFieldList, AdvanceAddressFormatList, AdvanceAddress)
VANTREL_SERVICE_CATALOGUE(BusFieldList, BusFormatList, Bus)
VANTREL_SERVICE_CATALOGUE(DupFieldList, DupFormatList, Dup)
VANTREL_SERVICE_CATALOGUE(PhoneFieldList, PhoneFormatList, Phone)
VANTREL_SERVICE_CATALOGUE(ServicesFieldList, ServicesFormatList, Services)
#undef VANTREL_SERVICE_CATALOGUE
