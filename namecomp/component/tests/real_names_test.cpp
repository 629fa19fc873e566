// Names as mailing lists hold them, parsed through the COM coclass as a scripting client calls
// it (created by class id, default options unless a case sets the primary hint), and UTF-8
// names through the exported class as a linking client with a UTF-8 list calls it.
#include <gtest/gtest.h>

#include <string>

#include "OndrelComClient.h"
#include "vkName.h"

namespace {

// The parts of one or two persons: prefix, first, middle, last, suffix, then the second
// person's first and last name.
struct Parts {
  const char16_t *prefix, *first, *middle, *last, *suffix, *first2, *last2;
};

struct Case {
  const char16_t* full;
  int hint;  // vkName::NameHints, or 0 for the default
  Parts want;
};

std::string narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? char(c) : '?';
  return out;
}

class RealNames : public OndrelComClient {
 protected:
  // A new object with its data files, as a client makes one for a list.
  IvkName* create(int hint) {
    IvkName* name = OndrelComClient::create();
    if (!name) return nullptr;
    initialise(name);
    if (hint) name->put_PrimaryNameHint(vkName::NameHints(hint));
    return name;
  }
  void expectParsed(const Case& c) {
    SCOPED_TRACE(narrow(c.full));
    IvkName* name = create(c.hint);
    ASSERT_NE(name, nullptr);
    BSTR full = SysAllocString(c.full);
    name->put_FullName(full);
    SysFreeString(full);
    int result = 0;
    EXPECT_EQ(name->Parse(&result), S_OK);
    BSTR value = nullptr;
    struct Got {
      HRESULT (IvkName::*get)(BSTR*);
      const char16_t* want;
      const char* part;
    } parts[] = {{&IvkName::get_Prefix, c.want.prefix, "prefix"},       {&IvkName::get_FirstName, c.want.first, "first"},
                 {&IvkName::get_MiddleName, c.want.middle, "middle"},   {&IvkName::get_LastName, c.want.last, "last"},
                 {&IvkName::get_Suffix, c.want.suffix, "suffix"},       {&IvkName::get_FirstName2, c.want.first2, "first2"},
                 {&IvkName::get_LastName2, c.want.last2, "last2"}};
    for (const Got& part : parts) {
      EXPECT_EQ((name->*part.get)(&value), S_OK);
      EXPECT_EQ(narrow(taken(value)), narrow(part.want)) << part.part;
    }
    name->Release();
  }

};

TEST_F(RealNames, ACommaBeforeOnlySuffixesEndsTheName) {
  const Case cases[] = {
      {u"DARNELL GRAY, JR", 0, {u"", u"Darnell", u"", u"Gray", u"Jr.", u"", u""}},
      {u"Jordan Lee Gray, Jr.", 0, {u"", u"Jordan", u"Lee", u"Gray", u"Jr.", u"", u""}},
      {u"Helen Marsh M.D.", 0, {u"Dr.", u"Helen", u"", u"Marsh", u"M.D.", u"", u""}},
      {u"Owen Pratt, CPA", 0, {u"", u"Owen", u"", u"Pratt", u"CPA", u"", u""}},
  };
  for (const Case& c : cases) expectParsed(c);
}

TEST_F(RealNames, InverseOrderKeepsItsMiddleNameAndSuffix) {
  const Case cases[] = {
      {u"Smith, John A Jr", 0, {u"", u"John", u"A", u"Smith", u"Jr.", u"", u""}},
      {u"Brown, Peter B., Jr.", 0, {u"", u"Peter", u"B.", u"Brown", u"Jr.", u"", u""}},
      {u"SMITH JR, JOHN A", 0, {u"", u"John", u"A", u"Smith", u"Jr.", u"", u""}},
  };
  for (const Case& c : cases) expectParsed(c);
}

TEST_F(RealNames, CredentialsAndGenerationsAreSuffixes) {
  const Case cases[] = {
      {u"John Smith MD", 0, {u"Dr.", u"John", u"", u"Smith", u"MD", u"", u""}},
      {u"John Smith D.O.", 0, {u"Dr.", u"John", u"", u"Smith", u"D.O.", u"", u""}},
      {u"Ann Lowe Ph.D.", 0, {u"Dr.", u"Ann", u"", u"Lowe", u"Ph.D.", u"", u""}},
      {u"Ann Lowe PhD", 0, {u"Dr.", u"Ann", u"", u"Lowe", u"PhD", u"", u""}},
      {u"Carl Dunn DDS", 0, {u"Dr.", u"Carl", u"", u"Dunn", u"DDS", u"", u""}},
      {u"Mark Hale Esq.", 0, {u"", u"Mark", u"", u"Hale", u"Esq.", u"", u""}},
      {u"Rita Moss RN", 0, {u"", u"Rita", u"", u"Moss", u"RN", u"", u""}},
      {u"Henry Ford V", 0, {u"", u"Henry", u"", u"Ford", u"V", u"", u""}},
      {u"Henry Ford VIII", 0, {u"", u"Henry", u"", u"Ford", u"VIII", u"", u""}},
      {u"Henry Ford X", 0, {u"", u"Henry", u"", u"Ford", u"X", u"", u""}},
  };
  for (const Case& c : cases) expectParsed(c);
}

// With the default hint the written order stands unless the ratios plainly say surname first;
// DefinitelyFull never turns a name round.
TEST_F(RealNames, WrittenOrderWinsUnlessTheEvidenceIsStrong) {
  const Case cases[] = {
      {u"Carter Wallace", 0, {u"", u"Carter", u"", u"Wallace", u"", u"", u""}},
      {u"Ross Fletcher", 0, {u"", u"Ross", u"", u"Fletcher", u"", u"", u""}},
      {u"Wu Lin", 0, {u"", u"Wu", u"", u"Lin", u"", u"", u""}},
      {u"Taylor Jordan", 0, {u"", u"Taylor", u"", u"Jordan", u"", u"", u""}},
      {u"Thomas Edison", 0, {u"", u"Thomas", u"", u"Edison", u"", u"", u""}},
      {u"GARCIA MARIA", 0, {u"", u"Maria", u"", u"Garcia", u"", u"", u""}},
      {u"GARCIA MARIA", vkName::DefinitelyFull, {u"", u"Garcia", u"", u"Maria", u"", u"", u""}},
  };
  for (const Case& c : cases) expectParsed(c);
}

TEST_F(RealNames, TwoPersonsAndTheWordsAroundThem) {
  const Case cases[] = {
      {u"Nora and Zevrin Albright", 0, {u"", u"Nora", u"", u"Albright", u"", u"Zevrin", u"Albright"}},
      {u"Daniel Ferraro Ortega", 0, {u"", u"Daniel", u"Ferraro", u"Ortega", u"", u"", u""}},
      {u"ET AL, JOHN SMITH", 0, {u"", u"John", u"", u"Smith", u"", u"", u""}},
  };
  for (const Case& c : cases) expectParsed(c);
}

// A UTF-8 name with no encoding set is read as UTF-8 and comes back as UTF-8; one that is not
// well-formed UTF-8 is read as Windows-1252 as before. Python's codec judges every output.
std::string pythonDecodes(const std::string& text) {
  std::string hex;
  for (unsigned char c : text) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  std::string command = "/usr/bin/python3 -c \"import sys; bytes.fromhex(sys.argv[1]).decode('utf-8'); print('ok')\" " +
                        (hex.empty() ? std::string("''") : hex) + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  char answer[8] = "";
  if (pipe && !std::fgets(answer, sizeof answer, pipe)) answer[0] = '\0';
  if (pipe) pclose(pipe);
  return answer;
}

TEST(RealNamesUtf8, AUtf8NameWithNoEncodingComesBackAsUtf8) {
  vkName name;
  name.SetPathToNameFiles(VANTREL_NAME_DATA);
  ASSERT_EQ(name.InitializeDataFiles(), vkName::NoError);
  struct Utf8Case {
    const char *full, *first, *last;
  } cases[] = {
      {"JOS\xC3\x89 GARC\xC3\x8D" "A", "Jos\xC3\xA9", "Garc\xC3\xAD" "a"},
      {"REN\xC3\x89" "E FRAN\xC3\x87OIS", "Ren\xC3\xA9" "e", "Fran\xC3\xA7ois"},
      {"Ren\xE9" "e Fran\xE7ois", "Ren\xE9" "e", "Fran\xE7ois"},  // Windows-1252: not UTF-8
      {"JOHN SMITH", "John", "Smith"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.full);
    name.SetFullName(c.full);
    name.Parse();
    EXPECT_STREQ(name.GetFirstName(), c.first);
    EXPECT_STREQ(name.GetLastName(), c.last);
    if (std::string(c.full).find('\xE9') == std::string::npos) {
      for (const char* out : {name.GetFirstName(), name.GetLastName(), name.GetSalutation()})
        EXPECT_EQ(pythonDecodes(out), "ok\n") << out;
    }
  }
  // A UTF-8 letter outside Latin-1 cannot be read: the name is refused, not broken.
  name.SetFullName("\xC5\x81UKASZ NOWAK");
  name.Parse();
  EXPECT_STREQ(name.GetResults(), "NE08");
  EXPECT_STREQ(name.GetLastName(), "");
}

}  // namespace
