// ArchiveReader: item records from the directory and local headers, and extraction of items.
#include "ArchiveReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ArchiveCipher.h"
#include "ArchiveResultCode.h"
#include "timeapi.h"
#include "winpath.h"

namespace {

constexpr uint32_t kMethodStored = 0;
constexpr uint32_t kMethodDeflated = 8;
constexpr uint32_t kEncryptedFlag = 0x0001;
constexpr uint32_t kDataDescriptorFlag = 0x0008;
constexpr uint16_t kExtendedTimestampTag = 0x5455;  // bytes "UT"
constexpr uint64_t kUnixEpochAsFileTime = 116444736000000000ULL;
constexpr uint64_t kFileTimeTicksPerSecond = 10000000ULL;
constexpr int32_t kSummaryIndex = -1;

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// A path that names its own root: a leading separator or a drive prefix.
bool isAbsolutePath(const std::string& path) {
  return (!path.empty() && isSeparator(path[0])) || (path.size() >= 2 && path[1] == ':');
}

// The name as the item record shows it: drive prefixes, leading separators and everything up
// to a "..\"-style climb are taken off until none is left.
std::string sanitisedName(std::string name) {
  static const char* const climbs[] = {"\\..\\", "\\../", "/../", "/..\\"};
  for (bool changed = true; changed;) {
    changed = false;
    if (name.size() >= 2 && name[1] == ':') {
      name.erase(0, 2);
      changed = true;
    } else if (!name.empty() && isSeparator(name[0])) {
      name.erase(0, 1);
      changed = true;
    } else {
      for (const char* climb : climbs) {
        size_t at = name.find(climb);
        if (at != std::string::npos) {
          name.erase(0, at + std::strlen(climb));
          changed = true;
          break;
        }
      }
    }
  }
  return name;
}

// A stored name that would lead out of the folder it is unpacked into.
bool isUnsafeStoredName(const std::string& name) {
  if (isAbsolutePath(name)) return true;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
    start = end + 1;
  }
  return false;
}

// Windows attribute bits from the external attributes and the host in version-made-by.
uint32_t attributesOf(const unz_file_info64& info) {
  uint32_t host = (info.version >> 8) & 0xFF;
  uint32_t external = static_cast<uint32_t>(info.external_fa);
  bool directory, readOnly, hidden = false, system = false;
  switch (host) {
    case 0:   // MS-DOS
    case 7:   // Macintosh
    case 11:  // NTFS
    case 14:  // VFAT
      readOnly = external & 0x01;
      hidden = external & 0x02;
      system = external & 0x04;
      directory = external & 0x10;
      break;
    default:  // Unix-style mode in the high half
      directory = external & 0x40000000u;
      readOnly = !(external & 0x00800000u);
      break;
  }
  uint32_t attributes = FILE_ATTRIBUTE_ARCHIVE;
  if (directory) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  if (hidden) attributes |= FILE_ATTRIBUTE_HIDDEN;
  if (readOnly) attributes |= FILE_ATTRIBUTE_READONLY;
  if (system) attributes |= FILE_ATTRIBUTE_SYSTEM;
  return attributes;
}

FILETIME fileTimeFromUnixSeconds(uint32_t seconds) {
  uint64_t ticks = uint64_t(seconds) * kFileTimeTicksPerSecond + kUnixEpochAsFileTime;
  FILETIME time;
  time.dwLowDateTime = static_cast<DWORD>(ticks);
  time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  return time;
}

// The MS-DOS date and time of an item are local time.
FILETIME fileTimeFromDosDateTime(uint32_t dosDateTime) {
  FILETIME local{}, utc{};
  if (!DosDateTimeToFileTime(static_cast<WORD>(dosDateTime >> 16), static_cast<WORD>(dosDateTime), &local) ||
      !LocalFileTimeToFileTime(&local, &utc))
    return FILETIME{};
  return utc;
}

uint32_t readLittleEndian(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Times from the first extended timestamp block of a local extra field.
void applyExtendedTimestamp(const std::vector<uint8_t>& extra, ArchiveItem& item) {
  size_t block = 0;
  while (block + 5 <= extra.size()) {
    uint32_t tag = readLittleEndian(&extra[block], 2);
    size_t dataSize = readLittleEndian(&extra[block + 2], 2);
    if (tag == kExtendedTimestampTag) {
      size_t dataEnd = std::min(extra.size(), block + 4 + dataSize);
      uint8_t flags = extra[block + 4];
      size_t at = block + 5;
      FILETIME* fields[3] = {&item.modificationTime, &item.accessTime, &item.creationTime};
      for (int bit = 0; bit < 3; ++bit) {
        if (!(flags & (1 << bit))) continue;
        if (at + 4 > dataEnd) break;
        *fields[bit] = fileTimeFromUnixSeconds(readLittleEndian(&extra[at], 4));
        at += 4;
      }
      return;
    }
    block += 4 + dataSize;
  }
}

// GetFullPathNameA of a path: combined with the current folder and tidied of "." and "..".
std::string fullPathOf(const std::string& path) {
  char buffer[4096];
  DWORD length = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  if (length == 0 || length >= sizeof buffer) return std::string();
  return std::string(buffer, length);
}

std::string withTrailingSeparator(std::string folder) {
  if (folder.empty() || !isSeparator(folder.back())) folder += '/';
  return folder;
}

// True when `target`, once tidied, lies inside `folder` (or is the folder itself, where that
// is allowed).
bool liesUnder(const std::string& target, const std::string& folder, bool mayBeTheFolder) {
  std::string fullFolder = withTrailingSeparator(fullPathOf(folder));
  std::string fullTarget = fullPathOf(target);
  if (fullFolder.size() < 2 || fullTarget.empty()) return false;
  if (mayBeTheFolder && withTrailingSeparator(fullTarget) == fullFolder) return true;
  return fullTarget.size() > fullFolder.size() && fullTarget.compare(0, fullFolder.size(), fullFolder) == 0;
}

// The file system's own name of a path, links followed; empty when it does not exist.
std::string resolvedPath(const std::string& hostPath) {
  char* resolved = realpath(hostPath.c_str(), nullptr);
  std::string path = resolved ? resolved : "";
  free(resolved);
  return path;
}

// The path as the file system sees it: the part that exists with every link followed, then
// the rest as written (it holds no link, since it does not exist yet); a folder ends in '/'.
std::string resolvedForm(const std::string& folder) {
  std::string existing = win32::hostPath(folder.c_str());
  if (existing.empty() || existing.back() != '/') existing += '/';
  std::string rest;
  for (;;) {
    std::string real = resolvedPath(existing);
    if (!real.empty()) return (real == "/" ? real : real + "/") + rest;
    size_t slash = existing.find_last_of('/', existing.size() - 2);
    if (slash == std::string::npos || existing.size() < 2) return std::string();
    rest = existing.substr(slash + 1) + rest;
    existing = existing.substr(0, slash + 1);
  }
}

// True when `folder`, with every link in its existing part followed, lies in `chosenFolder`
// (or is it): a link already on disk must not lead an extraction elsewhere.
bool resolvesUnder(const std::string& folder, const std::string& chosenFolder) {
  std::string chosen = resolvedForm(chosenFolder), real = resolvedForm(folder);
  return !chosen.empty() && !real.empty() && real.compare(0, chosen.size(), chosen) == 0;
}

std::vector<std::string> componentsOf(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i)
    if (i == path.size() || isSeparator(path[i])) {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

// The folder an extraction to `folderPart` + `fileName` was aimed at: where the target ends
// with the item's stored name ("out/sub/x.txt" for "sub/x.txt"), the item's own folders are
// taken off ("out/"), so that a link among them already on disk is caught too.
std::string aimedFolder(const std::string& folderPart, const std::string& fileName, const std::string& storedName) {
  std::vector<std::string> stored = componentsOf(storedName);
  if (stored.empty() || win32::compareNoCase1252(stored.back().c_str(), fileName.c_str()) != 0) return folderPart;
  std::string folder = folderPart;
  for (size_t i = stored.size() - 1; i-- > 0;) {
    std::string trimmed = folder;
    while (!trimmed.empty() && isSeparator(trimmed.back())) trimmed.pop_back();
    size_t split = trimmed.find_last_of("/\\");
    if (split == std::string::npos || win32::compareNoCase1252(trimmed.c_str() + split + 1, stored[i].c_str()) != 0)
      break;
    folder = trimmed.substr(0, split + 1);
  }
  return folder;
}

// Creates every missing folder along `folder`, each parent before its child, and answers the
// ones it made, so that a failed extraction can take them away again. Failures are not
// reported: the file creation that follows reports what matters.
std::vector<std::string> createFolders(const std::string& folder) {
  std::vector<std::string> created;
  for (size_t i = 1; i <= folder.size(); ++i) {
    if (i == folder.size() || isSeparator(folder[i])) {
      std::string prefix = folder.substr(0, i);
      if (!prefix.empty() && !(prefix.size() == 2 && prefix[1] == ':') && CreateDirectoryA(prefix.c_str(), nullptr))
        created.push_back(prefix);
    }
  }
  return created;
}

void removeFolders(const std::vector<std::string>& created) {
  for (auto folder = created.rbegin(); folder != created.rend(); ++folder) RemoveDirectoryA(folder->c_str());
}

// An archive with no items is the end-of-directory record alone (and its comment), which the
// platform's minizip refuses to open.
bool isEmptyArchive(ArchiveSource& source) {
  constexpr size_t kRecordSize = 22;
  if (source.Seek(0, SEEK_END) != 0) return false;
  const uint64_t size = source.Tell();
  if (size < kRecordSize || size > kRecordSize + 0xFFFF) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (source.Seek(0, SEEK_SET) != 0 || source.Read(bytes.data(), 1, bytes.size()) != bytes.size()) return false;
  const uint8_t* record = bytes.data();
  return readLittleEndian(record, 4) == 0x06054B50 && readLittleEndian(record + 8, 2) == 0 &&
         readLittleEndian(record + 10, 2) == 0 && readLittleEndian(record + 12, 4) == 0 &&
         kRecordSize + readLittleEndian(record + 20, 2) == size;
}

}  // namespace

ArchiveReader::ArchiveReader() = default;
ArchiveReader::~ArchiveReader() { Close(); }

bool ArchiveReader::Open(const char* archivePath, const char* password) {
  if (!archivePath) return false;
  if (password) {
    hasPassword_ = true;
    password_ = password;
  }
  char folder[MAX_PATH];
  DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder - 1) return false;
  baseFolder_.assign(folder, length);
  if (!isSeparator(baseFolder_.back())) baseFolder_ += '\\';

  if (!source_.OpenFile(archivePath)) return false;
  zlib_filefunc64_def functions = source_.MinizipFunctions();
  archive_ = unzOpen2_64(archivePath, &functions);
  if (!archive_) {
    bool empty = isEmptyArchive(source_);
    source_.Close();
    itemCount_ = 0;
    return empty;
  }
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(archive_, &global) != UNZ_OK || global.number_entry > 0x7FFFFFFF) {
    Close();
    return false;
  }
  itemCount_ = static_cast<int32_t>(global.number_entry);
  currentIndex_ = 0;
  return true;
}

void ArchiveReader::Close() {
  closeOpenItem();
  itemCount_ = 0;
  if (archive_) unzClose(archive_);
  archive_ = nullptr;
  source_.Close();
}

void ArchiveReader::closeOpenItem() {
  if (openItem_ >= 0 && archive_) unzCloseCurrentFile(archive_);
  openItem_ = -1;
}

uint32_t ArchiveReader::positionOn(int32_t index) {
  if (index < currentIndex_) {
    if (unzGoToFirstFile(archive_) != UNZ_OK) return ArchiveReadFailed;
    currentIndex_ = 0;
  }
  while (currentIndex_ < index) {
    if (unzGoToNextFile(archive_) != UNZ_OK) return ArchiveReadFailed;
    ++currentIndex_;
  }
  // The name's length first: minizip leaves a name that fills the buffer unterminated.
  if (unzGetCurrentFileInfo64(archive_, &currentInfo_, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return ArchiveReadFailed;
  std::vector<char> name(size_t(currentInfo_.size_filename) + 1, '\0');
  if (unzGetCurrentFileInfo64(archive_, &currentInfo_, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) !=
      UNZ_OK)
    return ArchiveReadFailed;
  currentStoredName_.assign(name.data(), strnlen(name.data(), name.size()));
  return ArchiveSuccess;
}

uint32_t ArchiveReader::loadItem(int32_t index) {
  lastItemIndex_ = -1;
  if (uint32_t result = positionOn(index)) return result;

  // Opening the item raw checks its local header against the directory entry and gives
  // access to the local extra field, which holds the full timestamps.
  int opened = unzOpenCurrentFile2(archive_, nullptr, nullptr, 1);
  if (opened != UNZ_OK) return opened == UNZ_BADZIPFILE ? ArchiveCorrupt : ArchiveReadFailed;
  openItem_ = index;
  currentDataOffset_ = unzGetCurrentFileZStreamPos64(archive_);
  std::vector<uint8_t> extra;
  int extraSize = unzGetLocalExtrafield(archive_, nullptr, 0);
  if (extraSize < 0) return ArchiveReadFailed;
  if (extraSize > 0) {
    extra.resize(extraSize);
    if (unzGetLocalExtrafield(archive_, extra.data(), static_cast<unsigned>(extra.size())) != extraSize)
      return ArchiveReadFailed;
  }
  closeOpenItem();

  ArchiveItem item{};
  item.index = index;
  std::string name = sanitisedName(currentStoredName_);
  std::strncpy(item.name, name.c_str(), sizeof item.name - 1);
  item.attributes = attributesOf(currentInfo_);
  item.compressedSize = static_cast<int32_t>(currentInfo_.compressed_size);
  item.uncompressedSize = static_cast<int32_t>(currentInfo_.uncompressed_size);
  item.modificationTime = item.accessTime = item.creationTime =
      fileTimeFromDosDateTime(static_cast<uint32_t>(currentInfo_.dosDate));
  applyExtendedTimestamp(extra, item);
  lastItem_ = item;
  lastItemIndex_ = index;
  return ArchiveSuccess;
}

uint32_t ArchiveReader::GetItem(int32_t index, ArchiveItem* item) {
  if (!item) return ArchiveFaultyArguments;
  item->index = 0;
  item->name[0] = '\0';
  item->uncompressedSize = 0;
  if (index < kSummaryIndex || index >= itemCount_) return ArchiveFaultyArguments;
  closeOpenItem();
  if (index == lastItemIndex_ && index != kSummaryIndex) {
    *item = lastItem_;
    return ArchiveSuccess;
  }
  if (index == kSummaryIndex) {
    *item = ArchiveItem{};
    item->index = itemCount_;
    return ArchiveSuccess;
  }
  if (uint32_t result = loadItem(index)) return result;
  *item = lastItem_;
  return ArchiveSuccess;
}

uint32_t ArchiveReader::ExtractToFile(int32_t index, const char* targetPath) {
  closeOpenItem();
  if (index < 0 || index >= itemCount_ || !targetPath || !*targetPath) return ArchiveFaultyArguments;
  if (uint32_t result = loadItem(index)) return result;
  if (isUnsafeStoredName(currentStoredName_)) return ArchiveUnsafeItemName;
  if (lastItem_.attributes & FILE_ATTRIBUTE_DIRECTORY) return extractFolder(targetPath);
  return extractFile(targetPath);
}

uint32_t ArchiveReader::TestItem(int32_t index) {
  closeOpenItem();
  if (index < 0 || index >= itemCount_) return ArchiveFaultyArguments;
  if (uint32_t result = loadItem(index)) return result;
  if (lastItem_.attributes & FILE_ATTRIBUTE_DIRECTORY) return ArchiveSuccess;
  return inflateInto(INVALID_HANDLE_VALUE);
}

uint32_t ArchiveReader::extractFolder(const std::string& targetPath) {
  std::string folder = isAbsolutePath(targetPath) ? targetPath : baseFolder_ + targetPath;
  if (!isAbsolutePath(targetPath) && !(liesUnder(folder, baseFolder_, true) && resolvesUnder(folder, baseFolder_)))
    return ArchiveUnsafeItemName;
  createFolders(fullPathOf(folder));
  return ArchiveSuccess;
}

uint32_t ArchiveReader::extractFile(const std::string& targetPath) {
  size_t split = targetPath.find_last_of("/\\");
  std::string folderPart = split == std::string::npos ? std::string() : targetPath.substr(0, split + 1);
  std::string fileName = split == std::string::npos ? targetPath : targetPath.substr(split + 1);
  std::string destination = isAbsolutePath(folderPart) ? folderPart : baseFolder_ + folderPart;
  std::string target = destination + fileName;
  // The destination is the folder the caller named, or the base folder for a relative path.
  const std::string chosenFolder =
      isAbsolutePath(folderPart) ? aimedFolder(folderPart, fileName, currentStoredName_) : baseFolder_;
  if (fileName.empty() || !liesUnder(target, chosenFolder, false)) return ArchiveUnsafeItemName;
  target = fullPathOf(target);
  std::string targetFolder = target.substr(0, target.find_last_of('/') + 1);
  if (!resolvesUnder(targetFolder, chosenFolder)) return ArchiveUnsafeItemName;
  const std::vector<std::string> createdFolders = createFolders(targetFolder);

  // The data goes to a temporary file beside the target, which replaces the target only
  // when the whole item has been read and checked.
  char temporary[MAX_PATH];
  if (GetTempFileNameA(targetFolder.c_str(), "vtz", 0, temporary) == 0) {
    removeFolders(createdFolders);
    return ArchiveCannotOpenOrCreate;
  }
  HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileA(temporary);
    removeFolders(createdFolders);
    return ArchiveCannotOpenOrCreate;
  }
  uint32_t result = inflateInto(file);
  if (result == ArchiveSuccess)
    SetFileTime(file, &lastItem_.creationTime, &lastItem_.accessTime, &lastItem_.modificationTime);
  CloseHandle(file);
  if (result == ArchiveSuccess && !MoveFileExA(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING))
    result = ArchiveCannotOpenOrCreate;
  if (result != ArchiveSuccess) {
    DeleteFileA(temporary);
    removeFolders(createdFolders);
    return result;
  }
  DWORD kept = lastItem_.attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  if (kept) SetFileAttributesA(target.c_str(), kept | FILE_ATTRIBUTE_ARCHIVE);
  return ArchiveSuccess;
}

// Compares the last byte of the decrypted encryption header with the byte the writer put
// there: the CRC's high byte, or the time's high byte when a data descriptor follows.
uint32_t ArchiveReader::checkPassword() {
  if (!(currentInfo_.flag & kEncryptedFlag)) return ArchiveSuccess;
  if (!hasPassword_) return ArchiveWrongPassword;
  uint8_t header[ArchiveCipher::kHeaderSize];
  if (source_.Seek(static_cast<int64_t>(currentDataOffset_), SEEK_SET) != 0 ||
      source_.Read(header, sizeof header, 1) != 1)
    return ArchiveReadFailed;
  ArchiveCipher cipher(password_.c_str());
  cipher.Decrypt(header, sizeof header);
  uint8_t expected = (currentInfo_.flag & kDataDescriptorFlag) ? static_cast<uint8_t>(currentInfo_.dosDate >> 8)
                                                               : static_cast<uint8_t>(currentInfo_.crc >> 24);
  return header[ArchiveCipher::kHeaderSize - 1] == expected ? ArchiveSuccess : ArchiveWrongPassword;
}

// Reads the item's data through the source, decrypts it when it is encrypted and inflates
// it (or copies it, for a stored item) into `file`; the CRC and size are checked at the end.
uint32_t ArchiveReader::inflateInto(HANDLE file) {
  if (uint32_t result = checkPassword()) return result;
  const bool encrypted = currentInfo_.flag & kEncryptedFlag;
  const uint32_t method = static_cast<uint32_t>(currentInfo_.compression_method);
  if (method != kMethodStored && method != kMethodDeflated) return ArchiveCompressionFailed;
  uint64_t position = currentDataOffset_;
  uint64_t remaining = currentInfo_.compressed_size;
  std::unique_ptr<ArchiveCipher> cipher;
  if (encrypted) {
    if (remaining < ArchiveCipher::kHeaderSize) return ArchiveCorrupt;
    cipher = std::make_unique<ArchiveCipher>(password_.c_str());
    uint8_t header[ArchiveCipher::kHeaderSize];
    if (source_.Seek(static_cast<int64_t>(position), SEEK_SET) != 0 || source_.Read(header, sizeof header, 1) != 1)
      return ArchiveReadFailed;
    cipher->Decrypt(header, sizeof header);
    position += ArchiveCipher::kHeaderSize;
    remaining -= ArchiveCipher::kHeaderSize;
  }
  if (extractionBuffer_.empty()) extractionBuffer_.resize(kExtractionBufferSize);
  std::vector<uint8_t> input(kExtractionBufferSize);

  z_stream stream{};
  if (method == kMethodDeflated && inflateInit2(&stream, -MAX_WBITS) != Z_OK) return ArchiveCompressionFailed;
  uint32_t result = ArchiveSuccess;
  uint32_t crc = 0;
  uint64_t produced = 0;
  bool finished = method == kMethodStored && remaining == 0;
  auto writeOut = [&](const uint8_t* data, size_t count) {
    DWORD written = 0;
    if (file != INVALID_HANDLE_VALUE &&
        (!WriteFile(file, data, static_cast<DWORD>(count), &written, nullptr) || written != count))
      return false;
    crc = static_cast<uint32_t>(crc32(crc, data, static_cast<uInt>(count)));
    produced += count;
    return true;
  };
  while (!finished && result == ArchiveSuccess) {
    if (remaining == 0) {
      result = ArchiveCompressionFailed;  // the data ended before the stream did
      break;
    }
    size_t piece = static_cast<size_t>(std::min<uint64_t>(remaining, input.size()));
    if (source_.Seek(static_cast<int64_t>(position), SEEK_SET) != 0 || source_.Read(input.data(), 1, piece) != piece) {
      result = ArchiveReadFailed;
      break;
    }
    position += piece;
    remaining -= piece;
    if (cipher) cipher->Decrypt(input.data(), piece);
    if (method == kMethodStored) {
      if (!writeOut(input.data(), piece)) result = ArchiveWriteFailed;
      finished = remaining == 0;
      continue;
    }
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(piece);
    while (stream.avail_in > 0 && !finished) {
      stream.next_out = extractionBuffer_.data();
      stream.avail_out = static_cast<uInt>(extractionBuffer_.size());
      int inflated = inflate(&stream, Z_NO_FLUSH);
      if (inflated != Z_OK && inflated != Z_STREAM_END && inflated != Z_BUF_ERROR) {
        result = ArchiveCompressionFailed;
        break;
      }
      size_t got = extractionBuffer_.size() - stream.avail_out;
      if (got && !writeOut(extractionBuffer_.data(), got)) {
        result = ArchiveWriteFailed;
        break;
      }
      finished = inflated == Z_STREAM_END;
      if (inflated == Z_BUF_ERROR && got == 0) break;  // needs more input
    }
  }
  if (method == kMethodDeflated) inflateEnd(&stream);
  // Data that does not inflate, or a CRC or size mismatch, is damaged data, or, for an
  // encrypted item, most likely a wrong password that passed the one-byte header check.
  if (result == ArchiveSuccess && (crc != currentInfo_.crc || produced != currentInfo_.uncompressed_size))
    result = ArchiveCompressionFailed;
  if (encrypted && result == ArchiveCompressionFailed) result = ArchiveWrongPassword;
  return result;
}

ArchiveHandle* ArchiveOpenFile(const char* archivePath, const char* password) {
  auto reader = std::make_unique<ArchiveReader>();
  if (!reader->Open(archivePath, password)) return nullptr;
  return std::make_unique<ArchiveHandle>(std::move(reader)).release();
}

uint32_t ArchiveGetItem(ArchiveHandle* handle, int32_t index, ArchiveItem* item) {
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kReader)) return result;
  return handle->reader->GetItem(index, item);
}

uint32_t ArchiveExtractToFile(ArchiveHandle* handle, int32_t index, const char* targetPath) {
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kReader)) return result;
  return handle->reader->ExtractToFile(index, targetPath);
}

uint32_t ArchiveTestItem(ArchiveHandle* handle, int32_t index) {
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kReader)) return result;
  return handle->reader->TestItem(index);
}

uint32_t ArchiveCloseReader(ArchiveHandle* handle) {
  if (uint32_t result = ArchiveCheckHandle(handle, ArchiveHandle::kReader)) return result;
  std::unique_ptr<ArchiveHandle> owned(handle);
  owned->reader->Close();
  return ArchiveSuccess;
}
