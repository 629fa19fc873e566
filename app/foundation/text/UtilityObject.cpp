#include "UtilityObject.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AsciiClass.h"
#include "PathFunctions.h"
#include "TextKit.h"

namespace {
// Working copy of RemoveBlanks: 259 characters and the terminator.
constexpr size_t kRemoveBlanksCapacity = 260;
}  // namespace

int UtilityObject::TrimRight(char* text) { return static_cast<int>(textkit::TrimRight(text)); }

void UtilityObject::TrimLeft(char* text) { textkit::TrimLeft(text); }

// Only the file name's own extension goes: a dot in a folder name, or the case of the folder
// and the name, would make a path to another file.
void UtilityObject::ReplaceExtensionUpper(char* text, const char* extension) {
  char* name = text;
  for (char* p = text; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  char* dot = strrchr(name, '.');
  char* tail = dot ? dot : name + strlen(name);
  strcpy(tail, extension);
  ToUpper(tail);
}

char* UtilityObject::SetExtension(char* path, const char* extension) {
  size_t length = strlen(path);
  size_t stop = length > 6 ? length - 6 : 0;
  for (size_t i = length; i > stop; --i) {
    if (path[i - 1] == '.') {
      path[i - 1] = '\0';
      break;
    }
  }
  strcat(path, extension);
  return path;
}

int UtilityObject::ReplaceFirst(const char* search, const char* replacement, char* text) {
  char* found = strstr(text, search);
  if (!found) return 0;
  size_t searchLength = strlen(search);
  size_t replacementLength = strlen(replacement);
  memmove(found + replacementLength, found + searchLength, strlen(found + searchLength) + 1);
  memcpy(found, replacement, replacementLength);
  return 1;
}

int UtilityObject::HasNoLowercase(const char* text, int /*length*/) {
  for (const char* p = text; *p; ++p)
    if (ascii::isLower(static_cast<unsigned char>(*p))) return 0;
  return 1;
}

void UtilityObject::StripPunctuation(const char* source, char* destination) {
  for (; *source; ++source)
    if (!ascii::isPunctuation(static_cast<unsigned char>(*source))) *destination++ = *source;
  *destination = '\0';
}

char* UtilityObject::ToUpper(char* text) {
  for (char* p = text; *p; ++p) *p = ascii::toUpper(*p);
  return text;
}

char* UtilityObject::ToLower(char* text) {
  for (char* p = text; *p; ++p) *p = ascii::toLower(*p);
  return text;
}

void UtilityObject::RemoveBlanks(const char* source, char* destination) {
  char work[kRemoveBlanksCapacity];
  work[0] = '\0';
  strncat(work, source, kRemoveBlanksCapacity - 1);
  textkit::TrimSpaces(work);
  for (const char* p = work; *p; ++p)
    if (*p != ' ') *destination++ = *p;
  *destination = '\0';
}

void UtilityObject::MaskAllButLast4(char* text) {
  size_t length = strlen(text);
  if (length > 4) memset(text, '*', length - 4);
}

double UtilityObject::MakeRandomJobNumber() {
  for (;;) {
    double group = 11 + rand() % 88;
    double second = 1111 + rand() % 8888;
    double third = 1111 + rand() % 8888;
    char digits[32];
    snprintf(digits, sizeof digits, "%02.0f%04.0f%04.0f", group, second, third);
    for (char* p = digits; *p; ++p)
      if (*p == '0') *p = static_cast<char>('1' + rand() % 9);
    double number = atof(digits);
    if (number > 1000000000.0 && number < 9999999999.0) return number;
  }
}

int UtilityObject::FileExists(const char* path) {
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

int UtilityObject::GetModuleFolder(char* buffer, int bufferSize) {
  if (bufferSize <= 0) return 0;
  DWORD length = GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(bufferSize));
  // A path that filled the whole buffer was cut, so its folder cannot be trusted.
  char* separator = length == 0 || length >= static_cast<DWORD>(bufferSize) ? nullptr : LastPathSeparator(buffer);
  if (!separator) {
    buffer[0] = '\0';
    return 0;
  }
  separator[1] = '\0';
  return 1;
}
