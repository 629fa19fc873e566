// cString: buffers, copy on write, shareable mode, editing, searching and its errors.
#include "cString.h"
#include "StrException.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace proclib;

namespace {

// Steps back by one header from the first character, which relies on the header lying directly
// before the text. The result belongs to the buffer the string holds now, so it has to be fetched
// again after a write that may change buffers.
const cStringHeader* headerOf(const cString& s) { return reinterpret_cast<const cStringHeader*>(s.GetText()) - 1; }

// Turns a StrException into its code so that errors can be compared like values. 0 stands for no
// exception, and an exception of another type passes through.
template <typename Operation>
int thrownCode(Operation operation) {
  try {
    operation();
  } catch (const StrException& error) {
    return error.GetCode();
  }
  return 0;
}

TEST(cString, EmptyPlainStringsShareOneStaticText) {
  cString a, b, c("");
  EXPECT_EQ(a.GetText(), b.GetText());
  EXPECT_EQ(a.GetText(), c.GetText());
  EXPECT_EQ(a.GetCapacity(), 0);
  // Emptying a string that has no buffer must leave it on the static text and not allocate one.
  a.Empty();
  EXPECT_EQ(a.GetText(), b.GetText());
  EXPECT_STREQ(a, "");
  EXPECT_EQ(headerOf(a)->m_nRefs, 0) << "the shared empty text is never counted";
}

// Capacities have their low five bits set: 1 becomes 31, and 34 characters or a reserve of 32 or
// 40 become 63. The NUL is not counted in them.
TEST(cString, CapacitiesAreRoundedAndEmptyTextGivesAPrivateBuffer) {
  struct Case {
    const char* text;
    int reserve;
    int capacity;
  } cases[] = {{"A", 0, 31}, {"0123456789012345678901234567890123", 0, 63}, {"A", 40, 63}, {"", 32, 63}};
  for (const Case& c : cases) EXPECT_EQ(cString(c.text, c.reserve).GetCapacity(), c.capacity) << c.text;

  cString s("ABC");
  // Setting "" on a string that has held text does not lead back to the static text. It ends with
  // a capacity of 31 and reports itself shareable, unlike a string constructed from "".
  s.SetText("");
  EXPECT_EQ(s.GetCapacity(), 31);
  EXPECT_TRUE(s.IsShareable());
  EXPECT_EQ(s.GetLength(), 0);

  // A shareable string needs a count of its own, so even an empty one gets a real buffer, with
  // itself as the one holder.
  cString shareableEmpty(nullptr, 0, true);
  EXPECT_TRUE(shareableEmpty.IsShareable());
  EXPECT_EQ(shareableEmpty.GetCapacity(), 31);
  EXPECT_EQ(headerOf(shareableEmpty)->m_nRefs, 1);
}

TEST(cString, PlainAssignmentCopies) {
  cString source("MAIN");
  cString target;
  target = source;
  EXPECT_NE(target.GetText(), source.GetText());
  target.Append(" ST");
  EXPECT_STREQ(source, "MAIN");
  EXPECT_STREQ(target, "MAIN ST");
  // The copy constructor follows the same rule as assignment: a plain source gives a separate
  // buffer, and the copy is plain too.
  cString copy(source);
  EXPECT_NE(copy.GetText(), source.GetText());
  EXPECT_FALSE(copy.IsShareable());
}

TEST(cString, ShareableAssignmentSharesUntilAWrite) {
  cString source("MAIN", 0, true);
  cString target;
  // The source decides: the target was plain, yet it takes the source's buffer, raises the count
  // to 2 and becomes shareable itself.
  target = source;
  ASSERT_EQ(target.GetText(), source.GetText());
  EXPECT_EQ(headerOf(source)->m_nRefs, 2);
  EXPECT_TRUE(target.IsShareable());

  // The write must move the target to a new buffer first and give its share back, so the source's
  // count returns to 1 and its lock is left free.
  target.Append(" ST");
  EXPECT_NE(target.GetText(), source.GetText());
  EXPECT_STREQ(source, "MAIN");
  EXPECT_STREQ(target, "MAIN ST");
  EXPECT_EQ(headerOf(source)->m_nRefs, 1);
  EXPECT_EQ(headerOf(source)->m_nLock, 0);
  EXPECT_TRUE(target.IsShareable()) << "the new buffer keeps the shareable flag";

  // Every kind of write gives a sharing string its own buffer.
  for (int kind = 0; kind < 6; ++kind) {
    // A fresh sharer is made for each kind, because a string that has already been written to no
    // longer shares. The assertion below makes sure the write really starts from the common
    // buffer.
    cString sharer;
    sharer = source;
    ASSERT_EQ(sharer.GetText(), source.GetText());
    switch (kind) {
      case 0: sharer.Truncate(2); break;
      case 1: sharer.Empty(); break;
      case 2: sharer.ChangeCase(false); break;
      case 3: sharer.Insert("X", 0); break;
      // Handing out a writable pointer counts as a write, even before anything is stored. Without
      // its own buffer the sharer would turn the source into "XAIN".
      case 4: sharer.GetBuffer()[0] = 'X'; break;
      case 5: sharer.Remove('A'); break;
    }
    EXPECT_STREQ(source, "MAIN") << kind;
    EXPECT_NE(sharer.GetText(), source.GetText()) << kind;
  }
  // The sharers gave their shares back when they wrote or went out of scope, so the source is the
  // sole holder again.
  EXPECT_EQ(headerOf(source)->m_nRefs, 1);
}

TEST(cString, MakeShareableAndConcat) {
  cString plain("ABC");
  const char* before = plain.GetText();
  plain.MakeShareable();
  EXPECT_TRUE(plain.IsShareable());
  EXPECT_EQ(plain.GetText(), before) << "a plain buffer turns shareable in place";

  cString empty;
  // The static empty text cannot be counted, so here the string has to move to a buffer of its
  // own.
  empty.MakeShareable();
  EXPECT_TRUE(empty.IsShareable());
  EXPECT_EQ(empty.GetCapacity(), 31);

  // The joined string is made shareable, so the assignment below passes on its buffer without
  // copying.
  cString joined = cString::Concat(cString("MAIN"), cString(" ST"));
  EXPECT_STREQ(joined, "MAIN ST");
  EXPECT_TRUE(joined.IsShareable());
  cString receiver;
  receiver = joined;
  EXPECT_EQ(receiver.GetText(), joined.GetText());
  EXPECT_STREQ(cString::ConcatText(cString("A"), "B"), "AB");
  // A null text is taken as empty.
  EXPECT_STREQ(cString::ConcatText(cString(), nullptr), "");
}

// Counts that reach past the end are cut to the text, so DropLeft(9) empties "ABCD" and Delete(2,
// 9) leaves "AB". The rows that pass the string's own text check that the argument survives the
// edit: inserting the tail "CD" at 0 gives "CDABCD". Case follows the Windows-1252 table, where
// 0xFF has its capital at 0x9F.
TEST(cString, Edits) {
  struct Case {
    const char* name;
    void (*edit)(cString&);
    const char* start;
    const char* result;
  } cases[] = {
      {"AppendChar", [](cString& s) { s.AppendChar('!'); }, "AB", "AB!"},
      {"AppendN", [](cString& s) { s.AppendN("XYZ", 2); }, "AB", "ABXY"},
      {"AppendN all", [](cString& s) { s.AppendN("XYZ", -1); }, "", "XYZ"},
      {"Append self", [](cString& s) { s.Append(s.GetText()); }, "AB", "ABAB"},
      {"Truncate", [](cString& s) { s.Truncate(2); }, "ABCD", "AB"},
      {"Truncate beyond", [](cString& s) { s.Truncate(9); }, "ABCD", "ABCD"},
      {"DropLeft", [](cString& s) { s.DropLeft(1); }, "ABCD", "BCD"},
      {"DropLeft all", [](cString& s) { s.DropLeft(9); }, "ABCD", ""},
      {"DropRight", [](cString& s) { s.DropRight(3); }, "ABCD", "A"},
      {"DropRight none", [](cString& s) { s.DropRight(0); }, "ABCD", "ABCD"},
      {"Delete", [](cString& s) { s.Delete(1, 2); }, "ABCD", "AD"},
      {"Delete rest", [](cString& s) { s.Delete(2, 9); }, "ABCD", "AB"},
      {"Delete beyond", [](cString& s) { s.Delete(4, 1); }, "ABCD", "ABCD"},
      {"Insert", [](cString& s) { s.Insert("XY", 1); }, "ABCD", "AXYBCD"},
      {"Insert at end", [](cString& s) { s.Insert("XY", 4, 1); }, "ABCD", "ABCDX"},
      {"Insert self", [](cString& s) { s.Insert(s.GetText() + 2, 0); }, "ABCD", "CDABCD"},
      {"Trim", [](cString& s) { s.Trim(); }, " \tAB \r\n", "AB"},
      {"TrimLeft set", [](cString& s) { s.TrimLeft("0"); }, "0012", "12"},
      {"TrimRight set", [](cString& s) { s.TrimRight("."); }, "ST..", "ST"},
      {"Upper", [](cString& s) { s.ChangeCase(true); }, "caf\xE9 \xFF", "CAF\xC9 \x9F"},
      {"Lower", [](cString& s) { s.ChangeCase(false); }, "CAF\xC9", "caf\xE9"},
      {"ReplaceAt same", [](cString& s) { s.ReplaceAt(1, 2, "XY"); }, "ABCD", "AXYD"},
      {"ReplaceAt longer", [](cString& s) { s.ReplaceAt(1, 1, "XYZ"); }, "ABCD", "AXYZCD"},
      {"ReplaceAt shorter", [](cString& s) { s.ReplaceAt(0, 3, "Z"); }, "ABCD", "ZD"},
      {"Replace", [](cString& s) { s.Replace("A", "AA"); }, "ABA", "AABAA"},
      {"Replace no case", [](cString& s) { s.Replace("st", "Street", true); }, "MAIN ST", "MAIN Street"},
      {"Replace missing", [](cString& s) { s.Replace("Q", "R"); }, "ABA", "ABA"},
      {"SetText self tail", [](cString& s) { s.SetText(s.GetText() + 1); }, "ABC", "BC"},
  };
  for (const Case& c : cases) {
    cString s(c.start);
    c.edit(s);
    EXPECT_STREQ(s, c.result) << c.name;
    // The text comparison stops at the NUL, so the stored length is checked separately; an edit
    // that forgot to update it would pass the line above.
    EXPECT_EQ(s.GetLength(), int(std::string(c.result).size())) << c.name;
  }
  cString s("ABA");
  // Replaced text is not searched again, or "A" to "AA" would never end. Two hits turn "ABA" into
  // "AABAA", which is why four letters are then removed.
  EXPECT_EQ(s.Replace("A", "AA"), 2);
  EXPECT_EQ(s.Remove('A'), 4);
  EXPECT_STREQ(s, "B");
}

TEST(cString, LongTextsChangeCaseOnTheHeap) {
  std::string text(300, 'a');
  cString s(text.c_str());
  s.ChangeCase(true);
  EXPECT_EQ(std::string(s.GetText()), std::string(300, 'A'));
}

TEST(cString, Searches) {
  cString s("MAIN ST");
  EXPECT_EQ(s.Find("ST"), 5);
  EXPECT_EQ(s.Find("ST", 6), -1);
  EXPECT_EQ(s.Find(""), -1);
  EXPECT_EQ(s.Find("MAIN ST X"), -1);
  EXPECT_EQ(s.FindNoCase("st"), 5);
  EXPECT_EQ(s.FindChar('S'), 5);
  // A start equal to the length is allowed and finds nothing; one beyond it is an error with code
  // 2.
  EXPECT_EQ(s.FindChar('S', 7), -1);
  EXPECT_EQ(thrownCode([&] { s.FindChar('S', 8); }), 2);
  EXPECT_EQ(s.ReverseFindChar('A'), 1);
  // The search runs backward from index 5, so the "T" at index 6 is not seen.
  EXPECT_EQ(s.ReverseFindChar('T', 5), -1);
  // The start is the index of a character here, so the length itself is already out of range,
  // unlike in FindChar.
  EXPECT_EQ(thrownCode([&] { s.ReverseFindChar('A', 7); }), 2);
  EXPECT_EQ(cString().ReverseFindChar('A'), -1);
  EXPECT_EQ(s.LastChar(), 'T');
  EXPECT_EQ(cString().LastChar(), '\0');
  EXPECT_TRUE(s.Equals(cString("MAIN ST")));
  EXPECT_TRUE(s.EqualsText("MAIN ST"));
  EXPECT_TRUE(s.NotEqualsText("MAIN"));
  EXPECT_TRUE(cString().EqualsText(nullptr));

  struct Part {
    cString value;
    const char* expected;
  } parts[] = {
      {s.Mid(5, 9), "ST"}, {s.Mid(7, 1), ""}, {s.Mid(0, 0), ""}, {s.Left(4), "MAIN"}, {s.Left(0), ""},
      {s.Right(2), "ST"},  {s.Right(0), ""},  {s.Right(99), "MAIN ST"},
  };
  for (const Part& part : parts) EXPECT_STREQ(part.value, part.expected);
  EXPECT_FALSE(s.Mid(0, 4).IsShareable());
}

// The position is left on the separator that ended the token, 1 after "A" and 3 after "B", and
// separators are skipped at the start of the next call. It becomes -1 when no token is left.
TEST(cString, Tokenize) {
  cString text("A;B;");
  int position = 0;
  EXPECT_STREQ(text.Tokenize(";", position), "A");
  EXPECT_EQ(position, 1);
  EXPECT_STREQ(text.Tokenize(";", position), "B");
  EXPECT_EQ(position, 3);
  EXPECT_STREQ(text.Tokenize(";", position), "");
  EXPECT_EQ(position, -1);

  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  } cases[] = {{"A;B;", {"A", "B"}}, {"A;;B", {"A", "B"}}, {";;", {}}, {"", {}}, {"ABC", {"ABC"}}};
  for (const Case& c : cases) {
    cString s(c.text);
    std::vector<std::string> tokens;
    int position = 0;
    // The end is known only after a call has set the position to -1, so even an empty text needs
    // one pass. That last call can return an empty string, which is not a token and is left out.
    do {
      cString token = s.Tokenize(";", position);
      if (!token.IsEmpty()) tokens.push_back(token.GetText());
    } while (position != -1);
    EXPECT_EQ(tokens, c.tokens) << c.text;
  }
}

TEST(cString, PositionErrors) {
  cString s("ABC");
  // Position 3, the length, would still be a valid place to insert.
  EXPECT_EQ(thrownCode([&] { s.Insert("X", 4); }), 2);
  EXPECT_EQ(thrownCode([&] { s.ReplaceAt(0, 0, "X"); }), 2);
  // Start and count are checked together: 2 + 2 goes past the length of 3. The call above is
  // refused because its count is 0.
  EXPECT_EQ(thrownCode([&] { s.ReplaceAt(2, 2, "X"); }), 2);
  EXPECT_EQ(thrownCode([&] { s.Replace("", "X"); }), 3);
  EXPECT_EQ(thrownCode([&] { s.Remove('\0'); }), 7);
  try {
    s.Insert("X", 9);
  } catch (const StrException& error) {
    EXPECT_STREQ(error.GetString(), "ABC") << "the exception carries a copy of the string";
  }
  EXPECT_STREQ(s, "ABC");
}

TEST(cString, DirectBufferWritesStayInsideTheBuffer) {
  cString s;
  char* buffer = s.Reserve(40);
  EXPECT_EQ(s.GetCapacity(), 63);
  // The size is the capacity of 63 plus the NUL. The string does not learn of the new text until
  // ReleaseBuffer measures it.
  std::snprintf(buffer, 64, "%s", "WRITTEN");
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "WRITTEN");
  EXPECT_EQ(s.GetLength(), 7);
  s.ReleaseBuffer(3);
  EXPECT_STREQ(s, "WRI");
  // A length beyond the capacity is cut to the capacity.
  std::memset(s.GetBuffer(), 'x', 63);
  s.ReleaseBuffer(500);
  EXPECT_EQ(s.GetLength(), 63);
  EXPECT_EQ(s.GetText()[63], '\0');
  // A buffer filled without its NUL is measured within the capacity.
  std::memset(s.GetBuffer(), 'y', 64);
  // The 64 bytes also covered the place of the NUL at index 63, so an unbounded search for it
  // would run out of the buffer.
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 63);

  cString empty;
  char* own = empty.GetBuffer();
  EXPECT_NE(own, cString().GetText()) << "GetBuffer never hands out the shared empty text";
  own[0] = 'Q';
  own[1] = '\0';
  empty.ReleaseBuffer();
  EXPECT_STREQ(empty, "Q");
}

TEST(cString, FromCharAndComparisons) {
  EXPECT_STREQ(cString::FromChar('A'), "A");
  // A NUL character makes an empty string, which takes the shared static text.
  EXPECT_EQ(cString::FromChar('\0').GetText(), cString().GetText());
  EXPECT_EQ(CompareBytes("AB", "AC", 2), -1);
  EXPECT_EQ(CompareBytes("AB", "AC", 1), 0);
  // 0xC9 is 201 and "E" is 69; as signed values the order would be reversed.
  EXPECT_EQ(StrCompare("\xC9", "E"), 1) << "bytes compare unsigned";
  EXPECT_EQ(StrCompare("A", "A"), 0);
}

}  // namespace
