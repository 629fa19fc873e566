// Writing an element tree as a version 3 compound file (see storage_compound_writer.h).
#include "storage_compound_writer.h"

#include <algorithm>
#include <cstring>

#include "storage_compound_format.h"
#include "storage_compound_name.h"

namespace compound {

namespace {

// A FAT entry is four bytes, so a 512-byte sector holds 128 of them.
constexpr uint32_t kEntriesPerFatSector = kSectorSizeV3 / 4;
// The last slot of a DIFAT sector links to the next one, which leaves 127 for FAT sector numbers.
constexpr uint32_t kEntriesPerDifatSector = kEntriesPerFatSector - 1;

// Rounds up: 513 bytes in units of 512 give 2, and 0 bytes give 0, so an empty part takes no
// sector.
uint32_t sectorsFor(uint64_t bytes, uint32_t unit) { return uint32_t((bytes + unit - 1) / unit); }

// One directory entry in the making; its index in placed_ is its entry number. The element is
// borrowed from the tree, which must outlive the writer. The links start as "none" and are filled
// in by linkStorage, the start sector by write.
struct Placed {
  const Element* element;
  uint32_t startSector = kEndOfChain;
  uint32_t left = kNoStream;
  uint32_t right = kNoStream;
  uint32_t child = kNoStream;
  EntryColor color = EntryColor::Black;
};

// Builds one image from one tree and is used once: write appends to placed_ and firstChild_, which
// are expected to start empty. The two vectors grow together, so an entry number indexes both.
class ImageWriter {
 public:
  explicit ImageWriter(const Element& root) : root_(root) {}
  std::vector<uint8_t> write();

 private:
  void numberEntries();
  uint32_t buildTree(std::vector<uint32_t>& sortedIds, size_t begin, size_t end, int depth, int redDepth);
  void linkStorage(uint32_t storageId);
  void chain(uint32_t first, uint32_t count, std::vector<uint32_t>& table) const;
  DirectoryEntryRecord entryRecord(const Placed& placed) const;

  const Element& root_;
  std::vector<Placed> placed_;
  std::vector<uint32_t> firstChild_;  // per entry: index in placed_ of its first child
};

void ImageWriter::numberEntries() {
  // Breadth first: a storage's children take consecutive numbers in creation order, so the
  // numbers of the root's elements show the order they were made in.
  placed_.push_back({&root_});
  firstChild_.push_back(0);
  // The vector is its own queue: the loop also visits the entries it appends. For a root holding
  // storage A (with X in it) and then stream B, the numbers are root 0, A 1, B 2, X 3.
  for (size_t id = 0; id < placed_.size(); ++id) {
    // The element's pointer is taken out by value because the pushes below may move placed_.
    const Element* element = placed_[id].element;
    if (!element->isStorage()) continue;
    // The children are about to be pushed back to back, so this index and the child count are
    // enough to find them all. An empty storage also gets an index here, but linkStorage then
    // never uses it.
    firstChild_[id] = uint32_t(placed_.size());
    for (const auto& child : element->children) {
      placed_.push_back({child.get()});
      firstChild_.push_back(0);
    }
  }
}

// A tree built by halving a sorted range has every level full but possibly the last; making
// exactly the nodes of an incomplete last level red gives every path the same black count and
// no red node a red child.
uint32_t ImageWriter::buildTree(std::vector<uint32_t>& sortedIds, size_t begin, size_t end, int depth, int redDepth) {
  if (begin >= end) return kNoStream;
  // For five sorted names the top is index 2, its children are 1 and 4, and below them hang 0 and
  // 3. With redDepth 2 just those last two are red.
  size_t middle = begin + (end - begin) / 2;
  uint32_t id = sortedIds[middle];
  placed_[id].color = depth == redDepth ? EntryColor::Red : EntryColor::Black;
  placed_[id].left = buildTree(sortedIds, begin, middle, depth + 1, redDepth);
  placed_[id].right = buildTree(sortedIds, middle + 1, end, depth + 1, redDepth);
  return id;
}

// Turns one storage's run of children into its search tree. It needs the numbers from
// numberEntries and sorts only a list of them, so the entries themselves keep creation order.
void ImageWriter::linkStorage(uint32_t storageId) {
  const Element& storage = *placed_[storageId].element;
  std::vector<uint32_t> ids;
  for (uint32_t i = 0; i < storage.children.size(); ++i) ids.push_back(firstChild_[storageId] + i);
  std::sort(ids.begin(), ids.end(), [this](uint32_t a, uint32_t b) {
    return compareElementNames(placed_[a].element->name, placed_[b].element->name) < 0;
  });
  // Counts the levels that are completely filled. Five children fill 2 levels (3 nodes) and leave
  // 2 nodes over, so depth 2 is red. Three children fill 2 levels exactly, and redDepth becomes
  // -1, which matches no depth. With no children the count stays 0 and the child link becomes
  // kNoStream.
  int fullLevels = 0;
  while ((size_t(2) << fullLevels) - 1 <= ids.size()) ++fullLevels;
  bool lastLevelIncomplete = ((size_t(1) << fullLevels) - 1) != ids.size();
  int redDepth = lastLevelIncomplete ? fullLevels : -1;
  placed_[storageId].child = buildTree(ids, 0, ids.size(), 0, redDepth);
}

// Links a run of consecutive sectors: first 5 and count 3 write 6 into slot 5, 7 into slot 6 and
// the end mark into slot 7. A count of 0 writes nothing. It serves the FAT and the mini FAT alike.
void ImageWriter::chain(uint32_t first, uint32_t count, std::vector<uint32_t>& table) const {
  for (uint32_t i = 0; i < count; ++i) table[first + i] = i + 1 < count ? first + i + 1 : kEndOfChain;
}

DirectoryEntryRecord ImageWriter::entryRecord(const Placed& placed) const {
  DirectoryEntryRecord record{};
  const Element& element = *placed.element;
  for (size_t i = 0; i < element.name.size() && i < kMaxNameUnits; ++i) record.name[i] = element.name[i];
  // The length is in bytes and includes the terminating zero, so the ten units of "Root Entry"
  // give 22. The terminator itself comes from the zeroed record.
  record.nameBytes = uint16_t((std::min<size_t>(element.name.size(), kMaxNameUnits) + 1) * 2);
  record.type = uint8_t(element.type);
  record.color = uint8_t(placed.color);
  record.leftSibling = placed.left;
  record.rightSibling = placed.right;
  record.child = placed.child;
  std::memcpy(record.clsid, element.clsid, sizeof record.clsid);
  record.stateBits = element.stateBits;
  // Creation time is written for plain storages only, while the root still gets its modification
  // time below. Each 64-bit time is split with the low half first.
  if (element.type == EntryType::Storage) {
    record.created[0] = uint32_t(element.created);
    record.created[1] = uint32_t(element.created >> 32);
  }
  if (element.type != EntryType::Stream) {
    record.modified[0] = uint32_t(element.modified);
    record.modified[1] = uint32_t(element.modified >> 32);
  }
  // A storage has no data of its own. The root passes through here with the start of the mini
  // stream.
  record.startSector = element.type == EntryType::Storage ? 0 : placed.startSector;
  return record;
}

std::vector<uint8_t> ImageWriter::write() {
  // Numbers must exist for the whole tree before any storage is linked, because links are entry
  // numbers.
  numberEntries();
  for (uint32_t id = 0; id < placed_.size(); ++id)
    if (placed_[id].element->isStorage()) linkStorage(id);

  // Sizes of every part, in sectors.
  uint32_t miniSectors = 0;
  uint32_t largeSectors = 0;
  // This pass only counts. The placing loop further down must use the same cutoff and rounding, or
  // streams would run into the parts laid out after them.
  for (const Placed& p : placed_) {
    if (p.element->type != EntryType::Stream) continue;
    uint64_t size = p.element->data.size();
    if (size == 0) continue;
    if (size < kMiniStreamCutoff)
      miniSectors += sectorsFor(size, kMiniSectorSize);
    else
      largeSectors += sectorsFor(size, kSectorSizeV3);
  }
  // Mini sectors are packed across stream borders, so rounding to whole sectors happens once for
  // all of them and not per stream.
  const uint32_t miniStreamSectors = sectorsFor(uint64_t(miniSectors) * kMiniSectorSize, kSectorSizeV3);
  const uint32_t directorySectors = sectorsFor(uint64_t(placed_.size()) * kDirectoryEntrySize, kSectorSizeV3);
  const uint32_t miniFatSectors = sectorsFor(uint64_t(miniSectors) * 4, kSectorSizeV3);
  const uint32_t contentSectors = miniStreamSectors + largeSectors + directorySectors + miniFatSectors;
  // The FAT must also describe its own sectors and the DIFAT's: grow both until they fit.
  uint32_t fatSectors = 0;
  uint32_t difatSectors = 0;
  // Adding FAT sectors can itself call for another. With 128 content sectors the first round finds
  // 1, the second counts 129 sectors and finds 2, and the third counts 130, still finds 2 and
  // stops. The needs never shrink as the total grows, so the loop settles.
  for (;;) {
    uint32_t total = contentSectors + fatSectors + difatSectors;
    uint32_t neededFat = sectorsFor(total, kEntriesPerFatSector);
    uint32_t neededDifat =
        neededFat > kHeaderDifatCount ? sectorsFor(neededFat - kHeaderDifatCount, kEntriesPerDifatSector) : 0;
    if (neededFat == fatSectors && neededDifat == difatSectors) break;
    fatSectors = neededFat;
    difatSectors = neededDifat;
  }
  const uint32_t totalSectors = contentSectors + fatSectors + difatSectors;

  // Entries start as free, so the slots past the last sector of the file need no further work.
  std::vector<uint32_t> fat(size_t(fatSectors) * kEntriesPerFatSector, kFreeSector);
  std::vector<uint32_t> miniFat(size_t(miniFatSectors) * kEntriesPerFatSector, kFreeSector);
  // The zero fill also pads the tail of each stream's last sector.
  std::vector<uint8_t> image(kHeaderSize + size_t(totalSectors) * kSectorSizeV3, 0);
  // Sector numbers count from the end of the header: with a 512-byte header, sector 2 begins at
  // byte 1536.
  auto sectorAt = [&image](uint32_t index) { return image.data() + kHeaderSize + size_t(index) * kSectorSizeV3; };

  // Mini stream, then the large streams.
  uint32_t nextMini = 0;
  uint32_t nextSector = miniStreamSectors;
  for (Placed& p : placed_) {
    // An empty stream takes no sector and keeps kEndOfChain as its start.
    if (p.element->type != EntryType::Stream || p.element->data.empty()) continue;
    const std::vector<uint8_t>& data = p.element->data;
    if (data.size() < kMiniStreamCutoff) {
      uint32_t count = sectorsFor(data.size(), kMiniSectorSize);
      // For a small stream this is a mini sector number, chained in the mini FAT; for a large one
      // below it is a file sector number, chained in the FAT. A reader tells them apart by the
      // stream's size.
      p.startSector = nextMini;
      chain(nextMini, count, miniFat);
      // The mini stream lies in consecutive sectors from sector 0, so a plain byte offset reaches
      // any mini sector.
      std::memcpy(sectorAt(0) + size_t(nextMini) * kMiniSectorSize, data.data(), data.size());
      nextMini += count;
    } else {
      uint32_t count = sectorsFor(data.size(), kSectorSizeV3);
      p.startSector = nextSector;
      chain(nextSector, count, fat);
      std::memcpy(sectorAt(nextSector), data.data(), data.size());
      nextSector += count;
    }
  }
  if (miniStreamSectors > 0) {
    // The root entry stands for the mini stream. Without one it keeps kEndOfChain.
    placed_[0].startSector = 0;
    chain(0, miniStreamSectors, fat);
  }

  const uint32_t firstDirectory = miniStreamSectors + largeSectors;
  chain(firstDirectory, directorySectors, fat);
  const uint32_t firstMiniFat = firstDirectory + directorySectors;
  chain(firstMiniFat, miniFatSectors, fat);
  const uint32_t firstFat = firstMiniFat + miniFatSectors;
  const uint32_t firstDifat = firstFat + fatSectors;
  // The sectors of the FAT and DIFAT carry their own marks and no chain; they are found through
  // the header's list and the DIFAT links.
  for (uint32_t i = 0; i < fatSectors; ++i) fat[firstFat + i] = kFatSector;
  for (uint32_t i = 0; i < difatSectors; ++i) fat[firstDifat + i] = kDifatSector;

  // Directory: every slot of its last sector not taken is an unused entry.
  for (uint32_t slot = 0; slot < directorySectors * (kSectorSizeV3 / kDirectoryEntrySize); ++slot) {
    DirectoryEntryRecord record{};
    if (slot < placed_.size()) {
      record = entryRecord(placed_[slot]);
      // The root's size is that of the mini sectors in use, not of the sectors they fill: 3 mini
      // sectors of 64 bytes give 192.
      if (slot == 0) record.sizeLow = miniSectors * kMiniSectorSize;
      else if (placed_[slot].element->type == EntryType::Stream)
        record.sizeLow = uint32_t(placed_[slot].element->data.size());
    } else {
      // A zero link would name entry 0, the root, so unused slots need the explicit "none".
      record.leftSibling = record.rightSibling = record.child = kNoStream;
    }
    writeDirectoryEntry(record, sectorAt(firstDirectory) + size_t(slot) * kDirectoryEntrySize);
  }
  for (size_t i = 0; i < miniFat.size(); ++i) writeUint32(miniFat[i], sectorAt(firstMiniFat) + 4 * i);
  for (size_t i = 0; i < fat.size(); ++i) writeUint32(fat[i], sectorAt(firstFat) + 4 * i);

  HeaderRecord header{};
  std::memcpy(header.signature, kSignature, sizeof kSignature);
  header.minorVersion = 0x3E;
  header.majorVersion = 3;
  header.byteOrder = 0xFFFE;
  // Sizes are stored as powers of two: 1 << 9 is 512, and 1 << 6 below is 64. They must agree with
  // the constants used for the layout.
  header.sectorShift = 9;
  header.miniSectorShift = 6;
  header.fatSectorCount = fatSectors;
  header.firstDirectorySector = firstDirectory;
  header.miniStreamCutoff = kMiniStreamCutoff;
  header.firstMiniFatSector = miniFatSectors > 0 ? firstMiniFat : kEndOfChain;
  header.miniFatSectorCount = miniFatSectors;
  header.firstDifatSector = difatSectors > 0 ? firstDifat : kEndOfChain;
  header.difatSectorCount = difatSectors;
  std::fill(std::begin(header.difat), std::end(header.difat), kFreeSector);
  // FAT sector numbers: the first 109 in the header, the rest in the DIFAT sectors.
  for (uint32_t i = 0; i < fatSectors; ++i) {
    uint32_t fatSector = firstFat + i;
    if (i < kHeaderDifatCount) {
      header.difat[i] = fatSector;
      continue;
    }
    // FAT sector 236 has position 127, which lands in slot 0 of the second DIFAT sector.
    uint32_t position = i - kHeaderDifatCount;
    uint8_t* difat = sectorAt(firstDifat + position / kEntriesPerDifatSector);
    writeUint32(fatSector, difat + 4 * (position % kEntriesPerDifatSector));
  }
  for (uint32_t d = 0; d < difatSectors; ++d) {
    uint8_t* difat = sectorAt(firstDifat + d);
    // With 300 FAT sectors, 191 are left past the header: the first DIFAT sector uses 127 slots
    // and the second 64, whose other 63 are marked free.
    uint32_t used = std::min(kEntriesPerDifatSector, fatSectors - kHeaderDifatCount - d * kEntriesPerDifatSector);
    for (uint32_t i = used; i < kEntriesPerDifatSector; ++i) writeUint32(kFreeSector, difat + 4 * i);
    writeUint32(d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain, difat + 4 * kEntriesPerDifatSector);
  }
  writeHeader(header, image.data());
  return image;
}

}  // namespace

std::vector<uint8_t> writeCompoundImage(const Element& root) { return ImageWriter(root).write(); }

}  // namespace compound
