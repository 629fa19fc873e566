// canada_convert's library: builds a Canadian data container from text tables.
//
// The input folder holds one UTF-8 file per table ("*.txt"): its first line is the table's
// catalogue name, its second the names of the table's stored fields in catalogue order,
// separated by tabs, and every further line one record, its values separated by tabs; and
// "info.txt", copied as the container's "info.txt". DATA-FORMATS.md describes the layout byte
// for byte. Texts become Windows-1252; a character outside it, a value over its field's width,
// a record line over 255 bytes or a table past 3-byte record numbers refuses the conversion,
// naming the file and line. Every table the database opens is written (empty when no file
// gives it), with the 29 indexes over them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace canada_builder {

// One index entry before it is written: the record it points at and its key parts.
struct IndexEntryText {
  uint32_t recordNumber;
  std::vector<std::string> parts;
};

struct Subfile {
  std::string name;
  std::string bytes;
};

// The bytes of an index over entries already in index order, in 128-byte blocks with
// front-coded keys. False when a key cannot be stored (a part over 35 characters, an entry that
// does not fit one read, a record number that is 0, past 3 bytes or three line feeds).
bool WriteIndex(const std::vector<IndexEntryText>& entries, std::string* bytes, std::string* error);

// Sorts entries into index order: part by part, ignoring the case of ASCII letters, ties in
// record order.
void SortIndexEntries(std::vector<IndexEntryText>* entries);

// A container: its directory, the end line and the subfiles' bytes, in the order given.
std::string WriteContainer(const std::vector<Subfile>& subfiles);

// The indexes the converter writes, each with the catalogue name of the table it points into.
struct IndexOfTable {
  const char* index;
  const char* table;
};
std::vector<IndexOfTable> IndexTables();

// Converts the text tables of inputFolder into the container outputPath.
bool ConvertCanadianData(const std::string& inputFolder, const std::string& outputPath, std::string* error);

}  // namespace canada_builder
