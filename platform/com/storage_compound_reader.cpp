// Reading a compound file's image into an element tree, checking every chain, size and tree
// link before it is used (see storage_compound_reader.h).
#include "storage_compound_reader.h"

#include <algorithm>
#include <vector>

#include "storage_compound_format.h"
#include "storage_compound_name.h"

namespace compound {

namespace {

// Decodes an untrusted byte image into a tree of elements. The header fixes the sector size, the
// FAT then makes regular chains readable, and the directory with the mini FAT and mini stream
// makes small streams readable; only after that can the tree be built. Each sector, mini sector
// and directory entry is claimed when it is used, so loops and shared pieces show up as a second
// claim. Damage found after the header check is thrown as CorruptFile and ends the whole read.
struct CorruptFile {};  // thrown inside the reader only; readCompoundImage turns it into a result

// Serves one read() only, since the claim tables and entry lists fill up as it runs. It borrows
// the image, which must outlive the reader.
class ImageReader {
 public:
  ImageReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  ReadResult read();

 private:
  bool readHeaderFields();
  void readFat();
  std::vector<uint32_t> followChain(uint32_t start, const std::vector<uint32_t>& table, std::vector<bool>& owned,
                                    uint64_t limit, size_t wanted);
  std::vector<uint8_t> readRegularChain(uint32_t start, uint64_t size, bool wholeChain);
  std::vector<uint8_t> readMiniChain(uint32_t start, uint64_t size);
  void readDirectory();
  void buildTree(const std::shared_ptr<Element>& root);
  void collectChildren(uint32_t top, Element& storage, std::vector<uint32_t>& storagesToVisit,
                       std::vector<std::shared_ptr<Element>>& made);
  std::shared_ptr<Element> makeElement(uint32_t id);
  uint64_t entrySize(const DirectoryEntryRecord& entry) const;
  // Does no range check, so callers must first prove index < sectorCount_. In version 3, sector 0
  // starts at byte 512, right after the header.
  const uint8_t* sector(uint32_t index) const { return bytes_ + headerArea_ + uint64_t(index) * sectorSize_; }

  const uint8_t* bytes_;
  size_t size_;
  HeaderRecord header_{};
  uint32_t sectorSize_ = 0;
  uint32_t headerArea_ = 0;
  // Whole sectors after the header; the upper bound for sector numbers and the size of
  // sectorOwned_.
  uint32_t sectorCount_ = 0;
  std::vector<uint32_t> fat_;
  std::vector<uint32_t> miniFat_;
  // One flag per sector, shared by the DIFAT, FAT, directory, mini FAT, mini stream and large
  // streams, so no two of them can use the same sector.
  std::vector<bool> sectorOwned_;
  std::vector<bool> miniSectorOwned_;
  std::vector<DirectoryEntryRecord> entries_;
  std::vector<bool> entrySeen_;
  std::vector<uint8_t> miniStream_;
};

ReadResult ImageReader::read() {
  ReadResult result;
  if (!hasCompoundSignature(bytes_, size_)) {
    result.fault = ReadFault::NotCompoundFile;
    return result;
  }
  if (!readHeaderFields()) {
    result.fault = ReadFault::InvalidHeader;
    return result;
  }
  try {
    // The order matters: readDirectory follows chains through fat_, and buildTree needs the
    // entries and mini stream that readDirectory loads.
    readFat();
    readDirectory();
    auto root = makeRootElement();
    buildTree(root);
    result.root = root;
  } catch (const CorruptFile&) {
    result.fault = ReadFault::Corrupt;
  }
  return result;
}

bool ImageReader::readHeaderFields() {
  // Copies 512 bytes without a check; the signature test in read() has already refused anything
  // shorter.
  header_ = readHeader(bytes_);
  if (header_.byteOrder != 0xFFFE || header_.miniSectorShift != 6 || header_.miniStreamCutoff != kMiniStreamCutoff)
    return false;
  if (header_.majorVersion == 3 && header_.sectorShift == 9) {
    sectorSize_ = 512;
  } else if (header_.majorVersion == 4 && header_.sectorShift == 12) {
    sectorSize_ = 4096;
  } else {
    return false;
  }
  // The header takes the first sector whatever its size.
  headerArea_ = sectorSize_;
  // A version 4 image can pass the 512-byte signature test and still end before its 4096-byte
  // header area; the subtraction below would then wrap.
  if (size_ < headerArea_) return false;
  // Only whole sectors count: a sector cut off by the end of the file is not there.
  uint64_t sectors = (size_ - headerArea_) / sectorSize_;
  // The cap keeps the special numbers, such as kEndOfChain, at or above sectorCount_, so a plain
  // range check refuses them as sector indexes.
  sectorCount_ = uint32_t(std::min<uint64_t>(sectors, kMaxRegularSector));
  sectorOwned_.assign(sectorCount_, false);
  return true;
}

void ImageReader::readFat() {
  const uint32_t fatCount = header_.fatSectorCount;
  // Bounds the reservations below by what the image can hold, before the header's count is used
  // for them.
  if (fatCount > sectorCount_) throw CorruptFile();
  std::vector<uint32_t> fatSectors;
  fatSectors.reserve(fatCount);
  for (uint32_t i = 0; i < kHeaderDifatCount && fatSectors.size() < fatCount; ++i)
    fatSectors.push_back(header_.difat[i]);
  // The rest of the list lives in DIFAT sectors, each ending with the number of the next.
  const uint32_t perDifatSector = sectorSize_ / 4 - 1;
  // With 512-byte sectors a DIFAT sector holds 127 entries and the next link at byte 508. For 200
  // FAT sectors, 109 numbers come from the header and 91 from the first DIFAT sector; for 109 or
  // fewer this link is not used.
  uint32_t difat = header_.firstDifatSector;
  while (fatSectors.size() < fatCount) {
    // The claim also ends a DIFAT chain that loops back on itself.
    if (difat >= sectorCount_ || sectorOwned_[difat]) throw CorruptFile();
    sectorOwned_[difat] = true;
    const uint8_t* entries = sector(difat);
    for (uint32_t i = 0; i < perDifatSector && fatSectors.size() < fatCount; ++i)
      fatSectors.push_back(readUint32(entries + 4 * i));
    difat = readUint32(entries + 4 * perDifatSector);
  }
  fat_.reserve(size_t(fatCount) * (sectorSize_ / 4));
  for (uint32_t index : fatSectors) {
    if (index >= sectorCount_ || sectorOwned_[index]) throw CorruptFile();
    sectorOwned_[index] = true;
    const uint8_t* entries = sector(index);
    for (uint32_t i = 0; i < sectorSize_ / 4; ++i) fat_.push_back(readUint32(entries + 4 * i));
  }
}

// Follows a chain through `table`, claiming each link in `owned`; a link beyond `limit`, a
// link claimed before (a loop, or a sector two chains share) or an early end is corruption.
// `wanted` links are taken, or the whole chain when `wanted` is SIZE_MAX.
std::vector<uint32_t> ImageReader::followChain(uint32_t start, const std::vector<uint32_t>& table,
                                               std::vector<bool>& owned, uint64_t limit, size_t wanted) {
  std::vector<uint32_t> chain;
  uint32_t link = start;
  // For a counted read the links after the last wanted one are not examined, and with `wanted` 0
  // even `start` is ignored.
  while (chain.size() < wanted) {
    if (link == kEndOfChain) {
      if (wanted == SIZE_MAX) break;
      throw CorruptFile();
    }
    // The limit keeps owned[link] and the sector data in range; the table size separately protects
    // table[link], as a table may cover fewer sectors than the image has.
    if (link >= limit || link >= table.size() || owned[link]) throw CorruptFile();
    owned[link] = true;
    chain.push_back(link);
    link = table[link];
  }
  return chain;
}

std::vector<uint8_t> ImageReader::readRegularChain(uint32_t start, uint64_t size, bool wholeChain) {
  // A size the file cannot hold is refused before anything is reserved for it.
  if (!wholeChain && size > uint64_t(sectorCount_) * sectorSize_) throw CorruptFile();
  // Rounds up: 5000 bytes in 512-byte sectors need 10, and the last one gives 392 bytes. The size
  // check above also keeps this addition from overflowing.
  size_t wanted = wholeChain ? SIZE_MAX : size_t((size + sectorSize_ - 1) / sectorSize_);
  std::vector<uint32_t> chain = followChain(start, fat_, sectorOwned_, sectorCount_, wanted);
  if (wholeChain) size = uint64_t(chain.size()) * sectorSize_;
  std::vector<uint8_t> data;
  data.reserve(size);
  for (uint32_t index : chain) {
    size_t take = size_t(std::min<uint64_t>(sectorSize_, size - data.size()));
    data.insert(data.end(), sector(index), sector(index) + take);
  }
  return data;
}

std::vector<uint8_t> ImageReader::readMiniChain(uint32_t start, uint64_t size) {
  // Counted from the mini stream actually read, in whole mini sectors, so the copy below stays
  // inside miniStream_. A 100-byte stream takes two: 64 bytes, then 36.
  const uint64_t miniSectors = miniStream_.size() / kMiniSectorSize;
  size_t wanted = size_t((size + kMiniSectorSize - 1) / kMiniSectorSize);
  if (wanted > miniSectors) throw CorruptFile();
  std::vector<uint32_t> chain = followChain(start, miniFat_, miniSectorOwned_, miniSectors, wanted);
  std::vector<uint8_t> data;
  data.reserve(size);
  for (uint32_t index : chain) {
    const uint8_t* source = miniStream_.data() + uint64_t(index) * kMiniSectorSize;
    size_t take = size_t(std::min<uint64_t>(kMiniSectorSize, size - data.size()));
    data.insert(data.end(), source, source + take);
  }
  return data;
}

// With sizeHigh 1 and sizeLow 0 a version 4 entry has 4 GiB, a version 3 entry 0 bytes.
uint64_t ImageReader::entrySize(const DirectoryEntryRecord& entry) const {
  if (sectorSize_ == kSectorSizeV3) return entry.sizeLow;
  return (uint64_t(entry.sizeHigh) << 32) | entry.sizeLow;
}

void ImageReader::readDirectory() {
  // The directory's length is taken from its chain, not from a count in the header.
  std::vector<uint8_t> directory = readRegularChain(header_.firstDirectorySector, 0, true);
  for (size_t offset = 0; offset + kDirectoryEntrySize <= directory.size(); offset += kDirectoryEntrySize)
    entries_.push_back(readDirectoryEntry(directory.data() + offset));
  if (entries_.empty() || entries_[0].type != uint8_t(EntryType::Root)) throw CorruptFile();
  entrySeen_.assign(entries_.size(), false);
  // The root counts as visited from the start, so a child or sibling link back to entry 0 is
  // corruption.
  entrySeen_[0] = true;

  // Without a mini FAT the table stays empty, and a stream of 1 to 4095 bytes is then refused as
  // corrupt.
  if (header_.firstMiniFatSector != kEndOfChain) {
    std::vector<uint8_t> miniFatBytes = readRegularChain(header_.firstMiniFatSector, 0, true);
    for (size_t offset = 0; offset + 4 <= miniFatBytes.size(); offset += 4)
      miniFat_.push_back(readUint32(miniFatBytes.data() + offset));
  }
  const DirectoryEntryRecord& root = entries_[0];
  // The root entry's start sector and size describe the mini stream, the container from which
  // small streams are cut.
  uint64_t miniStreamSize = entrySize(root);
  if (miniStreamSize > 0) miniStream_ = readRegularChain(root.startSector, miniStreamSize, false);
  miniSectorOwned_.assign(miniStream_.size() / kMiniSectorSize, false);
}

std::shared_ptr<Element> ImageReader::makeElement(uint32_t id) {
  const DirectoryEntryRecord& entry = entries_[id];
  if (entry.type != uint8_t(EntryType::Storage) && entry.type != uint8_t(EntryType::Stream)) throw CorruptFile();
  // Together with the unit count below this keeps the loop inside name[32]: 64 bytes give at most
  // 31 units.
  if (entry.nameBytes > 64 || entry.nameBytes % 2 != 0) throw CorruptFile();
  auto element = std::make_shared<Element>();
  element->type = EntryType(entry.type);
  // "Data" is stored as 10 bytes and gives 4 units. Zero is handled apart because 0 / 2 - 1 would
  // not give an empty name.
  size_t units = entry.nameBytes == 0 ? 0 : entry.nameBytes / 2 - 1;
  for (size_t i = 0; i < units && entry.name[i] != 0; ++i) element->name.push_back(char16_t(entry.name[i]));
  std::copy(std::begin(entry.clsid), std::end(entry.clsid), element->clsid);
  element->stateBits = entry.stateBits;
  element->created = (uint64_t(entry.created[1]) << 32) | entry.created[0];
  element->modified = (uint64_t(entry.modified[1]) << 32) | entry.modified[0];
  // 4096 bytes are read from regular sectors, 4095 from the mini stream. An empty stream's start
  // sector is not looked at, nor is the start or size of a storage.
  if (element->type == EntryType::Stream) {
    uint64_t size = entrySize(entry);
    if (size >= kMiniStreamCutoff)
      element->data = readRegularChain(entry.startSector, size, false);
    else if (size > 0)
      element->data = readMiniChain(entry.startSector, size);
  }
  return element;
}

// Walks one storage's red-black tree without recursion, so a crafted deep tree cannot
// exhaust the stack; an entry met twice anywhere in the file is corruption.
void ImageReader::collectChildren(uint32_t top, Element& storage, std::vector<uint32_t>& storagesToVisit,
                                  std::vector<std::shared_ptr<Element>>& made) {
  std::vector<uint32_t> pending;
  if (top != kNoStream) pending.push_back(top);
  std::vector<std::pair<uint32_t, std::shared_ptr<Element>>> found;
  while (!pending.empty()) {
    uint32_t id = pending.back();
    pending.pop_back();
    // Sibling links come straight from the file, so the range test must precede the lookup in
    // entrySeen_.
    if (id >= entries_.size() || entrySeen_[id]) throw CorruptFile();
    entrySeen_[id] = true;
    found.emplace_back(id, makeElement(id));
    const DirectoryEntryRecord& entry = entries_[id];
    if (entry.leftSibling != kNoStream) pending.push_back(entry.leftSibling);
    if (entry.rightSibling != kNoStream) pending.push_back(entry.rightSibling);
  }
  // Two elements of one storage may not share a name: lookups would see only one of them.
  std::vector<const std::u16string*> names;
  // Only pointers are sorted, so `found` keeps its ids and elements paired. After sorting, equal
  // names are neighbours: "data" and "DATA" meet and are refused.
  for (const auto& item : found) names.push_back(&item.second->name);
  std::sort(names.begin(), names.end(),
            [](const std::u16string* a, const std::u16string* b) { return compareElementNames(*a, *b) < 0; });
  for (size_t i = 1; i < names.size(); ++i)
    if (compareElementNames(*names[i - 1], *names[i]) == 0) throw CorruptFile();
  // Creation order is not stored; entry numbers are the nearest thing to it.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Both lists grow together, so an id and its element stay at the same position for buildTree. A
  // stream's child link is not followed.
  for (auto& [id, element] : found) {
    storage.addChild(element);
    if (element->isStorage()) {
      storagesToVisit.push_back(id);
      made.push_back(element);
    }
  }
}

// Takes the class id, state bits and modified time from the root entry; its name and sibling links
// are not used.
void ImageReader::buildTree(const std::shared_ptr<Element>& root) {
  const DirectoryEntryRecord& rootEntry = entries_[0];
  std::copy(std::begin(rootEntry.clsid), std::end(rootEntry.clsid), root->clsid);
  root->stateBits = rootEntry.stateBits;
  root->modified = (uint64_t(rootEntry.modified[1]) << 32) | rootEntry.modified[0];
  std::vector<uint32_t> storageIds;
  std::vector<std::shared_ptr<Element>> storages;
  collectChildren(rootEntry.child, *root, storageIds, storages);
  // Works as a stack in place of recursion. It must end, because collectChildren refuses an entry
  // it has met before and the number of entries is fixed.
  while (!storageIds.empty()) {
    uint32_t id = storageIds.back();
    auto storage = storages.back();
    storageIds.pop_back();
    storages.pop_back();
    collectChildren(entries_[id].child, *storage, storageIds, storages);
  }
}

}  // namespace

bool hasCompoundSignature(const uint8_t* bytes, size_t size) {
  // Asking for the full 512 bytes, not just the eight compared, is what lets the reader copy the
  // header afterwards. A shorter file is therefore no compound file even if its first bytes match.
  return size >= kHeaderSize && std::equal(std::begin(kSignature), std::end(kSignature), bytes);
}

// Stream contents are copied into the elements, so the tree does not depend on `bytes` after the
// return.
ReadResult readCompoundImage(const uint8_t* bytes, size_t size) { return ImageReader(bytes, size).read(); }

}  // namespace compound
