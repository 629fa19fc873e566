// The system colours: the classic Windows scheme, fixed so that a screen looks the same on
// every machine, and one solid brush per colour that lives as long as the program.
#include <mutex>

#include "wingdi.h"

namespace {

// Answers colour and brush requests from one table whose rows each pair an index with a colour.
// Both lookups compare the stored index, so they do not depend on the order of the rows. The
// brushes sit in an array parallel to the table and are made together on the first request for
// one.
struct SystemColour {
  int index;
  COLORREF color;
};

// The classic scheme.
const SystemColour kSystemColours[] = {
    {COLOR_SCROLLBAR, RGB(212, 208, 200)},     {COLOR_BACKGROUND, RGB(58, 110, 165)},
    {COLOR_ACTIVECAPTION, RGB(10, 36, 106)},   {COLOR_INACTIVECAPTION, RGB(128, 128, 128)},
    {COLOR_MENU, RGB(212, 208, 200)},          {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},         {COLOR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
    {COLOR_ACTIVEBORDER, RGB(212, 208, 200)},  {COLOR_INACTIVEBORDER, RGB(212, 208, 200)},
    {COLOR_APPWORKSPACE, RGB(128, 128, 128)},  {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(212, 208, 200)},
    {COLOR_BTNSHADOW, RGB(128, 128, 128)},     {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},             {COLOR_INACTIVECAPTIONTEXT, RGB(212, 208, 200)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
    {COLOR_3DLIGHT, RGB(212, 208, 200)},       {COLOR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, RGB(255, 255, 225)},        {25, RGB(181, 181, 181)},
    {COLOR_HOTLIGHT, RGB(0, 0, 128)},          {COLOR_GRADIENTACTIVECAPTION, RGB(166, 202, 240)},
    {COLOR_GRADIENTINACTIVECAPTION, RGB(192, 192, 192)},
};
constexpr int kColourCount = sizeof(kSystemColours) / sizeof(kSystemColours[0]);

}  // namespace

DWORD GetSysColor(int index) {
  for (const SystemColour& c : kSystemColours)
    if (c.index == index) return c.color;
  // An unknown index gives 0, which is also black; only the null from GetSysColorBrush tells the
  // two apart.
  return 0;
}

HBRUSH GetSysColorBrush(int index) {
  static HBRUSH brushes[kColourCount] = {};
  static std::once_flag once;
  // Several threads may ask first at once; call_once makes the later ones wait until the array is
  // full, and no brush is created twice.
  std::call_once(once, [] {
    for (int i = 0; i < kColourCount; ++i) brushes[i] = CreateSolidBrush(kSystemColours[i].color);
  });
  // Row i of the table owns brushes[i], so repeated calls for an index return the same handle.
  for (int i = 0; i < kColourCount; ++i)
    if (kSystemColours[i].index == index) return brushes[i];
  return nullptr;
}
