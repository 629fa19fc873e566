// Element names of a compound file: the order of the directory's red-black trees and the rule
// for which names an element may carry.
//
// Names compare as the format requires: a shorter name sorts first, names of equal length
// compare unit by unit after upper-casing. Upper-casing covers ASCII, Latin-1 and the letters
// that Windows-1252 adds (the names the program hands down come from 1252 text); other UTF-16
// units compare as they are.
#pragma once

#include <string>

namespace compound {

char16_t upperCaseNameUnit(char16_t unit);
// <0, 0 or >0. Zero means the two names name the same element.
int compareElementNames(const std::u16string& a, const std::u16string& b);
// At most 31 units, not empty, and none of '/', '\\', ':' and '!'.
bool isValidElementName(const std::u16string& name);

}  // namespace compound
