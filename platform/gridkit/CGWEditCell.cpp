/*
 * Passes typing and editing requests to the grid, which owns the one editor.
 */
#include "CGWEditCell.h"

#include "CGWGrid.h"

BOOL CGWEditCell::OnChar(UINT ch) {
  // Control characters and DEL open no editor; other characters go along as its first.
  if (m_pGrid == nullptr || ch < ' ' || ch == 127) return FALSE;
  return m_pGrid->OpenEditor(m_nRow, m_nCol, ch);
}

BOOL CGWEditCell::BeginEdit() { return m_pGrid != nullptr && m_pGrid->OpenEditor(m_nRow, m_nCol, 0); }

BOOL CGWEditCell::IsEditorOpen() const { return m_pGrid != nullptr && m_pGrid->IsEditorOpenAt(m_nRow, m_nCol); }

CEdit* CGWEditCell::GetEditor() const { return IsEditorOpen() ? m_pGrid->GetOpenEditor() : nullptr; }
