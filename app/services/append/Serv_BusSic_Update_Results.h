// Serv_BusSic_Update_Results: the business append's results page. It shows the list's record
// count, the job's actual charge and each select's count, greys the selects the job did not
// order, and asks whether the detailed report is to be printed. It also holds the SIC and NAICS
// code lists the printed report's code table reads.
//
// The stored code lists are not trusted: a header that claims more items than are stored, more
// than 20, or a negative number loads at most the 20 first items present.
#pragma once

#include <cstdint>
#include <vector>

#include "BusSicResult.h"
#include "Serv_Update_Results_Base.h"

class Serv_BusSic_Update_Results : public Serv_Update_Results_Base {
 public:
  static constexpr int32_t kMaxCodes = 20;

  Serv_BusSic_Update_Results(CWnd* parent, FileObject* list);
  ~Serv_BusSic_Update_Results() override;

  void BuildPage() override;
  void DestroyPage() override;
  // LoadResult: the stored result (zero when there is none) and the two code lists.
  void LoadResults() override;

  const BusSicResult& GetResult() const { return m_Result; }
  const std::vector<CodeCountItem>& GetSicCodes() const { return m_SicCodes; }
  const std::vector<CodeCountItem>& GetNaicsCodes() const { return m_NaicsCodes; }

 private:
  void LoadCodeList(bool sic);

  BusSicResult m_Result = {};
  std::vector<CodeCountItem> m_SicCodes, m_NaicsCodes;
  CButton m_wndUpdateGroup;
  CStatic m_wndChargeLabel, m_wndCharge;
  CStatic m_wndCountLabels[10], m_wndCounts[10];
};
