// The resource script grammar, one statement at a time.
#include "rc_parser.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "rc_symbols.h"
#include "windows.h"
#include "text_tools.h"

namespace rc {
namespace {

// A style expression's value: bits to set and, from NOT, bits to clear.
struct Bits {
  // Bits to switch on. They stay apart from the cleared bits until style() or number() joins the
  // two, because NOT may have to take a bit out of defaults that the expression itself does not
  // see.
  long long set = 0;
  // Bits to switch off, applied last, so a bit named on both sides ends up off.
  long long cleared = 0;
};

// A recursive descent parser over the finished token list. statement() finds the resource type and
// hands over to the code for that type, which reads the statement to its end and then stores the
// result in out_.resources. Errors travel as a thrown SourceError, so the methods in between need
// no error returns.
class Parser {
 public:
  // The tokens and the output are held by reference, so both must outlive the parser. The defines
  // are copied, because symbolValue() gives a nested parser a set that its own source does not
  // have.
  Parser(const ScriptSource& source, const std::string& directory, CompiledScript& out)
      : tokens_(source.tokens()), defines_(source.defines()), directory_(directory), out_(out) {}

  // Parsing stops at the first error. Resources stored before it stay in the output, so after a
  // false result the set may be partly filled.
  bool run(SourceError& error) {
    try {
      while (!atEnd()) statement();
      return true;
    } catch (const SourceError& e) {
      error = e;
      return false;
    }
  }

 private:
  // Tokens.
  const Token& peek(size_t ahead = 0) const { return tokens_[std::min(position_ + ahead, tokens_.size() - 1)]; }
  bool atEnd() const { return peek().kind == TokenKind::End; }
  // Returns the current token and steps past it, but stands still on the End token. The reference
  // points into the token list, which does not change while parsing, so callers may keep it while
  // they read on.
  const Token& next() {
    const Token& t = peek();
    if (!atEnd()) ++position_;
    return t;
  }
  // The error is placed at the next unread token unless one is passed. Callers that have already
  // consumed the offending token pass it, since peek() would then name the place after it.
  [[noreturn]] void fail(const std::string& message, const Token* at = nullptr) const {
    const Token& t = at ? *at : peek();
    throw SourceError{t.file, t.line, message};
  }
  // Script keywords match in upper or lower case, but the word given here must be in capitals. A
  // quoted "BEGIN" is a String token and does not match.
  bool isWord(const Token& t, const char* word) const { return t.kind == TokenKind::Identifier && win32::asciiUpper(t.text) == word; }
  bool isPunct(const Token& t, const char* p) const { return t.kind == TokenKind::Punctuation && t.text == p; }
  bool acceptPunct(const char* p) {
    if (!isPunct(peek(), p)) return false;
    next();
    return true;
  }
  void expectPunct(const char* p) {
    if (!acceptPunct(p)) fail(std::string("expected '") + p + "' but found " + describe(peek()));
  }
  std::string describe(const Token& t) const {
    switch (t.kind) {
      case TokenKind::End: return "the end of the script";
      case TokenKind::String: return "\"" + t.text + "\"";
      default: return "'" + t.text + "'";
    }
  }
  // BEGIN and { are equal, as are END and }, so a block opened with one spelling may be closed
  // with the other.
  bool isBegin(const Token& t) const { return isWord(t, "BEGIN") || isPunct(t, "{"); }
  bool isEnd(const Token& t) const { return isWord(t, "END") || isPunct(t, "}"); }
  void expectBegin() {
    if (!isBegin(peek())) fail("expected BEGIN but found " + describe(peek()));
    next();
  }
  std::string expectString() {
    if (peek().kind != TokenKind::String) fail("expected a string but found " + describe(peek()));
    return next().text;
  }

  // Symbols and expressions.
  bool symbolValue(const std::string& name, long long& value, int depth = 0) const {
    // The script's own definitions come first; the built-in names are asked when the script does
    // not define the name.
    auto it = defines_.find(name);
    if (it != defines_.end()) {
      if (depth > 16) return false;
      ScriptSource inner;
      SourceError ignored;
      // The definition's text is read as a tiny script of its own. Its End token is counted too,
      // so fewer than two tokens means that the name was defined without a value, and then it
      // gives no number.
      if (!inner.loadText(it->second, "", directory_, ignored) || inner.tokens().size() < 2) return false;
      // Definitions are numbers, names of other symbols or small expressions.
      Parser sub(inner, directory_, out_);
      // The inner source holds just the definition's text, so the script's defines are handed over
      // here. With A defined as 100 and B as (A + 1), evaluating B looks A up in this copy and
      // gives 101.
      sub.defines_ = defines_;
      try {
        Bits bits = sub.expression();
        value = bits.set & ~bits.cleared;
        // Tokens left over mean that the definition is more than one expression, such as "1 2",
        // and then it is not a number.
        return sub.atEnd();
      } catch (const SourceError&) {
        return false;
      }
    }
    return builtinSymbol(name, value);
  }

  // Reads one operand with the signs in front of it. A sign binds to that operand alone, so NOT A
  // | B clears A and sets B.
  Bits primary() {
    const Token& t = next();
    if (t.kind == TokenKind::Number) return Bits{t.number, 0};
    if (t.kind == TokenKind::Identifier) {
      if (win32::asciiUpper(t.text) == "NOT") {
        Bits inner = primary();
        // The operand's bits move to the cleared side: NOT 4 sets 0 and clears 4.
        return Bits{0, inner.set};
      }
      long long value;
      if (!symbolValue(t.text, value)) fail("unknown symbol '" + t.text + "'", &t);
      return Bits{value, 0};
    }
    if (isPunct(t, "(")) {
      // Parentheses keep both halves, so a NOT inside them still reaches the defaults of the
      // style.
      Bits inner = expression();
      expectPunct(")");
      return inner;
    }
    if (isPunct(t, "-")) {
      Bits inner = primary();
      return Bits{-inner.set, 0};
    }
    if (isPunct(t, "~")) {
      Bits inner = primary();
      return Bits{~inner.set, 0};
    }
    fail("expected a number but found " + describe(t), &t);
  }

  // Multiplication and division go from left to right in whole numbers: 7 / 2 * 2 is 3 * 2, which
  // gives 6.
  Bits product() {
    Bits left = primary();
    while (isPunct(peek(), "*") || isPunct(peek(), "/")) {
      bool times = next().text == "*";
      Bits right = primary();
      // Caught here as a script error, because dividing an integer by zero is undefined in C++.
      if (!times && right.set == 0) fail("division by zero");
      left.set = times ? left.set * right.set : left.set / right.set;
    }
    return left;
  }

  Bits sum() {
    Bits left = product();
    while (isPunct(peek(), "+") || isPunct(peek(), "-")) {
      bool plus = next().text == "+";
      Bits right = product();
      left.set = plus ? left.set + right.set : left.set - right.set;
      // Cleared bits are gathered beside the arithmetic, so NOT also works in a style whose parts
      // are joined with + in place of |.
      left.cleared |= right.cleared;
    }
    return left;
  }

  // The lowest level of the grammar. Unlike in C, | and & have equal rank and go from left to
  // right: 1 | 2 & 2 is (1 | 2) & 2, which gives 2, where C would give 3. Sums bind tighter, so 1
  // | 2 + 4 is 1 | 6.
  Bits expression() {
    Bits left = sum();
    while (isPunct(peek(), "|") || isPunct(peek(), "&")) {
      bool orOperator = next().text == "|";
      Bits right = sum();
      left.set = orOperator ? left.set | right.set : left.set & right.set;
      left.cleared |= right.cleared;
    }
    return left;
  }

  // Reads a plain value. There are no defaults here, so NOT can cancel just what the expression
  // itself sets: 3 | NOT 1 gives 2.
  long long number() {
    Bits bits = expression();
    return bits.set & ~bits.cleared;
  }

  // Reads a style on top of the statement's defaults. With defaults 0x50020000 and the script text
  // NOT WS_GROUP (0x00020000), nothing is set, one bit is cleared and the result is 0x50000000.
  // Pass 0 where the script's value is to replace the defaults.
  DWORD style(DWORD defaults) {
    Bits bits = expression();
    return static_cast<DWORD>((defaults | bits.set) & ~bits.cleared);
  }

  // A resource's name: a number or a defined symbol gives "#n", any other word is a name.
  std::string resourceName() {
    // The word is looked up before it is consumed, since a word without a value is not an error
    // here but a name. Names are stored in capitals, which makes them independent of the script's
    // spelling.
    const Token& t = peek();
    if (t.kind == TokenKind::String) return win32::asciiUpper(next().text);
    if (t.kind == TokenKind::Identifier) {
      long long value;
      if (symbolValue(t.text, value)) {
        next();
        // Numeric names are cut to 16 bits, the width of a Windows resource number: 100 gives
        // "#100", and so does 65636.
        return "#" + std::to_string(value & 0xFFFF);
      }
      return win32::asciiUpper(next().text);
    }
    if (t.kind == TokenKind::Number) return "#" + std::to_string(next().number & 0xFFFF);
    fail("expected a resource name but found " + describe(t));
  }

  // Memory options of the old 16-bit compiler, accepted and ignored.
  void skipMemoryOptions() {
    static const char* kOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL", "SHARED", "NONSHARED"};
    for (;;) {
      // The options may come in any order and number, so the list is gone through again until a
      // whole pass finds none of them.
      bool skipped = false;
      for (const char* option : kOptions)
        if (isWord(peek(), option)) {
          next();
          skipped = true;
        }
      if (!skipped) return;
    }
  }

  // Skips a block without understanding its contents. Nested blocks are counted, so an inner END
  // does not finish the outer block.
  void skipBlock() {
    expectBegin();
    int depth = 1;
    while (depth > 0) {
      // next() stands still on the End token, so without this check an unclosed block would keep
      // the loop running for ever.
      if (atEnd()) fail("block without its END");
      const Token& t = next();
      if (isBegin(t)) ++depth;
      else if (isEnd(t)) --depth;
    }
  }

  // Loads a file that the script embeds and records it as a dependency. Relative names start at
  // the directory given to the parser, also when the statement stands in an included script from
  // another directory. With directory "res", the name "bmp\a.bmp" becomes "res/bmp/a.bmp".
  std::string readFileResource(const std::string& file, std::vector<uint8_t>& bytes, const Token& at) {
    std::string path = file;
    if (path.empty() || path[0] != '/') path = directory_ + "/" + file;
    for (char& c : path)
      if (c == '\\') c = '/';
    std::ifstream in(path, std::ios::binary);
    // The message shows the name as the script spells it, at the token that holds it.
    if (!in) fail("cannot read \"" + file + "\"", &at);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    out_.dependencies.push_back(path);
    return path;
  }

  // Statements.
  void statement() {
    // STRINGTABLE and LANGUAGE are tested first because they have no resource name in front.
    // Otherwise resourceName() would take the keyword itself as a name.
    const Token& first = peek();
    if (isWord(first, "STRINGTABLE")) {
      next();
      stringTable();
      return;
    }
    if (isWord(first, "LANGUAGE")) {
      next();
      // Both language numbers are parsed so that a malformed line is still refused, but their
      // values are not kept.
      number();
      expectPunct(",");
      number();
      return;
    }
    std::string name = resourceName();
    const Token& type = peek();
    if (type.kind != TokenKind::Identifier) fail("expected a resource type after " + name + " but found " + describe(type));
    std::string kind = win32::asciiUpper(next().text);
    if (kind == "DIALOG" || kind == "DIALOGEX") dialog(name, kind == "DIALOGEX");
    else if (kind == "MENU") menu(name);
    else if (kind == "ACCELERATORS") accelerators(name);
    else if (kind == "BITMAP") bitmap(name, type);
    else if (kind == "TOOLBAR") toolBar(name);
    else if (kind == "ICON" || kind == "CURSOR") {
      skipMemoryOptions();
      // Remembered before expectString() consumes it, so that a file that cannot be read is
      // reported at its name.
      const Token& at = peek();
      std::vector<uint8_t> bytes;
      readFileResource(expectString(), bytes, at);
      (kind == "ICON" ? out_.resources->icons : out_.resources->cursors)[name] = bytes;
    } else if (kind == "VERSIONINFO") versionInfo(name);
    else if (kind == "TEXTINCLUDE" || kind == "DESIGNINFO" || kind == "GUIDELINES") {
      skipMemoryOptions();
      skipBlock();
    } else {
      fail("resource type " + kind + " is not understood", &type);
    }
  }

  // Reads pairs of a number and a string. The strings of all tables go into one map, so a number
  // must be unique across the whole script and not just within its table.
  void stringTable() {
    skipMemoryOptions();
    while (!isBegin(peek()) && !atEnd()) {
      if (isWord(peek(), "LANGUAGE")) {
        next();
        number();
        expectPunct(",");
        number();
      } else {
        // Other words and numbers before BEGIN are passed over without a check. If BEGIN does not
        // come at all, the loop ends at the End token and expectBegin() reports it.
        next();
      }
    }
    expectBegin();
    while (!isEnd(peek())) {
      if (atEnd()) fail("STRINGTABLE without its END");
      const Token& at = peek();
      long long id = number();
      // The comma between number and text is optional.
      acceptPunct(",");
      std::string text = expectString();
      // Checked before storing, because the assignment below would silently replace the earlier
      // text.
      if (out_.resources->strings.count(static_cast<UINT>(id))) fail("string " + std::to_string(id) + " is defined twice", &at);
      out_.resources->strings[static_cast<UINT>(id)] = text;
    }
    next();
  }

  // Reads position and size, then the optional statements in any order up to BEGIN, then the
  // controls. The final style is worked out after the optional statements, since it depends on
  // which of them were present.
  void dialog(const std::string& name, bool extended) {
    skipMemoryOptions();
    win32::DialogTemplate d;
    d.extended = extended;
    d.x = static_cast<short>(number());
    expectPunct(",");
    d.y = static_cast<short>(number());
    expectPunct(",");
    d.cx = static_cast<short>(number());
    expectPunct(",");
    d.cy = static_cast<short>(number());
    if (acceptPunct(",")) number();  // help id
    bool styleGiven = false;
    DWORD dialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
    while (!isBegin(peek())) {
      const Token& t = next();
      std::string word = win32::asciiUpper(t.text);
      if (t.kind != TokenKind::Identifier) fail("expected a dialog statement or BEGIN but found " + describe(t), &t);
      if (word == "STYLE") {
        // A given STYLE replaces the dialog's default style as a whole, unlike the style of a
        // control, which is added to its defaults.
        dialogStyle = style(0);
        styleGiven = true;
      } else if (word == "EXSTYLE") {
        d.exStyle = style(0);
      } else if (word == "CAPTION") {
        d.caption = expectString();
      } else if (word == "FONT") {
        d.pointSize = static_cast<WORD>(number());
        expectPunct(",");
        d.fontName = expectString();
        // Weight, italic and charset can be left off from the right: a later one can be given only
        // when those before it are there.
        if (acceptPunct(",")) {
          d.weight = static_cast<WORD>(number());
          if (acceptPunct(",")) {
            d.italic = static_cast<BYTE>(number());
            if (acceptPunct(",")) d.charset = static_cast<BYTE>(number());
          }
        }
      } else if (word == "MENU") {
        d.menuName = resourceName();
      } else if (word == "CLASS") {
        // A quoted class keeps its spelling. An unquoted one goes through resourceName() and
        // becomes "#n" or a name in capitals.
        d.className = peek().kind == TokenKind::String ? expectString() : resourceName();
      } else if (word == "LANGUAGE") {
        number();
        expectPunct(",");
        number();
      } else if (word == "CHARACTERISTICS" || word == "VERSION") {
        number();
      } else {
        fail("dialog statement " + t.text + " is not understood", &t);
      }
    }
    // A caption brings the title bar with it, but a script that gives its own STYLE has to ask for
    // WS_CAPTION itself.
    if (!d.caption.empty() && !styleGiven) dialogStyle |= WS_CAPTION;
    // DS_SETFONT tells Windows that font data is part of the dialog template, so it follows from
    // the FONT statement whether or not STYLE names it.
    if (!d.fontName.empty()) dialogStyle |= DS_SETFONT;
    d.style = dialogStyle;
    expectBegin();
    while (!isEnd(peek())) {
      if (atEnd()) fail("dialog without its END");
      d.items.push_back(control(extended));
    }
    next();
    if (out_.resources->dialogs.count(name)) fail("dialog " + name + " is defined twice");
    out_.resources->dialogs[name] = d;
  }

  // A control's text is a string or a resource number written as "#n", as an icon needs. An
  // unquoted word must have a value here: number() refuses an unknown one, where resourceName()
  // would accept it as a name.
  std::string controlText() {
    const Token& t = peek();
    if (t.kind == TokenKind::String) return next().text;
    return "#" + std::to_string(number() & 0xFFFF);
  }

  // Reads x, y and, if wanted, cx, cy. ICON leaves the size out because it is optional there.
  void position(win32::DialogItemTemplate& item, bool withSize = true) {
    item.x = static_cast<short>(number());
    expectPunct(",");
    item.y = static_cast<short>(number());
    if (!withSize) return;
    expectPunct(",");
    item.cx = static_cast<short>(number());
    expectPunct(",");
    item.cy = static_cast<short>(number());
  }

  // The tail of a control statement: [, style [, exstyle [, helpid]]].
  void optionalStyles(win32::DialogItemTemplate& item, DWORD defaults, bool extended) {
    // Set first, so that a statement which ends here keeps its defaults. The parts that follow can
    // be left off from the right.
    item.style = defaults;
    if (!acceptPunct(",")) return;
    item.style = style(defaults);
    if (!acceptPunct(",")) return;
    item.exStyle = style(0);
    // Help numbers belong to DIALOGEX. In a plain DIALOG the comma stays unread, and control()
    // then refuses it as the start of the next statement.
    if (extended && acceptPunct(",")) item.helpId = static_cast<DWORD>(number());
  }

  // Reads one control statement. The keyword decides the order of the fields: the first table has
  // text, id, position; the second has no text; ICON has an optional size; CONTROL names its class
  // and puts the style before the position.
  win32::DialogItemTemplate control(bool extended) {
    struct TextControl {
      const char* keyword;
      const char* className;
      DWORD style;
    };
    static const TextControl kTextControls[] = {
        {"LTEXT", "Static", SS_LEFT | WS_GROUP},
        {"RTEXT", "Static", SS_RIGHT | WS_GROUP},
        {"CTEXT", "Static", SS_CENTER | WS_GROUP},
        {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP},
        {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
        {"PUSHBOX", "Button", BS_PUSHBOX | WS_TABSTOP},
        {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP},
        {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
        {"STATE3", "Button", BS_3STATE | WS_TABSTOP},
        {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP},
        {"RADIOBUTTON", "Button", BS_RADIOBUTTON},
        {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON},
        {"GROUPBOX", "Button", BS_GROUPBOX},
    };
    static const TextControl kPlainControls[] = {
        {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP},
        {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER},
        {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP},
        {"SCROLLBAR", "ScrollBar", SBS_HORZ},
    };
    // Added to the defaults of every control, so a script has to write NOT WS_VISIBLE to get a
    // hidden one.
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    const Token& t = next();
    if (t.kind != TokenKind::Identifier) fail("expected a control statement but found " + describe(t), &t);
    std::string word = win32::asciiUpper(t.text);
    win32::DialogItemTemplate item;
    for (const TextControl& c : kTextControls) {
      if (word != c.keyword) continue;
      item.className = c.className;
      item.text = controlText();
      expectPunct(",");
      item.id = static_cast<int>(number());
      expectPunct(",");
      position(item);
      optionalStyles(item, kChild | c.style, extended);
      return item;
    }
    for (const TextControl& c : kPlainControls) {
      if (word != c.keyword) continue;
      item.className = c.className;
      item.id = static_cast<int>(number());
      expectPunct(",");
      position(item);
      optionalStyles(item, kChild | c.style, extended);
      return item;
    }
    if (word == "ICON") {
      item.className = "Static";
      item.text = controlText();
      expectPunct(",");
      item.id = static_cast<int>(number());
      expectPunct(",");
      position(item, false);
      item.style = kChild | SS_ICON;
      // The size is given as a pair or not at all. Styles can follow only after a size, since the
      // first number behind this comma is taken as the width.
      if (acceptPunct(",")) {
        item.cx = static_cast<short>(number());
        expectPunct(",");
        item.cy = static_cast<short>(number());
        optionalStyles(item, kChild | SS_ICON, extended);
      }
      return item;
    }
    if (word == "CONTROL") {
      item.text = controlText();
      expectPunct(",");
      item.id = static_cast<int>(number());
      expectPunct(",");
      const Token& classToken = next();
      if (classToken.kind == TokenKind::String) {
        item.className = classToken.text;
      } else if (classToken.kind == TokenKind::Identifier && !builtinClassName(win32::asciiUpper(classToken.text)).empty()) {
        item.className = builtinClassName(win32::asciiUpper(classToken.text));
      } else {
        fail("expected a control class but found " + describe(classToken), &classToken);
      }
      expectPunct(",");
      // CONTROL starts from child and visible alone. The extra defaults of the keyword statements,
      // such as WS_TABSTOP for PUSHBUTTON, are not added, so the script has to list them.
      item.style = style(kChild);
      expectPunct(",");
      position(item);
      if (acceptPunct(",")) {
        item.exStyle = style(0);
        if (extended && acceptPunct(",")) item.helpId = static_cast<DWORD>(number());
      }
      return item;
    }
    fail("control statement " + t.text + " is not understood", &t);
  }

  // Reads one block of menu entries from BEGIN to END and calls itself for each POPUP, so the
  // nesting of the script becomes the nesting of the children.
  std::vector<win32::MenuTemplateItem> menuItems() {
    expectBegin();
    std::vector<win32::MenuTemplateItem> items;
    while (!isEnd(peek())) {
      if (atEnd()) fail("menu without its END");
      const Token& t = next();
      win32::MenuTemplateItem item;
      if (isWord(t, "MENUITEM")) {
        if (isWord(peek(), "SEPARATOR")) {
          next();
          item.flags = MF_SEPARATOR;
          items.push_back(item);
          // A separator has neither text nor command, so it skips the option loop.
          continue;
        }
        item.text = expectString();
        expectPunct(",");
        item.id = static_cast<UINT>(number());
      } else if (isWord(t, "POPUP")) {
        item.text = expectString();
        item.flags = MF_POPUP;
      } else {
        fail("menu statement " + describe(t) + " is not understood", &t);
      }
      // Options: CHECKED, GRAYED, INACTIVE, HELP, MENUBARBREAK, MENUBREAK, separated by commas or blanks.
      for (;;) {
        // The comma is optional before an option, which allows both "100, GRAYED" and "100
        // GRAYED".
        acceptPunct(",");
        const Token& option = peek();
        UINT flag = 0;
        if (isWord(option, "CHECKED")) flag = MF_CHECKED;
        else if (isWord(option, "GRAYED")) flag = MF_GRAYED;
        else if (isWord(option, "INACTIVE")) flag = MF_DISABLED;
        else if (isWord(option, "HELP")) flag = MF_HELP;
        else if (isWord(option, "MENUBARBREAK")) flag = MF_MENUBARBREAK;
        else if (isWord(option, "MENUBREAK")) flag = MF_MENUBREAK;
        else break;
        next();
        item.flags |= flag;
      }
      // Done after the options, because the words of a POPUP stand between its text and the BEGIN
      // of its block.
      if (item.flags & MF_POPUP) item.children = menuItems();
      items.push_back(item);
    }
    next();
    return items;
  }

  void menu(const std::string& name) {
    skipMemoryOptions();
    win32::MenuTemplate m;
    m.items = menuItems();
    out_.resources->menus[name] = m;
  }

  // The key comes first in the script and the options after it, so whether a letter means a
  // character or a virtual key is settled at the end of the line.
  void accelerators(const std::string& name) {
    skipMemoryOptions();
    expectBegin();
    std::vector<win32::AcceleratorEntry> entries;
    while (!isEnd(peek())) {
      if (atEnd()) fail("ACCELERATORS without its END");
      const Token& eventToken = peek();
      win32::AcceleratorEntry entry;
      bool character = eventToken.kind == TokenKind::String;
      std::string event;
      if (character) {
        event = next().text;
        // "^C" stands for a control character: 'C' is 67 and '@' is 64, which gives 3. toupper
        // makes "^c" the same.
        if (event.size() == 2 && event[0] == '^') entry.key = static_cast<WORD>(toupper(event[1]) - '@');
        else if (event.size() == 1) entry.key = static_cast<unsigned char>(event[0]);
        else fail("accelerator key \"" + event + "\" is not one character", &eventToken);
      } else {
        entry.key = static_cast<WORD>(number());
      }
      expectPunct(",");
      entry.command = static_cast<WORD>(number());
      bool virtualKey = false;
      while (acceptPunct(",")) {
        const Token& option = next();
        std::string word = win32::asciiUpper(option.text);
        // VIRTKEY and ASCII exclude each other, and the last one on the line counts. Without
        // either, the key is a character code.
        if (word == "VIRTKEY") virtualKey = true;
        else if (word == "ASCII") virtualKey = false;
        else if (word == "NOINVERT") entry.flags |= FNOINVERT;
        else if (word == "ALT") entry.flags |= FALT;
        else if (word == "SHIFT") entry.flags |= FSHIFT;
        else if (word == "CONTROL") entry.flags |= FCONTROL;
        else fail("accelerator option " + describe(option) + " is not understood", &option);
      }
      if (virtualKey) {
        entry.flags |= FVIRTKEY;
        // Virtual key codes of letters are those of the capitals, so "a" is stored as 65 in place
        // of 97.
        if (character && event.size() == 1) entry.key = static_cast<WORD>(toupper(static_cast<unsigned char>(event[0])));
      }
      entries.push_back(entry);
    }
    next();
    out_.resources->accelerators[name] = entries;
  }

  // BUTTON <command> and SEPARATOR lines after the size of one button's picture.
  void toolBar(const std::string& name) {
    skipMemoryOptions();
    win32::ToolBarResource bar;
    bar.buttonWidth = static_cast<int>(number());
    expectPunct(",");
    bar.buttonHeight = static_cast<int>(number());
    if (bar.buttonWidth <= 0 || bar.buttonHeight <= 0) fail("TOOLBAR " + name + " needs a button size above 0");
    expectBegin();
    while (!isEnd(peek())) {
      if (atEnd()) fail("TOOLBAR without its END");
      const Token& t = next();
      // A separator takes a place in the list as command 0, which keeps the buttons in the order
      // of the script.
      if (isWord(t, "SEPARATOR")) bar.commands.push_back(0);
      else if (isWord(t, "BUTTON")) bar.commands.push_back(static_cast<UINT>(number()));
      else fail("expected BUTTON or SEPARATOR in TOOLBAR " + name + " but found " + describe(t), &t);
    }
    next();
    out_.resources->toolBars[name] = bar;
  }

  // Keeps the whole file and reads the picture's size out of its header. The header's own length,
  // at offset 14, tells the two layouts apart.
  void bitmap(const std::string& name, const Token& at) {
    skipMemoryOptions();
    const Token& fileToken = peek();
    std::string file = expectString();
    win32::BitmapResource b;
    readFileResource(file, b.file, fileToken);
    // The size comes from the file's header, whatever its picture.
    if (b.file.size() < 26 || b.file[0] != 'B' || b.file[1] != 'M') fail("\"" + file + "\" is not a .bmp file", &fileToken);
    // Puts four bytes together with the lowest first, so 80 02 00 00 (hex) gives 0x280, which is
    // 640. The top byte is widened to unsigned before the shift, because a shift into the sign bit
    // of an int is to be avoided.
    auto read32 = [&](size_t at) { return static_cast<int32_t>(b.file[at] | b.file[at + 1] << 8 | b.file[at + 2] << 16 | uint32_t(b.file[at + 3]) << 24); };
    uint32_t header = static_cast<uint32_t>(read32(14));
    // The 12-byte core header has 16-bit sizes. The 26 bytes checked above are the 14 of the file
    // header and these 12.
    if (header == 12) {
      b.width = b.file[18] | b.file[19] << 8;
      b.height = b.file[20] | b.file[21] << 8;
      b.bitsPerPixel = b.file[24] | b.file[25] << 8;
    } else {
      // The longer header keeps its bit depth in bytes 28 and 29, beyond what the first check
      // covers.
      if (b.file.size() < 30) fail("\"" + file + "\" is too short for a bitmap", &fileToken);
      b.width = read32(18);
      // A negative height marks a bitmap stored from the top row down; the size itself is the
      // positive number.
      b.height = std::abs(read32(22));
      b.bitsPerPixel = b.file[28] | b.file[29] << 8;
    }
    (void)at;
    out_.resources->bitmaps[name] = b;
  }

  void versionInfo(const std::string& name) {
    win32::VersionResource v;
    // Packs up to four version parts into two words, missing parts being 0. "1,2,3,4" gives high
    // 0x00010002 and low 0x00030004; "1,2" gives the same high and low 0.
    auto pair = [&](DWORD& high, DWORD& low) {
      long long parts[4] = {0, 0, 0, 0};
      parts[0] = number();
      for (int i = 1; i < 4 && acceptPunct(","); ++i) parts[i] = number();
      high = static_cast<DWORD>((parts[0] & 0xFFFF) << 16 | (parts[1] & 0xFFFF));
      low = static_cast<DWORD>((parts[2] & 0xFFFF) << 16 | (parts[3] & 0xFFFF));
    };
    while (!isBegin(peek())) {
      const Token& t = next();
      std::string word = win32::asciiUpper(t.text);
      if (word == "FILEVERSION") pair(v.fileVersionMS, v.fileVersionLS);
      else if (word == "PRODUCTVERSION") pair(v.productVersionMS, v.productVersionLS);
      else if (word == "FILEFLAGSMASK") v.fileFlagsMask = static_cast<DWORD>(number());
      else if (word == "FILEFLAGS") v.fileFlags = static_cast<DWORD>(number());
      else if (word == "FILEOS") v.fileOS = static_cast<DWORD>(number());
      else if (word == "FILETYPE") v.fileType = static_cast<DWORD>(number());
      else if (word == "FILESUBTYPE") v.fileSubtype = static_cast<DWORD>(number());
      else fail("VERSIONINFO statement " + describe(t) + " is not understood", &t);
    }
    expectBegin();
    while (!isEnd(peek())) {
      // A script that ends too early needs no check of its own in these loops: next() then returns
      // the End token, which is not the expected keyword and is refused.
      const Token& block = next();
      if (!isWord(block, "BLOCK")) fail("expected BLOCK but found " + describe(block), &block);
      std::string kind = expectString();
      expectBegin();
      if (kind == "StringFileInfo") {
        while (!isEnd(peek())) {
          const Token& inner = next();
          if (!isWord(inner, "BLOCK")) fail("expected BLOCK but found " + describe(inner), &inner);
          win32::VersionResource::StringTable table;
          table.language = expectString();
          expectBegin();
          while (!isEnd(peek())) {
            const Token& value = next();
            if (!isWord(value, "VALUE")) fail("expected VALUE but found " + describe(value), &value);
            std::string key = expectString();
            expectPunct(",");
            table.values.emplace_back(key, expectString());
          }
          next();
          v.stringTables.push_back(table);
        }
      } else if (kind == "VarFileInfo") {
        while (!isEnd(peek())) {
          const Token& value = next();
          if (!isWord(value, "VALUE")) fail("expected VALUE but found " + describe(value), &value);
          // The name of the value is read past; the numbers behind it are added in the script's
          // order, whatever the name.
          expectString();
          while (acceptPunct(",")) v.translations.push_back(static_cast<WORD>(number()));
        }
      } else {
        fail("version block \"" + kind + "\" is not understood", &block);
      }
      // Closes the block whose contents were read above, for both kinds. The END of an inner
      // string table was consumed in its own loop.
      next();
    }
    next();
    out_.resources->versions[name] = v;
  }

  const std::vector<Token>& tokens_;
  // The defines as they stand after the whole script has been read, so a name that is defined
  // twice has its last value in every statement.
  std::map<std::string, std::string> defines_;
  std::string directory_;
  CompiledScript& out_;
  size_t position_ = 0;
};

}  // namespace

// Reads and preprocesses the whole script first and parses afterwards. The result goes into the
// resource set that the output already holds, which is not emptied here.
bool compileScript(const std::string& path, CompiledScript& out, SourceError& error) {
  ScriptSource source;
  if (!source.load(path, error)) return false;
  size_t slash = path.find_last_of('/');
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash);
  // Set before parsing, because the parser appends the embedded files to this list.
  out.dependencies = source.files();
  out.resources->script = slash == std::string::npos ? path : path.substr(slash + 1);
  Parser parser(source, directory, out);
  return parser.run(error);
}

// The name "script" stands in for a file name, both in error messages and in the resource set.
bool compileScriptText(const std::string& text, const std::string& directory, CompiledScript& out, SourceError& error) {
  ScriptSource source;
  if (!source.loadText(text, "script", directory, error)) return false;
  out.dependencies = source.files();
  out.resources->script = "script";
  Parser parser(source, directory, out);
  return parser.run(error);
}

namespace {

// Works on maps with different key types: the stream prints the number of a string and the name of
// a dialog alike.
template <typename Map>
void addClashes(const char* kind, const Map& first, const Map& second, std::vector<std::string>& out) {
  for (const auto& entry : first)
    if (second.count(entry.first)) {
      std::ostringstream name;
      name << kind << " " << entry.first;
      out.push_back(name.str());
    }
}

}  // namespace

// Resources of different kinds may share a name, so each map is compared with its counterpart
// alone: dialog #100 and menu #100 do not clash.
std::vector<std::string> resourceClashes(const win32::ResourceSet& first, const win32::ResourceSet& second) {
  std::vector<std::string> clashes;
  addClashes("dialog", first.dialogs, second.dialogs, clashes);
  addClashes("menu", first.menus, second.menus, clashes);
  addClashes("accelerator table", first.accelerators, second.accelerators, clashes);
  addClashes("bitmap", first.bitmaps, second.bitmaps, clashes);
  addClashes("icon", first.icons, second.icons, clashes);
  addClashes("cursor", first.cursors, second.cursors, clashes);
  addClashes("string", first.strings, second.strings, clashes);
  addClashes("version", first.versions, second.versions, clashes);
  addClashes("tool bar", first.toolBars, second.toolBars, clashes);
  return clashes;
}

}  // namespace rc
