/*
 * Drives the DOM through loading, saving and node edits, and compares what comes back as UTF-8
 * text, result codes and node handles. Small helpers turn the DOM's out-parameters into return
 * values, so that a test reads as load, walk, change, serialise. Every test starts from its own
 * new document, and those that touch the disk work in a new temporary folder, so the tests need no
 * order among themselves. Saved files are judged by their exact bytes, by xmllint or by loading
 * them into a second document.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "dom_test_support.h"
#include "msxml2.h"
#include "stringapi.h"

using namespace MSXML;

namespace {

// EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot stand
// in a function that returns one. A failure is recorded and the test runs on.
IXMLDOMDocumentPtr newDocument() {
  IXMLDOMDocumentPtr document;
  EXPECT_EQ(IXMLDOMDocument::CreateInstance(&document), S_OK);
  return document;
}

std::u16string u(const std::string& utf8) { return win32::utf16FromUtf8(utf8); }
std::string utf8(const std::u16string& text) { return win32::utf8FromUtf16(text); }

std::string nameOf(const IXMLDOMNodePtr& node) {
  std::u16string name;
  EXPECT_EQ(node->get_nodeName(&name), S_OK);
  return utf8(name);
}

std::string textOf(const IXMLDOMNodePtr& node) {
  std::u16string text;
  node->get_text(&text);
  return utf8(text);
}

std::vector<IXMLDOMNodePtr> childrenOf(const IXMLDOMNodePtr& node) {
  IXMLDOMNodeListPtr list;
  EXPECT_EQ(node->get_childNodes(&list), S_OK);
  // Starting at -1 keeps the loop below from running if get_length leaves the value alone.
  LONG length = -1;
  EXPECT_EQ(list->get_length(&length), S_OK);
  std::vector<IXMLDOMNodePtr> children;
  for (LONG i = 0; i < length; ++i) {
    IXMLDOMNodePtr child;
    EXPECT_EQ(list->get_item(i, &child), S_OK);
    children.push_back(child);
  }
  // Every walk also checks the end of the list: the index equal to the length gives S_FALSE and a
  // null node, not an error.
  IXMLDOMNodePtr beyond;
  EXPECT_EQ(list->get_item(length, &beyond), S_FALSE);
  EXPECT_EQ(beyond, nullptr);
  return children;
}

// Hands back the success flag and not the result code, so a test can load broken text on purpose.
// The flag starts false, so a call that never sets it counts as a failed load.
bool loadText(const IXMLDOMDocumentPtr& document, const std::string& xml) {
  bool ok = false;
  document->loadXML(u(xml), &ok);
  return ok;
}

IXMLDOMElementPtr element(const IXMLDOMDocumentPtr& document, const char* name) {
  IXMLDOMElementPtr made;
  EXPECT_EQ(document->createElement(u(name), &made), S_OK);
  return made;
}

IXMLDOMTextPtr textNode(const IXMLDOMDocumentPtr& document, const std::string& text) {
  IXMLDOMTextPtr made;
  EXPECT_EQ(document->createTextNode(u(text), &made), S_OK);
  return made;
}

// A failed ASSERT leaves this helper only; the calling test goes on after it.
void append(const IXMLDOMNodePtr& parent, const IXMLDOMNodePtr& child) {
  IXMLDOMNodePtr out;
  ASSERT_EQ(parent->appendChild(child, &out), S_OK);
  EXPECT_EQ(out, child);
}

}  // namespace

TEST(DomLoading, DropsLayoutWhiteSpaceAndShowsTheDeclarationAsFirstNode) {
  auto document = newDocument();
  ASSERT_TRUE(loadText(document,
                       "<?xml version=\"1.0\"?>\r\n<ROOT>\r\n\t<A>  one  </A>\r\n\t<!-- note -->\r\n"
                       "\t<B>\r\n\t\t<C>two</C>\r\n\t</B>\r\n\t<EMPTY>   </EMPTY></ROOT>"));
  // Two nodes, the declaration and ROOT: the line break between them has made no node.
  auto top = childrenOf(document);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(nameOf(top[0]), "xml");
  EXPECT_EQ(textOf(top[0]), "version=\"1.0\"");
  EXPECT_EQ(nameOf(top[1]), "ROOT");

  IXMLDOMElementPtr root;
  ASSERT_EQ(document->get_documentElement(&root), S_OK);
  EXPECT_EQ(root, top[1]) << "one node, one handle";
  auto children = childrenOf(root);
  // A, the comment, B and EMPTY; the line breaks and tabs between them would otherwise add text
  // nodes and shift these indexes.
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(nameOf(children[0]), "A");
  EXPECT_EQ(nameOf(children[1]), "#comment");
  EXPECT_EQ(nameOf(children[2]), "B");
  EXPECT_EQ(nameOf(children[3]), "EMPTY");
  EXPECT_EQ(textOf(children[0]), "one") << "leading and trailing white space is not text";
  EXPECT_EQ(textOf(children[2]), "two");
  // Starts true, so the check for false proves that the call wrote it. The three blanks inside
  // EMPTY count as layout too, which leaves it without children.
  bool has = true;
  EXPECT_EQ(children[3]->hasChildNodes(&has), S_FALSE);
  EXPECT_FALSE(has);
  ASSERT_EQ(childrenOf(children[2]).size(), 1u);
  EXPECT_EQ(nameOf(childrenOf(children[0])[0]), "#text");
}

// The option is set before the load. The root then has three children: the text "\n ", the element
// A and the text "\n", so A is at index 1 and keeps its blanks.
TEST(DomLoading, PreserveWhiteSpaceKeepsLayoutText) {
  auto document = newDocument();
  ASSERT_EQ(document->put_preserveWhiteSpace(true), S_OK);
  ASSERT_TRUE(loadText(document, "<R>\n <A> x </A>\n</R>"));
  IXMLDOMElementPtr root;
  document->get_documentElement(&root);
  auto children = childrenOf(root);
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(textOf(children[1]), " x ");
}

TEST(DomLoading, ATextThatIsNotWellFormedFailsWithAReason) {
  // In order: no content, no markup, a wrong end tag, an undefined entity, two root elements, and
  // a prefix without a namespace declaration.
  const char* broken[] = {"", "not xml at all", "<a><b></a>", "<a>&undefined;</a>", "<a/><b/>", "<p:a/>"};
  for (const char* text : broken) {
    auto document = newDocument();
    EXPECT_FALSE(loadText(document, text)) << text;
    IXMLDOMParseErrorPtr error;
    ASSERT_EQ(document->get_parseError(&error), S_OK);
    // Zero equals S_OK, so a code that get_errorCode never fills in fails the check below.
    LONG code = 0;
    error->get_errorCode(&code);
    EXPECT_NE(code, S_OK) << text;
    std::u16string reason;
    error->get_reason(&reason);
    EXPECT_FALSE(reason.empty()) << text;
    // After a failed load the document has no root element, which is reported as S_FALSE.
    IXMLDOMElementPtr root;
    EXPECT_EQ(document->get_documentElement(&root), S_FALSE);
  }
}

TEST(DomLoading, AMissingFileFails) {
  std::string folder = domtest::makeTempFolder();
  auto document = newDocument();
  bool ok = true;
  // S_FALSE passes the SUCCEEDED macro, so a caller must look at the flag or compare with S_OK to
  // notice a failed load.
  EXPECT_EQ(document->load(u(folder + "/none.xml"), &ok), S_FALSE);
  EXPECT_FALSE(ok);
}

// A folder where the file should be fails as an unopenable file, with a reason, not a throw.
TEST(DomLoading, AFolderInPlaceOfTheFileFails) {
  std::string folder = domtest::makeTempFolder();
  ASSERT_EQ(::mkdir((folder + "/store.xml").c_str(), 0700), 0);
  auto document = newDocument();
  bool ok = true;
  EXPECT_EQ(document->load(u(folder + "/store.xml"), &ok), S_FALSE);
  EXPECT_FALSE(ok);
  IXMLDOMParseErrorPtr error;
  ASSERT_EQ(document->get_parseError(&error), S_OK);
  LONG code = 0;
  error->get_errorCode(&code);
  // The code Windows gives when a folder is opened as if it were a file.
  EXPECT_EQ(code, HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED));
}

TEST(DomLoading, NamesAreCaseSensitiveAndTextsOfTheReplyAreRead) {
  // The shape of the version page's reply that the update check reads.
  auto document = newDocument();
  ASSERT_TRUE(loadText(document,
                       "<?xml version=\"1.0\"?><Reply><VersionNumber1>7</VersionNumber1>"
                       "<ftpdownload>x</ftpdownload><FTPDownload>host.example.com/setup.exe</FTPDownload></Reply>"));
  IXMLDOMElementPtr root;
  ASSERT_EQ(document->get_documentElement(&root), S_OK);
  auto children = childrenOf(root);
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(nameOf(children[0]), "VersionNumber1");
  EXPECT_EQ(textOf(children[0]), "7");
  // Differs from the third child in case alone; both must stay separate nodes, each with its own
  // name and text.
  EXPECT_EQ(nameOf(children[1]), "ftpdownload");
  EXPECT_EQ(textOf(children[2]), "host.example.com/setup.exe");
}

TEST(DomSaving, WritesTheLayoutItWasGivenAndEscapesText) {
  std::string folder = domtest::makeTempFolder();
  auto document = newDocument();
  ASSERT_TRUE(loadText(document, "<?xml version=\"1.0\"?><ROOT/>"));
  IXMLDOMElementPtr root;
  document->get_documentElement(&root);
  // The layout is made of ordinary text nodes that the caller adds; save must write them as they
  // are, without indenting on its own.
  append(root, textNode(document, "\r\n\t"));
  auto field = element(document, "NAME");
  ASSERT_EQ(field->put_text(u("a<b & \"c\" > 'd'")), S_OK);
  append(root, field);
  append(root, textNode(document, "\r\n\t"));
  append(root, element(document, "EMPTY"));
  append(root, textNode(document, "\r\n"));

  std::string path = folder + "/out.xml";
  ASSERT_EQ(document->save(u(path)), S_OK);
  // In text, <, & and > are escaped while both kinds of quote stay. The line breaks after the
  // declaration and after </ROOT> come from save, since the loaded text had none there.
  EXPECT_EQ(domtest::readFile(path),
            "<?xml version=\"1.0\"?>\r\n<ROOT>\r\n\t<NAME>a&lt;b &amp; \"c\" &gt; 'd'</NAME>\r\n\t<EMPTY/>\r\n"
            "</ROOT>\r\n");
  domtest::expectWellFormed(path);

  // Nothing but the target is left in the folder.
  DIR* dir = opendir(folder.c_str());
  int entries = 0;
  while (dirent* entry = readdir(dir)) {
    // Skipping names that begin with a dot takes out the "." and ".." entries.
    if (entry->d_name[0] != '.') ++entries;
  }
  closedir(dir);
  EXPECT_EQ(entries, 1);
}

TEST(DomSaving, TextsComeBackExactlyAfterASaveAndALoad) {
  struct Case {
    std::string given;
    std::string readBack;
  };
  // Markup characters must come back as text, not as elements or CDATA sections. The case with
  // \r\n matters because an XML parser turns a literal \r\n into \n while reading, yet the text
  // must return with its \r.
  const Case cases[] = {
      {"<tag attr=\"x\">&amp;</tag>", "<tag attr=\"x\">&amp;</tag>"},
      {"]]> & <![CDATA[", "]]> & <![CDATA["},
      {"line one\r\nline two\rend", "line one\r\nline two\rend"},
      {"inner\ttab", "inner\ttab"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
      // XML 1.0 cannot hold most control characters: they become U+FFFD, the file stays valid.
      {"bell\x07", "bell\xEF\xBF\xBD"},
  };
  std::string folder = domtest::makeTempFolder();
  int n = 0;
  for (const Case& c : cases) {
    auto document = newDocument();
    ASSERT_TRUE(loadText(document, "<?xml version=\"1.0\"?><R/>"));
    IXMLDOMElementPtr root;
    document->get_documentElement(&root);
    auto field = element(document, "F");
    field->put_text(u(c.given));
    append(root, field);
    // The counter gives each case its own file, so no case can read what an earlier one saved.
    std::string path = folder + "/case" + std::to_string(n++) + ".xml";
    ASSERT_EQ(document->save(u(path)), S_OK);
    domtest::expectWellFormed(path);

    // A second document makes sure that the text comes from the file and not from nodes still in
    // memory.
    auto reloaded = newDocument();
    bool ok = false;
    ASSERT_EQ(reloaded->load(u(path), &ok), S_OK) << domtest::readFile(path);
    IXMLDOMElementPtr again;
    reloaded->get_documentElement(&again);
    EXPECT_EQ(textOf(childrenOf(again)[0]), c.readBack) << domtest::readFile(path);
  }
}

TEST(DomSaving, ADeclaredSingleByteEncodingIsKeptAndStaysTrue) {
  std::string folder = domtest::makeTempFolder();
  std::string path = folder + "/latin.xml";
  // In windows-1252 the byte E9 is U+00E9 and the byte 80 is the euro sign, U+20AC. Reading the
  // file as UTF-8 would fail on both.
  domtest::writeFile(path, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<R><F>caf\xE9 \x80</F></R>\r\n");
  auto document = newDocument();
  bool ok = false;
  ASSERT_EQ(document->load(u(path), &ok), S_OK);
  IXMLDOMElementPtr root;
  document->get_documentElement(&root);
  EXPECT_EQ(textOf(childrenOf(root)[0]), "caf\xC3\xA9 \xE2\x82\xAC");
  ASSERT_EQ(document->save(u(path)), S_OK);
  // Characters beyond ASCII are written as decimal references: U+00E9 is 233 and U+20AC is 8364.
  // The output is then plain ASCII, so the declaration that was kept stays true.
  EXPECT_EQ(domtest::readFile(path),
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<R><F>caf&#233; &#8364;</F></R>\r\n");
  domtest::expectWellFormed(path);
}

// FAILED is true for negative codes only, so a save that answered S_FALSE would not pass here.
TEST(DomSaving, AFailedSaveReportsFailureAndLeavesTheTargetAlone) {
  std::string folder = domtest::makeTempFolder();
  auto document = newDocument();
  ASSERT_TRUE(loadText(document, "<R/>"));
  EXPECT_TRUE(FAILED(document->save(u(folder + "/missing-folder/out.xml"))));

  // A target that is a folder cannot be replaced; the folder and what it holds stay.
  std::string target = folder + "/busy";
  ASSERT_EQ(mkdir(target.c_str(), 0777), 0);
  domtest::writeFile(target + "/inside", "kept");
  EXPECT_TRUE(FAILED(document->save(u(target))));
  EXPECT_EQ(domtest::readFile(target + "/inside"), "kept");
}

TEST(DomNodes, ChildrenAreAppendedInsertedMovedAndRemoved) {
  auto document = newDocument();
  ASSERT_TRUE(loadText(document, "<R><A/><B/></R>"));
  IXMLDOMElementPtr root;
  document->get_documentElement(&root);
  // These handles are taken before any change: before[0] is A and before[1] is B, wherever the two
  // nodes move later.
  auto before = childrenOf(root);
  auto c = element(document, "C");
  IXMLDOMNodePtr out;
  ASSERT_EQ(root->insertBefore(c, before[1], &out), S_OK);
  std::u16string xml;
  root->get_xml(&xml);
  EXPECT_EQ(utf8(xml), "<R><A/><C/><B/></R>");

  // Appending a node that has a parent moves it; a removed node can be put back.
  ASSERT_EQ(before[0]->appendChild(before[1], &out), S_OK);
  root->get_xml(&xml);
  EXPECT_EQ(utf8(xml), "<R><A><B/></A><C/></R>");
  IXMLDOMNodePtr removed;
  ASSERT_EQ(root->removeChild(c, &removed), S_OK);
  EXPECT_EQ(removed, c);
  // The node is changed while it has no parent, and the new text goes back into the tree with it.
  c->put_text(u("back"));
  append(root, c);
  root->get_xml(&xml);
  EXPECT_EQ(utf8(xml), "<R><A><B/></A><C>back</C></R>");

  // Two adjacent text nodes stay two nodes.
  append(c, textNode(document, " again"));
  EXPECT_EQ(childrenOf(c).size(), 2u);
  EXPECT_EQ(textOf(c), "back again");
}

// Edits that would break the document's structure give E_FAIL; nodes that are not where the call
// needs them, or belong to another document, give E_INVALIDARG.
TEST(DomNodes, RefusesWhatADocumentCannotHold) {
  auto document = newDocument();
  ASSERT_TRUE(loadText(document, "<R><A/></R>"));
  IXMLDOMElementPtr root;
  document->get_documentElement(&root);
  auto a = childrenOf(root)[0];
  IXMLDOMNodePtr out;
  EXPECT_EQ(document->appendChild(element(document, "SECOND"), &out), E_FAIL) << "one root element";
  EXPECT_EQ(document->appendChild(textNode(document, "x"), &out), E_FAIL) << "no text at top level";
  EXPECT_EQ(a->appendChild(root, &out), E_FAIL) << "an ancestor cannot become a child";
  EXPECT_EQ(root->removeChild(element(document, "STRANGER"), &out), E_INVALIDARG);
  // The reference node must be a child of the node called; here it is that node itself.
  EXPECT_EQ(root->insertBefore(element(document, "X"), root, &out), E_INVALIDARG);

  auto other = newDocument();
  EXPECT_EQ(root->appendChild(element(other, "FOREIGN"), &out), E_INVALIDARG);

  IXMLDOMElementPtr bad;
  // An XML name can neither begin with a digit nor contain a blank. The out-pointer must stay null
  // after both refusals.
  EXPECT_EQ(document->createElement(u("1st"), &bad), E_FAIL);
  EXPECT_EQ(document->createElement(u("a b"), &bad), E_FAIL);
  EXPECT_EQ(bad, nullptr);
}

TEST(DomNodes, PutTextReplacesAllChildren) {
  auto document = newDocument();
  ASSERT_TRUE(loadText(document, "<R><F>old<X/>more</F></R>"));
  IXMLDOMElementPtr root;
  document->get_documentElement(&root);
  auto field = childrenOf(root)[0];
  // F holds the text "old", the element X and the text "more", so index 1 is X. The handle is
  // taken before put_text drops all three.
  auto inner = childrenOf(field)[1];
  ASSERT_EQ(field->put_text(u("new")), S_OK);
  std::u16string xml;
  root->get_xml(&xml);
  EXPECT_EQ(utf8(xml), "<R><F>new</F></R>");
  EXPECT_EQ(nameOf(inner), "X") << "a handle on a replaced child stays usable";
  // Empty text leaves the element written in its short form, <F/>.
  field->put_text(u(""));
  root->get_xml(&xml);
  EXPECT_EQ(utf8(xml), "<R><F/></R>");
}
