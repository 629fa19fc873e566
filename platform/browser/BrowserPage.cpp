#include "BrowserPage.h"

#include <strings.h>

#include <algorithm>
#include <memory>

#include "CPrinterDC.h"
#include "PagePainter.h"

namespace browser {

namespace {

constexpr int kPrintMargin = 96;  // an inch, in the printer's 1/96-inch units

bool startsWith(const std::string& text, const char* prefix) {
  return strncasecmp(text.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0;
}

bool fileExists(const std::string& path) {
  DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool hasScheme(const std::string& url) {
  size_t colon = url.find("://");
  return colon != std::string::npos && url.find_first_of("/\\") > colon;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

bool readFile(const std::string& path, std::string& text) {
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  text.clear();
  char buffer[65536];
  DWORD read = 0;
  bool ok = true;
  while ((ok = ::ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0) text.append(buffer, read);
  ::CloseHandle(file);
  return ok;
}

// A device context to measure on while the page has no window (a view not yet shown, a print).
struct MeasuringDC {
  MeasuringDC() : dc(::CreateCompatibleDC(nullptr)) {}
  ~MeasuringDC() { ::DeleteDC(dc); }
  HDC dc;
};

}  // namespace

std::string BrowserPage::LocalFileOf(const std::string& url) {
  if (startsWith(url, "file:///")) return url.substr(7);
  if (startsWith(url, "file://")) return url.substr(7);
  if (startsWith(url, "file:")) return url.substr(5);
  if (hasScheme(url) || startsWith(url, "mailto:") || startsWith(url, "about:") || startsWith(url, "res:")) return "";
  if (fileExists(url)) return url;
  // A host and path without a scheme is a web address; a path that only names a missing file
  // is still a local one, so that its page says the file is missing.
  if (!url.empty() && (url[0] == '/' || url[0] == '\\' || (url.size() > 1 && url[1] == ':'))) return url;
  if (url.find('/') == std::string::npos && url.find('\\') == std::string::npos) return url;
  return "";
}

std::string BrowserPage::OpenableAddress() const {
  if (m_source == Source::Remote) return hasScheme(m_location) ? m_location : "http://" + m_location;
  return m_file;
}

void BrowserPage::Navigate(const char* url) {
  m_location = url ? url : "";
  m_file = LocalFileOf(m_location);
  if (m_location.empty()) {
    m_source = Source::None;
    m_html.clear();
  } else if (m_file.empty()) {
    m_source = Source::Remote;
    std::string address = escaped(OpenableAddress());
    m_html = "<html><head><title>" + address + "</title></head><body><p><a href=\"" + address + "\">" + address +
             "</a></p><p>This page opens in your web browser.</p></body></html>";
  } else if (readFile(m_file, m_html)) {
    m_source = Source::Local;
  } else {
    m_source = Source::Missing;
    m_html =
        "<html><head><title>The page cannot be displayed</title></head><body><h3>The page cannot be "
        "displayed</h3><p>" +
        escaped(m_file) + " could not be read.</p></body></html>";
  }
  int width = m_width;
  m_width = -1;
  LayOut(width < 0 ? 640 : width);
}

void BrowserPage::LayOut(int width) {
  if (width == m_width) return;
  m_width = width;
  MeasuringDC measuring;
  PagePainter painter(measuring.dc);
  m_layout = LayOutHtml(m_html, width, painter.Measurer());
}

void BrowserPage::Paint(HDC dc, int left, int top, int scrolled, int height) {
  PagePainter painter(dc);
  painter.Paint(m_layout, left, top, scrolled, scrolled + height, false);
}

bool BrowserPage::Print(const char* pdfPath) {
  CPrinterDC printer(pdfPath);
  if (printer.StartDoc(m_layout.title.empty() ? m_location.c_str() : m_layout.title.c_str()) <= 0) return false;
  int pageWidth = printer.GetPageWidth() - 2 * kPrintMargin;
  int pageHeight = printer.GetPageHeight() - 2 * kPrintMargin;
  PagePainter painter(printer.GetSafeHdc());
  PageLayout layout = LayOutHtml(m_html, pageWidth, painter.Measurer());
  // A page ends above the first line that would not fit whole on it.
  int top = 0;
  bool ok = true;
  do {
    int bottom = top + pageHeight;
    for (const PagePiece& piece : layout.pieces)
      if (piece.kind == PagePiece::Kind::Text && piece.y >= top && piece.y < bottom &&
          piece.y + piece.height > bottom && piece.y > top)
        bottom = std::min(bottom, piece.y);
    ok = printer.StartPage() > 0 && ok;
    painter.Paint(layout, kPrintMargin, kPrintMargin, top, bottom, true);
    ok = printer.EndPage() > 0 && ok;
    top = bottom;
  } while (top < layout.height);
  return printer.EndDoc() > 0 && ok;
}

}  // namespace browser
