// Serv_Consum_Adv_Format: the consumer enhancement's advanced field-mapping page: the further
// demographic outputs, the card flags and the private mailbox, fourteen boxes; its mode button
// offers the standard page.
#pragma once

#include "ConsumerFormatPage.h"

class Serv_Consum_Adv_Format : public ConsumerFormatPage {
 public:
  static constexpr int16_t kFormatKey = 43;
  Serv_Consum_Adv_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor);
};
