// ArchiveResultCode: the numeric outcome of every zip archive operation, shared by the
// archive reader and writer, and the message that explains each code.
//
// The values are the archive interface's own and callers compare them as numbers, so they
// never change. This file holds only the table; it neither logs nor shows anything.
#pragma once

#include <cstdint>

enum ArchiveResultCode : uint32_t {
  ArchiveSuccess = 0,
  ArchiveCannotOpenOrCreate = 0x200,
  ArchiveWriteFailed = 0x400,
  ArchiveCorrupt = 0x700,
  ArchiveReadFailed = 0x800,
  ArchiveWrongPassword = 0x1000,
  ArchiveFaultyArguments = 0x10000,
  ArchiveWriterFailedBefore = 0x40000,
  ArchiveDirectoryWritten = 0x50000,
  ArchiveSourceSizeChanged = 0x60000,
  ArchiveWrongHandleKind = 0x80000,
  ArchiveUnsafeItemName = 0x90000,
  ArchiveTooLarge = 0xA0000,
  ArchiveNotSetUp = 0x1000000,
  ArchiveCannotSeek = 0x2000000,
  ArchiveHeaderMismatch = 0x4000000,
  ArchiveCompressionFailed = 0x5000000,
};

// The explanation of a code; codes outside the table give a text naming an unknown code.
const char* ArchiveResultMessage(uint32_t code);
