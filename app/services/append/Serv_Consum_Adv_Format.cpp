#include "Serv_Consum_Adv_Format.h"

namespace {

// No. Adults, Pres. Child, Income, Income Ind.; Bank Card, SR Card, SS Card, UR Card; US Card,
// Oil-Gas Card, FC Card, T/E Card; Misc. Card, PMB.
const std::vector<int32_t> kFields = {71, 72, 67, 81, 69, 83, 84, 85, 86, 87, 88, 89, 82, 4};

}  // namespace

Serv_Consum_Adv_Format::Serv_Consum_Adv_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                               Serv_MainFixedFormat* fixedEditor)
    : ConsumerFormatPage(view, list, recordEditor, fixedEditor, kFields, "BBBBBBBBb", false) {
  SetFormatKey(kFormatKey);
}
