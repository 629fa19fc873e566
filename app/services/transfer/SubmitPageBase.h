// SubmitPageBase: the submission page of an order (page 5) and what lives on with it to the end
// of the run: the submission method, the upload of the job package and the two printed forms.
// The wizard holds the job the page uses and keeps it alive while the page is.
//
// The base offers the three methods as radio buttons (648 Internet, 650 e-mail, 652 postal
// mail), uploads the package to the upload folder and prints nothing; the service's submit
// page derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "WizardPage.h"
#include "afxwin.h"

class CDC;
class CPrintInfo;
class ServicesBase;

class SubmitPageBase : public WizardPage {
 public:
  enum : int16_t { kByInternet = 0, kByEmail = 1, kByPostalMail = 2 };

  SubmitPageBase(CWnd* view, FileObject* list, ServicesBase* job);

  // The method a click on 648, 650 or 652 chooses.
  void SetSubmitBy(int16_t method) { m_nSubmitBy = method; }
  int16_t GetSubmitBy() const { return m_nSubmitBy; }
  void CreateControls() override;
  void DestroyControls() override;
  // Stores the choice in the list's service selection and destroys the controls.
  virtual void SaveChoice();
  // Sends the job package to the service bureau once; false when it did not arrive.
  virtual bool SendJobByHttp();
  // Removes the order's copy beside the package (TMP<job>.ORD) after a submission.
  virtual void DeleteOrderFile();
  // The order's copy, "" without an order file.
  std::string OrderCopyPath() const;
  // The printed forms, one page of the print job each call (the caller sets the low-English
  // mapping mode): the order form (SubmitPageOrderForm.cpp) and the processing acknowledgement
  // form (SubmitPageAcknowledgementForm.cpp), whose broker variant is for every service but
  // 0, 4, 22 and 23.
  virtual void PrintOrderFormPage(CDC* dc, CPrintInfo* info);
  virtual void PrintAcknowledgementPage(CDC* dc, CPrintInfo* info);
  bool IsBrokerJob() const;
  // The header-row counter of the printed forms, reset before each page.
  int16_t m_nHeaderRows = 0;

 protected:
  ServicesBase* m_pJob;
  int16_t m_nSubmitBy = kByInternet;
  CButton m_Methods[3];
};
