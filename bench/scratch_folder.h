// A benchmark's own scratch folder under $TMPDIR (or /tmp), named after the benchmark and the
// process, removed with everything in it when the program ends.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_scratch {

struct ScratchFolder {
  std::string path;
  explicit ScratchFolder(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-" + std::to_string(getpid());
    mkdir(path.c_str(), 0700);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace bench_scratch
