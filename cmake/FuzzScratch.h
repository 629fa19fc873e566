// A scratch folder for the fuzz targets that must hand their input to code that opens files:
// one folder per process under TMPDIR, emptied before each input and removed at exit.
#pragma once

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class FuzzScratch {
 public:
  static FuzzScratch& get() {
    static FuzzScratch scratch;
    return scratch;
  }
  // The folder emptied of the last input's files, then holding `name` with the bytes given.
  static const FuzzScratch& holding(const std::string& name, const uint8_t* data, size_t size) {
    const FuzzScratch& scratch = get();
    scratch.clear();
    scratch.write(name, data, size);
    return scratch;
  }
  const std::string& folder() const { return folder_; }
  std::string file(const std::string& name) const { return folder_ + "/" + name; }

  // Removes everything the last input left in the folder.
  void clear() const {
    nftw(folder_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    mkdir(folder_.c_str(), 0700);
  }
  void write(const std::string& name, const uint8_t* data, size_t size) const {
    if (FILE* out = std::fopen(file(name).c_str(), "wb")) {
      if (size) std::fwrite(data, 1, size, out);
      std::fclose(out);
    }
  }

 private:
  FuzzScratch() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    folder_ = mkdtemp(name.data()) ? name.data() : pattern;
  }
  ~FuzzScratch() { nftw(folder_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }
  static int removeEntry(const char* path, const struct stat*, int, FTW*) { return std::remove(path), 0; }

  std::string folder_;
};
