// Serv_DSF_Opt: the address-correction options page: the levels 15 (basic), 9 (advanced) and
// 11 (premium), each with its price, the chosen one AC_OPT, and the walk-sequence box (576)
// whose state is WALKSEQ; the walk-sequence surcharge is priced into levels 9 and 11 while the
// box is checked.
#pragma once

#include "QualityOptionsPage.h"

class Serv_DSF_Opt : public QualityOptionsPage {
 public:
  explicit Serv_DSF_Opt(CWnd* parent);
  ~Serv_DSF_Opt() override;

  void OnOptionChanged() override;

 protected:
  void CreateExtraControls() override;
  void DestroyExtraControls() override;
  bool PricesWalkSequence(int16_t level) const override;

 private:
  CButton m_walkSequence;
};
