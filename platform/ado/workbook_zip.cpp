/*
 * Reads the parts of a zip package through minizip and builds new packages in memory. A reader
 * holds one minizip handle whose current file is state that the calls share: locate() moves it,
 * and stream() or copyRaw() then opens whatever it points to. The writer gives minizip a table of
 * callbacks that treat a Buffer as a disk file. Parts go in one after another, and the buffer
 * holds a complete package once finish() has written the zip's directory.
 */
#include "workbook_zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstring>

namespace ado {

namespace {
// Deflate gives at most about 1032 bytes for one compressed byte; more is a lie in the header.
constexpr uint64_t kMaxDeflateRatio = 1100;
constexpr size_t kPiece = 256 * 1024;
}  // namespace

ZipReader::~ZipReader() {
  if (file_) unzClose(static_cast<unzFile>(file_));
}

bool ZipReader::open(const std::string& hostPath) {
  file_ = unzOpen64(hostPath.c_str());
  return file_ != nullptr;
}

// Success also makes the part minizip's current file, which the info and open calls after it
// depend on.
bool ZipReader::locate(const std::string& name) {
  // Part names of a package compare without regard to case.
  return file_ && unzLocateFile(static_cast<unzFile>(file_), name.c_str(), 2) == UNZ_OK;
}

bool ZipReader::has(const std::string& name) { return locate(name); }

// Moves the current file through the whole directory, so a part located earlier has to be located
// again afterwards.
std::vector<std::string> ZipReader::names() {
  std::vector<std::string> result;
  unzFile file = static_cast<unzFile>(file_);
  if (!file || unzGoToFirstFile(file) != UNZ_OK) return result;
  do {
    char name[1024];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(file, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    result.emplace_back(name);
  } while (unzGoToNextFile(file) == UNZ_OK);
  return result;
}

bool ZipReader::stream(const std::string& name, const std::function<bool(const char*, size_t)>& sink,
                       std::string& error) {
  unzFile file = static_cast<unzFile>(file_);
  if (!locate(name)) {
    error = "The workbook has no part " + name + ".";
    return false;
  }
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
    error = "The workbook is damaged.";
    return false;
  }
  // Decided from the header, before a byte is inflated. The 4096 leaves slack for tiny parts: 100
  // compressed bytes may state up to 100 * 1100 + 4096 = 114,096. A stored part (method 0) has no
  // ratio to test.
  if (info.uncompressed_size > kMaxPartSize ||
      (info.compression_method != 0 && info.uncompressed_size > info.compressed_size * kMaxDeflateRatio + 4096)) {
    error = "A part of the workbook is larger than it can be (" + name + ").";
    return false;
  }
  if (unzOpenCurrentFile(file) != UNZ_OK) {
    error = "The workbook is damaged (" + name + ").";
    return false;
  }
  std::unique_ptr<char[]> piece(new char[kPiece]);
  uint64_t total = 0;
  bool ok = true;
  for (;;) {
    int got = unzReadCurrentFile(file, piece.get(), kPiece);
    if (got < 0) {
      error = "The workbook is damaged (" + name + ").";
      ok = false;
      break;
    }
    if (got == 0) break;
    total += static_cast<uint64_t>(got);
    // Tested before the sink is called, so a sink never gets more bytes than the header states.
    if (total > info.uncompressed_size) {
      error = "A part of the workbook is larger than it states (" + name + ").";
      ok = false;
      break;
    }
    // No text is set here: `error` stays as it was, which runEvents() uses to tell a sink's stop
    // from a damaged package.
    if (!sink(piece.get(), static_cast<size_t>(got))) {
      ok = false;
      break;
    }
  }
  // minizip reports a CRC mismatch on closing, and only when the part was read to its end, so the
  // result counts only if the loop ended well. The sink has seen all the bytes by then; a caller
  // must not rely on them until this returns true.
  int closed = unzCloseCurrentFile(file);
  if (ok && (closed != UNZ_OK || total != info.uncompressed_size)) {
    error = "The workbook is damaged (" + name + ").";
    ok = false;
  }
  return ok;
}

bool ZipReader::read(const std::string& name, std::string& content, std::string& error) {
  content.clear();
  return stream(name, [&](const char* data, size_t size) {
    content.append(data, size);
    return true;
  }, error);
}

// ---- the writer's memory file ----

namespace {

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
  auto* file = static_cast<ZipMemoryWriter::Buffer*>(stream);
  // A seek may have put the position past the end; without this return the subtraction below would
  // wrap round.
  if (file->position >= file->data.size()) return 0;
  uLong available = static_cast<uLong>(file->data.size() - file->position);
  if (size > available) size = available;
  std::memcpy(buffer, file->data.data() + file->position, size);
  file->position += size;
  return size;
}

uLong ZCALLBACK memoryWrite(voidpf, voidpf stream, const void* buffer, uLong size) {
  auto* file = static_cast<ZipMemoryWriter::Buffer*>(stream);
  // Grows only by what passes the end: 10 bytes at position 95 of 100 make 105. A write further
  // back overwrites in place, as minizip needs when it returns to a part's local header to fill in
  // the CRC and sizes.
  if (file->position + size > file->data.size()) file->data.resize(static_cast<size_t>(file->position + size));
  std::memcpy(&file->data[static_cast<size_t>(file->position)], buffer, size);
  file->position += size;
  return size;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) { return static_cast<ZipMemoryWriter::Buffer*>(stream)->position; }

long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* file = static_cast<ZipMemoryWriter::Buffer*>(stream);
  uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? file->position : file->data.size();
  file->position = base + offset;
  return 0;
}

// The Buffer belongs to the writer, so its bytes outlive minizip's close.
int ZCALLBACK memoryClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memoryError(voidpf, voidpf) { return 0; }

voidpf ZCALLBACK memoryOpen64(voidpf opaque, const void* name, int mode) { return memoryOpen(opaque, name, mode); }

}  // namespace

ZipMemoryWriter::ZipMemoryWriter() {
  zlib_filefunc64_def functions = {};
  functions.zopen64_file = memoryOpen64;
  functions.zread_file = memoryRead;
  functions.zwrite_file = memoryWrite;
  functions.ztell64_file = memoryTell;
  functions.zseek64_file = memorySeek;
  functions.zclose_file = memoryClose;
  functions.zerror_file = memoryError;
  // minizip keeps this address until the package is closed, so buffer_ must not move in the
  // meantime.
  functions.opaque = &buffer_;
  file_ = zipOpen2_64("package", APPEND_STATUS_CREATE, nullptr, &functions);
}

ZipMemoryWriter::~ZipMemoryWriter() {
  if (file_) zipClose(static_cast<zipFile>(file_), nullptr);
}

bool ZipMemoryWriter::addDeflated(const std::string& name, const std::string& content) {
  zipFile file = static_cast<zipFile>(file_);
  if (!file) return false;
  zip_fileinfo info = {};
  if (zipOpenNewFileInZip64(file, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6,
                            content.size() >= 0xFFFFFFFFull) != ZIP_OK)
    return false;
  // The entry is closed even after a failed write; otherwise it would stay open in the package.
  bool written = zipWriteInFileInZip(file, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
  return zipCloseFileInZip(file) == ZIP_OK && written;
}

bool ZipMemoryWriter::copyRaw(ZipReader& source, const std::string& name) {
  zipFile target = static_cast<zipFile>(file_);
  unzFile from = static_cast<unzFile>(source.handle());
  if (!target || !source.has(name)) return false;
  unz_file_info64 info;
  char storedName[1024];
  if (unzGetCurrentFileInfo64(from, &info, storedName, sizeof storedName, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  int method = 0, level = 0;
  // The last argument asks for raw reading: the bytes come out still compressed, and method and
  // level are filled in to be passed on to the new entry.
  if (unzOpenCurrentFile2(from, &method, &level, 1) != UNZ_OK) return false;
  zip_fileinfo zipInfo = {};
  zipInfo.dosDate = info.dosDate;
  zipInfo.internal_fa = info.internal_fa;
  zipInfo.external_fa = info.external_fa;
  bool ok = zipOpenNewFileInZip2_64(target, storedName, &zipInfo, nullptr, 0, nullptr, 0, nullptr, method, level, 1,
                                    info.uncompressed_size >= 0xFFFFFFFFull) == ZIP_OK;
  std::unique_ptr<char[]> piece(new char[kPiece]);
  uint64_t copied = 0;
  while (ok) {
    int got = unzReadCurrentFile(from, piece.get(), kPiece);
    if (got < 0) ok = false;
    if (got <= 0) break;
    copied += static_cast<uint64_t>(got);
    ok = zipWriteInFileInZip(target, piece.get(), static_cast<unsigned>(got)) == ZIP_OK;
  }
  unzCloseCurrentFile(from);
  ok = ok && copied == info.compressed_size;
  // With raw data minizip can't work out the plain size and CRC itself, so both are handed over
  // from the source's header.
  return zipCloseFileInZipRaw64(target, info.uncompressed_size, info.crc) == ZIP_OK && ok;
}

bool ZipMemoryWriter::finish() {
  zipFile file = static_cast<zipFile>(file_);
  // Given up before closing, so neither the destructor nor a second finish() closes it again; a
  // second call returns false.
  file_ = nullptr;
  return file && zipClose(file, nullptr) == ZIP_OK;
}

}  // namespace ado
