// Run-time classes, texts and their Windows formatting, collections and geometry.
#include <gtest/gtest.h>

#include "afx.h"
#include "oleauto.h"

namespace {

// Exercises the framework's non-visual classes in plain test cases that need neither a window nor
// an application object. Three small classes give the run-time class test a chain, CObject to
// Animal to Dog, and a class beside it that can be recognised but not created. The other tests
// work on local values and build on their own earlier steps, so a changed line shifts the results
// expected after it.
class Animal : public CObject {
  DECLARE_DYNCREATE(Animal)
};
class Dog : public Animal {
  DECLARE_DYNCREATE(Dog)
 public:
  int legs = 4;
};
// Declared with DYNAMIC rather than DYNCREATE: it has a name and a place in the class chain but no
// factory, so its CreateObject gives null.
class Plain : public CObject {
  DECLARE_DYNAMIC(Plain)
};
IMPLEMENT_DYNCREATE(Animal, CObject)
IMPLEMENT_DYNCREATE(Dog, Animal)
IMPLEMENT_DYNAMIC(Plain, CObject)

TEST(RuntimeClass, KindsNamesAndCreation) {
  Dog dog;
  EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(Animal)));
  EXPECT_TRUE(dog.IsKindOf(RUNTIME_CLASS(CObject)));
  Animal animal;
  EXPECT_FALSE(animal.IsKindOf(RUNTIME_CLASS(Dog)));
  EXPECT_STREQ(dog.GetRuntimeClass()->m_lpszClassName, "Dog");

  CObject* made = RUNTIME_CLASS(Dog)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Dog)));
  EXPECT_EQ(static_cast<Dog*>(made)->legs, 4);
  delete made;

  EXPECT_EQ(RUNTIME_CLASS(Plain)->CreateObject(), nullptr);
  Plain plain;
  EXPECT_STREQ(plain.GetRuntimeClass()->m_lpszClassName, "Plain");
  EXPECT_EQ(CRuntimeClass::FromName("Dog"), RUNTIME_CLASS(Dog));
  EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(Dog, &animal), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(Animal, &dog), &dog);
}

TEST(CStringFormat, WindowsArgumentWidths) {
  struct Case {
    const char* expected;
    CString actual;
  };
  auto format = [](const char* f, auto... args) {
    CString s;
    s.Format(f, args...);
    return s;
  };
  // The casts give integer arguments the width Windows gives the type, since a variadic call
  // converts nothing to suit the format. LONG and DWORD are 32 bits, so 0xFFFFFFFF prints as
  // 4294967295. The star in %*s takes 4 as the width, which pads ab with two blanks.
  const Case cases[] = {
      {" (12 records)", format(" (%ld records)", static_cast<LONG>(12))},
      {"-5 4294967295", format("%ld %lu", static_cast<LONG>(-5), static_cast<DWORD>(0xFFFFFFFF))},
      {"9000000000", format("%I64d", static_cast<__int64>(9000000000LL))},
      {"0000ff", format("%06lx", static_cast<DWORD>(255))},
      {"Release 6.0.0 Build # 4501", format("%s Build # %d", "Release 6.0.0", 4501)},
      {"[  ab]", format("[%*s]", 4, "ab")},
      {"3.14", format("%.2f", 3.14159)},
      {"wide", format("%S", u"wide")},
      {"100%", format("%d%%", 100)},
      {"x", format("%c", 'x')},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
}

TEST(CStringMembers, SearchSliceTrimAndCase) {
  CString s("  Hello, World \t");
  s.TrimLeft();
  s.TrimRight();
  EXPECT_STREQ(s, "Hello, World");
  EXPECT_EQ(s.Find("World"), 7);
  // The search starts at index 5, past the o of Hello at 4, and so finds the one in World at 8.
  EXPECT_EQ(s.Find('o', 5), 8);
  EXPECT_EQ(s.ReverseFind('o'), 8);
  EXPECT_EQ(s.FindOneOf(",!"), 5);
  EXPECT_STREQ(s.Left(5), "Hello");
  EXPECT_STREQ(s.Right(5), "World");
  EXPECT_STREQ(s.Mid(7), "World");
  EXPECT_STREQ(s.Mid(7, 100), "World");
  EXPECT_STREQ(s.Mid(50), "");
  EXPECT_STREQ(s.SpanExcluding(","), "Hello");

  CString accents("\xE9t\xE9");
  accents.MakeUpper();
  EXPECT_STREQ(accents, "\xC9T\xC9");
  EXPECT_EQ(accents.CompareNoCase("\xE9t\xE9"), 0);

  CString r("a.b.c");
  EXPECT_EQ(r.Replace(".", "::"), 2);
  EXPECT_STREQ(r, "a::b::c");
  EXPECT_EQ(r.Remove(':'), 4);
  EXPECT_STREQ(r, "abc");
  r.Insert(1, "XY");
  r.Delete(0);
  EXPECT_STREQ(r, "XYbc");

  CString buffer;
  // GetBuffer makes room for 20 characters. The raw write bypasses the kept length, so
  // ReleaseBuffer must follow to measure the text up to its terminator, 6 here.
  strcpy(buffer.GetBuffer(20), "filled");
  buffer.ReleaseBuffer();
  EXPECT_EQ(buffer.GetLength(), 6);
  EXPECT_TRUE(CString("abc") < CString("abd"));
  EXPECT_TRUE(CString("x") + "y" + 'z' == "xyz");

  // OLE strings cross into and out of the 1252 text.
  BSTR wide = CString("Caf\xE9").AllocSysString();
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(SysStringLen(wide), 4u);
  EXPECT_EQ(wide[3], u'\u00E9');
  EXPECT_STREQ(CString(wide), "Caf\xE9");
  SysFreeString(wide);
  EXPECT_STREQ(CString(u"\u20AC \u4E2D"), "\x80 ?");
}

TEST(Collections, ArraysListsAndMaps) {
  CStringArray texts;
  texts.Add("b");
  texts.InsertAt(0, "a");
  // Writing at index 3 of a two-element array grows it to four and leaves index 2 as an empty
  // text.
  texts.SetAtGrow(3, "d");
  EXPECT_EQ(texts.GetSize(), 4);
  EXPECT_STREQ(texts[2], "");
  texts.RemoveAt(2);
  EXPECT_STREQ(texts.GetAt(2), "d");

  CPtrList list;
  int one = 1, two = 2, three = 3;
  list.AddTail(&two);
  list.AddHead(&one);
  // The position outlives the insertion after it, so it still names the node of two when RemoveAt
  // uses it.
  POSITION at = list.Find(&two);
  list.InsertAfter(at, &three);
  std::vector<int> seen;
  for (POSITION p = list.GetHeadPosition(); p;) seen.push_back(*static_cast<int*>(list.GetNext(p)));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  list.RemoveAt(at);
  EXPECT_EQ(list.GetCount(), 2);

  CMapStringToPtr byName;
  byName.SetAt("one", &one);
  byName["two"] = &two;
  void* found = nullptr;
  EXPECT_TRUE(byName.Lookup("two", found));
  EXPECT_EQ(found, &two);
  EXPECT_FALSE(byName.Lookup("TWO", found));
  EXPECT_TRUE(byName.RemoveKey("one"));
  int count = 0;
  for (POSITION p = byName.GetStartPosition(); p;) {
    CString key;
    void* value;
    byName.GetNextAssoc(p, key, value);
    EXPECT_STREQ(key, "two");
    ++count;
  }
  EXPECT_EQ(count, 1);

  CMapWordToPtr byWord;
  byWord[7] = &three;
  EXPECT_TRUE(byWord.Lookup(7, found));
  EXPECT_EQ(byWord.GetCount(), 1);
}

TEST(Geometry, RectanglesPointsAndSizes) {
  CRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.Height(), 50);
  EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
  EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
  // The left and top edges belong to the rectangle, the right and bottom do not: x 110 is just
  // outside.
  EXPECT_FALSE(r.PtInRect(CPoint(110, 20)));
  r.OffsetRect(-10, -20);
  EXPECT_EQ(r, CRect(0, 0, 100, 50));
  // Shrinking (0,0,100,50) by 5 gives (5,5,95,45). The overlap with (50,0,200,20) takes the larger
  // left and top and the smaller right and bottom, hence (50,5,95,20).
  r.DeflateRect(5, 5);
  EXPECT_EQ(r.TopLeft(), CPoint(5, 5));
  EXPECT_EQ(r & CRect(50, 0, 200, 20), CRect(50, 5, 95, 20));
  EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
  EXPECT_EQ(CPoint(3, 4) - CPoint(1, 1), CSize(2, 3));
}

}  // namespace
