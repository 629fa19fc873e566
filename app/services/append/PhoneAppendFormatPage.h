// PhoneAppendFormatPage: what the phone append's two field-mapping pages share. A page is a
// table of cells (service field, column, row) laid out in four columns as wide as "BBBBBBBB";
// each cell is a check box that shows whether the list maps its field. A click on a box goes to
// the list's format editor; the box then shows the field list's mapping again, so a click that
// mapped nothing (a delimited list, a field the editor refused) leaves it as it was, whatever
// the automatic box did with the click.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Serv_Format_Base.h"

class PhoneAppendFormatPage : public Serv_Format_Base {
 public:
  struct Cell {
    int32_t serviceFieldId;
    int column, row;  // 0-based
    int32_t controlId;  // the box's id where no format editor names the field (a delimited list)
  };

  using Serv_Format_Base::Serv_Format_Base;
  ~PhoneAppendFormatPage() override;

  void CreateControls() override;
  void OnFieldButton(int16_t controlId) override;
  void DestroyControls() override;

  // The box of a service field; null when the page has none.
  CButton* BoxOf(int32_t serviceFieldId);

 protected:
  // The page's cells in creation order, and whether a cell's box shows.
  virtual std::vector<Cell> Cells() const = 0;
  virtual bool IsCellShown(const Cell&) const { return true; }

 private:
  bool CreateBox(CButton& button, const Cell& cell, int rows);
  void ShowMapping(size_t box);
  bool IsMapped(int32_t serviceFieldId) const;

  struct Box {
    Cell cell;
    CButton button;
  };
  std::vector<std::unique_ptr<Box>> m_boxes;
};
