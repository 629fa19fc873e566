// Damaged and crafted compound files: each is refused with an error, never read outside the
// file, never followed round a loop.
#include "storage_compound_format.h"
#include "storage_compound_reader.h"
#include "storage_test_support.h"

using namespace storage_test;
using compound::ReadFault;

namespace {

// A file with a small stream (mini stream), a large one (regular sectors) and a storage.
std::vector<uint8_t> sampleImage(const ScratchFolder& folder) {
  std::string path = folder.file("sample.stg");
  IStorage* root = nullptr;
  // The ASSERT macros return without a value, which a function with a result does not allow, so
  // failures are recorded with EXPECT.
  EXPECT_EQ(S_OK, StgCreateDocfile(wide(path).c_str(), kCreateMode, 0, &root));
  // 100 bytes take two 64-byte mini sectors, and the 5000 below take ten regular sectors. Both
  // streams thus have chains of more than one link, which the damage cases need.
  putStream(root, "Small", patternBytes(100));
  putStream(root, "Large", patternBytes(5000));
  IStorage* box = nullptr;
  EXPECT_EQ(S_OK, root->CreateStorage(u"Box", kOpenWrite, 0, 0, &box));
  putStream(box, "Inner", patternBytes(10));
  box->Release();
  root->Release();
  return readFile(path);
}

// Finds the parts of an image by number so that a test can change them in place. It holds a copy
// of the header, so a changed header field reaches the image only through writeHeader. Offsets
// assume 512-byte sectors.
struct Layout {
  compound::HeaderRecord header;
  uint8_t* sector(std::vector<uint8_t>& image, uint32_t index) const { return image.data() + 512 + 512 * size_t(index); }
  uint8_t* fatEntry(std::vector<uint8_t>& image, uint32_t index) const {
    // A FAT sector holds 128 entries of four bytes. Entry 130 is thus in the second FAT sector, at
    // byte 8. Only FAT sectors listed in the header itself can be found this way.
    return sector(image, header.difat[index / 128]) + 4 * (index % 128);
  }
  // Directory entries lie in consecutive sectors in files the layer writes.
  uint8_t* entry(std::vector<uint8_t>& image, uint32_t id) const {
    return sector(image, header.firstDirectorySector) + 128 * size_t(id);
  }
  compound::DirectoryEntryRecord readEntry(std::vector<uint8_t>& image, uint32_t id) const {
    return compound::readDirectoryEntry(entry(image, id));
  }
  void writeEntry(std::vector<uint8_t>& image, uint32_t id, const compound::DirectoryEntryRecord& record) const {
    compound::writeDirectoryEntry(record, entry(image, id));
  }
};

// Looks through the first eight entries, which fill two directory sectors. The sample has five:
// the root, three elements and "Inner". If the name is missing, a failure is recorded and 0, the
// root's number, is returned.
uint32_t findEntry(Layout& layout, std::vector<uint8_t>& image, const std::u16string& name) {
  for (uint32_t id = 0; id < 8; ++id) {
    auto record = layout.readEntry(image, id);
    // An unused entry has a name length of 0. Subtracting the closing zero there would put the end
    // before the start, so it is left out and the name is empty.
    if (std::u16string(record.name, record.name + record.nameBytes / 2 - (record.nameBytes ? 1 : 0)) == name) return id;
  }
  ADD_FAILURE() << "no entry";
  return 0;
}

ReadFault faultOf(const std::vector<uint8_t>& image) {
  return compound::readCompoundImage(image.data(), image.size()).fault;
}

}  // namespace

// The other tests expect damaged copies to be refused, which proves something only if the
// undamaged sample is accepted.
TEST(HostileCompoundFile, TheSampleItselfReads) {
  ScratchFolder folder;
  EXPECT_EQ(ReadFault::None, faultOf(sampleImage(folder)));
}

TEST(HostileCompoundFile, EveryTruncationIsRefusedOrReadWithoutHarm) {
  ScratchFolder folder;
  std::vector<uint8_t> image = sampleImage(folder);
  // 37 shares no factor with 512, so the cuts fall at many different offsets within sectors. The
  // first cut passes an empty vector, whose data pointer may be null.
  for (size_t cut = 0; cut < image.size(); cut += 37) {
    std::vector<uint8_t> shorter(image.begin(), image.begin() + cut);
    ReadFault fault = faultOf(shorter);
    EXPECT_NE(ReadFault::None, fault) << "cut at " << cut;
  }
  // Through the interfaces: the truncated file gives an error, not a crash.
  std::string path = folder.file("truncated.stg");
  writeFile(path, std::vector<uint8_t>(image.begin(), image.begin() + image.size() / 2));
  IStorage* root = nullptr;
  EXPECT_EQ(STG_E_DOCFILECORRUPT, StgOpenStorage(wide(path).c_str(), nullptr, kOpenRead, nullptr, 0, &root));
  EXPECT_EQ(nullptr, root);
}

TEST(HostileCompoundFile, CraftedChainsSizesAndTreesAreRefused) {
  ScratchFolder folder;
  const std::vector<uint8_t> original = sampleImage(folder);
  // Each damage function changes one thing in the image and is named by what. Both arguments are
  // passed by reference, so a case can change the header copy and write it back.
  struct Case {
    const char* what;
    void (*damage)(Layout&, std::vector<uint8_t>&);
    ReadFault expected;
  } cases[] = {
      {"large stream's chain loops back to its start",
       [](Layout& l, std::vector<uint8_t>& image) {
         uint32_t start = l.readEntry(image, findEntry(l, image, u"Large")).startSector;
         // With the stream's sectors in a row, start + 3 is the fourth of its ten, so following
         // the chain leads back to the first before the length is reached.
         compound::writeUint32(start, l.fatEntry(image, start + 3));
       },
       ReadFault::Corrupt},
      {"directory chain points at itself",
       [](Layout& l, std::vector<uint8_t>& image) {
         compound::writeUint32(l.header.firstDirectorySector, l.fatEntry(image, l.header.firstDirectorySector));
       },
       ReadFault::Corrupt},
      {"mini FAT chain loops",
       [](Layout& l, std::vector<uint8_t>& image) {
         uint32_t start = l.readEntry(image, findEntry(l, image, u"Small")).startSector;
         uint8_t* miniFat = l.sector(image, l.header.firstMiniFatSector);
         // The stream needs two mini sectors, but the first now names itself as the next.
         compound::writeUint32(start, miniFat + 4 * start);
       },
       ReadFault::Corrupt},
      {"stream length past the end of the file",
       [](Layout& l, std::vector<uint8_t>& image) {
         uint32_t id = findEntry(l, image, u"Large");
         auto record = l.readEntry(image, id);
         // 900000 bytes would need 1758 sectors, while the chain still has the ten for 5000 bytes.
         record.sizeLow = 900000;
         l.writeEntry(image, id, record);
       },
       ReadFault::Corrupt},
      {"small stream longer than its mini chain",
       [](Layout& l, std::vector<uint8_t>& image) {
         uint32_t id = findEntry(l, image, u"Small");
         auto record = l.readEntry(image, id);
         // 4000 is below the 4096 cut-off, so the stream is still read from the mini stream. It
         // would need 63 mini sectors and has two.
         record.sizeLow = 4000;
         l.writeEntry(image, id, record);
       },
       ReadFault::Corrupt},
      {"mini stream size past its chain",
       [](Layout& l, std::vector<uint8_t>& image) {
         auto record = l.readEntry(image, 0);
         // In entry 0 the start and size describe the mini stream. 64000 bytes would need 125
         // sectors, far more than the three mini sectors in use take up.
         record.sizeLow = 64 * 1000;
         l.writeEntry(image, 0, record);
       },
       ReadFault::Corrupt},
      {"sector number beyond the file",
       [](Layout& l, std::vector<uint8_t>& image) {
         uint32_t id = findEntry(l, image, u"Large");
         auto record = l.readEntry(image, id);
         record.startSector = 100000;
         l.writeEntry(image, id, record);
       },
       ReadFault::Corrupt},
      {"two streams share one chain",
       [](Layout& l, std::vector<uint8_t>& image) {
         uint32_t small = findEntry(l, image, u"Small");
         uint32_t inner = findEntry(l, image, u"Inner");
         auto record = l.readEntry(image, inner);
         // "Inner" needs just one mini sector, so its length alone would fit this chain. What is
         // wrong is that "Small" already uses it.
         record.startSector = l.readEntry(image, small).startSector;
         l.writeEntry(image, inner, record);
       },
       ReadFault::Corrupt},
      {"directory tree loops back to its root",
       [](Layout& l, std::vector<uint8_t>& image) {
         auto root = l.readEntry(image, 0);
         auto top = l.readEntry(image, root.child);
         top.leftSibling = root.child;
         l.writeEntry(image, root.child, top);
       },
       ReadFault::Corrupt},
      {"sibling number beyond the directory",
       [](Layout& l, std::vector<uint8_t>& image) {
         auto root = l.readEntry(image, 0);
         auto top = l.readEntry(image, root.child);
         top.rightSibling = 5000;
         l.writeEntry(image, root.child, top);
       },
       ReadFault::Corrupt},
      {"tree reaches an unused entry",
       [](Layout& l, std::vector<uint8_t>& image) {
         auto root = l.readEntry(image, 0);
         auto top = l.readEntry(image, root.child);
         // The sample uses entries 0 to 4, so 7 is inside the directory but holds no element,
         // unlike the number in the case above.
         top.rightSibling = 7;
         l.writeEntry(image, root.child, top);
       },
       ReadFault::Corrupt},
      {"more FAT sectors than the file has",
       [](Layout& l, std::vector<uint8_t>& image) {
         l.header.fatSectorCount = 0x7FFFFFFF;
         compound::writeHeader(l.header, image.data());
       },
       ReadFault::Corrupt},
      {"DIFAT chain that loops",
       [](Layout& l, std::vector<uint8_t>& image) {
         // 200 is more than the 109 FAT sectors the header can list, so the reader has to turn to
         // the DIFAT chain.
         l.header.fatSectorCount = 200;
         l.header.firstDifatSector = 0;
         compound::writeHeader(l.header, image.data());
         // The last four bytes of a 512-byte DIFAT sector give the next one, so writing 0 at
         // offset 508 of sector 0 makes it follow itself.
         compound::writeUint32(0, l.sector(image, 0) + 508);
       },
       ReadFault::Corrupt},
      {"unknown sector size",
       [](Layout& l, std::vector<uint8_t>& image) {
         // 10 would mean 1024-byte sectors, but the format has just 9 and 12, for 512 and 4096
         // bytes.
         l.header.sectorShift = 10;
         compound::writeHeader(l.header, image.data());
       },
       ReadFault::InvalidHeader},
      {"wrong signature",
       [](Layout&, std::vector<uint8_t>& image) { image[0] = 'P'; },
       ReadFault::NotCompoundFile},
  };
  for (const Case& c : cases) {
    // Each case works on a fresh copy, so one kind of damage cannot cause the fault expected of
    // the next.
    std::vector<uint8_t> image = original;
    Layout layout{compound::readHeader(image.data())};
    c.damage(layout, image);
    EXPECT_EQ(c.expected, faultOf(image)) << c.what;
  }
}

TEST(HostileCompoundFile, ACrashedFileOpensAsCorruptThroughTheInterfaces) {
  ScratchFolder folder;
  std::vector<uint8_t> image = sampleImage(folder);
  Layout layout{compound::readHeader(image.data())};
  compound::writeUint32(layout.header.firstDirectorySector,
                        layout.fatEntry(image, layout.header.firstDirectorySector));
  std::string path = folder.file("loop.stg");
  writeFile(path, image);
  IStorage* root = nullptr;
  EXPECT_EQ(STG_E_DOCFILECORRUPT, StgOpenStorage(wide(path).c_str(), nullptr, kOpenWrite, nullptr, 0, &root));
  // The signature check answers yes for this file although opening it fails, so S_OK here does not
  // mean that the file can be opened.
  EXPECT_EQ(S_OK, StgIsStorageFile(wide(path).c_str())) << "the signature is still there";
}
