/*
 * Returns a fixed table of twelve fields whose first index runs 0 to 3 within each value 0 to 2 of
 * the second.
 */
#include "Serv_Res_PhApp_Format.h"

#include "ServiceFieldIds.h"

using namespace servicefield;

std::vector<PhoneAppendFormatPage::Cell> Serv_Res_PhApp_Format::Cells() const {
  return {
      {kFirstName, 0, 0, 137},    {kLastName, 1, 0, 136}, {kFullName, 2, 0, 135}, {kPhone, 3, 0, 213},
      {kAddress, 0, 1, 221},      {kCity, 1, 1, 205},     {kState, 2, 1, 225},    {kZip, 3, 1, 206},
      {kCityStateZip, 0, 2, 219}, {kSuite, 1, 2, 222},    {kMailbox, 2, 2, 520},  {kDoNotCall, 3, 2, 691},
  };
}
