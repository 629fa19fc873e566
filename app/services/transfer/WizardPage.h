// WizardPage: what the services wizard asks of the page objects of an order or an update
// (contact, payment, update file, update options): a page creates its controls on the wizard's
// view from the view's layout and destroys them when the wizard leaves it. Leave answers
// whether the page may be left: with check set it validates first and, on a failure, puts the
// text the wizard shows into message and keeps its controls.
//
// The base has no controls and always lets the wizard on; the pages of the services derive
// from it.
#pragma once

#include <string>

#include "afxwin.h"

#include "DialogLayout.h"

class CWnd;
class FileObject;
class ServicesBase;

class WizardPage {
 public:
  WizardPage(CWnd* view, FileObject* list) : m_pView(view), m_pList(list) {}
  virtual ~WizardPage() = default;
  WizardPage(const WizardPage&) = delete;
  WizardPage& operator=(const WizardPage&) = delete;

  void SetLayout(const DialogLayout& layout) { m_Layout = layout; }
  // The service the order is for (the contact page prints it on the order).
  void SetRequestedService(int16_t serviceId) { m_nRequestedService = serviceId; }

  virtual void CreateControls() {}
  virtual void DestroyControls() {}
  // Saves what the page holds (with check: after validating it) and destroys its controls;
  // false, with message set, keeps the page.
  virtual bool Leave(bool check, std::string& message) {
    (void)check;
    (void)message;
    DestroyControls();
    return true;
  }
  // A command of one of the page's own controls, routed to it by the wizard.
  virtual void OnPageCommand(UINT id) { (void)id; }
  // What the page holds for the order in memory only (a card number typed in this run), given
  // to the order's job before it writes the order.
  virtual void HandToJob(ServicesBase& job) { (void)job; }

 protected:
  CWnd* m_pView;
  FileObject* m_pList;
  DialogLayout m_Layout{};
  int16_t m_nRequestedService = 0;
};
