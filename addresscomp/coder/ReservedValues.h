// The coder's Reserved values: named texts a caller asks for by key (compared ignoring case).
// "ParsePattern" is the pattern text of the last parse (the street processor's class string, a
// blank and its role string); any other key gives the empty text.
#pragma once

#include <string>

class cAddressLineParser;

std::string ReservedValue(const cAddressLineParser* parser, const char* key);
