/*
 * Gives callers file-like, read-only access to named parts of one large file. Opening finds or
 * creates a shared node on a global list and hands back a private handle; selecting a subfile
 * scans the text directory and narrows that handle to a byte range. Reads, line reads and seeks
 * then work on the handle's position within the range and copy from the shared mapping. The mutex
 * covers the list but not the fields of a handle, so threads that read in parallel each need their
 * own.
 */
#include "CanadaContainer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "cBlobFile.h"

struct OpenContainerNode {
  std::string path;
  std::string mode;
  proclib::cBlobFile file;
  int useCount = 0;
  OpenContainerNode* next = nullptr;
};

namespace {

// Guards g_openFiles, the next links and each useCount. A node's file is not changed after it
// joins the list, so the read functions can do without this lock.
std::mutex g_listLock;
OpenContainerNode* g_openFiles = nullptr;

const unsigned char* NodeData(const SubfileHandle* handle) { return handle->node->file.GetData(); }
// An empty file has no mapping; it reads as zero bytes.
uint64_t NodeSize(const SubfileHandle* handle) {
  return handle->node->file.GetData() ? handle->node->file.GetLength() : 0;
}

// The readable range of a handle: its subfile, or the whole file.
uint64_t RangeLength(const SubfileHandle* handle) {
  // The start decides, not the length: a selected subfile of length 0 reads as empty and does not
  // fall back to the whole file.
  return handle->start > 0 ? uint64_t(handle->length) : NodeSize(handle);
}
uint64_t RangeStart(const SubfileHandle* handle) { return handle->start > 0 ? uint64_t(handle->start) : 0; }

uint64_t BytesLeft(const SubfileHandle* handle) {
  uint64_t length = RangeLength(handle);
  if (handle->position < 0 || uint64_t(handle->position) >= length) return 0;
  return length - uint64_t(handle->position);
}

bool Usable(const SubfileHandle* handle) {
  if (!handle || !handle->node) {
    errno = EBADF;
    return false;
  }
  return true;
}

// One directory value: decimal digits only, no sign, within 63 bits.
bool ParseNumber(const char*& text, int64_t* value) {
  while (*text == ' ' || *text == '\t') ++text;
  if (*text < '0' || *text > '9') return false;
  uint64_t number = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    number = number * 10 + uint64_t(*text - '0');
    // Checked after each digit, so number is at most 922337203685477580 before the next
    // multiplication and the unsigned product cannot wrap.
    if (number > uint64_t(INT64_MAX) / 10) return false;
  }
  *value = int64_t(number);
  return true;
}

}  // namespace

bool ContainerFindEntry(const unsigned char* data, uint64_t size, const char* name, int64_t* start,
                        int64_t* length) {
  *start = 0;
  *length = 0;
  uint64_t offset = 0;
  while (offset < size) {
    const unsigned char* lineEnd =
        static_cast<const unsigned char*>(std::memchr(data + offset, '\n', size_t(size - offset)));
    uint64_t lineLength = lineEnd ? uint64_t(lineEnd - (data + offset)) : size - offset;
    if (lineLength > kContainerLineLimit) return false;
    char line[kContainerLineLimit + 1];
    std::memcpy(line, data + offset, size_t(lineLength));
    line[lineLength] = '\0';
    // For the line "40 10 a" at offset 0, ended by a line feed, this is 8. In a 60-byte file start
    // 40 then passes and the length may be at most 20; a length of 21 ends the scan.
    uint64_t directoryEnd = offset + lineLength + (lineEnd ? 1 : 0);
    if (std::strncmp(line, "-----", 5) == 0) return false;
    const char* cursor = line;
    int64_t entryStart = 0, entryLength = 0;
    if (!ParseNumber(cursor, &entryStart) || !ParseNumber(cursor, &entryLength)) return false;
    while (*cursor == ' ' || *cursor == '\t') ++cursor;
    size_t nameLength = std::strcspn(cursor, " \t\r");
    if (nameLength == 0 || nameLength > kContainerNameLimit) return false;
    // A subfile lies inside the file and after this directory line.
    if (uint64_t(entryStart) < directoryEnd || uint64_t(entryStart) > size ||
        uint64_t(entryLength) > size - uint64_t(entryStart))
      return false;
    // Each line is checked before its name is compared, so a bad line hides the entries after it
    // but not those before it. Case matters, and the first match wins.
    if (std::strlen(name) == nameLength && std::memcmp(cursor, name, nameLength) == 0) {
      *start = entryStart;
      *length = entryLength;
      return true;
    }
    offset = directoryEnd;
  }
  return false;
}

SubfileHandle* ContainerOpen(const char* path, const char* mode) {
  if (!path) {
    errno = ENOENT;
    return nullptr;
  }
  if (!mode || (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "rb") != 0)) {
    errno = EINVAL;
    return nullptr;
  }
  std::unique_ptr<SubfileHandle> handle(new (std::nothrow) SubfileHandle);
  if (!handle) {
    errno = ENOMEM;
    return nullptr;
  }
  // Held through stat and the mapping, so two threads opening the same path cannot both create a
  // node for it.
  std::lock_guard<std::mutex> lock(g_listLock);
  for (OpenContainerNode* node = g_openFiles; node; node = node->next) {
    // Both are compared as text: "r" and "rb", or two spellings of one path, give separate nodes.
    // A hit skips the file checks below and reuses the existing mapping.
    if (node->path == path && node->mode == mode) {
      ++node->useCount;
      handle->node = node;
      return handle.release();
    }
  }
  struct stat status;
  if (stat(path, &status) != 0) return nullptr;
  if (!S_ISREG(status.st_mode)) {
    errno = EISDIR;
    return nullptr;
  }
  if (uint64_t(status.st_size) > 0xFFFFFFFFull) {
    errno = EFBIG;
    return nullptr;
  }
  std::unique_ptr<OpenContainerNode> node(new (std::nothrow) OpenContainerNode);
  if (!node) {
    errno = ENOMEM;
    return nullptr;
  }
  node->path = path;
  node->mode = mode;
  if (status.st_size > 0 && !node->file.Open(path, 0, 0, nullptr)) {
    errno = node->file.GetErrorCode() > 0 ? node->file.GetErrorCode() : EIO;
    return nullptr;
  }
  node->useCount = 1;
  node->next = g_openFiles;
  g_openFiles = node.get();
  handle->node = node.release();
  return handle.release();
}

// Clears the selection before searching, so after a failed search the handle reads the whole file
// from position 0. A null name returns earlier and leaves the current selection as it was.
int ContainerOpenSubfile(SubfileHandle* handle, const char* name) {
  if (!Usable(handle) || !name) return 0;
  handle->start = 0;
  handle->length = 0;
  handle->subfileName[0] = '\0';
  int64_t start = 0, length = 0;
  bool found = ContainerFindEntry(NodeData(handle), NodeSize(handle), name, &start, &length);
  // A subfile at offset 0 cannot follow a directory, so start 0 always means the whole file.
  if (found && start > 0 && handle->node->file.IsWithin(uint64_t(start), uint64_t(length))) {
    handle->start = start;
    handle->length = length;
    std::strncpy(handle->subfileName, name, sizeof(handle->subfileName) - 1);
    handle->subfileName[sizeof(handle->subfileName) - 1] = '\0';
  } else {
    found = false;
  }
  handle->position = 0;
  handle->endOfFile = false;
  return found ? 1 : 0;
}

// Copies whole items and leaves a remainder unread: with 10 bytes left, a request for 5 items of 4
// bytes yields 2 and moves the position by 8. Dividing first keeps items * itemSize within the
// bytes left, so it cannot overflow.
size_t ContainerRead(void* buffer, size_t itemSize, size_t itemCount, SubfileHandle* handle) {
  if (!Usable(handle) || itemSize == 0 || itemCount == 0 || !buffer) return 0;
  uint64_t left = BytesLeft(handle);
  uint64_t items = left / itemSize;
  if (items > itemCount) items = itemCount;
  if (items == 0) return 0;
  uint64_t bytes = items * itemSize;
  std::memcpy(buffer, NodeData(handle) + RangeStart(handle) + uint64_t(handle->position), size_t(bytes));
  handle->position += int64_t(bytes);
  return size_t(items);
}

// The line feed stays in the result. With length 3, a line of "ab" and its line feed takes two
// calls: first "ab", then the line feed alone.
char* ContainerGets(char* buffer, int length, SubfileHandle* handle) {
  if (!buffer || length <= 0) return nullptr;
  buffer[0] = '\0';
  if (!Usable(handle)) return nullptr;
  uint64_t left = BytesLeft(handle);
  if (left == 0) {
    handle->endOfFile = true;
    return nullptr;
  }
  uint64_t limit = uint64_t(length - 1);
  if (limit > left) limit = left;
  const unsigned char* from = NodeData(handle) + RangeStart(handle) + uint64_t(handle->position);
  uint64_t count = 0;
  while (count < limit) {
    if (from[count++] == '\n') break;
  }
  std::memcpy(buffer, from, size_t(count));
  buffer[count] = '\0';
  handle->position += int64_t(count);
  return buffer;
}

int ContainerSeek(SubfileHandle* handle, int64_t offset, int origin) {
  if (!Usable(handle)) return -1;
  int64_t length = int64_t(RangeLength(handle));
  int64_t base;
  switch (origin) {
    case 0: base = 0; break;
    case 1: base = handle->position; break;
    // Counts backwards: in a range of 100 bytes, offset 10 gives position 90. Offset 0 gives 100,
    // just past the last byte, which is allowed and lets ContainerTell report the size.
    case 2: base = length; offset = -offset; break;
    default: errno = EINVAL; return -1;
  }
  // Both terms lie within 63 bits, so the sum cannot overflow once |offset| is bounded.
  if (offset > length || offset < -length || base + offset < 0 || base + offset > length) {
    errno = EINVAL;
    return -1;
  }
  handle->position = base + offset;
  handle->endOfFile = false;
  return 0;
}

int64_t ContainerTell(SubfileHandle* handle) {
  if (!Usable(handle)) return -1;
  return handle->position;
}

void ContainerRewind(SubfileHandle* handle) {
  if (!handle) return;
  handle->position = 0;
  handle->endOfFile = false;
}

// A non-null handle is freed even when the result is -1, so it must not be used after this call.
int ContainerClose(SubfileHandle* handle) {
  if (!Usable(handle)) {
    delete handle;
    return -1;
  }
  OpenContainerNode* unlinked = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_listLock);
    OpenContainerNode* node = handle->node;
    if (--node->useCount == 0) {
      for (OpenContainerNode** link = &g_openFiles; *link; link = &(*link)->next) {
        if (*link == node) {
          *link = node->next;
          break;
        }
      }
      // Once off the list, the node cannot be reached by another thread, so its mapping can be
      // closed after the lock is released.
      unlinked = node;
    }
  }
  delete unlinked;  // closes the mapping
  delete handle;
  return 0;
}

int ContainerOpenFileCount() {
  std::lock_guard<std::mutex> lock(g_listLock);
  int count = 0;
  for (OpenContainerNode* node = g_openFiles; node; node = node->next) ++count;
  return count;
}
