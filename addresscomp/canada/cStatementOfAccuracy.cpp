// cStatementOfAccuracy, counts and texts (see cStatementOfAccuracy.h).
#include "cStatementOfAccuracy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

cStatementOfAccuracy::cStatementOfAccuracy() {
  std::time_t now = std::time(nullptr);
  std::tm date = *std::localtime(&now);
  date.tm_year += 1;
  std::mktime(&date);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
  m_expiryDate = text;
}

void cStatementOfAccuracy::Recompute() {
  m_fPercentage = m_nTotal == 0 ? 0.0f : float(m_nAccurate * 100.0 / m_nTotal);
}

void cStatementOfAccuracy::CountRecord() {
  ++m_nTotal;
  Recompute();
}

void cStatementOfAccuracy::CountAccurateRecord() {
  ++m_nAccurate;
  Recompute();
}

void cStatementOfAccuracy::Reset() {
  m_nAccurate = m_nQuestionableRural = m_nQuestionableApartment = m_nTotal = 0;
  m_fPercentage = 0;
  m_saveError.clear();
}

void cStatementOfAccuracy::SetCustomerInfo(const char* name, const char* address) {
  m_customerName = name ? name : "";
  m_customerAddress = address ? address : "";
}

const char* cStatementOfAccuracy::GetCustomerInfo() {
  m_customerInfo = m_customerName + " - " + m_customerAddress;
  return m_customerInfo.c_str();
}

const char* cStatementOfAccuracy::GetSoftwareInfo() {
  m_softwareInfo = "Quillon Data Locivex - 9.0";
  return m_softwareInfo.c_str();
}

const char* cStatementOfAccuracy::GetForm() {
  char line[160];
  m_form = "<html>\n<head>\n<title>Summary of Addresses</title>\n</head>\n<body>\n";
  std::snprintf(line, sizeof line, "2. Total Number of Records Processed: %d\n<br><br>\n", int(m_nTotal));
  m_form += line;
  std::snprintf(line, sizeof line, "3. Address Accuracy Level: %1.1f%%<br><br>\n", double(m_fPercentage));
  m_form += line;
  m_form += "</body>\n</html>\n";
  return m_form.c_str();
}

bool cStatementOfAccuracy::SaveForm(const char* path) {
  GetForm();
  m_saveError.clear();
  FILE* file = path ? std::fopen(path, "w") : nullptr;
  if (!file) {
    m_saveError = std::strerror(errno);
    return false;
  }
  bool written = std::fwrite(m_form.data(), 1, m_form.size(), file) == m_form.size();
  return std::fclose(file) == 0 && written;
}
