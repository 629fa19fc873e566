// CanadianParts (see CanadianParts.h).
#include "CanadianParts.h"

#include <string>

#include "CanadianText.h"

void CanadianParts::AddExtra(const char* text) {
  CanadianText::AppendWords(extraInformation, sizeof extraInformation, text);
}

void CanadianParts::AddExtraInFront(const char* text) {
  std::string rest = extraInformation;
  extraInformation[0] = '\0';
  AddExtra(text);
  AddExtra(rest.c_str());
}
