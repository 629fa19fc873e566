// cRegExp and cRegExpMatch (see cRegExp.h).
#include "cRegExp.h"

#include <cstring>
#include <new>
#include <string>

#include "StrException.h"
#include "cCharTables.h"
#include "cString.h"

using namespace proclib;

namespace {

// Sizes at which a pointer-size array of the original layout would no longer be addressable;
// asking for more is treated like a failed allocation.
const size_t kMaxEntries = 0x1FFFFFFD;

const cCharTables& charTables() {
  static const cCharTables tables;
  return tables;
}

[[noreturn]] void syntaxError(int code) { throw StrException(cString(""), code); }

// The replacement texts of the named escapes; only their first atom is compiled.
const char* namedEscape(char letter) {
  switch (letter) {
    case 'a': return "([a-zA-Z0-9])";
    case 'b': return "([ \\t])";
    case 'c': return "([a-zA-Z])";
    case 'd': return "([0-9])";
    case 'h': return "([0-9a-fA-F])";
    case 'n': return "((\r\n)|(\r)|(\n))";
    case 'q': return "(\"[^\"]*\")|('[^']*')";
    case 'w': return "([a-zA-Z]+)";
    case 'z': return "([0-9]+)";
    default: return nullptr;
  }
}

bool isJumpOpcode(int32_t opcode) {
  return opcode == cRegExp::kSplit || opcode == cRegExp::kJump || opcode == cRegExp::kInRanges ||
         opcode == cRegExp::kNotInRanges;
}

// A piece of program whose jump targets count from its own first instruction.
struct Fragment {
  std::vector<RegExpInstruction> code;
  bool possiblyEmpty = true;

  int size() const { return int(code.size()); }
  void emit(int32_t opcode, int32_t operand = 0) {
    if (code.size() + 1 >= kMaxEntries) throw std::bad_alloc();
    code.push_back({opcode, operand});
  }
  void append(const Fragment& other) {
    int base = size();
    for (RegExpInstruction instruction : other.code) {
      if (isJumpOpcode(instruction.opcode)) instruction.operand += base;
      code.push_back(instruction);
    }
  }
};

}  // namespace

class cRegExp::Compiler {
 public:
  explicit Compiler(cRegExp& expression) : m_expression(expression) {}

  Fragment Program(const char* pattern) {
    const char* cursor = pattern;
    bool anchored = *cursor == '^';
    if (anchored) ++cursor;
    Fragment program;
    program.emit(kSplit, 2);
    program.emit(anchored ? kNoMatch : kAdvanceStart);
    program.append(Sequence(cursor));
    program.emit(kMatch);
    return program;
  }

 private:
  static bool closes(char c) { return c == ']' || c == ')' || c == '}' || c == '\0'; }

  Fragment Sequence(const char*& cursor) {
    Fragment sequence;
    while (!closes(*cursor)) {
      Fragment element = Alternation(cursor);
      sequence.possiblyEmpty = sequence.possiblyEmpty && element.possiblyEmpty;
      sequence.append(element);
    }
    return sequence;
  }

  // X | Y: PushPos; Split L; PopPos; Jump M; L: X; Jump E; M: Y
  Fragment Alternation(const char*& cursor) {
    Fragment left = Quantified(cursor);
    if (*cursor != '|') return left;
    ++cursor;
    Fragment right = closes(*cursor) ? Fragment{} : Alternation(cursor);
    Fragment code;
    int labelL = 4, labelM = labelL + left.size() + 1, end = labelM + right.size();
    code.emit(kPushPos);
    code.emit(kSplit, labelL);
    code.emit(kPopPos);
    code.emit(kJump, labelM);
    code.append(left);
    code.emit(kJump, end);
    code.append(right);
    code.possiblyEmpty = left.possiblyEmpty || right.possiblyEmpty;
    return code;
  }

  Fragment Quantified(const char*& cursor) {
    const char* start = cursor;
    int groupsBefore = m_expression.m_nGroupCount;
    Fragment first = Atom(cursor);
    char quantifier = *cursor;
    if (quantifier != '*' && quantifier != '+' && quantifier != '?') return first;
    bool lazy = cursor[1] == '?';
    if ((quantifier == '*' || quantifier == '+') && first.possiblyEmpty) syntaxError(kEmptyRepeat);
    // The atom is compiled a second time, with the same group numbers, for the repeated copy.
    const char* again = start;
    m_expression.m_nGroupCount = groupsBefore;
    Fragment atom = Atom(again);
    cursor += lazy ? 2 : 1;

    Fragment code;
    if (quantifier == '+') code.append(first);
    Fragment loop = lazy ? LazyRepeat(atom, quantifier != '?') : GreedyRepeat(atom, quantifier != '?');
    code.append(loop);
    code.possiblyEmpty = quantifier == '+' ? first.possiblyEmpty : true;
    return code;
  }

  // X* : P: PushSlot s; SavePos s; PushPos; Split B; PopPos; PopSlot s; Jump E;
  //      B: X; CheckProgress s; SavePos s; Jump P        (X? has no final Jump)
  Fragment GreedyRepeat(const Fragment& atom, bool loops) {
    int slot = m_expression.m_nSlotCount++;
    Fragment code;
    int labelB = 7;
    int end = labelB + atom.size() + 2 + (loops ? 1 : 0);
    code.emit(kPushSlot, slot);
    code.emit(kSavePos, slot);
    code.emit(kPushPos);
    code.emit(kSplit, labelB);
    code.emit(kPopPos);
    code.emit(kPopSlot, slot);
    code.emit(kJump, end);
    code.append(atom);
    code.emit(kCheckProgress, slot);
    code.emit(kSavePos, slot);
    if (loops) code.emit(kJump, 0);
    return code;
  }

  // X*? : P: PushPos; Split E; PopPos; X; Jump P         (X?? has no final Jump)
  Fragment LazyRepeat(const Fragment& atom, bool loops) {
    Fragment code;
    int end = 3 + atom.size() + (loops ? 1 : 0);
    code.emit(kPushPos);
    code.emit(kSplit, end);
    code.emit(kPopPos);
    code.append(atom);
    if (loops) code.emit(kJump, 0);
    return code;
  }

  Fragment Atom(const char*& cursor) {
    Fragment code;
    char c = *cursor;
    switch (c) {
      case '{': {
        ++cursor;
        int group = m_expression.m_nGroupCount++;
        Fragment body = Sequence(cursor);
        if (*cursor != '}') syntaxError(kUnclosedBrace);
        ++cursor;
        // PushGroup g; GroupStart g; Split L; PopGroup g; Fail; L: B; GroupEnd g
        code.emit(kPushGroup, group);
        code.emit(kGroupStart, group);
        code.emit(kSplit, 5);
        code.emit(kPopGroup, group);
        code.emit(kFail);
        if (body.size() == 0) body.emit(kNop);
        code.append(body);
        code.emit(kGroupEnd, group);
        code.possiblyEmpty = body.possiblyEmpty;
        return code;
      }
      case '(': {
        ++cursor;
        Fragment body = Sequence(cursor);
        if (*cursor != ')') syntaxError(kUnclosedParen);
        ++cursor;
        code.emit(kSplit, 2);
        code.emit(kFail);
        if (body.size() == 0) body.emit(kNop);
        code.append(body);
        code.possiblyEmpty = body.possiblyEmpty;
        return code;
      }
      case '[':
        ++cursor;
        return Class(cursor);
      case '\\':
        return Escape(cursor);
      case '!': {
        ++cursor;
        Fragment inner = Atom(cursor);
        int saved = m_expression.m_nSlotCount, top = saved + 1;
        m_expression.m_nSlotCount += 2;
        // SavePos s1; SaveTop s2; Split L; RestorePos s1; RestoreTop s2; Jump E;
        // L: X; RestorePos s1; RestoreTop s2; Fail
        int labelL = 6, end = labelL + inner.size() + 3;
        code.emit(kSavePos, saved);
        code.emit(kSaveTop, top);
        code.emit(kSplit, labelL);
        code.emit(kRestorePos, saved);
        code.emit(kRestoreTop, top);
        code.emit(kJump, end);
        code.append(inner);
        code.emit(kRestorePos, saved);
        code.emit(kRestoreTop, top);
        code.emit(kFail);
        code.possiblyEmpty = inner.possiblyEmpty;
        return code;
      }
      case '.':
        ++cursor;
        code.emit(kAnyChar);
        code.possiblyEmpty = false;
        return code;
      case '$':
        if (cursor[1] == '\0') {
          ++cursor;
          code.emit(kChar, 0);
          code.possiblyEmpty = false;
          return code;
        }
        break;
      default:
        break;
    }
    ++cursor;
    code.emit(kChar, static_cast<unsigned char>(c));
    code.possiblyEmpty = false;
    return code;
  }

  Fragment Escape(const char*& cursor) {
    ++cursor;  // the backslash
    Fragment code;
    code.possiblyEmpty = false;
    char c = *cursor;
    if (c >= '0' && c <= '9') {
      long group = 0;
      while (*cursor >= '0' && *cursor <= '9') {
        group = group * 10 + (*cursor - '0');
        if (group > 0x7FFFFFFF) group = 0x7FFFFFFF;
        ++cursor;
      }
      if (group >= m_expression.m_nGroupCount) syntaxError(kUnknownGroup);
      code.emit(kBackRef, int32_t(group));
      return code;
    }
    if (c == '\0') {
      // A lone backslash at the end stands for itself.
      code.emit(kChar, '\\');
      return code;
    }
    if (const char* replacement = namedEscape(c)) {
      const char* own = replacement;
      try {
        code = Quantified(own);
      } catch (const StrException&) {
        syntaxError(kBadEscape);
      }
      ++cursor;
      return code;
    }
    ++cursor;
    code.emit(kChar, static_cast<unsigned char>(c));
    return code;
  }

  // [items] : InRanges end (NotInRanges for [^), then Nop low, Nop high per item
  Fragment Class(const char*& cursor) {
    bool negated = *cursor == '^';
    if (negated) ++cursor;
    Fragment ranges;
    for (;;) {
      unsigned char low = static_cast<unsigned char>(*cursor);
      if (low == '\0') syntaxError(kUnclosedClass);
      if (low == ']') break;
      ++cursor;
      if (low == '\\') {
        unsigned char escaped = static_cast<unsigned char>(*cursor);
        if (escaped == '\0') syntaxError(kUnclosedClass);
        ++cursor;
        low = escaped == 't' ? '\t' : escaped;
      }
      unsigned char high = low;
      if (*cursor == '-') {
        unsigned char end = static_cast<unsigned char>(cursor[1]);
        if (end == ']' || end == '\0') syntaxError(kUnclosedClass);
        high = end;
        cursor += 2;
        if (high < low) syntaxError(kReversedRange);
      }
      ranges.emit(kNop, low);
      ranges.emit(kNop, high);
    }
    ++cursor;  // the "]"
    if (ranges.size() == 0) syntaxError(kEmptyClass);
    Fragment code;
    code.emit(negated ? kNotInRanges : kInRanges, 1 + ranges.size());
    code.append(ranges);
    code.possiblyEmpty = false;
    return code;
  }

  cRegExp& m_expression;
};

cRegExp::cRegExp() : m_nErrorCode(0), m_nGroupCount(0), m_nSlotCount(0), m_bCaseSensitive(1) {}

cRegExp::~cRegExp() = default;

void cRegExp::Compile(const char* pattern, int caseSensitive) {
  m_instructions.clear();
  m_nErrorCode = 0;
  m_nGroupCount = 0;
  m_nSlotCount = 0;
  m_bCaseSensitive = caseSensitive ? 1 : 0;
  std::string source = pattern ? pattern : "";
  if (!m_bCaseSensitive)
    for (char& c : source) c = char(charTables().m_lower[static_cast<unsigned char>(c)]);
  try {
    Compiler compiler(*this);
    m_instructions = compiler.Program(source.c_str()).code;
  } catch (const StrException& error) {
    m_nErrorCode = error.GetCode();
    throw;
  }
}

bool cRegExp::Match(const char* text, cRegExpMatch& match, const char** endOut) const {
  if (endOut) *endOut = nullptr;
  if (!text || m_instructions.empty()) return false;
  bool matched;
  if (m_bCaseSensitive) {
    matched = Run(reinterpret_cast<const unsigned char*>(text), match);
  } else {
    std::string lowered(text);
    for (char& c : lowered) c = char(charTables().m_lower[static_cast<unsigned char>(c)]);
    matched = Run(reinterpret_cast<const unsigned char*>(lowered.c_str()), match);
    // The positions were taken in the copy: the same offsets in the caller's text.
    match.m_pszMatchStart = text + (match.m_pszMatchStart - lowered.c_str());
    match.m_pszMatchEnd = text + (match.m_pszMatchEnd - lowered.c_str());
  }
  // Groups are kept as offsets, so with this base they refer to the caller's text.
  match.m_pszText = text;
  if (matched && endOut) *endOut = match.m_pszMatchEnd;
  return matched;
}

bool cRegExp::Run(const unsigned char* text, cRegExpMatch& match) const {
  cRegExpMatch::State& state = *match.m_state;
  std::vector<intptr_t>& stack = state.stack;
  state.slots.assign(size_t(m_nSlotCount) + 1, 0);
  state.groups.assign(size_t(m_nGroupCount) * 2, -1);
  match.m_nGroupCount = m_nGroupCount;
  const char* base = reinterpret_cast<const char*>(text);
  match.m_pszMatchStart = match.m_pszMatchEnd = base;

  int32_t& top = match.m_nStackTop;
  top = 0;
  auto push = [&](intptr_t value) {
    if (size_t(top) + 1 >= stack.size()) {
      size_t grown = 2 * (size_t(top) + 1) + 2;
      if (grown >= kMaxEntries) throw std::bad_alloc();
      stack.resize(grown);
    }
    stack[size_t(++top)] = value;
  };
  intptr_t start = 0, pos = 0;
  int ip = 0;
  const RegExpInstruction* code = m_instructions.data();
  auto inRanges = [&](int head, unsigned char c) {
    for (int i = head + 1; i + 1 < code[head].operand; i += 2)
      if (c >= code[i].operand && c <= code[i + 1].operand) return true;
    return false;
  };

  for (;;) {
    if (ip == 0) start = pos;
    const RegExpInstruction& instruction = code[ip];
    bool failed = false;
    switch (instruction.opcode) {
      case kAdvanceStart:
        if (text[start] == 0 || text[start + 1] == 0) return false;
        ++start;
        top = 0;
        ip = 0;
        pos = start;
        continue;
      case kAnyChar:
        if (text[pos] == 0) failed = true;
        else ++pos, ++ip;
        break;
      case kSplit:
        push(ip + 1);
        ip = instruction.operand;
        break;
      case kNoMatch:
        return false;
      case kRestorePos: pos = state.slots[size_t(instruction.operand)]; ++ip; break;
      case kRestoreTop: top = int32_t(state.slots[size_t(instruction.operand)]); ++ip; break;
      case kGroupEnd: state.groups[size_t(instruction.operand) * 2 + 1] = pos; ++ip; break;
      case kGroupStart: state.groups[size_t(instruction.operand) * 2] = pos; ++ip; break;
      case kJump: ip = instruction.operand; break;
      case kMatch:
        match.m_pszMatchStart = base + start;
        match.m_pszMatchEnd = base + pos;
        return true;
      case kNop: ++ip; break;
      case kInRanges:
      case kNotInRanges: {
        unsigned char c = text[pos];
        bool inside = c != 0 && inRanges(ip, c);
        if (c == 0 || inside != (instruction.opcode == kInRanges)) failed = true;
        else ++pos, ip = instruction.operand;
        break;
      }
      case kPopPos: pos = stack[size_t(top--)]; ++ip; break;
      case kPopGroup:
        state.groups[size_t(instruction.operand) * 2 + 1] = stack[size_t(top--)];
        state.groups[size_t(instruction.operand) * 2] = stack[size_t(top--)];
        ++ip;
        break;
      case kPopSlot: state.slots[size_t(instruction.operand)] = stack[size_t(top--)]; ++ip; break;
      case kBackRef: {
        intptr_t groupStart = state.groups[size_t(instruction.operand) * 2];
        intptr_t groupEnd = state.groups[size_t(instruction.operand) * 2 + 1];
        // A group that has not taken part (or is still open) matches the empty text.
        intptr_t length = groupStart >= 0 && groupEnd >= groupStart ? groupEnd - groupStart : 0;
        for (intptr_t i = 0; i < length && !failed; ++i)
          if (text[pos + i] == 0 || text[pos + i] != text[groupStart + i]) failed = true;
        if (!failed) pos += length, ++ip;
        break;
      }
      case kPushPos: push(pos); ++ip; break;
      case kPushGroup:
        push(state.groups[size_t(instruction.operand) * 2]);
        push(state.groups[size_t(instruction.operand) * 2 + 1]);
        ++ip;
        break;
      case kPushSlot: push(state.slots[size_t(instruction.operand)]); ++ip; break;
      case kCheckProgress:
        if (pos == state.slots[size_t(instruction.operand)]) failed = true;
        else ++ip;
        break;
      case kFail: failed = true; break;
      case kSavePos: state.slots[size_t(instruction.operand)] = pos; ++ip; break;
      case kSaveTop: state.slots[size_t(instruction.operand)] = top; ++ip; break;
      case kChar:
        if (instruction.operand == 0) {
          if (text[pos] != 0) failed = true;
          else ++ip;  // the end of the text: the match ends at the terminator, not past it
        } else if (text[pos] != instruction.operand) {
          failed = true;
        } else {
          ++pos, ++ip;
        }
        break;
      default:
        return false;
    }
    if (failed) {
      if (top <= 0) return false;
      ip = int(stack[size_t(top--)]);
    }
  }
}

cRegExpMatch::cRegExpMatch(int stackSize)
    : m_nGroupCount(0), m_pszMatchStart(nullptr), m_pszMatchEnd(nullptr), m_pszText(nullptr),
      m_state(std::make_unique<State>()), m_nStackTop(0) {
  m_state->stack.resize(size_t(stackSize < 0 ? 256 : stackSize < 2 ? 2 : stackSize));
}

cRegExpMatch::~cRegExpMatch() = default;

const char* cRegExpMatch::GetGroupStart(int group) const {
  if (group < 0 || group >= m_nGroupCount || !m_pszText) return nullptr;
  intptr_t offset = m_state->groups[size_t(group) * 2];
  return offset < 0 ? nullptr : m_pszText + offset;
}

const char* cRegExpMatch::GetGroupEnd(int group) const {
  if (group < 0 || group >= m_nGroupCount || !m_pszText) return nullptr;
  intptr_t offset = m_state->groups[size_t(group) * 2 + 1];
  return offset < 0 ? nullptr : m_pszText + offset;
}

proclib::cString cRegExpMatch::GetMatchText() const {
  proclib::cString text;
  if (m_pszMatchStart && m_pszMatchEnd && m_pszMatchEnd > m_pszMatchStart)
    text.AppendBytes(m_pszMatchStart, int(m_pszMatchEnd - m_pszMatchStart));
  return text;
}
