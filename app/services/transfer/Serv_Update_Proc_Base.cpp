/*
 * Loads the job record through a store that lives only during construction, hence the copy.
 */
#include "Serv_Update_Proc_Base.h"

#include <cstring>

#include "FileObject.h"
#include "ServicesStore.h"

Serv_Update_Proc_Base::Serv_Update_Proc_Base(CWnd*, FileObject* list, ServicesBase*) {
  memset(&m_JobRecord, 0, sizeof m_JobRecord);
  ServicesStore store(list);
  store.LoadJobRecord();
  m_JobRecord = store.GetJobRecord();
}
