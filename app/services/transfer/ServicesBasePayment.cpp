// The job's price and payment: the price lookup, the payment record with the remembered card,
// the payment lines and the decoding of card-number codes. The card number itself is held in
// memory only, for the order being built; the profile keeps a remembered card masked.
#include <cstdio>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "PriceTable.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "UtilityObject.h"
#include "afxwin.h"

namespace {

// Looks up what a job costs and turns the stored or remembered payment details into the text lines
// an order carries. LoadPayment fills m_Payment and lets a card kept in the profile replace the
// stored one; FormatPaymentLine reads that record, so the load comes first. The number for the
// current order is held apart in m_szCardNumber, and a full card line can be built only while it
// is set. A code found under the old profile key is decoded, masked and removed on the way.
const char kCardSection[] = "User Id Section";
const char kLegacyCode[] = "User Id";  // earlier releases kept the reversible code here
const char kMaskedNumber[] = "Masked Number";
const char kExpiry[] = "Eff Date";
const char kName[] = "Name";
const char kZip[] = "ZIP Code";
const char kKind[] = "Type";
constexpr int16_t kPurchaseOrder = 4;

// Indexed by the payment METHOD, 0 to 3, so the order of the lines is fixed by the stored values;
// 4 is the purchase order and has no entry here.
const char* const kCardLines[] = {
    "VISA  - %-30s  Exp. date: %-10s%-s",
    "MasterCard - %-30s  Exp. date: %-10s%-s",
    "American Express - %-30s  Exp. date: %-10s%-s",
    "Discover - %-30s  Exp. date: %-10s%-s",
};

// The volatile pointer keeps the compiler from dropping writes to a buffer that is not read again.
void WipeText(char* text, size_t size) {
  volatile char* p = text;
  for (size_t i = 0; i < size; ++i) p[i] = 0;
}

}  // namespace

void ServicesBase::LoadServicePrice() {
  ServicesStore store(m_pList);
  ServiceSelection selection = {};
  bool stored = store.LoadServiceSelection();
  if (stored) store.NormalizeServiceSelection(selection);
  PriceTable table(m_pList);
  table.Open();
  table.SetWalkSequence(m_bWalkSequence);
  // Service 13 takes its price from the stored selection, or 0.0 when none is stored, and sets
  // jobPrice alone.
  if (m_nServiceId == 13)
    m_PriceRecord.jobPrice = stored ? selection.BUSSIC_OPT.TOTAL_COST : 0.0;
  else
    m_PriceRecord = table.Lookup(m_nServiceId);
  table.Close();
}

void ServicesBase::SetCardNumber(const char* digits) {
  // Wiping first matters because a shorter number would overwrite just the start of a longer one.
  ClearCardNumber();
  lstrcpynA(m_szCardNumber, digits ? digits : "", sizeof(m_szCardNumber));
}

void ServicesBase::ClearCardNumber() { WipeText(m_szCardNumber, sizeof(m_szCardNumber)); }

void ServicesBase::LoadPayment() {
  memset(&m_Payment, 0, sizeof(m_Payment));
  ServicesStore store(m_pList);
  store.LoadPayment();
  m_Payment = store.GetPayment();
  WipeText(m_Payment.CC_NO_CODE, sizeof(m_Payment.CC_NO_CODE));
  // The copy carries over fields the profile does not hold, such as PO_NO, and m_Payment stays as
  // loaded when no card is remembered.
  PaymentRecord remembered = m_Payment;
  if (LoadRememberedCard(remembered)) m_Payment = remembered;
}

bool ServicesBase::LoadRememberedCard(PaymentRecord& payment) {
  CWinApp* app = AfxGetApp();
  if (!app) return false;
  CString code = app->GetProfileString(kCardSection, kLegacyCode, "");
  if (!code.IsEmpty()) {
    char digits[30] = {};
    DecodeCardNumber(code, digits, sizeof(digits));
    UtilityObject::MaskAllButLast4(digits);
    app->WriteProfileString(kCardSection, kMaskedNumber, digits);
    // A null value deletes the entry, so the next load finds no code and skips this step.
    app->WriteProfileString(kCardSection, kLegacyCode, nullptr);
    WipeText(digits, sizeof(digits));
  }
  CString masked = app->GetProfileString(kCardSection, kMaskedNumber, "");
  if (masked.IsEmpty()) return false;
  WipeText(payment.CC_NO_CODE, sizeof(payment.CC_NO_CODE));
  lstrcpynA(payment.CC_NO_DISPLAY, masked, sizeof(payment.CC_NO_DISPLAY));
  lstrcpynA(payment.EXP_DATE, app->GetProfileString(kCardSection, kExpiry, ""), sizeof(payment.EXP_DATE));
  lstrcpynA(payment.NAME, app->GetProfileString(kCardSection, kName, ""), sizeof(payment.NAME));
  lstrcpynA(payment.ZIPCODE, app->GetProfileString(kCardSection, kZip, ""), sizeof(payment.ZIPCODE));
  // A purchase order keeps its method; otherwise the remembered card's type would turn it into a
  // card payment.
  if (payment.METHOD != kPurchaseOrder) payment.METHOD = int16_t(app->GetProfileInt(kCardSection, kKind, 0));
  return true;
}

// Returns false for a null or zero-sized buffer, or for a card order whose full line is asked for
// without a number; out is then an empty line in the latter case. A METHOD outside 0 to 4 gives an
// empty line and true.
bool ServicesBase::FormatPaymentLine(bool mask, char* out, size_t size) {
  if (!out || size == 0) return false;
  char number[30] = {};
  bool haveNumber = m_szCardNumber[0] != '\0';
  if (haveNumber)
    lstrcpynA(number, m_szCardNumber, sizeof(number));
  else if (mask)
    lstrcpynA(number, m_Payment.CC_NO_DISPLAY, sizeof(number));
  if (mask) UtilityObject::MaskAllButLast4(number);

  char order[32] = {};
  // The fixed text takes 11 characters and the number at most 20, which with the terminator fills
  // the 32 bytes exactly.
  if (m_Payment.PO_NO[0]) snprintf(order, sizeof(order), "  P.O. No. %-.20s", m_Payment.PO_NO);
  char line[260] = {};
  bool ok = true;
  int16_t method = m_Payment.METHOD;
  if (method >= 0 && method < 4) {
    if (!mask && !haveNumber) {
      ok = false;  // the number was never entered for this order: no full line exists
    } else {
      snprintf(line, sizeof(line), kCardLines[method], number, m_Payment.EXP_DATE, order);
    }
  } else if (method == kPurchaseOrder) {
    snprintf(line, sizeof(line), "P.O. No.%-.20s", m_Payment.PO_NO);
  }
  lstrcpynA(out, line, int(size));
  WipeText(number, sizeof(number));
  WipeText(line, sizeof(line));
  return ok;
}

void ServicesBase::FormatCardHolderLine(char* out, size_t size) {
  if (!out || size == 0) return;
  snprintf(out, size, "Name on card: %-s  Billing ZIP Code: %-10s", m_Payment.NAME, m_Payment.ZIPCODE);
}

// Reads four binary characters, highest bit first: "0111" gives 7, while "1100" makes 12 and is
// refused with -1.
int ServicesBase::GroupToDigit(const char* bits) {
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    if (bits[i] != '0' && bits[i] != '1') return -1;
    value = value * 2 + (bits[i] - '0');
  }
  return value <= 9 ? value : -1;
}

int ServicesBase::DecodeCardGroup(const char* group) {
  if (strncmp(group, kCardGroupMarker, 4) != 0) return -1;
  return GroupToDigit(group + 4);
}

void ServicesBase::DecodeCardNumber(const char* code, char* out, size_t size) {
  if (!out || size == 0) return;
  memset(out, 0, size);
  if (!code) return;
  // Each digit takes eight characters, a four-character marker and four bits; a code of 20
  // characters yields two groups and its last four are ignored.
  size_t groups = strlen(code) / 8, length = 0;
  for (size_t g = 0; g < groups; ++g) {
    int digit = DecodeCardGroup(code + g * 8);
    const char* text = digit < 0 ? "-1" : nullptr;
    char one[2] = {char('0' + (digit < 0 ? 0 : digit)), 0};
    if (!text) text = one;
    size_t add = strlen(text);
    if (length + add >= size) break;  // the buffer keeps whole digits only
    memcpy(out + length, text, add);
    length += add;
  }
}
