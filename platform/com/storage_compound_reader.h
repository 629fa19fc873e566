// Reads the image of a compound file into an element tree, trusting nothing in it.
//
// Every sector number is checked against the file's size, every sector may belong to one
// chain only (which also catches a chain that loops back on itself), every stream's size must
// fit the chain it names, and every directory entry may appear once in the trees. A file that
// fails any of these is refused as corrupt; the reader never reads outside the image and
// always ends. Versions 3 and 4 are read. Entries that no tree reaches are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "storage_compound_tree.h"

namespace compound {

enum class ReadFault {
  None,
  NotCompoundFile,  // no compound-file signature
  InvalidHeader,    // the signature is there but the header's fields are not the format's
  Corrupt,          // a chain, size or tree that does not hold together
};

struct ReadResult {
  ReadFault fault = ReadFault::None;
  std::shared_ptr<Element> root;
};

// True when the bytes begin with the compound-file signature and hold a whole header.
bool hasCompoundSignature(const uint8_t* bytes, size_t size);

ReadResult readCompoundImage(const uint8_t* bytes, size_t size);

}  // namespace compound
