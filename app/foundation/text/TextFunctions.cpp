#include "TextFunctions.h"

#include <cstring>

#include "AsciiClass.h"
#include "TextKit.h"

char* CollapseBlanks(char* text) {
  textkit::TrimSpaces(text);
  char* out = text;
  for (const char* in = text; *in;) {
    if (ascii::isWhiteSpace(static_cast<unsigned char>(*in))) {
      *out++ = ' ';
      while (ascii::isWhiteSpace(static_cast<unsigned char>(*in))) ++in;
    } else {
      *out++ = *in++;
    }
  }
  *out = '\0';
  return text;
}

int IsNumericText(char* text) {
  textkit::TrimSpaces(text);
  if (text[0] == '\0') return 0;
  for (const char* p = text; *p; ++p)
    if (!ascii::isDigit(static_cast<unsigned char>(*p)) && *p != '.') return 0;
  return 1;
}
