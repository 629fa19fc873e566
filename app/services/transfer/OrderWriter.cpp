// OrderWriter: the four sections and the comment of an order instruction, and its two files.
#include "OrderWriter.h"

#include <cstdarg>
#include <cstring>

#include "FileObject.h"
#include "ProgramFolder.h"
#include "ServiceNames.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "TextKit.h"
#include "UtilityObject.h"
#include "file_atomic.h"
#include "windows.h"
#include "winpath.h"

namespace {

constexpr int16_t kBusinessAppend = 13;
constexpr int16_t kDuplicateCheck = 16;
constexpr int16_t kDuplicateNameCheck = 17;
constexpr int16_t kChangeOfAddressPrepaid = 22;
const char kPrepaid[] = "Prepaid -";
const char kSponsorSection[] = "Sponsor Section";

// The business-append options in the order they are listed, after the first (company name and
// address), which stands alone when it is chosen.
struct BusinessOption {
  uint8_t BusinessSelections::*flag;
  const char* text;
};
const BusinessOption kBusinessOptions[] = {
    {&BusinessSelections::SIC, "SIC (Primary)"},
    {&BusinessSelections::FAX, "Fax Append"},
    {&BusinessSelections::SALEVOL_ACTUAL, "Sales Volume Actual"},
    {&BusinessSelections::SALEVOL_RANGE, "Sales Volume Range"},
    {&BusinessSelections::CONTACT_NAME_TITLE, "Contact Name & Title"},
    {&BusinessSelections::STATUS_HD_BRCH, "Status (Headquarter/Branch)"},
    {&BusinessSelections::EMP_SIZERANGE, "Employee Size Range"},
    {&BusinessSelections::EMP_ACTUAL, "Employees Size Actual"},
    {&BusinessSelections::NAICS, "NAICS"},
};

const char* const kOfficeBlock[] = {
    "\n  Invoice Total  $_________  Invoice # ___________  Rush _______________\n",
    "\n  Price per 1000 $_________  Cost $_______________  Vendor _____________\n",
    "\n  Date Received ___/___/___  Processed ___/___/___  Returned ___/___/___\n\n",
    "\n  ___  Confirmation email sent\n",
};

void appendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void appendFormat(std::string& out, const char* format, ...) {
  char line[2048];
  va_list arguments;
  va_start(arguments, format);
  int length = vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (length > 0) out.append(line, std::min<size_t>(size_t(length), sizeof line - 1));
}

// Both the order and the copy get the line.
void appendBoth(std::string& order, std::string& copy, const std::string& text) {
  order += text;
  copy += text;
}

void wipe(std::string& text) {
  volatile char* p = text.data();
  for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
  text.clear();
}

void wipe(char* text, size_t size) {
  volatile char* p = text;
  for (size_t i = 0; i < size; ++i) p[i] = 0;
}

// The files are text files as the bureau's Windows side reads them: CR LF line ends.
std::string withWindowsLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string sponsorValue(const char* key) {
  char value[260] = {};
  GetPrivateProfileStringA(kSponsorSection, key, "", value, sizeof value, ProgramFolder::FileIn("PARCELON.INI").c_str());
  textkit::TrimSpaces(value);
  return value;
}

}  // namespace

OrderWriter::OrderWriter() {
  m_DupCheckOptions = {};
  m_szPaymentLine[0] = m_szMaskedPaymentLine[0] = m_szCardHolderLine[0] = m_szComment[0] = '\0';
}

OrderWriter::~OrderWriter() {
  wipe(m_sPackageText);
  wipe(m_szPaymentLine, sizeof m_szPaymentLine);
}

void OrderWriter::SetComment(const char* comment) { lstrcpynA(m_szComment, comment ? comment : "", sizeof m_szComment); }

void OrderWriter::SetPaymentLines(const char* fullLine, const char* maskedLine) {
  lstrcpynA(m_szPaymentLine, fullLine ? fullLine : "", sizeof m_szPaymentLine);
  lstrcpynA(m_szMaskedPaymentLine, maskedLine ? maskedLine : "", sizeof m_szMaskedPaymentLine);
}

void OrderWriter::SetCardHolderLine(const char* line) {
  lstrcpynA(m_szCardHolderLine, line ? line : "", sizeof m_szCardHolderLine);
}

std::string OrderWriter::TakePackageText() {
  std::string text = std::move(m_sPackageText);
  wipe(m_sPackageText);
  return text;
}

std::string OrderWriter::CopyPathFor(const char* orderPath) {
  char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, name[_MAX_FNAME + 2] = {}, ext[_MAX_EXT] = {};
  _splitpath(orderPath ? orderPath : "", drive, dir, name, ext);
  UtilityObject::ReplaceFirst("VT", "TMP", name);
  return std::string(drive) + dir + name + ext;
}

void OrderWriter::WriteUserInfo(std::string& out, const JobRecord& job) {
  BillingRecord billing = m_pBilling ? *m_pBilling : BillingRecord{};
  char cityLine[600];
  snprintf(cityLine, sizeof cityLine, "%s, %2.2s %s", billing.CITY, billing.STATE, billing.ZIPCODE);
  out += "\n USER INFORMATION \n";
  appendFormat(out, "\n\t      Contact Name:  %s", billing.NAME);
  appendFormat(out, "\n\t           Company:  %s", billing.COMPANY);
  appendFormat(out, "\n\t           Address:  %s", billing.ADDRESS);
  appendFormat(out, "\n\t                     %s", cityLine);
  if (job.SERV_TYPE_NO == kChangeOfAddressPrepaid)
    appendFormat(out, "\n\t        Ident. No.:  %s", billing.CUST_NO);
  else
    appendFormat(out, "\n\t      Customer No.:  %s", billing.CUST_NO);
  appendFormat(out, "\n\t             Phone:  %s", billing.PHONE);
  appendFormat(out, "\n\t               Fax:  %s", billing.FAX);
  appendFormat(out, "\n\t            E-Mail:  %s", billing.EMAIL);
  appendFormat(out, "\n\t   Service Version:  %s\n\n", job.STRUCT_VERS);
}

void OrderWriter::WriteFileInfo(Texts& texts, const JobRecord& job) {
  std::string info = "\n FILE INFORMATION \n";
  appendFormat(info, ServicesBase::IsChangeOfAddressJob(job.SERV_TYPE_NO) ? "\n\t           Job No.:  %010.0f"
                                                                           : "\n\t           Job No.:  %05.0f",
               job.JOB_SN);
  appendFormat(info, "\n\t         File Name:  %s", job.ORIG_FNAME);
  appendFormat(info, "\n\t   Records in File:  %li", long(job.IN_LIST));
  SYSTEMTIME today = {};
  GetLocalTime(&today);
  appendFormat(info, "\n\t      Process Date:  %i/%i/%i", today.wMonth, today.wDay, today.wYear);
  appendBoth(texts.orderHead, texts.copy, info);
  std::string resource;
  appendFormat(resource, "\n\t     Resource Name:  %s", sponsorValue("Source Name").c_str());
  appendFormat(resource, "\n\t       Resource Id:  %s\n", sponsorValue("Source Id").c_str());
  appendBoth(texts.orderHead, texts.copy, resource);
}

void OrderWriter::WriteOption(std::string& out, bool& written, const char* text) {
  if (!written)
    appendFormat(out, "%-s\n", text);
  else
    appendFormat(out, "%25.25s%-s\n", " ", text);
  written = true;
}

void OrderWriter::WriteBusinessOptions(Texts& texts) {
  std::string options = "\n          Option(s)  -   ";
  ServiceSelection selection = {};
  ServicesStore store(m_pList);
  if (m_pList && store.LoadServiceSelection()) store.NormalizeServiceSelection(selection);
  const BusinessSelections& chosen = selection.BUSSIC_OPT;
  bool written = false;
  if (chosen.COMPANY) {
    WriteOption(options, written, "Company Name & Address");
  } else {
    for (const BusinessOption& option : kBusinessOptions) {
      if (!(chosen.*option.flag)) continue;
      WriteOption(options, written, option.text);
    }
  }
  appendBoth(texts.orderHead, texts.copy, options);
}

void OrderWriter::WriteInstruction(Texts& texts, JobRecord& job, bool doNotCallExempt) {
  appendBoth(texts.orderHead, texts.copy, "\n\n ORDER INSTRUCTION \n\n");
  ServiceNames names;
  names.Set(job.SERV_TYPE_NO, doNotCallExempt);
  const ServiceNames::Record record = names.Get();
  lstrcpynA(job.SERV_DESC, record.title, sizeof job.SERV_DESC);
  job.TOTAL_COST = job.PROC_COST + m_dShippingCost;
  if (job.SERV_TYPE_NO == kChangeOfAddressPrepaid) {
    std::string line;
    appendFormat(line, "  Service Requested  -   %-40.40s", record.orderCode);
    appendBoth(texts.orderHead, texts.copy, line);
  } else {
    appendFormat(texts.orderHead, "  Service Requested  -   %-40.40s $%-8.2f", record.orderCode, job.TOTAL_COST);
    appendFormat(texts.copy, "  Service Requested  -   %-40.40s %8.2f", record.orderCode, job.TOTAL_COST);
  }
  std::string options;
  switch (job.SERV_TYPE_NO) {
    case 9:
    case 10:
    case 11:
      if (job.WALKSEQ) options = "\n          Include Walk Sequence";
      break;
    case kBusinessAppend:
      WriteBusinessOptions(texts);
      break;
    case kDuplicateNameCheck:
      appendFormat(options, "\n          Name Match:   %-s", m_DupCheckOptions.N_MATCH);
      [[fallthrough]];
    case kDuplicateCheck:
      appendFormat(options, "\n         Keep record:   %-s", m_DupCheckOptions.KEEP_BY);
      appendFormat(options, "\n        Suite Number:   %-s", m_DupCheckOptions.STE_NO);
      break;
    default:
      break;
  }
  appendBoth(texts.orderHead, texts.copy, options);
}

// The payment line itself is left out here: it goes between orderHead and orderTail, in full
// for the package and masked for the file.
void OrderWriter::WritePayment(Texts& texts, const JobRecord& job) {
  appendBoth(texts.orderHead, texts.copy, "\n\n PAYMENT METHOD \n");
  if (job.SERV_TYPE_NO == kChangeOfAddressPrepaid) return;
  if (m_szCardHolderLine[0]) appendFormat(texts.orderTail, "\n  %-s\n", m_szCardHolderLine);
  for (const char* line : kOfficeBlock) appendBoth(texts.orderTail, texts.copy, line);
}

void OrderWriter::WriteOrder(Texts& texts, JobRecord& job, bool doNotCallExempt) {
  WriteUserInfo(texts.orderHead, job);
  WriteUserInfo(texts.copy, job);
  WriteFileInfo(texts, job);
  WriteInstruction(texts, job, doNotCallExempt);
  WritePayment(texts, job);
  std::string comment = "\n\n CUSTOMER'S COMMENT \n\n\t";
  appendFormat(comment, "%s\n", m_szComment);
  appendBoth(texts.orderTail, texts.copy, comment);
}

bool OrderWriter::WriteFile(JobRecord* job, bool doNotCallExempt) {
  if (!job || !job->ORD_FNAME[0]) return false;
  if (job->SERV_TYPE_NO == kChangeOfAddressPrepaid) {
    lstrcpynA(m_szPaymentLine, kPrepaid, sizeof m_szPaymentLine);
    lstrcpynA(m_szMaskedPaymentLine, kPrepaid, sizeof m_szMaskedPaymentLine);
  }
  Texts texts;
  WriteOrder(texts, *job, doNotCallExempt);
  std::string maskedLine, fullLine;
  appendFormat(maskedLine, "\n  %-100s\n", m_szMaskedPaymentLine);
  appendFormat(fullLine, "\n  %-100s\n", m_szPaymentLine);

  const std::string orderPath = win32::hostPathForNewName(job->ORD_FNAME);
  const std::string copyPath = win32::hostPathForNewName(CopyPathFor(job->ORD_FNAME).c_str());
  bool written = !orderPath.empty() && !copyPath.empty() &&
                 win32::replaceFileAtomically(orderPath, withWindowsLineEnds(texts.orderHead + maskedLine + texts.orderTail)) &&
                 win32::replaceFileAtomically(copyPath, withWindowsLineEnds(texts.copy));
  if (written) m_sPackageText = withWindowsLineEnds(texts.orderHead + fullLine + texts.orderTail);
  wipe(fullLine);
  return written;
}
