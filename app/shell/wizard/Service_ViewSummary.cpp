// The HTML summary page of a change-of-address update: the bureau's page beside the update
// file, cleaned, with the service's report block in place of its closing body tag and a policy
// that forbids scripts, written beside it and shown in the HTML print view.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "BuildNumber.h"
#include "FileObject.h"
#include "Service_View.h"
#include "Serv_HTML_CASS_View_Print.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "winpath.h"

namespace {

// Replaces each match in place and resumes the search behind the inserted text, so a replacement
// that itself contains the searched text is not replaced again. The empty-search guard is needed
// because an empty string matches at every position and the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void replaceFirst(std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Splits without losing a character: the folder keeps its trailing slash and the extension its
// dot, so callers can rejoin the three parts. "C:\jobs\UD12.QEV" gives "C:\jobs\", "UD12" and
// ".QEV".
void splitName(const std::string& path, std::string& folder, std::string& name, std::string& extension) {
  size_t slash = path.find_last_of("\\/");
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  // A dot that belongs to a folder, as in "C:\a.b\page", is no extension; the extension is then
  // empty.
  if (dot == std::string::npos || dot < start) dot = path.size();
  folder = path.substr(0, start);
  name = path.substr(start, dot - start);
  extension = path.substr(dot);
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

const char kScriptPolicy[] = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">";

// Where the policy goes: right after the opening head tag, else after the opening html tag,
// else at the start.
size_t policyPosition(const std::string& page) {
  // Lowercasing keeps the length, so an offset found in the copy is valid in the page itself.
  std::string lower = page;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* tag : {"<head", "<html"}) {
    for (size_t at = lower.find(tag); at != std::string::npos; at = lower.find(tag, at + 1)) {
      // Both tags are five characters long; the character after them must end the tag name, which
      // keeps "<header>" from passing as "<head".
      char next = at + 5 < lower.size() ? lower[at + 5] : '\0';
      if (next != '>' && !std::isspace(static_cast<unsigned char>(next))) continue;
      size_t end = lower.find('>', at);
      if (end != std::string::npos) return end + 1;
    }
  }
  return 0;
}

}  // namespace

bool Service_View::BureauPagePath(std::string& path) {
  std::string folder, name, extension;
  splitName(path, folder, name, extension);
  name = upper(name);
  extension = upper(extension);
  replaceFirst(extension, ".QEV", ".HTML");
  replaceFirst(name, "UD", "VT");
  path = folder + name + extension;
  return true;
}

std::string Service_View::CleanReportHtml(std::string text) {
  // Leading blanks go first, since the doctype test below compares from position 0. Text of blanks
  // alone becomes empty.
  size_t first = text.find_first_not_of(" \t\r\n\f\v");
  text.erase(0, first == std::string::npos ? text.size() : first);
  if (text.compare(0, 21, "<!DOCTYPE html PUBLIC") == 0) {
    // Rows apply from top to bottom: the forms with a semicolon precede those without, or a stray
    // ";" would stay behind in the style.
    static const std::pair<const char*, const char*> kXhtml[] = {
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
         ""},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">", ""},
        {"position: absolute;", ""},
        {"POSITION: absolute;", ""},
        {"position: absolute", ""},
        {"POSITION: absolute", ""},
        {"<P class=\"MsoNormal\">", ""},
        {"<p class=\"MsoNormal\">", ""},
        {"</p>", ""},
        {"</P>", ""},
        {"HEIGHT: 22px", "HEIGHT: 4px"},
        {"height='200'", "height='170'"},
        {"height='100'", "height='80'"},
        {"<IMG src=\"Images/usps.JPG\">", "</br>"},
    };
    for (const auto& row : kXhtml) replaceAll(text, row.first, row.second);
  }
  // These apply with or without that doctype. The trademark and registered signs, matched as UTF-8
  // bytes, become numeric references, which are plain ASCII.
  static const std::pair<const char*, const char*> kEvery[] = {
      {"New Page 1", "Summary Report(s)"},
      {"\xFD", ""},
      {"\xE2\x84\xA2", "&#153;"},
      {"\xC2\xAE", "&#174;"},
  };
  for (const auto& row : kEvery) replaceAll(text, row.first, row.second);
  return text;
}

std::string Service_View::BuildSummaryPage(const std::string& bureauPage, const std::string& block) {
  std::string page = CleanReportHtml(bureauPage);
  // The position is taken after cleaning, which can remove a doctype and shift every offset behind
  // it.
  page.insert(policyPosition(page), kScriptPolicy);
  replaceAll(page, "</body>", block);
  return page;
}

bool Service_View::LoadLastNcoaResult() {
  // Clearing first means a failed load leaves zeros, not the result of an earlier call.
  std::memset(&m_LastNcoaResult, 0, sizeof m_LastNcoaResult);
  if (m_pList == nullptr) return false;
  ServicesStore store(m_pList);
  if (!store.LoadNcoaResult(34)) return false;
  m_LastNcoaResult = store.GetNcoaResult();
  return true;
}

// On return the path names the bureau's page, also on failure, so the message shows the file that
// was looked for.
bool Service_View::FindBureauPage(std::string& path) {
  BureauPagePath(path);
  std::ifstream page(win32::hostPath(path.c_str()), std::ios::binary);
  if (page) return true;
  std::string text = "Build #" + std::to_string(GetBuildNumber()) + "\n" + path + " does NOT exist.  Please check.";
  AfxMessageBox(text.c_str(), MB_OK);
  return false;
}

// Takes the path of the bureau's page and returns in it that of the written one: "VT12.HTML" is
// read, "UD12.HTML" is written, replacing any earlier copy.
bool Service_View::WriteSummaryPage(std::string& path, int16_t serviceId) {
  std::string bureauPage;
  {
    std::ifstream in(win32::hostPath(path.c_str()), std::ios::binary);
    bureauPage.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string folder, name, extension;
  splitName(path, folder, name, extension);
  replaceFirst(name, "VT", "UD");
  path = folder + name + extension;
  // For other services, or without a job, the block is empty and the closing body tag is simply
  // removed.
  bool hasBlock = serviceId == 0 || serviceId == 4 || serviceId == 22 || serviceId == 23 || serviceId == 15;
  std::string block = hasBlock && m_pJob ? m_pJob->HtmlReportBlock(serviceId) : std::string();
  std::ofstream out(win32::hostPath(path.c_str()), std::ios::binary | std::ios::trunc);
  std::string page = BuildSummaryPage(bureauPage, block);
  if (out) out.write(page.data(), static_cast<std::streamsize>(page.size()));
  // Closing flushes the buffer, so a full disk may show only here; the stream is therefore tested
  // after the close.
  if (out) out.close();
  if (!out) {
    std::string text = "The summary page " + path + " could not be written.";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

// One path runs through the steps, each rewriting it for the next: the result's "UD12.QEV", then
// "VT12.HTML", then "UD12.HTML". The first step that fails ends the chain.
bool Service_View::ShowHtmlSummary() {
  if (!LoadLastNcoaResult()) return false;
  std::string path = m_LastNcoaResult.UD_FNAME;
  if (!FindBureauPage(path)) return false;
  if (!WriteSummaryPage(path, m_LastNcoaResult.SERV_TYPE)) return false;
  m_sSummaryPage = path;
  return ShowSummaryView(path);
}

// The written page in the print view beside the wizard, in the wizard's place, printed where the
// user says; the view goes when the wizard leaves.
bool Service_View::ShowSummaryView(const std::string& path) {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr) return false;
  // Only one handle is kept, so the previous view must go before a new one replaces it.
  CloseSummaryView();
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(Serv_HTML_CASS_View_Print);
  context.m_pCurrentDoc = GetDocument();
  auto* view = dynamic_cast<Serv_HTML_CASS_View_Print*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1));
  if (view == nullptr) return false;
  m_hSummaryView = view->m_hWnd;
  CRect area;
  GetWindowRect(&area);
  // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's client
  // coordinates.
  frame->ScreenToClient(&area);
  view->MoveWindow(&area);
  view->SetFileName(path.c_str());
  // CreateView does not send the initial update itself, so it is called here, once the file name
  // is set.
  view->OnInitialUpdate();
  ::SetWindowPos(view->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  view->PrintPage();
  return true;
}

// Can be called repeatedly or with no view open: the handle is checked before use and cleared
// afterwards, which also covers a view already destroyed with its frame.
void Service_View::CloseSummaryView() {
  if (m_hSummaryView && ::IsWindow(m_hSummaryView)) ::DestroyWindow(m_hSummaryView);
  m_hSummaryView = nullptr;
}
