// AddFieldsPage: the page of the update road on which the user picks the service's result
// fields to add to the list before the returned values are applied. It offers, by service id,
// each result field the list does not map yet, one checked line each in a check list box under
// the page's banner; the user's clicks change the items, which the job collects on Next.
//
// At most ServicesBase's 30 items exist (no service offers more): an offer beyond them is cut.
#pragma once

#include <cstdint>

#include "AddFieldItem.h"
#include "DialogLayout.h"
#include "JobRecord.h"
#include "afxwin.h"

class FileObject;

class AddFieldsPage {
 public:
  static constexpr int kMaxItems = 30;
  enum : int { kBannerControl = 7650, kListControl = 7651 };

  AddFieldsPage(CWnd* view, FileObject* list);
  ~AddFieldsPage();
  AddFieldsPage(const AddFieldsPage&) = delete;
  AddFieldsPage& operator=(const AddFieldsPage&) = delete;

  void SetServiceId(int16_t serviceId) { m_nServiceId = serviceId; }
  void CreateControls();
  // Appends an item for the field, adds its line to the box and checks it; false when the page
  // holds its 30 items already.
  bool AddItem(int32_t serviceFieldId);
  // The box's check states into the items.
  void OnCheckChange();
  void DestroyControls();

  const AddFieldItem* GetItems() const { return m_Items; }
  int32_t GetLastIndex() const { return m_nLastIndex; }
  int16_t GetLastLineMode() const { return m_nLastLineMode; }

 private:
  void OfferFields();
  // Adds the field when the list does not map it.
  void Offer(int32_t serviceFieldId);
  void OfferMove();
  void OfferAddressCorrection();
  void OfferDelivery();
  void OfferPhone();
  void OfferAddressAppend();
  void OfferBusinessAppend();

  CWnd* m_pView;
  FileObject* m_pList;
  CWnd* m_pNextButton = nullptr;
  CBitmap m_Banner;
  CStatic m_BannerStatic;
  CCheckListBox m_List;
  DialogLayout m_Layout{};
  JobRecord m_JobRecord{};
  int16_t m_nServiceId = 0;
  int16_t m_nNameMode = 0;
  int16_t m_nLastLineMode = 0;
  int16_t m_nZipMode = 0;
  AddFieldItem m_Items[kMaxItems] = {};
  int32_t m_nLastIndex = -1;
};
