// A fresh folder under the test's TMPDIR, removed with everything in it when the test ends.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The constructor makes the folder with mkdtemp and the destructor deletes it with a shell rm, so
// a test declares it before the objects whose files lie in it and it is destroyed after them. A
// failure to make or remove it is reported with ADD_FAILURE, which does not stop the test.
class TestFolder {
 public:
  TestFolder() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/foundation-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // zero byte.
    name.push_back('\0');
    if (!mkdtemp(name.data())) ADD_FAILURE() << "cannot make " << pattern;
    path_ = name.data();
  }
  ~TestFolder() {
    std::string command = "rm -rf '" + path_ + "'";
    if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << path_;
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Names of the entries in the folder.
  std::vector<std::string> entries() const { return listFolder(path_); }

  // A folder that cannot be opened gives the same empty list as an empty one.
  static std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir))
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
      closedir(dir);
    }
    return names;
  }

 private:
  std::string path_;
};
