// Writes an element tree as the image of a version 3 compound file (512-byte sectors).
//
// Layout: header, then the mini stream, the large streams, the directory, the mini FAT, the
// FAT and, for files past 109 FAT sectors, the DIFAT. Streams under 4096 bytes go to the mini
// stream. Directory entries are numbered breadth first with each storage's children in creation
// order, and each storage's children form a red-black tree under the format's name order. The
// writer never compacts in place: every write produces the whole file.
#pragma once

#include <cstdint>
#include <vector>

#include "storage_compound_tree.h"

namespace compound {

std::vector<uint8_t> writeCompoundImage(const Element& root);

}  // namespace compound
