// The Canadian parsers' shared tables (see CanadianParserTables.h).
#include "CanadianParserTables.h"

#include <memory>
#include <mutex>
#include <new>

#include "AddressConfig.h"
#include "CanadaTables.h"

namespace {

const char kConfigFileName[] = "vkCanAddr.cfg";
enum { kMisspellingIndexPositions = 1, kMisspellingSubKeyLength = 3 };


// A function-local static is constructed on the first call, and the language makes that
// construction thread-safe, so the lock is usable even by a caller running during static
// initialisation.
std::mutex& tablesLock() {
  static std::mutex lock;
  return lock;
}

// Published only when complete; never freed (parsers of any thread may hold copies of them).
const CanadianStreetTables* s_pStreetTables = nullptr;
const CanadianLastLineTables* s_pLastLineTables = nullptr;

// The pointer comes in by reference, so one body serves both groups: TablesT is deduced from it,
// and the assignment below updates the file-level pointer itself.
template <typename TablesT>
const TablesT* sharedTables(const TablesT*& published, const char* folder) {
  // Held for the whole build, not just the check: a second thread waits here, then finds the
  // pointer set and builds nothing.
  std::lock_guard<std::mutex> hold(tablesLock());
  if (published) return published;
  char path[kAddressConfigPathSize];
  // A null folder is treated as an empty one. Without a path the constructor gets null and the
  // tables come from the built-in rows alone.
  bool hasPath = FormAddressConfigPath(folder ? folder : "", kConfigFileName, path);
  try {
    // The pointer is assigned only after the constructor has returned, so an exception from any
    // table leaves it null.
    published = new TablesT(hasPath ? path : nullptr);
  } catch (const std::bad_alloc&) {
    return nullptr;  // nothing published: the next Initialize tries again
  }
  return published;
}

}  // namespace

CanadianStreetTables::CanadianStreetTables(const char* path)
    : dictionary(kCanDictionaryRows, path, "CanDictionary", false, false),
      misspellings(kCanMisspellingRows, path, "CanMisspellings", kMisspellingIndexPositions,
                   kMisspellingSubKeyLength, false, false),
      ordinalEndings(kCanCardinalEndingRows, path, "CanCardinalEndings", false, false),
      numberWords(kCanOrdinalRows, path, "CanOrdinals", false, false),
      ordinalWords(kCanCardinalRows, path, "CanCardinals", false, false),
      numerals(kCanNumericRows, path, "CanNumerics", false, false),
      nameSubstitutions(kCanNameSubstitutionRows, path, "CanNameSubstitutions", false, false),
      casings(kCanCasingRows, path, "CanCasings", false, false) {
  // The pattern tables are default-constructed with the other members and filled here, still
  // before the group can be published.
  patterns1.Load(kCanStreetPattern1Rows, path, "CanStreetPatterns1", nullptr, nullptr);
  patterns2.Load(kCanStreetPattern2Rows, path, "CanStreetPatterns2", nullptr, nullptr);
  patterns3.Load(kCanStreetPattern3Rows, path, "CanStreetPatterns3", nullptr, nullptr);
}

CanadianLastLineTables::CanadianLastLineTables(const char* path)
    : provinces(kCanProvinceRows, path, "CanProvinces", false, false),
      commonCities(kCanCommonCityRows, path, "CanCommonCities", false, false) {}

const CanadianStreetTables* SharedCanadianStreetTables(const char* folder) {
  return sharedTables(s_pStreetTables, folder);
}

const CanadianLastLineTables* SharedCanadianLastLineTables(const char* folder) {
  return sharedTables(s_pLastLineTables, folder);
}
