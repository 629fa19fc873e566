// LocateDataFile, FindInSearchVariable and FileLength (see LocateDataFile.h).
#include "LocateDataFile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace proclib {

namespace {

// Resolves a file name to the first candidate path that can be opened for reading. LocateDataFile
// tries the program's folder, then passes each variable name to FindInSearchVariable, which splits
// the value into folders and probes them in order. A hit is returned through heapCopy, so a null
// result means either that nothing was found or that the allocation failed.
const size_t kPathBufferSize = 4096;

char* heapCopy(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// Opening the file checks its existence and read access together. Sharing for writing lets a file
// that another process holds open for writing still qualify, if that process shares it too.
bool canOpenForReading(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool startsWithDrive(const std::string& text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// Only a folder that names the same place whatever the current directory is.
bool isAbsoluteFolder(const std::string& folder) {
  if (folder.empty()) return false;
  if (folder[0] == '/' || folder[0] == '\\') return true;
  // "C:data" is relative to the current directory of drive C, so a separator must follow the
  // colon.
  return startsWithDrive(folder) && folder.size() >= 3 && (folder[2] == '\\' || folder[2] == '/');
}

std::vector<std::string> splitFolders(const std::string& value) {
  std::vector<std::string> folders;
  std::string folder;
  for (size_t i = 0; i <= value.size(); ++i) {
    // One extra pass supplies a closing ';' so that the last folder is pushed too. An empty value
    // yields one empty folder, which isAbsoluteFolder rejects.
    char c = i < value.size() ? value[i] : ';';
    // A colon stays in the entry when a single letter precedes it and a slash follows:
    // "C:\data:/opt" gives "C:\data" and "/opt", while "a:b" gives "a" and "b".
    bool driveColon = c == ':' && folder.size() == 1 && std::isalpha(static_cast<unsigned char>(folder[0])) &&
                      i + 1 < value.size() && (value[i + 1] == '\\' || value[i + 1] == '/');
    if ((c == ';' || c == ':') && !driveColon) {
      folders.push_back(folder);
      folder.clear();
    } else {
      folder += c;
    }
  }
  return folders;
}

std::string environmentValue(const char* name) {
  // The sizing call counts the terminating zero and the second call does not: the value "ab" gives
  // needed 3, then length 2. A length of 3 or more there would mean the value grew in between, and
  // it is then treated as empty.
  DWORD needed = GetEnvironmentVariableA(name, nullptr, 0);
  if (needed == 0) return std::string();
  std::string value(needed, '\0');
  DWORD length = GetEnvironmentVariableA(name, value.data(), needed);
  value.resize(length < needed ? length : 0);
  return value;
}

}  // namespace

char* FindInSearchVariable(const char* variable, const char* fileName) {
  if (!variable || !fileName) return nullptr;
  std::string value = environmentValue(variable);
  for (std::string folder : splitFolders(value)) {
    if (!isAbsoluteFolder(folder)) continue;
    char last = folder.back();
    if (last != '\\' && last != '/') folder += '/';  // the host's separator: any library opens it
    std::string candidate = folder + fileName;
    if (canOpenForReading(candidate)) return heapCopy(candidate);
  }
  return nullptr;
}

char* LocateDataFile(const char* variables, const char* fileName) {
  if (!fileName) return nullptr;
  size_t nameLength = std::strlen(fileName);
  std::vector<char> program(kPathBufferSize, '\0');
  // Leaves room for the file name: 12 characters give a limit of 4096 - 10 - 12 = 4074. A returned
  // length equal to the limit means a truncated path, so the program's folder is then skipped.
  DWORD limit = nameLength < kPathBufferSize - 10 ? DWORD(kPathBufferSize - 10 - nameLength) : 0;
  DWORD length = limit ? GetModuleFileNameA(nullptr, program.data(), limit) : 0;
  if (length > 0 && length < limit) {
    std::string folder(program.data(), length);
    size_t cut = folder.rfind('\\');
    if (cut == std::string::npos) cut = folder.rfind('/');
    if (cut != std::string::npos) {
      std::string candidate = folder.substr(0, cut + 1) + fileName;
      if (canOpenForReading(candidate)) return heapCopy(candidate);
    }
  }
  if (!variables) return nullptr;
  std::string names(variables);
  size_t start = 0;
  while (start <= names.size()) {
    size_t end = names.find_first_of(":;", start);
    // After the last name end is the size, so start becomes size + 1 and the loop stops.
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    if (!name.empty())
      if (char* found = FindInSearchVariable(name.c_str(), fileName)) return found;
    start = end + 1;
  }
  return nullptr;
}

// A length above 0x7FFFFFFF also gives 0, so 0 alone does not prove that the stream is empty.
LONG FileLength(FILE* stream) {
  long position = std::ftell(stream);
  if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return 0;
  long end = std::ftell(stream);
  if (std::fseek(stream, position, SEEK_SET) != 0) return 0;
  return end < 0 || end > 0x7FFFFFFFL ? 0 : LONG(end);  // LONG is 32-bit, as on Windows
}

}  // namespace proclib
