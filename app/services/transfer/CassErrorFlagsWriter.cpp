/*
 * Stores the flags as two counts followed by the flag bytes, replacing an earlier stream. Storage
 * and stream are opened in turn and closed in reverse, and two booleans tell the exception handler
 * what is still open. A failed write or an exception makes the result false.
 */
#include "CassErrorFlagsWriter.h"

#include <algorithm>
#include <cstdint>

#include "CassErrorFlags.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "StorageException.h"

bool CassErrorFlagsWriter::Write(FileObject* list, const std::string& flags) {
  ParameterObject* settings = list ? list->GetParameters() : nullptr;
  if (settings == nullptr || !settings->IsOpen()) return false;
  // CassErrorFlags refuses a stream whose record count differs from the list's, so a wrong size is
  // turned away before the old stream is touched.
  if (static_cast<int64_t>(flags.size()) != list->GetRecordCount()) return false;
  // The flagged count comes first, as the reader expects: "A  B" gives 2 and 4.
  const int32_t counts[2] = {static_cast<int32_t>(std::count_if(flags.begin(), flags.end(), [](char c) { return c != ' '; })),
                             static_cast<int32_t>(flags.size())};
  bool inStorage = false, inStream = false, written = false;
  try {
    if (!settings->HasSubStorage(CassErrorFlags::kSubStorage) && !settings->AddSubStorage(CassErrorFlags::kSubStorage))
      return false;
    if (!settings->OpenSubStorage(CassErrorFlags::kSubStorage)) return false;
    inStorage = true;
    if (settings->HasStream(CassErrorFlags::kStream)) settings->DeleteStream(CassErrorFlags::kStream);
    if (settings->CreateStream(CassErrorFlags::kStream)) {
      inStream = true;
      // An empty list writes the counts alone, which the reader accepts as a load with no flags.
      written = settings->Write(counts, sizeof counts) &&
                (flags.empty() || settings->Write(flags.data(), static_cast<uint32_t>(flags.size())));
      inStream = false;
      settings->CloseStream();
      // The stream has to be closed before it is deleted.
      if (!written) settings->DeleteStream(CassErrorFlags::kStream);
    }
    inStorage = false;
    settings->CloseSubStorage();
  } catch (const StorageException&) {
    try {
      if (inStream) settings->CloseStream();
      if (inStorage) {
        settings->DeleteStream(CassErrorFlags::kStream);
        settings->CloseSubStorage();
      }
    } catch (const StorageException&) {
    }
    return false;
  }
  return written;
}
