// OrderWriter: the plain-text order instruction that goes to the service bureau with a job,
// and its copy without the payment details.
//
// The text is built in memory in three forms: the order the job package carries (with the
// full payment line the bureau needs to charge the card), the same order with the card number
// masked, which is the only form written to the order file beside the job table, and the copy
// (no payment or card-holder line, the price without "$"). Both files are written under
// temporary names and renamed into place only when complete, with Windows line ends, as the
// bureau reads them. The full text is handed over once (TakePackageText) and wiped from this
// object.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "BillingRecord.h"
#include "DupCheckRecords.h"
#include "JobRecord.h"

class FileObject;

class OrderWriter {
 public:
  OrderWriter();
  ~OrderWriter();
  OrderWriter(const OrderWriter&) = delete;
  OrderWriter& operator=(const OrderWriter&) = delete;

  void SetList(FileObject* list) { m_pList = list; }
  void SetShippingCost(double cost) { m_dShippingCost = cost; }
  void SetComment(const char* comment);
  // The payment line in full and masked; the masked line is the one any file on disk gets.
  void SetPaymentLines(const char* fullLine, const char* maskedLine);
  void SetCardHolderLine(const char* line);
  void SetBillingRecord(const BillingRecord* billing) { m_pBilling = billing; }
  void SetDupCheckOptions(const DupCheckOptions& options) { m_DupCheckOptions = options; }

  // Writes the order file (ORD_FNAME) and its copy (TMP in place of the name's first VT);
  // false, with nothing renamed into place, when either cannot be written whole. Sets the job
  // record's title and total cost.
  bool WriteFile(JobRecord* job, bool doNotCallExempt);
  // The order with the full payment line, once; the writer keeps no copy.
  std::string TakePackageText();

  // The copy's path for an order file path: "VT" in the file name becomes "TMP" (first
  // occurrence), the folder kept as written.
  static std::string CopyPathFor(const char* orderPath);

 private:
  // The order file's text around its payment line, and the copy's text.
  struct Texts {
    std::string orderHead;
    std::string orderTail;
    std::string copy;
  };
  void WriteOrder(Texts& texts, JobRecord& job, bool doNotCallExempt);
  void WriteUserInfo(std::string& out, const JobRecord& job);
  void WriteFileInfo(Texts& texts, const JobRecord& job);
  void WriteInstruction(Texts& texts, JobRecord& job, bool doNotCallExempt);
  void WriteBusinessOptions(Texts& texts);
  void WritePayment(Texts& texts, const JobRecord& job);
  static void WriteOption(std::string& out, bool& written, const char* text);

  std::string m_sPackageText;
  DupCheckOptions m_DupCheckOptions;
  const BillingRecord* m_pBilling = nullptr;
  FileObject* m_pList = nullptr;
  double m_dShippingCost = 0.0;
  char m_szPaymentLine[100];
  char m_szMaskedPaymentLine[100];
  char m_szCardHolderLine[260];
  char m_szComment[1000];
};
