// FindFirstFileA / FindNextFileA / FindClose: a folder listing filtered by a Windows pattern.
//
// The folder is read once at FindFirstFileA and sorted without regard to case, the order in
// which Windows' own file system hands names out. Patterns follow the Windows rules: '*' and
// '?' match without regard to case, "*.*" and "name.*" match names without any dot, a '?' at
// the end of a name (or before its dot) may match nothing, and "." and ".." are found like
// any other name.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fileapi.h"
#include "stringapi.h"
#include "winpath.h"

namespace win32 {
namespace {

bool sameLetter(char a, char b) {
  return foldCase1252(static_cast<unsigned char>(a)) == foldCase1252(static_cast<unsigned char>(b));
}

bool matchFrom(const char* pattern, const char* name) {
  for (;; ++pattern) {
    switch (*pattern) {
      case '\0': return *name == '\0';
      case '*':
        for (const char* rest = name;; ++rest) {
          if (matchFrom(pattern + 1, rest)) return true;
          if (*rest == '\0') return false;
        }
      case '?':
        if (*name == '\0' || *name == '.') {
          // Matches nothing here; the rest of the pattern must then match as well.
          if (matchFrom(pattern + 1, name)) return true;
          if (*name == '\0') return false;
        }
        ++name;
        break;
      default:
        if (!sameLetter(*pattern, *name)) return false;
        ++name;
    }
  }
}

class FindSearch : public KernelObject {
 public:
  // An entry as the file system names it and as the program reads it.
  struct Name {
    std::string host, shown;
  };
  std::string folder;
  std::vector<Name> names;
  size_t next = 0;
};

void fill(const FindSearch& search, const FindSearch::Name& found, WIN32_FIND_DATAA& data) {
  std::memset(&data, 0, sizeof data);
  HostFileInfo info;
  const std::string& name = found.shown;
  std::string path = search.folder.empty() ? found.host : search.folder + "/" + found.host;
  if (readHostFileInfo(AT_FDCWD, path.c_str(), info)) {
    data.dwFileAttributes = info.attributes;
    data.ftCreationTime = info.creationTime;
    data.ftLastAccessTime = info.lastAccessTime;
    data.ftLastWriteTime = info.lastWriteTime;
    data.nFileSizeHigh = DWORD(info.size >> 32);
    data.nFileSizeLow = DWORD(info.size & 0xFFFFFFFFu);
  } else {
    data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  }
  std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
}

}  // namespace

bool matchesWindowsPattern(const char* pattern, const char* name) {
  if (matchFrom(pattern, name)) return true;
  size_t length = std::strlen(pattern);
  if (length >= 2 && std::strcmp(pattern + length - 2, ".*") == 0 && !std::strchr(name, '.'))
    return matchFrom(std::string(pattern, length - 2).c_str(), name);
  return false;
}

}  // namespace win32

extern "C" HANDLE FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
  using namespace win32;
  if (!lpFileName || !*lpFileName || !lpFindFileData) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string whole(lpFileName);
  size_t separator = whole.find_last_of("\\/");
  if (separator == std::string::npos && whole.size() >= 2 && whole[1] == ':') separator = 1;
  std::string pattern = separator == std::string::npos ? whole : whole.substr(separator + 1);
  std::string folderName = separator == std::string::npos ? std::string() : whole.substr(0, separator + 1);
  if (pattern.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto search = std::make_shared<FindSearch>();
  search->folder = folderName.empty() ? std::string() : hostPath(folderName.c_str());
  while (search->folder.size() > 1 && search->folder.back() == '/') search->folder.pop_back();
  DIR* dir = opendir(search->folder.empty() ? "." : search->folder.c_str());
  if (!dir) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  while (dirent* entry = readdir(dir)) {
    // Handed out as the program reads names: 1252, '?' for what it cannot show.
    std::string name = narrowFromHost(entry->d_name);
    if (name.size() >= MAX_PATH) continue;  // cannot be handed out
    if (matchesWindowsPattern(pattern.c_str(), name.c_str())) search->names.push_back({entry->d_name, name});
  }
  closedir(dir);
  if (search->names.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::sort(search->names.begin(), search->names.end(), [](const FindSearch::Name& a, const FindSearch::Name& b) {
    int order = compareNoCase1252(a.shown.c_str(), b.shown.c_str());
    return order != 0 ? order < 0 : a.host < b.host;
  });
  fill(*search, search->names[0], *lpFindFileData);
  search->next = 1;
  SetLastError(ERROR_SUCCESS);
  return registerHandle(search);
}

extern "C" BOOL FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
  auto search = win32::lookupHandleAs<win32::FindSearch>(hFindFile);
  if (!search) return FALSE;
  if (!lpFindFileData) return win32::fail(ERROR_INVALID_PARAMETER);
  if (search->next >= search->names.size()) return win32::fail(ERROR_NO_MORE_FILES);
  win32::fill(*search, search->names[search->next++], *lpFindFileData);
  return TRUE;
}

extern "C" BOOL FindClose(HANDLE hFindFile) {
  if (!win32::lookupHandleAs<win32::FindSearch>(hFindFile)) return FALSE;
  return CloseHandle(hFindFile);
}
