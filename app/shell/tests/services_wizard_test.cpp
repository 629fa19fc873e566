// The services wizard as a user meets it in a list window: Process opens it in the window's
// own frame, its buttons walk the pages, Escape never leaves it, and the roads end at the list
// view or the finish screen.
#include "WizardTestSupport.h"

namespace {

using namespace wizardtest;

TEST_F(WizardTest, ProcessOpensTheWizardInTheListWindowAndItsFrameFitsTheForm) {
  openList("FIT.DBF", 5);
  choose("&Process/&Change of Address");
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(page(), 0);
  CRect form(0, 0, 350, 190);
  ::MapDialogRect(wizard()->m_hWnd, &form);
  // The view's client area is the form; the frame's client area is the view with its border.
  CRect view, frame, outer;
  wizard()->GetClientRect(&view);
  wizard()->GetWindowRect(&outer);
  wizard()->GetParentFrame()->GetClientRect(&frame);
  EXPECT_EQ(view.Size(), form.Size());
  EXPECT_EQ(frame.Size(), outer.Size());
}

}  // namespace

