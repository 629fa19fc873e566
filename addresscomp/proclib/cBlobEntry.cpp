// cBlobEntry (see cBlobEntry.h).
#include "cBlobEntry.h"

#include <zlib.h>

#include <algorithm>
#include <new>

#include "StrFunctions.h"
#include "cBlobFile.h"
#include "windows.h"

namespace proclib {

#ifndef ERROR_FILE_TOO_LARGE
#define ERROR_FILE_TOO_LARGE 223L
#endif

namespace {

// Sizes are 32-bit: the largest file, or inflated contents, an entry can hold.
const uint64_t kLargestSize = 0xFFFFFFFFull;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : m_handle(handle) {}
  ~FileHandle() {
    if (IsValid()) CloseHandle(m_handle);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool IsValid() const { return m_handle && m_handle != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return m_handle; }

 private:
  HANDLE m_handle;
};

HANDLE openForReading(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// The open file's size, or 0 with the error in the handle: an empty file holds nothing to
// share (a mapping of it fails on Windows too), and a size must fit 32 bits.
uint32_t usableSize(cBlobFile& handle, HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) {
    handle.RecordSystemError(GetLastError());
    return 0;
  }
  if (size.QuadPart == 0) {
    handle.RecordSystemError(ERROR_FILE_INVALID);
    return 0;
  }
  if (uint64_t(size.QuadPart) > kLargestSize) {
    handle.RecordSystemError(ERROR_FILE_TOO_LARGE);
    return 0;
  }
  return uint32_t(size.QuadPart);
}

void setFlagsFromWords(cBlobEntry& entry, const char* text) {
  entry.m_bPreload = ContainsWordNoCase(text, "preload");
  entry.m_bSticky = ContainsWordNoCase(text, "sticky");
  entry.m_bReadWrite = ContainsWordNoCase(text, "rw");
}

void recordZlibError(cBlobFile& handle, int status) {
  switch (status) {
    case Z_MEM_ERROR: handle.RecordError(status, "not enough memory for uncompress"); break;
    case Z_BUF_ERROR: handle.RecordError(status, "output buffer too small for uncompress"); break;
    case Z_DATA_ERROR: handle.RecordError(status, "input data to uncompress was corrupted"); break;
    default: handle.RecordError(status, nullptr); break;
  }
}

// Inflates one zlib stream into a buffer that doubles whenever it is full. A stream that ends
// before its end marker is corrupt data; bytes after the end marker are ignored.
int inflateGrowing(const std::vector<unsigned char>& input, std::vector<unsigned char>& output) {
  z_stream stream{};
  int status = inflateInit(&stream);
  if (status != Z_OK) return status;
  try {
    output.resize(size_t(std::min<uint64_t>(std::max<uint64_t>(uint64_t(input.size()) * 4, 4096), kLargestSize)));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = uInt(input.size());
    for (;;) {
      if (stream.total_out == output.size()) {
        if (output.size() == kLargestSize) {
          status = Z_MEM_ERROR;
          break;
        }
        output.resize(size_t(std::min<uint64_t>(uint64_t(output.size()) * 2, kLargestSize)));
      }
      stream.next_out = output.data() + stream.total_out;
      stream.avail_out = uInt(output.size() - stream.total_out);
      status = inflate(&stream, Z_NO_FLUSH);
      if (status == Z_STREAM_END) {
        status = Z_OK;
        break;
      }
      if (status == Z_NEED_DICT || (status == Z_BUF_ERROR && stream.avail_in == 0)) {
        status = Z_DATA_ERROR;
        break;
      }
      if (status != Z_OK && status != Z_BUF_ERROR) break;
    }
  } catch (const std::bad_alloc&) {
    status = Z_MEM_ERROR;
  }
  size_t inflated = stream.total_out;
  inflateEnd(&stream);
  if (status != Z_OK) {
    output.clear();
    output.shrink_to_fit();
    return status;
  }
  output.resize(inflated);
  output.shrink_to_fit();
  return Z_OK;
}

}  // namespace

std::unique_ptr<cBlobEntry> cBlobEntry::Create(const char* path, const char* mode) {
  auto entry = std::make_unique<cBlobEntry>();
  entry->m_path = path;
  char serverMode[1024];
  DWORD length = GetEnvironmentVariableA("DUZARI_SERVERMODE", serverMode, sizeof serverMode);
  if (length > 0 && length < sizeof serverMode) setFlagsFromWords(*entry, serverMode);
  if (mode) {
    entry->m_bCompressed = ContainsWordNoCase(mode, "dcomp") || ContainsWordNoCase(mode, "decomp") ||
                           ContainsWordNoCase(mode, "decompress");
    setFlagsFromWords(*entry, mode);
  }
  return entry;
}

cBlobEntry::~cBlobEntry() {
  if (m_pView) UnmapViewOfFile(m_pView);
}

bool cBlobEntry::Load(cBlobFile& handle) {
  // Inflated bytes live on the heap anyway; a preload of a compressed file must not hand out
  // the compressed bytes.
  if (m_bCompressed) return LoadCompressed(handle);
  if (m_bPreload) return LoadWhole(handle);
  return Map(handle);
}

bool cBlobEntry::Release(cBlobFile& handle) {
  bool released = true;
  if (m_pView && !UnmapViewOfFile(m_pView)) {
    handle.RecordSystemError(GetLastError());
    released = false;
  }
  m_pView = nullptr;
  m_heap.clear();
  m_heap.shrink_to_fit();
  m_pData = nullptr;
  return released;
}

bool cBlobEntry::ReadFileBytes(cBlobFile& handle, std::vector<unsigned char>& bytes) {
  FileHandle file(openForReading(m_path));
  if (!file.IsValid()) {
    handle.RecordSystemError(GetLastError());
    return false;
  }
  uint32_t size = usableSize(handle, file.Get());
  if (size == 0) return false;
  try {
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    handle.RecordSystemError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  DWORD total = 0;
  while (total < size) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data() + total, size - total, &read, nullptr)) {
      handle.RecordSystemError(GetLastError());
      return false;
    }
    if (read == 0) {
      handle.RecordSystemError(ERROR_HANDLE_EOF);  // the file shrank while it was read
      return false;
    }
    total += read;
  }
  return true;
}

bool cBlobEntry::LoadWhole(cBlobFile& handle) {
  if (!ReadFileBytes(handle, m_heap)) return false;
  m_pData = m_heap.data();
  m_nSize = uint32_t(m_heap.size());
  return true;
}

bool cBlobEntry::LoadCompressed(cBlobFile& handle) {
  std::vector<unsigned char> compressed;
  if (!ReadFileBytes(handle, compressed)) return false;
  int status = inflateGrowing(compressed, m_heap);
  if (status != Z_OK) {
    recordZlibError(handle, status);
    return false;
  }
  m_pData = m_heap.data();
  m_nSize = uint32_t(m_heap.size());
  return true;
}

bool cBlobEntry::Map(cBlobFile& handle) {
  // Reading is all a copy-on-write view needs: its writes never reach the file.
  FileHandle file(openForReading(m_path));
  if (!file.IsValid()) {
    handle.RecordSystemError(GetLastError());
    return false;
  }
  uint32_t size = usableSize(handle, file.Get());
  if (size == 0) return false;
  FileHandle mapping(
      CreateFileMappingA(file.Get(), nullptr, m_bReadWrite ? PAGE_WRITECOPY : PAGE_READONLY, 0, 0, nullptr));
  if (!mapping.IsValid()) {
    handle.RecordSystemError(GetLastError());
    return false;
  }
  m_pView = MapViewOfFile(mapping.Get(), m_bReadWrite ? FILE_MAP_COPY : FILE_MAP_READ, 0, 0, size);
  if (!m_pView) {
    handle.RecordSystemError(GetLastError());
    return false;
  }
  m_pData = static_cast<unsigned char*>(m_pView);
  m_nSize = size;
  return true;
}

}  // namespace proclib
