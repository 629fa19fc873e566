// LoadLibraryA and friends on dlopen; see libloader.h.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

#include "kernel_object.h"
#include "libloader.h"
#include "stringapi.h"
#include "winpath.h"

namespace win32 {
namespace {

// Loads shared libraries through dlopen and hands them out as kernel handles. LoadLibraryA turns a
// name into a file path and looks it up in the module table, so loading the same path again only
// raises the count. FreeLibrary lowers the count and at zero removes both the path entry and the
// handle. The destructor closes the library once the last shared pointer is gone, so a lookup that
// is still working keeps it loaded. The table's mutex covers the path map and the count changes.
struct LoadedModule : KernelObject {
  void* library = nullptr;  // dlopen handle; for the program itself dlopen(NULL)
  std::string path;
  int references = 0;
  ~LoadedModule() override {
    if (library) dlclose(library);
  }
};

struct ModuleTable {
  std::mutex mutex;
  // Each key equals the path field of its module, which FreeLibrary relies on to erase the entry.
  std::map<std::string, HMODULE> byPath;  // loaded libraries by the path they were opened with
  HMODULE program = nullptr;
};

ModuleTable& modules() {
  static ModuleTable* table = new ModuleTable;  // never destroyed: modules may be freed during exit
  return *table;
}

// stat follows symbolic links, so a link to a regular file counts, while a folder does not.
bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The size test keeps the pointer inside the string and refuses a bare ".dll", which would leave
// an empty stem.
bool endsWithDll(const std::string& name) {
  return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".dll") == 0;
}

// "folder/Name.dll" -> "folder/libName.so".
std::string sharedLibraryName(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only a ".dll" ending is cut; another extension stays, so "codec.v2" becomes "libcodec.v2.so".
  if (endsWithDll(file)) file.resize(file.size() - 4);
  return folder + "lib" + file + ".so";
}

std::string programPath() {
  char buffer[4096];
  // readlink writes no terminator, so the string is built from the returned length. A failure
  // gives an empty string, which programFolder turns into ".".
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// The caller must hold the table's mutex, since the module is created on first use and its handle
// is then kept for later calls.
HMODULE programModule(ModuleTable& table) {
  if (!table.program) {
    auto module = std::make_shared<LoadedModule>();
    module->library = dlopen(nullptr, RTLD_NOW);
    module->path = programPath();
    module->references = 1;
    table.program = reinterpret_cast<HMODULE>(registerHandle(module));
  }
  return table.program;
}

}  // namespace

std::string programFolder() {
  std::string path = programPath();
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string moduleFileFor(const std::string& moduleName, const std::string& programDir) {
  std::string path = hostPath(moduleName.c_str());
  size_t slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last path part is searched for a dot, so "v1.2/codec" still gets its ".dll". With the
  // program in "/opt/app" it ends up as "/opt/app/v1.2/libcodec.so".
  if (file.find('.') == std::string::npos) path += ".dll";
  if (!path.empty() && path[0] == '/') {
    if (fileExists(path) || !endsWithDll(path)) return path;
    return sharedLibraryName(path);
  }
  return sharedLibraryName(programDir + "/" + path);
}

}  // namespace win32

using namespace win32;

extern "C" HMODULE LoadLibraryA(LPCSTR lpLibFileName) {
  if (!lpLibFileName || !*lpLibFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string path = moduleFileFor(lpLibFileName, programFolder());
  if (!fileExists(path)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  ModuleTable& table = modules();
  // The lock is held across dlopen and the insert, so two threads loading one path cannot both
  // create a module for it.
  std::lock_guard<std::mutex> lock(table.mutex);
  auto known = table.byPath.find(path);
  if (known != table.byPath.end()) {
    if (auto module = lookupHandleAs<LoadedModule>(reinterpret_cast<HANDLE>(known->second))) {
      ++module->references;
      return known->second;
    }
    // The stored handle no longer names an open module, so the stale entry goes and the library is
    // opened afresh.
    table.byPath.erase(known);
  }
  // The path always holds a '/', so dlopen never searches.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves undefined functions at load, so a library with a missing one fails here and
  // not at its first call.
  if (!library) {
    SetLastError(ERROR_BAD_EXE_FORMAT);  // the file is there but is no loadable library
    return nullptr;
  }
  auto module = std::make_shared<LoadedModule>();
  module->library = library;
  module->path = path;
  module->references = 1;
  HMODULE handle = reinterpret_cast<HMODULE>(registerHandle(module));
  table.byPath[path] = handle;
  return handle;
}

extern "C" BOOL FreeLibrary(HMODULE hLibModule) {
  ModuleTable& table = modules();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto module = lookupHandleAs<LoadedModule>(reinterpret_cast<HANDLE>(hLibModule));
  if (!module) return FALSE;
  if (hLibModule == table.program) return TRUE;  // the program stays loaded
  // After two loads the count is 2: the first free leaves 1 and the handle still works, the second
  // reaches 0 and retires it.
  if (--module->references == 0) {
    table.byPath.erase(module->path);
    // The local pointer still holds the module, so dlclose cannot run before this function
    // returns. Being declared after the lock, the pointer is released while the mutex is still
    // held.
    unregisterHandle(reinterpret_cast<HANDLE>(hLibModule));  // dlclose once the last user lets go
  }
  return TRUE;
}

extern "C" FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  auto module = lookupHandleAs<LoadedModule>(reinterpret_cast<HANDLE>(hModule));
  if (!module) return nullptr;
  // NULL also passes IS_INTRESOURCE and would be read as ordinal 0, the end mark of the export
  // table, so it is refused first.
  if (!lpProcName) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  std::string name;
  if (IS_INTRESOURCE(lpProcName)) {
    WORD ordinal = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpProcName));
    auto* table = static_cast<const VantrelOrdinalExport*>(dlsym(module->library, "vantrel_ordinal_exports"));
    // The loop does not stop at a match, so of several named entries with one ordinal the last
    // wins. A library without the table gives null and skips the loop.
    for (; table && table->ordinal != 0; ++table)
      if (table->ordinal == ordinal && table->name) name = table->name;
    if (name.empty()) {
      SetLastError(ERROR_PROC_NOT_FOUND);
      return nullptr;
    }
  } else {
    name = lpProcName;
  }
  void* symbol = dlsym(module->library, name.c_str());
  // dlsym also finds what the library's dependencies export; Windows finds only the module's own.
  struct link_map* own = nullptr;
  struct link_map* owner = nullptr;
  Dl_info info;
  // The two link maps are equal only when the object holding the symbol is the library behind the
  // handle. If a library depends on libm, dlsym may find "cos" through it, but the owner is then
  // libm and the name is refused.
  bool mine = symbol && dlinfo(module->library, RTLD_DI_LINKMAP, &own) == 0 &&
              dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) != 0 && owner == own;
  // The program is exempt because its dlopen(NULL) handle searches global scope, including
  // libraries it was linked with. The null check below therefore still matters for it.
  if (!mine && hModule != modules().program) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  if (!symbol) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

extern "C" HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
  ModuleTable& table = modules();
  std::lock_guard<std::mutex> lock(table.mutex);
  if (!lpModuleName) return programModule(table);
  auto known = table.byPath.find(moduleFileFor(lpModuleName, programFolder()));
  if (known == table.byPath.end()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // No reference is added, so the caller must not balance this call with FreeLibrary.
  return known->second;
}

extern "C" DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  std::string path;
  if (!hModule) {
    path = programPath();
  } else {
    auto module = lookupHandleAs<LoadedModule>(reinterpret_cast<HANDLE>(hModule));
    if (!module) return 0;
    path = module->path;
    struct link_map* map = nullptr;
    // The loader's own record of where the library came from.
    if (module->library && dlinfo(module->library, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name &&
        map->l_name[0] == '/')
      path = map->l_name;
    if (path.empty()) path = programPath();
  }
  path = narrowFromHost(path);
  if (!lpFilename || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // The terminator counts: with nSize 8 a path of 7 characters fits and returns 7, while one of 10
  // is cut to 7 and returns 8.
  if (path.size() + 1 > nSize) {
    std::memcpy(lpFilename, path.data(), nSize - 1);
    lpFilename[nSize - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize;
  }
  std::memcpy(lpFilename, path.c_str(), path.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(path.size());
}
