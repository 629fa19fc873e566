/*
 * Gives out the parser's pattern text for its one known key; a null parser or key gives the empty
 * text.
 */
#include "ReservedValues.h"

#include <strings.h>

#include "cAddressLineParser.h"

namespace {
const char kParsePattern[] = "ParsePattern";
}  // namespace

std::string ReservedValue(const cAddressLineParser* parser, const char* key) {
  if (!parser || !key || strcasecmp(key, kParsePattern) != 0) return "";
  return parser->GetPatternText();
}
