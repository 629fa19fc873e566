// The key tests' fixtures: a dBase list built in a folder of the test's own with its columns
// mapped to service fields by their column names, and the stand-in Parse component registered
// (or not) in a registry of the test process's own; and dbfread's reading of a table.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FileObject.h"
#include "IParse.h"
#include "ServiceCatalogues.h"
#include "ServiceFieldNames.h"
#include "UtilityObject.h"
#include "class_registry.h"
#include "windows.h"

namespace keytest {

// CTest runs each case in a process of its own, all at once: each keeps its registry apart.
inline void ownRegistry() {
  static bool done = [] {
    // Process ids come round again: an earlier process's registrations go first.
    std::string folder = std::string(VANTREL_TEST_SANDBOX_DIR) + "/registry-" + std::to_string(getpid());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    mkdir(folder.c_str(), 0700);
    setenv("VANTREL_REGISTRY", folder.c_str(), 1);
    return true;
  }();
  (void)done;
}

inline std::string newFolder(const char* stem) {
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/" + stem + "-XXXXXX";
  if (!mkdtemp(folder.data())) ADD_FAILURE() << "no folder " << folder;
  return folder;
}

// Registers the stand-in component under the Parse class identifier, or removes it.
inline void registerFakeParse(bool present) {
  ownRegistry();
  std::string key = std::string("CLSID\\") + PARSE_CLSID_TEXT;
  if (!present) {
    com::deleteClassesTree(key);
    return;
  }
  char folder[MAX_PATH] = {};
  UtilityObject::GetModuleFolder(folder, MAX_PATH);
  ASSERT_EQ(com::writeClassesText(key + "\\InprocServer32", "", std::string(folder) + "libFakeParse.so"), ERROR_SUCCESS);
}

// Registers the address component itself as the program does at start-up: the library loaded by
// name from the program's folder, DllRegisterServer, the library freed again.
inline void registerLocivex() {
  ownRegistry();
  com::deleteClassesTree(std::string("CLSID\\") + PARSE_CLSID_TEXT);
  HMODULE module = LoadLibraryA("Locivex.dll");
  ASSERT_NE(module, nullptr);
  auto registerServer = reinterpret_cast<HRESULT (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "DllRegisterServer")));
  ASSERT_TRUE(registerServer);
  EXPECT_EQ(registerServer(), S_OK);
  FreeLibrary(module);
}

struct Column {
  const char* name;  // a service field's column name, or another name (then unmapped)
  int32_t length;
};

// A dBase list of character columns, open, with each service column mapped to its field id and
// every service field known with its catalogue lengths. Without rows an existing file is opened.
class ListTable {
 public:
  ListTable(const std::string& path, const std::vector<Column>& columns,
            const std::vector<std::vector<std::string>>& rows, bool create = true) {
    std::vector<FieldDescriptor> fields(columns.size() + 1);
    for (size_t i = 0; i < columns.size(); ++i) {
      std::strcpy(fields[i].name, columns[i].name);
      fields[i].type = 'C';
      fields[i].length = columns[i].length;
    }
    if (create) {
      FileObject table;
      // A fixture is written again over the one a case wrote before.
      EXPECT_TRUE(table.Create(path.c_str(), fields.data(), int32_t(columns.size()), 1 | kReplaceClaimedName));
      for (const auto& row : rows) {
        EXPECT_TRUE(table.AppendBlankRecord());
        for (size_t i = 0; i < row.size(); ++i) EXPECT_TRUE(table.PutField(int16_t(i), row[i].c_str()));
      }
      EXPECT_TRUE(table.Close());
    }
    EXPECT_TRUE(list.Open(path.c_str()));
    for (ServiceGroup group : {ServiceGroup::Address, ServiceGroup::AdvanceAddress, ServiceGroup::Bus,
                               ServiceGroup::Dup, ServiceGroup::Phone, ServiceGroup::Services}) {
      const ServiceCatalogue& catalogue = CatalogueOf(group);
      for (size_t i = 0; i < catalogue.rowCount; ++i) {
        const ServiceFieldRow& row = catalogue.rows[i];
        fieldList.AddField(row.id, row.name, row.minLength, row.maxLength, -1, 0);
      }
    }
    for (size_t i = 0; i < columns.size(); ++i) {
      int32_t id = ServiceFieldNames::FindFieldName(columns[i].name);
      if (id >= 0) fieldList.SetMapping(id, list.FieldOffset(int16_t(i)), columns[i].length);
    }
    list.SetFieldList(&fieldList);
    list.BuildFieldMap();
  }
  ~ListTable() { list.Close(); }

  FieldList fieldList;
  FileObject list;
};

// dbfread's reading of the table at path: the column names, types and widths, then each
// record's values joined by '|', each value v printed as the Python expression valueText. The
// script is written to scriptPath and its printing to outPath, which is read back.
inline std::string readWithDbfread(const std::string& path, const std::string& valueText,
                                   const std::string& scriptPath, const std::string& outPath) {
  std::string script =
      "import sys\n"
      "try:\n"
      "    from dbfread import DBF\n"
      "except ImportError:\n"
      "    sys.exit('dbfread is missing: install the Debian package python3-dbfread')\n"
      "t = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')\n"
      "print('|'.join('%s:%s%d' % (f.name, f.type, f.length) for f in t.fields))\n"
      "for r in t:\n"
      "    print('|'.join(" + valueText + " for v in r.values()))\n";
  std::ofstream(scriptPath, std::ios::binary) << script;
  std::string command = "/usr/bin/python3 '" + scriptPath + "' '" + path + "' > '" + outPath + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(outPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace keytest
