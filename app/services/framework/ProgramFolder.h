// The program folder in which the services find the files kept beside the program ("price.ini",
// "PARCELON.INI"): the running program's folder, or the folder a test points it at.
#pragma once

#include <string>

class ProgramFolder {
 public:
  // The folder with its trailing separator; "" when it cannot be told.
  static std::string Get();
  // A path of a file in the program folder.
  static std::string FileIn(const char* name);
  // Points the program folder at folder; null goes back to the running program's folder.
  static void Set(const char* folder);
};
