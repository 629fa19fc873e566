#include "ReportPainter.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct ReportFont {
  int size;  // tenths of a point
  const char* face;
  int weight;
  BYTE italic;
  BYTE underline;
};

const ReportFont kReportFonts[18] = {
    {200, "Courier New", FW_BOLD, 0, 0},   {250, "Courier New", FW_BOLD, 0, 0},   {110, "Arial", FW_BOLD, 0, 0},
    {110, "Arial", FW_BOLD, 1, 0},         {160, "Courier New", FW_BOLD, 0, 0},   {140, "Arial", FW_BOLD, 0, 0},
    {60, "Courier New", FW_NORMAL, 0, 0},  {80, "Arial", FW_NORMAL, 0, 0},        {90, "Arial", FW_NORMAL, 0, 0},
    {100, "Courier New", FW_NORMAL, 0, 0}, {100, "Courier New", FW_BOLD, 0, 0},   {120, "Courier New", FW_BOLD, 0, 0},
    {60, "Courier New", FW_NORMAL, 1, 0},  {100, "Courier New", FW_NORMAL, 1, 0}, {100, "Courier New", FW_BOLD, 1, 0},
    {120, "Courier New", FW_BOLD, 1, 0},   {90, "Arial", FW_NORMAL, 0, 1},        {100, "Courier New", FW_BOLD, 0, 1},
};

bool isReportFont(int kind) { return kind >= 0 && kind < 18; }

// Not black: the reports' lines have always been drawn in this colour.
const COLORREF kLineColour = RGB(7, 0, 0);
const int kTitleCentre = 400;
const size_t kTitleLimit = 256;

}  // namespace

ReportPainter::ReportPainter() = default;
ReportPainter::~ReportPainter() = default;

int ReportPainter::ReportFontHeight(CDC* dc, int16_t kind) {
  int size = isReportFont(kind) ? kReportFonts[kind].size : 0;
  int pixels = dc->GetDeviceCaps(LOGPIXELSY) * size / 720;
  POINT points[2] = {{0, pixels}, {0, 0}};
  dc->DPtoLP(points, 2);
  return -std::abs(points[0].y - points[1].y);
}

void ReportPainter::SelectReportFont(CDC* dc, int16_t kind) {
  if (isReportFont(kind)) {
    int height = ReportFontHeight(dc, kind);
    std::unique_ptr<CFont>& font = m_Fonts[{kind, height}];
    if (!font) {
      const ReportFont& f = kReportFonts[kind];
      font = std::make_unique<CFont>();
      font->CreateFont(height, 0, 0, 0, f.weight, f.italic, f.underline, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | DEFAULT_PITCH, f.face);
    }
    dc->SelectObject(font.get());
  }
  dc->SetBkMode(TRANSPARENT);
}

void ReportPainter::DrawCenteredTitle(CDC* dc, LPCSTR text) {
  std::string title(text ? text : "");
  if (title.size() > kTitleLimit) title.resize(kTitleLimit);
  CSize extent = dc->GetTextExtent(title.c_str(), int(title.size()));
  int x = kTitleCentre - extent.cx / 2;
  dc->ExtTextOut(x, -m_nLinePos, 0, nullptr, title.c_str(), UINT(title.size()), nullptr);
  m_nLinePos = int16_t(m_nLinePos + extent.cy);
}

LPCSTR ReportPainter::ShortFileName(LPCSTR path, BOOL fullName) {
  static std::string shortName;
  const char* start = path ? path : "";
  for (const char* p = start; *p; ++p) {
    if (*p == '\\' || *p == '/' || *p == ':') start = p + 1;
  }
  std::string name(start), extension;
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) {
    extension = name.substr(dot, 7);
    name.erase(dot);
  }
  if (!fullName && name.size() > 30) name = name.substr(0, 27) + "~1";
  shortName = name + extension;
  return shortName.c_str();
}

void ReportPainter::DrawBox(CDC* dc, const RECT& rect, int penWidth) {
  CPen pen(PS_SOLID, penWidth, kLineColour);
  CPen* previous = dc->SelectObject(&pen);
  dc->MoveTo(rect.left, -rect.top);
  dc->LineTo(rect.right, -rect.top);
  dc->LineTo(rect.right, -rect.bottom);
  dc->LineTo(rect.left, -rect.bottom);
  dc->LineTo(rect.left, -rect.top);
  dc->SelectObject(previous);
}

void ReportPainter::DrawRule(CDC* dc, const RECT& rect, int penWidth) {
  CPen pen(PS_SOLID, penWidth, kLineColour);
  CPen* previous = dc->SelectObject(&pen);
  dc->MoveTo(rect.left, -rect.top);
  dc->LineTo(rect.right, -rect.top);
  dc->SelectObject(previous);
}
