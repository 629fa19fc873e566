// The files of a pack: the copy's own stem (so its memo file is never the list's), the backup
// and its memo file, and the swap that puts every file back when one of its renames fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../listfile/tests/ListTestFolder.h"
#include "PackFiles.h"
#include "fileapi.h"

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

class PackFilesTest : public ::testing::Test {
 protected:
  // A list with a memo file, its packed copy with its own, and an old backup.
  void SetUp() override {
    list = folder.write("CUST.DBF", "list");
    folder.write("CUST.DBT", "list memos");
    folder.write("CUST.BAK", "old backup");
    folder.write("CUST.TBK", "old backup memos");
    // The names are chosen when the pack starts, before its copy is made.
    pack = std::make_unique<PackFiles>(list);
    folder.write(pack->GetCopyPath().substr(folder.file("").size()), "packed");
    copyMemo = pack->GetCopyPath().substr(0, pack->GetCopyPath().size() - 4) + ".DBT";
    folder.write(copyMemo.substr(folder.file("").size()), "packed memos");
  }
  std::string content(const std::string& name) { return ListTestFolder::read(folder.file(name)); }

  ListTestFolder folder;
  std::string list;
  std::string copyMemo;
  std::unique_ptr<PackFiles> pack;
};

TEST_F(PackFilesTest, TheCopyHasAStemOfItsOwnAndTheBackupKeepsItsMemosAsTbk) {
  const PackFiles& files = *pack;
  EXPECT_EQ(files.GetCopyPath(), folder.file("CUST.PACK.TMP"));
  EXPECT_EQ(files.GetBackupPath(), folder.file("CUST.BAK"));
  EXPECT_EQ(files.GetBackupMemoPath(), folder.file("CUST.TBK"));
  EXPECT_EQ(PackFiles::ExistingMemoOf(files.GetCopyPath()), folder.file("CUST.PACK.DBT"));
  // Names in lower case keep it; a leftover copy of a pack that never ended is left alone.
  folder.write("orders.dbf", "");
  folder.write("orders.PACK.dbt", "leftover");
  PackFiles lower(folder.file("orders.dbf"));
  EXPECT_EQ(lower.GetBackupPath(), folder.file("orders.bak"));
  EXPECT_EQ(lower.GetBackupMemoPath(), folder.file("orders.tbk"));
  EXPECT_EQ(lower.GetCopyPath(), folder.file("orders.PACK2.TMP"));
  // A memo file is found whatever the case of its name.
  folder.write("notes.dbf", "");
  folder.write("notes.fpt", "");
  EXPECT_EQ(PackFiles::ExistingMemoOf(folder.file("NOTES.DBF")), folder.file("notes.fpt"));
  EXPECT_EQ(PackFiles::ExistingMemoOf(folder.file("orders.dbf")), "");
}

TEST_F(PackFilesTest, ReplacePutsTheCopyInTheListsPlaceWithItsMemos) {
  const PackFiles& files = *pack;
  std::string error;
  bool restored = false;
  ASSERT_TRUE(files.Replace(error, restored)) << error;
  EXPECT_EQ(content("CUST.DBF"), "packed");
  EXPECT_EQ(content("CUST.DBT"), "packed memos");
  EXPECT_EQ(content("CUST.BAK"), "list");
  EXPECT_EQ(content("CUST.TBK"), "list memos");
  EXPECT_FALSE(exists(files.GetCopyPath()));
  EXPECT_FALSE(exists(copyMemo));
}

TEST_F(PackFilesTest, AFailedRenameIsUndoneStepByStep) {
  // The swap's renames in order: list, list memo, copy, copy memo.
  for (int failing = 1; failing <= 4; ++failing) {
    TearDown();
    SetUp();
    const PackFiles& files = *pack;
    int calls = 0;
    auto move = [&](const std::string& from, const std::string& to) {
      if (++calls == failing) return false;
      return MoveFileA(from.c_str(), to.c_str()) != FALSE;
    };
    std::string error;
    bool restored = false;
    EXPECT_FALSE(files.Replace(error, restored, move)) << failing;
    EXPECT_TRUE(restored) << failing;
    EXPECT_NE(error.find("could not be renamed"), std::string::npos) << error;
    EXPECT_EQ(content("CUST.DBF"), "list") << failing;
    EXPECT_EQ(content("CUST.DBT"), "list memos") << failing;
    EXPECT_EQ(ListTestFolder::read(files.GetCopyPath()), "packed") << failing;
    EXPECT_EQ(ListTestFolder::read(copyMemo), "packed memos") << failing;
  }
  // When the way back fails too, the answer says so and names the file.
  const PackFiles& files = *pack;
  int calls = 0;
  auto move = [&](const std::string& from, const std::string& to) {
    ++calls;
    if (calls >= 3) return false;  // the copy's rename and the first undo
    return MoveFileA(from.c_str(), to.c_str()) != FALSE;
  };
  std::string error;
  bool restored = true;
  EXPECT_FALSE(files.Replace(error, restored, move));
  EXPECT_FALSE(restored);
  EXPECT_NE(error.find("could not be renamed back"), std::string::npos) << error;
}

TEST_F(PackFilesTest, AnOldBackupThatCannotBeRemovedStopsTheSwapBeforeItStarts) {
  ASSERT_EQ(0, ::unlink(folder.file("CUST.BAK").c_str()));
  ASSERT_EQ(0, ::mkdir(folder.file("CUST.BAK").c_str(), 0700));
  const PackFiles& files = *pack;
  std::string error;
  bool restored = false;
  EXPECT_FALSE(files.Replace(error, restored));
  EXPECT_TRUE(restored);
  EXPECT_NE(error.find("could not be removed"), std::string::npos) << error;
  EXPECT_EQ(content("CUST.DBF"), "list");
  EXPECT_EQ(content("CUST.DBT"), "list memos");
  files.RemoveCopy();
  EXPECT_FALSE(exists(files.GetCopyPath()));
  EXPECT_FALSE(exists(copyMemo));
}

}  // namespace
