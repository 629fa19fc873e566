/*
 * Counts returned codes in paged arrays that spill to a temporary folder, with an in-memory index
 * from code to array position. Count keeps the array and the index in step, and Top copies the
 * items out and sorts the copy. Both tables share one folder object, which has to outlive them
 * because their spill files lie in it.
 */
#include "CodeCountTable.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "PagedArray.h"
#include "windows.h"
#include "winpath.h"

namespace {

// The folder the two tables spill to: private to this process, made at first use and removed,
// with whatever spill files are left, when the process ends.
class SpillFolder {
 public:
  SpillFolder() {
    char temp[MAX_PATH] = {};
    DWORD length = ::GetTempPathA(sizeof temp, temp);
    std::string base = length ? win32::hostPath(temp) : std::string("/tmp");
    if (base.empty() || base.back() != '/') base += '/';
    // mkdtemp overwrites the six X's in place, so it gets a writable, terminated copy of the
    // pattern; m_path stays empty if it fails.
    std::string pattern = base + "vt32codes.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data())) m_path = name.data();
  }
  ~SpillFolder() {
    if (m_path.empty()) return;
    // The folder holds only the arrays' own spill files.
    if (DIR* dir = ::opendir(m_path.c_str())) {
      while (dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, ".."))
          ::unlink((m_path + "/" + entry->d_name).c_str());
      ::closedir(dir);
    }
    ::rmdir(m_path.c_str());
  }
  // The folder in the program's path form; "." when it could not be made.
  const std::string& Path() const { return m_path.empty() ? kCurrent : m_path; }

 private:
  // A member rather than a literal in Path, so that Path can return a reference that stays valid.
  const std::string kCurrent = ".";
  std::string m_path;
};

SpillFolder& spillFolder() {
  static SpillFolder folder;
  return folder;
}

}  // namespace

std::string CodeCountTable::SpillFolder() { return spillFolder().Path(); }

CodeCountTable& CodeCountTable::Sic() {
  spillFolder();  // made first, so it is removed after the tables
  static CodeCountTable table;
  return table;
}

CodeCountTable& CodeCountTable::Naics() {
  spillFolder();
  static CodeCountTable table;
  return table;
}

CodeCountTable::CodeCountTable()
    : m_items(std::make_unique<PagedArray>(sizeof(CodeCountItem), kSizeHint, spillFolder().Path().c_str())) {}

// Defined here because the header only forward-declares PagedArray, and unique_ptr needs the
// complete type to delete it.
CodeCountTable::~CodeCountTable() = default;

// Both must be emptied together: an index entry left behind would point to a position that no
// longer holds its code.
void CodeCountTable::Clear() {
  m_items->Clear();
  m_index.clear();
}

// The description is taken only when a code is first met; later ones for the same code are
// ignored.
bool CodeCountTable::Count(int32_t code, const char* description) {
  if (code == 0) return false;
  auto found = m_index.find(code);
  if (found != m_index.end()) {
    auto* item = static_cast<CodeCountItem*>(m_items->Get(found->second));
    if (!item) return false;
    ++item->COUNT;
    return true;
  }
  CodeCountItem item = {};
  item.CODE = code;
  item.COUNT = 1;
  lstrcpynA(item.DESCRIPTION, description ? description : "", sizeof item.DESCRIPTION);
  // The count before the append is the new item's position. The index entry follows only a
  // successful append, so a refused code is tried afresh when it next comes.
  const int32_t position = m_items->GetCount();
  if (!m_items->Append(&item)) return false;
  m_index.emplace(code, position);
  return true;
}

int32_t CodeCountTable::GetCount() const { return m_items->GetCount(); }

// Positions follow first meeting, so the stable sort keeps that order among ties: counts 3, 5, 3
// with keep 2 give the second code, then the first. An item that cannot be fetched is left out.
std::vector<CodeCountItem> CodeCountTable::Top(size_t keep) {
  std::vector<CodeCountItem> all;
  all.reserve(size_t(m_items->GetCount()));
  for (LONG i = 0; i < m_items->GetCount(); ++i)
    if (const auto* item = static_cast<const CodeCountItem*>(m_items->Get(i))) all.push_back(*item);
  std::stable_sort(all.begin(), all.end(),
                   [](const CodeCountItem& a, const CodeCountItem& b) { return a.COUNT > b.COUNT; });
  if (all.size() > keep) all.resize(keep);
  return all;
}

int32_t CodeOfValue(const char* value, int digits) {
  char head[16] = {};
  // lstrcpynA's length includes the terminator, hence digits + 1: "58120101" with 4 digits gives
  // "5812". At most 15 characters fit.
  lstrcpynA(head, value ? value : "", std::min<int>(digits + 1, sizeof head));
  return int32_t(atol(head));
}
