// ArchiveHandle: the opaque handle of the zip archive interface, standing for either an
// archive reader (kind 1) or an archive writer (kind 2).
//
// Every archive operation checks the handle first: a null handle gives ArchiveFaultyArguments,
// a handle of the other kind ArchiveWrongHandleKind. A handle is freed by the close operation
// of its kind and is invalid afterwards.
#pragma once

#include <cstdint>
#include <memory>

class ArchiveReader;
class ArchiveWriter;

struct ArchiveHandle {
  static constexpr int32_t kReader = 1;
  static constexpr int32_t kWriter = 2;

  explicit ArchiveHandle(std::unique_ptr<ArchiveReader> reader);
  explicit ArchiveHandle(std::unique_ptr<ArchiveWriter> writer);
  ~ArchiveHandle();

  int32_t kind;
  std::unique_ptr<ArchiveReader> reader;
  std::unique_ptr<ArchiveWriter> writer;
};

// True for a reader handle; false for a writer handle or none. Callers that may hold either
// kind use it to pick the close operation.
bool ArchiveIsReader(const ArchiveHandle* handle);

// The result of the handle check every operation starts with: ArchiveSuccess when `handle`
// is of `kind`.
uint32_t ArchiveCheckHandle(const ArchiveHandle* handle, int32_t kind);
