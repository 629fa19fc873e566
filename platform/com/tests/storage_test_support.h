// Helpers of the structured-storage tests: a scratch folder, UTF-16 names, whole-stream
// writes and reads through the interfaces, and running Python's olefile on a file.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objbase.h"
#include "storage_objidl.h"

namespace storage_test {

// Provides the scaffolding of the storage tests: scoped objects that set up a folder or a process
// limit and undo it when they end, and functions that move whole byte vectors to and from files
// and streams. putStream and getStream release the stream they opened but leave the storage to the
// caller, who still commits and releases it. Several helpers report failures to gtest themselves,
// and the calling test runs on after such a failure.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/storage-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable, terminated copy of
    // the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) ADD_FAILURE() << "cannot make " << pattern;
    path_ = name.data();
  }
  ~ScratchFolder() {
    std::string command = "rm -rf '" + path_ + "'";
    if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << path_;
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A file-size limit for the object's lifetime, as a full disk stops a write (SIGXFSZ ignored,
// so the write fails with EFBIG instead of ending the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Starts from the saved values so that just the soft limit changes; with the hard limit
    // untouched, the destructor can raise the soft one again without privileges.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "cannot set a file-size limit";
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  // A copy would restore the saved limit when it ended, lifting the limit while the other object
  // still lives.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// Widens byte by byte without decoding, so it is right for ASCII alone: where char is signed, 0xE9
// becomes 0xFFE9.
inline std::u16string wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The pattern repeats after 251 bytes, not after a power of two, so misplaced 512-byte blocks show
// up. With seed 0, index 35 gives 245 and index 36 gives 252 % 251 = 1.
inline std::vector<uint8_t> patternBytes(size_t size, unsigned seed = 0) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t((i * 7 + seed) % 251);
  return bytes;
}

// The three modes share STGM_SHARE_EXCLUSIVE, so the last two also serve for streams, which open
// only exclusively.
inline const DWORD kCreateMode = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
inline const DWORD kOpenWrite = STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
inline const DWORD kOpenRead = STGM_SHARE_EXCLUSIVE | STGM_READ;

inline void putStream(IStorage* storage, const std::string& name, const std::vector<uint8_t>& bytes) {
  IStream* stream = nullptr;
  ASSERT_EQ(S_OK, storage->CreateStream(wide(name).c_str(), kOpenWrite, 0, 0, &stream)) << name;
  ULONG written = 0;
  ASSERT_EQ(S_OK, stream->Write(bytes.data(), ULONG(bytes.size()), &written));
  EXPECT_EQ(bytes.size(), written);
  stream->Release();
}

inline std::vector<uint8_t> getStream(IStorage* storage, const std::string& name) {
  IStream* stream = nullptr;
  HRESULT hr = storage->OpenStream(wide(name).c_str(), nullptr, kOpenRead, 0, &stream);
  EXPECT_EQ(S_OK, hr) << name;
  // ASSERT_EQ needs a void function, so the failure is recorded by EXPECT_EQ and this return keeps
  // the null stream from being used.
  if (FAILED(hr)) return {};
  STATSTG statistics;
  // STATFLAG_NONAME leaves the name out, so there is no allocated string to free afterwards.
  EXPECT_EQ(S_OK, stream->Stat(&statistics, STATFLAG_NONAME));
  std::vector<uint8_t> bytes(size_t(statistics.cbSize.QuadPart));
  ULONG read = 0;
  EXPECT_EQ(S_OK, stream->Read(bytes.data(), ULONG(bytes.size()), &read));
  EXPECT_EQ(bytes.size(), read);
  stream->Release();
  return bytes;
}

// Runs a Python script under the Debian interpreter, with olefile available; returns what it
// printed. Fails the test, naming the package, when olefile cannot be imported.
inline std::string runOlefile(const std::string& script, const std::string& argument) {
  const char* python = "/usr/bin/python3";
  if (system("/usr/bin/python3 -c 'import olefile' 2>/dev/null") != 0) {
    ADD_FAILURE() << "Python's olefile is missing: install the Debian package python3-olefile";
    return {};
  }
  // The script stands between single quotes for the shell and must contain none itself. Joining
  // stderr to stdout puts a Python traceback into the failure message below.
  std::string command = std::string(python) + " -c '" + script + "' '" + argument + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  return output;
}

}  // namespace storage_test
