// cStatementOfAccuracy: the figures of one processing run of Canadian addresses (records,
// accurate records, questionable apartment and rural addresses) and the customer texts of the
// statement.
//
// This build keeps the counts and the texts; its form is a plain summary of them. The statement
// with its full form replaces these two files.
#pragma once

#include <cstdint>
#include <string>

class cStatementOfAccuracy {
 public:
  cStatementOfAccuracy();

  void CountRecord();
  void CountAccurateRecord();
  void CountQuestionableApartment() { ++m_nQuestionableApartment; }
  void CountQuestionableRural() { ++m_nQuestionableRural; }
  void SetErrorString(const char* text) { m_status = text ? text : ""; }
  void Reset();
  void SetCustomerInfo(const char* name, const char* address);
  void SetCPCNumber(const char* number) { m_cpcNumber = number ? number : ""; }

  const char* GetForm();
  bool SaveForm(const char* path);
  const char* GetCustomerInfo();
  const char* GetSoftwareInfo();
  const char* GetErrorString() const { return m_saveError.c_str(); }
  const char* GetCPCNumber() const { return m_cpcNumber.c_str(); }
  const char* GetExpiryDate() const { return m_expiryDate.c_str(); }
  int32_t GetTotalRecords() const { return m_nTotal; }
  float GetAccuracyPercentage() const { return m_fPercentage; }
  int32_t GetAccurateRecords() const { return m_nAccurate; }
  int32_t GetQuestionableApartments() const { return m_nQuestionableApartment; }
  int32_t GetQuestionableRural() const { return m_nQuestionableRural; }

 private:
  void Recompute();

  std::string m_customerName = "Not specified", m_customerAddress = "Not specified";
  std::string m_cpcNumber = "Not specified";
  int32_t m_nAccurate = 0, m_nQuestionableRural = 0, m_nQuestionableApartment = 0, m_nTotal = 0;
  float m_fPercentage = 0;
  std::string m_expiryDate;
  std::string m_status = "Canadian Processing not initialized";
  std::string m_form, m_customerInfo, m_softwareInfo, m_saveError;
};
