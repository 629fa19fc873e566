// Compound files written and read through IStorage/IStream, judged by olefile and by the
// format's own rules; and a file that another tool wrote.
#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>

#include "storage_compound_format.h"
#include "storage_compound_name.h"
#include "storage_test_support.h"

using namespace storage_test;

namespace {

struct StreamCase {
  std::string path;  // storages separated by '/'
  size_t size;
};

// Sizes on both sides of every boundary the format has: mini sectors, the mini-stream
// cut-off and regular sectors.
const StreamCase kStreams[] = {
    {"Empty", 0},          {"One", 1},
    {"MiniSector", 64},    {"MiniPlusOne", 65},
    {"BelowCutoff", 4095}, {"AtCutoff", 4096},
    {"Large", 70000},      {"Settings/Inner", 300},
    {"Settings/Deeper/Leaf", 5000}, {"Settings/Deeper/Tiny", 3},
};

// Walks folder one storage at a time and returns the last one with a reference that the caller
// must release. For "Settings/Deeper" it opens Settings, then Deeper inside it. An empty folder
// returns root itself with an extra reference. On failure it records a test failure and returns
// null, holding nothing.
IStorage* openPath(IStorage* root, const std::string& folder, DWORD mode) {
  IStorage* storage = root;
  // The loop releases whichever storage it is leaving, root included, so root needs a reference of
  // its own here or the caller's would be lost.
  storage->AddRef();
  std::stringstream parts(folder);
  std::string part;
  while (std::getline(parts, part, '/')) {
    IStorage* child = nullptr;
    HRESULT hr = storage->OpenStorage(wide(part).c_str(), nullptr, mode, nullptr, 0, &child);
    // STGM_READ is zero, so the test is on the write bit. A missing storage is created while
    // writing, but is reported as a failure while reading.
    if (hr == STG_E_FILENOTFOUND && (mode & STGM_READWRITE))
      hr = storage->CreateStorage(wide(part).c_str(), mode, 0, 0, &child);
    // The parent is let go before the result is checked, so the error return below has nothing
    // left to release.
    storage->Release();
    if (FAILED(hr)) {
      ADD_FAILURE() << "storage " << part << " hr " << std::hex << hr;
      return nullptr;
    }
    storage = child;
  }
  return storage;
}

// Writes each entry of kStreams with its own byte pattern. The seed rises by one per entry
// starting at 1, and the tests that check the file repeat the same count, so they must walk
// kStreams in the same order.
void writeCases(const std::string& path) {
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  unsigned seed = 0;
  for (const StreamCase& c : kStreams) {
    size_t slash = c.path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : c.path.substr(0, slash);
    // The comma expression takes an extra reference on root, so the Release at the end of the loop
    // is balanced whichever branch supplied the storage.
    IStorage* storage = folder.empty() ? (root->AddRef(), root) : openPath(root, folder, kOpenWrite);
    ASSERT_NE(nullptr, storage);
    // For a path without a slash, slash is npos and slash + 1 wraps to 0, which gives the whole
    // name. For "Settings/Inner" slash is 8, so the name starts at 9 and is "Inner".
    putStream(storage, c.path.substr(slash + 1), patternBytes(c.size, ++seed));
    storage->Release();
  }
  root->Release();
}

// What olefile reads: one line per stream, "path size checksum".
const char* kListStreams =
    "import sys, olefile\n"
    "ole = olefile.OleFileIO(sys.argv[1])\n"
    "for entry in ole.listdir(streams=True, storages=False):\n"
    "    data = ole.openstream(entry).read()\n"
    "    print(\"/\".join(entry), len(data), sum(data) % 65521)\n";

// The names in a folder, sorted, without "." and "..".
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* entries = opendir(folder.c_str())) {
    while (dirent* entry = readdir(entries))
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
    closedir(entries);
  }
  // readdir returns names in no particular order, so sorting is what lets callers compare the
  // result with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Gives the same value as the Python expression in kListStreams. The 64-bit start value makes
// accumulate add in 64 bits, so the sum cannot wrap before the remainder is taken, just as
// Python's integers do not.
uint32_t checksum(const std::vector<uint8_t>& bytes) {
  return uint32_t(std::accumulate(bytes.begin(), bytes.end(), uint64_t(0)) % 65521);
}

}  // namespace

TEST(CompoundFile, StreamsOfEverySizeReadBackThroughTheInterfaces) {
  ScratchFolder folder;
  std::string path = folder.file("cases.stg");
  writeCases(path);
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  unsigned seed = 0;
  // The seed must step through the entries exactly as in writeCases, or the expected pattern would
  // belong to another stream.
  for (const StreamCase& c : kStreams) {
    size_t slash = c.path.rfind('/');
    std::string folderName = slash == std::string::npos ? "" : c.path.substr(0, slash);
    IStorage* storage = folderName.empty() ? (root->AddRef(), root) : openPath(root, folderName, kOpenRead);
    ASSERT_NE(nullptr, storage);
    EXPECT_EQ(patternBytes(c.size, ++seed), getStream(storage, c.path.substr(slash + 1))) << c.path;
    storage->Release();
  }
  root->Release();
}

TEST(CompoundFile, OlefileReadsWhatTheLayerWrites) {
  ScratchFolder folder;
  std::string path = folder.file("cases.stg");
  writeCases(path);
  std::map<std::string, std::string> expected;
  unsigned seed = 0;
  for (const StreamCase& c : kStreams) {
    std::vector<uint8_t> bytes = patternBytes(c.size, ++seed);
    expected[c.path] = std::to_string(c.size) + " " + std::to_string(checksum(bytes));
  }
  std::map<std::string, std::string> seen;
  std::stringstream lines(runOlefile(kListStreams, path));
  // Extraction stops at the space after the path, so rest begins with that space and substr(1)
  // drops it. The line "Empty 0 0" becomes the key "Empty" with the value "0 0".
  std::string streamPath, rest;
  while (lines >> streamPath && std::getline(lines, rest)) seen[streamPath] = rest.substr(1);
  // Comparing whole maps also catches a stream that is missing or one that should not be there,
  // while the order of olefile's listing does not matter.
  EXPECT_EQ(expected, seen);
}

TEST(CompoundFile, FilesPastOneHundredAndNineFatSectorsUseTheDifat) {
  ScratchFolder folder;
  std::string path = folder.file("big.stg");
  // 109 FAT sectors describe 109 * 128 sectors of 512 bytes: about 7.1 MB.
  std::vector<uint8_t> bytes = patternBytes(7600000, 3);
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  putStream(root, "Bulk", bytes);
  root->Release();
  std::vector<uint8_t> image = readFile(path);
  compound::HeaderRecord header = compound::readHeader(image.data());
  // The data alone takes 14844 sectors of 512 bytes, which need 116 FAT sectors at 128 entries
  // each, so the header's own 109 slots cannot list them all.
  EXPECT_GT(header.fatSectorCount, compound::kHeaderDifatCount);
  // A 512-byte DIFAT sector holds 127 FAT sector numbers and a link to the next one, so a single
  // sector covers the few that the header has no room for.
  EXPECT_EQ(1u, header.difatSectorCount);

  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  EXPECT_TRUE(getStream(root, "Bulk") == bytes);
  root->Release();
  EXPECT_EQ("Bulk " + std::to_string(bytes.size()) + " " + std::to_string(checksum(bytes)) + "\n",
            runOlefile(kListStreams, path));
}

// Checks one storage's tree: in-order names ascend, no red node has a red child, and every
// path down has the same number of black nodes.
int checkTree(const std::vector<compound::DirectoryEntryRecord>& entries, uint32_t id, std::vector<std::u16string>& order,
              bool parentRed) {
  // A missing child counts as one black node. A red leaf therefore returns 1 and a black leaf
  // returns 2, and two subtrees can be compared by these counts alone.
  if (id == compound::kNoStream) return 1;
  // The checked access throws on a sibling number outside the directory instead of reading past
  // the vector.
  const auto& entry = entries.at(id);
  bool red = entry.color == uint8_t(compound::EntryColor::Red);
  EXPECT_FALSE(red && parentRed) << "red node under a red node";
  // Visiting left, then the entry itself, then right is what makes order come out in the tree's
  // own sort order.
  int left = checkTree(entries, entry.leftSibling, order, red);
  // nameBytes counts the closing zero as well. For "AA" it is 6, so 6 / 2 - 1 leaves the two
  // letters.
  order.emplace_back(entry.name, entry.name + entry.nameBytes / 2 - 1);
  int right = checkTree(entries, entry.rightSibling, order, red);
  EXPECT_EQ(left, right) << "black heights differ";
  // Returning the left count is enough, since a different right count has already been reported
  // above.
  return left + (red ? 0 : 1);
}

// Reads the directory entries straight from the file's bytes rather than through IStorage, because
// the interfaces show neither the colours nor the sibling links.
TEST(CompoundFile, EachStoragesElementsFormARedBlackTreeInNameOrder) {
  ScratchFolder folder;
  std::string path = folder.file("tree.stg");
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  // Lengths and letter case both matter: "b" sorts before "AA" and "abc" equals "ABC" in rank.
  const char* names[] = {"Zeta", "b", "AA", "abc", "Labels", "labelz", "Presort", "x", "NCOA", "GeoCoder",
                         "Tally", "DataSelect", "A", "c", "Mm", "nN", "ListInfo", "FileVersion", "Q"};
  for (const char* name : names) putStream(root, name, {1, 2, 3});
  root->Release();

  std::vector<uint8_t> image = readFile(path);
  compound::HeaderRecord header = compound::readHeader(image.data());
  // The layer writes the directory into consecutive sectors.
  std::vector<compound::DirectoryEntryRecord> entries;
  // The header fills the first 512 bytes, so sector n starts at 512 + n * 512. The root and the 19
  // names make 20 entries of 128 bytes, which span five sectors, so the walk crosses sector
  // borders and relies on those sectors being adjacent. The bound on image.size() ends it early if
  // the file is too short.
  for (size_t offset = 512 + size_t(header.firstDirectorySector) * 512; offset + 128 <= image.size() &&
                                                                         entries.size() < 1 + std::size(names);
       offset += 128)
    entries.push_back(compound::readDirectoryEntry(image.data() + offset));
  // This must stop the test on a short list, because the lines below index entries directly.
  ASSERT_EQ(1 + std::size(names), entries.size());
  std::vector<std::u16string> order;
  // Entry 0 is the root storage, and its child field is the number of the entry at the top of the
  // tree.
  const auto& top = entries[entries[0].child];
  // checkTree is started with parentRed false and would accept a red top node, so the colour of
  // the top is checked separately.
  EXPECT_EQ(uint8_t(compound::EntryColor::Black), top.color) << "the tree's root is black";
  checkTree(entries, entries[0].child, order, false);
  // A tree that had lost some entries could still be sorted and balanced, so the number of entries
  // reached is checked as well.
  ASSERT_EQ(std::size(names), order.size());
  // A negative result from compareElementNames means that a ranks before b, which is the strict
  // order is_sorted needs.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return compound::compareElementNames(a, b) < 0;
  }));
  // The entry numbers keep the order the elements were made in.
  for (size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(wide(names[i]), std::u16string(entries[i + 1].name, entries[i + 1].name + entries[i + 1].nameBytes / 2 - 1));
}

TEST(CompoundFile, ReadsAFileThatAnotherToolWrote) {
  // Made by tests/data/storage_make_fixtures.sh with libgsf's gsf createole.
  std::string path = std::string(VANTREL_TEST_DATA) + "/storage_gsf_written.ole";
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &root));
  std::string small = "Hello from another tool";
  EXPECT_EQ(std::vector<uint8_t>(small.begin(), small.end()), getStream(root, "Small"));
  std::vector<uint8_t> large(5000);
  // The pattern repeats every 251 bytes, which does not divide 512, so neighbouring sectors differ
  // and a wrong sector order shows. Byte 512, for example, is 10 and not 0.
  for (size_t i = 0; i < large.size(); ++i) large[i] = uint8_t(i % 251);
  EXPECT_TRUE(getStream(root, "Large") == large);
  IStorage* inner = nullptr;
  ASSERT_EQ(S_OK, root->OpenStorage(u"Folder", nullptr, kOpenRead, nullptr, 0, &inner));
  std::string text = "inside a storage";
  EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), getStream(inner, "Inner"));
  inner->Release();

  IEnumSTATSTG* elements = nullptr;
  ASSERT_EQ(S_OK, root->EnumElements(0, nullptr, 0, &elements));
  std::vector<std::pair<std::u16string, DWORD>> seen;
  STATSTG item;
  // Next returns S_FALSE once nothing is left, which is a success code, so the loop compares with
  // S_OK instead of using SUCCEEDED.
  while (elements->Next(1, &item, nullptr) == S_OK) {
    seen.emplace_back(item.pwcsName, item.type);
    CoTaskMemFree(item.pwcsName);
  }
  elements->Release();
  // The order of enumeration is part of the check. It agrees with names ranked by length first:
  // the two five-letter names come before "Folder".
  std::vector<std::pair<std::u16string, DWORD>> expected = {
      {u"Large", STGTY_STREAM}, {u"Small", STGTY_STREAM}, {u"Folder", STGTY_STORAGE}};
  EXPECT_EQ(expected, seen);
  root->Release();
}

TEST(CompoundFile, ElementNamesFollowThePlatformRules) {
  ScratchFolder folder;
  std::string path = folder.file("names.stg");
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  putStream(root, "FieldList", {7});
  IStream* stream = nullptr;
  // Names are found without regard to case, so a second spelling is the same element.
  EXPECT_EQ(S_OK, root->OpenStream(u"fieldlist", nullptr, kOpenWrite, 0, &stream));
  stream->Release();
  EXPECT_EQ(STG_E_FILEALREADYEXISTS, root->CreateStream(u"FIELDLIST", kOpenWrite, 0, 0, &stream));
  // stream still held the pointer released above, so null here shows that the failed create
  // cleared the output.
  EXPECT_EQ(nullptr, stream);
  EXPECT_EQ(STG_E_FILENOTFOUND, root->OpenStream(u"Missing", nullptr, kOpenWrite, 0, &stream));
  // The code is 0x80030002, and HRESULT_CODE keeps its low 16 bits.
  EXPECT_EQ(2, HRESULT_CODE(STG_E_FILENOTFOUND)) << "callers take low bits 2 as a missing element";
  // The last two names lie on either side of the length limit. A directory entry has room for 32
  // UTF-16 units including the closing zero, so 31 characters fit and 32 do not.
  struct NameCase {
    const char16_t* name;
    HRESULT expected;
  } cases[] = {
      {u"", STG_E_INVALIDNAME},
      {u"a/b", STG_E_INVALIDNAME},
      {u"a\\b", STG_E_INVALIDNAME},
      {u"a:b", STG_E_INVALIDNAME},
      {u"a!b", STG_E_INVALIDNAME},
      {u"1234567890123456789012345678901", S_OK},
      {u"12345678901234567890123456789012", STG_E_INVALIDNAME},
  };
  for (const NameCase& c : cases) {
    HRESULT hr = root->CreateStream(c.name, kOpenWrite, 0, 0, &stream);
    // The names are plain ASCII, so narrowing them one character at a time gives a readable
    // failure message.
    EXPECT_EQ(c.expected, hr) << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
    if (SUCCEEDED(hr)) stream->Release();
  }
  // With STGM_CREATE an existing stream is replaced by an empty one.
  ASSERT_EQ(S_OK, root->CreateStream(u"FieldList", kOpenWrite | STGM_CREATE, 0, 0, &stream));
  STATSTG statistics;
  // STATFLAG_NONAME asks for no name, so there is no string to free afterwards.
  stream->Stat(&statistics, STATFLAG_NONAME);
  EXPECT_EQ(0u, statistics.cbSize.QuadPart);
  stream->Release();
  root->Release();
}

TEST(CompoundFile, StreamsReadSeekAndResizeAsOnThePlatform) {
  ScratchFolder folder;
  std::string path = folder.file("stream.stg");
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  IStream* stream = nullptr;
  ASSERT_EQ(S_OK, root->CreateStream(u"Data", kOpenWrite, 0, 0, &stream));
  ULONG moved = 0;
  ASSERT_EQ(S_OK, stream->Write("abcdef", 6, &moved));
  LARGE_INTEGER move;
  ULARGE_INTEGER position;
  // The stream holds six bytes, so two back from the end is position 4.
  move.QuadPart = -2;
  ASSERT_EQ(S_OK, stream->Seek(move, STREAM_SEEK_END, &position));
  EXPECT_EQ(4u, position.QuadPart);
  char buffer[8] = {};
  // A read past the end succeeds with fewer bytes.
  EXPECT_EQ(S_OK, stream->Read(buffer, 8, &moved));
  EXPECT_EQ(2u, moved);
  EXPECT_EQ("ef", std::string(buffer, 2));
  // The read above left the position at 6, so moving by -7 would land at -1, before the start of
  // the stream.
  move.QuadPart = -7;
  EXPECT_EQ(STG_E_INVALIDFUNCTION, stream->Seek(move, STREAM_SEEK_CUR, &position));
  // The valid origins are 0, 1 and 2, so 3 names none of them.
  EXPECT_EQ(STG_E_INVALIDFUNCTION, stream->Seek(move, 3, &position));
  // Writing past the end fills the gap with zeros.
  move.QuadPart = 8;
  ASSERT_EQ(S_OK, stream->Seek(move, STREAM_SEEK_SET, nullptr));
  ASSERT_EQ(S_OK, stream->Write("z", 1, &moved));
  ULARGE_INTEGER size;
  // The stream is now nine bytes long: six written first, two skipped, and one at offset 8.
  // Cutting it to three leaves "abc", which the reopened file must show.
  size.QuadPart = 3;
  ASSERT_EQ(S_OK, stream->SetSize(size));
  stream->Release();
  root->Release();

  // Commit was not called, so finding the data here depends on the releases above having written
  // the file.
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  EXPECT_EQ((std::vector<uint8_t>{'a', 'b', 'c'}), getStream(root, "Data"));
  ASSERT_EQ(S_OK, root->OpenStream(u"Data", nullptr, kOpenRead, 0, &stream));
  EXPECT_EQ(STG_E_ACCESSDENIED, stream->Write("x", 1, &moved)) << "a read-only open refuses writes";
  stream->Release();
  EXPECT_EQ(STG_E_ACCESSDENIED, root->CreateStream(u"New", kOpenWrite, 0, 0, &stream));
  // The element exists, so this refusal comes from the read-only mode and not from a failed
  // lookup.
  EXPECT_EQ(STG_E_ACCESSDENIED, root->DestroyElement(u"Data"));
  root->Release();
}

// Keeps a stream and a storage open while their elements are destroyed through the parent. The
// interface pointers stay valid objects that must still be released, but calls on them report
// STG_E_REVERTED.
TEST(CompoundFile, DestroyingAnElementRevertsItsOpenObjects) {
  ScratchFolder folder;
  std::string path = folder.file("destroy.stg");
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  IStream* stream = nullptr;
  ASSERT_EQ(S_OK, root->CreateStream(u"Doomed", kOpenWrite, 0, 0, &stream));
  IStorage* storage = nullptr;
  ASSERT_EQ(S_OK, root->CreateStorage(u"Box", kOpenWrite, 0, 0, &storage));
  putStream(storage, "InBox", {1});
  EXPECT_EQ(S_OK, root->DestroyElement(u"Doomed"));
  // The storage still has a stream inside, and its name is given in another letter case.
  // Destroying it takes the contents along.
  EXPECT_EQ(S_OK, root->DestroyElement(u"BOX"));
  EXPECT_EQ(STG_E_FILENOTFOUND, root->DestroyElement(u"Doomed"));
  ULONG moved;
  EXPECT_EQ(STG_E_REVERTED, stream->Write("x", 1, &moved));
  IStream* more = nullptr;
  EXPECT_EQ(STG_E_REVERTED, storage->CreateStream(u"More", kOpenWrite, 0, 0, &more));
  stream->Release();
  storage->Release();
  root->Release();
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  IEnumSTATSTG* elements = nullptr;
  ASSERT_EQ(S_OK, root->EnumElements(0, nullptr, 0, &elements));
  STATSTG item;
  // With S_FALSE no element was returned, so there is no name to free.
  EXPECT_EQ(S_FALSE, elements->Next(1, &item, nullptr)) << "nothing is left";
  elements->Release();
  root->Release();
}

// A settings file of a few kilobytes, then a commit that cannot be written whole (a file-size
// limit 20 KB past the file, as a full disk would stop it): the commit fails, and the file still
// opens with every stream it had, with no temporary file left beside it.
TEST(CompoundFile, AFailedCommitLeavesTheEarlierFileWhole) {
  ScratchFolder folder;
  std::string path = folder.file("settings.rq7");
  // All three streams are shorter than 4096 bytes, so their data lies in the mini stream.
  const std::vector<uint8_t> listInfo = patternBytes(260, 1), options = patternBytes(900, 2),
                             fields = patternBytes(2128, 3);
  {
    IStorage* root = nullptr;
    ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
    putStream(root, "ListInfo", listInfo);
    putStream(root, "Options", options);
    putStream(root, "FieldList", fields);
    root->Release();
  }
  // A full copy of the bytes lets the check below compare the whole file, not just the streams
  // that can be read from it.
  const std::vector<uint8_t> before = readFile(path);
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenWrite, nullptr, 0, &root));
  // Declared outside the block so that the result can be checked once the limit is gone.
  HRESULT committed;
  {
    // The block sets how long the limit lasts. The root is released inside it too, so that its
    // last release cannot save the large stream once there is room again.
    FileSizeLimit limit(before.size() + 20 * 1024);
    // The stream's 204800 bytes cannot fit in the 20480 that the limit leaves, whatever else the
    // file holds.
    putStream(root, "Large", patternBytes(200 * 1024, 4));  // releasing the stream writes too
    committed = root->Commit(STGC_DEFAULT);
    root->Release();
  }
  EXPECT_EQ(STG_E_WRITEFAULT, committed);
  EXPECT_EQ(before, readFile(path)) << "the earlier image is untouched";
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  EXPECT_EQ(listInfo, getStream(root, "ListInfo"));
  EXPECT_EQ(options, getStream(root, "Options"));
  EXPECT_EQ(fields, getStream(root, "FieldList"));
  root->Release();
  // The scratch folder was new, so the settings file must be the only name in it.
  EXPECT_EQ((std::vector<std::string>{"settings.rq7"}), namesIn(path.substr(0, path.rfind('/'))));
}

// A first create killed as it writes (a child that the file-size limit's signal ends before
// its link), and one that cannot be written whole (the same limit, below an empty compound
// file's three sectors): neither leaves anything at the name, and the same create with room
// makes a file that opens and removes the killed one's staged file.
TEST(CompoundFile, AFailedFirstCreateLeavesNoFileAtTheName) {
  ScratchFolder folder;
  std::string path = folder.file("LIST.RQ7");
  // The create runs in a child process because the signal ends the whole process, which would
  // otherwise be the test itself.
  pid_t killed = fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    // The limit of 1024 bytes is below the 1536 that three sectors take, so the write cannot
    // finish. The core size of zero keeps the intended kill from leaving a core file.
    rlimit noCore{0, 0}, limit{1024, 1024};
    setrlimit(RLIMIT_CORE, &noCore);
    // An ignored SIGXFSZ is inherited through fork, and the write would then fail with an error
    // instead of ending the child. Restoring the default action makes sure that the signal kills
    // it.
    signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &limit);
    IStorage* root = nullptr;
    StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root);
    // Reached only if the create returns. _exit skips destructors and exit handlers, so the child
    // does not clean up the folder that the parent is still using, and its normal exit fails the
    // signal check below.
    _exit(0);
  }
  int status = 0;
  // The folder may be listed only after the child has ended, so the wait comes first.
  ASSERT_EQ(killed, waitpid(killed, &status, 0));
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  const std::vector<std::string> left = namesIn(path.substr(0, path.rfind('/')));
  // The staged file is named after the target, then the creating process's number. For process
  // 1234 the prefix is "LIST.RQ7.stg.1234.", and since more follows it, only the prefix is
  // compared.
  const std::string staged = "LIST.RQ7.stg." + std::to_string(killed) + ".";
  ASSERT_EQ(1u, left.size()) << "nothing at the name, only the killed create's staged file";
  EXPECT_EQ(staged, left[0].substr(0, staged.size()));
  IStorage* root = nullptr;
  HRESULT created;
  {
    // The same size limit, but this time the process survives and the create has to report the
    // failure itself.
    FileSizeLimit limit(1024);
    created = StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root);
  }
  EXPECT_EQ(STG_E_WRITEFAULT, created);
  EXPECT_EQ(std::vector<std::string>{}, namesIn(path.substr(0, path.rfind('/'))))
      << "no empty file at the name, and the killed create's staged file is gone";
  // The same path is used again without the limit, which shows that the two failures left nothing
  // that blocks a later create.
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  putStream(root, "ListInfo", {1, 2});
  root->Release();
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  EXPECT_EQ((std::vector<uint8_t>{1, 2}), getStream(root, "ListInfo"));
  root->Release();
  EXPECT_EQ((std::vector<std::string>{"LIST.RQ7"}), namesIn(path.substr(0, path.rfind('/'))));
}

// Compares the quick question whether a file is a storage with the result of opening it, for a
// real storage, a text file and a missing file. It then checks the mode combinations that are
// refused.
TEST(CompoundFile, OpeningAsksWhetherTheFileIsAStorage) {
  ScratchFolder folder;
  std::string storagePath = folder.file("real.stg");
  std::string textPath = folder.file("plain.txt");
  IStorage* root = nullptr;
  ASSERT_EQ(S_OK, StgCreateDocfile(wide(storagePath).c_str(), kCreateMode, 0, &root));
  root->Release();
  std::string text = "just some text that is long enough to be mistaken for nothing at all";
  writeFile(textPath, std::vector<uint8_t>(text.begin(), text.end()));
  // The two calls report a plain text file differently. StgIsStorageFile answers S_FALSE, which is
  // a success code that FAILED would not notice, while opening the file gives an error.
  struct Case {
    std::string path;
    HRESULT isStorage;
    HRESULT open;
  } cases[] = {
      {storagePath, S_OK, S_OK},
      {textPath, S_FALSE, STG_E_FILEALREADYEXISTS},
      {folder.file("missing.stg"), STG_E_FILENOTFOUND, STG_E_FILENOTFOUND},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.isStorage, StgIsStorageFile(wide(c.path).c_str())) << c.path;
    HRESULT hr = StgOpenStorage(wide(c.path).c_str(), nullptr, kOpenWrite, nullptr, 0, &root);
    EXPECT_EQ(c.open, hr) << c.path;
    if (SUCCEEDED(hr)) root->Release();
  }
  // The storage file made at the start still exists, so this create meets a file and must refuse.
  // This call and the two after it are expected to fail, so root needs no release.
  EXPECT_EQ(STG_E_FILEALREADYEXISTS,
            StgCreateDocfile(wide(storagePath).c_str(), STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, &root))
      << "without STGM_CREATE an existing file is kept";
  EXPECT_EQ(STG_E_INVALIDFLAG, StgCreateDocfile(wide(storagePath).c_str(), kCreateMode | STGM_TRANSACTED, 0, &root));
  EXPECT_EQ(STG_E_INVALIDFLAG,
            StgOpenStorage(wide(storagePath).c_str(), nullptr, STGM_READWRITE | STGM_SHARE_DENY_NONE, nullptr, 0, &root));
}

TEST(CompoundFile, ReadsVersionFourFilesWith4096ByteSectors) {
  // Built by hand: header sector, FAT at sector 0, directory at 1, a 5000-byte stream at 2-3.
  constexpr uint32_t kSector = 4096;
  // Five sectors: one for the header and four for sectors 0 to 3, 20480 bytes in all.
  std::vector<uint8_t> image(kSector * 5, 0);
  compound::HeaderRecord header{};
  std::memcpy(header.signature, compound::kSignature, 8);
  header.minorVersion = 0x3E;
  header.majorVersion = 4;
  header.byteOrder = 0xFFFE;
  // Sizes are stored as powers of two: 12 gives 4096-byte sectors and 6 below gives 64-byte mini
  // sectors.
  header.sectorShift = 12;
  header.miniSectorShift = 6;
  header.directorySectorCount = 1;
  header.fatSectorCount = 1;
  header.firstDirectorySector = 1;
  header.miniStreamCutoff = 4096;
  // The only stream is longer than the 4096-byte cut-off, so the file needs no mini FAT.
  header.firstMiniFatSector = compound::kEndOfChain;
  header.firstDifatSector = compound::kEndOfChain;
  std::fill(std::begin(header.difat), std::end(header.difat), compound::kFreeSector);
  header.difat[0] = 0;
  compound::writeHeader(header, image.data());
  // The header takes a whole 4096-byte sector here, so sector n starts at 4096 * (n + 1). Sector
  // 2, for example, starts at byte 12288.
  auto sector = [&](uint32_t index) { return image.data() + kSector * (index + 1); };
  // Each slot describes the sector of the same number: 0 is the FAT itself, 1 ends the directory,
  // 2 leads to 3, and 3 ends the stream.
  const uint32_t fat[] = {compound::kFatSector, compound::kEndOfChain, 3, compound::kEndOfChain};
  for (uint32_t i = 0; i < kSector / 4; ++i)
    compound::writeUint32(i < 4 ? fat[i] : compound::kFreeSector, sector(0) + 4 * i);
  compound::DirectoryEntryRecord root{};
  for (size_t i = 0; i < 10; ++i) root.name[i] = u"Root Entry"[i];
  // Ten letters and the closing zero make 11 units of two bytes. The zero comes from the cleared
  // record, as the loop copies the letters alone.
  root.nameBytes = 22;
  root.type = uint8_t(compound::EntryType::Root);
  root.color = uint8_t(compound::EntryColor::Black);
  root.leftSibling = root.rightSibling = compound::kNoStream;
  // The number of the stream's entry, which is written 128 bytes into the directory sector below.
  // As the only element it is the whole tree.
  root.child = 1;
  root.startSector = compound::kEndOfChain;
  compound::DirectoryEntryRecord stream{};
  stream.name[0] = u'A';
  stream.nameBytes = 4;
  stream.type = uint8_t(compound::EntryType::Stream);
  stream.color = uint8_t(compound::EntryColor::Black);
  stream.leftSibling = stream.rightSibling = stream.child = compound::kNoStream;
  stream.startSector = 2;
  stream.sizeLow = 5000;
  compound::writeDirectoryEntry(root, sector(1));
  compound::writeDirectoryEntry(stream, sector(1) + 128);
  // The sector has room for 32 entries, so slots 2 to 31 are filled as unused. Their links need
  // kNoStream because a zero would point at entry 0.
  for (uint32_t slot = 2; slot < kSector / 128; ++slot) {
    compound::DirectoryEntryRecord unused{};
    unused.leftSibling = unused.rightSibling = unused.child = compound::kNoStream;
    compound::writeDirectoryEntry(unused, sector(1) + 128 * slot);
  }
  std::vector<uint8_t> bytes = patternBytes(5000, 9);
  // The copy runs past the end of sector 2 into sector 3, which is next in the image and next in
  // the chain: 4096 bytes in the first and 904 in the second.
  std::memcpy(sector(2), bytes.data(), bytes.size());

  ScratchFolder folder;
  std::string path = folder.file("v4.stg");
  writeFile(path, image);
  // olefile vouches for the hand-made file before the layer reads it.
  EXPECT_EQ("A 5000 " + std::to_string(checksum(bytes)) + "\n", runOlefile(kListStreams, path));
  IStorage* storage = nullptr;
  ASSERT_EQ(S_OK, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &storage));
  EXPECT_TRUE(getStream(storage, "A") == bytes);
  storage->Release();
}
