// BillingRecord: the customer who orders the services (section "BILLING" of the job store).
// Texts are zero-terminated Windows-1252 of the given width, terminator included.
#pragma once

struct BillingRecord {
  char COMPANY[260];
  char NAME[260];  // contact name
  char ADDRESS[260];
  char CITY[260];
  char STATE[4];
  char ZIPCODE[15];
  char EMAIL[260];
  char CUST_NO[260];
  char PHONE[25];
  char FAX[25];
};
static_assert(sizeof(BillingRecord) == 1629, "BillingRecord is the 1629-byte record");
