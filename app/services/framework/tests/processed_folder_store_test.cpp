// The current-file store beside a program in a folder of any depth: it finds the job store,
// keeps the list named and reads it back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "JobStore.h"
#include "ProcessedFolderStore.h"

namespace {

TEST(ProcessedFolderStore, FindsTheStoreBesideTheProgramAtAnyDepth) {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = std::string(tmp ? tmp : "/tmp") + "/current-file-" + std::to_string(::getpid());
  ::mkdir(base.c_str(), 0700);
  const size_t storeName = std::strlen("/VT_DAT.xml");
  for (size_t length : {base.size() + 1 + 8 + storeName, size_t{255}, size_t{256}, size_t{300}}) {
    SCOPED_TRACE(length);
    // A folder whose store path is `length` characters long.
    std::string folder = base + "/" + std::string(length - base.size() - 1 - storeName, 'd');
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::string store = folder + "/VT_DAT.xml";
    ASSERT_EQ(store.size(), length);
    std::ofstream(store) << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
    JobStore::SetStoreFolder(folder.c_str());
    ProcessedFolderStore current;
    ASSERT_TRUE(current.Open("SingleFile"));
    EXPECT_EQ(std::string(current.GetStorePath()), store);
    ASSERT_TRUE(current.SaveFolder("/lists/NAMES.DBF"));
    ProcessedFolderStore reader;
    ASSERT_TRUE(reader.ReadCurrentFile(ProcessedFolderStore::kStoreName));
    EXPECT_STREQ(reader.GetCurrentFile(), "/lists/NAMES.DBF");
  }
  JobStore::SetStoreFolder("");
}

}  // namespace
