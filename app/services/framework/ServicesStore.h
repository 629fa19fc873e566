// ServicesStore: the typed face of the job store for one list. Made as a local object where a
// stored setting or result is needed, used for a few calls and dropped; every save writes the
// whole store at once, so nothing is left to write when it goes.
//
// Records travel by value: a save takes a copy of the caller's record, a get hands out a copy
// of the one the last load read. A save answers false when the store could not be written
// (it failed to load, or the file could not be replaced); loads answer true and leave an
// all-zero record when nothing is stored.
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

  JobStore m_JobStore;
  DialogLayout m_DialogLayout;
  BillingRecord m_Billing;
  PaymentRecord m_Payment;
  bool m_bAreaCodeGroupsOpen = false;
  bool m_bReportLinesOpen = false;
  bool m_bReplaceBusSic = false, m_bReplaceNaics = false, m_bReplaceCcoa = false;
};
