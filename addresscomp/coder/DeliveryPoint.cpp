/*
 * Writes the delivery point first and then includes it in the check digit's sum, so ZIP and Plus4
 * must already be filled in.
 */
#include "DeliveryPoint.h"

#include <cstdio>
#include <initializer_list>

void WriteDeliveryPoint(const char* primary, AddressFieldsRecord& record, const char* withoutNumber) {
  const char* c = primary ? primary : "";
  while (*c == ' ') ++c;
  unsigned lastTwo = 0;
  bool any = false;
  // Reducing modulo 100 at each digit prevents overflow: 1234 runs through 1, 12, 23, 34.
  for (; *c >= '0' && *c <= '9'; ++c, any = true) lastTwo = (lastTwo * 10 + unsigned(*c - '0')) % 100;
  if (any)
    snprintf(record.DeliveryPoint, sizeof record.DeliveryPoint, "%02u", lastTwo);
  else
    snprintf(record.DeliveryPoint, sizeof record.DeliveryPoint, "%s", withoutNumber);
  int sum = 0;
  for (const char* field : {record.Zip, record.Plus4, record.DeliveryPoint})
    for (const char* d = field; *d; ++d)
      if (*d >= '0' && *d <= '9') sum += *d - '0';
  // The outer modulo turns 10 into 0 when the sum is already a multiple of ten; a sum of 37 gives
  // 3.
  record.CheckDigit[0] = char('0' + (10 - sum % 10) % 10);
}
