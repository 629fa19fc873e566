#include "ListStampRecord.h"

#include <cstring>

#include "ParameterObject.h"
#include "StorageException.h"

namespace ListStampStorage {

namespace {

// Leaves the settings file at its root storage again, whatever was left open by a failure.
void CloseQuietly(ParameterObject& parameters, bool streamOpen, bool deleteStream) {
  try {
    if (streamOpen) parameters.CloseStream();
    if (deleteStream) parameters.DeleteStream(kStream);
  } catch (const StorageException&) {
  }
  try {
    parameters.CloseSubStorage();
  } catch (const StorageException&) {
  }
}

// Closes the stream, then the sub-storage; false when either fails.
bool CloseStreamAndSubStorage(ParameterObject& parameters) {
  if (!parameters.CloseStream()) {
    CloseQuietly(parameters, false, false);
    return false;
  }
  return parameters.CloseSubStorage();
}

}  // namespace

bool Load(ParameterObject& parameters, ListStampRecord& record) {
  std::memset(&record, 0, sizeof record);
  bool inSubStorage = false, streamOpen = false;
  try {
    if (!parameters.OpenSubStorage(kSubStorage)) return false;
    inSubStorage = true;
    if (parameters.HasStream(kStream)) {
      if (!parameters.OpenStream(kStream)) {
        CloseQuietly(parameters, false, false);
        return false;
      }
      streamOpen = true;
      ListStampRecord stored{};
      bool whole = parameters.GetContainer().GetStreamSize() >= sizeof stored &&
                   parameters.Read(&stored, sizeof stored);
      if (!whole) {
        CloseQuietly(parameters, true, true);
        return false;
      }
      record = stored;
      streamOpen = inSubStorage = false;
      if (CloseStreamAndSubStorage(parameters)) return true;
      std::memset(&record, 0, sizeof record);
      return false;
    }
    inSubStorage = false;
    return parameters.CloseSubStorage();
  } catch (const StorageException&) {
    std::memset(&record, 0, sizeof record);
    if (inSubStorage) CloseQuietly(parameters, streamOpen, streamOpen);
    return false;
  }
}

bool Save(ParameterObject& parameters, const ListStampRecord& record) {
  bool inSubStorage = false, streamOpen = false;
  try {
    if (!parameters.OpenSubStorage(kSubStorage)) return false;
    inSubStorage = true;
    // A fresh stream each time: a longer one left by another writer must not keep its tail.
    if (parameters.HasStream(kStream)) parameters.DeleteStream(kStream);
    if (!parameters.CreateStream(kStream)) {
      CloseQuietly(parameters, false, false);
      return false;
    }
    streamOpen = true;
    if (!parameters.Write(&record, sizeof record)) {
      CloseQuietly(parameters, true, true);
      return false;
    }
    streamOpen = inSubStorage = false;
    return CloseStreamAndSubStorage(parameters);
  } catch (const StorageException&) {
    if (inSubStorage) CloseQuietly(parameters, streamOpen, streamOpen);
    return false;
  }
}

bool IsEmpty(const ListStampRecord& record) {
  static const ListStampRecord zero{};
  return std::memcmp(&record, &zero, sizeof record) == 0;
}

}  // namespace ListStampStorage
