/*
 * Wraps the list in a temporary ServicesStore to clear its stored results.
 */
#include "ListResultsReset.h"

#include "FileObject.h"
#include "ServicesStore.h"

void ResetListResults(FileObject& list) {
  ServicesStore store(&list);
  store.ClearListResults();
}

void InstallListResultsReset() { FileObject::SetListChangedHook(ResetListResults); }
