// cStatementOfAccuracy: the figures of one processing run of Canadian addresses and the HTML
// form "Summary of Addresses" built from them, which a client fetches as text or saves to a
// file. Nothing here prints.
//
// Counts stop at 2^31 - 1. Every text in the form is HTML-escaped (& < > "), so a customer
// name makes no element; percentages are written with a '.' whatever the process's locale. A
// save replaces the file whole, so a failed save leaves an existing file as it was.
//
// One statement belongs to one address-check engine and is used from its thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class cStatementOfAccuracy {
 public:
  cStatementOfAccuracy();
  ~cStatementOfAccuracy();
  cStatementOfAccuracy(const cStatementOfAccuracy&) = delete;
  cStatementOfAccuracy& operator=(const cStatementOfAccuracy&) = delete;

  void CountRecord();
  void CountAccurateRecord();
  void CountQuestionableApartment();
  void CountQuestionableRural();
  void SetErrorString(const char* text);
  // The counts and the percentage to 0 and the save error emptied; customer data, dates and
  // texts stay.
  void Reset();
  void SetCustomerInfo(const char* name, const char* address);
  void SetCPCNumber(const char* number);

  // The form, valid until the next GetForm, SaveForm or the destructor.
  const char* GetForm();
  // True when the form was written; false with the system's text in GetErrorString.
  bool SaveForm(const char* file);

  const char* GetCustomerInfo();
  const char* GetSoftwareInfo();
  // The text of the last failed save (empty after a successful one or a reset).
  const char* GetErrorString() const;
  const char* GetCPCNumber() const;
  const char* GetExpiryDate() const;
  const char* GetStatusText() const { return m_sStatusText.c_str(); }
  int32_t GetTotalRecords() const { return m_nTotalCount; }
  float GetAccuracyPercentage() const { return m_fAccuracyPercentage; }
  int32_t GetAccurateRecords() const { return m_nAccurateCount; }
  int32_t GetQuestionableApartments() const { return m_nQuestionableApartmentCount; }
  int32_t GetQuestionableRural() const { return m_nQuestionableRuralCount; }

  // The local date one year after `now`, normalised as the calendar does (29 February gives
  // 1 March), as "%04d-%02d-%02d".
  static std::string ExpiryDateAfter(std::time_t now);

 private:
  void BuildForm();
  void UpdatePercentage();
  static const char* CopyOut(char* buffer, size_t size, const std::string& text);

  std::string m_sCustomerName;
  std::string m_sCustomerAddress;
  std::string m_sCPCNumber;
  int32_t m_nAccurateCount;
  int32_t m_nQuestionableRuralCount;
  int32_t m_nQuestionableApartmentCount;
  int32_t m_nTotalCount;
  float m_fAccuracyPercentage;
  std::string m_sExpiryDate;
  std::string m_sSoftwareName;
  std::string m_sSoftwareVersion;
  std::string m_sStatusText;
  std::string m_sForm;
  std::string m_sSaveError;
  // The getters' copies, written by const getters too.
  mutable char m_szCustomerInfo[153];
  mutable char m_szCPCNumber[31];
  mutable char m_szExpiryDate[31];
  mutable char m_szSoftwareInfo[61];
  mutable char m_szSaveError[101];
  std::string m_sFormCopy;
};
