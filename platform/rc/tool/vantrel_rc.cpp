// The resource compiler run at build time:
//   vantrel_rc <script.rc> <output.cpp> <output.h> <function> [<depfile>]
// Writes the C++ that registers the script's resources, and a make-style dependency file
// naming the script, its includes and the files it embeds. A refused script prints
// "file(line): error: ..." and exits with 1, writing nothing.
#include <cstdio>
#include <fstream>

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

int main(int argc, char** argv) {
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
