// BrowserPage: the page a browser control or an HTML view holds: where it was navigated, the
// page read from it and its layout for the width it is shown at. Only local files are read (a
// path, a "file:" address, or an address without a scheme naming a file that exists); an http
// or https address, or one without a scheme that names no file (a host and path, completed with
// "http://"), is never fetched: the page shows the address as a link, which opens in the user's
// browser. A local file that cannot be read shows a page saying so.
#pragma once

#include <string>

#include "PageLayout.h"
#include "windows.h"

namespace browser {

class BrowserPage {
 public:
  enum class Source { None, Local, Remote, Missing };

  void Navigate(const char* url);
  // Lays the page out again for a width in pixels (the same width is not laid out twice).
  void LayOut(int width);
  void Paint(HDC dc, int left, int top, int scrolled, int height);
  // Prints the page to a PDF file (letter-sized pages, an inch of margin); false when the file
  // could not be written.
  bool Print(const char* pdfPath);

  const std::string& Location() const { return m_location; }
  const std::string& Title() const { return m_layout.title.empty() ? m_location : m_layout.title; }
  const PageLayout& Layout() const { return m_layout; }
  Source GetSource() const { return m_source; }
  // What "Open in Web Browser" hands to the link opener: the web address, completed with
  // "http://" where it has no scheme, or the local file; "" before any navigation.
  std::string OpenableAddress() const;

  // The local file an address names, "" for an address that is not local.
  static std::string LocalFileOf(const std::string& url);

 private:
  std::string m_location;
  std::string m_file;
  std::string m_html;
  Source m_source = Source::None;
  PageLayout m_layout;
  int m_width = -1;
};

}  // namespace browser
