#include "Serv_Consum_Std_Format.h"

namespace {

// Full Name, First Name, Last Name, Suite; Address, City, State, ZIP Code; City/St/ZIP,
// Pers. In Hse, Name Age, Own/Rent; Hoh Age, Marital Stat., Len. Res., Dwell Type.
const std::vector<int32_t> kFields = {48, 49, 50, 3, 1, 5, 6, 7, 11, 65, 64, 66, 63, 70, 73, 68};

}  // namespace

Serv_Consum_Std_Format::Serv_Consum_Std_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                               Serv_MainFixedFormat* fixedEditor)
    : ConsumerFormatPage(view, list, recordEditor, fixedEditor, kFields, "BBBBBBBB", true) {
  SetFormatKey(kFormatKey);
}
