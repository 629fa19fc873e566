// Resource script reading: preprocessing and tokens.
#include "rc_source.h"
#include "text_tools.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace rc {
namespace {

// Blanks, and the carriage return a script with CRLF line ends leaves at the end of a line.
constexpr std::string_view kLineBlanks = " \t\r";

// Includes of these files are passed over without looking for them on disk. The list is in lower
// case because it is compared with the lowered base name, so "Windows.h" matches as well.
const char* const kKnownHeaders[] = {"windows.h", "winres.h", "afxres.h", "commctrl.h", "richedit.h", "winuser.h",
                                     "winresrc.h", "afxres.rc", "dlgs.h", "winver.h", "ntverp.h"};

// Binary mode leaves carriage returns in the text; trimming with kLineBlanks and the tokenizer's
// blank test deal with them.
bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Accepts both kinds of slash, since scripts may write includes with backslashes. A bare file name
// gives ".".
std::string directoryOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Removes comments, keeping line breaks so that line numbers stay right.
std::string stripComments(const std::string& text) {
  std::string out;
  // The string state keeps text such as "a // b" whole, because comment marks inside quotes are
  // ordinary characters.
  bool inString = false, inBlock = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inBlock) {
      if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
        inBlock = false;
        ++i;
      } else if (c == '\n') {
        out += '\n';
      }
      continue;
    }
    if (inString) {
      out += c;
      if (c == '"') {
        // A doubled quote stands for one quote inside the string and does not end it. Both
        // characters are copied, since tokenize() turns them into one later.
        if (i + 1 < text.size() && text[i + 1] == '"') out += text[++i];
        else inString = false;
      } else if (c == '\\' && i + 1 < text.size()) {
        // The character after a backslash is copied unseen, so that \" does not end the string.
        out += text[++i];
      } else if (c == '\n') {
        // A string left open ends with its line, so one missing quote does not hide the comments
        // of the lines below. tokenize() reports the missing quote.
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
      out += c;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      // The inner loop stopped on the line break, which the outer loop then steps over, so it is
      // written here.
      out += '\n';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      inBlock = true;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

bool isIdentifierStart(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentifierChar(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string SourceError::describe() const { return file + "(" + std::to_string(line) + "): error: " + message; }

bool ScriptSource::load(const std::string& path, SourceError& error) {
  std::string text;
  if (!readFile(path, text)) {
    error = SourceError{path, 0, "cannot read the script"};
    return false;
  }
  return read(text, path, directoryOf(path), 0, error);
}

// The name serves messages and the list of files; the text itself is not looked up on disk. The
// parser also uses this to split the text of a single definition into tokens.
bool ScriptSource::loadText(const std::string& text, const std::string& name, const std::string& directory, SourceError& error) {
  return read(text, name, directory, 0, error);
}

// Understands a small set of conditions: a number, a symbol or "defined", with ! in front. Returns
// false when the condition cannot be read, which is separate from the condition's own result in
// "value".
bool ScriptSource::evaluateCondition(const std::string& expression, const std::string& file, int line, SourceError& error, bool& value) {
  std::string e = win32::trimmed(expression, kLineBlanks);
  bool negate = false;
  while (!e.empty() && e[0] == '!') {
    // Each ! flips the sign once, so two of them cancel out. It is applied at the end, after the
    // rest has been evaluated.
    negate = !negate;
    e = win32::trimmed(e.substr(1), kLineBlanks);
  }
  if (e.rfind("defined", 0) == 0) {
    std::string name = win32::trimmed(e.substr(7), kLineBlanks);
    if (!name.empty() && name.front() == '(' && name.back() == ')') name = win32::trimmed(name.substr(1, name.size() - 2), kLineBlanks);
    value = defines_.count(name) != 0;
  } else if (!e.empty() && isdigit(static_cast<unsigned char>(e[0]))) {
    value = std::stoll(e, nullptr, 0) != 0;
  } else if (defines_.count(e)) {
    const std::string& definition = defines_[e];
    // The definition is read as a number in C notation: 0x10 counts as true, while 0 or a name
    // defined without a value counts as false.
    value = !definition.empty() && std::strtoll(definition.c_str(), nullptr, 0) != 0;
  } else if (!e.empty() && isIdentifierStart(e[0]) && e.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789") == std::string::npos) {
    // A name that is not defined counts as 0, as in C. The character test keeps this to plain
    // names, so an undefined VER in "VER > 4" is refused in the branch below.
    value = false;
  } else {
    error = SourceError{file, line, "condition not understood: " + expression};
    return false;
  }
  if (negate) value = !value;
  return true;
}

// Goes through one file line by line, carrying out directives and splitting the other lines into
// tokens. It calls itself for includes. Defines and tokens are shared by all levels, so an
// included file's tokens land at the place of its #include; the open conditionals belong to one
// file.
bool ScriptSource::read(const std::string& raw, const std::string& name, const std::string& directory, int depth, SourceError& error) {
  // Stops files that include each other in a circle.
  if (depth > 16) {
    error = SourceError{name, 0, "includes nest too deeply"};
    return false;
  }
  files_.push_back(name);
  std::string text = stripComments(raw);
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Each open conditional: whether its current branch is taken, whether one was taken.
  struct Conditional {
    bool active;
    // Remembers that some branch has matched, so that later #elif and #else branches stay out. For
    // #if 0, #elif 1, #else this goes from false to true at the #elif, and the #else is skipped.
    bool taken;
    // Whether the surrounding code is active. Inside a skipped branch no inner branch can become
    // active, whatever its condition.
    bool parentActive;
  };
  std::vector<Conditional> conditionals;
  auto active = [&] { return conditionals.empty() || conditionals.back().active; };
  while (std::getline(lines, line)) {
    ++number;
    std::string trimmed = win32::trimmed(line, kLineBlanks);
    if (!trimmed.empty() && trimmed[0] == '#') {
      std::string directive = win32::trimmed(trimmed.substr(1), kLineBlanks);
      size_t split = 0;
      while (split < directive.size() && isIdentifierChar(directive[split])) ++split;
      std::string keyword = directive.substr(0, split), rest = win32::trimmed(directive.substr(split), kLineBlanks);
      if (keyword == "ifdef" || keyword == "ifndef" || keyword == "if") {
        bool value = false;
        if (keyword == "if") {
          // Conditions in skipped code are not evaluated, so one that this reader does not
          // understand does no harm there.
          if (active() && !evaluateCondition(rest, name, number, error, value)) return false;
        } else {
          value = defines_.count(rest) != 0;
          if (keyword == "ifndef") value = !value;
        }
        bool parent = active();
        conditionals.push_back(Conditional{parent && value, value, parent});
      } else if (keyword == "elif") {
        if (conditionals.empty()) {
          error = SourceError{name, number, "#elif without #if"};
          return false;
        }
        Conditional& c = conditionals.back();
        bool value = false;
        // Evaluated only while the outcome still matters: the surroundings are active and no
        // earlier branch was taken.
        if (c.parentActive && !c.taken && !evaluateCondition(rest, name, number, error, value)) return false;
        c.active = c.parentActive && !c.taken && value;
        c.taken = c.taken || value;
      } else if (keyword == "else") {
        if (conditionals.empty()) {
          error = SourceError{name, number, "#else without #if"};
          return false;
        }
        Conditional& c = conditionals.back();
        c.active = c.parentActive && !c.taken;
        // Set even when the branch is skipped, so nothing after the #else can become active.
        c.taken = true;
      } else if (keyword == "endif") {
        if (conditionals.empty()) {
          error = SourceError{name, number, "#endif without #if"};
          return false;
        }
        conditionals.pop_back();
      } else if (!active()) {
        continue;
      } else if (keyword == "define") {
        size_t end = 0;
        while (end < rest.size() && isIdentifierChar(rest[end])) ++end;
        if (end == 0) {
          error = SourceError{name, number, "#define without a name"};
          return false;
        }
        // The value is kept as text and worked out when it is used, so it may name symbols that
        // are defined later. A second #define of a name replaces the first.
        defines_[rest.substr(0, end)] = win32::trimmed(rest.substr(end), kLineBlanks);
      } else if (keyword == "undef") {
        defines_.erase(rest);
      } else if (keyword == "include") {
        if (rest.size() < 2 || !((rest.front() == '"' && rest.back() == '"') || (rest.front() == '<' && rest.back() == '>'))) {
          error = SourceError{name, number, "#include needs a file name in quotes or angle brackets"};
          return false;
        }
        std::string file = rest.substr(1, rest.size() - 2);
        std::string base = win32::asciiLower(file.substr(file.find_last_of("/\\") == std::string::npos ? 0 : file.find_last_of("/\\") + 1));
        bool known = false;
        for (const char* header : kKnownHeaders) known = known || base == header;
        if (known) continue;
        // Both include forms are looked up from the directory of the including file, not from that
        // of the main script.
        std::string path = directory + "/" + file;
        std::string included;
        if (!readFile(path, included)) {
          error = SourceError{name, number, "cannot read the included file \"" + file + "\""};
          return false;
        }
        // A header's lines other than preprocessor lines are not resource statements.
        if (base.size() > 2 && (base.substr(base.size() - 2) == ".h" || base.substr(base.size() - 4) == ".hpp")) {
          std::string directivesOnly;
          // Comments go first, so that a # inside a comment is not taken for a directive.
          std::istringstream headerLines(stripComments(included));
          std::string headerLine;
          while (std::getline(headerLines, headerLine)) {
            std::string t = win32::trimmed(headerLine, kLineBlanks);
            directivesOnly += (!t.empty() && t[0] == '#') ? headerLine : std::string();
            // Dropped lines stay as empty ones, so errors in the header still carry the right line
            // number.
            directivesOnly += '\n';
          }
          included = directivesOnly;
        }
        if (!read(included, path, directoryOf(path), depth + 1, error)) return false;
      } else if (keyword == "pragma" || keyword == "error" || keyword == "line") {
        if (keyword == "error") {
          error = SourceError{name, number, "#error " + rest};
          return false;
        }
      } else {
        error = SourceError{name, number, "unknown preprocessor line #" + keyword};
        return false;
      }
      continue;
    }
    // Lines of a skipped branch are not even split into tokens, so they may hold characters that
    // would be refused elsewhere.
    if (!active()) continue;
    if (!tokenize(line, name, number, error)) return false;
  }
  if (!conditionals.empty()) {
    error = SourceError{name, number, "#if without #endif"};
    return false;
  }
  // Only the outermost call ends the list, after all includes. The parser relies on this last
  // token: it stops there and places errors about a missing END on it.
  if (depth == 0) tokens_.push_back(Token{TokenKind::End, "", 0, name, number});
  return true;
}

// Splits one line and appends its tokens to the list. Since it sees one line at a time, a string
// cannot run over a line break.
bool ScriptSource::tokenize(const std::string& line, const std::string& file, int number, SourceError& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // The kind is a placeholder that the branches below replace before the token is stored.
    Token token{TokenKind::End, "", 0, file, number};
    // The L of a wide string such as L"OK" is dropped, so both forms give the same token.
    if (c == '"' || ((c == 'L' || c == 'l') && i + 1 < line.size() && line[i + 1] == '"')) {
      if (c != '"') ++i;
      ++i;
      std::string value;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          // A doubled quote is one quote of the text: "a ""b""" gives a "b".
          if (i < line.size() && line[i] == '"') {
            value += '"';
            ++i;
            continue;
          }
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          switch (e) {
            case 'n': value += '\n'; break;
            case 't': value += '\t'; break;
            case 'r': value += '\r'; break;
            case 'a': value += '\b'; break;
            case '\\': value += '\\'; break;
            case '"': value += '"'; break;
            case 'x': {
              int code = 0, digits = 0;
              // Takes at most two hex digits, so \x41B is the character 0x41, which is A, followed
              // by a plain B.
              while (i < line.size() && digits < 2 && isxdigit(static_cast<unsigned char>(line[i]))) {
                code = code * 16 + (isdigit(static_cast<unsigned char>(line[i])) ? line[i] - '0' : tolower(line[i]) - 'a' + 10);
                ++i;
                ++digits;
              }
              value += static_cast<char>(code);
              break;
            }
            default:
              // An octal code has up to three digits: \101 is 1 * 64 + 0 * 8 + 1, which is 65.
              if (e >= '0' && e <= '7') {
                int code = e - '0', digits = 1;
                while (i < line.size() && digits < 3 && line[i] >= '0' && line[i] <= '7') code = code * 8 + (line[i++] - '0'), ++digits;
                value += static_cast<char>(code);
              } else {
                // An unknown escape keeps its backslash, so a file name such as "res\main.ico"
                // comes through unchanged.
                value += '\\';
                value += e;
              }
              break;
          }
          continue;
        }
        value += d;
      }
      if (!closed) {
        error = SourceError{file, number, "string without its closing quote"};
        return false;
      }
      token.kind = TokenKind::String;
      token.text = value;
    } else if (isdigit(static_cast<unsigned char>(c))) {
      size_t end = i;
      while (end < line.size() && isalnum(static_cast<unsigned char>(line[end]))) ++end;
      // The whole run of letters and digits is taken first, so "12ab" is refused as one bad number
      // and does not become 12 and ab.
      std::string digits = line.substr(i, end - i);
      while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' || digits.back() == 'U' || digits.back() == 'u')) digits.pop_back();
      size_t used = 0;
      try {
        // Base 0 follows C notation: 0x1F is 31 and 010 is 8. The number used tells how far the
        // conversion got and is compared with the full length below.
        token.number = std::stoll(digits, &used, 0);
      } catch (...) {
        used = 0;
      }
      if (used != digits.size() || digits.empty()) {
        error = SourceError{file, number, "not a number: " + line.substr(i, end - i)};
        return false;
      }
      token.kind = TokenKind::Number;
      token.text = line.substr(i, end - i);
      i = end;
    } else if (isIdentifierStart(c)) {
      size_t end = i;
      while (end < line.size() && isIdentifierChar(line[end])) ++end;
      token.kind = TokenKind::Identifier;
      token.text = line.substr(i, end - i);
      i = end;
    } else if (std::string(",|&~()+-*/{}").find(c) != std::string::npos) {
      // One character per token, signs included. "5-3" becomes three tokens, and the parser
      // decides whether a minus is a sign or a subtraction.
      token.kind = TokenKind::Punctuation;
      token.text = std::string(1, c);
      ++i;
    } else {
      error = SourceError{file, number, std::string("unexpected character '") + c + "'"};
      return false;
    }
    tokens_.push_back(token);
  }
  return true;
}

}  // namespace rc
