// Inside the list and combo boxes: their items, with the sorting, searching and owner-drawn
// measuring and comparing both classes share.
#pragma once

#include <string>
#include <vector>

#include "control_common.h"

namespace win32 {

struct ListItem {
  std::string text;
  ULONG_PTR data = 0;
  bool selected = false;
  UINT height = 0;
};

struct ItemList {
  std::vector<ListItem> items;
  bool sorted = false;
  bool ownerDraw = false;
  bool hasStrings = true;
  bool variable = false;  // owner-draw variable: every item is measured
  UINT controlType = ODT_LISTBOX;

  // Inserts at `index` (-1 the end), or at the sorted place; returns the index.
  int insert(HWND control, int index, LPARAM value, bool sortedInsert);
  bool remove(HWND control, int index);
  void clear(HWND control);
  // The first item from `start` + 1 on (wrapping) whose text starts with (or equals) `text`.
  int find(int start, LPARAM value, bool exact) const;
  bool valid(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
  // Asks the parent for an item's height (WM_MEASUREITEM); `itemId` -1 for the selection field.
  UINT measure(HWND control, int itemId, ULONG_PTR data, UINT defaultHeight) const;
  // Copies an item's text (or its data for lists without strings) into a buffer.
  LRESULT text(int index, char* buffer) const;
};

}  // namespace win32
