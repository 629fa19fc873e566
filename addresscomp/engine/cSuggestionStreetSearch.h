// The street search of one suggestion pass: for each place of the pass, the national detail
// records of its ZIP that the street line's search keys find wait packed (PackedSuggestion.h),
// then each is scored against the words of the line (house number in its range, street name
// equal, alike in sound or spelling, numbered streets by value, directionals, suffix, unit). A
// record scoring well enough is verified through the address engine with its own street parts,
// and one that verifies to its own add-on (or fits the number's parity) becomes a suggestion. The
// results are then ordered (CompareSuggestions), duplicates and default records hidden, suite
// and firm names filled in, and loose matches hidden when some record matched the street
// exactly. When nothing matched the street, records that matched only the number are the
// fallback (at most kMostFallbacks are kept).
//
// The suggestion engine's time check runs for every record read, every record scored, every
// unit generated and every unit verified; once it has passed, the loops end.
#pragma once

#include <string>
#include <vector>

#include "SuggestionRecord.h"

class cAddressCheck;
class cAddressCoder;
class CDetailRecord;

enum { kMostFallbacks = 500, kKeyLimit = 99 };

void SearchStreets(cAddressCheck* engine, cAddressCoder* coder, const std::vector<PlaceCandidate>& pass,
                   const char* streetLine, int searchType, std::vector<SuggestionRecord>& results);

// Every unit of the record's range verified at its number; the verified ones are appended.
void VerifyUnitsOfRecord(cAddressCheck* engine, cAddressCoder* coder, const SuggestionRecord& record,
                         std::vector<SuggestionRecord>& results);

// The keys the street line names ("NAME*" for a word, "5*" for a numbered street, "*" for every
// street: search type 1, or a line that names none).
void BuildStreetSearchKeys(const char* streetLine, std::vector<std::string>& keys, int searchType);

void FillFromDetailRecord(CDetailRecord& detail, SuggestionRecord& record);
// The engine's outputs after a verification, each cut to its field.
void CaptureVerifiedOutputs(SuggestionRecord& record, cAddressCheck& engine);

// The value lies in low to high under the odd/even text ("O", "E"; anything else no rule), by
// the coder's range test; ranges of plain numbers compare as numbers.
bool IsInDetailRange(const char* value, const char* oddEven, const char* low, cAddressCoder* coder, const char* high);
