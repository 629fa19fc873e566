// The program's foundation and the processing library each have a cException and a cFile of
// their own. One program may link both (a check of the program's lists against the components,
// say); each name then keeps its own layout and members.
#include <gtest/gtest.h>

#include <cstring>

#include "cException.h"  // the processing library's (this folder comes first on the path)
#include "../../../app/foundation/cException.h"

TEST(BothLibraries, EachExceptionKeepsItsOwnMembers) {
  proclib::cException component(7, "component.cfg", "second");
  ::cException program(::cException::kCannotOpenFile, "LIST.DBF");

  EXPECT_EQ(component.GetCode(), 7);
  EXPECT_STREQ(component.GetText1(), "component.cfg");
  EXPECT_STREQ(component.GetText2(), "second");
  EXPECT_EQ(program.GetCode(), 1);
  EXPECT_STREQ(program.GetFirstText(), "LIST.DBF");
  EXPECT_STREQ(program.GetSecondText(), "");
  EXPECT_NE(sizeof(component), sizeof(program));
}
