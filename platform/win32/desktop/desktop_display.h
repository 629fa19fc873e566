// The choice of display backend, made once when the program starts: the X11 desktop when a
// display opens (and VANTREL_DISPLAY is not "headless"), else headless, where nothing is shown
// and input comes from the test driver. The framework's start-up calls it; nothing else does,
// so program code never knows which backend runs.
#pragma once

namespace win32 {

// True when the desktop was taken. Only the first call chooses; later calls return its answer.
// The calling thread becomes the display's: its windows show and it receives the input.
bool startDisplay();

// Closes the desktop connection and goes back to headless: for a test that ends the X server
// it started, and for the end of the program. The windows must be gone already; the next
// startDisplay chooses again.
void stopDisplay();

}  // namespace win32
