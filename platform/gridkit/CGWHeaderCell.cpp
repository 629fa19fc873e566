/*
 * Paints a heading cell in the system button look; of the style passed in, only text colour and
 * alignment count, so a back colour or bold leaves it unchanged.
 */
#include "CGWHeaderCell.h"

void CGWHeaderCell::Draw(HDC dc, const RECT& rect, const CString& text, const CGWStyle& style, BOOL current) {
  (void)current;
  RECT face = rect;
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT);
  InflateRect(&face, -2, 0);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, style.mask & CGWStyle::kText ? style.text : GetSysColor(COLOR_BTNTEXT));
  UINT align = style.mask & CGWStyle::kAlign ? style.align : DT_CENTER;
  DrawTextA(dc, text, -1, &face, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
