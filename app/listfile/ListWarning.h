// The warning box of list operations (a file in use, a workbook that cannot be read): one
// settable function, so that the application can route it to its own prompt helper. By
// default it is the framework's message box with the given text and caption.
#pragma once

using ListWarningHandler = void (*)(const char* text, const char* caption);

// Null restores the default.
void SetListWarningHandler(ListWarningHandler handler);
void ShowListWarning(const char* text, const char* caption);
