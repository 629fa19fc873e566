// A fresh folder under the test's TMPDIR for list files, removed with its contents at the end,
// and whole-file reads and writes for building fixtures and checking the bytes written.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class ListTestFolder {
 public:
  ListTestFolder() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/listfile-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) ADD_FAILURE() << "cannot make " << pattern;
    path_ = name.data();
  }
  ~ListTestFolder() {
    std::string command = "chmod -R u+w '" + path_ + "' && rm -rf '" + path_ + "'";
    if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << path_;
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes the bytes as the whole file and answers its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    std::string path = file(name);
    FILE* stream = fopen(path.c_str(), "wb");
    if (!stream) {
      ADD_FAILURE() << "cannot write " << path;
      return path;
    }
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), stream);
    fclose(stream);
    return path;
  }

  static std::string read(const std::string& path) {
    std::string bytes;
    if (FILE* stream = fopen(path.c_str(), "rb")) {
      char buffer[4096];
      size_t got;
      while ((got = fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, got);
      fclose(stream);
    }
    return bytes;
  }

 private:
  std::string path_;
};

// What a command writes to its standard output (and, where it says 2>&1, its errors).
inline std::string outputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    pclose(pipe);
  }
  return output;
}

// The same text n times.
inline std::string repeated(const std::string& text, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  return all;
}
