// Serv_DupChk_Opt: the duplicate check's options page: the levels 16 (address only) and 17
// (name and address), each with its price, the chosen one DUP_OPT, and the three rules of the
// check, one button a choice: which record of a group is kept ("Lowest", "Highest": DUP_BY),
// how suite numbers match ("Ignore", "Match to Blank", "Match Exact": DUP_STE) and how names
// match ("Match to Blank", "Match Exact": DUP_MTCH). The rules are stored as the list's
// duplicate-check options when the order is prepared.
#pragma once

#include "DupCheckRecords.h"
#include "QualityOptionsPage.h"

class Serv_DupChk_Opt : public QualityOptionsPage {
 public:
  explicit Serv_DupChk_Opt(CWnd* parent);
  ~Serv_DupChk_Opt() override;

  void OnLevelSelected() override;
  void SaveServiceOptions() override;

  // The rules of a selection as the options record holds them.
  static DupCheckOptions OptionsOf(const ServiceSelection& selection);

 protected:
  void CreateExtraControls() override;
  void DestroyExtraControls() override;

 private:
  CStatic m_labels[3];
  CButton m_choices[7];
};
