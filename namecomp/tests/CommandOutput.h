// What a shell command writes to its standard output, for the tests that let Python's codecs
// judge a conversion.
#pragma once

#include <cstdio>
#include <string>

inline std::string commandOutput(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  size_t n;
  while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  if (pipe) pclose(pipe);
  return out;
}
