// cBlobFile: data files opened once per process and shared, their ranges, modes and failures.
#include "cBlobFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"
#include "cBlobEntry.h"

using namespace proclib;

namespace {

using proclib_test::readFile;
using proclib_test::TempFolder;

// Exercises the opening of data files through real files in a temporary folder, comparing the
// bytes, error codes and use counts that come back. The entry behind a blob is shared across the
// process, so equal entry and data pointers are the proof of sharing. Tests that open files first
// fix the environment variable that supplies default modes, then create the folder, then open
// blobs; destruction runs the other way, so the blobs are closed before the folder is deleted and
// the variable restored.
std::string bytesOf(const cBlobFile& blob) {
  return std::string(reinterpret_cast<const char*>(blob.GetData()), blob.GetLength());
}

// Packs a text into one zlib stream. compressBound gives the largest size the result can need,
// compress2 then sets size to the bytes it really wrote, and the string is cut to that. The check
// is an EXPECT because ASSERT macros return without a value and cannot be used in a function that
// returns a string.
std::string compressed(const std::string& plain) {
  uLongf size = compressBound(uLong(plain.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
                      uLong(plain.size()), 9),
            Z_OK);
  out.resize(size);
  return out;
}

// DUZARI_SERVERMODE for one test, restored afterwards.
class ServerMode {
 public:
  // A null value removes the variable, which is not the same as setting it to an empty text. The
  // old value is copied because the pointer from getenv may no longer hold after setenv.
  explicit ServerMode(const char* value) {
    const char* old = std::getenv("DUZARI_SERVERMODE");
    m_had = old != nullptr;
    if (old) m_old = old;
    if (value)
      setenv("DUZARI_SERVERMODE", value, 1);
    else
      unsetenv("DUZARI_SERVERMODE");
  }
  ~ServerMode() {
    if (m_had)
      setenv("DUZARI_SERVERMODE", m_old.c_str(), 1);
    else
      unsetenv("DUZARI_SERVERMODE");
  }

 private:
  // Tells a variable that was not set from one that was set to an empty text, so the destructor
  // can bring back either state.
  bool m_had = false;
  std::string m_old;
};

TEST(BlobShare, TwoOpensOfOneFileShareOneBlock) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string path = folder.write("duZari.dat", "0123456789");
  cBlobFile first(path.c_str());
  ASSERT_NE(first.GetData(), nullptr) << first.GetErrorText();
  EXPECT_EQ(bytesOf(first), "0123456789");
  EXPECT_EQ(first.GetErrorCode(), 0);

  cBlobFile second(path.c_str());
  ASSERT_EQ(second.GetData(), first.GetData());
  EXPECT_EQ(second.GetEntry(), first.GetEntry());
  EXPECT_EQ(first.GetEntry()->m_nUseCount, 2);

  // Closing one of two users must only lower the count from 2 to 1. The closed object loses its
  // view, while the other still reads the same bytes.
  first.Close();
  EXPECT_EQ(first.GetData(), nullptr);
  EXPECT_EQ(first.GetLength(), 0u);
  EXPECT_EQ(bytesOf(second), "0123456789");  // the first close leaves the bytes in place
  EXPECT_EQ(second.GetEntry()->m_nUseCount, 1);
}

TEST(BlobShare, OtherSpellingsOfTheSamePathFindTheEntry) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string path = folder.write("sub/Data.dat", "shared");
  // A hard link is a second name for the same file, in another folder and with another name, so
  // comparing path texts, however normalised, would not match it.
  ASSERT_EQ(link(path.c_str(), folder.file("linked.dat").c_str()), 0);
  folder.write("other/Data.dat", "shared");  // same name and bytes, another file

  cBlobFile original(path.c_str());
  ASSERT_NE(original.GetData(), nullptr) << original.GetErrorText();
  std::string backslashes = path;
  std::replace(backslashes.begin(), backslashes.end(), '/', '\\');
  const std::string sameFile[] = {backslashes, folder.file("sub/DATA.DAT"), folder.file("sub/../sub/Data.dat"),
                                  folder.file("linked.dat")};
  // Each spelling is closed at the end of its turn, while original stays open, so there is always
  // a live entry to be found.
  for (const std::string& spelling : sameFile) {
    cBlobFile again(spelling.c_str());
    EXPECT_EQ(again.GetEntry(), original.GetEntry()) << spelling;
    EXPECT_EQ(again.GetData(), original.GetData()) << spelling;
  }
  // Guards against matching too much: neither an equal file name nor equal content may join two
  // different files.
  cBlobFile other(folder.file("other/Data.dat").c_str());
  ASSERT_NE(other.GetData(), nullptr);
  EXPECT_NE(other.GetEntry(), original.GetEntry());
}

TEST(BlobShare, OpensAndClosesFromSeveralThreads) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string path = folder.write("a.dat", std::string(4096, 'x'));
  // Stays open during all 800 opens, so the count never falls to zero and the data address to
  // compare with remains valid.
  cBlobFile held(path.c_str());
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        cBlobFile blob(path.c_str());
        EXPECT_EQ(blob.GetData(), held.GetData());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Back to the one user that is left. A lost or doubled update of the count in any thread would
  // show up here as another number.
  EXPECT_EQ(held.GetEntry()->m_nUseCount, 1);
}

TEST(BlobRange, RequestedRangesAreCheckedAgainstTheFile) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string content(100, '\0');
  // Each byte holds its own position, so a view that starts at the wrong offset cannot compare
  // equal.
  for (size_t i = 0; i < content.size(); ++i) content[i] = char(i);
  std::string path = folder.write("range.dat", content);
  // A length of 0 asks for everything from the offset to the end, so 10+0 yields 90 bytes. Two
  // rows would pass a plain 32-bit sum: 0xFFFFFFF0 + 0x20 wraps to 16 and 10 + 0xFFFFFFFF wraps to
  // 9, both below 100. In the 60+60 row each value fits alone and only the sum of 120 is too
  // large.
  struct Case {
    uint32_t offset;
    uint32_t length;
    uint32_t expectedLength;  // 0: refused
    const char* error;
  } cases[] = {
      {0, 0, 100, ""},
      {10, 0, 90, ""},
      {90, 10, 10, ""},  // up to the last byte
      {90, 11, 0, "requested offset+length exceeds length of file"},
      {100, 0, 0, "requested offset exceeds length of file"},
      {0xFFFFFFF0u, 0x20, 0, "requested offset exceeds length of file"},
      {0, 101, 0, "requested length exceeds actual length of file"},
      {10, 0xFFFFFFFFu, 0, "requested length exceeds actual length of file"},
      {60, 60, 0, "requested offset+length exceeds length of file"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.offset) + "+" + std::to_string(test.length));
    cBlobFile blob;
    bool opened = blob.Open(path.c_str(), test.offset, test.length, nullptr);
    EXPECT_EQ(opened, test.expectedLength != 0);
    EXPECT_STREQ(blob.GetErrorText(), test.error);
    EXPECT_NE(blob.GetEntry(), nullptr);  // a range error keeps the use of the entry
    if (!opened) {
      EXPECT_EQ(blob.GetErrorCode(), cBlobFile::kRangeError);
      EXPECT_EQ(blob.GetData(), nullptr);
      continue;
    }
    EXPECT_EQ(blob.GetLength(), test.expectedLength);
    EXPECT_EQ(bytesOf(blob), content.substr(test.offset, test.expectedLength));
  }
}

TEST(BlobRange, HeaderValuesOfATruncatedFileAreCaught) {
  ServerMode mode(nullptr);
  TempFolder folder;
  // A header says 100 records of 16 bytes follow at offset 8; the file holds 10 of them.
  std::string path = folder.write("truncated.dat", std::string(8 + 10 * 16, 'r'));
  cBlobFile blob(path.c_str());
  ASSERT_NE(blob.GetData(), nullptr);
  // The file has 168 bytes, and 8 + 10 * 16 is exactly 168; an eleventh record would need 184.
  EXPECT_TRUE(blob.IsWithin(8, 10, 16));
  EXPECT_FALSE(blob.IsWithin(8, 11, 16));
  EXPECT_FALSE(blob.IsWithin(8, 100, 16));
  EXPECT_FALSE(blob.IsWithin(169, 0, 16));
  // An empty range may start right at the end, at 168, but not one byte past it.
  EXPECT_TRUE(blob.IsWithin(168, 0, 16));
  // 2^61 * 16 is 2^65, which wraps to 0 in 64 bits and would make the huge count look as if it
  // fitted.
  EXPECT_FALSE(blob.IsWithin(8, uint64_t(1) << 61, 16));  // a product that would overflow
  EXPECT_FALSE(blob.IsWithin(UINT64_MAX, 1));
}

TEST(BlobFailure, FilesThatCannotBeOpened) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string empty = folder.write("empty.dat", "");
  // A null text means that the wording is left open and only some message is required. The empty
  // file is tried in three modes because each must report the same code.
  struct Case {
    std::string path;
    const char* mode;
    int code;
    const char* text;
  } cases[] = {
      {"", nullptr, 22, "empty file name invalid"},
      {folder.file("missing.dat"), nullptr, ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
      {empty, nullptr, ERROR_FILE_INVALID, nullptr},
      {empty, "preload", ERROR_FILE_INVALID, nullptr},
      {empty, "decompress", ERROR_FILE_INVALID, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path + " " + (test.mode ? test.mode : ""));
    cBlobFile blob;
    EXPECT_FALSE(blob.Open(test.path.c_str(), 0, 0, test.mode));
    EXPECT_EQ(blob.GetData(), nullptr);
    EXPECT_EQ(blob.GetLength(), 0u);
    // Unlike a range error, a failed open leaves no entry attached.
    EXPECT_EQ(blob.GetEntry(), nullptr);
    EXPECT_EQ(blob.GetErrorCode(), test.code);
    if (test.text)
      EXPECT_STREQ(blob.GetErrorText(), test.text);
    else
      EXPECT_GT(std::strlen(blob.GetErrorText()), 0u);
    // Windows system messages commonly end in a line break; the text must come without one so that
    // it can be put into a log line.
    EXPECT_EQ(std::strpbrk(blob.GetErrorText(), "\r\n"), nullptr);
  }
}

TEST(BlobModes, ServerModeWordsMustStandAlone) {
  // Words match in either case and may be separated by blanks or commas, but a letter directly
  // before or after spoils the match, as in "xpreload" or "stickyx".
  struct Case {
    const char* serverMode;
    const char* mode;
    bool preload, sticky, readWrite;
  } cases[] = {
      {nullptr, nullptr, false, false, false},
      {"preload", nullptr, true, false, false},
      {"PRELOAD,RW", nullptr, true, false, true},
      {"xpreload stickyx rwx", nullptr, false, false, false},
      {"preload2 sticky", nullptr, true, true, false},  // a digit is no letter
      {"sticky rw", "preload", true, false, false},    // a mode text replaces the variable's words
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.serverMode ? test.serverMode : "-") + " / " + (test.mode ? test.mode : "-"));
    // Made anew in each round, before Create, so that every row sees its own value and the former
    // one returns afterwards.
    ServerMode mode(test.serverMode);
    std::unique_ptr<cBlobEntry> entry = cBlobEntry::Create("/x", test.mode);
    EXPECT_EQ(entry->m_bPreload, test.preload);
    EXPECT_EQ(entry->m_bSticky, test.sticky);
    EXPECT_EQ(entry->m_bReadWrite, test.readWrite);
    EXPECT_FALSE(entry->m_bCompressed);
  }
  // Several spellings ask for decompression, alone or beside another word.
  for (const char* mode : {"dcomp", "decomp", "Decompress", "sticky decomp"})
    EXPECT_TRUE(cBlobEntry::Create("/x", mode)->m_bCompressed) << mode;
  // The letters that follow "decompress" make it a different word.
  EXPECT_FALSE(cBlobEntry::Create("/x", "decompressed")->m_bCompressed);
}

TEST(BlobModes, AStickyEntryStaysAfterItsLastClose) {
  ServerMode mode("sticky");
  TempFolder folder;
  std::string path = folder.write("sticky.dat", "stays");
  // Kept outside the block to look at the entry after its blob has gone. That is valid only
  // because a sticky entry is not deleted when its count reaches 0.
  const cBlobEntry* entry = nullptr;
  {
    cBlobFile blob(path.c_str());
    ASSERT_NE(blob.GetData(), nullptr);
    entry = blob.GetEntry();
    EXPECT_TRUE(entry->m_bSticky);
  }
  EXPECT_EQ(entry->m_nUseCount, 0);
  cBlobFile again(path.c_str());
  // The second open takes up the waiting entry instead of making a new one, so its count goes from
  // 0 to 1.
  EXPECT_EQ(again.GetEntry(), entry);
  EXPECT_EQ(entry->m_nUseCount, 1);
  EXPECT_EQ(bytesOf(again), "stays");
}

// The mode comes from the environment variable here, as the blob is opened by its path alone.
TEST(BlobModes, PreloadCopiesTheFile) {
  ServerMode mode("preload");
  TempFolder folder;
  std::string path = folder.write("pre.dat", "preloaded");
  cBlobFile blob(path.c_str());
  ASSERT_NE(blob.GetData(), nullptr) << blob.GetErrorText();
  EXPECT_TRUE(blob.GetEntry()->m_bPreload);
  ASSERT_EQ(unlink(path.c_str()), 0);
  EXPECT_EQ(bytesOf(blob), "preloaded");
}

TEST(BlobModes, CopyOnWriteNeedsNoWriteAccessAndNeverWritesTheFile) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string path = folder.write("cow.dat", "original");
  // Takes away write permission, so an open that asked the system for write access would be
  // refused to an ordinary user.
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  cBlobFile blob;
  ASSERT_TRUE(blob.Open(path.c_str(), 0, 0, "rw")) << blob.GetErrorText();
  EXPECT_TRUE(blob.GetEntry()->m_bReadWrite);
  blob.GetData()[0] = 'X';
  // Opened without a mode, yet it joins the existing entry and so sees the X; the mode of the
  // first open decides for later ones.
  cBlobFile second(path.c_str());  // shares the private view, writes included
  EXPECT_EQ(bytesOf(second), "Xriginal");
  EXPECT_EQ(readFile(path), "original");
}

// The statement runs in a child process, so the fault caused by the write ends the child and not
// the test run. The blob is opened inside it, and the file is read back by the parent. googletest
// runs suites whose names end in DeathTest before the others.
TEST(BlobModesDeathTest, TheDefaultMappingIsReadOnly) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string path = folder.write("ro.dat", "read only");
  EXPECT_DEATH(
      {
        cBlobFile blob(path.c_str());
        blob.GetData()[0] = 'X';
      },
      "");
  EXPECT_EQ(readFile(path), "read only");
}

TEST(BlobCompressed, CompressedFilesOfAnyRatioInflate) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string repetitive(4 << 20, '\0');
  // Taking i modulo 7 cycles through the seven letters and leaves out the closing NUL of the
  // literal.
  for (size_t i = 0; i < repetitive.size(); ++i) repetitive[i] = char("ADDRESS"[i % 7]);
  std::string varied(300000, '\0');
  // A fixed seed gives the same bytes in every run, and the unsigned arithmetic wraps in a defined
  // way. The mixed letters pack far less tightly than the repeated word.
  unsigned seed = 12345;
  for (char& c : varied) c = char('A' + (seed = seed * 1103515245u + 12345u) % 26);

  for (const std::string* plain : {&repetitive, &varied}) {
    std::string packed = compressed(*plain);
    double ratio = double(plain->size()) / double(packed.size());
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    // Makes sure that this input really expands more than twentyfold, so an output buffer sized
    // from a small fixed ratio would not be enough.
    if (plain == &repetitive) {
      ASSERT_GT(ratio, 20.0);
    }
    // The plain size in the name gives the two inputs separate files, and so separate entries.
    std::string path = folder.write("packed" + std::to_string(plain->size()) + ".dat", packed);
    cBlobFile blob;
    ASSERT_TRUE(blob.Open(path.c_str(), 0, 0, "decompress")) << blob.GetErrorText();
    EXPECT_TRUE(blob.GetEntry()->m_bCompressed);
    ASSERT_EQ(blob.GetLength(), plain->size());
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
    EXPECT_TRUE(bytesOf(blob) == *plain);
  }
}

TEST(BlobCompressed, BrokenStreamsReportTheZlibError) {
  ServerMode mode(nullptr);
  TempFolder folder;
  std::string packed = compressed(std::string(100000, 'z') + "tail");
  // The three streams break at different points: one stops halfway, one has no zlib header, and
  // one keeps its two header bytes but has the rest overwritten with a single repeated byte. All
  // must end in the same code and message.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated", packed.substr(0, packed.size() / 2)},
      {"not zlib", "this is plain text, not a zlib stream"},
      {"damaged", packed.substr(0, 2) + std::string(packed.size() - 2, '\x55')},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::string path = folder.write(std::string(test.name) + ".dat", test.bytes);
    cBlobFile blob;
    EXPECT_FALSE(blob.Open(path.c_str(), 0, 0, "decompress"));
    EXPECT_EQ(blob.GetData(), nullptr);
    EXPECT_EQ(blob.GetErrorCode(), Z_DATA_ERROR);
    EXPECT_STREQ(blob.GetErrorText(), "input data to uncompress was corrupted");
  }
}

}  // namespace
