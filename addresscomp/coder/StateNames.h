// Tests and look-ups over the state-name table (StateNameRows.h): a word (or a phrase of words
// one blank apart) is a state name when it equals a row of the table ignoring case, blanks at its
// ends not counted. Texts are read up to kStateNameLimit characters.
#pragma once

#include <string>

enum { kStateNameLimit = 80 };

// 1.0 when the word is a row of the state-name table, else 0.
double IsStateName(const char* word);

// The two-letter code (capitals) of the place whose name or code the text is; empty for a text
// that is not a row of the table.
std::string StateNameToAbbreviation(const char* name);
