/*
 * Keeps one clipboard for the whole process: a map from format number to global memory block,
 * guarded by a mutex. A thread opens it, empties it, sets or gets blocks and closes it; every one
 * of these steps after the opening fails unless the calling thread is the one that opened it. Text
 * also passes through the exchange callbacks: setting CF_TEXT publishes a copy outward, and
 * getting CF_TEXT first fetches outside text, which replaces the stored block. Both callbacks run
 * with the mutex released, so a callback that asks the clipboard something does not deadlock.
 */
#include "clipboard.h"

#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "memoryapi.h"
#include "user_window.h"

namespace win32 {
namespace {

struct Clipboard {
  std::mutex mutex;
  bool open = false;
  std::thread::id openedBy;
  HWND openWindow = nullptr;
  HWND owner = nullptr;
  std::map<UINT, HANDLE> data;
  ClipboardExchange exchange;
};

Clipboard& board() {
  // Allocated once and never deleted, so calls made while static objects are being destroyed still
  // find a live mutex and map.
  static auto* instance = new Clipboard;
  return *instance;
}

bool openedHere(Clipboard& c) { return c.open && c.openedBy == std::this_thread::get_id(); }

void freeAll(Clipboard& c) {
  for (auto& [format, block] : c.data) GlobalFree(block);
  c.data.clear();
}

// The CF_TEXT block's text, up to its first zero or its end.
std::string textOfBlock(HANDLE block) {
  SIZE_T size = GlobalSize(block);
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (!bytes) return {};
  std::string text(bytes, strnlen(bytes, size));
  GlobalUnlock(block);
  return text;
}

HANDLE blockOfText(const std::string& text) {
  // The extra byte holds the terminator: "abc" takes 4 bytes and an empty text 1, so even that is
  // not the zero-sized block SetClipboardData refuses for CF_TEXT.
  HANDLE block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block) return nullptr;
  char* bytes = static_cast<char*>(GlobalLock(block));
  memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  return block;
}

}  // namespace

void setClipboardExchange(ClipboardExchange exchange) {
  std::lock_guard<std::mutex> lock(board().mutex);
  board().exchange = std::move(exchange);
}

bool readClipboardText(HWND owner, std::string& text) {
  if (!OpenClipboard(owner)) return false;
  HANDLE block = GetClipboardData(CF_TEXT);
  text = block ? textOfBlock(block) : std::string();
  CloseClipboard();
  return block != nullptr;
}

bool writeClipboardText(HWND owner, const std::string& text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  HANDLE block = blockOfText(text);
  bool stored = block && SetClipboardData(CF_TEXT, block);
  // The block belongs to the clipboard only once SetClipboardData has taken it; a refused one is
  // still ours to free.
  if (block && !stored) GlobalFree(block);
  CloseClipboard();
  return stored;
}

}  // namespace win32

using namespace win32;

BOOL OpenClipboard(HWND owner) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  // There is no nesting count: a second open fails even on the thread that holds the clipboard.
  if (c.open) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (owner && !findWindow(owner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  c.open = true;
  c.openedBy = std::this_thread::get_id();
  c.openWindow = owner;
  return TRUE;
}

BOOL CloseClipboard(void) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!openedHere(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  c.open = false;
  c.openWindow = nullptr;
  return TRUE;
}

BOOL EmptyClipboard(void) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!openedHere(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  freeAll(c);
  // Ownership changes on emptying, not on opening, and becomes null if the clipboard was opened
  // without a window.
  c.owner = c.openWindow;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& c = board();
  std::function<void(const std::string&)> publish;
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!openedHere(c)) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return nullptr;
    }
    if (!data || (GlobalSize(data) == 0 && format == CF_TEXT)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    auto found = c.data.find(format);
    // Setting the same handle again must not free it, since it stays in the map.
    if (found != c.data.end() && found->second != data) GlobalFree(found->second);
    c.data[format] = data;
    if (format == CF_TEXT) publish = c.exchange.publish;
  }
  if (publish) publish(textOfBlock(data));
  return data;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = board();
  std::function<bool(std::string&)> fetch;
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!openedHere(c)) {
      SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
      return nullptr;
    }
    fetch = format == CF_TEXT ? c.exchange.fetch : nullptr;
  }
  std::string desktopText;
  if (fetch && fetch(desktopText)) {
    HANDLE block = blockOfText(desktopText);
    std::lock_guard<std::mutex> lock(c.mutex);
    if (block) {
      auto found = c.data.find(CF_TEXT);
      // A CF_TEXT handle returned by an earlier read dies here, so callers copy the text out
      // before they read again.
      if (found != c.data.end()) GlobalFree(found->second);
      c.data[CF_TEXT] = block;
    }
  }
  std::lock_guard<std::mutex> lock(c.mutex);
  auto found = c.data.find(format);
  // The handle still belongs to the clipboard and the caller must not free it. If nothing was
  // fetched, this is the block the program stored itself.
  return found == c.data.end() ? nullptr : found->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.data.count(format) ? TRUE : FALSE;
}

int CountClipboardFormats(void) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return static_cast<int>(c.data.size());
}

HWND GetClipboardOwner(void) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.owner;
}

HWND GetOpenClipboardWindow(void) {
  Clipboard& c = board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.open ? c.openWindow : nullptr;
}
