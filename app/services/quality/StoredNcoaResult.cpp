/*
 * Reads the change-of-address result stored for one service id. The store loads by id but hands
 * results back through a separate getter for each, so a case must name the getter that belongs to
 * the id just loaded.
 */
#include "StoredNcoaResult.h"

#include "FileObject.h"
#include "ServicesStore.h"

NcoaResult LoadStoredNcoaResult(FileObject* list, int16_t serviceId) {
  NcoaResult none = {};
  if (!list) return none;
  ServicesStore store(list);
  store.LoadNcoaResult(serviceId);
  switch (serviceId) {
    case 0: return store.GetNcoaResultBasic48();
    case 1: return store.GetNcoaResultAdvanced();
    case 2: return store.GetNcoaResultCcoa();
    case 3: return store.GetNcoaResultPremium();
    case 4: return store.GetNcoaResultPhoneAppend();
    case 10: return store.GetNcoaResultDsfNcoa();
    case 11: return store.GetNcoaResultDsfLacsNcoa();
    case 22: return store.GetNcoaResultPrepaid();
    case 23: return store.GetNcoaResultBasic24();
    case 34: return store.GetNcoaResult();
    default: return none;
  }
}
