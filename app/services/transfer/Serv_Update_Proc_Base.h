// Serv_Update_Proc_Base: the base of the update processes that apply a returned update file to
// the list (change of address, delivery sequence). It fixes the order of their operations and
// gives each process, at construction, its own copy of the list's last job record: changes
// made to the job store later do not reach a running process.
//
// Derived processes are deleted through their own type: the destructor is not virtual.
#pragma once

#include <cstdint>

#include "JobRecord.h"

class CWnd;
class FileObject;
class ServicesBase;

class Serv_Update_Proc_Base {
 public:
  // The base uses only the list; the view and the job are the derived process's.
  Serv_Update_Proc_Base(CWnd* view, FileObject* list, ServicesBase* job);
  Serv_Update_Proc_Base(const Serv_Update_Proc_Base&) = delete;
  Serv_Update_Proc_Base& operator=(const Serv_Update_Proc_Base&) = delete;

  // In slot order; the base versions do nothing.
  virtual void ShowProgress() {}
  virtual void Start() {}
  virtual void Step() {}
  virtual void Finish() {}
  virtual void ProcessRecord(int32_t) {}

  const JobRecord& GetJobRecord() const { return m_JobRecord; }

 protected:
  ~Serv_Update_Proc_Base() = default;

  JobRecord m_JobRecord;
};
