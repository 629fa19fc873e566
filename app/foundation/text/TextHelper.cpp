#include "TextHelper.h"

#include <cstdio>

#include "AsciiClass.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "windows.h"

const char* TextHelper::Quote(const char* text) {
  m_quoted.assign(1, '"');
  m_quoted += text;
  m_quoted += '"';
  return m_quoted.c_str();
}

void TextHelper::GetDateTime(char* date, char* time) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  snprintf(date, 9, "%02u/%02u/%02u", unsigned(now.wMonth % 100), unsigned(now.wDay % 100),
           unsigned(now.wYear % 100));
  snprintf(time, 9, "%02u:%02u:%02u", unsigned(now.wHour % 100), unsigned(now.wMinute % 100),
           unsigned(now.wSecond % 100));
}

int TextHelper::IsDigitsOrDash(const char* text) {
  for (const char* p = text; *p; ++p)
    if (!ascii::isDigit(static_cast<unsigned char>(*p)) && *p != '-') return 0;
  return 1;
}

void TextHelper::StripPunctuation(const char* source, char* destination) {
  UtilityObject::StripPunctuation(source, destination);
}

void TextHelper::TrimRight(char* text) { textkit::TrimRight(text); }

char* TextHelper::RemoveDots(char* text) {
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (*in != '.') *out++ = *in;
  *out = '\0';
  return text;
}
