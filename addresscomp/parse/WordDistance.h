// Distances of words and names that may be misspelled or abbreviated: an edit distance that
// counts a swap of neighbours once, two comparison keys ("skeletons") of sound classes, the
// street-name and city-name distances and the skeleton closeness test. Smaller means closer.
#pragma once

double WordEditDistance(const char* a, const char* b);
void MapLetterClasses(const char* word, char* out);
void ReplaceDigraphs(char* text);
int MakeWordSkeleton(const char* word, char* out);
int MakeConsonantSkeleton(const char* name, char* out);
int FindWordAbbreviation(const char* word);
const char* WordAbbreviationFullWord(int row);
int WordAbbreviationCount();
// size: the text's buffer; the expansion is kept under 40 characters.
void ExpandWordAbbreviations(char* text, int size);
// Both texts are expanded in place (buffers of at least 40 bytes).
double CompareStreetNames(char* a, char* b);
float CityNameDistance(const char* a, const char* b);
bool AreWordSkeletonsClose(const char* a, const char* b, int percent);
int IsNearMisspelledWord(const char* a, const char* b);
