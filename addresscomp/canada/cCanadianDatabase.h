// cCanadianDatabase: the reader of a Canadian data container through which the address check
// and the street and postal-code lookups find their candidate records.
//
// It opens the container's fifteen tables, keeps the data's effective date, and fills one match
// list (CanadianMatchRecord values, copies) with every record a search or lookup finds. Beside
// them it answers the naming questions of the address check. The special street names and the
// street cross-reference keys are process-wide, built once under one lock by the first Open
// that finds them, read-only afterwards and freed at exit. Each instance is used from one
// thread; names, provinces and postal codes compare exactly unless an operation says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CanadianDataDate.h"
#include "CanadianRecords.h"
#include "cDataTable.h"

class cCanadianStreetProcessor;

// The search flags, a word the caller keeps across the searches of one address.
enum : uint32_t {
  kSearchMunicipalityConfirmed = 0x01,
  kSearchThroughCrossReference = 0x02,
  kSearchOneRangeMissed = 0x04,
  kSearchSeveralRangesMissed = 0x08,
  kSearchOneStreetInRange = 0x10,
};

class cCanadianDatabase {
 public:
  enum Table {
    kStreetAddress, kRouteAndGD, kLockBoxAddress, kRouteServiceAddress, kGeneralDelivery, kBuildingName,
    kLVRNameStreet, kGovtNameStreet, kLVRNameLockbox, kGovtNameLockbox, kGeneralDeliveryName, kMunicipalityXref,
    kStreetXref, kAccentSupplement, kUniqueMunicipalities, kTableCount
  };

  cCanadianDatabase();
  ~cCanadianDatabase();
  cCanadianDatabase(const cCanadianDatabase&) = delete;
  cCanadianDatabase& operator=(const cCanadianDatabase&) = delete;

  bool Open(const char* containerPath);
  bool ReadDates(const char* containerPath);
  const CanadianDataDate& GetDate() const { return m_date; }

  int GetMatchCount() const { return int(m_matches.size()); }
  const CanadianMatchRecord* GetMatch(int index) const {
    return index >= 0 && index < GetMatchCount() ? &m_matches[size_t(index)] : nullptr;
  }

  // Searches of the address check: the number of records added, -1 for an unknown type.
  int Search(const CanadianAddressRecord& address, int type, uint32_t* flags, cCanadianStreetProcessor* processor);

  // Lookups of the street and postal-code engines: the number of records added.
  int FindStreetsByPostalCode(const char* query, const char* postalCode);
  int FindStreetsByMunicipality(const char* query, const char* municipality);
  int FindMunicipalitiesByPostalCode(const char* postalCode);
  int FindMunicipalitiesByName(const char* name, const char* province);
  int FindPostalCodesByMunicipality(const char* municipality, const char* province);

  // Naming questions; outputs are caller buffers of the widths named (terminator included).
  bool FindAccentedName(const char* name, char* out61);
  bool FindMunicipalityByPostalCode(const char* postalCode, char* municipality31, char* province3);
  bool FindAlternateMunicipality(const char* municipality, const char* province, const char* postalCode,
                                 char* official31, cCanadianStreetProcessor* processor, bool* valid);
  bool CheckMunicipalityName(const char* name, const char* province, const char* postalCode,
                             const char* municipality, char* out31, bool* valid);
  bool FindUniqueMunicipality(const char* name, const char* province, char* name31, char* abbreviation31);
  bool FindMunicipalityAbbreviation(const char* municipality, const char* province, char* short31);
  bool GetDeliveryInstallationCount(const char* municipality, const char* province, int* count);
  bool InferProvince(char* province3, char* municipality31);
  bool FindMunicipalityFromAlternatives(const char* province, const char* text, char* municipality31,
                                        cCanadianStreetProcessor* processor);
  bool TranslateStreetName(const CanadianAddressRecord& address, const char* municipality, char* street31,
                           char* type7, char* direction3);
  bool FindSpecialStreetName(char* word31);
  static bool SameMunicipality(const char* a, const char* b);

  // For tests: whether the process-wide name tables are loaded, and how often they were built.
  static bool NameTablesLoaded(size_t* specialNames, size_t* crossReferenceKeys, int* builds);

 private:
  struct TranslationCache {
    char street[31], type[7], direction[3], municipality[31], province[3];
    char resultStreet[31], resultType[7], resultDirection[3];
    bool found;
  };

  cDataTable& TableOf(char recordTypeCode);
  void Append(cDataTable& table, CanadianMatchRecord* decoded = nullptr);
  void LoadNameTables();
  int SearchByPostalCode(const CanadianAddressRecord& address, uint32_t* flags);
  int SearchPostalCodeTable(const char* index, Table table, long civic, const char* postalCode, uint32_t* flags);
  int SearchByMunicipality(const CanadianAddressRecord& address, bool alternates, bool crossReference,
                           bool variants, int type, uint32_t* flags, cCanadianStreetProcessor* processor);
  int SearchByMunicipalityAndStreet(const char* street, const char* municipality, const char* province,
                                    const CanadianAddressRecord& address, int type, uint32_t* flags,
                                    cCanadianStreetProcessor* processor);
  int SearchStreetTable(const char* index, Table table, const char* key, long civic, const char* street,
                        const char* province, int type, uint32_t* flags);
  // Appends the matches of the table's last search that are of the province and fit (when a
  // test is given); the number appended.
  int AppendMatchesOfProvince(cDataTable& table, const char* province,
                              bool (*fits)(cDataTable&, const CanadianMatchRecord&, long), long number);
  int SearchLockBoxTable(const char* index, const char* municipality, long number, const char* province, int type,
                         uint32_t* flags);
  int SearchRouteServiceTable(const char* index, const char* municipality, long number, const char* province,
                              int type, uint32_t* flags);
  int SearchGeneralDeliveryTable(const char* index, const char* municipality, const char* routeType,
                                 const char* province, int type, uint32_t* flags);
  bool FindStreetXref(const CanadianAddressRecord& address, const char* municipality, const char* query);
  // The records of the five address tables under a key, each municipality (or postal code)
  // once, of the province when one is given; indexList is the five (code, index, table) rows.
  int CollectDistinct(const void* indexList, const char* key, bool prefix, const char* province, bool byPostalCode);
  int CollectStreets(char code, const char* index, const char* key, bool prefix, const char* query,
                     bool postalCodeMode);

  std::vector<CanadianMatchRecord> m_matches;
  std::string m_path;
  CanadianDataDate m_date;
  cDataTable m_tables[kTableCount];
  const TableDescriptor* m_descriptors[kTableCount] = {};
  const TableDescriptor* m_pSpecialNamesDescriptor = nullptr;
  TranslationCache m_cache;
};
