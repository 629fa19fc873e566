// Items of list and combo boxes.
#include "control_item_list.h"

#include <cstring>

namespace win32 {

UINT ItemList::measure(HWND control, int itemId, ULONG_PTR data, UINT defaultHeight) const {
  // The struct is prefilled with the default height and the client width. SendMessageA returns
  // only after the parent has handled the message, so a local is enough, and a parent that leaves
  // itemHeight alone yields defaultHeight.
  MEASUREITEMSTRUCT mis{controlType, static_cast<UINT>(GetDlgCtrlID(control)), static_cast<UINT>(itemId), 0, defaultHeight, data};
  RECT client;
  GetClientRect(control, &client);
  mis.itemWidth = static_cast<UINT>(client.right);
  SendMessageA(GetParent(control), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  return mis.itemHeight;
}

int ItemList::insert(HWND control, int index, LPARAM value, bool sortedInsert) {
  ListItem item;
  if (hasStrings || !ownerDraw) item.text = value ? reinterpret_cast<LPCSTR>(value) : "";
  else item.data = static_cast<ULONG_PTR>(value);
  if (!hasStrings && ownerDraw) item.data = static_cast<ULONG_PTR>(value);
  // An index below 0 or past the end appends; one equal to the size is already the end.
  int at = index < 0 || index > static_cast<int>(items.size()) ? static_cast<int>(items.size()) : index;
  if (sortedInsert && sorted) {
    at = static_cast<int>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      int order;
      if (ownerDraw && !hasStrings) {
        // The existing item is the first of the pair, the new one the second.
        COMPAREITEMSTRUCT cis{controlType, static_cast<UINT>(GetDlgCtrlID(control)), control, static_cast<UINT>(i),
                              items[i].data, static_cast<UINT>(-1), item.data, 0};
        order = static_cast<int>(SendMessageA(GetParent(control), WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis)));
      } else {
        order = strcasecmp(items[i].text.c_str(), item.text.c_str());
      }
      // Stopping at the first item that sorts after the new one puts equal items behind those
      // already there: adding "b" to a, B, c gives index 2.
      if (order > 0) {
        at = static_cast<int>(i);
        break;
      }
    }
  }
  items.insert(items.begin() + at, item);
  return at;
}

bool ItemList::remove(HWND control, int index) {
  if (!valid(index)) return false;
  if (ownerDraw) {
    // Sent before the erase, while the index and data still describe a live item.
    DELETEITEMSTRUCT dis{controlType, static_cast<UINT>(GetDlgCtrlID(control)), static_cast<UINT>(index), control, items[index].data};
    SendMessageA(GetParent(control), WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  }
  items.erase(items.begin() + index);
  return true;
}

// Goes through remove() so owner-drawn items are each reported to the parent; working from the
// back means no remaining item shifts.
void ItemList::clear(HWND control) {
  while (!items.empty()) remove(control, static_cast<int>(items.size()) - 1);
}

int ItemList::find(int start, LPARAM value, bool exact) const {
  std::string text = (hasStrings || !ownerDraw) && value ? reinterpret_cast<LPCSTR>(value) : "";
  int count = static_cast<int>(items.size());
  // Also keeps the modulo below from dividing by zero.
  if (count == 0) return -1;
  if (start < -1 || start >= count) start = -1;
  for (int step = 1; step <= count; ++step) {
    // With 3 items and start 1 the order is 2, 0, 1, so the start item is tried last; start -1
    // gives 0, 1, 2.
    int i = (start + step) % count;
    if (!hasStrings && ownerDraw) {
      if (items[i].data == static_cast<ULONG_PTR>(value)) return i;
      continue;
    }
    const std::string& candidate = items[i].text;
    bool matches = exact ? strcasecmp(candidate.c_str(), text.c_str()) == 0
                         : strncasecmp(candidate.c_str(), text.c_str(), text.size()) == 0;
    if (matches) return i;
  }
  return -1;
}

LRESULT ItemList::text(int index, char* buffer) const {
  // A null buffer only queries the size. The copy includes the terminator but the returned length
  // does not, so the caller needs room for one char more.
  if (!valid(index)) return -1;
  if (!hasStrings && ownerDraw) {
    if (buffer) memcpy(buffer, &items[index].data, sizeof(ULONG_PTR));
    return sizeof(ULONG_PTR);
  }
  if (buffer) memcpy(buffer, items[index].text.c_str(), items[index].text.size() + 1);
  return static_cast<LRESULT>(items[index].text.size());
}

}  // namespace win32
