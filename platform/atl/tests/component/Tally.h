// The interface of the test component TallyServer: a dual interface ITally whose vtable keeps
// a hole at slot 9, a Name property (get and put under one DISPID), a method with an optional
// argument, and a read-only property.
#pragma once

#include "dispatch_table.h"
#include "ole2.h"

// {6F4B2A10-8C3D-4E5F-9A61-2B7C0D1E3F40} and its neighbours.
DEFINE_GUID(IID_ITally, 0x6F4B2A10, 0x8C3D, 0x4E5F, 0x9A, 0x61, 0x2B, 0x7C, 0x0D, 0x1E, 0x3F, 0x40);
DEFINE_GUID(CLSID_Tally, 0x6F4B2A11, 0x8C3D, 0x4E5F, 0x9A, 0x61, 0x2B, 0x7C, 0x0D, 0x1E, 0x3F, 0x40);
DEFINE_GUID(LIBID_TallyLib, 0x6F4B2A12, 0x8C3D, 0x4E5F, 0x9A, 0x61, 0x2B, 0x7C, 0x0D, 0x1E, 0x3F, 0x40);
DEFINE_GUID(APPID_TallyServer, 0x6F4B2A13, 0x8C3D, 0x4E5F, 0x9A, 0x61, 0x2B, 0x7C, 0x0D, 0x1E, 0x3F, 0x40);
#define TALLY_CLSID_TEXT "{6F4B2A11-8C3D-4E5F-9A61-2B7C0D1E3F40}"
#define TALLY_LIBID_TEXT "{6F4B2A12-8C3D-4E5F-9A61-2B7C0D1E3F40}"
#define TALLY_APPID_TEXT "{6F4B2A13-8C3D-4E5F-9A61-2B7C0D1E3F40}"
#define TALLY_IID_TEXT "{6F4B2A10-8C3D-4E5F-9A61-2B7C0D1E3F40}"

// Vtable slots from 7 on; DISPIDs in the comments.
struct ITally : public IDispatch {
  STDMETHOD(get_Name)(BSTR* pVal) = 0;        // 7, DISPID 1
  STDMETHOD(put_Name)(BSTR newVal) = 0;       // 8, DISPID 1
  STDMETHOD(Unassigned9)() = 0;               // 9, no DISPID: keeps the later slots in place
  // 10, DISPID 3: adds amount * times (times optional, default 1) and gives the new total.
  STDMETHOD(Add)(LONG amount, VARIANT times, LONG* total) = 0;
  STDMETHOD(get_Total)(LONG* pVal) = 0;       // 11, DISPID 4
};
VANTREL_UUIDOF(ITally, IID_ITally)
DECLARE_DISPATCH_TABLE(ITally);

enum TallySlot { kSlotGetName = 7, kSlotPutName = 8, kSlotHole = 9, kSlotAdd = 10, kSlotGetTotal = 11 };
