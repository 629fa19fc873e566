// BSTR allocation as on Windows: the byte count before the text, a terminating zero, the null
// BSTR as the empty text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ole2.h"
#include "stringapi.h"

namespace {

// Checks the BSTR functions against raw memory as well as against each other: prefixOf reads the
// four bytes in front of the text, and the layout test compares them with what SysStringByteLen
// reports. The other BSTR tests cover the null BSTR, reallocation and Windows-1252 round trips.
// The last test passes blocks between CoTaskMemAlloc and IMalloc in both directions.
uint32_t prefixOf(BSTR text) {
  uint32_t count;
  std::memcpy(&count, reinterpret_cast<const char*>(text) - 4, 4);
  return count;
}

TEST(Bstr, AllocationKeepsTheWindowsLayout) {
  struct Case {
    const char* label;
    BSTR text;
    UINT length;
    UINT bytes;
  };
  const OLECHAR embedded[] = {u'a', 0, u'b'};
  // Lengths count two-byte characters, so "Parse" gives 5 and 10. The three bytes of "abc" hold
  // one whole character, 3 / 2 = 1, while the byte count stays 3.
  Case cases[] = {
      {"empty", SysAllocString(u""), 0, 0},
      {"ascii", SysAllocString(u"Parse"), 5, 10},
      {"embedded zero", SysAllocStringLen(embedded, 3), 3, 6},
      {"uninitialised", SysAllocStringLen(nullptr, 4), 4, 8},
      {"odd bytes", SysAllocStringByteLen("abc", 3), 1, 3},
  };
  for (Case& c : cases) {
    ASSERT_NE(c.text, nullptr) << c.label;
    EXPECT_EQ(SysStringLen(c.text), c.length) << c.label;
    EXPECT_EQ(SysStringByteLen(c.text), c.bytes) << c.label;
    EXPECT_EQ(prefixOf(c.text), c.bytes) << c.label;
    // A whole zero character follows the text, even after an odd byte count.
    EXPECT_EQ(reinterpret_cast<const char*>(c.text)[c.bytes], 0) << c.label;
    EXPECT_EQ(reinterpret_cast<const char*>(c.text)[c.bytes + 1], 0) << c.label;
    SysFreeString(c.text);
  }
}

TEST(Bstr, NullBstrIsTheEmptyText) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);
  BSTR text = nullptr;
  EXPECT_TRUE(SysReAllocString(&text, u"grown"));
  EXPECT_EQ(std::u16string(text), u"grown");
  // Reallocating from part of itself reads the old text before freeing it.
  EXPECT_TRUE(SysReAllocStringLen(&text, text + 1, 3));
  // Starting one character in and taking three turns "grown" into "row".
  EXPECT_EQ(std::u16string(text), u"row");
  SysFreeString(text);
}

TEST(Bstr, Windows1252TextWidensAndNarrowsThroughBstr) {
  struct Case {
    const char* narrow;
    std::u16string wide;
  };
  const Case cases[] = {
      {"Caf\xE9", u"Caf\u00E9"},
      {"\xC9t\xE9 \xE0 Montr\xE9" "al", u"\u00C9t\u00E9 \u00E0 Montr\u00E9al"},
      {"Stra\xDF" "e \xFC" "ber", u"Stra\u00DFe \u00FCber"},
      {"\x80 \x9F \x8A", u"\u20AC \u0178 \u0160"},
      {"", u""},
  };
  for (const Case& c : cases) {
    std::u16string wide = win32::widen1252(c.narrow);
    BSTR text = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    // The empty case also has to give a real block: a length of zero is not the null BSTR.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text, SysStringLen(text)), c.wide) << c.narrow;
    EXPECT_EQ(win32::narrow1252(std::u16string_view(text, SysStringLen(text))), c.narrow);
    SysFreeString(text);
  }
}

TEST(TaskMemory, TaskAllocatorAndIMallocShareOneHeap) {
  IMalloc* allocator = nullptr;
  ASSERT_EQ(CoGetMalloc(MEMCTX_TASK, &allocator), S_OK);
  void* block = allocator->Alloc(32);
  ASSERT_NE(block, nullptr);
  // The heap may round a block up, so its usable size can exceed the 32 bytes asked for.
  EXPECT_GE(allocator->GetSize(block), 32u);
  CoTaskMemFree(block);
  block = CoTaskMemAlloc(8);
  allocator->Free(block);
  allocator->Release();
  EXPECT_EQ(CoGetMalloc(0, &allocator), E_INVALIDARG);
}

}  // namespace
