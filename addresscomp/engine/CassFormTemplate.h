// The page of the CASS summary report (PS Form 3553): the form's five sections as absolutely
// placed boxes, each value a placeholder word that the engine replaces. Windows-1252 text, one
// table entry a line.
#pragma once

#include <cstddef>

extern const char* const kCassFormLines[];
extern const size_t kCassFormLineCount;
