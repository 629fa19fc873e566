/*
 * Describes the data tables as constant rows and finds a row by table name and kind. Each row
 * points to a field list, and rows of one name share that list, so a field index found through one
 * kind also holds for the other. The rows are sorted for a binary search, while the field lists
 * are walked from the front to a closing entry with a null name. A caller gets a descriptor first,
 * by search or by walking the catalogue, and then asks for its fields. Lookups only read constant
 * data, so they need no lock.
 */
#include "CanadaTableCatalogue.h"

#include <strings.h>

#include <cstring>

namespace {

// Field lists in storage order. A kind-1 row uses the list of its kind-3 table: the positions
// and widths are those of the fixed-length source record, and no operation reads a kind-1
// table.
// Accent Supplement
const FieldDescriptor kAccentSupplementFields[] = {
    {"Non-accented Name", 1, 60, kFieldCountedText},
    {"Accented Name", 61, 60, kFieldCountedText},
    {nullptr, 0, 0, 0},
};
// Building Name
const FieldDescriptor kBuildingNameFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Street Name", 35, 30, kFieldCountedText},
    {"Street Type Code", 65, 6, kFieldCountedText},
    {"Street Direction Code", 71, 2, kFieldText},
    {"SA Sequence Code", 73, 1, kFieldText},
    {"SA To Number", 74, 6, kFieldCountedNumber},
    {"SA Number Suffix To Code", 80, 1, kFieldText},
    {"Suite To Number", 81, 6, kFieldCountedText},
    {"Province Accent Ind", 94, 1, kFieldText},
    {"Directory Area Name Accent Ind", 95, 1, kFieldText},
    {"Municipality Name Accent Ind", 96, 1, kFieldText},
    {"Street Name Accent Ind", 97, 1, kFieldText},
    {"SA From Number", 100, 6, kFieldCountedNumber},
    {"SA Number Suffix From Code", 106, 1, kFieldText},
    {"Suite From Number", 107, 6, kFieldCountedText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Building Name", 168, 30, kFieldCountedText},
    {"Building Type Code", 229, 1, kFieldText},
    {"Postal Code", 230, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Canada Geo
const FieldDescriptor kCanadaGeoFields[] = {
    {"Postal Code", 1, 6, kFieldText},
    {"Latitude", 31, 9, kFieldCountedNumber},
    {"Longitude", 40, 9, kFieldCountedNumber},
    {"Time Zone", 49, 2, kFieldText},
    {nullptr, 0, 0, 0},
};
// General Delivery
const FieldDescriptor kGeneralDeliveryFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Delivery Installation Area Name", 35, 30, kFieldCountedText},
    {"Delivery Installation Type Description", 65, 5, kFieldCountedText},
    {"Delivery Installation Qualifier Name", 70, 15, kFieldCountedText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Province Accent Ind", 162, 1, kFieldText},
    {"Directory Area Name Accent Ind", 163, 1, kFieldText},
    {"Delivery Installation Area Name Accent Ind", 164, 1, kFieldText},
    {"Municipality Name Accent Ind", 165, 1, kFieldText},
    {"Postal Code", 168, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// General Delivery Name
const FieldDescriptor kGeneralDeliveryNameFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Delivery Installation Area Name", 35, 30, kFieldCountedText},
    {"Delivery Installation Type Desc", 65, 5, kFieldCountedText},
    {"Delivery Installation Qualifier Name", 70, 15, kFieldCountedText},
    {"Province Accent Ind", 94, 1, kFieldText},
    {"Directory Area Name Accent Ind", 95, 1, kFieldText},
    {"Delivery Installation Area Name Accent Ind", 96, 1, kFieldText},
    {"Municipality Name Accent Ind", 97, 1, kFieldText},
    {"General Delivery Name Accent Ind", 98, 1, kFieldText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"General Delivery Description", 168, 60, kFieldCountedText},
    {"Postal Code", 230, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Govt Name Lockbox
const FieldDescriptor kGovtNameLockboxFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Delivery Installation Area Name", 35, 30, kFieldCountedText},
    {"Delivery Installation Type Desc", 65, 5, kFieldCountedText},
    {"Delivery Installation Qualifier Name", 70, 15, kFieldCountedText},
    {"Lock Box Bag To Number", 85, 5, kFieldCountedNumber},
    {"Province Accent Ind", 94, 1, kFieldText},
    {"Directory Area Name Accent Ind", 95, 1, kFieldText},
    {"Delivery Installation Area Name Accent Ind", 96, 1, kFieldText},
    {"Municipality Name Accent Ind", 97, 1, kFieldText},
    {"Govt Department Name Accent Ind", 98, 1, kFieldText},
    {"Govt Branch Name Accent Ind", 99, 1, kFieldText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Lock Box Bag From Number", 150, 5, kFieldCountedNumber},
    {"Department Name", 168, 30, kFieldCountedText},
    {"Branch Name", 198, 30, kFieldCountedText},
    {"Language Code", 228, 1, kFieldText},
    {"Postal Code", 230, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Govt Name Street
const FieldDescriptor kGovtNameStreetFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Street Name", 35, 30, kFieldCountedText},
    {"Street Type Code", 65, 6, kFieldCountedText},
    {"Street Direction Code", 71, 2, kFieldText},
    {"SA Sequence Code", 73, 1, kFieldText},
    {"SA To Number", 74, 6, kFieldCountedNumber},
    {"SA Number Suffix To Code", 80, 1, kFieldText},
    {"Suite To Number", 81, 6, kFieldCountedText},
    {"Province Accent Indicator", 94, 1, kFieldText},
    {"Directory Area Name Accent Ind", 95, 1, kFieldText},
    {"Municipality Name Accent Ind", 96, 1, kFieldText},
    {"Street Name Accent Ind", 97, 1, kFieldText},
    {"Govt Department Name Accent Ind", 98, 1, kFieldText},
    {"Govt Branch Name Accent Ind", 99, 1, kFieldText},
    {"SA From Number", 100, 6, kFieldCountedNumber},
    {"SA Number Suffix From Code", 106, 1, kFieldText},
    {"Suite From Number", 107, 6, kFieldCountedText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Department Name", 168, 30, kFieldCountedText},
    {"Branch Name", 198, 30, kFieldCountedText},
    {"Language Code", 228, 1, kFieldText},
    {"Postal Code", 230, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Lock Box Address
const FieldDescriptor kLockBoxAddressFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Delivery Installation Area Name", 35, 30, kFieldCountedText},
    {"Delivery Installation Type Description", 65, 5, kFieldCountedText},
    {"Delivery Installation Qualifier Name", 70, 15, kFieldCountedText},
    {"Lockbox Bag To Number", 85, 5, kFieldCountedNumber},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Lockbox Bag From Number", 150, 5, kFieldCountedNumber},
    {"Province Accent Ind", 162, 1, kFieldText},
    {"Directory Area Name Accent Ind", 163, 1, kFieldText},
    {"Delivery Installation Area Name Accent Ind", 164, 1, kFieldText},
    {"Municipality Name Accent Ind", 165, 1, kFieldText},
    {"Postal Code", 168, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// LVR Name Lockbox
const FieldDescriptor kLVRNameLockboxFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Delivery Installation Area Name", 35, 30, kFieldCountedText},
    {"Delivery Installation Type Desc", 65, 5, kFieldCountedText},
    {"Delivery Installation Qualifier Name", 70, 15, kFieldCountedText},
    {"Lock Box Bag To Number", 85, 5, kFieldCountedNumber},
    {"Province Accent Ind", 94, 1, kFieldText},
    {"Directory Area Name Accent Ind", 95, 1, kFieldText},
    {"Delivery Installation Area Name Accent Ind", 96, 1, kFieldText},
    {"Municipality Name Accent Ind", 97, 1, kFieldText},
    {"LVR Name Accent Ind", 98, 1, kFieldText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Lock Box Bag From Number", 150, 5, kFieldCountedNumber},
    {"Large Volume Receiver Name", 168, 60, kFieldCountedText},
    {"Postal Code", 230, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// LVR Name Street
const FieldDescriptor kLVRNameStreetFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Street Name", 35, 30, kFieldCountedText},
    {"Street Type Code", 65, 6, kFieldCountedText},
    {"Street Direction Code", 71, 2, kFieldText},
    {"SA Sequence Code", 73, 1, kFieldText},
    {"SA To Number", 74, 6, kFieldCountedNumber},
    {"SA Number Suffix To Code", 80, 1, kFieldText},
    {"Suite To Number", 81, 6, kFieldCountedText},
    {"Province Accent Ind", 94, 1, kFieldText},
    {"Directory Area Name Accent Ind", 95, 1, kFieldText},
    {"Municipality Name Accent Ind", 96, 1, kFieldText},
    {"Street Name Accent Ind", 97, 1, kFieldText},
    {"LVR Name Accent Ind", 98, 1, kFieldText},
    {"SA From Number", 100, 6, kFieldCountedNumber},
    {"SA Number Suffix From Code", 106, 1, kFieldText},
    {"Suite From Number", 107, 6, kFieldCountedText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Large Volume Receiver Name", 168, 60, kFieldCountedText},
    {"Postal Code", 230, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Municipality Xref
const FieldDescriptor kMunicipalityXrefFields[] = {
    {"Province Sequence Number", 1, 2, kFieldText},
    {"Alternate Municipality Name", 3, 30, kFieldCountedText},
    {"Municipality Name", 33, 30, kFieldCountedText},
    {"Type of Alternate", 63, 1, kFieldText},
    {"Valid Alternate", 64, 1, kFieldText},
    {"FSA", 65, 3, kFieldCountedText},
    {"Province Code", 68, 2, kFieldText},
    {nullptr, 0, 0, 0},
};
// Route and GD
const FieldDescriptor kRouteandGDFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Street Name", 35, 30, kFieldCountedText},
    {"Street Type Code", 65, 6, kFieldCountedText},
    {"Street Direction Code", 71, 2, kFieldText},
    {"SA Sequence Code", 73, 1, kFieldText},
    {"SA To Number", 74, 6, kFieldCountedNumber},
    {"SA Number Suffix To Code", 80, 1, kFieldText},
    {"Route Service Box To Number", 81, 5, kFieldCountedText},
    {"SA From Number", 100, 6, kFieldCountedNumber},
    {"SA Number Suffix From Code", 106, 1, kFieldText},
    {"Route Service Box From Number", 107, 5, kFieldCountedText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Route Service Type Description", 144, 2, kFieldText},
    {"Route Service Number", 146, 4, kFieldCountedNumber},
    {"Province Accent Ind", 162, 1, kFieldText},
    {"Directory Area Name Accent Ind", 163, 1, kFieldText},
    {"Municipality Name Accent Ind", 164, 1, kFieldText},
    {"Street Name Accent Ind", 165, 1, kFieldText},
    {"Postal Code", 168, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Route Service Address
const FieldDescriptor kRouteServiceAddressFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Directory Area Name", 5, 30, kFieldCountedText},
    {"Delivery Installation Area Name", 35, 30, kFieldCountedText},
    {"Delivery Installation Type Description", 65, 5, kFieldCountedText},
    {"Delivery Installation Qualifier Name", 70, 15, kFieldCountedText},
    {"Route Service Type Description", 85, 2, kFieldText},
    {"Route Service Number", 87, 4, kFieldCountedNumber},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Province Accent Ind", 162, 1, kFieldText},
    {"Directory Area Name Accent Ind", 163, 1, kFieldText},
    {"Delivery Installation Area Name Accent Ind", 164, 1, kFieldText},
    {"Municipality Name Accent Ind", 165, 1, kFieldText},
    {"Postal Code", 168, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Special StreetNames
const FieldDescriptor kSpecialStreetNamesFields[] = {
    {"Special Street Name", 1, 30, kFieldCountedText},
    {"Street Name", 31, 30, kFieldCountedText},
    {nullptr, 0, 0, 0},
};
// Street Address
const FieldDescriptor kStreetAddressFields[] = {
    {"Record Type Code", 1, 1, kFieldText},
    {"Address Type Code", 2, 1, kFieldText},
    {"Province Code", 3, 2, kFieldText},
    {"Street Name", 35, 30, kFieldCountedText},
    {"Street Type Code", 65, 6, kFieldCountedText},
    {"Street Direction Code", 71, 2, kFieldText},
    {"SA Sequence Code", 73, 1, kFieldText},
    {"SA To Number", 74, 6, kFieldCountedNumber},
    {"SA Number Suffix To Code", 80, 1, kFieldText},
    {"Suite To Number", 81, 6, kFieldCountedText},
    {"SA From Number", 100, 6, kFieldCountedNumber},
    {"SA Number Suffix From Code", 106, 1, kFieldText},
    {"Suite From Number", 107, 6, kFieldCountedText},
    {"Municipality Name", 113, 30, kFieldCountedText},
    {"Province Accent Ind", 162, 1, kFieldText},
    {"Directory Area Name Accent Ind", 163, 1, kFieldText},
    {"Municipality Name Accent Ind", 164, 1, kFieldText},
    {"Street Name Accent Ind", 165, 1, kFieldText},
    {"Postal Code", 168, 6, kFieldPostalCode},
    {nullptr, 0, 0, 0},
};
// Street Xref
const FieldDescriptor kStreetXrefFields[] = {
    {"Province Code", 1, 2, kFieldText},
    {"Municipality Name", 3, 30, kFieldCountedText},
    {"Alternate Street Name", 33, 30, kFieldCountedText},
    {"Alternate Street Type Code", 63, 6, kFieldCountedText},
    {"Alternate Street Direction Code", 69, 2, kFieldText},
    {"Street Name", 101, 30, kFieldCountedText},
    {"Street Type Code", 131, 6, kFieldCountedText},
    {"Street Direction Code", 137, 2, kFieldText},
    {nullptr, 0, 0, 0},
};
// Unique Municipalities
const FieldDescriptor kUniqueMunicipalitiesFields[] = {
    {"Lookup Municipality", 1, 30, kFieldCountedText},
    {"Municipality Name", 31, 30, kFieldCountedText},
    {"Province Code", 61, 2, kFieldText},
    {"Abbreviation", 63, 30, kFieldCountedText},
    {"DICount", 93, 3, kFieldCountedText},
    {nullptr, 0, 0, 0},
};

// Must stay sorted by name without regard to case, then by kind, or TableFindDescriptor misses
// rows that are present. "Route and GD" stands before "Route Service Address" because 'a' comes
// before 's'; a sort that respects case would put the capital 'S' first and break the search. Rows
// of kind 1 have a value in the fourth column and 0 in the fifth, rows of kind 3 the other way
// round. "Street Address PoC" is a name of its own with a kind-3 row only, and it follows the
// "Street Address" rows since the shorter name sorts first.
const TableDescriptor kCatalogue[] = {
    {"Accent Supplement", 1, "canada.acr", 122, 0, kAccentSupplementFields},
    {"Accent Supplement", 3, "accent-supplement.dat", 0, 4, kAccentSupplementFields},
    {"Building Name", 1, "canada.dcr", 244, 0, kBuildingNameFields},
    {"Building Name", 3, "building-name.dat", 0, 4, kBuildingNameFields},
    {"Canada Geo", 1, "canada.txt", 82, 0, kCanadaGeoFields},
    {"Canada Geo", 3, "canada-geo.dat", 0, 4, kCanadaGeoFields},
    {"General Delivery", 1, "canada.add", 182, 0, kGeneralDeliveryFields},
    {"General Delivery", 3, "general-delivery.dat", 0, 16, kGeneralDeliveryFields},
    {"General Delivery Name", 1, "canada.dcr", 244, 0, kGeneralDeliveryNameFields},
    {"General Delivery Name", 3, "gd-name.dat", 0, 4, kGeneralDeliveryNameFields},
    {"Govt Name Lockbox", 1, "canada.dcr", 244, 0, kGovtNameLockboxFields},
    {"Govt Name Lockbox", 3, "govt-lockbox.dat", 0, 4, kGovtNameLockboxFields},
    {"Govt Name Street", 1, "canada.dcr", 244, 0, kGovtNameStreetFields},
    {"Govt Name Street", 3, "govt-street.dat", 0, 4, kGovtNameStreetFields},
    {"Lock Box Address", 1, "canada.add", 182, 0, kLockBoxAddressFields},
    {"Lock Box Address", 3, "lockbox-addr.dat", 0, 4, kLockBoxAddressFields},
    {"LVR Name Lockbox", 1, "canada.dcr", 244, 0, kLVRNameLockboxFields},
    {"LVR Name Lockbox", 3, "lvr-lockbox.dat", 0, 4, kLVRNameLockboxFields},
    {"LVR Name Street", 1, "canada.dcr", 244, 0, kLVRNameStreetFields},
    {"LVR Name Street", 3, "lvr-street.dat", 0, 4, kLVRNameStreetFields},
    {"Municipality Xref", 1, "canada.mcr", 71, 0, kMunicipalityXrefFields},
    {"Municipality Xref", 3, "muni-xref.dat", 0, 4, kMunicipalityXrefFields},
    {"Route and GD", 1, "canada.add", 182, 0, kRouteandGDFields},
    {"Route and GD", 3, "route-gd.dat", 0, 16, kRouteandGDFields},
    {"Route Service Address", 1, "canada.add", 182, 0, kRouteServiceAddressFields},
    {"Route Service Address", 3, "routeservice-addr.dat", 0, 16, kRouteServiceAddressFields},
    {"Special StreetNames", 1, "spec-names.txt", 62, 0, kSpecialStreetNamesFields},
    {"Special StreetNames", 3, "spec-names.dat", 0, 4, kSpecialStreetNamesFields},
    {"Street Address", 1, "canada.add", 182, 0, kStreetAddressFields},
    {"Street Address", 1, "canada.poc", 182, 0, kStreetAddressFields},
    {"Street Address", 3, "street-addr.dat", 0, 16, kStreetAddressFields},
    {"Street Address PoC", 3, "street-addr-poc.dat", 0, 64, kStreetAddressFields},
    {"Street Xref", 1, "canada.scr", 178, 0, kStreetXrefFields},
    {"Street Xref", 3, "street-xref.dat", 0, 4, kStreetXrefFields},
    {"Unique Municipalities", 1, "unique-munis.txt", 97, 0, kUniqueMunicipalitiesFields},
    {"Unique Municipalities", 3, "unique-munis.dat", 0, 4, kUniqueMunicipalitiesFields},
};

// Gives the place of the searched pair relative to a row: negative when it belongs before,
// positive when after, 0 when name and kind both agree. The row order of kCatalogue and this
// function have to change together, because the search relies on them agreeing.
int CompareRow(const char* name, int kind, const TableDescriptor& row) {
  // Ignores case, so "street xref" finds "Street Xref". Spaces count and the whole name is
  // compared: "Special Street Names" does not match "Special StreetNames", nor does "Street
  // Address" match "Street Address PoC".
  int order = strcasecmp(name, row.name);
  if (order != 0) return order;
  // Puts kind 1 ahead of kind 3: a search for kind 3 gets 3 - 1 = 2 on the kind-1 row of its table
  // and moves right, and a search for kind 1 gets -2 on the kind-3 row and moves left.
  return kind - row.kind;
}

}  // namespace

// Hands out the whole array for callers that walk the rows. It is static storage, valid for the
// life of the program and not to be freed. Unlike the field lists it has no closing row with a
// null name, so a walk must stop at the count.
const TableDescriptor* TableCatalogue(size_t* count) {
  // Computed from the array, so it follows when a row is added; at present it is 36, for indexes 0
  // to 35. A caller that does not need it may pass null.
  if (count) *count = sizeof(kCatalogue) / sizeof(kCatalogue[0]);
  return kCatalogue;
}

// For "Canada Geo" and kind 3 the probes go to rows 18, 9, 4, 7, 6 and 5. Row 4 has the same name
// with kind 1 and sends the search right, rows 7 and 6 send it back left, and row 5 matches. The
// result points into the catalogue, so the caller owns nothing, and repeated lookups of one pair
// return the same address.
const TableDescriptor* TableFindDescriptor(const char* name, int kind) {
  // A null name must not reach strcasecmp in CompareRow, so it is answered as not found.
  if (!name) return nullptr;
  // The open range runs from low up to but not including high. Rows before low sort before the
  // searched pair and rows from high on sort after it, so nothing is left to look at once the two
  // meet.
  size_t low = 0, high = sizeof(kCatalogue) / sizeof(kCatalogue[0]);
  while (low < high) {
    size_t mid = (low + high) / 2;
    int order = CompareRow(name, kind, kCatalogue[mid]);
    // Stops at the first equal row it lands on, which matters where a name and kind occur twice.
    // "Street Address" with kind 1 has rows 28 and 29; the probes 18, 27, 32, 30 and 29 end at row
    // 29, the one for "canada.poc". Adding or removing rows shifts the probes and can change which
    // of the two is returned. A caller that needs both has to walk TableCatalogue.
    if (order == 0) return &kCatalogue[mid];
    // The probed row is left out on either side, by the exclusive high or by the + 1 on low.
    // Without the + 1, a range of one row would give the same mid again and the loop would not
    // end.
    if (order < 0)
      high = mid;
    else
      low = mid + 1;
  }
  // Reached for an unknown name and also for a known name without the requested kind, such as
  // "Street Address PoC" with kind 1. TableFieldCount and TableFieldIndex both accept this null.
  return nullptr;
}

// Walks the field list up to its closing null name, which is not counted: 2 for "Special
// StreetNames", 4 for "Canada Geo", 22 for "Building Name". A list without that entry would be
// read past its end, so every new list needs one.
int TableFieldCount(const TableDescriptor* descriptor) {
  int count = 0;
  while (descriptor && descriptor->fields[count].name) ++count;
  // A result of 0 means a null descriptor, since each list in the catalogue has at least two
  // fields.
  return count;
}

// The result counts from 0 in list order and is not the field's position in the record, which
// counts from 1. It holds for one table name: "Postal Code" is 0 in "Canada Geo" and 21 in
// "Building Name". Spellings differ between lists too: "Lock Box Address" has "Lockbox Bag To
// Number" where "Govt Name Lockbox" has "Lock Box Bag To Number", and "Govt Name Street" has
// "Province Accent Indicator" where "Building Name" has "Province Accent Ind".
int TableFieldIndex(const TableDescriptor* descriptor, const char* name) {
  // The descriptor is tested first, so a null one falls through to -1 before name is used.
  // Otherwise name goes straight to strcmp and must not be null. Unlike table names, field names
  // are compared with case: "postal code" finds nothing in "Canada Geo".
  for (int i = 0; descriptor && descriptor->fields[i].name; ++i)
    if (std::strcmp(descriptor->fields[i].name, name) == 0) return i;
  // Distinct from 0, which is the index of the first field, so callers must test for -1 before
  // using the result to index an array.
  return -1;
}
