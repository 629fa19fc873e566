// Serv_BusSic_Format: the business append's field-mapping holder. It owns the inner page, the
// standard page (the input fields, Primary SIC and fax) or the advanced one (the other returned
// fields) as the job's mapping mode says, and hands it the wizard's commands. A switch of mode
// or a second CreateControls frees the page made before.
#pragma once

#include <cstdint>
#include <memory>

#include "Serv_Format_Base.h"

class Serv_BusSic_Format : public Serv_Format_Base {
 public:
  using Serv_Format_Base::Serv_Format_Base;
  ~Serv_BusSic_Format() override;

  void CreateControls() override;
  void DestroyControls() override;
  // A press of one of the inner page's field buttons; other ids are ignored.
  void AssignField(int16_t commandId);

  // 1: advanced; anything else: standard.
  void SetMode(int32_t mode) { m_nMode = mode; }
  Serv_Format_Base* GetInnerPage() const { return m_pPage.get(); }

 private:
  std::unique_ptr<Serv_Format_Base> m_pPage;
  int32_t m_nMode = 0;
};
