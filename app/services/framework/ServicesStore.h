// ServicesStore: the typed face of the job store for one list. Made as a local object where a
// stored setting or result is needed, used for a few calls and dropped; every save writes the
// whole store at once, so nothing is left to write when it goes.
//
// Records travel by value: a save takes a copy of the caller's record, a get hands out a copy
// of the one the last load read. A save answers false when the store could not be written
// (it failed to load, or the file could not be replaced); loads answer true and leave an
// all-zero record when nothing is stored.
//
// Items of an open list (code lists, move dates, report lines, duplicate-check items,
// area-code groups) are written by the call that ends the list, or when the store goes while
// some are unwritten: a store has always saved everything it was given before it is gone.
//
// This file holds the construction, the program-wide sections, the clearing of a list's
// results and the closing of open groups; the per-list sections add their operations here.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "JobStore.h"

class ServicesStore {
 public:
  // For the list of a file object (anything with GetFileName(), the list file's full path).
  // A null file object, or one without a path, makes a store for the program-wide sections.
  template <class ListFile, class = decltype(std::declval<ListFile&>().GetFileName())>
  explicit ServicesStore(ListFile* fileObject) : ServicesStore(ListPathOf(fileObject)) {}
  // For the list with this path ("" or the store's own file name: program-wide sections only).
  explicit ServicesStore(const std::string& listPath);
  ~ServicesStore();
  ServicesStore(const ServicesStore&) = delete;
  ServicesStore& operator=(const ServicesStore&) = delete;

  BOOL SaveDialogInfo(DialogLayout layout);
  BOOL LoadDialogInfo();
  DialogLayout GetDialogInfo() const { return m_DialogLayout; }
  BOOL SaveBilling(BillingRecord billing);
  BOOL LoadBilling();
  BillingRecord GetBilling() const { return m_Billing; }
  BOOL SavePayment(PaymentRecord payment);
  BOOL LoadPayment();
  PaymentRecord GetPayment() const { return m_Payment; }

  // The job record and the current update of each service group (ServicesStoreJob.cpp).
  BOOL SaveJobRecord(JobRecord record);
  BOOL LoadJobRecord();
  JobRecord GetJobRecord() const { return m_JobRecord; }
  BOOL SaveCurrentUpdate(int16_t value, int16_t selector);
  BOOL LoadCurrentUpdate(int16_t selector);
  int16_t GetCurrentUpdate() const { return m_nCurrentUpdate; }

  // The service selection and the update options (ServicesStoreJob.cpp).
  BOOL SaveServiceSelection(ServiceSelection selection);
  BOOL LoadServiceSelection();
  ServiceSelection& NormalizeServiceSelection(ServiceSelection& out);
  BOOL SaveUpdateOptions(UpdateOptions options);
  BOOL LoadUpdateOptions();
  UpdateOptions GetUpdateOptions() const { return m_UpdateOptions; }

  // Change-of-address and delivery-point results (ServicesStoreResults.cpp). Each getter hands
  // out the block of its id as the last load of that id on this store left it.
  BOOL SaveNcoaResult(NcoaResult result, int16_t serviceId);
  BOOL LoadNcoaResult(int16_t serviceId);
  NcoaResult GetNcoaResult() const { return m_NcoaResults[kLastProcessedBlock]; }  // id 34
  NcoaResult GetNcoaResultBasic48() const { return m_NcoaResults[0]; }
  NcoaResult GetNcoaResultAdvanced() const { return m_NcoaResults[1]; }
  NcoaResult GetNcoaResultCcoa() const { return m_NcoaResults[2]; }
  NcoaResult GetNcoaResultPremium() const { return m_NcoaResults[3]; }
  NcoaResult GetNcoaResultPhoneAppend() const { return m_NcoaResults[4]; }
  NcoaResult GetNcoaResultDsfNcoa() const { return m_NcoaResults[5]; }
  NcoaResult GetNcoaResultDsfLacsNcoa() const { return m_NcoaResults[6]; }
  NcoaResult GetNcoaResultPrepaid() const { return m_NcoaResults[7]; }
  NcoaResult GetNcoaResultBasic24() const { return m_NcoaResults[8]; }
  BOOL SaveDsfResult(DsfResult result, int16_t serviceId);
  BOOL LoadDsfResult(int16_t serviceId);
  BOOL LoadDsfPartOfNcoaResult(int16_t serviceId);
  DsfResult GetDsfResult() const { return m_DsfResult; }
  // Set before opening the move-date array to write a new one in place of the stored one.
  void SetReplaceCcoaArray(bool replace) { m_bReplaceCcoa = replace; }
  BOOL OpenCcoaArray();
  BOOL AppendCcoaArrayItem(MoveDateItem item);
  BOOL ReadCcoaArrayItem(int32_t index);
  MoveDateItem GetCcoaArrayItem() const { return m_MoveDateItem; }
  BOOL CloseCcoaArray();

  // Phone-append, address-append and address-check results (ServicesStoreResults.cpp).
  BOOL SavePhoneAppendResult(PhoneAppendResult result, int16_t serviceId);
  BOOL LoadPhoneAppendResult(int16_t serviceId);
  PhoneAppendResult GetPhoneAppendResultBusiness() const { return m_PhoneAppendResults[0]; }
  PhoneAppendResult GetPhoneAppendResultResidential() const { return m_PhoneAppendResults[1]; }
  PhoneAppendResult GetPhoneAppendResultFax() const { return m_PhoneAppendResults[2]; }
  PhoneAppendResult GetPhoneAppendResultFaxPhone() const { return m_PhoneAppendResults[3]; }
  BOOL SaveAddrAppResult(AddrAppResult result);
  BOOL LoadAddrAppResult();
  AddrAppResult GetAddrAppResult() const { return m_AddrAppResult; }
  BOOL SaveCassAppResult(CassAppResult result);
  BOOL LoadCassAppResult();
  CassAppResult GetCassAppResult() const { return m_CassAppResult; }

  // Business-append result and its code lists (ServicesStoreResults.cpp).
  BOOL SaveBusSicResult(BusSicResult result);
  BOOL LoadBusSicResult();
  BusSicResult GetBusSicResult() const { return m_BusSicResult; }
  BOOL OpenBusSicArrayForWrite();
  BOOL OpenBusSicArrayForRead() { return OpenBusSicArrayForWrite(); }
  BOOL AppendBusSicArrayItem(CodeCountItem item);
  BOOL ReadBusSicArrayItem(int32_t index);
  CodeCountItem GetBusSicArrayItem() const { return m_BusSicItem; }
  BOOL CloseBusSicArray();
  BOOL OpenNaicsArrayForWrite();
  BOOL OpenNaicsArrayForRead() { return OpenNaicsArrayForWrite(); }
  BOOL AppendNaicsArrayItem(CodeCountItem item);
  BOOL ReadNaicsArrayItem(int32_t index);
  CodeCountItem GetNaicsArrayItem() const { return m_NaicsItem; }
  BOOL CloseNaicsArray();

  // Consumer-enhancement summary and report (ServicesStoreReports.cpp).
  BOOL SaveConsEnResult(ConsEnResult result);
  BOOL LoadConsEnResult();
  ConsEnResult GetConsEnResult() const { return m_ConsEnResult; }
  BOOL BeginConsEnReport(ConsEnReportSize size);
  BOOL AppendConsEnReportLine(ReportLine line);
  BOOL UpdateConsEnReportSize(ConsEnReportSize size);
  BOOL LoadConsEnReport();
  ConsEnReportSize GetConsEnReportSize() const { return m_ConsEnReportSize; }
  BOOL ReadConsEnReportLine(int32_t number);
  ReportLine GetConsEnReportLine() const { return m_ReportLine; }

  // Duplicate-check options, summary and lists (ServicesStoreReports.cpp). The lists are
  // numbered 2 (page breaks) and 3 (detail items).
  BOOL SaveDupCheckOptions(DupCheckOptions options);
  BOOL LoadDupCheckOptions();
  DupCheckOptions GetDupCheckOptions() const { return m_DupCheckOptions; }
  BOOL SaveDupCheckResult(int16_t serviceId, DupCheckResult result);
  BOOL LoadDupCheckResult(int16_t serviceId);
  DupCheckResult GetDupCheckResult() const { return m_DupCheckResult; }
  BOOL BeginDupCheckReport(int16_t list, int16_t serviceId);
  BOOL AppendDupCheckPageBreak(int16_t serviceId, DupCheckPageBreak item);
  BOOL AppendDupCheckErrorItem(int16_t serviceId, DupCheckErrorItem item);
  // Ends the list: the items appended since the report began are written.
  BOOL CommitDupCheckItem(int16_t list, int16_t serviceId);
  BOOL SelectDupCheckReport(int16_t list, int16_t serviceId);
  BOOL BeginDupCheckPageRead(int16_t serviceId);
  DupCheckPageBreak ReadDupCheckPageBreak();
  BOOL NextDupCheckErrorItem(int16_t serviceId);
  DupCheckErrorItem ReadDupCheckErrorItem();
  // The items of the list SelectDupCheckReport opened (0: none), so that a reader of a stored
  // list asks only for items that are there.
  int32_t GetDupCheckListCount() const { return m_JobStore.GetDupCheckReadCount(); }

  // Phone-check options, summary and area-code groups (ServicesStoreReports.cpp). The
  // work-file name the callers pass plays no part.
  BOOL SavePhoneCheckOptions(PhoneCheckOptions options);
  BOOL LoadPhoneCheckOptions();
  PhoneCheckOptions GetPhoneCheckOptions() const { return m_PhoneCheckOptions; }
  BOOL SavePhoneCheckResult(int16_t serviceId, PhoneCheckResult result);
  BOOL LoadPhoneCheckResult(int16_t serviceId);
  PhoneCheckResult GetPhoneCheckResult() const { return m_PhoneCheckResult; }
  BOOL SavePhoneCheckGroupCount(LPCSTR workFile, int16_t count);
  BOOL AppendPhoneCheckGroupItem(LPCSTR workFile, AreaCodeGroupItem item);
  BOOL LoadPhoneCheckGroups(LPCSTR workFile);
  int32_t GetPhoneCheckGroupCount() const { return m_nPhoneCheckGroupCount; }
  BOOL ReadPhoneCheckGroupItem(LPCSTR workFile, int32_t index);
  AreaCodeGroupItem GetPhoneCheckGroupItem() const { return m_AreaCodeGroupItem; }
  // The group items LoadPhoneCheckGroups found, which a list edited by hand may hold fewer of
  // than its count says.
  int32_t GetPhoneCheckGroupItemsPresent() const { return m_JobStore.AreaCodeGroupItemsPresent(); }

  // Closes the area-code group list and the report-lines group when they were opened.
  BOOL CloseOpenGroups();
  // Removes the list's stored results; its job record, selection and options stay.
  BOOL ClearListResults();

 private:
  template <class ListFile>
  static std::string ListPathOf(ListFile* fileObject) {
    if (!fileObject) return std::string();
    LPCSTR path = fileObject->GetFileName();
    return path ? std::string(path) : std::string();
  }

  // A save hands the record to the store's buffer and writes its section; a load reads the
  // section and keeps a copy of what the buffer then holds.
  template <class Record>
  BOOL SaveRecord(short type, Record& buffer, const Record& record) {
    buffer = record;
    return m_JobStore.SaveSection(type);
  }
  template <class Record>
  BOOL LoadRecord(short type, const Record& buffer, Record& copy) {
    m_JobStore.ReadSection(type);
    copy = buffer;
    return TRUE;
  }
  BOOL OpenCodeList(short type, bool replace);
  BOOL AppendCodeListItem(short type, const CodeCountItem& item);
  BOOL ReadCodeListItem(short type, int32_t index, CodeCountItem& item);

  static constexpr int kLastProcessedBlock = 9;
  // The block of a change-of-address or phone-append service id, -1 for an id without one.
  static int NcoaBlockOf(int16_t serviceId);
  static int PhoneAppendBlockOf(int16_t serviceId);

  JobStore m_JobStore;
  DialogLayout m_DialogLayout;
  BillingRecord m_Billing;
  PaymentRecord m_Payment;
  JobRecord m_JobRecord;
  int16_t m_nCurrentUpdate = -1;
  ServiceSelection m_ServiceSelection;
  UpdateOptions m_UpdateOptions;
  NcoaResult m_NcoaResults[10];  // ids 0, 1, 2, 3, 4, 10, 11, 22, 23 and 34
  DsfResult m_DsfResult;
  MoveDateItem m_MoveDateItem;
  PhoneAppendResult m_PhoneAppendResults[4];  // ids 5 to 8
  AddrAppResult m_AddrAppResult;
  CassAppResult m_CassAppResult;
  BusSicResult m_BusSicResult;
  CodeCountItem m_BusSicItem, m_NaicsItem;
  ConsEnResult m_ConsEnResult;
  ConsEnReportSize m_ConsEnReportSize;
  ReportLine m_ReportLine;
  DupCheckOptions m_DupCheckOptions;
  DupCheckResult m_DupCheckResult;
  DupCheckPageBreak m_DupCheckPageBreak;
  DupCheckErrorItem m_DupCheckErrorItem;
  PhoneCheckOptions m_PhoneCheckOptions;
  PhoneCheckResult m_PhoneCheckResult;
  int32_t m_nPhoneCheckGroupCount = 0;
  AreaCodeGroupItem m_AreaCodeGroupItem;
  bool m_bAreaCodeGroupsOpen = false;
  bool m_bReportLinesOpen = false;
  bool m_bReplaceBusSic = false, m_bReplaceNaics = false, m_bReplaceCcoa = false;
};
