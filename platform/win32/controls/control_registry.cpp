// Registers the layer's own window classes (the standard and common controls and the dialog
// class) the first time any class is looked up, and the helpers the controls share. The window
// manager calls the registrar this file installs; the library's link options name
// vantrelControlClassesLinked so that this file, and with it the registrar, is always linked.
#include <mutex>

#include "control_common.h"
#include "dialog_state.h"

namespace win32 {
namespace {

// Can be called on every lookup: call_once runs the body a single time and makes concurrent
// callers wait until the classes exist. Nothing in the body may call back into this function,
// because re-entering call_once on the same flag deadlocks.
void registerControlClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct SystemClass {
      const char* name;
      WNDPROC proc;
      UINT style;
      int windowExtra;
    };
    // Several names may share one procedure, as the three rich edit names do. A new control needs
    // a row here to be found by name.
    const SystemClass classes[] = {
        {"#32770", DefDlgProcA, CS_DBLCLKS | CS_SAVEBITS, DLGWINDOWEXTRA + 2},
        {"Button", buttonProc, CS_DBLCLKS | CS_PARENTDC, 0},
        {"Static", staticProc, CS_DBLCLKS | CS_PARENTDC, 0},
        {"Edit", editProc, CS_DBLCLKS | CS_PARENTDC, 0},
        {"RichEdit20A", richEditProc, CS_DBLCLKS, 0},
        {"RICHEDIT", richEditProc, CS_DBLCLKS, 0},
        {"RichEdit", richEditProc, CS_DBLCLKS, 0},
        {"ListBox", listBoxProc, CS_DBLCLKS | CS_PARENTDC, 0},
        {"ComboBox", comboBoxProc, CS_DBLCLKS | CS_PARENTDC, 0},
        {"ComboLBox", comboListProc, CS_DBLCLKS | CS_SAVEBITS, 0},
        {"SysListView32", listViewProc, CS_DBLCLKS, 0},
        {"SysHeader32", headerProc, CS_DBLCLKS, 0},
        {"msctls_progress32", progressProc, 0, 0},
        {"SysTabControl32", tabProc, CS_DBLCLKS, 0},
        {"msctls_updown32", spinProc, 0, 0},
        {"ScrollBar", scrollBarProc, CS_DBLCLKS | CS_PARENTDC, 0},
        {TOOLTIPS_CLASSA, toolTipProc, CS_SAVEBITS, 0},
    };
    for (const SystemClass& c : classes) {
      // Zeroed first, so the background brush stays null and default processing erases nothing for
      // these classes.
      WNDCLASSA wc{};
      wc.style = c.style;
      wc.lpfnWndProc = c.proc;
      wc.cbWndExtra = c.windowExtra;
      wc.lpszClassName = c.name;
      wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
      registerSystemClass(wc);
    }
  });
}

// The comma expression exists for its side effect during static initialisation; the value is
// simply true. Initialisation order across source files is unspecified, so the setter must not
// depend on another file's dynamically initialised objects.
const bool registrarInstalled = (setSystemClassRegistrar(registerControlClasses), true);

}  // namespace

// Returns true when the message was a font message and result holds the reply; otherwise result is
// untouched and the caller carries on. The font handle is only stored, never deleted here.
bool handleFontMessage(ControlBase& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_SETFONT) {
    state.font = reinterpret_cast<HFONT>(wParam);
    // The low word of lParam is the sender's redraw flag.
    if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
    result = 0;
    return true;
  }
  if (message == WM_GETFONT) {
    // Replies null when no font was set, not the fallback that fontOf supplies.
    result = reinterpret_cast<LRESULT>(state.font);
    return true;
  }
  return false;
}

HFONT fontOf(const ControlBase& state) {
  return state.font ? state.font : reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

// Sends the given colour message to the parent, which may set text colours on hdc as well as
// return a brush. Without a parent, or when it returns null, default processing chooses.
HBRUSH parentColors(HWND control, HDC hdc, UINT message) {
  HWND parent = GetParent(control);
  HBRUSH brush = nullptr;
  if (parent) brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(control)));
  if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProcA(control, message, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(control)));
  return brush;
}

// Compares with the stock handle first, then asks GDI for the style, which catches hollow brushes
// created separately. A handle GDI cannot describe counts as not hollow.
bool isHollowBrush(HBRUSH brush) {
  LOGBRUSH lb{};
  return brush == reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) ||
         (GetObjectA(brush, sizeof lb, &lb) && lb.lbStyle == BS_NULL);
}

int lineHeightOf(HWND control, HFONT font) {
  HDC hdc = GetDC(control);
  HGDIOBJ old = SelectObject(hdc, font);
  TEXTMETRICA tm;
  GetTextMetricsA(hdc, &tm);
  // The old font goes back before the DC is released, so the caller's font is not left selected in
  // it.
  SelectObject(hdc, old);
  ReleaseDC(control, hdc);
  return tm.tmHeight;
}

}  // namespace win32

// C linkage keeps the name unmangled so a linker option can refer to it, and extern is needed
// because a namespace-scope const is otherwise internal. Reading registrarInstalled ties the
// symbol to the registrar defined above.
extern "C" const bool vantrelControlClassesLinked = win32::registrarInstalled;
