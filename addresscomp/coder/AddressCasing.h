// Mixed case for the output lines of a coded address record, through the address-line parser's
// casing processor (cCaseProcessor: the name rules, then the "Casing" table's fixed forms): the
// delivery line, the second address line, the unit line, the city, the city abbreviation and the
// urbanization name. The military cities APO, DPO and FPO keep their capitals. Each field is
// cased within its own width.
#pragma once

#include "AddressFieldsRecord.h"

class cAddressLineParser;

void CaseAddressLines(cAddressLineParser& parser, AddressFieldsRecord& record);
