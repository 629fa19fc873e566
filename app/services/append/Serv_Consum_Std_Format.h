// Serv_Consum_Std_Format: the consumer enhancement's standard field-mapping page: the name and
// address inputs and the main demographic outputs, sixteen boxes; its mode button offers the
// advanced page.
#pragma once

#include "ConsumerFormatPage.h"

class Serv_Consum_Std_Format : public ConsumerFormatPage {
 public:
  static constexpr int16_t kFormatKey = 42;
  Serv_Consum_Std_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor);
};
