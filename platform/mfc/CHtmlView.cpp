/*
 * Shows pages as plain text. Navigate2 does the work: it asks the hook for leave, records the old
 * address, and fills location, title and text, reading local files through localFileOf and
 * plainTextOf. The completion hooks and the repaint come last, so they see the finished page, and
 * OnDraw only paints the stored text.
 */
#include "CHtmlView.h"

#include <cctype>
#include <string>

#include "CDC.h"
#include "CFile.h"

IMPLEMENT_DYNCREATE(CHtmlView, CView)

namespace {
// The local file an address names, or "" for addresses elsewhere.
CString localFileOf(const CString& url) {
  // The lowered copy serves the comparisons only; the path is cut from the original, as case may
  // matter in file names.
  CString lower = url;
  lower.MakeLower();
  if (lower.Left(8) == "file:///") return url.Mid(7);
  if (lower.Left(7) == "file://") return url.Mid(7);
  if (lower.Find("://") >= 0 || lower.Left(7) == "mailto:" || lower.Left(6) == "about:") return CString();
  return url;
}

// Reads the page once, one character at a time. The flags tell whether it is inside a tag, the
// title, or a script or style block, whose text is dropped.
CString plainTextOf(const std::string& html, CString& title) {
  std::string out, tag;
  bool inTag = false, inTitle = false, skip = false;
  std::string titleText;
  for (size_t i = 0; i < html.size(); ++i) {
    char c = html[i];
    if (inTag) {
      if (c == '>') {
        inTag = false;
        std::string name;
        // The name ends at the first white space, so "P class=x" is compared as "p".
        for (char t : tag) {
          if (std::isspace(static_cast<unsigned char>(t))) break;
          name += static_cast<char>(std::tolower(static_cast<unsigned char>(t)));
        }
        if (name == "title") inTitle = true;
        if (name == "/title") inTitle = false;
        if (name == "script" || name == "style") skip = true;
        if (name == "/script" || name == "/style") skip = false;
        // No break is added at the start or after another, so "</p><p>" gives one line break.
        if (name == "br" || name == "p" || name == "/p" || name == "tr" || name == "/h1" || name == "/h2" ||
            name == "/h3" || name == "li" || name == "div" || name == "/div")
          if (!out.empty() && out.back() != '\n') out += '\n';
        if (name == "td" || name == "th") out += '\t';
        tag.clear();
      } else {
        tag += c;
      }
      continue;
    }
    if (c == '<') {
      inTag = true;
      continue;
    }
    if (skip) continue;
    if (c == '&') {
      static const struct {
        const char* name;
        char ch;
      } entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&nbsp;", ' '}, {"&#39;", '\''}};
      bool decoded = false;
      for (const auto& e : entities) {
        size_t n = std::char_traits<char>::length(e.name);
        if (html.compare(i, n, e.name) == 0) {
          (inTitle ? titleText : out) += e.ch;
          // The loop adds one more itself: "&lt;" is four characters, so three are skipped here.
          // An unknown entity falls through and its ampersand is kept as text.
          i += n - 1;
          decoded = true;
          break;
        }
      }
      if (decoded) continue;
    }
    if (c == '\r') continue;
    if (inTitle) {
      titleText += c;
      continue;
    }
    // Runs of white space read as one blank, as a browser shows them.
    if (std::isspace(static_cast<unsigned char>(c))) {
      // Also drops blanks at the start of the text and of a line.
      if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
      continue;
    }
    out += c;
  }
  title = CString(titleText);
  title.TrimLeft();
  title.TrimRight();
  return CString(out);
}
}  // namespace

void CHtmlView::OnBeforeNavigate2(LPCSTR, DWORD, LPCSTR, CByteArray&, LPCSTR, BOOL* cancel) { *cancel = FALSE; }

void CHtmlView::Navigate2(LPCSTR url, DWORD flags, LPCSTR targetFrame, LPCSTR headers, LPVOID, DWORD) {
  CByteArray postData;
  BOOL cancel = FALSE;
  OnBeforeNavigate2(url, flags, targetFrame, postData, headers, &cancel);
  // A cancelled navigation changes neither page nor history.
  if (cancel) return;
  if (!m_strLocation.IsEmpty()) m_history.Add(m_strLocation);
  m_strLocation = url;
  m_strText.Empty();
  // The address stands in as title until the page supplies one that isn't empty.
  m_strTitle = url;
  CString file = localFileOf(m_strLocation);
  if (!file.IsEmpty()) {
    CFile page;
    if (page.Open(file, CFile::modeRead | CFile::shareDenyNone)) {
      std::string html(page.GetLength(), '\0');
      UINT n = html.empty() ? 0 : page.Read(&html[0], static_cast<UINT>(html.size()));
      // Cuts the buffer to what was really read, so a short read leaves no zero bytes in the text.
      html.resize(n);
      CString title;
      m_strText = plainTextOf(html, title);
      if (!title.IsEmpty()) m_strTitle = title;
    } else {
      m_strText = "The page cannot be displayed: " + file;
    }
  } else {
    m_strText = m_strLocation;
  }
  OnNavigateComplete2(m_strLocation);
  OnTitleChange(m_strTitle);
  OnDocumentComplete(m_strLocation);
  // Navigation may happen before the window is created; then the first paint shows the page.
  if (m_hWnd != nullptr) Invalidate();
}

BOOL CHtmlView::LoadFromResource(UINT id) {
  CString url;
  url.Format("res://%u", id);
  Navigate2(url);
  return TRUE;
}

void CHtmlView::GoBack() {
  if (m_history.GetSize() == 0) return;
  CString previous = m_history[m_history.GetUpperBound()];
  m_history.RemoveAt(m_history.GetUpperBound());
  Navigate2(previous);
  m_history.RemoveAt(m_history.GetUpperBound());
}

void CHtmlView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 255, 255));
  client.DeflateRect(8, 8);
  dc->SetBkMode(TRANSPARENT);
  // Ampersands are drawn as they are, not as underline marks, and the tabs that plainTextOf puts
  // before table cells are expanded.
  dc->DrawText(m_strText, &client, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
}
