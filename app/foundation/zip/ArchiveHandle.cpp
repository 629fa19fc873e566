// ArchiveHandle: ownership of the reader or writer behind a handle, and the handle check.
#include "ArchiveHandle.h"

#include "ArchiveReader.h"
#include "ArchiveResultCode.h"
#include "ArchiveWriter.h"

ArchiveHandle::ArchiveHandle(std::unique_ptr<ArchiveReader> ownedReader) : kind(kReader), reader(std::move(ownedReader)) {}
ArchiveHandle::ArchiveHandle(std::unique_ptr<ArchiveWriter> ownedWriter) : kind(kWriter), writer(std::move(ownedWriter)) {}
ArchiveHandle::~ArchiveHandle() = default;

bool ArchiveIsReader(const ArchiveHandle* handle) { return handle && handle->kind == ArchiveHandle::kReader; }

uint32_t ArchiveCheckHandle(const ArchiveHandle* handle, int32_t kind) {
  if (!handle) return ArchiveFaultyArguments;
  if (handle->kind != kind) return ArchiveWrongHandleKind;
  return ArchiveSuccess;
}
