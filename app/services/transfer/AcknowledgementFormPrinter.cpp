/*
 * Draws the acknowledgement form on page 1 as a column of blocks, from the logo and title down to
 * the licensee's own footer. m_nPrintY is the shared cursor that the helpers print at and move
 * down, and m_nPrintX is the left edge for printed lines. Fields side by side save the cursor and
 * rewind it for each column. The owner, licensee and broker frames are drawn after their content,
 * because their lower edge is wherever the cursor stopped. The broker flag decides whose details
 * fill the licensee and broker blocks.
 */
#include "AcknowledgementFormPrinter.h"

#include <algorithm>
#include <cstring>

#include "CPrintInfo.h"
#include "DeploymentText.h"
#include "ServicesBase.h"
#include "printed_forms.h"
#include "vt32_shell.h"

namespace {

constexpr int16_t kLabelFont = 2, kFooterTitleFont = 3, kTitleFont = 5, kLinkFont = 6, kBodyFont = 7,
                  kOwnerFont = 8, kLinkTitleFont = 10, kRoleFont = 11, kValueFont = 14, kSupplierFont = 16;
enum FrameKind { kLeftEdge, kTopEdge, kCrossedBox, kBox, kOpenTop };
constexpr int kLogoWidth = 200, kLogoHeight = 60;

const char kIntroduction[] =
    "The collection of information on this Processing Acknowledgement Form (PAF) is required by the Privacy Act of "
    "1974.  The United States Postal Service\xAE";
// Each run stops where the word "Link" has to follow in another font, which PrintLinkRun adds. New
// wording must keep its breaks at those places.
const char* const kIntroductionRuns[] = {"(USPS\xAE) requires that each NCOA", "licensee have a completed NCOA",
                                         "PAF for each of their NCOA", "customers prior to providing the NCOA"};
const char* const kIntroductionTail[] = {
    "service.  The Licensee is also required by the USPS to retain a copy of the completed form for each of its "
    "customers and to obtain an updated PAF from",
    "each of its customers at minimum once per year.  Any signature upon this PAF shall be considered valid for all "
    "purposes and have the same effect whether",
    "it is an ink-signed hardcopy document or equivalent alternative."};

}  // namespace

AcknowledgementFormPrinter::AcknowledgementFormPrinter(ServicesBase* job, FileObject* list, bool brokerJob)
    : FormPrinter(job, list), m_bBrokerJob(brokerJob) {}

void AcknowledgementFormPrinter::PrintPage(CDC* dc, CPrintInfo* info) {
  SetUpPage(dc, info);
  // Later pages get the page setup and nothing else.
  if (info->m_nCurPage != 1) return;
  // One and a half print units. Multiplying first keeps the half: a unit of 5 gives 7, where 3 / 2
  // * 5 would give 5. This start lasts only if the logo cannot be loaded; otherwise DrawFormLogo
  // sets the cursor anew.
  m_nPrintY = int16_t((3 * m_nPrintUnit) / 2);
  DrawAcknowledgementForm(dc);
}

// The box kinds build on each other by falling through: the crossed box adds its diagonals to the
// box, and the box adds a top edge to the open one. The order of these cases must therefore stay.
// An unknown kind draws nothing.
void AcknowledgementFormPrinter::DrawFrame(CDC* dc, const CRect& r, int kind, int penWidth) {
  switch (kind) {
    case kLeftEdge: Line(dc, r.left, r.top, r.left, r.bottom, penWidth); break;
    case kTopEdge: Line(dc, r.left, r.top, r.right, r.top, penWidth); break;
    case kCrossedBox:
      Line(dc, r.left, r.top, r.right, r.bottom, penWidth);
      Line(dc, r.left, r.bottom, r.right, r.top, penWidth);
      [[fallthrough]];
    case kBox:
      Line(dc, r.left, r.top, r.right, r.top, penWidth);
      Line(dc, r.right, r.top, r.right, r.bottom, penWidth);
      [[fallthrough]];
    case kOpenTop:
      Line(dc, r.left, r.top, r.left, r.bottom, penWidth);
      Line(dc, r.left, r.bottom, r.right, r.bottom, penWidth);
      Line(dc, r.right, r.bottom, r.right, r.top, penWidth);
      break;
    default: break;
  }
}

void AcknowledgementFormPrinter::DrawFormLogo(CDC* dc, int m) {
  CBitmap logo;
  BITMAP info = {};
  // Without the picture the form still prints, from the cursor PrintPage set.
  if (!LoadPicture(IDB_ACKNOWLEDGEMENT_LOGO, logo, info)) return;
  // The logo's top-left part of the box's size, as many pixels as the box has units.
  CopyPicture(dc, logo, m, 2 * m, kLogoWidth, kLogoHeight, std::min<int>(info.bmWidth, kLogoWidth),
              std::min<int>(info.bmHeight, kLogoHeight));
  // The form goes on under the logo, the title beside its lower edge.
  m_nPrintY = int16_t(2 * m + kLogoHeight);
}

// Prints one piece of a line that changes font in the middle. A link run moves x past its text and
// the raised "Link ", ready for the next run. A plain run that stays on the line leaves x alone,
// so the caller must add its width. A run that ends the line moves the cursor down by the text's
// height and sets x back to m_nPrintX.
void AcknowledgementFormPrinter::PrintLinkRun(CDC* dc, const char* text, bool link, bool newLine, int& x) {
  TextAt(dc, x, m_nPrintY, text);
  CSize extent = Extent(dc, text);
  if (link) {
    x += extent.cx;
    SelectFormFont(dc, kLinkFont);
    TextAt(dc, x, m_nPrintY - 2, "Link ");
    x += Extent(dc, "Link ").cx;
    // The body font stays selected whatever the caller had, so runs after a link print in it
    // unless another font is chosen.
    SelectFormFont(dc, kBodyFont);
  }
  if (newLine) {
    m_nPrintY = int16_t(m_nPrintY + extent.cy);
    x = m_nPrintX;
  }
}

void AcknowledgementFormPrinter::DrawSectionLabel(CDC* dc, int x, const char* label) {
  m_nPrintX = int16_t(x);
  PrintBlankLine(dc);
  SelectFormFont(dc, kLabelFont);
  PrintLine(dc, label);
}

// Stacks the value, a rule and the caption under it. An empty value is printed as a space so that
// its line still takes up height and the rule stays level with those of the fields beside it.
void AcknowledgementFormPrinter::DrawFormField(CDC* dc, int left, int right, bool blankAfter, const std::string& value,
                                               const char* caption, int16_t captionFont) {
  m_nPrintX = int16_t(left);
  SelectFormFont(dc, kValueFont);
  PrintLine(dc, value.empty() ? " " : value.c_str());
  SelectFormFont(dc, captionFont);
  // The rectangle has no height because the top edge uses only its top, left and right.
  DrawFrame(dc, CRect(left, m_nPrintY, right, m_nPrintY), kTopEdge, 1);
  PrintLine(dc, caption);
  if (blankAfter) PrintBlankLine(dc);
}

// Splits the width into equal halves with a margin between them: left 20, right 220 and a margin
// of 10 give mid 115, so the fields run from 20 to 115 and from 125 to 220.
void AcknowledgementFormPrinter::DrawFieldPair(CDC* dc, int left, int right, const Field& l, const Field& r, bool note) {
  const int m = Margin(), mid = (left + right - m) / 2;
  const int16_t first = m_nPrintY;
  DrawFormField(dc, left, mid, false, l.value, l.caption);
  if (note) TextAt(dc, left, m_nPrintY, "(if applicable)");
  // Rewinds so that the right field starts level with the left one. Only the right field adds the
  // blank line, which leaves the cursor below both.
  m_nPrintY = first;
  DrawFormField(dc, mid + m, right, true, r.value, r.caption);
  // Half a line more makes room for the note hanging under the left caption.
  if (note) m_nPrintY = int16_t(m_nPrintY + Extent(dc, "USPS Mailer ID").cy / 2);
}

// Keeps the pair's halves, so the third field lines up with the right column of the pairs, and
// cuts the left half again. The second field gets the width of "USPS Mailer ID" plus a margin,
// measured in whatever font is selected on entry; a font change before the call shifts the
// columns.
void AcknowledgementFormPrinter::DrawFieldTriple(CDC* dc, int left, int right, const Field& a, const Field& b,
                                                 const Field& c) {
  const int m = Margin(), mid = (left + right - m) / 2;
  const int w = Extent(dc, "USPS Mailer ID").cx, split = mid - (w + 2 * m);
  const int16_t first = m_nPrintY;
  DrawFormField(dc, left, split, false, a.value, a.caption);
  m_nPrintY = first;
  DrawFormField(dc, split + m, mid, false, b.value, b.caption);
  m_nPrintY = first;
  DrawFormField(dc, mid + m, right, false, c.value, c.caption);
  // None of the three fields adds a blank line, so the gap below the row is added here.
  m_nPrintY = int16_t(m_nPrintY + Extent(dc, a.caption).cy);
}

// Fits three fields into the left half and one into the right. With mid 300, a caption width of 60
// and a margin of 10, split is 300 - 140 - 10 = 150: the second field runs from 160 to 220, the
// third from 230 to 300, and the fourth starts at 310.
void AcknowledgementFormPrinter::DrawFieldQuad(CDC* dc, int left, int right, const Field& a, const Field& b,
                                               const Field& c, const Field& d) {
  const int m = Margin(), mid = (left + right - m) / 2;
  const int w = Extent(dc, "USPS Mailer ID").cx, split = mid - 2 * (w + m) - m;
  const int16_t first = m_nPrintY;
  DrawFormField(dc, left, split, false, a.value, a.caption);
  m_nPrintY = first;
  DrawFormField(dc, split + m, split + m + w, false, b.value, b.caption);
  m_nPrintY = first;
  DrawFormField(dc, split + 2 * m + w, mid, false, c.value, c.caption);
  TextAt(dc, split + 2 * m + w, m_nPrintY, "(optional)");
  m_nPrintY = first;
  DrawFormField(dc, mid + m, right, false, d.value, d.caption);
  // One and a half caption heights clear the "(optional)" under the third caption.
  m_nPrintY = int16_t(m_nPrintY + Extent(dc, c.caption).cy * 3 / 2);
}

// The columns follow eighths of the page's right edge. At 800 with a margin of 10 the city ends at
// 500, the state runs from 510 to 550 and the ZIP starts at 560.
void AcknowledgementFormPrinter::DrawCityStateZipRow(CDC* dc, int left, int right) {
  const BillingRecord& billing = m_pJob->GetBillingRecord();
  const int m = Margin(), e = m_rcPage.right / 8;
  const int16_t first = m_nPrintY;
  DrawFormField(dc, left, 5 * e, false, billing.CITY, "City", kOwnerFont);
  m_nPrintY = first;
  DrawFormField(dc, 5 * e + m, 5 * e + 5 * m, false, billing.STATE, "State", kOwnerFont);
  m_nPrintY = first;
  DrawFormField(dc, 5 * e + 6 * m, right, false, billing.ZIPCODE, "ZIP+4", kOwnerFont);
  PrintBlankLine(dc);
}

void AcknowledgementFormPrinter::DrawContactRow(CDC* dc, int left, int right) {
  DrawFieldQuad(dc, left, right, {"Telephone Number", m_pJob->GetBillingRecord().PHONE}, {"NAICS", ""},
                {"USPS Mailer ID", ""}, {"E-Mail Address", ""});
}

void AcknowledgementFormPrinter::DrawPafIntroduction(CDC* dc) {
  const int m = Margin();
  m_nPrintX = int16_t(m);
  // Sets the inset that DrawListOwnerBlock and DrawLicenseeUseBlock later use as their left edge,
  // so the introduction must be drawn before them.
  m_nSavedX = int16_t(m + Extent(dc, "O").cx);
  m_nPrintX = m_nSavedX;
  PrintBlankLine(dc);
  PrintLine(dc, kIntroduction);
  int x = m_nPrintX;
  // x is passed by reference and carries the position from run to run; only the fourth run ends
  // the line.
  for (size_t i = 0; i < 4; ++i) PrintLinkRun(dc, kIntroductionRuns[i], true, i == 3, x);
  for (const char* line : kIntroductionTail) PrintLine(dc, line);
}

// Fills in what the billing record holds and leaves the other fields empty above their rules. The
// statement after them is set run by run, because its font changes within the line.
void AcknowledgementFormPrinter::DrawListOwnerBlock(CDC* dc) {
  const BillingRecord& billing = m_pJob->GetBillingRecord();
  const int m = Margin(), left = 2 * m, right = m_rcPage.right - 2 * m;
  m_nPrintX = m_nSavedX;
  PrintBlankLine(dc);
  SelectFormFont(dc, kBodyFont);
  PrintLine(dc, "I, the undersigned, and authorized representative of:");
  PrintBlankLine(dc);
  DrawFormField(dc, left, right, true, billing.COMPANY, "Company Name");
  DrawFormField(dc, left, right, true, billing.ADDRESS, "Address");
  DrawCityStateZipRow(dc, left, right);
  DrawContactRow(dc, left, right);
  DrawFormField(dc, left, right, true, "", "Parent Company Name");
  DrawFieldPair(dc, left, right,
                {"Marketing or \"DBA\" Company Name or Primary Affiliate Company Name", ""},
                {"Company Website (optional)", ""}, true);
  DrawFieldPair(dc, left, right, {"Name (Please print)", billing.NAME}, {"Title", ""}, false);
  DrawFieldPair(dc, left, right, {"Signature", ""}, {"Date", ""}, false);

  // The acknowledgement names who supplied the information package.
  std::string supplier = DeploymentText(m_bBrokerJob ? IDS_PAF_LICENSEE_NAME : IDS_MAKER_NAME);
  SelectFormFont(dc, kOwnerFont);
  m_nPrintX = int16_t(left);
  int x = left;
  PrintLinkRun(dc, "do hereby acknowledge that I have received and reviewed the NCOA", true, false, x);
  PrintLinkRun(dc, "Information Package supplied to me by ", false, false, x);
  // The plain run just printed did not move x, so its width is added here, before the font changes
  // and the measure with it.
  x += Extent(dc, "Information Package supplied to me by ").cx;
  SelectFormFont(dc, kSupplierFont);
  m_nPrintX = int16_t(x);
  PrintLine(dc, supplier.empty() ? " " : supplier.c_str());
  // PrintLine starts at m_nPrintX, which was moved to put the supplier's name on the same line. It
  // must return to the left edge before the next runs, since a run that ends its line takes x from
  // it.
  m_nPrintX = int16_t(left);
  x = left;
  SelectFormFont(dc, kOwnerFont);
  PrintLinkRun(dc, ", an NCOA", true, false, x);
  PrintLinkRun(dc, "Service Provider.  I also understand that the sole purpose of the NCOA", true, false, x);
  PrintLinkRun(dc, "service is to provide  a mailing list correction service for", false, true, x);
  PrintLinkRun(dc, "lists that will be used for preparation of mailings.  Further more, I understand that NCOA", true,
               false, x);
  PrintLinkRun(dc, "may not be used to create or maintain new movers lists.", false, true, x);
  m_nPrintY = int16_t(m_nPrintY + 5);
}

// In a broker job the licensee is a separate business with texts of its own; otherwise the maker's
// details stand here. Signature and date stay empty in both cases.
void AcknowledgementFormPrinter::DrawLicenseeBlock(CDC* dc) {
  const int m = Margin(), left = 2 * m, right = m_rcPage.right - 2 * m;
  m_nPrintX = int16_t(left);
  PrintBlankLine(dc);
  SelectFormFont(dc, kValueFont);
  if (m_bBrokerJob) {
    DrawFormField(dc, left, right, true, DeploymentText(IDS_PAF_LICENSEE_NAME), "Business Name (Please print)");
    DrawFieldPair(dc, left, right, {"Name (Please print)", DeploymentText(IDS_PAF_LICENSEE_CONTACT)},
                  {"Title", DeploymentText(IDS_PAF_LICENSEE_TITLE)}, false);
    DrawFieldPair(dc, left, right, {"Signature", ""}, {"Date", ""}, false);
    DrawFieldPair(dc, left, right, {"Telephone Number", DeploymentText(IDS_PAF_LICENSEE_PHONE)},
                  {"Fax Number", ""}, false);
  } else {
    DrawFormField(dc, left, right, true, DeploymentText(IDS_MAKER_NAME), "Business Name (Please print)");
    DrawFieldPair(dc, left, right, {"Name (Please print)", DeploymentText(IDS_PAF_SIGNATORY_NAME)},
                  {"Title", DeploymentText(IDS_PAF_SIGNATORY_TITLE)}, false);
    DrawFieldPair(dc, left, right, {"Signature", ""}, {"Date", ""}, false);
    DrawFieldPair(dc, left, right, {"Telephone Number", DeploymentText(IDS_MAKER_PHONE)},
                  {"Fax Number", DeploymentText(IDS_MAKER_FAX)}, false);
  }
}

// The boxes are sized from the letter "O" in the font selected on entry, so the caller must choose
// the role font first. Only the broker's box can be crossed; the administrator's is drawn plain.
void AcknowledgementFormPrinter::DrawRoleBoxes(CDC* dc) {
  CSize o = Extent(dc, "O");
  const int boxWidth = o.cx, boxHeight = o.cy * 3 / 4;
  int x = m_nPrintX;
  DrawFrame(dc, CRect(x, m_nPrintY, x + boxWidth, m_nPrintY + boxHeight), m_bBrokerJob ? kCrossedBox : kBox, 2);
  SelectFormFont(dc, kLabelFont);
  int text = x + 2 * boxWidth;
  TextAt(dc, text, m_nPrintY, "Broker/Agent");
  CSize broker = Extent(dc, "Broker/Agent");
  // Leaves a gap as wide as the first label: a label at 70 that is 100 wide puts the second box at
  // 270.
  int second = text + 2 * broker.cx;
  DrawFrame(dc, CRect(second, m_nPrintY, second + boxWidth, m_nPrintY + boxHeight), kBox, 2);
  TextAt(dc, second + 2 * boxWidth, m_nPrintY, "List Administrator");
  int after = second + 2 * boxWidth + Extent(dc, "List Administrator").cx;
  SelectFormFont(dc, kOwnerFont);
  TextAt(dc, after, m_nPrintY + 2, " (Check applicable box)");
  m_nPrintY = int16_t(m_nPrintY + broker.cy + 2);
}

void AcknowledgementFormPrinter::DrawBrokerBlock(CDC* dc) {
  const int m = Margin(), left = 2 * m, right = m_rcPage.right - 2 * m;
  // Outside a broker job each text becomes a space, so the block keeps its rules and height but
  // shows no details.
  auto value = [this](UINT id) { return m_bBrokerJob ? DeploymentText(id) : std::string(" "); };
  m_nPrintX = int16_t(left);
  PrintBlankLine(dc);
  DrawFormField(dc, left, right, true, value(IDS_MAKER_NAME), "Business Name (Please print)");
  DrawFieldPair(dc, left, right, {"Address", value(IDS_MAKER_ADDRESS)},
                {"City/State/ZIP+4", value(IDS_PAF_BUREAU_CITY_LINE)}, false);
  DrawFieldPair(dc, left, right, {"Name (Please print)", value(IDS_PAF_SIGNATORY_NAME)},
                {"Title", value(IDS_PAF_SIGNATORY_TITLE)}, false);
  DrawFieldPair(dc, left, right, {"Signature", ""}, {"Date", ""}, false);
  DrawFieldTriple(dc, left, right, {"Telephone Number", value(IDS_MAKER_PHONE)}, {"NAICS", value(IDS_PAF_NAICS)},
                  {"E-Mail Address", ""});
  m_nPrintY = int16_t(m_nPrintY + 2);
}

void AcknowledgementFormPrinter::DrawLicenseeUseBlock(CDC* dc, const CRect& lastBox) {
  SelectFormFont(dc, kFooterTitleFont);
  m_nPrintY = int16_t(m_nPrintY + Extent(dc, "For Licensee Use Only").cy / 4);
  PrintCentredLine(dc, "For Licensee Use Only");
  m_nPrintX = m_nSavedX;
  PrintBlankLine(dc);
  SelectFormFont(dc, kOwnerFont);
  std::string ids[3] = {"PAF ID:", "Broker/Agent ID:", "List Administrator ID:"};
  // Only a broker job prints the first two ids; the administrator's is a bare label in both cases.
  if (m_bBrokerJob) {
    std::string prefix = DeploymentText(IDS_PAF_ID_PREFIX), broker = DeploymentText(IDS_PAF_BROKER_ID);
    ids[0] += " " + prefix;
    ids[1] += " " + broker;
  }
  // Spaces the labels by a third of the box's right edge: with 900 and a saved inset of 60 they
  // start at 60, 360 and 660.
  const int third = lastBox.right / 3;
  for (int i = 0; i < 3; ++i) TextAt(dc, m_nSavedX + i * third, m_nPrintY, ids[i].c_str());
  int bottom = m_nPrintY + Extent(dc, ids[0].c_str()).cy + 5;
  // The top stays open because the broker frame's lower edge already closes it; this frame begins
  // exactly there.
  DrawFrame(dc, CRect(lastBox.left, lastBox.bottom, lastBox.right, bottom), kOpenTop, 2);
  m_nPrintY = int16_t(bottom);
}

void AcknowledgementFormPrinter::DrawAcknowledgementForm(CDC* dc) {
  const int m = Margin(), right = m_rcPage.right - m;
  DrawFormLogo(dc, m);

  // The title on the line above the current one, right of the logo's place.
  SelectFormFont(dc, kTitleFont);
  const int titleY = m_nPrintY - Extent(dc, "NCOA").cy;
  int x = 2 * m + kLogoWidth;
  TextAt(dc, x, titleY, "NCOA");
  // Each piece of the title is measured in the font it was printed in, so x must move on before
  // the next font is selected.
  x += Extent(dc, "NCOA").cx;
  SelectFormFont(dc, kLinkTitleFont);
  TextAt(dc, x, titleY - 4, "Link\xAE");
  x += Extent(dc, "Link\xAE").cx;
  SelectFormFont(dc, kTitleFont);
  TextAt(dc, x, titleY, "PROCESSING ACKNOWLEDGEMENT FORM");

  SelectFormFont(dc, kBodyFont);
  // This frame is sized in advance, not from the cursor. Seven text heights hold the
  // introduction's blank line and five lines of text; another line there needs a larger factor.
  const int introTop = m_nPrintY, introBottom = introTop + 7 * Extent(dc, "The").cy;
  DrawFrame(dc, CRect(m, introTop, right, introBottom), kBox, 2);
  DrawPafIntroduction(dc);
  DrawSectionLabel(dc, m, "LIST OWNER");

  // The owner frame's top is also fixed, 20 units below the introduction's frame to leave room for
  // the label, and does not follow the cursor.
  const int ownerTop = introBottom + 20;
  SelectFormFont(dc, kOwnerFont);
  DrawListOwnerBlock(dc);
  DrawFrame(dc, CRect(m, ownerTop, right, m_nPrintY), kBox, 2);

  // Takes back the five units DrawListOwnerBlock added inside its frame, so the next label sits
  // closer to it.
  m_nPrintY = int16_t(m_nPrintY - 5);
  DrawSectionLabel(dc, m, "LICENSEE");
  const int licenseeTop = m_nPrintY;
  DrawLicenseeBlock(dc);
  DrawFrame(dc, CRect(m, licenseeTop, right, m_nPrintY), kBox, 2);

  m_nPrintX = int16_t(m);
  m_nPrintY = int16_t(m_nPrintY + 5);
  SelectFormFont(dc, kRoleFont);
  DrawRoleBoxes(dc);
  const int brokerTop = m_nPrintY;
  DrawBrokerBlock(dc);
  // Kept as a rectangle because the footer takes its sides and its starting edge from it.
  CRect last(m, brokerTop, right, m_nPrintY);
  DrawFrame(dc, last, kBox, 2);
  DrawLicenseeUseBlock(dc, last);
}
