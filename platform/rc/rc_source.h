// Reading a resource script: the preprocessor lines the scripts use (#include, #define,
// #undef, #ifdef, #ifndef, #if with numbers and defined(), #elif, #else, #endif, #pragma),
// comments, and the split into tokens that remember their file and line.
//
// Includes of the Windows and framework headers (windows.h, winres.h, afxres.h, commctrl.h,
// richedit.h) are not read: their constants are known to the compiler (rc_symbols.h).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace rc {

enum class TokenKind { Identifier, Number, String, Punctuation, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;   // identifier or punctuation as written; a string's value without quotes
  long long number = 0;
  std::string file;
  int line = 0;
};

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
  std::string describe() const;  // "file(line): error: message"
};

class ScriptSource {
 public:
  // Reads a script and what it includes; false with the error set when it cannot.
  bool load(const std::string& path, SourceError& error);
  // The same from text, with includes resolved against `directory`.
  bool loadText(const std::string& text, const std::string& name, const std::string& directory, SourceError& error);

  const std::vector<Token>& tokens() const { return tokens_; }
  const std::map<std::string, std::string>& defines() const { return defines_; }
  // Files read, the script itself first.
  const std::vector<std::string>& files() const { return files_; }

 private:
  bool read(const std::string& text, const std::string& name, const std::string& directory, int depth, SourceError& error);
  bool tokenize(const std::string& line, const std::string& file, int number, SourceError& error);
  bool evaluateCondition(const std::string& expression, const std::string& file, int line, SourceError& error, bool& value);

  std::vector<Token> tokens_;
  std::map<std::string, std::string> defines_;
  std::vector<std::string> files_;
};

}  // namespace rc
