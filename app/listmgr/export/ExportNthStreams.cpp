// The export options in the list's settings file: sub-storage "ExportNthRecord" with the
// 278-byte record in stream "Option" and the selected field names, 12 bytes each, in stream
// "NameFlds". A stream that cannot be written or read whole is deleted.
#include <cstring>

#include "ExportNthRecordOption.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "StorageException.h"

namespace {

const char kSubStorage[] = "ExportNthRecord";
const char kOptionStream[] = "Option";
const char kNameStream[] = "NameFlds";

bool OpenStorage(ParameterObject& parameters, bool create) {
  if (!parameters.HasSubStorage(kSubStorage) && (!create || !parameters.AddSubStorage(kSubStorage))) return false;
  return parameters.OpenSubStorage(kSubStorage);
}

// Opens (or for writing creates) the stream, moves the bytes and closes both again; a stream
// that did not take or give all its bytes is deleted.
bool Transfer(FileObject* list, const char* stream, void* bytes, uint32_t size, bool writing) {
  ParameterObject* parameters = list ? list->GetParameters() : nullptr;
  if (!parameters) return false;
  bool inStorage = false, inStream = false;
  try {
    if (!OpenStorage(*parameters, writing)) return false;
    inStorage = true;
    inStream = parameters->OpenStream(stream) || (writing && parameters->CreateStream(stream));
    if (!inStream) {
      parameters->CloseSubStorage();
      return false;
    }
    if (writing) parameters->Seek(0, 0, 0);
    bool moved = writing ? parameters->Write(bytes, size) : parameters->Read(bytes, size);
    inStream = false;
    parameters->CloseStream();
    if (!moved) parameters->DeleteStream(stream);
    inStorage = false;
    bool closed = parameters->CloseSubStorage();
    return moved && closed;
  } catch (const StorageException&) {
    try {
      if (inStream) parameters->CloseStream();
      if (inStorage) {
        parameters->DeleteStream(stream);
        parameters->CloseSubStorage();
      }
    } catch (const StorageException&) {
    }
    return false;
  }
}

}  // namespace

bool ExportNthRecordOption::WriteOptionStream(FileObject* list, ExportNthOptions options) {
  return Transfer(list, kOptionStream, &options, sizeof options, true);
}

bool ExportNthRecordOption::ReadOptionStream(FileObject* list, ExportNthOptions* options) {
  ExportNthOptions read{};
  if (!options || !Transfer(list, kOptionStream, &read, sizeof read, false)) return false;
  read.path[sizeof read.path - 1] = 0;
  *options = read;
  return true;
}

bool ExportNthRecordOption::WriteNameStream(FileObject* list, const std::vector<std::string>& names) {
  std::vector<char> bytes(names.size() * kNameSize, '\0');
  for (size_t i = 0; i < names.size(); ++i) std::strncpy(&bytes[i * kNameSize], names[i].c_str(), kNameSize - 1);
  // An empty selection still leaves a stream behind, so a later read knows there is nothing.
  char none = 0;
  return Transfer(list, kNameStream, bytes.empty() ? &none : bytes.data(), uint32_t(bytes.size()), true);
}

bool ExportNthRecordOption::ReadNameStream(FileObject* list, std::vector<std::string>& names, int32_t count) {
  names.clear();
  if (count <= 0 || count > 32767) return false;
  std::vector<char> bytes(size_t(count) * kNameSize, '\0');
  if (!Transfer(list, kNameStream, bytes.data(), uint32_t(bytes.size()), false)) return false;
  for (int32_t i = 0; i < count; ++i) names.emplace_back(&bytes[size_t(i) * kNameSize], strnlen(&bytes[size_t(i) * kNameSize], kNameSize - 1));
  return true;
}
