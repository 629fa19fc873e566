// Serv_NCOA_Opt: the change-of-address options page: the levels 0 (48 months), 23 (24 months),
// 1 (advanced), 3 (premium) and 2 (Canadian), each with its price; the chosen one is NCOA_OPT.
#pragma once

#include "QualityOptionsPage.h"

class Serv_NCOA_Opt : public QualityOptionsPage {
 public:
  explicit Serv_NCOA_Opt(CWnd* parent);
};
