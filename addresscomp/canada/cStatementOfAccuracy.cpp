#include "cStatementOfAccuracy.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "file_atomic.h"
#include "winpath.h"

namespace {

const char kNotSpecified[] = "Not specified";

void CountOne(int32_t& count) {
  if (count < std::numeric_limits<int32_t>::max()) ++count;
}

std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// "%1.1f" in every locale.
std::string OneDecimal(double value) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, result.ptr);
}

double Share(int32_t part, int32_t total) { return total ? part * 100.0 / total : 0.0; }

// "a - b" when both are given, the one given, or nothing.
std::string JoinedPair(const std::string& a, const std::string& b) {
  if (!a.empty() && !b.empty()) return Escaped(a) + " - " + Escaped(b) + "\n";
  if (!a.empty()) return Escaped(a) + "\n";
  if (!b.empty()) return Escaped(b) + "\n";
  return "";
}

}  // namespace

cStatementOfAccuracy::cStatementOfAccuracy()
    : m_sCustomerName(kNotSpecified),
      m_sCustomerAddress(kNotSpecified),
      m_sCPCNumber(kNotSpecified),
      m_nAccurateCount(0),
      m_nQuestionableRuralCount(0),
      m_nQuestionableApartmentCount(0),
      m_nTotalCount(0),
      m_fAccuracyPercentage(0.0f),
      m_sExpiryDate(ExpiryDateAfter(std::time(nullptr))),
      m_sSoftwareName("Quillon Data Locivex"),
      m_sSoftwareVersion("9.0"),
      m_sStatusText("Canadian Processing not initialized"),
      m_szCustomerInfo(),
      m_szCPCNumber(),
      m_szExpiryDate(),
      m_szSoftwareInfo(),
      m_szSaveError() {}

cStatementOfAccuracy::~cStatementOfAccuracy() = default;

std::string cStatementOfAccuracy::ExpiryDateAfter(std::time_t now) {
  std::tm date{};
  localtime_r(&now, &date);
  date.tm_year += 1;
  date.tm_isdst = -1;
  std::mktime(&date);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  return text;
}

void cStatementOfAccuracy::UpdatePercentage() {
  m_fAccuracyPercentage = m_nTotalCount ? float(m_nAccurateCount * 100.0 / m_nTotalCount) : 0.0f;
}

void cStatementOfAccuracy::CountRecord() {
  CountOne(m_nTotalCount);
  UpdatePercentage();
}

void cStatementOfAccuracy::CountAccurateRecord() {
  CountOne(m_nAccurateCount);
  UpdatePercentage();
}

void cStatementOfAccuracy::CountQuestionableApartment() { CountOne(m_nQuestionableApartmentCount); }
void cStatementOfAccuracy::CountQuestionableRural() { CountOne(m_nQuestionableRuralCount); }
void cStatementOfAccuracy::SetErrorString(const char* text) { m_sStatusText = text ? text : ""; }

void cStatementOfAccuracy::Reset() {
  m_nAccurateCount = m_nQuestionableRuralCount = m_nQuestionableApartmentCount = m_nTotalCount = 0;
  m_fAccuracyPercentage = 0.0f;
  m_sSaveError.clear();
}

void cStatementOfAccuracy::SetCustomerInfo(const char* name, const char* address) {
  m_sCustomerName = name ? name : "";
  m_sCustomerAddress = address ? address : "";
}

void cStatementOfAccuracy::SetCPCNumber(const char* number) { m_sCPCNumber = number ? number : ""; }

void cStatementOfAccuracy::BuildForm() {
  std::string& f = m_sForm;
  f = "<html>\n<head>\n<title>Summary of Addresses</title>\n</head>\n<body>\n<br>\n<h3>Summary of Addresses</h3>\n";
  f += "1. Customer name and address: " + JoinedPair(m_sCustomerName, m_sCustomerAddress) + "<br><br>\n";
  f += "2. Total Number of Records Processed: " + std::to_string(m_nTotalCount) + "\n<br><br>\n";
  f += "3. Address Accuracy Level: " + OneDecimal(m_fAccuracyPercentage) + "%<br><br>\n";
  f += "3.1 Questionable Apartment Addresses: " + OneDecimal(Share(m_nQuestionableApartmentCount, m_nTotalCount)) +
       "%<br><br>\n";
  f += "3.2 Questionable Rural Addresses: " + OneDecimal(Share(m_nQuestionableRuralCount, m_nTotalCount)) +
       "%<br><br>\n";
  f += "4. Address Accuracy Expiry Date: " + Escaped(m_sExpiryDate) + "\n<br><br>\n";
  f += "5. Software Company Name and Software Version: " + JoinedPair(m_sSoftwareName, m_sSoftwareVersion);
  f += "</body>\n</html>\n";
}

const char* cStatementOfAccuracy::GetForm() {
  try {
    BuildForm();
    m_sFormCopy = m_sForm;
  } catch (const std::bad_alloc&) {
    return "unable to allocate space for HTML form";
  }
  return m_sFormCopy.c_str();
}

bool cStatementOfAccuracy::SaveForm(const char* file) {
  std::string path = file ? file : "";
  for (char& c : path)
    if (c == '\\') c = '/';
  BuildForm();
  m_sSaveError.clear();
  errno = 0;
  if (!path.empty() && win32::replaceFileAtomically(win32::hostPathForNewName(path.c_str()), m_sForm)) return true;
  int error = errno ? errno : ENOENT;
  char text[256];
  m_sSaveError = strerror_r(error, text, sizeof text);
  return false;
}

const char* cStatementOfAccuracy::CopyOut(char* buffer, size_t size, const std::string& text) {
  std::snprintf(buffer, size, "%s", text.c_str());
  return buffer;
}

const char* cStatementOfAccuracy::GetCustomerInfo() {
  return CopyOut(m_szCustomerInfo, sizeof m_szCustomerInfo, m_sCustomerName + " - " + m_sCustomerAddress);
}
const char* cStatementOfAccuracy::GetSoftwareInfo() {
  return CopyOut(m_szSoftwareInfo, sizeof m_szSoftwareInfo, m_sSoftwareName + " - " + m_sSoftwareVersion);
}
const char* cStatementOfAccuracy::GetErrorString() const {
  return CopyOut(m_szSaveError, sizeof m_szSaveError, m_sSaveError);
}
const char* cStatementOfAccuracy::GetCPCNumber() const {
  return CopyOut(m_szCPCNumber, sizeof m_szCPCNumber, m_sCPCNumber);
}
const char* cStatementOfAccuracy::GetExpiryDate() const {
  return CopyOut(m_szExpiryDate, sizeof m_szExpiryDate, m_sExpiryDate);
}
