#include "Serv_Bus_PhApp_Format.h"

#include "ServiceFieldIds.h"

using namespace servicefield;

std::vector<PhoneAppendFormatPage::Cell> Serv_Bus_PhApp_Format::Cells() const {
  const bool faxOnly = m_nServiceId == 7;
  std::vector<Cell> cells = {
      {kCompany, 0, 0, 202},
      {kCityStateZip, 1, 0, 219},
      faxOnly ? Cell{kPhone2, 2, 0, 261} : Cell{kPhone, 2, 0, 213},
      {kSuite, 3, 0, 222},
      {kAddress, 0, 1, 221},
      {kCity, 1, 1, 205},
      {kState, 2, 1, 225},
      {kZip, 3, 1, 206},
      {kMailbox, 0, 2, 520},
      {kUrbanization, 1, 2, 220},
  };
  // The fax box of the third row belongs to the phone and fax page; the fax page has its own.
  if (!faxOnly) cells.push_back({kPhone2, 2, 2, 261});
  return cells;
}

bool Serv_Bus_PhApp_Format::IsCellShown(const Cell& cell) const {
  return !(cell.row == 2 && cell.serviceFieldId == kPhone2) || m_nServiceId == 8;
}
