// The order of suggestions and the test that ties a suite name to a suggestion.
#pragma once

#include "SuggestionRecord.h"

// True when a goes before b: the higher score first; on equal scores the lower house number
// (houseNumber, else primaryLow), then the lower unit (unitNumber, else unitLow), compared by
// their natural sort keys, so 9 goes before 10.
bool CompareSuggestions(const SuggestionRecord& a, const SuggestionRecord& b);

// b is a's address (primary low, street name, ZIP, directionals and suffix) at the unit given.
bool IsSameAddressWithUnit(const SuggestionRecord& a, const SuggestionRecord& b, const char* unit);
