// cRegExp and cRegExpMatch: the component's own small regular-expression engine. A pattern is
// compiled once into instructions of a backtracking machine; a match runs them over a
// NUL-terminated byte text with a separate context holding the backtracking stack, the saved
// positions and the capture groups.
//
// Syntax: an optional leading "^"; "|" binds tighter than concatenation (ab|cd is a, b or c,
// d); "*", "+", "?" and their lazy forms "*?", "+?", "??"; "{...}" capture groups numbered
// from 0, "(...)" plain groups, "[...]" and "[^...]" byte classes, "\n" back-references by
// number, "\a \b \c \d \h \n \q \w \z" named classes, "!" a negative look-ahead of one atom,
// "." any byte, "$" at the very end the end of the text. A "]", ")" or "}" that closes nothing
// ends the pattern; what follows it is ignored. Syntax errors throw StrException with the error
// code (14 to 21) and an empty text; a failed allocation throws std::bad_alloc.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cString.h"

struct RegExpInstruction {
  int32_t opcode;
  int32_t operand;
};
static_assert(sizeof(RegExpInstruction) == 8, "instructions are two 32-bit values");

class cRegExpMatch;

class cRegExp {
 public:
  enum Opcode : int32_t {
    kAdvanceStart = 0, kAnyChar = 1, kSplit = 2, kNoMatch = 3, kRestorePos = 4, kRestoreTop = 5,
    kGroupEnd = 6, kGroupStart = 7, kJump = 8, kMatch = 9, kNop = 13, kNotInRanges = 15, kPopPos = 17,
    kPopGroup = 18, kPopSlot = 19, kBackRef = 20, kPushPos = 21, kPushGroup = 22, kPushSlot = 23,
    kInRanges = 26, kCheckProgress = 27, kFail = 28, kSavePos = 30, kSaveTop = 31, kChar = 32,
  };
  enum ErrorCode {
    kUnclosedBrace = 14, kUnclosedParen = 15, kUnclosedClass = 16, kBadEscape = 17, kEmptyClass = 18,
    kUnknownGroup = 19, kReversedRange = 20, kEmptyRepeat = 21,
  };

  cRegExp();
  ~cRegExp();

  void Compile(const char* pattern, int caseSensitive = 1);
  bool Match(const char* text, cRegExpMatch& match, const char** endOut = nullptr) const;

  int GetErrorCode() const { return m_nErrorCode; }
  int GetGroupCount() const { return m_nGroupCount; }
  int GetSlotCount() const { return m_nSlotCount; }
  const std::vector<RegExpInstruction>& GetInstructions() const { return m_instructions; }

 private:
  class Compiler;
  bool Run(const unsigned char* text, cRegExpMatch& match) const;

  int32_t m_nErrorCode;
  std::vector<RegExpInstruction> m_instructions;
  int32_t m_nGroupCount;
  int32_t m_nSlotCount;
  int32_t m_bCaseSensitive;
};

class cRegExpMatch {
 public:
  explicit cRegExpMatch(int stackSize = -1);
  ~cRegExpMatch();
  cRegExpMatch(const cRegExpMatch&) = delete;
  cRegExpMatch& operator=(const cRegExpMatch&) = delete;

  const char* GetMatchStart() const { return m_pszMatchStart; }
  const char* GetMatchEnd() const { return m_pszMatchEnd; }
  // The text of the last match as a new string (empty without a match).
  proclib::cString GetMatchText() const;
  int GetGroupCount() const { return m_nGroupCount; }
  // A group that took no part in the match has null positions.
  const char* GetGroupStart(int group) const;
  const char* GetGroupEnd(int group) const;

 private:
  friend class cRegExp;
  struct State {
    std::vector<intptr_t> stack;   // text offsets or instruction indexes; entry 0 is never used
    std::vector<intptr_t> slots;   // text offsets or stack indexes
    std::vector<intptr_t> groups;  // start and end offset per group, -1 while unset
  };

  int32_t m_nGroupCount;
  const char* m_pszMatchStart;
  const char* m_pszMatchEnd;
  const char* m_pszText;  // the caller's text of the last match; groups are offsets into it
  std::unique_ptr<State> m_state;
  int32_t m_nStackTop;
};
