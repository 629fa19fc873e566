#include "SortCommand.h"
#include "text_tools.h"

#include <cctype>
#include <cstdlib>

namespace {

// The upper bound of the memory option: record offsets inside a memory load are 32-bit.
constexpr size_t kMaximumMemoryKilobytes = size_t(1) << 21;  // 2 GB

class Scanner {
 public:
  explicit Scanner(const char* text) : m_text(text) {}

  void skipBlanks() {
    while (*m_text == ' ' || *m_text == '\t') ++m_text;
  }
  bool atEnd() {
    skipBlanks();
    return *m_text == '\0';
  }
  char peek() const { return *m_text; }
  bool take(char c) {
    if (*m_text != c) return false;
    ++m_text;
    return true;
  }
  // A word up to the next blank, or a double-quoted text.
  std::string word() {
    skipBlanks();
    std::string result;
    if (take('"')) {
      while (*m_text && *m_text != '"') result += *m_text++;
      take('"');
      return result;
    }
    while (*m_text && *m_text != ' ' && *m_text != '\t') result += *m_text++;
    return result;
  }
  // A folder: a double-quoted text, or everything up to the next option (a blank, '-', a
  // letter and a blank or the end), so that a folder with blanks in its name, which the
  // callers pass unquoted, stays whole.
  std::string folder() {
    skipBlanks();
    if (*m_text == '"') return word();
    const char* start = m_text;
    while (*m_text && !(m_text[0] == ' ' && m_text[1] == '-' && isalpha(static_cast<unsigned char>(m_text[2])) &&
                        (m_text[3] == '\0' || m_text[3] == ' ' || m_text[3] == '\t')))
      ++m_text;
    return win32::trimmedRight(std::string_view(start, static_cast<size_t>(m_text - start)));
  }
  bool number(size_t& value) {
    if (!isdigit(static_cast<unsigned char>(*m_text))) return false;
    char* end;
    unsigned long long parsed = strtoull(m_text, &end, 10);
    m_text = end;
    value = static_cast<size_t>(parsed);
    return true;
  }
  // 'c': one quoted character, which may be a blank.
  bool quotedCharacter() {
    if (m_text[0] != '\'' || m_text[1] == '\0' || m_text[2] != '\'') return false;
    m_text += 3;
    return true;
  }

 private:
  const char* m_text;
};

bool fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

// -k items: 'c' or 'c'-'d', one or more.
bool parseKeyCharacters(Scanner& scanner, std::string* error) {
  int items = 0;
  for (;;) {
    scanner.skipBlanks();
    if (scanner.peek() != '\'') break;
    if (!scanner.quotedCharacter()) return fail(error, "malformed character in -k");
    if (scanner.take('-') && !scanner.quotedCharacter()) return fail(error, "malformed range in -k");
    ++items;
  }
  if (items == 0) return fail(error, "-k lists no characters");
  return true;
}

}  // namespace

bool SortCommand::parse(const char* text, SortCommand& command, std::string* error) {
  command = SortCommand();
  if (!text) return fail(error, "no command");
  Scanner scanner(text);
  while (!scanner.atEnd()) {
    if (!scanner.take('-')) return fail(error, "option expected");
    char option = scanner.peek();
    scanner.take(option);
    if (option != '\0' && scanner.peek() != '\0' && scanner.peek() != ' ' && scanner.peek() != '\t')
      return fail(error, std::string("unknown option -") + option);
    switch (option) {
      case 'm': {
        size_t kilobytes;
        scanner.skipBlanks();
        if (!scanner.number(kilobytes) || kilobytes == 0 || kilobytes > kMaximumMemoryKilobytes)
          return fail(error, "-m needs a memory size in kilobytes");
        command.memoryBytes = kilobytes * 1024;
        break;
      }
      case 'q':
      case 'r':
        break;
      case 'w':
        command.workFolder = scanner.folder();
        if (command.workFolder.empty() || command.workFolder[0] == '-')
          return fail(error, "-w needs a folder");
        break;
      case 'k':
        if (!parseKeyCharacters(scanner, error)) return false;
        break;
      case 'c': {
        size_t first, last;
        scanner.skipBlanks();
        if (!scanner.number(first) || !scanner.take('-') || !scanner.number(last) || last < first)
          return fail(error, "-c needs a column range a-b");
        command.keyFirst = first;
        command.keyLast = last;
        break;
      }
      default:
        return fail(error, std::string("unknown option -") + option);
    }
  }
  return true;
}
