#include "AddressCasing.h"

#include <cstring>

#include "cAddressLineParser.h"

namespace {
const char* const kMilitaryCities[] = {"APO", "DPO", "FPO"};

bool IsMilitaryCity(const char* city) {
  for (const char* military : kMilitaryCities)
    if (strcmp(city, military) == 0) return true;
  return false;
}

// The field's text, NUL-terminated within its width whatever it held, then cased in place.
template <size_t kWidth>
void CaseField(cAddressLineParser& parser, char (&field)[kWidth]) {
  field[kWidth - 1] = '\0';
  if (field[0]) parser.CaseText(field, int(kWidth));
}
}  // namespace

void CaseAddressLines(cAddressLineParser& parser, AddressFieldsRecord& record) {
  CaseField(parser, record.Address);
  CaseField(parser, record.Address2);
  CaseField(parser, record.Suite);
  record.City[sizeof record.City - 1] = '\0';
  if (!IsMilitaryCity(record.City)) CaseField(parser, record.City);
  CaseField(parser, record.CityAbbreviation);
  CaseField(parser, record.Urbanization);
}
