#include "CanadianMatchDecoder.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "CanadaTableFile.h"
#include "TextTrim.h"

namespace {

struct MatchField {
  const char* name;
  size_t offset;
  size_t size;  // terminator included
};

#define MATCH_FIELD(member) offsetof(CanadianMatchRecord, member), sizeof(CanadianMatchRecord::member)
const MatchField kMatchFields[] = {
    {"Record Type Code", MATCH_FIELD(RecordTypeCode)},
    {"Address Type Code", MATCH_FIELD(AddressTypeCode)},
    {"Province Code", MATCH_FIELD(ProvinceCode)},
    {"Directory Area Name", MATCH_FIELD(DirectoryAreaName)},
    {"Street Name", MATCH_FIELD(StreetName)},
    {"Street Type Code", MATCH_FIELD(StreetTypeCode)},
    {"Street Direction Code", MATCH_FIELD(StreetDirectionCode)},
    {"SA Sequence Code", MATCH_FIELD(SASequenceCode)},
    {"SA To Number", MATCH_FIELD(SAToNumber)},
    {"SA Number Suffix To Code", MATCH_FIELD(SANumberSuffixToCode)},
    {"Suite To Number", MATCH_FIELD(SuiteToNumber)},
    {"SA From Number", MATCH_FIELD(SAFromNumber)},
    {"SA Number Suffix From Code", MATCH_FIELD(SANumberSuffixFromCode)},
    {"Suite From Number", MATCH_FIELD(SuiteFromNumber)},
    {"Municipality Name", MATCH_FIELD(MunicipalityName)},
    {"Province Accent Ind", MATCH_FIELD(ProvinceAccentInd)},
    {"Directory Area Name Accent Ind", MATCH_FIELD(DirectoryAreaNameAccentInd)},
    {"Municipality Name Accent Ind", MATCH_FIELD(MunicipalityNameAccentInd)},
    {"Street Name Accent Ind", MATCH_FIELD(StreetNameAccentInd)},
    {"Postal Code", MATCH_FIELD(PostalCode)},
    {"Route Service Box To Number", MATCH_FIELD(RouteServiceBoxToNumber)},
    {"Route Service Box From Number", MATCH_FIELD(RouteServiceBoxFromNumber)},
    {"Route Service Type Description", MATCH_FIELD(RouteServiceTypeDescription)},
    {"Route Service Number", MATCH_FIELD(RouteServiceNumber)},
    {"Delivery Installation Area Name", MATCH_FIELD(DeliveryInstallationAreaName)},
    {"Delivery Installation Type Description", MATCH_FIELD(DeliveryInstallationTypeDescription)},
    {"Delivery Installation Qualifier Name", MATCH_FIELD(DeliveryInstallationQualifierName)},
    {"Lock Box Bag To Number", MATCH_FIELD(LockBoxBagToNumber)},
    {"Lock Box Bag From Number", MATCH_FIELD(LockBoxBagFromNumber)},
    {"Delivery Installation Area Name Accent Ind", MATCH_FIELD(DeliveryInstallationAreaNameAccentInd)},
    {"Building Name", MATCH_FIELD(BuildingName)},
    {"Building Type Code", MATCH_FIELD(BuildingTypeCode)},
    {"LVR Name Accent Ind", MATCH_FIELD(LVRNameAccentInd)},
    {"Large Volume Receiver Name", MATCH_FIELD(LargeVolumeReceiverName)},
    {"Govt Department Name Accent Ind", MATCH_FIELD(GovtDepartmentNameAccentInd)},
    {"Govt Branch Name Accent Ind", MATCH_FIELD(GovtBranchNameAccentInd)},
    {"Department Name", MATCH_FIELD(DepartmentName)},
    {"Branch Name", MATCH_FIELD(BranchName)},
    {"Language Code", MATCH_FIELD(LanguageCode)},
    {"General Delivery Name Accent Ind", MATCH_FIELD(GeneralDeliveryNameAccentInd)},
    {"General Delivery Description", MATCH_FIELD(GeneralDeliveryDescription)},
};
#undef MATCH_FIELD

struct RecordTable {
  char code;
  const char* table;
};
const RecordTable kRecordTables[] = {
    {'1', "Street Address"},   {'2', "Route and GD"},    {'3', "Lock Box Address"},
    {'4', "Route Service Address"}, {'5', "General Delivery"}, {'A', "Building Name"},
    {'B', "LVR Name Street"},  {'C', "Govt Name Street"}, {'D', "LVR Name Lockbox"},
    {'E', "Govt Name Lockbox"}, {'F', "General Delivery Name"},
};

// The catalogue's variant spellings in their one form.
std::string CanonicalFieldName(const char* name) {
  std::string text = name;
  struct Spelling {
    const char* variant;
    const char* canonical;
  };
  static const Spelling kSpellings[] = {
      {"Lockbox", "Lock Box"}, {"Accent Indicator", "Accent Ind"}, {"Type Desc", "Type Description"}};
  for (const Spelling& spelling : kSpellings) {
    size_t at = text.find(spelling.variant);
    if (at == std::string::npos) continue;
    // "Type Description" holds "Type Desc": a name already in its canonical form stays.
    size_t canonicalLength = std::strlen(spelling.canonical);
    if (canonicalLength > std::strlen(spelling.variant) && text.compare(at, canonicalLength, spelling.canonical) == 0)
      continue;
    text.replace(at, std::strlen(spelling.variant), spelling.canonical);
  }
  return text;
}

const MatchField* FindMatchField(const char* catalogueName) {
  std::string name = CanonicalFieldName(catalogueName);
  for (const MatchField& field : kMatchFields)
    if (name == field.name) return &field;
  return nullptr;
}

char* FieldOf(CanadianMatchRecord* match, const char* name) {
  const MatchField* field = FindMatchField(name);
  return field ? reinterpret_cast<char*>(match) + field->offset : nullptr;
}

void TrimRightFields(CanadianMatchRecord* match, const char* const* names) {
  for (; *names; ++names)
    if (char* text = FieldOf(match, *names)) proclib::TrimRight(text);
}

const char* const kStreetTrims[] = {"Street Name", "Street Type Code", "Street Direction Code", "SA Sequence Code",
                                    "SA To Number", "SA Number Suffix To Code", "SA From Number",
                                    "SA Number Suffix From Code", nullptr};
const char* const kRouteTrims[] = {"Street Name", "Street Type Code", "Street Direction Code", "SA Sequence Code",
                                   "SA To Number", "SA Number Suffix To Code", "Route Service Box To Number",
                                   "SA From Number", "SA Number Suffix From Code", "Route Service Box From Number",
                                   "Route Service Type Description", "Route Service Number", nullptr};

void TrimDecoded(CanadianMatchRecord* match, char code) {
  switch (code) {
    case '1': case 'A': case 'B': case 'C': {
      TrimRightFields(match, kStreetTrims);
      proclib::TrimBoth(match->SuiteToNumber);
      proclib::TrimBoth(match->SuiteFromNumber);
      static const char* const kBuilding[] = {"Building Name", "Building Type Code", nullptr};
      static const char* const kReceiver[] = {"Large Volume Receiver Name", nullptr};
      static const char* const kGovernment[] = {"Department Name", "Branch Name", nullptr};
      if (code == 'A') TrimRightFields(match, kBuilding);
      if (code == 'B') TrimRightFields(match, kReceiver);
      if (code == 'C') TrimRightFields(match, kGovernment);
      break;
    }
    case '2':
      TrimRightFields(match, kRouteTrims);
      break;
    default:
      break;
  }
}

}  // namespace

const char* MatchTableName(char recordTypeCode) {
  for (const RecordTable& row : kRecordTables)
    if (row.code == recordTypeCode) return row.table;
  return nullptr;
}

void DecodeMatchRecord(CanadianMatchRecord* match, cDataTable& table) {
  std::memset(match, 0, sizeof(*match));
  char code[8];
  if (!table.GetField(0, code, sizeof(code)) || std::strlen(code) != 1) return;
  const TableDescriptor* descriptor = TableFindDescriptor(MatchTableName(code[0]), kTableVariable);
  if (!descriptor) return;
  enum { kOutSize = 80, kMostFields = 32 };
  int count = TableFieldCount(descriptor);
  if (count > kMostFields) return;
  char buffers[kMostFields][kOutSize];
  char* outs[kMostFields];
  for (int i = 0; i < count; ++i) outs[i] = buffers[i];
  // The code, not the table it was read from, names the layout of the record.
  const char* record = table.GetCurrentRecord();
  if (!record) return;
  TableSplitRecord(descriptor, record, outs, count - 1, kOutSize);
  for (int i = 0; i < count; ++i) {
    const MatchField* field = FindMatchField(descriptor->fields[i].name);
    if (!field) continue;
    char* target = reinterpret_cast<char*>(match) + field->offset;
    size_t length = std::strlen(outs[i]);
    if (length > field->size - 1) length = field->size - 1;
    std::memcpy(target, outs[i], length);
    target[length] = '\0';
  }
  TrimDecoded(match, code[0]);
}
