// cWordGroup and cParsedLine: word access and the group changes in both modes, and the limits
// of a group.
#include "cWordGroup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A parsed line over a text whose words are separated by single blanks.
struct Line {
  std::string text;
  cParsedLine parsed;

  explicit Line(const char* words) : text(words) {
    parsed.Reset(text.c_str());
    int word = 0;
    for (size_t start = 0; start <= text.size() && word < cParsedLine::kMaxWords;) {
      size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      parsed.m_words[word] = WordEntry{int32_t(start), int32_t(end - start), 100 + word, 0};
      ++word;
      start = end + 1;
    }
  }
  // Group g refers to the given line words (0-based); in mode 1 it then takes its own copy.
  cWordGroup& group(int g, std::vector<int> words, int mode) {
    cWordGroup& group = parsed.m_groups[g];
    for (int w : words) group.AddLineWord(w);
    if (mode == 1) group.Detach();
    return group;
  }
};

std::string words(const cWordGroup& group) {
  char buffer[cWordGroup::kOwnTextSize];
  group.CopyWords(1, buffer, group.GetWordCount());
  return buffer;
}

TEST(WordGroup, ModeZeroReadsAndWritesTheLinesWords) {
  Line line("123 N MAIN ST APT 4");
  cWordGroup& group = line.group(2, {2, 3}, 0);
  EXPECT_EQ(std::string(group.GetWordText(1), size_t(group.GetWordLength(1))), "MAIN");
  EXPECT_EQ(group.GetWordLength(2), 2);
  group.SetAttributeA(1, 8);
  EXPECT_EQ(line.parsed.m_words[2].attributeA, 8);
  EXPECT_EQ(group.GetWordNumber(1), 2);
  EXPECT_EQ(group.GetWordLength(3), 0);  // no such word
}

TEST(WordGroup, ChangesInBothModes) {
  struct Case {
    const char* name;
    std::vector<int> mine, other;  // line words of this group and of the other
    std::function<void(cWordGroup& mine, cWordGroup& other)> change;
    const char* expectMine;
    const char* expectOther;
  };
  // Line words: 0 W1, 1 W2, 2 W3, 3 W4, 4 A, 5 BB, 6 CCC
  const Case cases[] = {
      {"move from the front, more than there are", {3}, {0, 1, 2},
       [](cWordGroup& m, cWordGroup& o) { m.MoveFromFront(o, 10); }, "W4 W1 W2 W3", ""},
      {"move two from the back", {3}, {0, 1, 2}, [](cWordGroup& m, cWordGroup& o) { m.MoveFromBack(o, 2); },
       "W2 W3 W4", "W1"},
      {"copy one from the back", {0}, {4, 5, 6}, [](cWordGroup& m, cWordGroup& o) { m.CopyFromBack(o, 1); },
       "CCC W1", "A BB CCC"},
      {"copy two from the front", {0}, {4, 5, 6}, [](cWordGroup& m, cWordGroup& o) { m.CopyFromFront(o, 2); },
       "W1 A BB", "A BB CCC"},
  };
  for (int mode = 0; mode <= 1; ++mode)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode ? " (own text)" : " (line words)"));
      Line line("W1 W2 W3 W4 A BB CCC");
      cWordGroup& mine = line.group(0, c.mine, mode);
      cWordGroup& other = line.group(1, c.other, mode);
      c.change(mine, other);
      EXPECT_EQ(words(mine), c.expectMine);
      EXPECT_EQ(words(other), c.expectOther);
      EXPECT_EQ(mine.GetMode(), mode);
      if (mode == 1 && other.GetWordCount() == 0) {
        EXPECT_STREQ(other.GetOwnText(), "");
      }
      for (int n = 1; n <= mine.GetWordCount(); ++n) {
        // Word numbers and attributes travel with the words.
        int lineWord = mine.GetWordNumber(n);
        EXPECT_EQ(std::string(mine.GetWordText(n), size_t(mine.GetWordLength(n))),
                  line.text.substr(size_t(line.parsed.m_words[lineWord].offset),
                                   size_t(line.parsed.m_words[lineWord].length)));
        EXPECT_EQ(mine.GetAttributeA(n), 100 + lineWord);
      }
    }
}

TEST(WordGroup, OwnTextEdits) {
  Line line("123 ST W N E");
  cWordGroup& street = line.group(0, {0, 1, 2}, 1);
  street.ReplaceWords(2, "STREET", 1);
  EXPECT_STREQ(street.GetOwnText(), "123 STREET W");
  EXPECT_EQ(street.GetWordText(3) - street.GetOwnText(), 11);  // 7 + 4
  EXPECT_EQ(street.GetWordNumber(2), 1);
  street.ReplaceWords(2, "", 1);
  EXPECT_STREQ(street.GetOwnText(), "123 W");
  EXPECT_EQ(street.GetWordCount(), 2);
  street.ReplaceWords(1, "1 2 3", 1);  // more words than replaced: the extra ones copy word 1
  EXPECT_STREQ(street.GetOwnText(), "1 2 3 W");
  EXPECT_EQ(street.GetWordNumber(3), 0);
  EXPECT_EQ(street.GetAttributeA(3), 100);
  street.ReplaceWords(1, "", 4);
  EXPECT_STREQ(street.GetOwnText(), "");
  EXPECT_EQ(street.GetWordCount(), 0);

  cWordGroup& directional = line.group(1, {3, 4}, 1);
  directional.JoinWithNext(1);
  EXPECT_EQ(directional.GetWordCount(), 1);
  EXPECT_EQ(std::string(directional.GetWordText(1), size_t(directional.GetWordLength(1))), "NE");
  EXPECT_EQ(directional.GetWordLength(1), 2);
  EXPECT_EQ(directional.GetAttributeA(1), 103);

  cWordGroup& lineWords = line.group(2, {3, 4}, 0);
  lineWords.JoinWithNext(1);  // the line cannot change: the next word takes word 1's place
  EXPECT_EQ(words(lineWords), "E");

  cWordGroup& appended = line.group(3, {}, 1);
  appended.AppendText("PO  BOX");
  EXPECT_EQ(appended.GetWordCount(), 3);
  EXPECT_EQ(appended.GetWordLength(2), 0);
  appended.AppendText("");
  EXPECT_EQ(appended.GetWordCount(), 3);
  EXPECT_EQ(appended.GetAttributeB(1), 0);
}

TEST(WordGroup, LimitsStopTheChangeAndNeverWritePastThem) {
  Line line("A B");
  cWordGroup& words100 = line.group(0, {}, 1);
  for (int i = 0; i < 120; ++i) words100.AppendText("W");
  EXPECT_EQ(words100.GetWordCount(), cWordGroup::kMaxWords);

  cWordGroup& text = line.group(1, {}, 1);
  std::string long500(500, 'L');
  text.AppendText(long500.c_str());
  text.AppendText(long500.c_str());
  text.AppendText(long500.c_str());  // would pass 1023 bytes
  EXPECT_EQ(text.GetWordCount(), 2);
  EXPECT_EQ(std::strlen(text.GetOwnText()), 1001u);
  text.ReplaceWords(1, ("A " + long500 + " " + long500).c_str(), 1);  // three words of 500 would not fit
  EXPECT_EQ(text.GetWordCount(), 3);
  EXPECT_EQ(std::string(text.GetWordText(3), 500), long500);  // the group's own last word stays
  EXPECT_EQ(std::string(text.GetWordText(1), 1), "A");
  EXPECT_LE(std::strlen(text.GetOwnText()), 1023u);

  // A move takes only what fits and leaves the rest in the other group.
  cWordGroup& full = line.group(2, {}, 1);
  std::string long509(509, 'L');
  full.AppendText(long509.c_str());
  full.AppendText(long509.c_str());  // 1019 bytes: room for " XX" only
  cWordGroup& source = line.group(3, {}, 1);
  source.AppendText("XX YY");
  full.MoveFromFront(source, 2);
  EXPECT_EQ(full.GetWordCount(), 3);
  EXPECT_EQ(words(source), "YY");
  EXPECT_LE(std::strlen(full.GetOwnText()), 1023u);
}

TEST(ParsedLine, ResetDetachAndCopy) {
  Line line("12 ELM ST");
  line.group(0, {0}, 0);
  line.group(2, {1}, 0);
  line.group(3, {2}, 0);
  line.parsed.DetachAll();
  for (int g : {0, 2, 3}) EXPECT_EQ(line.parsed.m_groups[g].GetMode(), 1);
  EXPECT_STREQ(line.parsed.m_groups[2].GetOwnText(), "ELM");
  cParsedLine copy;
  copy.CopyGroups(line.parsed);
  EXPECT_STREQ(copy.m_groups[3].GetOwnText(), "ST");
  EXPECT_EQ(copy.m_groups[3].GetAttributeA(1), 102);
  line.parsed.Clear();
  EXPECT_EQ(line.parsed.m_groups[2].GetMode(), 0);
  line.parsed.Reset(line.text.c_str());
  EXPECT_EQ(line.parsed.m_groups[2].GetWordCount(), 0);
}

}  // namespace
