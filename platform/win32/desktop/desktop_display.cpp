// The choice of display backend (desktop_display.h).
#include "desktop_display.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "clipboard.h"
#include "x11_backend.h"
#include "x11_connection.h"

namespace win32 {
namespace {

struct Choice {
  bool made = false;
  bool desktop = false;
  std::shared_ptr<desktop::X11Backend> backend;
};

Choice& choice() {
  static Choice* instance = new Choice;  // closed by stopDisplay, never by a static destructor
  return *instance;
}

// Input methods and UTF-8 lookups need a UTF-8 character type; only LC_CTYPE changes, so
// numbers and dates keep the C locale's forms.
void useUtf8CharacterType() {
  const char* current = setlocale(LC_CTYPE, "");
  if (!current || strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

bool startDisplay() {
  Choice& c = choice();
  if (c.made) return c.desktop;
  c.made = true;
  const char* forced = getenv("VANTREL_DISPLAY");
  if (forced && strcmp(forced, "headless") == 0) return false;
  const char* name = getenv("DISPLAY");
  if (!name || !*name) return false;
  useUtf8CharacterType();
  desktop::installErrorHandlers();
  Display* display = XOpenDisplay(name);
  if (!display) return false;
  c.backend = std::make_shared<desktop::X11Backend>(display);
  c.desktop = true;
  setDisplayBackend(c.backend, c.backend->screen(), c.backend->workArea(), c.backend->wakeFd());
  std::weak_ptr<desktop::X11Backend> weak = c.backend;
  setClipboardExchange(ClipboardExchange{
      [weak](const std::string& text) {
        if (auto b = weak.lock(); b && displayBackend() == b.get()) b->publishClipboard(text);
      },
      [weak](std::string& text) {
        auto b = weak.lock();
        return b && displayBackend() == b.get() && b->fetchClipboard(text);
      }});
  return true;
}

void stopDisplay() {
  Choice& c = choice();
  c.made = false;
  if (!c.backend) return;
  setClipboardExchange(ClipboardExchange{});
  setDisplayBackend(nullptr, RECT{}, RECT{}, -1);
  c.backend.reset();
  c.desktop = false;
}

}  // namespace win32
