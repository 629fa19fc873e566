#include "Serv_Res_PhApp_Format.h"

#include "ServiceFieldIds.h"

using namespace servicefield;

std::vector<PhoneAppendFormatPage::Cell> Serv_Res_PhApp_Format::Cells() const {
  return {
      {kFirstName, 0, 0},    {kLastName, 1, 0}, {kFullName, 2, 0}, {kPhone, 3, 0},
      {kAddress, 0, 1},      {kCity, 1, 1},     {kState, 2, 1},    {kZip, 3, 1},
      {kCityStateZip, 0, 2}, {kSuite, 1, 2},    {kMailbox, 2, 2},  {kDoNotCall, 3, 2},
  };
}
