// ArchiveResultCode: one table of codes and their messages.
#include "ArchiveResultCode.h"

namespace {

// Turns a result code into a fixed English sentence by scanning one constant table of code and
// text pairs, with a fallback text for a code that has no row.
struct ResultMessage {
  uint32_t code;
  const char* message;
};

// The codes are sparse (0x700, 0x800, then 0x1000 and on up to 0x5000000), so rows are searched by
// value, not indexed, and their order does not matter. A code added to the enum without a row here
// still compiles, but gets the fallback text.
const ResultMessage kResultMessages[] = {
    {ArchiveSuccess, "The archive operation succeeded."},
    {ArchiveCannotOpenOrCreate, "A file could not be created or opened, or the archive is not a zip archive."},
    {ArchiveWriteFailed, "Writing to a file failed."},
    {ArchiveCorrupt, "The archive is corrupt: an item's local header does not match its directory entry."},
    {ArchiveReadFailed, "Reading the archive failed."},
    {ArchiveWrongPassword, "The password is wrong or missing for an encrypted item."},
    {ArchiveFaultyArguments, "Faulty arguments: no handle, an empty or too long item name, or an index out of range."},
    {ArchiveWriterFailedBefore, "The archive writer already met an error; the archive must be discarded."},
    {ArchiveDirectoryWritten, "The archive's central directory is already written; no item can be added."},
    {ArchiveSourceSizeChanged, "A file's size changed while it was being added."},
    {ArchiveWrongHandleKind, "A reader handle was given to a writer operation, or the reverse."},
    {ArchiveUnsafeItemName, "The item's name or target would lead outside the destination folder."},
    {ArchiveTooLarge, "The file or the archive reaches 4 GiB, more than a zip archive without extensions holds."},
    {ArchiveNotSetUp, "The archive reader or writer was used before it was set up."},
    {ArchiveCannotSeek, "The archive needed a seek on a destination that cannot seek."},
    {ArchiveHeaderMismatch, "An item's method or size could not be kept as announced in its local header."},
    {ArchiveCompressionFailed, "Inflation or deflation failed: the data is damaged, or the compressor failed a check."},
};

}  // namespace

// The answer is never null and points to a string literal, so it stays valid for the whole run and
// must not be freed.
const char* ArchiveResultMessage(uint32_t code) {
  for (const ResultMessage& entry : kResultMessages)
    if (entry.code == code) return entry.message;
  // For example, 0x300 matches no row and ends here.
  return "Unknown archive result code.";
}
