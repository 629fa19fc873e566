// Free text helpers for fixed-size field buffers: blank collapsing and the numeric test (the
// trims are in TextKit.h).
//
// All work in place on zero-terminated Windows-1252 texts; bytes above 127 are ordinary
// characters (never blanks or digits). They keep no state between calls.
#pragma once

// textkit::TrimSpaces, then every run of white space (blank, tab, line feed, carriage return, vertical
// tab, form feed) becomes one blank. Texts are at most 255 characters.
char* CollapseBlanks(char* text);
// textkit::TrimSpaces (the text is changed), then 1 when the text is not empty and holds only digits
// and '.', else 0: "1.2.3" counts as numeric and "-5" does not.
int IsNumericText(char* text);
