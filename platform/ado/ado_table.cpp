/*
 * Stores a table's cells and texts in memory for the ADO layer. TableData::set finds the row's
 * span, widens it when the column lies past its end and hands the slot to CellStore; TableData::at
 * reads the same way without widening. A Text cell carries only a reference, so its text must be
 * added to the table's arena before the cell is set. Row indexes are not checked: a row must be
 * appended before it is used.
 */
#include "ado_table.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace ado {

namespace {

// A block of texts starts small, so a table with few texts costs little, and doubles up to a
// megabyte; a longer text gets a block of its own.
constexpr size_t kFirstTextBlock = 4096;
constexpr size_t kLargestTextBlock = size_t(1) << 20;

constexpr size_t kMaxLengthBytes = 10;  // a 64-bit length in seven-bit groups

// Writes the low seven bits first, with the top bit set on each byte but the last: 300 becomes
// 0xAC 0x02. The buffer must have room for kMaxLengthBytes.
size_t putLength(char* out, uint64_t length) {
  size_t used = 0;
  while (length >= 0x80) {
    out[used++] = static_cast<char>(0x80 | (length & 0x7F));
    length >>= 7;
  }
  out[used++] = static_cast<char>(length);
  return used;
}

}  // namespace

TextArena& TextArena::operator=(const TextArena& other) {
  if (this != &other) {
    blocks_ = other.blocks_;
    // With the marker at the end, the copy's next add opens a new block instead of writing into a
    // shared one.
    firstOwnBlock_ = blocks_.size();
  }
  return *this;
}

TextArena& TextArena::operator=(TextArena&& other) noexcept {
  if (this != &other) {
    blocks_ = std::move(other.blocks_);
    firstOwnBlock_ = other.firstOwnBlock_;
    other.blocks_.clear();
    // The marker must drop to zero with the blocks, or add would take the emptied arena's new
    // blocks for shared ones.
    other.firstOwnBlock_ = 0;
  }
  return *this;
}

TextArena::Ref TextArena::add(std::string_view text) {
  size_t needed = kMaxLengthBytes + text.size();
  bool fits = blocks_.size() > firstOwnBlock_ &&
              blocks_.back()->capacity() - blocks_.back()->size() >= needed;
  if (!fits) {
    size_t last = blocks_.size() > firstOwnBlock_ ? blocks_.back()->capacity() : 0;
    // A block reserves its whole capacity here and the fits test keeps later texts within it, so
    // its bytes never move. Capacities run 4096, 8192 and so on up to 1048576.
    size_t capacity = std::max(needed, std::min(kLargestTextBlock, std::max(kFirstTextBlock, 2 * last)));
    blocks_.push_back(std::make_shared<std::string>());
    blocks_.back()->reserve(capacity);
  }
  std::string& block = *blocks_.back();
  // The block index is the high half and the byte offset the low half: offset 5 in block 2 gives
  // 0x200000005.
  Ref ref = (static_cast<Ref>(blocks_.size() - 1) << 32) | block.size();
  assert(block.size() <= UINT32_MAX);
  char length[kMaxLengthBytes];
  block.append(length, putLength(length, text.size()));
  block.append(text.data(), text.size());
  return ref;
}

std::string_view TextArena::operator[](Ref ref) const {
  const std::string& block = *blocks_.at(static_cast<size_t>(ref >> 32));
  const unsigned char* at = reinterpret_cast<const unsigned char*>(block.data()) + (ref & 0xFFFFFFFFu);
  uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    unsigned char byte = *at++;
    length |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) break;
  }
  return std::string_view(reinterpret_cast<const char*>(at), static_cast<size_t>(length));
}

void CellStore::appendEmpty(size_t count) {
  size_ += count;
  while (blocks_.size() * kBlockCells < size_) blocks_.push_back(std::make_unique<Block>());  // zeroed: Empty
}

Cell CellStore::get(size_t index) const {
  const Block& block = *blocks_[index >> kBlockBits];
  // Index 70000 lands in block 1, slot 4464.
  size_t slot = index & (kBlockCells - 1);
  Cell cell;
  cell.kind = block.kind[slot];
  if (cell.kind == CellKind::Text || cell.kind == CellKind::Error)
    cell.text = block.value[slot];
  else
    std::memcpy(&cell.number, &block.value[slot], sizeof cell.number);
  return cell;
}

void CellStore::put(size_t index, const Cell& cell) {
  Block& block = *blocks_[index >> kBlockBits];
  size_t slot = index & (kBlockCells - 1);
  block.kind[slot] = cell.kind;
  if (cell.kind == CellKind::Text || cell.kind == CellKind::Error)
    block.value[slot] = cell.text;
  else
    std::memcpy(&block.value[slot], &cell.number, sizeof cell.number);
}

Cell TableData::at(size_t row, size_t column) const {
  const RowSpan& span = rows_[row];
  return column < span.count ? cells_.get(span.start + column) : Cell{};
}

void TableData::set(size_t row, size_t column, const Cell& cell) {
  RowSpan& span = rows_[row];
  if (column >= span.count) {
    // Skipping an empty cell past the end keeps trailing blanks from taking slots.
    if (cell.kind == CellKind::Empty) return;
    widen(span, column + 1);
  }
  cells_.put(span.start + column, cell);
}

void TableData::widen(RowSpan& span, size_t count) {
  assert(count > span.count && count <= UINT32_MAX);
  heldCells_ += count - span.count;
  if (count > span.capacity) {
    if (span.start + span.capacity == cells_.size()) {
      // The row at the end of the store (the one being filled) grows in place.
      cells_.appendEmpty(count - span.capacity);
    } else {
      // Moved to the end with room to double, so that a row widened again and again is copied
      // a logarithmic number of times; its old slots are left unused.
      size_t capacity = std::max<size_t>(count, 2 * size_t(span.capacity));
      // A full row of 3 cells in mid-store, widened to 4, gets 6 slots here.
      size_t start = cells_.size();
      cells_.appendEmpty(capacity);
      for (size_t i = 0; i < span.count; ++i) cells_.put(start + i, cells_.get(span.start + i));
      span.start = start;
      span.capacity = static_cast<uint32_t>(capacity);
      span.count = static_cast<uint32_t>(count);
      return;
    }
    span.capacity = static_cast<uint32_t>(count);
  }
  span.count = static_cast<uint32_t>(count);
}

void TableData::appendRows(size_t count) {
  RowSpan empty;
  // The new rows all share this start and have no capacity. The first one written grows there; one
  // written later finds the store longer and moves to its end.
  empty.start = cells_.size();
  rows_.insert(rows_.end(), count, empty);
}

void TableData::eraseRow(size_t row) {
  // Only the span goes. Its slots stay in the store unused, so the other rows keep their
  // positions.
  heldCells_ -= rows_[row].count;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace ado
