// The name tables: the ten lookup tables every name processor reads, loaded once per process
// for the first data folder that loads, and the way a processor gets its own view of one.
//
// A processor of the cached folder (the same text, byte for byte: folder names are
// case-sensitive here) gets a non-owning copy of the cached table; a processor of any other
// folder loads its own table from that folder's files.
#pragma once

#include <memory>
#include <string>

#include "ProcLibNames.h"
#include "cNameLookup.h"

namespace namecomp {

enum NameTable {
  kPrefixTable,
  kFirstNameTable,
  kFirstNameFixTable,
  kLNPrefixTable,
  kLastNameTable,
  kSuffixTable,
  kDualIndicatorTable,
  kSuspectTable,
  kCompanyTable,
  kAcronymTable,
  kNameTableCount
};

const char* NameTableName(NameTable table);

// "<folder>/vkName.dat" and "<folder>/vkName.cfg".
std::string NameDatabasePath(const char* dataPath);
std::string NameConfigPath(const char* dataPath);

// Fills the cache for the folder unless it is loaded already; throws what the table loader
// throws and leaves the cache unloaded then.
void LoadNameTables(const char* dataPath);

// How many times the cache has been filled in this process (0 or 1).
int NameTableCacheLoads();

// The table for a processor of the folder (see above).
std::unique_ptr<cNameLookup> OpenNameTable(const char* dataPath, NameTable table);

}  // namespace namecomp
