// The resource compiler on the syntax it accepts, and on scripts it refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "rc_code_writer.h"
#include "rc_parser.h"
#include "windows.h"

namespace {

// A failed compile is recorded but doesn't stop the test, because EXPECT_TRUE carries on; the
// script then comes back as the compiler left it. The error text in the failure gives the script
// line.
rc::CompiledScript compile(const std::string& text) {
  rc::CompiledScript script;
  rc::SourceError error;
  EXPECT_TRUE(rc::compileScriptText(text, VANTREL_TEST_DATA, script, error)) << error.describe();
  return script;
}

// Covers the styles a control ends up with: the defaults of its statement, plus the flags the
// script adds, minus those it takes away with NOT.
TEST(ResourceCompiler, DialogWithStatementsAndControlsAndTheirDefaultStyles) {
  auto script = compile(R"(#include "ids.h"
#include <windows.h>
IDD_ABOUT DIALOGEX 10, 20, 200, 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
EXSTYLE WS_EX_TOOLWINDOW
CAPTION "About \"Vantrel\""
FONT 8, "MS Sans Serif", 400, 0, 0x1
BEGIN
  LTEXT "Version 1.0", IDC_VERSION, 7, 7, 100, 8, NOT WS_GROUP
  EDITTEXT 1002, 7, 20, 100, 14, ES_AUTOHSCROLL | NOT WS_TABSTOP
  DEFPUSHBUTTON "OK", IDOK, 143, 7, 50, 14
  CONTROL "", 1003, "SysListView32", LVS_REPORT | WS_BORDER, 7, 40, 100, 50, WS_EX_CLIENTEDGE
  CONTROL 400, 1004, STATIC, SS_BITMAP, 120, 40, 20, 20
  COMBOBOX 1005, 7, 90, 50, 60, CBS_DROPDOWNLIST | WS_VSCROLL
  ICON "#32516", -1, 180, 70
END
)");
  // Resources are keyed by "#" and the decimal id, so IDD_ABOUT, 100 in ids.h, is found as "#100".
  // A missing key makes at() throw, which fails the test.
  const win32::DialogTemplate& d = script.resources->dialogs.at("#100");
  EXPECT_EQ(d.x, 10);
  EXPECT_EQ(d.cy, 100);
  // The STYLE line doesn't name DS_SETFONT; the FONT statement adds it.
  EXPECT_EQ(d.style, DWORD(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT));
  EXPECT_EQ(d.exStyle, DWORD(WS_EX_TOOLWINDOW));
  EXPECT_EQ(d.caption, "About \"Vantrel\"");
  EXPECT_EQ(d.fontName, "MS Sans Serif");
  EXPECT_EQ(d.pointSize, 8);
  EXPECT_TRUE(d.extended);
  // Must be an ASSERT: the loop below indexes seven items, and a shorter list would be read past
  // its end.
  ASSERT_EQ(d.items.size(), 7u);
  struct Case {
    const char* className;
    const char* text;
    int id;
    DWORD style;
    DWORD exStyle;
  };
  // The rows follow script order. EDITTEXT shows the merge: its defaults bring WS_BORDER, the
  // script adds ES_AUTOHSCROLL, and NOT WS_TABSTOP removes the tab stop. A generic CONTROL gets
  // just WS_CHILD and WS_VISIBLE besides its own flags. A numeric text such as 400 is kept as
  // "#400", the same form as the resource keys.
  const Case cases[] = {
      {"Static", "Version 1.0", 1001, WS_CHILD | WS_VISIBLE | SS_LEFT, 0},
      {"Edit", "", 1002, WS_CHILD | WS_VISIBLE | ES_LEFT | WS_BORDER | ES_AUTOHSCROLL, 0},
      {"Button", "OK", IDOK, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
      {"SysListView32", "", 1003, WS_CHILD | WS_VISIBLE | LVS_REPORT | WS_BORDER, WS_EX_CLIENTEDGE},
      {"Static", "#400", 1004, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0},
      {"ComboBox", "", 1005, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
      {"Static", "#32516", -1, WS_CHILD | WS_VISIBLE | SS_ICON, 0},
  };
  for (size_t i = 0; i < 7; ++i) {
    // Adds the index to a failure message, which otherwise wouldn't tell which of the seven
    // controls differs.
    SCOPED_TRACE(i);
    EXPECT_EQ(d.items[i].className, cases[i].className);
    EXPECT_EQ(d.items[i].text, cases[i].text);
    EXPECT_EQ(d.items[i].id, cases[i].id);
    EXPECT_EQ(d.items[i].style, cases[i].style);
    EXPECT_EQ(d.items[i].exStyle, cases[i].exStyle);
  }
  // Item 3 is the list view, written with CONTROL, where the style stands before the position.
  // Reading 7 and 50 here shows that the arguments weren't shifted.
  EXPECT_EQ(d.items[3].x, 7);
  EXPECT_EQ(d.items[3].cy, 50);
}

TEST(ResourceCompiler, CaptionWithoutStyleGetsTheDefaultPopupStyle) {
  // With no STYLE line the compiler supplies the popup style itself, and CAPTION adds WS_CAPTION.
  // There is no FONT line either, so DS_SETFONT must stay out.
  auto script = compile("5 DIALOG 0, 0, 10, 10\nCAPTION \"x\"\nBEGIN\nEND\n");
  EXPECT_EQ(script.resources->dialogs.at("#5").style, DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION));
}

TEST(ResourceCompiler, StringTableMenuAcceleratorsAndVersion) {
  // In a raw string the backslashes reach the compiler as written, so it is the compiler that must
  // turn \t, \n and \xe9 into characters. The table also mixes entries with and without a comma
  // after the id.
  auto script = compile(R"(#include "ids.h"
STRINGTABLE DISCARDABLE
BEGIN
  IDS_TITLE "Vantrel\tList ""32"""
  IDS_BASE, "Can Not Read Record '%u' \n Stop Converting"
  16 "caf\xe9"
END
IDM_MAIN MENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "&Export...\tCtrl+E", ID_FILE_EXPORT
    MENUITEM SEPARATOR
    MENUITEM "E&xit", ID_APP_EXIT, GRAYED
  END
  MENUITEM "&Help", 57670, HELP
END
IDR_KEYS ACCELERATORS
BEGIN
  "E", ID_FILE_EXPORT, VIRTKEY, CONTROL, NOINVERT
  VK_F1, 57670, VIRTKEY
  "^Q", ID_APP_EXIT
  "a", 5
END
1 VERSIONINFO
 FILEVERSION 3,2,1,0
 PRODUCTVERSION 3,2,0,0
 FILEFLAGSMASK 0x3fL
 FILEOS VOS__WINDOWS32
 FILETYPE VFT_APP
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904b0"
    BEGIN
      VALUE "ProductName", "VT32"
      VALUE "FileVersion", "3.2.1"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1200
  END
END
)");
  const auto& strings = script.resources->strings;
  // A doubled quote inside a script string stands for one quote: ""32"" becomes "32" with its
  // quotes.
  EXPECT_EQ(strings.at(10), "Vantrel\tList \"32\"");
  EXPECT_EQ(strings.at(15), "Can Not Read Record '%u' \n Stop Converting");
  EXPECT_EQ(strings.at(16), "caf\xE9");
  const auto& menu = script.resources->menus.at("#200");
  // The popup counts as one item and keeps its three entries as children, so the top level holds
  // just File and Help.
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].flags, UINT(MF_POPUP));
  ASSERT_EQ(menu.items[0].children.size(), 3u);
  EXPECT_EQ(menu.items[0].children[0].text, "&Export...\tCtrl+E");
  EXPECT_EQ(menu.items[0].children[0].id, 32771u);
  EXPECT_EQ(menu.items[0].children[1].flags, UINT(MF_SEPARATOR));
  EXPECT_EQ(menu.items[0].children[2].flags, UINT(MF_GRAYED));
  EXPECT_EQ(menu.items[0].children[2].id, UINT(0xE141));
  EXPECT_EQ(menu.items[1].flags, UINT(MF_HELP));
  const auto& keys = script.resources->accelerators.at("#300");
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].key, 'E');
  EXPECT_EQ(keys[0].flags, FVIRTKEY | FCONTROL | FNOINVERT);
  EXPECT_EQ(keys[1].key, VK_F1);
  // The caret form subtracts 64 from the letter: 'Q' is 81, which gives 17. Control is already
  // part of that character, so the flags below stay 0 and carry no FCONTROL.
  EXPECT_EQ(keys[2].key, 17);  // Ctrl+Q as a character
  EXPECT_EQ(keys[2].flags, 0);
  EXPECT_EQ(keys[3].key, 'a');
  const auto& version = script.resources->versions.at("#1");
  // Four version numbers are packed in pairs, the first of each pair in the high word: 3,2 gives
  // 0x00030002 and 1,0 gives 0x00010000.
  EXPECT_EQ(version.fileVersionMS, 0x00030002u);
  EXPECT_EQ(version.fileVersionLS, 0x00010000u);
  EXPECT_EQ(version.fileType, 1u);
  ASSERT_EQ(version.stringTables.size(), 1u);
  EXPECT_EQ(version.stringTables[0].values[0], (std::pair<std::string, std::string>{"ProductName", "VT32"}));
  // Translation values are kept as plain words. 1200 is 0x4B0, so the pair agrees with the block
  // name 040904b0 above.
  EXPECT_EQ(version.translations, (std::vector<WORD>{0x409, 1200}));
}

TEST(ResourceCompiler, ConditionalsAndCommentsAndDesignerBlocks) {
  // The block comment spans two lines, and the whole table stands on one line: statements are
  // split by tokens, not by line ends.
  auto script = compile(R"(// a comment
#define FEATURE 1
/* a block
   comment */
#ifdef FEATURE
STRINGTABLE BEGIN 3 "on" END
#endif
)");
  EXPECT_EQ(script.resources->strings.at(3), "on");
  // The text under #if 0 would be refused if it were parsed. FEATURE, defined in the script
  // before, must not carry over, or string 2 would be missing. The TEXTINCLUDE block has to pass
  // without an error.
  auto second = compile(R"(#if 0
this is not read
#else
STRINGTABLE BEGIN 1 "yes" END
#endif
#ifndef FEATURE
STRINGTABLE BEGIN 2 "no" END
#endif
1 TEXTINCLUDE
BEGIN
  "resource.h\0"
END
)");
  EXPECT_EQ(second.resources->strings.at(1), "yes");
  EXPECT_EQ(second.resources->strings.count(2), 1u);
}

TEST(ResourceCompiler, BitmapKeepsTheSizeItsFileDeclares) {
  // A 3 x 2 placeholder whose header is all there is: the size still comes through.
  std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/rc-logo-" + std::to_string(getpid()) + ".bmp";
  {
    // The 14-byte file header and 40-byte info header, little-endian: width 3 at offset 18, height
    // 2 at 22, 24 bits per pixel at 28. Bytes not listed are zero, and no pixel rows follow.
    unsigned char header[54] = {'B', 'M', 54, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
    // The stream lives in its own block so that it is closed, and the bytes are on disk, before
    // the compiler opens the file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  auto script = compile("#include \"ids.h\"\nIDB_LOGO BITMAP \"" + path + "\"\n");
  const win32::BitmapResource& b = script.resources->bitmaps.at("#400");
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(b.height, 2);
  EXPECT_EQ(b.bitsPerPixel, 24);
  // An embedded file must be among the dependencies, since the tool writes them into the make rule
  // that rebuilds the output when the bitmap changes.
  EXPECT_EQ(script.dependencies.back(), path);
  // At run time the placeholder is still a bitmap of that size.
  win32::registerResources(reinterpret_cast<HINSTANCE>(0x5000), script.resources);
  // The handle is a made-up number that is never dereferenced here; the same value has to be used
  // to register, load and unregister.
  HBITMAP bitmap = LoadBitmapA(reinterpret_cast<HINSTANCE>(0x5000), MAKEINTRESOURCEA(400));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  DeleteObject(bitmap);
  win32::unregisterResources(reinterpret_cast<HINSTANCE>(0x5000));
  unlink(path.c_str());
}

// Pairs each bad script with the line the error must name and a fragment of its message.
TEST(ResourceCompiler, RefusesWhatItDoesNotUnderstandWithTheLine) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 10, 10\n  SLIDER 2, 0, 0, 10, 10\nEND\n", 4, "control statement SLIDER"},
      {"\n\n1 RCDATA\nBEGIN\nEND\n", 3, "resource type RCDATA"},
      {"1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_FANCY\nBEGIN\nEND\n", 2, "unknown symbol 'WS_FANCY'"},
      {"STRINGTABLE\nBEGIN\n  1 \"open\n", 3, "closing quote"},
      {"1 MENU\nBEGIN\n  MENUITEM \"a\", 1\n", 3, "menu without its END"},
      {"#include \"missing.h\"\n", 1, "cannot read the included file"},
      {"1 DIALOG 0, 0, 10\nBEGIN\nEND\n", 2, "expected ',' but found 'BEGIN'"},
      {"#ifdef X\n1 STRINGTABLE\n", 2, "#if without #endif"},
  };
  for (const Case& c : cases) {
    // Both objects are new in each round, so an error left by one case can't satisfy the next.
    rc::CompiledScript script;
    rc::SourceError error;
    EXPECT_FALSE(rc::compileScriptText(c.script, VANTREL_TEST_DATA, script, error)) << c.script;
    EXPECT_EQ(error.line, c.line) << error.describe();
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.describe();
    EXPECT_NE(error.describe().find("(" + std::to_string(c.line) + "): error: "), std::string::npos);
  }
}

TEST(ResourceCompiler, GeneratedSourceRegistersTheSameResources) {
  // After C++ and then script escaping, the string's value is a"b\c? and the generated source has
  // to escape it once more.
  auto script = compile("STRINGTABLE BEGIN 7 \"a\\\"b\\\\c?\" END\n3 DIALOG 0,0,1,1 BEGIN PUSHBUTTON \"x\", 1, 0, 0, 1, 1 END\n");
  std::string source = rc::generatedSource(script, "register_probe", "probe.h");
  // The question mark is written as octal \077, which is 63, its character code. Escaped like this
  // it can't become part of a trigraph in the generated literal.
  EXPECT_NE(source.find("set->strings[7u] = \"a\\\"b\\\\c\\077\";"), std::string::npos) << source;
  EXPECT_NE(source.find("win32::registerResources(module, set);"), std::string::npos);
  EXPECT_NE(rc::generatedHeader("register_probe").find("void register_probe(HINSTANCE module = nullptr);"), std::string::npos);
}

TEST(ResourceCompiler, TheToolRefusesABadScriptWithItsLineAndWritesNothing) {
  std::string dir = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
  std::string base = dir + "/rc-tool-" + std::to_string(getpid());
  {
    std::ofstream out(base + ".rc");
    out << "STRINGTABLE\nBEGIN\nEND\n1 ACCELERATORS\nBEGIN\n  \"A\", 1, VIRTKEY, SUPER\nEND\n";
  }
  std::string tool = std::string(VANTREL_BINARY_DIR) + "/bin/vantrel_rc";
  // No dependency file is passed, and the shell sends the tool's error output to a file that is
  // read back below.
  std::string command = tool + " " + base + ".rc " + base + ".cpp " + base + ".h register_x 2>" + base + ".err";
  EXPECT_NE(system(command.c_str()), 0);
  std::ifstream err(base + ".err");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find(".rc(6): error: accelerator option 'SUPER'"), std::string::npos) << message;
  // The tool compiles before it opens an output, so a refused script leaves no source file behind.
  EXPECT_FALSE(std::ifstream(base + ".cpp").good());
  for (const char* ext : {".rc", ".err"}) unlink((base + ext).c_str());
}

TEST(ResourceCompiler, ToolBarKeepsItsButtonSizeAndCommandsInOrder) {
  auto script = compile("128 TOOLBAR DISCARDABLE 16, 15\nBEGIN\n  BUTTON 57600\n  SEPARATOR\n  BUTTON 57601\nEND\n");
  const win32::ToolBarResource& bar = script.resources->toolBars.at("#128");
  EXPECT_EQ(bar.buttonWidth, 16);
  EXPECT_EQ(bar.buttonHeight, 15);
  // A separator is stored as command 0, which keeps its place between the two buttons.
  EXPECT_EQ(bar.commands, (std::vector<UINT>{57600, 0, 57601}));
  std::string source = rc::generatedSource(script, "register_probe", "probe.h");
  EXPECT_NE(source.find("set->toolBars[\"#128\"] = win32::ToolBarResource{16, 15, {57600u, 0u, 57601u}};"), std::string::npos)
      << source;

  rc::CompiledScript refused;
  rc::SourceError error;
  EXPECT_FALSE(rc::compileScriptText("1 TOOLBAR 16, 15\nBEGIN\n  MENUITEM 5\nEND\n", VANTREL_TEST_DATA, refused, error));
  EXPECT_NE(error.describe().find("expected BUTTON or SEPARATOR"), std::string::npos) << error.describe();
}

// The temporary stream is destroyed at the end of its statement, so the file is complete when the
// path is returned and the tool can read it at once.
std::string writeScript(const std::string& base, const std::string& text) {
  std::ofstream(base) << text;
  return base;
}

TEST(ResourceCompiler, TwoScriptsOfOneModuleMayNotDefineTheSameResource) {
  std::string dir = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
  std::string base = dir + "/rc-clash-" + std::to_string(getpid());
  // The first two scripts share string 108 but have different dialogs; the third shares nothing
  // with the first. Both of these have a string table, so strings must clash by id and not by
  // table.
  std::string first = writeScript(base + "-shell.rc", "STRINGTABLE BEGIN 108 \"a\" END\n100 DIALOG 0,0,1,1 BEGIN END\n");
  std::string second = writeScript(base + "-lists.rc", "STRINGTABLE BEGIN 108 \"b\" 109 \"c\" END\n101 DIALOG 0,0,1,1 BEGIN END\n");
  std::string third = writeScript(base + "-tips.rc", "STRINGTABLE BEGIN 110 \"d\" END\n");
  std::string tool = std::string(VANTREL_BINARY_DIR) + "/bin/vantrel_rc --check-clashes " + base + ".stamp ";

  EXPECT_NE(system((tool + first + " " + second + " 2>" + base + ".err").c_str()), 0);
  std::ifstream err(base + ".err");
  std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  // The tool compares each script with those after it, so the names appear in command line order.
  EXPECT_NE(message.find(first + " and " + second + ": error: both define string 108"), std::string::npos) << message;
  EXPECT_EQ(message.find("dialog"), std::string::npos) << message;
  // The stamp is written after a check without clashes; after a refusal it must be absent, or the
  // build would take the check as done.
  EXPECT_FALSE(std::ifstream(base + ".stamp").good());

  EXPECT_EQ(system((tool + first + " " + third).c_str()), 0);
  EXPECT_TRUE(std::ifstream(base + ".stamp").good());
  for (const std::string& file : {first, second, third, base + ".err", base + ".stamp"}) unlink(file.c_str());
}

TEST(ResourceCompiler, EveryScriptRegisteredForOneModuleIsFound) {
  HINSTANCE module = reinterpret_cast<HINSTANCE>(0x5150);
  auto first = compile("STRINGTABLE BEGIN 108 \"first\" END\n");
  auto second = compile("STRINGTABLE BEGIN 109 \"second\" END\n");
  // The script name tells the sets of one module apart. These scripts are compiled from text, so
  // the test assigns the names itself.
  first.resources->script = "shell.rc";
  second.resources->script = "lists.rc";
  win32::registerResources(module, first.resources);
  win32::registerResources(module, second.resources);
  char text[32];
  // LoadStringA returns the length without the terminating null: 5 for "first".
  EXPECT_EQ(LoadStringA(module, 108, text, sizeof text), 5);
  EXPECT_STREQ(text, "first");
  EXPECT_EQ(LoadStringA(module, 109, text, sizeof text), 6);

  // The same script registered again replaces only its own set.
  auto again = compile("STRINGTABLE BEGIN 109 \"again\" END\n");
  again.resources->script = "lists.rc";
  win32::registerResources(module, again.resources);
  EXPECT_EQ(LoadStringA(module, 109, text, sizeof text), 5);
  EXPECT_STREQ(text, "again");
  // The set of shell.rc must survive the second registration of lists.rc.
  EXPECT_EQ(LoadStringA(module, 108, text, sizeof text), 5);
  win32::unregisterResources(module);
}

}  // namespace
