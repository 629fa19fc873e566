// The registered resource sets and the loaders that find resources by module and id.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "handle_table.h"
#include "user_window.h"

namespace win32 {
namespace {

// Keeps a process-wide list of resource sets, each tied to a module, and answers the resource
// calls from it. Every search goes through setsFor, which copies the shared pointers under the
// mutex, so the maps are read without holding it. Names pass through resourceKey before a map
// lookup, while strings are found by their numeric id. FindResourceA wraps a hit in a handle that
// LoadResource and SizeofResource later resolve. Icons and cursors need no table entry to load:
// their handles are computed from the name.
struct Registered {
  HINSTANCE module;
  std::shared_ptr<const ResourceSet> resources;
};

std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}

// The vector is allocated once and never deleted, so it can still be used while other static
// objects are being destroyed at exit.
std::vector<Registered>& registry() {
  static auto* sets = new std::vector<Registered>;
  return *sets;
}

// The sets to search for a module, its own first.
std::vector<std::shared_ptr<const ResourceSet>> setsFor(HINSTANCE module) {
  std::lock_guard<std::mutex> lock(registryMutex());
  std::vector<std::shared_ptr<const ResourceSet>> sets;
  // The first pass takes the module's own sets, the second all others in registration order. A
  // null module matches nothing in the first pass and everything in the second.
  for (const Registered& r : registry())
    if (module && r.module == module) sets.push_back(r.resources);
  for (const Registered& r : registry())
    if (!module || r.module != module) sets.push_back(r.resources);
  return sets;
}

// The map to search is passed as a pointer to member, so one body serves each resource kind. The
// result points into the set and is not owned by the caller; it is good only while something,
// normally the registry, holds that set.
template <typename Map>
const typename Map::mapped_type* lookup(HINSTANCE module, LPCSTR name, Map ResourceSet::*member) {
  if (!name) return nullptr;
  std::string key = resourceKey(name);
  for (auto& set : setsFor(module)) {
    auto& map = (*set).*member;
    auto it = map.find(key);
    if (it != map.end()) return &it->second;
  }
  return nullptr;
}

// FindResourceA hands out entries of this table.
struct FoundResource {
  const void* data;
  DWORD size;
  // Since data points into the set, this reference keeps a found resource valid after its module
  // is unregistered or its set replaced.
  std::shared_ptr<const ResourceSet> keepAlive;
};

HandleTable<FoundResource>& foundResources() {
  static auto* table = new HandleTable<FoundResource>;
  return *table;
}

}  // namespace

// Brings the spellings of one resource to one key: the integer id 101 and the string "#0101" both
// give "#101", and "MainMenu" gives "MAINMENU". Null counts as an integer id and would give "#0",
// so callers reject it first.
std::string resourceKey(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
  std::string key(name);
  if (key.size() > 1 && key[0] == '#' && std::all_of(key.begin() + 1, key.end(), ::isdigit))
    return "#" + std::to_string(std::stoul(key.substr(1)));
  for (char& c : key) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return key;
}

void registerResources(HINSTANCE module, std::shared_ptr<const ResourceSet> resources) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto& sets = registry();
  // Registering the same script for the same module again replaces the set in place, so it keeps
  // its position in the search order.
  for (auto& r : sets)
    if (r.module == module && r.resources->script == resources->script) {
      r.resources = std::move(resources);
      return;
    }
  sets.push_back(Registered{module, std::move(resources)});
}

void unregisterResources(HINSTANCE module) {
  std::lock_guard<std::mutex> lock(registryMutex());
  auto& sets = registry();
  sets.erase(std::remove_if(sets.begin(), sets.end(), [&](const Registered& r) { return r.module == module; }), sets.end());
}

const DialogTemplate* findDialogTemplate(HINSTANCE module, LPCSTR name) { return lookup(module, name, &ResourceSet::dialogs); }
const MenuTemplate* findMenuTemplate(HINSTANCE module, LPCSTR name) { return lookup(module, name, &ResourceSet::menus); }
const BitmapResource* findBitmapResource(HINSTANCE module, LPCSTR name) { return lookup(module, name, &ResourceSet::bitmaps); }
const std::vector<AcceleratorEntry>* findAccelerators(HINSTANCE module, LPCSTR name) {
  return lookup(module, name, &ResourceSet::accelerators);
}

const ToolBarResource* findToolBarResource(HINSTANCE module, LPCSTR name) {
  return lookup(module, name, &ResourceSet::toolBars);
}

const VersionResource* findVersionResource(HINSTANCE module) {
  for (auto& set : setsFor(module))
    if (!set->versions.empty()) return &set->versions.begin()->second;
  return nullptr;
}

}  // namespace win32

using namespace win32;

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  for (auto& set : setsFor(instance)) {
    auto it = set->strings.find(id);
    if (it == set->strings.end()) continue;
    // One byte is reserved for the terminator: with a size of 5, "Settings" is cut to "Sett" and 4
    // is returned.
    size_t length = std::min<size_t>(it->second.size(), size - 1);
    memcpy(buffer, it->second.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return 0;
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  // Types are matched by number only, so a type given as a string is refused before any set is
  // searched.
  if (!name || !type || !IS_INTRESOURCE(type)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  std::string key = resourceKey(name);
  WORD kind = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(type));
  for (auto& set : setsFor(module)) {
    const void* data = nullptr;
    DWORD size = 0;
    switch (kind) {
      case 5: {  // RT_DIALOG: the layer's template
        auto it = set->dialogs.find(key);
        // The data is the layer's own structure, not the serialized Windows resource, and the size
        // is that of the structure alone, without what its members hold on the heap.
        if (it != set->dialogs.end()) data = &it->second, size = sizeof(DialogTemplate);
        break;
      }
      case 4: {  // RT_MENU
        auto it = set->menus.find(key);
        if (it != set->menus.end()) data = &it->second, size = sizeof(MenuTemplate);
        break;
      }
      case 2: {  // RT_BITMAP: the packed DIB, as on Windows
        auto it = set->bitmaps.find(key);
        // A .bmp file begins with a 14-byte file header that a packed DIB does not have. A file no
        // longer than that counts as not found, and the search moves to the next set.
        if (it != set->bitmaps.end() && it->second.file.size() > 14)
          data = it->second.file.data() + 14, size = static_cast<DWORD>(it->second.file.size() - 14);
        break;
      }
      case 14:  // RT_GROUP_ICON
      case 3: {
        auto it = set->icons.find(key);
        if (it != set->icons.end()) data = it->second.data(), size = static_cast<DWORD>(it->second.size());
        break;
      }
      case 16: {  // RT_VERSION
        auto it = set->versions.find(key);
        if (it != set->versions.end()) data = &it->second, size = sizeof(VersionResource);
        break;
      }
      default: break;
    }
    if (data) {
      auto found = std::make_shared<FoundResource>(FoundResource{data, size, set});
      return reinterpret_cast<HRSRC>(foundResources().add(found));
    }
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

// The returned HGLOBAL is the data pointer itself. That is why LockResource can hand it straight
// back and FreeResource has nothing to release.
HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  auto found = foundResources().find(reinterpret_cast<uintptr_t>(resource));
  return found ? const_cast<void*>(found->data) : nullptr;
}

LPVOID LockResource(HGLOBAL resource) { return resource; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  auto found = foundResources().find(reinterpret_cast<uintptr_t>(resource));
  return found ? found->size : 0;
}

BOOL FreeResource(HGLOBAL) { return FALSE; }

HICON LoadIconA(HINSTANCE, LPCSTR name) {
  // Icons draw nothing here; a stable non-null handle per name keeps callers' checks happy.
  if (!name) return nullptr;
  // Id 101 gives 0x7F000065; string names take 0xFFFF as the low word. No object stands behind the
  // handle, so copying returns the same value and destroying does nothing.
  return reinterpret_cast<HICON>(static_cast<uintptr_t>(0x7F000000u | (IS_INTRESOURCE(name) ? reinterpret_cast<ULONG_PTR>(name) : 0xFFFF)));
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }
HICON CopyIcon(HICON icon) { return icon; }
BOOL DestroyIcon(HICON) { return TRUE; }
BOOL DestroyCursor(HCURSOR) { return TRUE; }
