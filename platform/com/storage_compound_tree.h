// The in-memory form of a compound file: a tree of storages and streams.
//
// A file is read whole into this tree and written whole from it, so streams are byte vectors
// and storages keep their children in creation order (the order the directory's entry numbers
// follow when the tree is written). Elements are shared with the open interface objects that
// name them; an element destroyed while such an object holds it is marked, not freed, so that
// the object fails cleanly instead of touching freed memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage_compound_format.h"

namespace compound {

struct Element {
  std::u16string name;
  EntryType type = EntryType::Stream;
  uint8_t clsid[16] = {};
  uint32_t stateBits = 0;
  uint64_t created = 0;   // FILETIME
  uint64_t modified = 0;
  std::vector<uint8_t> data;                       // a stream's bytes
  std::vector<std::shared_ptr<Element>> children;  // a storage's elements, in creation order
  Element* parent = nullptr;
  bool destroyed = false;
  int openCount = 0;  // interface objects open on it; exclusive sharing allows one

  bool isStorage() const { return type == EntryType::Storage || type == EntryType::Root; }
  // The child with this name under the format's name comparison (case-insensitive), or null.
  std::shared_ptr<Element> findChild(const std::u16string& childName) const;
  // Appends a child and makes this element its parent.
  Element& addChild(std::shared_ptr<Element> child);
  // Removes the named child and marks it and everything below it destroyed; false when absent.
  bool destroyChild(const std::u16string& childName);
  // True when this element or one below it is open.
  bool anyOpenBelow() const;
};

std::shared_ptr<Element> makeRootElement();

}  // namespace compound
