/*
 * Sets up and tears down what every service job shares, keeps the registry of makers that creates
 * jobs by class name, and copies billing and job records out of the store. A maker has to be
 * registered under a name before Make can return an object for it.
 */
#include "ServicesBase.h"

#include <cstring>
#include <map>

#include "CWnd.h"
#include "MatchKeyMaker.h"
#include "ReportPainter.h"
#include "ServicesStore.h"
#include "AddFieldsPage.h"
#include "CDC.h"
#include "FileObject.h"
#include "MainDBFFormat.h"
#include "Serv_Format_Base.h"
#include "Serv_MainFixedFormat.h"
#include "services_format.h"

namespace {

std::map<std::string, ServicesBase::Maker>& Makers() {
  // Built on first use, so a maker registered during static initialization finds the map ready
  // whatever the order of the source files.
  static std::map<std::string, ServicesBase::Maker> makers;
  return makers;
}

}  // namespace

ServicesBase::ServicesBase(CWnd* owner)
    : m_pOwner(owner), m_pMatchKeyMaker(new MatchKeyMaker), m_pReportPainter(new ReportPainter) {
  // Without a created window the client sizes stay 0 and the character sizes keep their defaults.
  if (owner && owner->GetSafeHwnd()) {
    RECT client = {};
    owner->GetClientRect(&client);
    m_nClientWidth = static_cast<int16_t>(client.right - client.left);
    m_nClientHeight = static_cast<int16_t>(client.bottom - client.top);
    MeasureSystemFont(owner);
  }
  // The field-mapping page's banner and record-step pictures.
  m_BannerBitmap.LoadBitmap(IDB_FORMAT_BANNER);
  m_PreviousBitmap.LoadBitmap(IDB_RECORD_PREVIOUS);
  m_NextBitmap.LoadBitmap(IDB_RECORD_NEXT);
  BITMAP banner{};
  if (m_BannerBitmap.GetSafeHandle() && m_BannerBitmap.GetBitmap(&banner))
    m_nBannerHeight = static_cast<int16_t>(banner.bmHeight);
}

// The owned objects go in the order update table, job table, key maker, report painter.
ServicesBase::~ServicesBase() {
  DestroyFormatControls();
  if (m_pAddFieldsPage) m_pAddFieldsPage->DestroyControls();
  ClearCardNumber();
  m_pUpdateTable.reset();
  m_pJobTable.reset();
  m_pMatchKeyMaker.reset();
  m_pReportPainter.reset();
}

ServicesBase::Maker ServicesBase::RegisterMaker(const std::string& className, Maker maker) {
  Maker& slot = Makers()[className];
  // Indexing has already added an empty slot for a new name, so the answer is then an empty maker.
  // Putting that back leaves the name in the map, which is why HasMaker and Make also test the
  // maker itself.
  Maker replaced = std::move(slot);
  slot = std::move(maker);
  return replaced;
}

void ServicesBase::UnregisterMaker(const std::string& className) { Makers().erase(className); }

bool ServicesBase::HasMaker(const std::string& className) {
  auto found = Makers().find(className);
  return found != Makers().end() && found->second;
}

std::unique_ptr<ServicesBase> ServicesBase::Make(const std::string& className, CWnd* owner) {
  auto found = Makers().find(className);
  if (found == Makers().end() || !found->second) return nullptr;
  return found->second(owner);
}

void ServicesBase::LoadBillingInfo() {
  ServicesStore store(std::string(""));
  store.LoadBilling();
  m_Billing = store.GetBilling();
}

void ServicesBase::LoadJobRecord() {
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  m_JobRecord = store.GetJobRecord();
}

void ServicesBase::SetMessage(const char* text) { lstrcpynA(m_szMessage, text ? text : "", sizeof(m_szMessage)); }

bool ServicesBase::CollectFieldsToAdd(const AddFieldItem* items, int32_t lastIndex) {
  m_nFieldsToAdd = -1;
  memset(m_FieldsToAdd, 0, sizeof(m_FieldsToAdd));
  int16_t copied = 0;
  // lastIndex is inclusive, and checked items are packed together: with items 1 and 3 checked out
  // of 0-4, they land in slots 0 and 1 and the count becomes 2. A null items pointer or a
  // lastIndex of -1 copies nothing.
  for (int32_t i = 0; items && i <= lastIndex && copied < kMaxFieldsToAdd; ++i)
    if (items[i].checked) m_FieldsToAdd[copied++] = items[i];
  if (copied == 0) return false;
  m_nFieldsToAdd = copied;
  return true;
}
