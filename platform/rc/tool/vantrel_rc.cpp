// The resource compiler run at build time:
//   vantrel_rc <script.rc> <output.cpp> <output.h> <function> [<depfile>]
//   vantrel_rc --check-clashes <stamp> <script.rc>...
// The second form compiles the scripts of one module and refuses the build when two of them
// define the same resource, naming both scripts; the stamp file records a clean check.
// Writes the C++ that registers the script's resources, and a make-style dependency file
// naming the script, its includes and the files it embeds. A refused script prints
// "file(line): error: ..." and exits with 1, writing nothing.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "rc_code_writer.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string baseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string escapedForMake(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int checkClashes(int argc, char** argv) {
  std::vector<rc::CompiledScript> scripts(argc - 3);
  for (int i = 3; i < argc; ++i) {
    rc::SourceError error;
    if (!rc::compileScript(argv[i], scripts[i - 3], error)) {
      fprintf(stderr, "%s\n", error.describe().c_str());
      return 1;
    }
  }
  bool clean = true;
  for (size_t a = 0; a < scripts.size(); ++a)
    for (size_t b = a + 1; b < scripts.size(); ++b)
      for (const std::string& clash : rc::resourceClashes(*scripts[a].resources, *scripts[b].resources)) {
        fprintf(stderr, "%s and %s: error: both define %s\n", argv[3 + a], argv[3 + b], clash.c_str());
        clean = false;
      }
  if (!clean) return 1;
  return writeFile(argv[2], "clean\n") ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--check-clashes") return checkClashes(argc, argv);
  if (argc != 5 && argc != 6) {
    fprintf(stderr, "usage: vantrel_rc <script.rc> <output.cpp> <output.h> <function> [<depfile>]\n");
    return 2;
  }
  rc::CompiledScript script;
  rc::SourceError error;
  if (!rc::compileScript(argv[1], script, error)) {
    fprintf(stderr, "%s\n", error.describe().c_str());
    return 1;
  }
  std::string source = rc::generatedSource(script, argv[4], baseName(argv[3]));
  if (!writeFile(argv[3], rc::generatedHeader(argv[4])) || !writeFile(argv[2], source)) {
    fprintf(stderr, "vantrel_rc: cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc == 6) {
    std::string rule = escapedForMake(argv[2]) + ":";
    for (const std::string& dependency : script.dependencies) rule += " " + escapedForMake(dependency);
    if (!writeFile(argv[5], rule + "\n")) return 1;
  }
  return 0;
}
