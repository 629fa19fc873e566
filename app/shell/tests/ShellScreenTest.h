// What the screen tests of the shared dialogs and controls share: an application object whose
// profile lives in a registry folder of this test process (CTest runs every case at once, each
// in a process of its own), the program's dialogs, a temporary folder of the process, and the
// pixels of a window rendered to PNG.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "afxwin.h"
#include "ProgramResources.h"
#include "ui_driver.h"

namespace shelltest {

// The folder `name` of this process. The sandbox outlives the runs and process ids come round
// again: what an earlier process left under the same name (a registry with its recent files, a
// job store) goes at this process's first use, so no case starts on another's state.
inline std::string processFolder(const std::string& name) {
  static std::set<std::string> prepared;
  std::string folder = std::string(VANTREL_TEST_SANDBOX_DIR) + "/" + name + "-" + std::to_string(getpid());
  if (prepared.insert(name).second) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  mkdir(folder.c_str(), 0700);
  return folder;
}

// A rendered window's picture; pixel() answers a COLORREF (0x00BBGGRR).
class Picture {
 public:
  Picture(uitest::Driver& driver, HWND window, const std::string& name) {
    path_ = processFolder("pictures") + "/" + name + ".png";
    if (!driver.renderToPng(window, path_)) return;
    surface_ = cairo_image_surface_create_from_png(path_.c_str());
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface_);
      surface_ = nullptr;
    }
  }
  ~Picture() {
    if (surface_) cairo_surface_destroy(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool valid() const { return surface_ != nullptr; }
  int width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
  int height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }
  COLORREF pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width() || y >= height()) return 0xFFFFFFFF;
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
  }
  // How many pixels of the rectangle have the colour.
  int count(const RECT& area, COLORREF colour) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += pixel(x, y) == colour;
    return n;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  cairo_surface_t* surface_ = nullptr;
};

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    registryFolder_ = processFolder("registry");
    setenv("VANTREL_REGISTRY", registryFolder_.c_str(), 1);
    app_.SetRegistryKey("Quillon Data");
    RegisterProgramResources();
  }
  std::string tempFolder(const std::string& name) { return processFolder(name); }

  CWinApp app_{"Vantrel"};
  uitest::Driver driver;

 private:
  std::string registryFolder_;
};

inline std::string windowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

}  // namespace shelltest
