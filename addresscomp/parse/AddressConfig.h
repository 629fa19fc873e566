// The address configuration files ("duZari.cfg", "vkCanAddr.cfg"): where one lies and the
// entries of one of its sections.
//
// The table loaders read a section themselves instead of through cConfigSection because an
// entry too long for its buffer must be skipped whole while the rest of the section still
// loads; cConfigSection refuses the whole file at such a line.
#pragma once

#include <string>
#include <vector>

enum { kAddressConfigPathSize = 260 };

// Forms "<folder>/<file name>" into the 260-byte path buffer. An empty folder, or a path that
// does not fit, means there is no configuration file: the buffer gets the empty text and the
// result is false. A path is never cut into another one.
bool FormAddressConfigPath(const char* folder, const char* fileName, char* path);

// The entries of one section of a configuration file: the lines after the line that is
// exactly "[section]" (ignoring case) up to the next line starting with "[". Lines end in CR,
// LF or CR LF; empty lines and lines starting with ";" are skipped; the text from the first ";"
// on is removed, then the trailing blanks. A line of bufferSize characters or more (it would
// not fit a buffer of that size with its NUL) is skipped whole, and so is an entry that is
// empty once its comment is gone. False when the path is empty or the file cannot be read; a
// missing section gives true and no entries.
bool ReadConfigSection(const char* path, const char* section, int bufferSize, std::vector<std::string>& entries);

// A text split at every separator: empty pieces count ("a,,b" gives three), so columns stay
// positional. An empty text gives one empty piece.
std::vector<std::string> SplitAt(const char* text, char separator);
