// Reading the text layout of the coder's auxiliary tables (DATA-FORMATS.md, "Text input"):
// tab-separated Windows-1252 lines, one file per table, into the rows DatFileWriter writes.
// A malformed line stops the reading with the file name, the line number and what is wrong.
#pragma once

#include <string>

#include "DatFileWriter.h"
#include "AddonFileWriter.h"
#include "StreetFileWriter.h"

struct TextTableError {
  std::string file;
  int line = 0;
  std::string reason;
  std::string Describe() const;
};

// Reads header.txt, counties.txt, zips.txt and phones.txt of the folder. False with `error`
// set when a file is missing or a line is malformed.
bool ReadTextTables(const std::string& folder, DatContents& contents, TextTableError& error);
// Reads streets.txt of the folder, whose ZIPs must be those of `contents`.
bool ReadStreetRows(const std::string& folder, const DatContents& contents, std::vector<DetailRow>& rows,
                    TextTableError& error);

// Reads elot.txt of the folder when there is one: false with `error` set for a malformed line;
// `present` says whether the file exists.
bool ReadElotRows(const std::string& folder, std::vector<ElotRow>& rows, bool& present, TextTableError& error);
// Reads stelink.txt of the folder when there is one, as ReadElotRows.
bool ReadSuiteLinkRows(const std::string& folder, std::vector<SuiteLinkRow>& rows, bool& present,
                       TextTableError& error);
