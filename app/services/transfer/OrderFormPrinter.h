// OrderFormPrinter: the printed order form of a job: title, the customer and job header, the
// table of the service with its quantity and price (a business append lists its options), the
// totals, the payment method and the footer picture.
//
// The payment line is the job's masked one: a card's full number never reaches the printer.
// A prepaid subscription (service number 22) prints 0.00 and "Subscription".
#pragma once

#include <cstdint>

#include "FormPrinter.h"

class OrderFormPrinter : public FormPrinter {
 public:
  // headerRow is the submit page's header-row counter, which the wizard resets before a page.
  OrderFormPrinter(ServicesBase* job, FileObject* list, int16_t& headerRow);
  void PrintPage(CDC* dc, CPrintInfo* info);

 private:
  void DrawOrderForm(CDC* dc);
  void DrawServiceTable(CDC* dc);
  void PrintOptionRow(CDC* dc, int x, int& line, int priceX, const char* label, double price);
  void DrawPaymentSection(CDC* dc);
  void PrintIndentedLine(CDC* dc, const char* text);
  void DrawFooterPicture(CDC* dc);
  bool NextHeaderRow(char* out);
  void GetHeaderRow(int16_t row, char* out);

  int16_t& m_nHeaderRow;
};
