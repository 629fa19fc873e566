/*
 * Keeps the table of cell factories by class name, from which each grid makes its own cell
 * objects, and draws plain cell text for types that don't override Draw.
 */
#include "CGWCell.h"

#include <map>
#include <string>

#include "CGWCheckBoxCell.h"
#include "CGWEditCell.h"
#include "CGWGrid.h"
#include "CGWHeaderCell.h"

namespace {

// Built on first use and never freed, so types can be registered during static initialisation.
std::map<std::string, CGWCell::Factory>& typeTable() {
  static auto* table = new std::map<std::string, CGWCell::Factory>{
      {"CGWHeaderCell", [] { return std::unique_ptr<CGWCell>(new CGWHeaderCell); }},
      {"CGWCheckBoxCell", [] { return std::unique_ptr<CGWCell>(new CGWCheckBoxCell); }},
      {"CGWEditCell", [] { return std::unique_ptr<CGWCell>(new CGWEditCell); }},
  };
  return *table;
}

}  // namespace

BOOL CGWCell::RegisterType(LPCSTR className, Factory factory) {
  if (className == nullptr || *className == 0 || !factory) return FALSE;
  // An existing name gets the new factory; grids keep objects they have already made.
  typeTable()[className] = std::move(factory);
  return TRUE;
}

std::unique_ptr<CGWCell> CGWCell::CreateByName(LPCSTR className) {
  if (className == nullptr) return nullptr;
  auto it = typeTable().find(className);
  return it == typeTable().end() ? nullptr : it->second();
}

void CGWCell::Draw(HDC dc, const RECT& rect, const CString& text, const CGWStyle& style, BOOL current) {
  (void)current;
  RECT inner = rect;
  // An object not yet placed on a grid uses 2 pixels.
  int padding = m_pGrid ? m_pGrid->GetSettings().cellPadding : 2;
  InflateRect(&inner, -padding, 0);
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, -1, &inner, style.align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
