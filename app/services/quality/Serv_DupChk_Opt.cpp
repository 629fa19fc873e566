/*
 * Adds three rows of radio buttons to the quality options page and turns the chosen buttons into
 * stored rules. One table, kRules, drives the creation of the buttons, the reading of them and the
 * text written to the options record. Choices travel from m_Selection to the buttons, back to
 * m_Selection in OnLevelSelected, and from there through OptionsOf to the store.
 */
#include "Serv_DupChk_Opt.h"

#include "FileObject.h"
#include "ServicesStore.h"
#include "WizardPageControls.h"
#include "quality_services.h"

namespace {

struct Rule {
  const char* label;
  int16_t ServiceSelection::*field;
  int first;  // index of its first choice in kChoices
  int count;
};
// Each first is the sum of the counts before it: 0, then 0 + 2 = 2, then 2 + 3 = 5, with 5 + 2 = 7
// choices in all. A rule added or resized moves the later ones, and kChoices, the control ids and
// the two control arrays must follow.
const Rule kRules[] = {{"Keep record:", &ServiceSelection::DUP_BY, 0, 2},
                       {"Suite Number:", &ServiceSelection::DUP_STE, 2, 3},
                       {"Name Match:", &ServiceSelection::DUP_MTCH, 5, 2}};
const char* const kChoices[] = {"Lowest", "Highest", "Ignore", "Match to Blank", "Match Exact", "Match to Blank",
                                "Match Exact"};
constexpr int kFirstChoiceId = IDC_DUPCHK_KEEP_LOWEST;
static_assert(IDC_DUPCHK_NAME_EXACT - IDC_DUPCHK_KEEP_LOWEST == 6, "one id a choice, in table order");

// The stored choice of a rule, within its choices.
int16_t ChoiceOf(const ServiceSelection& selection, const Rule& rule) {
  // A value outside the rule's range falls back to its first choice, so the kChoices lookup stays
  // inside the rule. For the suite rule, 2 gives "Match Exact" but 3 gives 0, "Ignore".
  int16_t choice = selection.*(rule.field);
  return choice >= 0 && choice < rule.count ? choice : int16_t(0);
}

}  // namespace

Serv_DupChk_Opt::Serv_DupChk_Opt(CWnd* parent)
    : QualityOptionsPage(parent, {16, 17}, &ServiceSelection::DUP_OPT, IDS_QUALITY_DESC_DUPLICATE_CHECK) {}

// The call is made here because a base destructor can no longer reach this class's override.
Serv_DupChk_Opt::~Serv_DupChk_Opt() { DestroyExtraControls(); }

void Serv_DupChk_Opt::CreateExtraControls() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  int top = ExtraControlsTop();
  for (int r = 0; r < 3; ++r) {
    const Rule& rule = kRules[r];
    wizardpage::MakeLabel(m_labels[r], m_pParent, rule.label, CRect(20, top, 130, top + RowHeight() - 4),
                          wizardpage::kNoId, SS_LEFT);
    int left = 135;
    for (int c = 0; c < rule.count; ++c) {
      CButton& button = m_choices[rule.first + c];
      // WS_GROUP on the first button of each row starts a new radio group; without it a choice in
      // one row would clear the choice in another.
      DWORD style = BS_AUTORADIOBUTTON | WS_TABSTOP | (c == 0 ? WS_GROUP : 0);
      wizardpage::MakeButton(button, m_pParent, kChoices[rule.first + c], style,
                             CRect(left, top, left + 120, top + RowHeight() - 4),
                             static_cast<UINT>(kFirstChoiceId + rule.first + c));
      if (button.GetSafeHwnd()) button.SetCheck(c == ChoiceOf(m_Selection, rule) ? BST_CHECKED : BST_UNCHECKED);
      left += 125;
    }
    top += RowHeight();
  }
}

void Serv_DupChk_Opt::DestroyExtraControls() {
  for (CStatic& label : m_labels) wizardpage::Destroy(label);
  for (CButton& choice : m_choices) wizardpage::Destroy(choice);
}

void Serv_DupChk_Opt::OnLevelSelected() {
  QualityOptionsPage::OnLevelSelected();
  for (const Rule& rule : kRules)
    for (int c = 0; c < rule.count; ++c) {
      CButton& button = m_choices[rule.first + c];
      // Buttons that were not created are skipped, so the selection keeps its earlier value for
      // that rule.
      if (button.GetSafeHwnd() && button.GetCheck() == BST_CHECKED) m_Selection.*(rule.field) = static_cast<int16_t>(c);
    }
}

DupCheckOptions Serv_DupChk_Opt::OptionsOf(const ServiceSelection& selection) {
  DupCheckOptions options = {};
  lstrcpynA(options.KEEP_BY, kChoices[kRules[0].first + ChoiceOf(selection, kRules[0])], sizeof options.KEEP_BY);
  lstrcpynA(options.STE_NO, kChoices[kRules[1].first + ChoiceOf(selection, kRules[1])], sizeof options.STE_NO);
  lstrcpynA(options.N_MATCH, kChoices[kRules[2].first + ChoiceOf(selection, kRules[2])], sizeof options.N_MATCH);
  return options;
}

void Serv_DupChk_Opt::SaveServiceOptions() {
  if (!m_pFileObject) return;
  ServicesStore store(m_pFileObject);
  store.SaveDupCheckOptions(OptionsOf(m_Selection));
}
