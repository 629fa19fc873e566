// PaymentRecord: the payment details of the last order (section "PAYMENT" of the job store).
// CC_NO_CODE, the card number in the program's encoded form, is never written to the store.
#pragma once

#include <cstdint>

struct PaymentRecord {
  double S_H_COST;  // shipping and handling
  int16_t METHOD;   // 0 VISA, 1 MasterCard, 2 American Express, 3 Discover, 4 purchase order
  int16_t SHIPPING;
  char SH_DESC[15];
  char PO_NO[20];
  char CC_NO_DISPLAY[32];
  char CC_NO_CODE[260];
  char EXP_DATE[12];
  char NAME[260];  // name on the card
  char ZIPCODE[12];
  char COMNENT[1001];
};
static_assert(sizeof(PaymentRecord) == 1624, "PaymentRecord is the 1624-byte record");
