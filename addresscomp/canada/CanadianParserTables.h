// The Canadian parsers' shared tables: the thirteen tables of "vkCanAddr.cfg" over their
// built-in rows (CanadaTables.h), in two groups, the address-line parser's eleven and the
// last-line parser's two.
//
// Each group is built once per process, under one process-wide lock, by the first Initialize
// that asks for it, and is published whole only once every table of the group is built: a
// build that fails publishes nothing, and the next Initialize builds again. The first folder
// whose Initialize builds a group decides its rows for the rest of the process; a later folder's
// "vkCanAddr.cfg" is not read. The file is only read, never written. The tables never change
// once published, so parsers on different threads read them at once; each parser works on its
// own copies (cursors, used-row marks).
#pragma once

#include "cDictionary.h"
#include "cPatternTable.h"

struct CanadianStreetTables {
  // Builds every table from the built-in rows and the file (null or "" for none).
  explicit CanadianStreetTables(const char* configPath);
  CanadianStreetTables(const CanadianStreetTables&) = delete;
  CanadianStreetTables& operator=(const CanadianStreetTables&) = delete;

  cDictionary dictionary;
  cDictionary misspellings;  // with its closest-match index over the keys' first 3 characters
  cPatternTable patterns1;
  cPatternTable patterns2;
  cPatternTable patterns3;
  cDictionary ordinalEndings;
  cDictionary numberWords;
  cDictionary ordinalWords;
  cDictionary numerals;  // loaded and copied; nothing reads it
  cDictionary nameSubstitutions;
  cDictionary casings;
};

struct CanadianLastLineTables {
  explicit CanadianLastLineTables(const char* configPath);
  CanadianLastLineTables(const CanadianLastLineTables&) = delete;
  CanadianLastLineTables& operator=(const CanadianLastLineTables&) = delete;

  cDictionary provinces;
  cDictionary commonCities;
};

// The process's tables, built on first use from "vkCanAddr.cfg" of the folder (an empty folder,
// or one whose path does not fit, means no file); null when the build failed.
const CanadianStreetTables* SharedCanadianStreetTables(const char* folder);
const CanadianLastLineTables* SharedCanadianLastLineTables(const char* folder);
