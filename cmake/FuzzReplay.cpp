// Runs a fuzz target once over each file named on the command line (or each file of a
// folder), for compilers without libFuzzer: a build with g++ replays the seed corpus, and the
// test command runs that replay (a target aborts when its oracle finds a fault). Not linked
// into the libFuzzer build, which brings its own main.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void replayFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

void replay(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return;
  if (!S_ISDIR(status.st_mode)) return replayFile(path);
  if (DIR* folder = opendir(path.c_str())) {
    while (dirent* entry = readdir(folder))
      if (entry->d_name[0] != '.') replay(path + "/" + entry->d_name);
    closedir(folder);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) replay(argv[i]);
  std::printf("replayed %d path(s)\n", argc - 1);
  return argc > 1 ? 0 : 1;
}
