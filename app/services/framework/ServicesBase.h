// ServicesBase: the per-job object of the services wizard. One object of a service class
// derived from it lives for a whole wizard run; its virtual operations are the contract
// between the wizard and the service families. The base holds what every job shares: the list,
// the job record, the billing and payment records, the update counters and the message that
// pages show. The owner is used only as a window (parent of controls, client size).
//
// The format, report and add-fields-page slots come with their screens; the job-table, price,
// payment and update operations with their own parts of the job object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BillingRecord.h"
#include "DupCheckRecords.h"
#include "JobRecord.h"
#include "PaymentRecord.h"
#include "PhoneCheckRecords.h"

class CWnd;
class CDC;
class FileObject;
class ReportPainter;

// One column of the job table.
struct JobFieldEntry {
  uint32_t serviceFieldId;
  char columnName[30];
  char value[260];
  int16_t listOffset;
  uint8_t inputFlag;  // 1: the value comes from the list; 0: the service fills it
};

class ServicesBase {
 public:
  static constexpr int kMaxFieldEntries = 150;
  static constexpr int kMessageSize = 1000;

  explicit ServicesBase(CWnd* owner);
  virtual ~ServicesBase();
  ServicesBase(const ServicesBase&) = delete;
  ServicesBase& operator=(const ServicesBase&) = delete;

  // Job objects are made by the class name of the service table; each service class registers
  // its maker once. Answers null when no maker of that name is registered.
  using Maker = std::function<std::unique_ptr<ServicesBase>(CWnd* owner)>;
  static void RegisterMaker(const std::string& className, Maker maker);
  static void UnregisterMaker(const std::string& className);
  static std::unique_ptr<ServicesBase> Make(const std::string& className, CWnd* owner);

  // Slots with base bodies (the services override them).
  virtual void OnPriceChanged(int32_t) {}
  virtual void DefineJobFields() {}
  virtual bool CheckInputFields(int32_t) { return false; }
  virtual bool CheckOutputFields() { return false; }
  virtual bool CheckUpdateOptions() { return true; }
  virtual void UpdateNextRecord(int32_t) {}
  virtual void CloseUpdateProcess() {}
  virtual void CreateUpdateProcess() {}
  virtual void ShowUpdateTime() {}
  virtual void CheckFieldSizes() {}
  virtual void CreateSecondResultsPage() {}
  virtual void OnUpdateFinished() {}
  virtual double GetResultJobNumber() { return 0.0; }
  virtual void PrintReportSummary(CDC*) {}
  virtual void PrintReportDetail(CDC*) {}
  virtual void ShowResultsPage() {}
  virtual void CreateResultsPage() {}
  virtual void DestroyResultsPage() {}
  // Slot 50: the billing record from the program-wide store.
  virtual void LoadBillingInfo();
  // Slot 51: the list's stored job record (all zero when none is stored).
  virtual void LoadJobRecord();
  virtual void LoadResults() {}
  virtual void PrintReportTitle(CDC*) {}
  virtual void CreateFormatPages() {}
  virtual void DestroyFormatPages() {}
  virtual void OnFormatCommand(int32_t) {}
  virtual void RefreshFormatPage() {}
  virtual bool CheckCityStateZipUpdate() { return false; }
  virtual bool CheckUpdateFields() { return true; }

  // What the wizard sets directly.
  FileObject* m_pList = nullptr;
  int16_t m_nServiceId = 0;
  int16_t m_nServiceSubOption = 0;
  uint8_t m_bDoNotCallExempt = 0;
  uint8_t m_bServiceOption = 0;
  int32_t m_nAdvancedFormat = 0;
  uint8_t m_bWalkSequence = 0;
  uint8_t m_bPrintDetailedReport = 1;
  uint8_t m_bCopyArmed = 1;
  int16_t m_nDetailPageCount = 0;
  int32_t m_nWizardCounter = 0;
  int32_t m_nKeyIndexShortfall = 0;
  int32_t m_nLetterZipCount = 0;
  char m_szUpdateTablePath[260] = {};
  char m_szKeyFilePath[260] = {};

  CWnd* GetOwner() const { return m_pOwner; }
  int16_t GetClientWidth() const { return m_nClientWidth; }
  int16_t GetClientHeight() const { return m_nClientHeight; }
  int16_t GetSuiteEntryIndex() const { return m_nSuiteEntry; }
  const JobRecord& GetJobRecord() const { return m_JobRecord; }
  JobRecord& JobRecordRef() { return m_JobRecord; }
  const BillingRecord& GetBillingRecord() const { return m_Billing; }
  const char* GetMessage() const { return m_szMessage; }
  // Sets the message that pages show, cut to its 1000 characters.
  void SetMessage(const char* text);

 protected:
  CWnd* m_pOwner;
  std::unique_ptr<ReportPainter> m_pReportPainter;
  DupCheckOptions m_DupCheckOptions = {};
  PhoneCheckOptions m_PhoneCheckOptions = {};
  JobFieldEntry m_Entries[kMaxFieldEntries] = {};
  uint8_t m_FieldAdded[120] = {};
  uint8_t m_bAlreadyUpdated = 0;
  int16_t m_nClientWidth = 0;
  int16_t m_nClientHeight = 0;
  int16_t m_nSuiteEntry = -1;
  int16_t m_nEntryCount = 0;
  int32_t m_nAppendedRecords = 0;
  int32_t m_nReturnedRecord = -1;
  int32_t m_nUpdateStep = 1;
  int32_t m_nRecordCountDifference = 0;
  int32_t m_nCurrentUpdateRecord = 0;
  int32_t m_nUpdateRecordCount = 0;
  BillingRecord m_Billing = {};
  PaymentRecord m_Payment = {};
  JobRecord m_JobRecord = {};
  char m_szMessage[kMessageSize + 1] = {};
};
