// cRegExp: the patterns the parser relies on, the syntax errors, case-insensitive matching,
// and a differential test against Python's re over generated patterns and texts.
#include "cRegExp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "StrException.h"

namespace {

struct Result {
  bool matched;
  int start;
  int end;
};

Result run(const char* pattern, const char* text, int caseSensitive = 1) {
  cRegExp expression;
  expression.Compile(pattern, caseSensitive);
  cRegExpMatch match;
  const char* end = nullptr;
  bool matched = expression.Match(text, match, &end);
  if (!matched) return {false, -1, -1};
  EXPECT_EQ(end, match.GetMatchEnd());
  return {true, int(match.GetMatchStart() - text), int(match.GetMatchEnd() - text)};
}

TEST(RegExp, PatternsOfTheParser) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matched;
    int start;
    int end;
  };
  const Case cases[] = {
      {"^G[EN]+[RA]*[L]* D[EL]+", "GENERAL DELIVERY", true, 0, 11},
      {"^G[EN]*D[E]*L", "GENERAL DELIVERY", false, 0, 0},
      {"^G[EN]*D[E]*L", "GENDEL", true, 0, 6},
      {"^G[ .]*D[ .]*", "G.D.", true, 0, 4},
      {"^G[ .]*D[ .]*", "XGD", false, 0, 0},
      {"U[NI]*T[ ,.#]*", "PSC 3 UNIT 4", true, 6, 11},
      {"ab|cd", "abd", true, 0, 3},
      {"ab|cd", "acd", true, 0, 3},
      {"ab|cd", "ab", false, 0, 0},
      {"a*?ab", "aab", true, 0, 3},
      {"!a.", "b", true, 0, 1},
      {"!a.", "a", false, 0, 0},
      {"\\d+", "BOX 123A", true, 4, 7},
      {"\\w", "12 AB", true, 3, 5},
      {"\\q", "say \"hi\" 'x'", true, 4, 8},
      {"\\b", "A\tB", true, 1, 2},
      {"{[0-9]+}-\\0", "12-12", true, 0, 5},
      {"{[0-9]+}-\\0", "12-13", false, 0, 0},
      {"B$", "AB", true, 1, 2},
      {"B$", "BA", false, 0, 0},
      {"a$b", "a$b", true, 0, 3},  // "$" other than last is itself
      {"x*", "", true, 0, 0},      // an empty text is tried once
      {"a)bc", "xa", true, 1, 2},  // a ")" that closes nothing ends the pattern
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " on " + c.text);
    Result r = run(c.pattern, c.text);
    EXPECT_EQ(r.matched, c.matched);
    if (c.matched) {
      EXPECT_EQ(r.start, c.start);
      EXPECT_EQ(r.end, c.end);
    }
  }
}

TEST(RegExp, PoBoxPatternEndsAtTheStrayBracket) {
  // "[[O]" holds "[" and "O"; the "]" after "[X]?" closes nothing and ends the pattern.
  cRegExp full, cut;
  full.Compile("P[ .OST]*O[ .FICE]*B[[O]?[X]?]?[XO]?[ #.]*");
  cut.Compile("P[ .OST]*O[ .FICE]*B[[O]?[X]?");
  EXPECT_EQ(full.GetInstructions().size(), cut.GetInstructions().size());
  cRegExpMatch match;
  const char text[] = "PO BOX 12";
  ASSERT_TRUE(full.Match(text, match));
  EXPECT_EQ(match.GetMatchEnd() - text, 6);  // "PO BOX": the blank after it is not part of the match
  ASSERT_TRUE(full.Match("P.O. B[OX", match));
}

TEST(RegExp, SyntaxErrors) {
  struct Case {
    const char* pattern;
    int code;
  };
  const Case cases[] = {
      {"{a", 14}, {"(a", 15}, {"[a-]", 16}, {"[ab", 16}, {"[a-", 16}, {"[]", 18}, {"[^]", 18},
      {"\\1{a}", 19}, {"{a}\\1", 19}, {"[z-a]", 20}, {"(a*)*", 21}, {"(a?)+", 21}, {"(b*)*?", 21}, {"()+", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    cRegExp expression;
    try {
      expression.Compile(c.pattern);
      ADD_FAILURE() << "compiled";
    } catch (const proclib::StrException& error) {
      EXPECT_EQ(error.GetCode(), c.code);
      EXPECT_EQ(error.GetString().GetLength(), 0);
      EXPECT_EQ(expression.GetErrorCode(), c.code);
    }
  }
  cRegExp fine;
  EXPECT_NO_THROW(fine.Compile("{a}\\0(a?)?"));
  EXPECT_EQ(fine.GetGroupCount(), 1);
}

TEST(RegExp, CaseInsensitiveMatchReportsPositionsInTheCallersText) {
  cRegExp expression;
  expression.Compile("PO {BOX}", 0);
  cRegExpMatch match;
  const char text[] = "Send to po box 5";
  const char* end = nullptr;
  ASSERT_TRUE(expression.Match(text, match, &end));
  EXPECT_EQ(match.GetMatchStart(), text + 8);
  EXPECT_EQ(end, text + 14);
  EXPECT_EQ(match.GetGroupStart(0), text + 11);
  EXPECT_EQ(match.GetGroupEnd(0), text + 14);
  // Windows-1252 letters fold through the library's table, not the host's locale.
  expression.Compile("\xC9", 0);
  EXPECT_TRUE(expression.Match("caf\xE9", match));
}

TEST(RegExp, GroupsAndTheGrowingStack) {
  cRegExp expression;
  expression.Compile("{[A-Z]+} {[0-9]+}");
  cRegExpMatch match(2);  // a tiny stack grows on demand
  const char text[] = "PO BOX 12345";
  ASSERT_TRUE(expression.Match(text, match));
  EXPECT_EQ(std::string(match.GetGroupStart(0), match.GetGroupEnd(0)), "BOX");
  EXPECT_EQ(std::string(match.GetGroupStart(1), match.GetGroupEnd(1)), "12345");
  std::string longText(1000, 'a');  // every start position runs to the end: half a million steps
  expression.Compile("(a|b)*c");
  EXPECT_FALSE(expression.Match(longText.c_str(), match));
  expression.Compile("{x}?y");
  ASSERT_TRUE(expression.Match("y", match));
  EXPECT_EQ(match.GetGroupStart(0), nullptr);  // took no part
}

// --- Differential test against Python's re over the subset the component uses.

// A random pattern of characters, classes and negated classes, ".", groups, the quantifiers
// and their lazy forms, with an optional leading "^" and final "$". Alternation and "!" are left out: "|"
// binds differently here, and Python has no "!". A group that can match the empty text gets no
// quantifier: this engine refuses "*" and "+" on it and lets "?" take it only when it consumes
// something, where Python accepts the empty repetition.
struct Generated {
  std::string pattern;
  bool canBeEmpty;
};

Generated randomPattern(std::mt19937& random, int depth = 0) {
  const char alphabet[] = "abc ";
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  Generated out{"", true};
  int atoms = 1 + pick(4);
  for (int i = 0; i < atoms; ++i) {
    std::string atom;
    bool atomEmpty = false;
    switch (pick(depth < 2 ? 6 : 5)) {
      case 0: case 1: atom = std::string(1, alphabet[pick(4)]); break;
      case 2: atom = std::string("[") + (pick(3) == 0 ? "^" : "") + alphabet[pick(3)] + (pick(2) ? "-c" : "") + "]"; break;
      case 3: atom = "."; break;
      case 4: atom = std::string(1, "ab"[pick(2)]); break;
      case 5: {
        Generated inner = randomPattern(random, depth + 1);
        atom = "(" + inner.pattern + ")";
        atomEmpty = inner.canBeEmpty;
        break;
      }
    }
    const char* quantifiers[] = {"", "", "*", "+", "?", "*?", "+?", "??"};
    std::string quantifier = atomEmpty ? "" : quantifiers[pick(8)];
    bool quantifiedEmpty = atomEmpty || (!quantifier.empty() && quantifier[0] != '+');
    out.canBeEmpty = out.canBeEmpty && quantifiedEmpty;
    out.pattern += atom + quantifier;
  }
  if (depth == 0 && pick(3) == 0) out.pattern = "^" + out.pattern;
  // The end of a non-empty text is no start position here, so "$" only after a pattern that
  // consumes something.
  if (depth == 0 && !out.canBeEmpty && pick(4) == 0) out.pattern += "$";
  return out;
}

std::string randomText(std::mt19937& random) {
  std::string text;
  int length = int(random() % 9u);
  for (int i = 0; i < length; ++i) text += "abcd "[random() % 5u];
  return text;
}

TEST(RegExp, AgreesWithPythonRe) {
  std::mt19937 random(20240131);
  struct Probe {
    std::string pattern, text;
  };
  std::vector<Probe> probes;
  while (probes.size() < 3000) {
    std::string pattern = randomPattern(random).pattern;
    cRegExp expression;
    try {
      expression.Compile(pattern.c_str());
    } catch (const proclib::StrException& error) {
      ADD_FAILURE() << pattern << " does not compile: " << error.GetCode();
      continue;
    }
    for (int i = 0; i < 3; ++i) probes.push_back({pattern, randomText(random)});
  }
  const char* folder = std::getenv("TMPDIR");
  std::string input = std::string(folder && *folder ? folder : "/tmp") + "/regexp-probes-" + std::to_string(getpid());
  {
    std::ofstream out(input);
    for (const Probe& p : probes) out << p.pattern << '\t' << p.text << '\n';
  }
  // Python's groups "(...)" capture and "{...}" would be literal there: the patterns use only "(".
  std::string script =
      "import re,sys\n"
      "for line in open(sys.argv[1]):\n"
      "    p, t = line.rstrip('\\n').split('\\t')\n"
      "    m = re.search(p, t)\n"
      "    print('%d %d' % (m.start(), m.end()) if m else '-')\n";
  std::string command = "/usr/bin/python3 -c \"$(cat <<'EOF'\n" + script + "EOF\n)\" " + input;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> answers;
  char line[64];
  while (std::fgets(line, sizeof line, pipe)) answers.emplace_back(line, std::strcspn(line, "\n"));
  ASSERT_EQ(pclose(pipe), 0) << "python3 failed";
  std::remove(input.c_str());
  ASSERT_EQ(answers.size(), probes.size());
  int differences = 0;
  for (size_t i = 0; i < probes.size() && differences < 10; ++i) {
    Result r = run(probes[i].pattern.c_str(), probes[i].text.c_str());
    std::string ours = r.matched ? std::to_string(r.start) + " " + std::to_string(r.end) : "-";
    if (ours != answers[i]) {
      ++differences;
      ADD_FAILURE() << "pattern \"" << probes[i].pattern << "\" text \"" << probes[i].text << "\": " << ours
                    << " here, " << answers[i] << " in Python";
    }
  }
}

}  // namespace
