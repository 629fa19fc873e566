// Archive reader: archives made by Info-ZIP zip and Python's zipfile (tests/data/zip_*.zip,
// made by zip_make_fixtures.sh) must read back with the right names, sizes, times and bytes,
// and hostile archives must give their codes and leave nothing behind.
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

#include "ArchiveCipher.h"
#include "ArchiveReader.h"
#include "ArchiveResultCode.h"
#include "ArchiveWriter.h"
#include "zip_test_support.h"

namespace {

using namespace zip_test;

// SetUp changes the current folder, so a relative path here would no longer lead to the fixtures.
const std::string kData = VANTREL_TEST_DATA;

// Gives 100 lines of 16 bytes, 1600 in all. It must equal the hello.txt packed in the fixtures
// byte for byte, so a change here needs new fixture archives.
std::string helloContents() {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "Hello, Vantrel!\n";
  return text;
}

// Gives the numbers 1 to 5000, one per line, 23,893 bytes in all. It must match the list.dbf in
// the fixtures.
std::string listContents() {
  std::string text;
  for (int i = 1; i <= 5000; ++i) text += std::to_string(i) + "\n";
  return text;
}

// Joins the two halves into one count of 100-nanosecond steps, so times compare as plain integers.
// The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
uint64_t ticks(const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; }
// FILETIME counts from 1601 and Unix time from 1970; the constant is the distance between them in
// 100-nanosecond steps. One second after the Unix epoch gives 116444736010000000.
uint64_t fileTimeOfUnix(int64_t seconds) { return uint64_t(seconds) * 10000000ull + 116444736000000000ull; }

// 2021-03-04 05:06:08 UTC, the time of every fixture file.
constexpr int64_t kFixtureTime = 1614834368;

// Every test works in its own scratch folder, which is also the current folder, so that
// relative targets land there.
class ZipReader : public ::testing::Test {
 protected:
  // The zone is process-wide and decides how MS-DOS times are read, so it is fixed before each
  // test, and tzset makes the C library take up the new value. The old current folder is noted
  // before the change so that TearDown can return to it.
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    previous_ = fs::current_path();
    fs::current_path(folder_.root());
  }
  // Fixture members are destroyed after TearDown, so the process has left the scratch folder by
  // the time folder_ goes away.
  void TearDown() override { fs::current_path(previous_); }

  ScratchFolder folder_;
  fs::path previous_;
};

// The contents are borrowed: the strings pointed to must outlive the table, as the locals declared
// ahead of it in the test do.
struct ExpectedItem {
  const char* name;
  const std::string* contents;  // null for a folder item
};

// The items stand in index order, because the test compares entry i with the archive's item i. A
// null password means that none is given.
struct FixtureCase {
  const char* archive;
  const char* password;
  std::vector<ExpectedItem> items;
};

TEST_F(ZipReader, ArchivesMadeByZipReadBackWhole) {
  const std::string hello = helloContents(), list = listContents();
  const std::vector<FixtureCase> cases = {
      {"zip_stored.zip", nullptr, {{"hello.txt", &hello}, {"data/list.dbf", &list}}},
      {"zip_deflated.zip", nullptr, {{"hello.txt", &hello}, {"data/list.dbf", &list}}},
      {"zip_password.zip", "secret", {{"hello.txt", &hello}, {"data/list.dbf", &list}}},
      {"zip_password_stored.zip", "secret", {{"hello.txt", &hello}, {"data/list.dbf", &list}}},
      {"zip_no_extended_time.zip", nullptr, {{"hello.txt", &hello}, {"data/list.dbf", &list}}},
      {"zip_folders.zip",
       nullptr,
       {{"data/", nullptr}, {"data/list.dbf", &list}, {"data/empty/", nullptr}, {"hello.txt", &hello}}},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.archive);
    ArchiveHandle* reader = ArchiveOpenFile((kData + "/" + c.archive).c_str(), c.password);
    ASSERT_NE(reader, nullptr);
    ArchiveItem item;
    // Index -1 asks about the archive as a whole: item.index then holds the number of items and
    // the name is empty. The loop below relies on that count matching the table.
    ASSERT_EQ(ArchiveGetItem(reader, -1, &item), 0u);
    EXPECT_EQ(item.index, static_cast<int32_t>(c.items.size()));
    EXPECT_STREQ(item.name, "");
    for (int32_t i = 0; i < static_cast<int32_t>(c.items.size()); ++i) {
      const ExpectedItem& expected = c.items[i];
      SCOPED_TRACE(expected.name);
      ASSERT_EQ(ArchiveGetItem(reader, i, &item), 0u);
      EXPECT_EQ(item.index, i);
      EXPECT_STREQ(item.name, expected.name);
      // A folder item has no data and reports size 0. Its name keeps the trailing slash, which
      // also ends up in the extraction target.
      EXPECT_EQ(item.uncompressedSize, expected.contents ? int32_t(expected.contents->size()) : 0);
      EXPECT_EQ(item.attributes & FILE_ATTRIBUTE_DIRECTORY, expected.contents ? 0u : FILE_ATTRIBUTE_DIRECTORY);
      // This holds for zip_no_extended_time.zip too: the zone is UTC here, and the fixture's
      // seconds, 8, are even, so the two-second steps of MS-DOS time lose nothing.
      EXPECT_EQ(ticks(item.modificationTime), fileTimeOfUnix(kFixtureTime));
      // Each archive gets a folder of its own under out, so equal item names in different archives
      // do not meet. None of these folders exists yet; the extraction has to make them.
      std::string target = "out/" + std::string(c.archive) + "/" + expected.name;
      ASSERT_EQ(ArchiveExtractToFile(reader, i, target.c_str()), 0u);
      if (expected.contents) {
        EXPECT_TRUE(sameBytes(readFile(target), *expected.contents));
        struct stat status {};
        ASSERT_EQ(stat(target.c_str(), &status), 0);
        // The extracted file carries the item's time, not the time of extraction.
        EXPECT_EQ(status.st_mtime, kFixtureTime);
      } else {
        EXPECT_TRUE(fs::is_directory(target));
      }
    }
    // ArchiveGetItem accepts -1 up to the item count less one; the values just outside both ends
    // are refused.
    EXPECT_EQ(ArchiveGetItem(reader, int32_t(c.items.size()), &item), uint32_t(ArchiveFaultyArguments));
    EXPECT_EQ(ArchiveGetItem(reader, -2, &item), uint32_t(ArchiveFaultyArguments));
    EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  }
  // Nothing but the extracted items (no temporary files) is left.
  EXPECT_EQ(listTree(folder_.root() / "out/zip_folders.zip"), "data/\ndata/empty/\ndata/list.dbf\nhello.txt\n");
}

TEST_F(ZipReader, TimesComeFromTheExtendedTimestampOrFromLocalDosTime) {
  struct Case {
    const char* archive;
    const char* timeZone;
    int64_t expectedModification;
  } cases[] = {
      // The extended timestamp is UTC whatever the zone.
      {"zip_deflated.zip", "XST5", kFixtureTime},
      // MS-DOS fields 05:06:08 are local time: five hours west of UTC that is 10:06:08 UTC.
      {"zip_no_extended_time.zip", "XST5", kFixtureTime + 5 * 3600},
      {"zip_no_extended_time.zip", "UTC", kFixtureTime},
  };
  // In a TZ value such as XST5 the number is what must be added to local time to get UTC, so
  // 05:06:08 local becomes 10:06:08 UTC.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.archive) + " in " + c.timeZone);
    setenv("TZ", c.timeZone, 1);
    tzset();
    ArchiveHandle* reader = ArchiveOpenFile((kData + "/" + c.archive).c_str(), nullptr);
    ASSERT_NE(reader, nullptr);
    ArchiveItem item;
    ASSERT_EQ(ArchiveGetItem(reader, 0, &item), 0u);
    EXPECT_EQ(ticks(item.modificationTime), fileTimeOfUnix(c.expectedModification));
    // MS-DOS fields hold a single time, so the access and creation times repeat the modification
    // time.
    if (std::string(c.archive) == "zip_no_extended_time.zip") {
      EXPECT_EQ(ticks(item.accessTime), ticks(item.modificationTime));
      EXPECT_EQ(ticks(item.creationTime), ticks(item.modificationTime));
    }
    // The comparison covers the whole struct, including bytes after the end of the name and
    // padding, so two calls for one item must leave identical bytes throughout.
    ArchiveItem again;
    ASSERT_EQ(ArchiveGetItem(reader, 0, &again), 0u);
    EXPECT_EQ(std::memcmp(&item, &again, sizeof item), 0);
    EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  }
}

TEST_F(ZipReader, AttributesComeFromModeOrDosBits) {
  ArchiveHandle* reader = ArchiveOpenFile((kData + "/zip_modes.zip").c_str(), nullptr);
  ASSERT_NE(reader, nullptr);
  // The values are sums of the Windows attribute bits: 0x20 is archive, 0x21 adds read-only
  // (0x01), and 0x26 adds hidden (0x02) and system (0x04).
  struct Case {
    const char* name;
    uint32_t attributes;
  } cases[] = {{"rw.txt", 0x20}, {"ro.txt", 0x21}, {"hidden_system.txt", 0x26}};
  for (int32_t i = 0; i < 3; ++i) {
    ArchiveItem item;
    ASSERT_EQ(ArchiveGetItem(reader, i, &item), 0u);
    EXPECT_STREQ(item.name, cases[i].name);
    EXPECT_EQ(item.attributes, cases[i].attributes) << cases[i].name;
  }
  EXPECT_EQ(ArchiveExtractToFile(reader, 1, "ro.txt"), 0u);
  struct stat status {};
  ASSERT_EQ(stat("ro.txt", &status), 0);
  // The mask 0222 covers the write bits of owner, group and others; all three must be clear.
  EXPECT_EQ(status.st_mode & 0222, 0u) << "a read-only item stays read-only";
  EXPECT_EQ(readFile("ro.txt"), "ro\n");
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
}

TEST_F(ZipReader, HostileNamesAreShownSanitisedAndNeverExtracted) {
  ArchiveHandle* reader = ArchiveOpenFile((kData + "/zip_hostile_names.zip").c_str(), nullptr);
  ASSERT_NE(reader, nullptr);
  // Entries such as abs.txt and evil.txt look harmless as shown and make a harmless target, yet
  // are refused. The decision therefore cannot rest on the shown name or the target alone, and a
  // caller must not take a plain shown name as a sign that the item will extract.
  struct Case {
    const char* shown;
    uint32_t extraction;
  } cases[] = {
      {"good.txt", 0},
      {"../evil.txt", ArchiveUnsafeItemName},  // no separator before the dots: shown as stored
      {"abs.txt", ArchiveUnsafeItemName},
      {"evil.txt", ArchiveUnsafeItemName},
      {"..\\evil.txt", ArchiveUnsafeItemName},
      {"../evil.txt", ArchiveUnsafeItemName},
      {"data\\list.dbf", ArchiveUnsafeItemName},
  };
  fs::create_directories("dest");
  for (int32_t i = 0; i < 7; ++i) {
    ArchiveItem item;
    ASSERT_EQ(ArchiveGetItem(reader, i, &item), 0u);
    EXPECT_STREQ(item.name, cases[i].shown);
    // Extracted the way the update intake does: the destination folder plus the stored name.
    std::string target = std::string("dest/") + item.name;
    EXPECT_EQ(ArchiveExtractToFile(reader, i, target.c_str()), cases[i].extraction) << item.name;
  }
  // Targets that climb out of the folder the caller chose are refused as well.
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, "../outside.txt"), uint32_t(ArchiveUnsafeItemName));
  // This path goes down two folders and up three, so it ends one level above the scratch folder.
  // The next target resolves to the scratch folder itself and is refused too, although it does not
  // leave it.
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, "dest/a/../../../outside.txt"), uint32_t(ArchiveUnsafeItemName));
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, (folder_ / "dest/..").c_str()), uint32_t(ArchiveUnsafeItemName));
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  EXPECT_EQ(listTree(folder_.root()), "dest/\ndest/good.txt\n");
  // The listing above covers the scratch folder alone, so its parent, where an escaping target
  // would land, is checked separately.
  EXPECT_FALSE(fs::exists(folder_.root().parent_path() / "outside.txt"));
  EXPECT_FALSE(fs::exists(folder_.root().parent_path() / "evil.txt"));
}

TEST_F(ZipReader, WrongOrMissingPasswordLeavesNothingBehind) {
  for (const char* archive : {"zip_password.zip", "zip_password_stored.zip"}) {
    // The cast gives both list elements the type const char*; with a bare nullptr the compiler
    // could not deduce one type for the list.
    for (const char* password : {"wrong", static_cast<const char*>(nullptr)}) {
      SCOPED_TRACE(std::string(archive) + " with " + (password ? password : "no password"));
      ArchiveHandle* reader = ArchiveOpenFile((kData + "/" + archive).c_str(), password);
      ASSERT_NE(reader, nullptr);
      // Written afresh on each pass, so that every combination starts with an old target whose
      // contents must survive. The other target, new.txt, does not exist and must not appear.
      writeFile("kept.txt", "the old contents\n");
      EXPECT_EQ(ArchiveExtractToFile(reader, 0, "new.txt"), uint32_t(ArchiveWrongPassword));
      EXPECT_EQ(ArchiveExtractToFile(reader, 1, "kept.txt"), uint32_t(ArchiveWrongPassword));
      EXPECT_EQ(readFile("kept.txt"), "the old contents\n") << "a failed extraction keeps the old target";
      EXPECT_EQ(ArchiveCloseReader(reader), 0u);
      // An exact listing also catches temporary files left over from the failed extractions.
      EXPECT_EQ(listTree(folder_.root()), "kept.txt\n");
    }
  }
}

// About one wrong password in 256 passes the one-byte header check; the data then fails to
// inflate or to match its CRC, which for an encrypted item is the wrong password's code too.
// A failed extraction also takes away the folders it made for its target.
TEST_F(ZipReader, EveryWrongPasswordGivesTheWrongPasswordCode) {
  // The first item's encryption header, and the byte its last header byte must decrypt to.
  const std::string archive = readFile(kData + "/zip_password.zip");
  // Ensures that the fixed offsets read below, up to 29, lie inside the file.
  ASSERT_GT(archive.size(), 64u);
  // Reads a 16-bit little-endian field; going through uint8_t keeps bytes above 0x7F from being
  // sign-extended.
  auto field = [&](size_t at) { return uint32_t(uint8_t(archive[at])) | uint32_t(uint8_t(archive[at + 1])) << 8; };
  // Flag bit 3 says that the CRC follows the data in a descriptor. The CRC is then not known when
  // the encryption header is written, so the check byte comes from the time field (offsets 10 and
  // 11) instead of the CRC (14 to 17).
  const bool descriptor = field(6) & 0x0008;
  const uint8_t check = uint8_t(descriptor ? archive[11] : archive[17]);  // time or CRC high byte
  // The data starts after the 30 fixed bytes, the name and the extra field, whose lengths stand at
  // offsets 26 and 28. The encryption header is the first part of the data.
  const size_t header = 30 + field(26) + field(28);
  int passedTheHeaderCheck = 0;
  for (int attempt = 0; attempt < 1200; ++attempt) {
    std::string password = "wrong" + std::to_string(attempt);
    uint8_t bytes[ArchiveCipher::kHeaderSize];
    std::memcpy(bytes, archive.data() + header, sizeof bytes);
    // Decrypting works in place and advances the cipher's keys, so each attempt needs a fresh copy
    // of the header and a new cipher.
    ArchiveCipher(password.c_str()).Decrypt(bytes, sizeof bytes);
    const bool passes = bytes[sizeof bytes - 1] == check;
    passedTheHeaderCheck += passes;
    // The first ten passwords go through the reader whatever the check says, which covers plain
    // header failures. After that, those that pass are tried, about 1190 / 256, or four to five of
    // them. The passwords are fixed, so each run tries the same ones.
    if (!passes && attempt >= 10) continue;  // the header check alone turns these away
    ArchiveHandle* reader = ArchiveOpenFile((kData + "/zip_password.zip").c_str(), password.c_str());
    ASSERT_NE(reader, nullptr);
    for (int32_t index : {0, 1}) {
      uint32_t result = ArchiveExtractToFile(reader, index, "new/deep/file.txt");
      ASSERT_EQ(result, uint32_t(ArchiveWrongPassword)) << password << " item " << index;
    }
    EXPECT_EQ(ArchiveCloseReader(reader), 0u);
    // The folders are removed after a failure is noted, so that one leak is not reported again for
    // every later password.
    if (fs::exists("new")) {
      ADD_FAILURE() << "the folders made for the target are left behind";
      fs::remove_all("new");
    }
  }
  EXPECT_GT(passedTheHeaderCheck, 0) << "some wrong passwords pass the one-byte check";
  EXPECT_EQ(listTree(folder_.root()), "");
}

// A link already in the destination must not lead an extraction out of the folder.
TEST_F(ZipReader, ALinkInTheDestinationCannotLeadOutOfIt) {
  // A second scratch folder plays the place outside. The link dest/data points to it, so
  // dest/data/list.dbf looks like a path inside dest but would be written there.
  ScratchFolder outside;
  fs::create_directories("dest");
  fs::create_directory_symlink(outside.root(), "dest/data");
  ArchiveHandle* reader = ArchiveOpenFile((kData + "/zip_folders.zip").c_str(), nullptr);
  ASSERT_NE(reader, nullptr);
  int32_t list = -1, folder = -1;
  // Looks the items up by name, so the test does not depend on their order in the fixture; the -1
  // start values reveal a name that was not found.
  for (int32_t i = 0; i < 4; ++i) {
    ArchiveItem item;
    ASSERT_EQ(ArchiveGetItem(reader, i, &item), 0u);
    if (std::string(item.name) == "data/list.dbf") list = i;
    if (std::string(item.name) == "data/empty/") folder = i;
  }
  ASSERT_GE(list, 0);
  ASSERT_GE(folder, 0);
  // The link must be noticed for absolute and relative targets alike, and for a folder item as
  // well as a file.
  EXPECT_EQ(ArchiveExtractToFile(reader, list, (folder_ / "dest/data/list.dbf").c_str()), uint32_t(ArchiveUnsafeItemName));
  EXPECT_EQ(ArchiveExtractToFile(reader, list, "dest/data/list.dbf"), uint32_t(ArchiveUnsafeItemName));
  EXPECT_EQ(ArchiveExtractToFile(reader, folder, "dest/data/empty/"), uint32_t(ArchiveUnsafeItemName));
  // Shows that the refusals come from the link and not from the item or from dest itself.
  EXPECT_EQ(ArchiveExtractToFile(reader, list, (folder_ / "dest/list.dbf").c_str()), 0u) << "other targets work";
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  EXPECT_EQ(listTree(outside.root()), "") << "nothing was written through the link";
}

TEST_F(ZipReader, OpensAnArchiveWithNoItems) {
  ArchiveHandle* writer = ArchiveCreateFile("empty.zip", nullptr);
  ASSERT_NE(writer, nullptr);
  ASSERT_EQ(ArchiveCloseWriter(writer), 0u);
  ArchiveHandle* reader = ArchiveOpenFile("empty.zip", nullptr);
  ASSERT_NE(reader, nullptr);
  ArchiveItem item;
  // Opening succeeds and the count is 0, so index 0 is already out of range for both calls below.
  ASSERT_EQ(ArchiveGetItem(reader, -1, &item), 0u);
  EXPECT_EQ(item.index, 0);
  EXPECT_EQ(ArchiveGetItem(reader, 0, &item), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, "x.txt"), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
}

TEST_F(ZipReader, DamagedArchivesGiveTheirCodesAndLeaveNothingBehind) {
  // A local header that does not match its directory entry.
  ArchiveHandle* reader = ArchiveOpenFile((kData + "/zip_corrupt_local_header.zip").c_str(), nullptr);
  // The archive still opens; the mismatch comes to light when the item is asked for.
  ASSERT_NE(reader, nullptr);
  ArchiveItem item;
  EXPECT_EQ(ArchiveGetItem(reader, 0, &item), uint32_t(ArchiveCorrupt));
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, "hello.txt"), uint32_t(ArchiveCorrupt));
  EXPECT_EQ(ArchiveExtractToFile(reader, 1, "list.dbf"), 0u) << "the other items stay readable";
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);

  // Damaged deflated data: bytes in the middle of the second item's data flipped.
  std::string bytes = readFile(kData + "/zip_deflated.zip");
  // The search starts at 4 to step over the signature of the first local header at offset 0, and
  // so finds the second item's header.
  size_t second = bytes.find(std::string("PK\x03\x04", 4), 4);
  ASSERT_NE(second, std::string::npos);
  // Starting 200 bytes past the header skips its fixed part, name and extra field, so the 60
  // changed bytes are compressed data and the header still matches the directory.
  for (size_t at = second + 200; at < second + 260; ++at) bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
  writeFile("damaged.zip", bytes);
  reader = ArchiveOpenFile("damaged.zip", nullptr);
  ASSERT_NE(reader, nullptr);
  // The target exists from the good extraction above. It must keep its contents, so a failed
  // extraction may not write over the target before the data has proved whole.
  EXPECT_EQ(ArchiveExtractToFile(reader, 1, "list.dbf"), uint32_t(ArchiveCompressionFailed));
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  EXPECT_EQ(listTree(folder_.root()), "damaged.zip\nlist.dbf\n");
  EXPECT_TRUE(sameBytes(readFile("list.dbf"), listContents())) << "the earlier good extraction is untouched";
}

TEST_F(ZipReader, RelativeTargetsLieUnderTheFolderCurrentAtOpening) {
  ArchiveHandle* reader = ArchiveOpenFile((kData + "/zip_deflated.zip").c_str(), nullptr);
  ASSERT_NE(reader, nullptr);
  fs::create_directories("elsewhere");
  // The current folder changes after opening, yet out/file.txt must land in the folder that was
  // current at opening, not in elsewhere. An absolute target is not affected.
  fs::current_path("elsewhere");
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, "out/file.txt"), 0u);
  EXPECT_EQ(ArchiveExtractToFile(reader, 0, (folder_ / "abs/deep/file.txt").c_str()), 0u);
  // The checks below read relative paths themselves, so the test goes back first.
  fs::current_path(folder_.root());
  EXPECT_TRUE(sameBytes(readFile("out/file.txt"), helloContents()));
  EXPECT_TRUE(sameBytes(readFile("abs/deep/file.txt"), helloContents()));
  // The archive has two items, so 2 is just past the end. Index -1, which ArchiveGetItem accepts
  // for the whole archive, is refused for extraction.
  EXPECT_EQ(ArchiveExtractToFile(reader, 2, "x.txt"), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveExtractToFile(reader, -1, "x.txt"), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
}

// Opening reports failure by a null handle, whether the file is no archive, is missing or has no
// path at all.
TEST_F(ZipReader, OnlyZipArchivesOpen) {
  writeFile("not_a_zip.zip", "This is plain text, not an archive.\n");
  EXPECT_EQ(ArchiveOpenFile("not_a_zip.zip", nullptr), nullptr);
  EXPECT_EQ(ArchiveOpenFile("missing.zip", nullptr), nullptr);
  EXPECT_EQ(ArchiveOpenFile(nullptr, nullptr), nullptr);
}

}  // namespace
