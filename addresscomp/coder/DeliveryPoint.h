// The delivery point of a coded address and its check digit: the point is the last two digits
// of the primary number's leading digits (`withoutNumber` when it has none: the coder gives a
// route's or general delivery's default "99", a LACSLink conversion "00"); the check digit is
// what brings the sum of the digits of the ZIP, add-on and point up to a multiple of ten.
#pragma once

#include "AddressFieldsRecord.h"

// Reads the record's ZIP and Plus4 fields; writes its DeliveryPoint and CheckDigit fields.
void WriteDeliveryPoint(const char* primary, AddressFieldsRecord& record, const char* withoutNumber = "00");
