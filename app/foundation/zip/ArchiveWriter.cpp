// ArchiveWriter: zip records, item data and the central directory.
#include "ArchiveWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>

#include "ArchiveResultCode.h"
#include "timeapi.h"

namespace {

// The record structs below are copied to the archive byte for byte, so the order of bytes in
// memory has to be the order the zip format wants, which is little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "zip records are written as little-endian images");

#pragma pack(push, 1)
// Packing matters here: crc starts at offset 14, so natural alignment would push it to 16 and grow
// the struct from 30 to 32 bytes, shifting the fields after it.
struct LocalFileHeader {
  uint32_t signature;
  uint16_t versionNeeded;
  uint16_t flags;
  uint16_t method;
  uint16_t time;
  uint16_t date;
  uint32_t crc;
  uint32_t compressedSize;
  uint32_t uncompressedSize;
  uint16_t nameLength;
  uint16_t extraLength;
};
struct CentralDirectoryHeader {
  uint32_t signature;
  uint16_t versionMadeBy;
  uint16_t versionNeeded;
  uint16_t flags;
  uint16_t method;
  uint16_t time;
  uint16_t date;
  uint32_t crc;
  uint32_t compressedSize;
  uint32_t uncompressedSize;
  uint16_t nameLength;
  uint16_t extraLength;
  uint16_t commentLength;
  uint16_t diskNumberStart;
  uint16_t internalAttributes;
  uint32_t externalAttributes;
  uint32_t localHeaderOffset;
};
// Written straight after the data of an encrypted item, whose local header is not rewritten and so
// still lacks the final CRC.
struct DataDescriptor {
  uint32_t signature;
  uint32_t crc;
  uint32_t compressedSize;
  uint32_t uncompressedSize;
};
struct EndOfCentralDirectory {
  uint32_t signature;
  uint16_t thisDisk;
  uint16_t directoryDisk;
  uint16_t entriesOnThisDisk;
  uint16_t totalEntries;
  uint32_t directorySize;
  uint32_t directoryOffset;
  uint16_t commentLength;
};
// The extended timestamp ("UT"): all three times locally, the modification time centrally.
struct LocalTimestampExtra {
  uint16_t tag;
  uint16_t dataSize;
  uint8_t flags;
  uint32_t modificationTime;
  uint32_t accessTime;
  uint32_t creationTime;
};
// Shorter than the local form by the two times left out: 5 bytes of data after tag and size,
// against 13 in the local header.
struct CentralTimestampExtra {
  uint16_t tag;
  uint16_t dataSize;
  uint8_t flags;
  uint32_t modificationTime;
};
#pragma pack(pop)
static_assert(sizeof(LocalFileHeader) == 30, "local file header is 30 bytes");
static_assert(sizeof(CentralDirectoryHeader) == 46, "central directory header is 46 bytes");
static_assert(sizeof(DataDescriptor) == 16, "data descriptor is 16 bytes");
static_assert(sizeof(EndOfCentralDirectory) == 22, "end of central directory record is 22 bytes");
static_assert(sizeof(LocalTimestampExtra) == 17, "local extended timestamp is 17 bytes");
static_assert(sizeof(CentralTimestampExtra) == 9, "central extended timestamp is 9 bytes");

constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kDataDescriptorSignature = 0x08074B50;
constexpr uint32_t kEndOfDirectorySignature = 0x06054B50;
constexpr uint16_t kVersionMadeBy = 0x0B17;  // NTFS host, version 2.3
constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;
constexpr uint16_t kEncryptedFlag = 0x0001;
constexpr uint16_t kDataDescriptorFlag = 0x0008;
constexpr uint16_t kExtendedTimestampTag = 0x5455;
constexpr uint8_t kAllThreeTimes = 7;
// Compared with >= throughout, so a size or offset of exactly 0xFFFFFFFF is refused too; the zip
// format reserves that value to point to a zip64 record.
constexpr uint64_t kZip32Limit = 0xFFFFFFFFull;
constexpr size_t kMaxItems = 0xFFFF;
// Checked before a name is taken, so the 16-bit nameLength fields can never overflow.
constexpr size_t kMaxItemNameLength = MAX_PATH - 1;
// File times count 100-nanosecond ticks from 1601; this is the tick count at the start of 1970.
constexpr uint64_t kUnixEpochAsFileTime = 116444736000000000ULL;
constexpr uint64_t kFileTimeTicksPerSecond = 10000000ULL;
// 1980-01-01 00:00, the earliest MS-DOS time.
constexpr uint16_t kEarliestDosDate = (1 << 5) | 1;

// Extensions of data that is compressed already and is therefore stored.
const char* const kStoredExtensions[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};

// Signatures that mark an executable, found through the header offset of an MZ header.
constexpr uint16_t kMzSignature = 0x5A4D;
// Compared with the first two bytes found at the header offset, while kPeSignature needs all four.
constexpr uint16_t kExecutableWordSignatures[] = {0x5A4D, 0x454E, 0x454C};
constexpr uint32_t kPeSignature = 0x00004550;
constexpr uint32_t kMzHeaderOffsetField = 0x3C;
constexpr uint64_t kSmallestExecutableCandidate = 40;

// The loop stops at the end of the shorter string; the last comparison is then true only if both
// have ended. For ".gzip" against ".gz" it compares 'i' with the terminator and gives false.
bool equalsIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

// Works on the text from the last dot to the end of the whole item name, path included.
// "a.b/data.GZ" gives ".GZ" and is stored, whereas "a.zip/readme" gives ".zip/readme", matches
// nothing and is deflated.
uint16_t methodForName(const std::string& name) {
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return kMethodDeflated;
  for (const char* extension : kStoredExtensions)
    if (equalsIgnoringCase(name.c_str() + dot, extension)) return kMethodStored;
  return kMethodDeflated;
}

uint32_t unixSecondsOf(const FILETIME& time) {
  uint64_t ticks = (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  // Times before 1970 become 0; without this test the unsigned subtraction below would wrap to a
  // huge value.
  if (ticks < kUnixEpochAsFileTime) return 0;
  return static_cast<uint32_t>((ticks - kUnixEpochAsFileTime) / kFileTimeTicksPerSecond);
}

// The MS-DOS date and time of a UTC file time, in local time.
void dosDateTimeOf(const FILETIME& utc, uint16_t& date, uint16_t& time) {
  FILETIME local{};
  WORD dosDate = 0, dosTime = 0;
  // The conversion fails for dates an MS-DOS date cannot hold, such as those before 1980, so the
  // caller still gets a valid date from the other branch.
  if (FileTimeToLocalFileTime(&utc, &local) && FileTimeToDosDateTime(&local, &dosDate, &dosTime)) {
    date = dosDate;
    time = dosTime;
  } else {
    date = kEarliestDosDate;
    time = 0;
  }
}

// Moves the file pointer and leaves it behind the bytes read, so whoever reads the file in
// sequence afterwards must rewind it. A short read counts as failure.
bool readAt(HANDLE file, uint64_t offset, void* buffer, DWORD count) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  DWORD got = 0;
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && ReadFile(file, buffer, count, &got, nullptr) &&
         got == count;
}

// Judged from the file's first bytes: an MZ header whose header offset leads to one of the
// executable signatures.
bool looksExecutable(HANDLE file, uint64_t size) {
  // The header offset is a 4-byte field at 0x3C, so a file needs at least 64 bytes to contain it.
  if (size <= kSmallestExecutableCandidate || size < kMzHeaderOffsetField + 4) return false;
  uint16_t magic = 0;
  uint32_t headerOffset = 0;
  // The offset comes from the file and may be anything. It is widened to 64 bits before 4 is
  // added, as 0xFFFFFFFE + 4 would wrap to 2 in 32 bits and pass the size test.
  if (!readAt(file, 0, &magic, sizeof magic) || magic != kMzSignature ||
      !readAt(file, kMzHeaderOffsetField, &headerOffset, sizeof headerOffset) || uint64_t(headerOffset) + 4 > size)
    return false;
  uint32_t signature = 0;
  if (!readAt(file, headerOffset, &signature, sizeof signature)) return false;
  if (signature == kPeSignature) return true;
  for (uint16_t word : kExecutableWordSignatures)
    if (static_cast<uint16_t>(signature) == word) return true;
  return false;
}

}  // namespace

ArchiveWriter::ArchiveWriter() = default;

// Only releases the handles. The central directory is written by Close alone, so a writer
// destroyed without it leaves a file with no directory.
ArchiveWriter::~ArchiveWriter() {
  closeSource();
  if (ownsOutput_ && output_ != INVALID_HANDLE_VALUE) CloseHandle(output_);
}

bool ArchiveWriter::Create(const char* archivePath, const char* password) {
  if (!archivePath) return false;
  // Null and the empty string both mean no encryption.
  if (password && *password) {
    hasPassword_ = true;
    password_ = password;
  }
  // CREATE_ALWAYS empties an existing file of that name, and the share mode of 0 keeps others from
  // opening it while it is being written.
  output_ = CreateFileA(archivePath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output_ == INVALID_HANDLE_VALUE) return false;
  ownsOutput_ = true;
  canSeek_ = true;
  startOffset_ = 0;
  // This is the compressor's output buffer, handed over in deflateInput; it must have its size
  // before the first item is added.
  copyBuffer_.resize(kCopyBufferSize);
  return true;
}

// Every append to the archive goes through here, which keeps bytesWritten_ equal to the end of the
// archive; item and directory offsets are taken from that count. The first failure is kept in
// lastError_, and addItem then refuses further items.
bool ArchiveWriter::writeArchive(const void* data, size_t count) {
  const void* bytes = data;
  if (encrypting_) {
    // Encrypts a copy, because the data may belong to the caller's const buffer. The cipher's
    // state advances with each byte, so data has to pass through in archive order and exactly
    // once.
    encryptionBuffer_.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + count);
    cipher_->Encrypt(encryptionBuffer_.data(), count);
    bytes = encryptionBuffer_.data();
  }
  DWORD written = 0;
  if (!WriteFile(output_, bytes, static_cast<DWORD>(count), &written, nullptr) || written != count) {
    if (!lastError_) lastError_ = ArchiveWriteFailed;
    return false;
  }
  bytesWritten_ += count;
  return true;
}

// The local header, name and extra field of an entry as its fields stand now.
std::vector<uint8_t> ArchiveWriter::localHeaderImage(const Entry& entry) {
  LocalFileHeader header{kLocalHeaderSignature,
                         kVersionNeeded,
                         entry.flags,
                         entry.method,
                         entry.dosTime,
                         entry.dosDate,
                         entry.crc,
                         entry.compressedSize,
                         entry.uncompressedSize,
                         static_cast<uint16_t>(entry.name.size()),
                         sizeof(LocalTimestampExtra)};
  LocalTimestampExtra extra{kExtendedTimestampTag, sizeof(LocalTimestampExtra) - 4, kAllThreeTimes,
                            entry.modificationTime, entry.accessTime, entry.creationTime};
  // The length depends on the name alone: "a.txt" gives 30 + 5 + 17 = 52 bytes. rewriteLocalHeader
  // relies on this to overwrite the first header without touching the item data behind it.
  std::vector<uint8_t> image(sizeof header + entry.name.size() + sizeof extra);
  std::memcpy(image.data(), &header, sizeof header);
  std::memcpy(image.data() + sizeof header, entry.name.data(), entry.name.size());
  std::memcpy(image.data() + sizeof header + entry.name.size(), &extra, sizeof extra);
  return image;
}

// Goes back to the entry's local header, writes it again with the final values and returns
// to the end of the archive.
uint32_t ArchiveWriter::rewriteLocalHeader(const Entry& entry) {
  std::vector<uint8_t> image = localHeaderImage(entry);
  LARGE_INTEGER headerPosition{}, zero{};
  headerPosition.QuadPart = static_cast<LONGLONG>(entry.localHeaderOffset);
  // The write below bypasses writeArchive on purpose: it replaces bytes already counted in
  // bytesWritten_, and a header is never encrypted.
  if (!canSeek_ || !SetFilePointerEx(output_, headerPosition, nullptr, FILE_BEGIN)) return ArchiveCannotSeek;
  DWORD written = 0;
  bool wrote = WriteFile(output_, image.data(), static_cast<DWORD>(image.size()), &written, nullptr) &&
               written == image.size();
  // Done even when the write failed, and before its result is returned: the next append would
  // otherwise land inside this item.
  if (!SetFilePointerEx(output_, zero, nullptr, FILE_END)) return ArchiveCannotSeek;
  return wrote ? ArchiveSuccess : ArchiveWriteFailed;
}

// Opens the file and fills the entry's attributes and times. Each failure path after the open
// closes the file, and as nothing has been written yet and lastError_ stays clear, the caller may
// go on with other items.
uint32_t ArchiveWriter::openSource(const char* sourcePath, Entry& entry) {
  // A fresh state sets the CRC and the byte counts back to 0 for the new item.
  input_ = CurrentInput{};
  input_.file = CreateFileA(sourcePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (input_.file == INVALID_HANDLE_VALUE) return ArchiveCannotOpenOrCreate;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(input_.file, &information)) {
    closeSource();
    return ArchiveCannotOpenOrCreate;
  }
  input_.size = (uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  input_.sizeKnown = true;
  input_.attributes = information.dwFileAttributes;
  // Without the zip64 extensions sizes are 32-bit: a larger source would give a corrupt item.
  if (input_.size >= kZip32Limit) {
    closeSource();
    return ArchiveTooLarge;
  }

  const DWORD attributes = input_.attributes;
  bool folder = attributes & FILE_ATTRIBUTE_DIRECTORY;
  bool readOnly = attributes & FILE_ATTRIBUTE_READONLY;
  // The low bits are the file's own attributes, limited to the five named; the upper ones depend
  // on whether it is a folder, read-only or executable. A writable, non-executable file with the
  // archive bit gives 0x81800020, the same value openMemorySource uses.
  entry.externalAttributes =
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                     FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE)) |
      (folder ? 0x40000000u : 0x80000000u) | 0x01000000u | (readOnly ? 0 : 0x00800000u) |
      (!folder && looksExecutable(input_.file, input_.size) ? 0x00400000u : 0);
  entry.accessTime = unixSecondsOf(information.ftLastAccessTime);
  entry.modificationTime = unixSecondsOf(information.ftLastWriteTime);
  entry.creationTime = unixSecondsOf(information.ftCreationTime);
  dosDateTimeOf(information.ftLastWriteTime, entry.dosDate, entry.dosTime);

  // looksExecutable may have moved the file pointer; without this rewind the copy would start in
  // the middle of the file.
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(input_.file, start, nullptr, FILE_BEGIN)) {
    closeSource();
    return ArchiveCannotOpenOrCreate;
  }
  return ArchiveSuccess;
}

// A memory block is described as a plain file written now: archive bit, writable.
uint32_t ArchiveWriter::openMemorySource(const void* data, size_t size, Entry& entry) {
  input_ = CurrentInput{};
  // A null pointer is accepted only together with size 0.
  if (!data && size > 0) return ArchiveFaultyArguments;
  if (size >= kZip32Limit) return ArchiveTooLarge;
  // The block is not copied: it is read piece by piece while addItem runs and has to stay valid
  // until then.
  input_.memory = static_cast<const uint8_t*>(data);
  input_.size = size;
  input_.sizeKnown = true;
  input_.attributes = FILE_ATTRIBUTE_ARCHIVE;
  entry.externalAttributes = FILE_ATTRIBUTE_ARCHIVE | 0x80000000u | 0x01000000u | 0x00800000u;
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  entry.accessTime = entry.modificationTime = entry.creationTime = unixSecondsOf(now);
  dosDateTimeOf(now, entry.dosDate, entry.dosTime);
  return ArchiveSuccess;
}

// Leaves the counts, the CRC and the size in input_ alone, since addItem still needs them after
// closing. Calling it twice does no harm.
void ArchiveWriter::closeSource() {
  input_.memory = nullptr;
  if (input_.file != INVALID_HANDLE_VALUE) CloseHandle(input_.file);
  input_.file = INVALID_HANDLE_VALUE;
}

// One piece of the source; 0 at its end or when a read fails (the size check then tells).
uint32_t ArchiveWriter::readInput(uint8_t* destination, uint32_t capacity) {
  DWORD got = 0;
  // A single call gives at most 16384 bytes however much room is offered, so callers have to loop
  // until 0.
  DWORD wanted = std::min<uint32_t>(capacity, kCopyBufferSize);
  if (input_.memory) {
    got = static_cast<DWORD>(std::min<uint64_t>(wanted, input_.size - input_.bytesRead));
    std::memcpy(destination, input_.memory + input_.bytesRead, got);
  } else if (!ReadFile(input_.file, destination, wanted, &got, nullptr)) {
    return 0;
  }
  // The CRC and the count cover the plain bytes, before compression and encryption, as the zip
  // format requires.
  input_.crc = static_cast<uint32_t>(crc32(input_.crc, destination, got));
  input_.bytesRead += got;
  return got;
}

// Does not tell a failed read from the end of the source; addItem finds out by comparing bytesRead
// with the expected size.
uint32_t ArchiveWriter::copyStored() {
  std::vector<uint8_t> piece(kCopyBufferSize);
  for (;;) {
    uint32_t got = readInput(piece.data(), static_cast<uint32_t>(piece.size()));
    if (got == 0) return ArchiveSuccess;
    if (!writeArchive(piece.data(), got)) return ArchiveWriteFailed;
    input_.compressedSize += got;
  }
}

uint32_t ArchiveWriter::deflateInput(Entry& entry) {
  // One engine serves all deflated items; it is created with the first, and the calls below set it
  // up anew for each.
  if (!compressor_) compressor_ = std::make_unique<DeflateEngine>();
  // The callback cannot report a failure to the engine, which keeps on compressing. writeArchive
  // records it in lastError_, and that is checked once Compress returns.
  compressor_->SetUpBitOutput(copyBuffer_.data(), copyBuffer_.size(), [this](const uint8_t* data, size_t count) {
    if (writeArchive(data, count)) input_.compressedSize += count;
  });
  compressor_->InitTrees();
  // Sets the compression level bits in the entry's flags, so it has to run before addItem takes
  // dataFlags from them.
  compressor_->InitMatcher(&entry.flags);
  compressor_->Compress([this](uint8_t* destination, uint32_t capacity) { return readInput(destination, capacity); });
  // A write error comes first, because it ends the use of the whole archive, while a compressor
  // error concerns this item only.
  if (lastError_) return lastError_;
  return compressor_->Error() ? ArchiveCompressionFailed : ArchiveSuccess;
}

uint32_t ArchiveWriter::AddFile(const char* itemName, const char* sourcePath) {
  if (!sourcePath) return ArchiveFaultyArguments;
  return addItem(itemName, sourcePath, nullptr, 0);
}

uint32_t ArchiveWriter::AddMemory(const char* itemName, const void* data, size_t size) {
  return addItem(itemName, nullptr, data, size);
}

// One item from the file at sourcePath, or from the memory block when there is no path.
uint32_t ArchiveWriter::addItem(const char* itemName, const char* sourcePath, const void* data, size_t size) {
  if (lastError_) return ArchiveWriterFailedBefore;
  if (centralDirectoryWritten_) return ArchiveDirectoryWritten;
  if (!itemName || !*itemName || std::strlen(itemName) > kMaxItemNameLength) return ArchiveFaultyArguments;
  // Keeps the item's start offset within 32 bits, so the cast for localHeaderOffset below loses
  // nothing.
  if (entries_.size() >= kMaxItems || bytesWritten_ + startOffset_ >= kZip32Limit) return ArchiveTooLarge;

  Entry entry;
  entry.name = itemName;
  std::replace(entry.name.begin(), entry.name.end(), '\\', '/');
  entry.method = methodForName(entry.name);
  if (uint32_t result = sourcePath ? openSource(sourcePath, entry) : openMemorySource(data, size, entry))
    return result;

  entry.localHeaderOffset = static_cast<uint32_t>(bytesWritten_ + startOffset_);
  // The first header announces a data descriptor for every item, because the CRC is not known yet.
  // Without a password the flag goes again when the header is rewritten.
  entry.flags = kDataDescriptorFlag | (hasPassword_ ? kEncryptedFlag : 0);
  entry.uncompressedSize = static_cast<uint32_t>(input_.size);
  entry.compressedSize = 0;
  // A stored item's compressed size is known beforehand: the source size, plus the encryption
  // header if there is a password. For a deflated one it stays 0 until the data is written.
  if (entry.method == kMethodStored)
    entry.compressedSize = static_cast<uint32_t>(input_.size + (hasPassword_ ? ArchiveCipher::kHeaderSize : 0));
  // Kept because an encrypted item's header is not rewritten: the size announced there has to
  // agree with what is really written.
  const uint32_t announcedCompressedSize = entry.compressedSize;
  std::vector<uint8_t> header = localHeaderImage(entry);
  if (!writeArchive(header.data(), header.size())) {
    closeSource();
    return ArchiveWriteFailed;
  }

  if (hasPassword_) {
    // A new cipher for each item, so that every item starts from the password's initial key state
    // and can be decrypted alone.
    cipher_ = std::make_unique<ArchiveCipher>(password_.c_str());
    uint8_t encryptionHeader[ArchiveCipher::kHeaderSize];
    std::random_device random;
    for (uint8_t& byte : encryptionHeader) byte = static_cast<uint8_t>(random());
    // With the CRC only in the data descriptor, the check byte is the time's high byte.
    encryptionHeader[ArchiveCipher::kHeaderSize - 1] = static_cast<uint8_t>(entry.dosTime >> 8);
    // Switched on after the local header, which stays readable, and before the encryption header,
    // which is itself encrypted and counts towards the compressed size.
    encrypting_ = true;
    if (writeArchive(encryptionHeader, sizeof encryptionHeader)) input_.compressedSize += sizeof encryptionHeader;
  }
  // If writing the encryption header failed, lastError_ is set and the data is skipped.
  uint32_t result = lastError_ ? lastError_ : entry.method == kMethodDeflated ? deflateInput(entry) : copyStored();
  // What the compressor added to the flags (the level bits) stays once bit 3 and bit 0 go.
  const uint16_t dataFlags = entry.flags & ~(kDataDescriptorFlag | kEncryptedFlag);
  // Has to come before the descriptor and the next header, both of which are written unencrypted.
  encrypting_ = false;
  closeSource();
  if (lastError_) return lastError_;
  // A source that grew or shrank, or whose read failed halfway, shows up here. The item is still
  // finished and recorded with the bytes really read; the caller gets the code as a notice.
  if (result == ArchiveSuccess && input_.sizeKnown && input_.bytesRead != input_.size) result = ArchiveSourceSizeChanged;
  if (input_.compressedSize >= kZip32Limit || input_.bytesRead >= kZip32Limit) {
    // The item cannot be described with 32-bit sizes; what was written is lost.
    lastError_ = ArchiveTooLarge;
    return ArchiveTooLarge;
  }

  entry.crc = input_.crc;
  entry.compressedSize = static_cast<uint32_t>(input_.compressedSize);
  entry.uncompressedSize = static_cast<uint32_t>(input_.bytesRead);
  if (hasPassword_) {
    entry.flags = kDataDescriptorFlag | kEncryptedFlag;
    DataDescriptor descriptor{kDataDescriptorSignature, entry.crc, entry.compressedSize, entry.uncompressedSize};
    // The entry goes into the directory only after its descriptor has been written in full.
    if (!writeArchive(&descriptor, sizeof descriptor)) return ArchiveWriteFailed;
    if (entry.method == kMethodStored && entry.compressedSize != announcedCompressedSize && result == ArchiveSuccess)
      result = ArchiveHeaderMismatch;
  } else {
    entry.flags = dataFlags;
    // Failure here is final for the writer, as the provisional header may remain or be partly
    // overwritten.
    if (uint32_t rewritten = rewriteLocalHeader(entry)) {
      lastError_ = rewritten;
      return rewritten;
    }
  }
  // The item's bytes stay in the archive but get no directory entry, so readers that go by the
  // directory do not see it. lastError_ is not set, and further items can be added.
  if (result == ArchiveCompressionFailed) return result;
  entries_.push_back(entry);
  return result;
}

// Writes one record for each entry, then the end record. For an archive holding only "a.zip" with
// 100 bytes, stored without a password, the directory starts at 52 + 100 = 152, takes 46 + 5 + 9 =
// 60 bytes, and the end record brings the file to 234.
bool ArchiveWriter::writeCentralDirectory() {
  const uint64_t directoryOffset = bytesWritten_ + startOffset_;
  bool ok = true;
  for (const Entry& entry : entries_) {
    CentralDirectoryHeader header{kCentralHeaderSignature,
                                  kVersionMadeBy,
                                  kVersionNeeded,
                                  entry.flags,
                                  entry.method,
                                  entry.dosTime,
                                  entry.dosDate,
                                  entry.crc,
                                  entry.compressedSize,
                                  entry.uncompressedSize,
                                  static_cast<uint16_t>(entry.name.size()),
                                  sizeof(CentralTimestampExtra),
                                  0,
                                  0,
                                  0,
                                  entry.externalAttributes,
                                  entry.localHeaderOffset};
    CentralTimestampExtra extra{kExtendedTimestampTag, sizeof(CentralTimestampExtra) - 4, kAllThreeTimes,
                                entry.modificationTime};
    ok = writeArchive(&header, sizeof header) && writeArchive(entry.name.data(), entry.name.size()) &&
         writeArchive(&extra, sizeof extra);
    if (!ok) break;
  }
  const uint64_t directorySize = bytesWritten_ + startOffset_ - directoryOffset;
  // Taken before the list is cleared; addItem's limit of 65,535 entries makes the cast exact.
  const uint16_t entryCount = static_cast<uint16_t>(entries_.size());
  entries_.clear();
  if (!ok) return false;
  // The items may have fitted while the directory behind them does not. No end record is written
  // then, and Close reports a write failure.
  if (directoryOffset + directorySize >= kZip32Limit) return false;
  EndOfCentralDirectory end{kEndOfDirectorySignature,
                            0,
                            0,
                            entryCount,
                            entryCount,
                            static_cast<uint32_t>(directorySize),
                            static_cast<uint32_t>(directoryOffset),
                            0};
  return writeArchive(&end, sizeof end);
}

uint32_t ArchiveWriter::Close() {
  uint32_t result = ArchiveSuccess;
  if (!centralDirectoryWritten_ && output_ != INVALID_HANDLE_VALUE) {
    if (!writeCentralDirectory()) result = ArchiveWriteFailed;
    // Set even after a failure, so the directory is never attempted twice and addItem refuses
    // anything more.
    centralDirectoryWritten_ = true;
  }
  if (ownsOutput_ && output_ != INVALID_HANDLE_VALUE) {
    // A failed close counts as a write failure, but does not replace an earlier error.
    if (!CloseHandle(output_) && result == ArchiveSuccess) result = ArchiveWriteFailed;
  }
  // Lets a second Close return success without doing anything, and keeps the destructor from
  // closing the handle again.
  output_ = INVALID_HANDLE_VALUE;
  ownsOutput_ = false;
  return result;
}

ArchiveHandle* ArchiveCreateFile(const char* archivePath, const char* password) {
  auto writer = std::make_unique<ArchiveWriter>();
  if (!writer->Create(archivePath, password)) return nullptr;
  // Ownership passes to the caller as a raw pointer; ArchiveCloseWriter takes it back.
  return std::make_unique<ArchiveHandle>(std::move(writer)).release();
}

uint32_t ArchiveAddFile(ArchiveHandle* handle, const char* itemName, const char* sourcePath) {
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kWriter)) return result;
  return handle->writer->AddFile(itemName, sourcePath);
}

uint32_t ArchiveAddMemory(ArchiveHandle* handle, const char* itemName, const void* data, size_t size) {
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kWriter)) return result;
  return handle->writer->AddMemory(itemName, data, size);
}

uint32_t ArchiveCloseWriter(ArchiveHandle* handle) {
  // A handle that fails the check is not freed, since it may be null or not a writer at all.
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kWriter)) return result;
  // Takes ownership before closing, so the handle and its writer are freed whatever Close returns;
  // the caller must not use the handle again even after an error.
  std::unique_ptr<ArchiveHandle> owned(handle);
  return owned->writer->Close();
}
