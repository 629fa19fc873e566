#include "AddressAppendTexts.h"

std::string AddressAppendText(UINT id) {
  char text[512] = {};
  // Every registered script is searched: the service's texts are not a deployment's.
  if (::LoadStringA(nullptr, id, text, sizeof text) <= 0) return std::string();
  return text;
}
