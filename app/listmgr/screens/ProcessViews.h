// The screens of a list window that run a long operation in the user-interface thread (export,
// import, delete and recall, pack, filter counts, the services wizard and its update runs).
// While one of them is shown the list window refuses to close and the dialog bases keep the Tab
// key moving the focus.
#pragma once

// True when a view's run-time class name is one of the process screens, ignoring case.
bool IsProcessView(const char* className);
