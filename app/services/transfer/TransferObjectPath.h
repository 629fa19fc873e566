// The request path of a transfer object. Callers name objects as "<folder>\<file name>"
// ("VTUpload\VT12345.ZIP"); on the server that is the address's path, the folder, and the file
// name percent-encoded. A folder or file name that is empty, holds a separator or "..", or a
// control character is refused, so no object can reach outside its folder.
#pragma once

#include <string>

namespace TransferObjectPath {

// Builds basePath + "/" + folder + "/" + encoded name from an object; a bare file name goes
// into defaultFolder. False (path left empty) for an object that is refused.
bool Build(const std::string& basePath, const std::string& object, const std::string& defaultFolder,
           std::string& path);

// The file name percent-encoded for a request path (letters, digits and "-._~" stay).
std::string EncodeName(const std::string& name);

}  // namespace TransferObjectPath
