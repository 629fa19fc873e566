// CPoint, CSize and CRect: the framework's geometry over POINT, SIZE and RECT, with the
// operators and members of the 4.2 framework. Header-only: every member is a line or two.
#pragma once

#include <utility>

#include "AfxDefs.h"

// Adds constructors, arithmetic and comparison to the platform's SIZE, POINT and RECT. The classes
// add no data members or virtual functions, so they keep the layout of the plain structs.
// Operators accept the plain structs and return the richer classes, so expressions can mix both
// kinds. Rectangle changes funnel into a few members: the deflating calls negate their arguments
// and inflate, and the moving operators go through OffsetRect. Coordinates are plain integers, and
// no operation checks for overflow.
class CSize : public tagSIZE {
 public:
  CSize() { cx = cy = 0; }
  CSize(int x, int y) { cx = x, cy = y; }
  CSize(SIZE size) { cx = size.cx, cy = size.cy; }
  CSize(POINT point) { cx = point.x, cy = point.y; }
  // Explicit, so a bare integer does not convert to a size unasked; each half is read as a signed
  // 16-bit value.
  explicit CSize(DWORD packed) { cx = static_cast<SHORT>(LOWORD(packed)), cy = static_cast<SHORT>(HIWORD(packed)); }
  BOOL operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
  BOOL operator!=(SIZE other) const { return !(*this == other); }
  void operator+=(SIZE other) { cx += other.cx, cy += other.cy; }
  void operator-=(SIZE other) { cx -= other.cx, cy -= other.cy; }
  CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
  CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
};

class CPoint : public tagPOINT {
 public:
  CPoint() { x = y = 0; }
  CPoint(int initX, int initY) { x = initX, y = initY; }
  CPoint(POINT point) { x = point.x, y = point.y; }
  CPoint(SIZE size) { x = size.cx, y = size.cy; }
  // The low word is x and the high word y, both sign-extended through SHORT: 0xFFF60014 gives x =
  // 20 and y = -10. Without the casts the y would come out as 65526.
  explicit CPoint(DWORD packed) { x = static_cast<SHORT>(LOWORD(packed)), y = static_cast<SHORT>(HIWORD(packed)); }
  void Offset(int dx, int dy) { x += dx, y += dy; }
  void Offset(POINT point) { Offset(point.x, point.y); }
  void Offset(SIZE size) { Offset(size.cx, size.cy); }
  BOOL operator==(POINT other) const { return x == other.x && y == other.y; }
  BOOL operator!=(POINT other) const { return !(*this == other); }
  void operator+=(SIZE size) { x += size.cx, y += size.cy; }
  void operator-=(SIZE size) { x -= size.cx, y -= size.cy; }
  void operator+=(POINT point) { x += point.x, y += point.y; }
  void operator-=(POINT point) { x -= point.x, y -= point.y; }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
  // The difference of two positions is a distance, hence CSize; subtracting a SIZE gives a
  // position again.
  CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
};

class CRect : public tagRECT {
 public:
  CRect() { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  CRect(const RECT& rect) { CopyRect(&rect); }
  CRect(LPCRECT rect) { CopyRect(rect); }
  // The type of the second argument decides its meaning. From (10, 20), a SIZE of (30, 40) gives
  // right = 40 and bottom = 60, while a POINT of (30, 40) becomes the corner itself.
  CRect(POINT point, SIZE size) { left = point.x, top = point.y, right = point.x + size.cx, bottom = point.y + size.cy; }
  CRect(POINT topLeft, POINT bottomRight) { left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y; }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // Views left and top in place as a CPoint, so writing through the reference moves that corner of
  // this rectangle. This depends on CPoint holding just x and y, in the order of the rectangle's
  // fields; a new member in CPoint would break it.
  CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
  CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
  const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
  // Integer division rounds toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }

  // An inverted rectangle counts as empty too, not just one of zero width or height.
  BOOL IsRectEmpty() const { return left >= right || top >= bottom; }
  BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  // The right and bottom edges lie outside: a rectangle from 0 to 10 contains 9 but not 10. An
  // inverted rectangle contains no point.
  BOOL PtInRect(POINT point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
  void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  // Reads through the pointer without a check, so it must not be null; the pointer constructor has
  // the same precondition.
  void CopyRect(LPCRECT rect) { left = rect->left, top = rect->top, right = rect->right, bottom = rect->bottom; }
  BOOL EqualRect(LPCRECT rect) const {
    return left == rect->left && top == rect->top && right == rect->right && bottom == rect->bottom;
  }
  void InflateRect(int dx, int dy) { left -= dx, top -= dy, right += dx, bottom += dy; }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
  // The rectangle here is four margins, one for each side, not an area to join with.
  void InflateRect(LPCRECT rect) { InflateRect(rect->left, rect->top, rect->right, rect->bottom); }
  // Shrinking by more than half the size inverts the rectangle: a width of 10 deflated by 6
  // becomes -2, which IsRectEmpty reports as empty.
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void DeflateRect(LPCRECT rect) { DeflateRect(rect->left, rect->top, rect->right, rect->bottom); }
  void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  // Puts the edges in order, for instance after a rectangle was dragged out from its bottom right
  // corner: left 30 and right 10 become 10 and 30. Do this before PtInRect or IsRectEmpty, which
  // treat inverted edges as empty.
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }
  BOOL SubtractRect(LPCRECT a, LPCRECT b) { return ::SubtractRect(this, a, b); }

  void operator=(const RECT& rect) { CopyRect(&rect); }
  BOOL operator==(const RECT& rect) const { return EqualRect(&rect); }
  BOOL operator!=(const RECT& rect) const { return !EqualRect(&rect); }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator+=(SIZE size) { OffsetRect(size); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
  // This rectangle is both the first source and the destination, and the BOOL that tells whether
  // anything overlapped is dropped; call IntersectRect directly to get it.
  void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
  void operator|=(const RECT& rect) { UnionRect(this, &rect); }
  CRect operator+(POINT point) const { CRect r(*this); r.OffsetRect(point); return r; }
  CRect operator-(POINT point) const { CRect r(*this); r.OffsetRect(-point.x, -point.y); return r; }
  CRect operator&(const RECT& rect) const { CRect r; r.IntersectRect(this, &rect); return r; }
  CRect operator|(const RECT& rect) const { CRect r; r.UnionRect(this, &rect); return r; }
};
