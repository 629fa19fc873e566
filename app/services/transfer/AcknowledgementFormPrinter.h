// AcknowledgementFormPrinter: the processing acknowledgement form a customer signs before the
// bureau may run change-of-address processing for it, on one page: logo and title, the
// introduction, the list owner's block (filled from the billing record), the licensee's block,
// the broker/agent block and the licensee's footer with the IDs.
//
// Two variants: for a broker job the bureau acts as broker/agent of an outside licensee (the
// "Broker/Agent" box crossed, the broker block and the IDs filled); otherwise the bureau is the
// licensee and the broker block stays blank. The bureau's and the licensee's data are the
// installation's deployment texts; an empty text leaves its field blank.
#pragma once

#include <cstdint>
#include <string>

#include "FormPrinter.h"

class AcknowledgementFormPrinter : public FormPrinter {
 public:
  AcknowledgementFormPrinter(ServicesBase* job, FileObject* list, bool brokerJob);
  // Draws the form on page 1; any other page stays empty.
  void PrintPage(CDC* dc, CPrintInfo* info);

 private:
  struct Field {
    const char* caption;
    std::string value;
  };
  void DrawAcknowledgementForm(CDC* dc);
  void DrawFrame(CDC* dc, const CRect& rect, int kind, int penWidth);
  void DrawFormLogo(CDC* dc, int m);
  void PrintLinkRun(CDC* dc, const char* text, bool link, bool newLine, int& x);
  void DrawSectionLabel(CDC* dc, int x, const char* label);
  void DrawFormField(CDC* dc, int left, int right, bool blankAfter, const std::string& value, const char* caption,
                     int16_t captionFont = 7);
  void DrawFieldPair(CDC* dc, int left, int right, const Field& l, const Field& r, bool note);
  void DrawFieldTriple(CDC* dc, int left, int right, const Field& a, const Field& b, const Field& c);
  void DrawFieldQuad(CDC* dc, int left, int right, const Field& a, const Field& b, const Field& c, const Field& d);
  void DrawCityStateZipRow(CDC* dc, int left, int right);
  void DrawContactRow(CDC* dc, int left, int right);
  void DrawRoleBoxes(CDC* dc);
  void DrawPafIntroduction(CDC* dc);
  void DrawListOwnerBlock(CDC* dc);
  void DrawLicenseeBlock(CDC* dc);
  void DrawBrokerBlock(CDC* dc);
  void DrawLicenseeUseBlock(CDC* dc, const CRect& lastBox);
  int Margin() const { return (m_rcPage.right / 8) / 6; }

  bool m_bBrokerJob;
  int16_t m_nSavedX = 0;
};
