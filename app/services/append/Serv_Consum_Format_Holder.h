// Serv_Consum_Format_Holder: makes and holds the consumer enhancement's field-mapping page of
// the job's mode (1: the advanced page, any other: the standard page). A page made in place of
// another frees the earlier one, its controls destroyed first, so switching modes any number
// of times leaves one page.
#pragma once

#include <cstdint>
#include <memory>

class CWnd;
class FileObject;
class MainDBFFormat;
class Serv_MainFixedFormat;
class ConsumerFormatPage;

class Serv_Consum_Format_Holder {
 public:
  Serv_Consum_Format_Holder(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                            Serv_MainFixedFormat* fixedEditor);
  ~Serv_Consum_Format_Holder();
  Serv_Consum_Format_Holder(const Serv_Consum_Format_Holder&) = delete;
  Serv_Consum_Format_Holder& operator=(const Serv_Consum_Format_Holder&) = delete;

  void SetMode(int32_t mode) { m_nMode = mode; }
  int32_t GetMode() const { return m_nMode; }
  void CreatePage();
  void DestroyPageControls();
  void AssignField(int32_t controlId);
  ConsumerFormatPage* GetPage() const { return m_pPage.get(); }

 private:
  CWnd* m_pView;
  FileObject* m_pList;
  MainDBFFormat* m_pRecordEditor;
  Serv_MainFixedFormat* m_pFixedEditor;
  std::unique_ptr<ConsumerFormatPage> m_pPage;
  int32_t m_nMode = 0;
};
