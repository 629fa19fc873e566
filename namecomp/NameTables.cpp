// The shared name tables (see NameTables.h).
#include "NameTables.h"

#include <cstring>
#include <vector>

#include "cCriticalSection.h"
#include "cDatabaseLookup.h"

namespace namecomp {

namespace {

// Indexed by NameTable, so the order must follow that enum: kLNPrefixTable is 3 and picks
// "LNPrefix".
const char* const kTableNames[kNameTableCount] = {"Prefix", "FirstName", "FirstNameFix", "LNPrefix", "LastName",
                                                  "Suffix", "DualIndicator", "Suspect", "Company", "Acronym"};

// Longest folder name the cache keeps; a longer one is never cached and always loads its own.
const size_t kMaxCachedPath = 259;

// The lock guards every other member. Entry i of tables and of indexes belongs to the same
// NameTable value, and neither vector changes once loaded is true.
struct SharedTables {
  cCriticalSection lock;
  bool loaded = false;
  int loads = 0;
  std::string path;
  std::vector<std::unique_ptr<cLookup>> tables;
  std::vector<std::shared_ptr<const cKeyIndex>> indexes;
};

SharedTables& shared() {
  static SharedTables tables;
  return tables;
}

}  // namespace

const char* NameTableName(NameTable table) { return kTableNames[table]; }

// A null folder counts as empty text and gives "/vkName.dat".
std::string NameDatabasePath(const char* dataPath) { return std::string(dataPath ? dataPath : "") + "/vkName.dat"; }

std::string NameConfigPath(const char* dataPath) { return std::string(dataPath ? dataPath : "") + "/vkName.cfg"; }

int NameTableCacheLoads() {
  SharedTables& cache = shared();
  cache.lock.Enter();
  int loads = cache.loads;
  cache.lock.Leave();
  return loads;
}

void LoadNameTables(const char* dataPath) {
  SharedTables& cache = shared();
  cache.lock.Enter();
  try {
    // A null folder, or one of 260 or more characters, is skipped without an error; OpenNameTable
    // then loads from the files on each call.
    if (!cache.loaded && dataPath && std::strlen(dataPath) <= kMaxCachedPath) {
      std::string database = NameDatabasePath(dataPath);
      std::string config = NameConfigPath(dataPath);
      // Filled as locals, so a throw halfway discards them and a later call can try again.
      std::vector<std::unique_ptr<cLookup>> tables;
      std::vector<std::shared_ptr<const cKeyIndex>> indexes;
      for (int i = 0; i < kNameTableCount; ++i)
        tables.push_back(std::make_unique<cDatabaseLookup>(database.c_str(), config.c_str(), kTableNames[i], true, false));
      // The rules ask most words of a name of both big tables, one right after the other: their
      // indexes share slots.
      auto joint = cKeyIndex::Joint(*tables[kFirstNameTable], *tables[kLastNameTable]);
      for (int i = 0; i < kNameTableCount; ++i) {
        // The two joint indexes go to their own tables; every other table gets a separate index.
        std::shared_ptr<const cKeyIndex> index = i == kFirstNameTable ? joint.first : i == kLastNameTable ? joint.second : nullptr;
        indexes.push_back(index ? index : std::make_shared<cKeyIndex>(*tables[size_t(i)]));
      }
      // Moving the vectors leaves the table objects at their addresses. The flag is set after the
      // path, whose copy can still throw.
      cache.tables = std::move(tables);
      cache.indexes = std::move(indexes);
      cache.path = dataPath;
      cache.loaded = true;
      ++cache.loads;
    }
  } catch (...) {
    // Nothing releases the lock on unwinding, so it is left by hand before the rethrow.
    cache.lock.Leave();
    throw;
  }
  cache.lock.Leave();
}

std::unique_ptr<cNameLookup> OpenNameTable(const char* dataPath, NameTable table) {
  SharedTables& cache = shared();
  cache.lock.Enter();
  // Exact text decides: "data" and "data/" differ, and the second would load its own table.
  bool cached = cache.loaded && dataPath && cache.path == dataPath;
  std::unique_ptr<cNameLookup> view =
      cached ? std::make_unique<cNameLookup>(*cache.tables[table], cache.indexes[table]) : nullptr;
  cache.lock.Leave();
  if (view) return view;
  // Runs after the lock is left, so a slow file load holds up no other caller; cache.loads does
  // not count it.
  auto own = std::make_unique<cDatabaseLookup>(NameDatabasePath(dataPath).c_str(), NameConfigPath(dataPath).c_str(),
                                               kTableNames[table], true, false);
  // Moving own passes on the pointer, not the table, so this reference stays good.
  const cLookup& rows = *own;
  return std::make_unique<cNameLookup>(rows, nullptr, std::move(own));
}

}  // namespace namecomp
