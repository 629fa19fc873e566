// The path rule; see winpath.h.
//
// Case matching reads a folder only when a component does not exist as written, so the usual
// case (the program spells names as they are on disk) costs a single lstat.
// Where a folder holds several names that differ only in case, the exact spelling wins, then
// the first in byte order, so the choice does not depend on the order of the folder listing.
#include "winpath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "stringapi.h"

namespace win32 {
namespace {

bool exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Splits a Windows path into its root ("/" or "") and its components; false for a UNC path.
bool splitWindowsPath(const char* windowsPath, std::string& root, std::vector<std::string>& components,
                      bool& trailingSeparator) {
  std::string path(windowsPath);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.size() >= 2 && path[0] == '/' && path[1] == '/') return false;  // \\server\share
  size_t start = 0;
  bool hasDrive = path.size() >= 2 && path[1] == ':' &&
                  ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (hasDrive) start = 2;
  root = (hasDrive || (start < path.size() && path[start] == '/')) ? "/" : "";
  trailingSeparator = path.size() > start && path.back() == '/';
  size_t pos = start;
  while (pos <= path.size()) {
    size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    if (next > pos) components.push_back(path.substr(pos, next - pos));
    pos = next + 1;
  }
  return true;
}

std::string join(const std::string& base, const std::string& name) {
  if (base.empty()) return name;
  if (base.back() == '/') return base + name;
  return base + "/" + name;
}

// The entry of folder `base` whose name, as the program reads it, equals the 1252 `name`
// without regard to case, or "". A name the program cannot read whole matches nothing.
std::string findNoCase(const std::string& base, const std::string& name) {
  DIR* dir = opendir(base.empty() ? "." : base.c_str());
  if (!dir) return {};
  std::string best;
  while (dirent* entry = readdir(dir)) {
    const std::string shown = narrowFromHost(entry->d_name);
    if (shown != entry->d_name && !isRepresentable1252(entry->d_name)) continue;
    if (compareNoCase1252(shown.c_str(), name.c_str()) != 0) continue;
    if (best.empty() || std::string(entry->d_name) < best) best = entry->d_name;
  }
  closedir(dir);
  return best;
}

std::string resolve(const char* windowsPath, bool keepLastAsWritten) {
  if (!windowsPath) return {};
  std::string root;
  std::vector<std::string> components;
  bool trailingSeparator = false;
  if (!splitWindowsPath(windowsPath, root, components, trailingSeparator)) return {};
  std::string asWritten = root;
  for (const std::string& name : components) asWritten = join(asWritten, utf8From1252(name));
  if (trailingSeparator && !asWritten.empty() && asWritten.back() != '/') asWritten += '/';
  if (exists(asWritten)) return asWritten;  // the usual case: one lstat

  std::string result = root;
  bool matching = true;  // once a folder is missing nothing below it can be matched
  for (size_t i = 0; i < components.size(); ++i) {
    const std::string& name = components[i];
    std::string candidate = join(result, utf8From1252(name));
    bool last = i + 1 == components.size();
    if (matching && name != "." && name != ".." && !(last && keepLastAsWritten) && !exists(candidate)) {
      std::string found = exists(join(result, name)) ? name : findNoCase(result, name);
      if (!found.empty())
        candidate = join(result, found);
      else
        matching = false;
    }
    result = candidate;
  }
  if (trailingSeparator && !result.empty() && result.back() != '/') result += '/';
  return result;
}

}  // namespace

std::string hostPath(const char* windowsPath) { return resolve(windowsPath, false); }

std::string hostPathForNewName(const char* windowsPath) { return resolve(windowsPath, true); }

}  // namespace win32
