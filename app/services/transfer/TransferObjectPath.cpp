#include "TransferObjectPath.h"

namespace {

bool isPlainName(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
    return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

namespace TransferObjectPath {

std::string EncodeName(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : name) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

bool Build(const std::string& basePath, const std::string& object, const std::string& defaultFolder,
           std::string& path) {
  path.clear();
  std::string folder = defaultFolder;
  std::string name = object;
  size_t separator = object.find('\\');
  if (separator != std::string::npos) {
    folder = object.substr(0, separator);
    name = object.substr(separator + 1);
  }
  if (!isPlainName(folder) || !isPlainName(name)) return false;
  path = basePath + "/" + EncodeName(folder) + "/" + EncodeName(name);
  return true;
}

}  // namespace TransferObjectPath
