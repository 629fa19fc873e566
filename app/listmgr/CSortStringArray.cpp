#include "CSortStringArray.h"

void CSortStringArray::Sort() {
  // Passes of neighbour swaps until one swaps nothing: stable, and the arrays sorted (folder
  // names of one folder) are small.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < int(GetSize()); ++i) swapped = SwapIfGreater(i) || swapped;
  }
}

bool CSortStringArray::SwapIfGreater(int i) {
  CString first = GetAt(i);
  CString second = GetAt(i + 1);
  if (first.CompareNoCase(second) <= 0) return false;
  SetAt(i, second);
  SetAt(i + 1, first);
  return true;
}
