// cBlobEntry: the bytes of one physical data file, loaded once per process and shared by every
// cBlobFile handle that opens that file.
//
// The bytes are a read-only view of the file (the default), a private copy-on-write view
// ("rw": writes stay in this process and never reach the file; the file is opened for reading
// only), a heap copy ("preload"), or the inflated contents of a file holding one zlib stream
// ("decompress"), which grows its buffer as it inflates so that any compression ratio opens.
// A file is known by its device and inode, so another spelling of its path, or a link to it,
// finds the same entry, while a file with the same name elsewhere does not.
// The entry frees its bytes when it is destroyed; the list of entries and the lock around it
// belong to cBlobFile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace proclib {

class cBlobFile;

class cBlobEntry {
 public:
  // A new entry for a path (already with '/' separators). Its flags come from the words of
  // the environment variable DUZARI_SERVERMODE ("preload", "sticky", "rw"), then, when a mode
  // text is given, from that text alone, which also selects "dcomp", "decomp" or "decompress".
  static std::unique_ptr<cBlobEntry> Create(const char* path, const char* mode);
  cBlobEntry() = default;  // no path, no flags, no bytes: Create gives a usable entry
  ~cBlobEntry();
  cBlobEntry(const cBlobEntry&) = delete;
  cBlobEntry& operator=(const cBlobEntry&) = delete;

  // Loads the bytes the flags ask for; on failure the handle holds the error.
  bool Load(cBlobFile& handle);
  // Frees the bytes; false, with the error in the handle, when a view cannot be unmapped.
  bool Release(cBlobFile& handle);

  bool IsSameFile(uint64_t device, uint64_t inode) const {
    return m_bIdentityKnown && m_nDevice == device && m_nInode == inode;
  }

  std::string m_path;
  int32_t m_nUseCount = 0;
  bool m_bPreload = false;
  bool m_bSticky = false;
  bool m_bReadWrite = false;  // copy-on-write view
  bool m_bCompressed = false;
  unsigned char* m_pData = nullptr;
  uint32_t m_nSize = 0;
  bool m_bIdentityKnown = false;
  uint64_t m_nDevice = 0;
  uint64_t m_nInode = 0;

 private:
  bool LoadWhole(cBlobFile& handle);
  bool LoadCompressed(cBlobFile& handle);
  bool Map(cBlobFile& handle);
  // Reads the whole file into `bytes`; false with the error in the handle.
  bool ReadFileBytes(cBlobFile& handle, std::vector<unsigned char>& bytes);

  std::vector<unsigned char> m_heap;  // preload and compressed bytes
  void* m_pView = nullptr;            // mapped bytes
};

}  // namespace proclib
