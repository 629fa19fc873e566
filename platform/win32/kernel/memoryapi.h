// Movable global memory blocks (GlobalAlloc and its family), as the clipboard hands text around.
//
// A block is a kernel object behind a checked handle, whatever the flags ask for: GMEM_FIXED
// blocks are handles too, so the program must lock a block to reach its bytes (it does). Lock
// counts are kept as on Windows; a block with locks outstanding can still be freed.
#pragma once

#include "win32_types.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_DDESHARE 0x2000
#define GMEM_SHARE GMEM_DDESHARE
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
// NULL when freed, the block itself when it could not be.
HGLOBAL GlobalFree(HGLOBAL block);

// The Windows folder: there is none on this system, so callers that look for files in it (a
// cursor inside a system program, say) find nothing and go on without.
UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
UINT GetSystemDirectoryA(LPSTR buffer, UINT size);
