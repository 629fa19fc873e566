/*
 * Reduces differently typed address parts to one spelling for lookup. StreetKey gathers its four
 * parts in one string through AppendWords, while NumberKey drops blanks altogether.
 */
#include "LacsKeys.h"

#include <initializer_list>

#include "AddressText.h"

namespace lacskeys {

namespace {
// Input texts are read up to this many characters, whatever their buffers hold.
enum { kPartLimit = 80 };

void AppendWords(std::string& key, const char* text) {
  // A separator is only remembered here and written before the next character, so no part adds
  // leading, doubled or trailing blanks, and a null or empty part adds nothing.
  bool blank = !key.empty();
  int read = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text ? text : ""); *c && read < kPartLimit;
       ++c, ++read) {
    if (*c == ' ' || *c == '\t') {
      blank = !key.empty();
      continue;
    }
    if (blank) key += ' ';
    blank = false;
    key += char(addresstext::ToUpperLatin1(*c));
  }
}
}  // namespace

std::string StreetKey(const char* pre, const char* name, const char* suffix, const char* post) {
  std::string key;
  for (const char* part : {pre, name, suffix, post}) AppendWords(key, part);
  // The cut comes after joining, so it may fall inside a word.
  if (key.size() > kStreetKeyWidth) key.resize(kStreetKeyWidth);
  return key;
}

// The width counts kept characters, while the read limit counts blanks too.
std::string NumberKey(const char* number, size_t width) {
  std::string key;
  int read = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(number ? number : "");
       *c && read < kPartLimit && key.size() < width; ++c, ++read)
    if (*c != ' ' && *c != '\t') key += char(addresstext::ToUpperLatin1(*c));
  return key;
}

}  // namespace lacskeys
