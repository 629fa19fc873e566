// Address configuration files (see AddressConfig.h).
#include "AddressConfig.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "StrFunctions.h"
#include "cException.h"
#include "cFile.h"
#include "windows.h"

using namespace proclib;

bool FormAddressConfigPath(const char* folder, const char* fileName, char* path) {
  path[0] = '\0';
  if (!folder || !*folder || !fileName) return false;
  int written = std::snprintf(path, kAddressConfigPathSize, "%s/%s", folder, fileName);
  // snprintf returns the length the whole path needs, without its NUL, so 259 characters still fit
  // the 260-byte buffer and a result of 260 already means a cut path.
  if (written < 0 || written >= kAddressConfigPathSize) {
    path[0] = '\0';
    return false;
  }
  return true;
}

namespace {

bool readWholeFile(const char* path, std::string& bytes) {
  if (_access(path, 0) != 0) return false;
  try {
    cFile file(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    DWORD size = file.GetSize();
    bytes.assign(size, '\0');
    DWORD read = 0;
    if (size > 0 && !file.Read(bytes.data(), size, &read)) return false;
    // A read may deliver fewer bytes than asked for; cutting to the count keeps the filler NULs
    // out of the last line.
    bytes.resize(read);
    return true;
  } catch (const cException&) {
    return false;
  }
}

}  // namespace

bool ReadConfigSection(const char* path, const char* section, int bufferSize, std::vector<std::string>& entries) {
  entries.clear();
  if (!path || !*path || !section) return false;
  std::string bytes;
  if (!readWholeFile(path, bytes)) return false;

  std::string header = std::string("[") + section + "]";
  bool inSection = false;
  size_t position = 0;
  while (position < bytes.size()) {
    // For "a\r\nb" end is 1 and next is 3, so a CR LF pair counts as one line end; a last line
    // without one runs to the end of the bytes.
    size_t end = bytes.find_first_of("\r\n", position);
    size_t next = bytes.size();
    if (end == std::string::npos) end = bytes.size();
    else next = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2 : end + 1;
    std::string line = bytes.substr(position, end - position);
    position = next;

    if (!inSection) {
      inSection = StrCompareNoCase(line.c_str(), header.c_str()) == 0;
      continue;
    }
    // Reading stops here for good, so a later section with the same header adds nothing.
    if (!line.empty() && line[0] == '[') break;
    if (line.empty() || line[0] == ';') continue;
    // The length is taken with the comment still on the line: with a bufferSize of 10, a short
    // entry whose comment brings the line to 10 characters is skipped.
    if (int(line.size()) >= bufferSize) continue;
    size_t comment = line.find(';');
    if (comment != std::string::npos) line.resize(comment);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // A NUL inside a line would end the entry early; the text after it is no part of the row.
    line.resize(std::strlen(line.c_str()));
    if (!line.empty()) entries.push_back(line);
  }
  return true;
}

std::vector<std::string> SplitAt(const char* text, char separator) {
  std::vector<std::string> pieces;
  const char* start = text;
  for (;;) {
    // The separator must not be NUL: strchr would find the terminator and the next piece would
    // start behind it.
    const char* end = std::strchr(start, separator);
    if (!end) {
      pieces.emplace_back(start);
      return pieces;
    }
    pieces.emplace_back(start, size_t(end - start));
    start = end + 1;
  }
}
