// SubmitPageBase: the submission page of an order (page 5) and what lives on with it to the end
// of the run: the submission method, the upload of the job package and the two printed forms.
// The wizard holds the job the page uses and keeps it alive while the page is.
//
// The upload goes with the page's own transfer record: the order's copy first, under the
// package's name with ".ORD", then the package in up to three PUTs, each checked by the
// server's HEAD answer. A package PUT that fails warns the user, unless an earlier check of this
// upload failed; after a verified upload the package is deleted, since it holds the card
// number. Deleting the order's copy is the submission step's, once a submission ended well.
//
// The base offers the three methods as radio buttons (648 Internet, 650 e-mail, 652 postal
// mail) and prints nothing; the service's submit page derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "InternetTransfer.h"
#include "WizardPage.h"
#include "afxwin.h"

class CDC;
class CPrintInfo;
class ServicesBase;

class SubmitPageBase : public WizardPage {
 public:
  enum : int16_t { kByInternet = 0, kByEmail = 1, kByPostalMail = 2 };
  static constexpr int kPackageAttempts = 3;
  static constexpr const char* kUploadFolder = "VTUpload";

  SubmitPageBase(CWnd* view, FileObject* list, ServicesBase* job);

  // The method a click on 648, 650 or 652 chooses.
  void SetSubmitBy(int16_t method) { m_nSubmitBy = method; }
  int16_t GetSubmitBy() const { return m_nSubmitBy; }
  void CreateControls() override;
  void DestroyControls() override;
  // Stores the choice in the list's service selection and destroys the controls.
  virtual void SaveChoice();
  // Sends the order's copy and the package; true when both arrived (the package then deleted).
  virtual bool SendJobByHttp();
  bool SendOrderFile();
  bool SendPackage();
  bool UploadFile(const char* localPath, const char* remoteName);
  // Removes the order's copy beside the package after a submission; a copy already gone is no
  // failure.
  virtual void DeleteOrderFile();
  // The order's copy for a package path: its file name upper-cased, the first "VT" of it
  // "TMP", the extension ".ORD"; drive and folder as they are.
  static std::string GetOrderCopyName(const std::string& packagePath);
  // The order's copy as the order writer wrote it beside the order file, "" without one.
  std::string OrderCopyPath() const;
  // The name the package (or its order copy) has on the upload server, "VTUpload\<name><ext>".
  std::string RemoteName(const char* extension) const;
  const InternetTransfer& GetTransfer() const { return m_transfer; }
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
  InternetTransfer m_transfer{};
};
