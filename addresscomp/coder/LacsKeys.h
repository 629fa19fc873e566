// The keys of the LACSLink table (vkLACS.dat, DATA-FORMATS.md): an address is looked up by its
// ZIP, its street key, its primary number and its secondary number. The writer and the reader
// build the keys with these functions, so a key text is normalised the same on both sides:
//   - the street key is the pre-directional, street name, suffix and post-directional in
//     capitals, words one blank apart ("N MAIN ST", "RR 2"), cut to the record's 40 characters;
//   - a primary or secondary number is in capitals without blanks ("12 a" is "12A"), cut to its
//     field's width.
#pragma once

#include <string>

namespace lacskeys {

enum { kStreetKeyWidth = 40, kPrimaryWidth = 12, kSecondaryWidth = 8 };

std::string StreetKey(const char* pre, const char* name, const char* suffix, const char* post);
std::string NumberKey(const char* number, size_t width);

}  // namespace lacskeys
