// Items from memory and item tests: a memory block becomes an item that unzip reads back byte
// for byte, and a test reads every item through without a copy on disk, catching damage.
#include <cstring>

#include "ArchiveReader.h"
#include "ArchiveResultCode.h"
#include "ArchiveWriter.h"
#include "zip_test_support.h"

namespace {

using namespace zip_test;

// Builds 200 nearly equal lines, 10,690 bytes in all, so the deflated data is small but still long
// enough for the damage test to hit a byte well inside it.
std::string orderText() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "\n  VISA  - 4111111111111111  Exp. date: 12/29 line " + std::to_string(i);
  return text;
}

}  // namespace

TEST(ZipMemoryItem, MemoryAndFileItemsExtractWithUnzipAndPassTheirTest) {
  if (!requireTool("/usr/bin/unzip", "unzip")) return;
  ScratchFolder folder;
  const std::string table = folder / "VT00471.DBF", archive = folder / "VT00471.ZIP";
  writeFile(table, std::string(5000, 'T'));
  const std::string order = orderText();
  // The second pass creates its archive at the path of the first, so creating must replace an
  // existing file. The empty password gives an unencrypted archive.
  for (const char* password : {"", "734512"}) {
    SCOPED_TRACE(password);
    ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), password);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(ArchiveAddFile(writer, "VT00471.DBF", table.c_str()), 0u);
    EXPECT_EQ(ArchiveAddMemory(writer, "VT00471.ORD", order.data(), order.size()), 0u);
    // A null block is a valid empty item when its size is 0, but is refused when it claims 3
    // bytes. The refused call adds no item, so the reader below finds indexes 0 to 2 and turns
    // down 3.
    EXPECT_EQ(ArchiveAddMemory(writer, "EMPTY.TXT", nullptr, 0), 0u);
    EXPECT_EQ(ArchiveAddMemory(writer, "NULL.TXT", nullptr, 3), ArchiveFaultyArguments);
    EXPECT_EQ(ArchiveCloseWriter(writer), 0u);

    std::string output;
    EXPECT_EQ(run(std::string("/usr/bin/unzip -t -P '") + password + "' '" + archive + "'", &output), 0) << output;
    // With -p unzip prints the bare bytes of the item. As run() merges the error stream into the
    // output, a warning would also break the comparison.
    EXPECT_EQ(run(std::string("/usr/bin/unzip -p -P '") + password + "' '" + archive + "' VT00471.ORD", &output), 0);
    EXPECT_TRUE(sameBytes(output, order));

    ArchiveHandle* reader = ArchiveOpenFile(archive.c_str(), password);
    ASSERT_NE(reader, nullptr);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(ArchiveTestItem(reader, i), 0u) << i;
    EXPECT_EQ(ArchiveTestItem(reader, 3), ArchiveFaultyArguments);
    EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  }
}

TEST(ZipMemoryItem, ATestFindsDamagedDataAndAWrongPassword) {
  ScratchFolder folder;
  const std::string archive = folder / "job.zip";
  const std::string order = orderText();
  for (const char* password : {"", "734512"}) {
    SCOPED_TRACE(password);
    ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), password);
    ASSERT_NE(writer, nullptr);
    ASSERT_EQ(ArchiveAddMemory(writer, "ORDER.ORD", order.data(), order.size()), 0u);
    ASSERT_EQ(ArchiveCloseWriter(writer), 0u);
    // The name ORDER.ORD has 9 characters, so the data starts at 30 + 9 + 17 = 56 and the byte
    // changed is at 96. In the encrypted pass the first 12 data bytes are the encryption header,
    // so the change lies behind it: the password check still passes and the fault shows up while
    // inflating or comparing the CRC.
    std::string bytes = readFile(archive);
    // A byte in the middle of the item's data, after its 30-byte header, name and extra field.
    bytes[30 + 9 + 17 + 40] ^= 0x5A;
    writeFile(archive, bytes);

    ArchiveHandle* reader = ArchiveOpenFile(archive.c_str(), password);
    ASSERT_NE(reader, nullptr);
    uint32_t result = ArchiveTestItem(reader, 0);
    // For an encrypted item, bad data looks the same as a wrong password that slipped through the
    // header check, so both give the password code.
    EXPECT_EQ(result, *password ? ArchiveWrongPassword : ArchiveCompressionFailed);
    EXPECT_EQ(ArchiveCloseReader(reader), 0u);
  }
  // Here the archive is whole and the password differs, the reverse of the loop above.
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), "734512");
  ASSERT_EQ(ArchiveAddMemory(writer, "ORDER.ORD", order.data(), order.size()), 0u);
  ASSERT_EQ(ArchiveCloseWriter(writer), 0u);
  ArchiveHandle* reader = ArchiveOpenFile(archive.c_str(), "999999");
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(ArchiveTestItem(reader, 0), ArchiveWrongPassword);
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
}
