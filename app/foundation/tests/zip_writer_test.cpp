// Archive writer: archives must satisfy unzip and Python's zipfile, hold the records the
// interface promises, and refuse what would make them corrupt.
#include <sys/stat.h>
#include <time.h>
#include <utime.h>

#include <cstring>
#include <random>

#include "ArchiveReader.h"
#include "ArchiveResultCode.h"
#include "ArchiveWriter.h"
#include "zip_test_support.h"

namespace {

using namespace zip_test;

// Repetitive text of 3000 lines, which deflates well.
std::string textContents() {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "Record " + std::to_string(i) + ", 12 Main Street, Springfield 62704\n";
  return text;
}

// The seed is fixed and the generator's sequence is set by the C++ standard, so equal sizes give
// equal bytes on every call. The tests depend on this: they build the sources once for packing and
// again for comparing.
std::string randomContents(size_t size) {
  std::mt19937 random(5);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Reads four little-endian bytes, so 50 4B 05 06 gives 0x06054B50. The casts to uint8_t prevent
// sign extension, and the top byte is widened to uint32_t so that shifting it by 24 cannot
// overflow an int.
uint32_t le32(const std::string& data, size_t at) {
  return uint8_t(data[at]) | uint8_t(data[at + 1]) << 8 | uint8_t(data[at + 2]) << 16 | uint32_t(uint8_t(data[at + 3])) << 24;
}
uint16_t le16(const std::string& data, size_t at) { return uint8_t(data[at]) | uint8_t(data[at + 1]) << 8; }

// The fields of one central directory record, found by walking the directory.
struct CentralRecord {
  // centralRecords fills this struct by position, so the order of the fields here must stay in
  // step with the initialiser there.
  std::string name;
  uint16_t versionMadeBy, flags, method, time, date, extraLength;
  uint32_t compressedSize, externalAttributes, localHeaderOffset;
};

// Takes the last 22 bytes as the end record, which holds for archives without an archive comment.
// The end record gives the number of entries at offset 10 and the start of the directory at 16;
// the walk begins there and follows the lengths in each record.
std::vector<CentralRecord> centralRecords(const std::string& archive) {
  std::vector<CentralRecord> records;
  size_t end = archive.size() - 22;
  EXPECT_EQ(le32(archive, end), 0x06054B50u);
  size_t at = le32(archive, end + 16);
  for (uint16_t n = le16(archive, end + 10); n > 0; --n) {
    EXPECT_EQ(le32(archive, at), 0x02014B50u);
    CentralRecord record{archive.substr(at + 46, le16(archive, at + 28)),
                         le16(archive, at + 4),
                         le16(archive, at + 8),
                         le16(archive, at + 10),
                         le16(archive, at + 12),
                         le16(archive, at + 14),
                         le16(archive, at + 30),
                         le32(archive, at + 20),
                         le32(archive, at + 38),
                         le32(archive, at + 42)};
    records.push_back(record);
    // A record is 46 fixed bytes plus name, extra field and comment, whose length stands at offset
    // 32. For a.txt with a 9-byte extra field and no comment the step is 46 + 5 + 9 = 60.
    at += 46 + record.name.size() + record.extraLength + le16(archive, at + 32);
  }
  return records;
}

struct Source {
  const char* itemName;
  std::string contents;
};

// The mix covers a large compressible text, a short one, an empty file, data that will not shrink,
// a name ending in .ZIP, and a path with backslashes. The items go into the archive in this order,
// and the tests match them by position.
std::vector<Source> jobSources() {
  return {{"VT1234.DBF", textContents()},
          {"VT1234.ORD", "Order 1234\r\nService: NCOA\r\n"},
          {"empty.txt", ""},
          {"random.bin", randomContents(100000)},
          {"LIST.ZIP", randomContents(5000)},
          {"sub\\folder\\name.txt", "backslashes become slashes\n"}};
}

// Writes the sources into `folder` and packs them into `archive` with `password`.
void packSources(const ScratchFolder& folder, const std::string& archive, const char* password,
                 const std::vector<Source>& sources) {
  // A fatal assertion returns from this function but not from its caller, which carries on to its
  // own checks. ASSERT macros also need the function to return void.
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), password);
  ASSERT_NE(writer, nullptr);
  int n = 0;
  for (const Source& source : sources) {
    // The files on disk are called source0, source1 and so on, so an item's name can come only
    // from the itemName argument and not from the path.
    std::string path = folder / ("source" + std::to_string(n++));
    writeFile(path, source.contents);
    EXPECT_EQ(ArchiveAddFile(writer, source.itemName, path.c_str()), 0u) << source.itemName;
  }
  EXPECT_EQ(ArchiveCloseWriter(writer), 0u);
}

// Gives the name as it should stand in the archive, where the separator is a forward slash.
std::string storedName(const char* itemName) {
  std::string name = itemName;
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

TEST(ZipWriter, ArchivesPassUnzipTestAndPythonZipfile) {
  if (!requireTool("/usr/bin/unzip", "unzip") || !requireTool("/usr/bin/python3", "python3")) return;
  ScratchFolder folder;
  std::string archive = folder / "job.zip";
  packSources(folder, archive, nullptr, jobSources());

  std::string output;
  EXPECT_EQ(run("/usr/bin/unzip -t '" + archive + "'", &output), 0) << output;
  // zipfile checks every CRC while reading; the script prints each item's bytes as hex.
  std::string script =
      "import sys, zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "for i in z.infolist(): print(i.filename, i.compress_type, z.read(i).hex())\n";
  writeFile(folder / "check.py", script);
  ASSERT_EQ(run("/usr/bin/python3 '" + (folder / "check.py") + "' '" + archive + "'", &output), 0) << output;
  // Builds the script's expected output line by line: name, method and contents in hex. An empty
  // item leaves nothing after the method's space.
  std::string expected;
  for (const Source& source : jobSources()) {
    std::string hex;
    char digits[3];
    // The loop variable must be unsigned: a negative char would print as ffffff80 instead of 80.
    for (unsigned char c : source.contents) {
      std::snprintf(digits, sizeof digits, "%02x", c);
      hex += digits;
    }
    // Of these items just LIST.ZIP is expected to be stored (method 0). random.bin and empty.txt
    // gain nothing from deflating but still use method 8, so the choice does not follow from how
    // well the data shrinks.
    bool stored = std::string(source.itemName) == "LIST.ZIP";
    expected += storedName(source.itemName) + (stored ? " 0 " : " 8 ") + hex + "\n";
  }
  EXPECT_TRUE(sameBytes(output, expected));
}

TEST(ZipWriter, PasswordArchivesExtractWithUnzipAndZipfile) {
  if (!requireTool("/usr/bin/unzip", "unzip") || !requireTool("/usr/bin/python3", "python3")) return;
  ScratchFolder folder;
  std::string archive = folder / "job.zip";
  // The password contains a space, so it has to be quoted in each shell command.
  packSources(folder, archive, "s3cret pass", jobSources());

  std::string output;
  EXPECT_EQ(run("/usr/bin/unzip -t -P 's3cret pass' '" + archive + "'", &output), 0) << output;
  EXPECT_EQ(run("/usr/bin/unzip -q -P 's3cret pass' -d '" + (folder / "out") + "' '" + archive + "'", &output), 0)
      << output;
  // Unpacking into out must recreate sub/folder for the item that was added with backslashes, so
  // the files are looked up by their stored names.
  for (const Source& source : jobSources())
    EXPECT_TRUE(sameBytes(readFile(folder / ("out/" + storedName(source.itemName))), source.contents)) << source.itemName;
  EXPECT_NE(run("/usr/bin/unzip -t -P 'wrong' '" + archive + "'", &output), 0) << output;

  writeFile(folder / "check.py",
            "import sys, zipfile\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "z.setpassword(b's3cret pass')\n"
            "assert z.testzip() is None\n"
            "print(len(z.read('random.bin')))\n");
  EXPECT_EQ(run("/usr/bin/python3 '" + (folder / "check.py") + "' '" + archive + "'", &output), 0) << output;
  // An exact match also shows that Python printed no warning, since run() merges the error stream
  // into the output.
  EXPECT_EQ(output, "100000\n");

  // And the program's own reader gives the bytes back.
  ArchiveHandle* reader = ArchiveOpenFile(archive.c_str(), "s3cret pass");
  ASSERT_NE(reader, nullptr);
  std::vector<Source> sources = jobSources();
  for (int32_t i = 0; i < static_cast<int32_t>(sources.size()); ++i) {
    std::string target = folder / ("mine" + std::to_string(i));
    EXPECT_EQ(ArchiveExtractToFile(reader, i, target.c_str()), 0u);
    EXPECT_TRUE(sameBytes(readFile(target), sources[i].contents));
  }
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);
}

TEST(ZipWriter, RecordsCarryTheFlagsMethodsAndDescriptorsOfEachKind) {
  ScratchFolder folder;
  std::vector<Source> sources = {{"LIST.DBF", textContents()}, {"LIST.ZIP", randomContents(3000)}};
  // Flag bit 0 means encrypted, bit 3 means a data descriptor follows, and bit 1 tells of the
  // deflate level. Plain deflated items thus have 2 and plain stored ones 0, while encrypted items
  // of either kind have 1 + 8 = 9, without the level bit.
  struct Case {
    const char* password;
    uint16_t deflatedFlags, storedFlags;
  } cases[] = {{nullptr, 2, 0}, {"", 2, 0}, {"pw", 9, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password ? c.password : "(none)");
    std::string archive = folder / "records.zip";
    packSources(folder, archive, c.password, sources);
    std::string bytes = readFile(archive);
    std::vector<CentralRecord> records = centralRecords(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].method, 8);
    EXPECT_EQ(records[1].method, 0);
    EXPECT_EQ(records[0].flags, c.deflatedFlags);
    EXPECT_EQ(records[1].flags, c.storedFlags);
    // An empty password counts as none, which is why the first two cases expect the same flags.
    bool encrypted = c.password && *c.password;
    for (const CentralRecord& record : records) {
      EXPECT_EQ(record.versionMadeBy, 0x0B17);
      // The central extra field is 4 header bytes, 1 flag byte and one 4-byte time, 9 in all. The
      // local one holds three times, hence the 17 checked below.
      EXPECT_EQ(record.extraLength, 9);
      size_t local = record.localHeaderOffset;
      ASSERT_EQ(le32(bytes, local), 0x04034B50u);
      EXPECT_EQ(le16(bytes, local + 6), record.flags) << "local and central flags agree";
      EXPECT_EQ(le16(bytes, local + 28), 17) << "local extended timestamp";
      // For LIST.DBF, at offset 0 with a name of 8 characters, the data starts at 30 + 8 + 17 =
      // 55.
      size_t dataStart = local + 30 + record.name.size() + 17;
      // The descriptor, if there is one, starts right behind the data. The check below first makes
      // sure that 16 bytes are left, so that le32 does not read beyond the archive.
      size_t dataEnd = dataStart + record.compressedSize;
      // A data descriptor follows exactly the encrypted items.
      EXPECT_EQ(dataEnd + 16 <= bytes.size() && le32(bytes, dataEnd) == 0x08074B50u, encrypted) << record.name;
    }
    if (encrypted) {
      EXPECT_EQ(records[1].compressedSize, 3000u + 12) << "stored size includes the 12-byte header";
    }
  }
}

TEST(ZipWriter, DosTimeIsLocalTimeOfTheLastWrite) {
  // Five hours west of UTC, without daylight saving, so local time differs from UTC.
  setenv("TZ", "XST5", 1);
  tzset();
  ScratchFolder folder;
  std::string source = folder / "dated.txt";
  writeFile(source, "dated\n");
  time_t when = 1614834368;  // 2021-03-04 05:06:08 UTC = 00:06:08 local
  // Sets both access and modification time to a known moment, so that the expected fields can be
  // worked out by hand.
  utimbuf times{when, when};
  ASSERT_EQ(utime(source.c_str(), &times), 0);
  std::string archive = folder / "dated.zip";
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), nullptr);
  ASSERT_EQ(ArchiveAddFile(writer, "dated.txt", source.c_str()), 0u);
  ASSERT_EQ(ArchiveCloseWriter(writer), 0u);
  CentralRecord record = centralRecords(readFile(archive)).at(0);
  // The date packs years since 1980, month and day: 41 * 512 + 3 * 32 + 4 = 21092. The time packs
  // hour, minute and half the seconds: 0 + 6 * 32 + 4 = 196. An hour of 0 instead of 5 shows that
  // local time was used.
  EXPECT_EQ(record.date, ((2021 - 1980) << 9) | (3 << 5) | 4);
  EXPECT_EQ(record.time, (0 << 11) | (6 << 5) | (8 / 2));
  std::string output;
  if (requireTool("/usr/bin/unzip", "unzip")) {
    // The option pair -Z -T lists times in the sortable form yyyymmdd.hhmmss. The zone is passed
    // along because unzip turns the UTC timestamp into local time.
    EXPECT_EQ(run("TZ=XST5 /usr/bin/unzip -Z -T '" + archive + "'", &output), 0);
    EXPECT_NE(output.find("20210304.000608"), std::string::npos) << output;
  }
}

TEST(ZipWriter, ExternalAttributesFollowTheSourceFile) {
  ScratchFolder folder;
  std::string plain = folder / "plain.txt", readOnly = folder / "readonly.txt", program = folder / "program.exe";
  writeFile(plain, "plain\n");
  writeFile(readOnly, "read only\n");
  chmod(readOnly.c_str(), 0444);
  // Builds the smallest file that looks like a Windows program: MZ at the start, and at 0x3C the
  // offset 0x80, where the PE signature stands. The 200 bytes leave room for the signature, which
  // ends at 0x84.
  std::string executable(200, '\0');
  executable[0] = 'M', executable[1] = 'Z', executable[0x3C] = char(0x80);
  // memcpy with an explicit length is needed because the signature contains zero bytes, at which a
  // string copy would stop.
  std::memcpy(&executable[0x80], "PE\0\0", 4);
  writeFile(program, executable);
  std::string archive = folder / "attributes.zip";
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), nullptr);
  for (const std::string& path : {plain, readOnly, program})
    EXPECT_EQ(ArchiveAddFile(writer, fs::path(path).filename().c_str(), path.c_str()), 0u);
  ASSERT_EQ(ArchiveCloseWriter(writer), 0u);
  std::vector<CentralRecord> records = centralRecords(readFile(archive));
  ASSERT_EQ(records.size(), 3u);
  // The upper 16 bits hold the Unix mode and bit 0 is the read-only attribute. 0x8180 is octal
  // 100600, a regular file with owner read and write. The mask covers the whole mode, so the group
  // and other bits must be clear even if the source file has them.
  EXPECT_EQ(records[0].externalAttributes & 0xFFFF0001u, 0x81800000u);
  EXPECT_EQ(records[1].externalAttributes & 0xFFFF0001u, 0x81000001u) << "read-only: no owner write";
  // The file on disk has no execute permission, so the owner execute bit can come only from its
  // contents.
  EXPECT_EQ(records[2].externalAttributes & 0x00400000u, 0x00400000u) << "executable: owner execute";
}

TEST(ZipWriter, RefusalsLeaveTheArchiveValid) {
  ScratchFolder folder;
  std::string archive = folder / "refusals.zip";
  std::string source = folder / "a.txt";
  writeFile(source, "a\n");
  // A sparse source of exactly 4 GiB: too large for 32-bit sizes.
  std::string huge = folder / "huge.bin";
  {
    std::ofstream(huge).put('\0');
    // Extends the one-byte file to 2^32 bytes without writing them. That is one more than the
    // largest value a 32-bit size field can hold, 4,294,967,295.
    ASSERT_EQ(truncate(huge.c_str(), 0x100000000LL), 0);
  }
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), nullptr);
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(ArchiveAddFile(writer, "", source.c_str()), uint32_t(ArchiveFaultyArguments));
  // A name of 260 characters is already too long, and an empty one is refused with the same code.
  EXPECT_EQ(ArchiveAddFile(writer, std::string(260, 'n').c_str(), source.c_str()), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveAddFile(writer, "missing.txt", (folder / "missing.txt").c_str()),
            uint32_t(ArchiveCannotOpenOrCreate));
  EXPECT_EQ(ArchiveAddFile(writer, "huge.bin", huge.c_str()), uint32_t(ArchiveTooLarge));
  EXPECT_EQ(ArchiveAddFile(writer, "a.txt", source.c_str()), 0u) << "refusals do not poison the writer";
  EXPECT_EQ(ArchiveCloseWriter(writer), 0u);
  std::vector<CentralRecord> records = centralRecords(readFile(archive));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "a.txt");
  // Offset 0 proves that the refused additions wrote nothing ahead of the first accepted item.
  EXPECT_EQ(records[0].localHeaderOffset, 0u);
  std::string output;
  if (requireTool("/usr/bin/unzip", "unzip")) {
    EXPECT_EQ(run("/usr/bin/unzip -t '" + archive + "'", &output), 0) << output;
  }
}

TEST(ZipWriter, AnArchiveWithoutItemsIsJustTheEndRecord) {
  ScratchFolder folder;
  std::string archive = folder / "empty.zip";
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), "pw");
  ASSERT_NE(writer, nullptr);
  ASSERT_EQ(ArchiveCloseWriter(writer), 0u);
  // The end record is 22 bytes: the signature and 18 zero bytes for counts, sizes, offset and
  // comment length. The password leaves no trace, as there is no item to encrypt.
  EXPECT_EQ(readFile(archive), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

TEST(ZipWriter, AdditionAfterTheDirectoryIsRefused) {
  ScratchFolder folder;
  std::string source = folder / "a.txt";
  writeFile(source, "a\n");
  // Uses the class directly instead of a handle, so that the object still exists after Close and
  // can be asked to add a file.
  ArchiveWriter writer;
  ASSERT_TRUE(writer.Create((folder / "closed.zip").c_str(), nullptr));
  EXPECT_EQ(writer.Close(), 0u);
  EXPECT_EQ(writer.AddFile("a.txt", source.c_str()), uint32_t(ArchiveDirectoryWritten));
  // The code has a message of its own, different from the one given for 0x12345.
  EXPECT_STRNE(ArchiveResultMessage(ArchiveDirectoryWritten), ArchiveResultMessage(0x12345));
}

TEST(ZipWriter, HandlesAreCheckedForKind) {
  ScratchFolder folder;
  std::string archive = folder / "kinds.zip";
  std::string source = folder / "a.txt";
  writeFile(source, "a\n");
  ArchiveHandle* writer = ArchiveCreateFile(archive.c_str(), nullptr);
  ASSERT_NE(writer, nullptr);
  ASSERT_EQ(ArchiveAddFile(writer, "a.txt", source.c_str()), 0u);
  EXPECT_FALSE(ArchiveIsReader(writer));
  // A call of the wrong kind must leave the handle as it was: the same writer is still closed
  // properly below, and the archive then opens.
  EXPECT_EQ(ArchiveCloseReader(writer), uint32_t(ArchiveWrongHandleKind));
  ArchiveItem item;
  EXPECT_EQ(ArchiveGetItem(writer, -1, &item), uint32_t(ArchiveWrongHandleKind));
  EXPECT_EQ(ArchiveCloseWriter(writer), 0u);

  ArchiveHandle* reader = ArchiveOpenFile(archive.c_str(), nullptr);
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(ArchiveIsReader(reader));
  // The same rule the other way round: the reader survives being passed to the writer's functions
  // and closes normally afterwards.
  EXPECT_EQ(ArchiveCloseWriter(reader), uint32_t(ArchiveWrongHandleKind));
  EXPECT_EQ(ArchiveAddFile(reader, "x", archive.c_str()), uint32_t(ArchiveWrongHandleKind));
  EXPECT_EQ(ArchiveCloseReader(reader), 0u);

  EXPECT_FALSE(ArchiveIsReader(nullptr));
  // A null handle counts as a faulty argument, not as a handle of the wrong kind.
  EXPECT_EQ(ArchiveCloseWriter(nullptr), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveCloseReader(nullptr), uint32_t(ArchiveFaultyArguments));
  EXPECT_EQ(ArchiveAddFile(nullptr, "x", archive.c_str()), uint32_t(ArchiveFaultyArguments));
  // Creating an archive does not make missing folders, unlike extraction, which makes those its
  // target needs.
  EXPECT_EQ(ArchiveCreateFile((folder / "no/such/folder/x.zip").c_str(), nullptr), nullptr);
}

}  // namespace
