// The suggestion engine's small tables and text tests, shared with the coder and the address
// engine: the suffix abbreviation of a national detail record's suffix code (the codes are those
// of kSuffixRows, SuffixRows.h) and the blank-text test.
#pragma once

#include "cString.h"

// Codes 1 to 207 give their abbreviation and true; code 0 gives the empty text and true; 208
// and above give false and leave the text alone. The code table is built once per process, the
// first caller building it while any other waits.
bool GetSuffixAbbreviation(proclib::cString& abbreviation, unsigned char code);

// True for the empty text and for a text of white space only (blank, tab, line feed, vertical
// tab, form feed, carriage return); a byte with the high bit set is not white space.
bool IsBlankText(const char* text);
