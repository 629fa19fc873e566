#include "ProgramFolder.h"

#include "UtilityObject.h"

namespace {
std::string& Override() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string ProgramFolder::Get() {
  if (!Override().empty()) return Override();
  char folder[MAX_PATH] = {};
  UtilityObject::GetModuleFolder(folder, MAX_PATH);
  return folder;
}

std::string ProgramFolder::FileIn(const char* name) { return Get() + name; }

void ProgramFolder::Set(const char* folder) {
  Override() = folder ? folder : "";
  if (!Override().empty() && Override().back() != '/' && Override().back() != '\\') Override() += '/';
}
