// cWordList: indexing a line and editing its words in place.
#include "cWordList.h"
#include "cTokenList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace proclib;

namespace {

// A copy of one word with its index in the line, so that the two can be compared after an edit.
struct Word {
  std::string text;
  int offset;
};

// Reads the words back through the list's own index, counting from 1. The copy buffer limits the
// words in these tests to 63 characters.
std::vector<Word> wordsOf(const cWordList& list) {
  std::vector<Word> words;
  char buffer[64];
  for (int n = 1; n <= list.GetCount(); ++n) {
    int offset = -1;
    EXPECT_TRUE(list.GetWordAt(n, buffer, &offset));
    words.push_back({buffer, offset});
  }
  return words;
}

std::vector<std::string> textsOf(const cWordList& list) {
  std::vector<std::string> texts;
  for (const Word& word : wordsOf(list)) texts.push_back(word.text);
  return texts;
}

// A run such as ", " separates once, but a separator at either end leaves an empty word: "MAIN "
// has two. The period is a separator and not part of the word, so "N." is indexed as "N", where
// StrGetWord keeps it.
TEST(cWordList, IndexesTheLine) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"MAIN ST, APT 5", {"MAIN", "ST", "APT", "5"}},
      {"MAIN ", {"MAIN", ""}},
      {"", {}},
      {"A  B", {"A", "B"}},
      {" A", {"", "A"}},
      {"N. MAIN", {"N", "MAIN"}},
      {"ABC", {"ABC"}},
  };
  for (const Case& c : cases) {
    // The list works on the caller's own characters, so the case text is copied into a writable
    // array that lives as long as the list.
    char line[64];
    std::strcpy(line, c.line);
    cWordList list(line);
    EXPECT_EQ(textsOf(list), c.words) << '"' << c.line << '"';
  }
  char line[] = "MAIN ST, APT 5";
  cWordList list(line);
  EXPECT_EQ(list.GetWordLength(2), 2);
  // The text pointer leads into the line itself: "APT" starts at index 9, after "MAIN ST, ".
  EXPECT_EQ(list.GetWordText(3), line + 9);
  EXPECT_EQ(list.GetWordText(0), nullptr);
  EXPECT_EQ(list.GetWordLength(0), 0);
  char buffer[16] = "junk";
  EXPECT_FALSE(list.GetWord(5, buffer));
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(list.GetWord(0, buffer));
}

TEST(cWordList, SplitAndJoin) {
  char line[16] = "ABCD";
  cWordList list(line);
  // The second number is the character, counted from 1 within the word, that starts the new word:
  // 3 cuts "ABCD" before "C". The line grows by one blank, so the array needs spare room.
  list.SplitWord(1, 3);
  EXPECT_STREQ(line, "AB CD");
  EXPECT_EQ(textsOf(list), (std::vector<std::string>{"AB", "CD"}));

  char street[32] = "123 MAINST APT";
  cWordList words(street);
  words.SplitWord(2, 5);
  EXPECT_STREQ(street, "123 MAIN ST APT");
  auto split = wordsOf(words);
  ASSERT_EQ(split.size(), 4u);
  EXPECT_EQ(split[2].text, "ST");
  EXPECT_EQ(split[3].text, "APT");
  // The words after the split move too: "APT" goes from 11 to 12, and joining takes it back.
  EXPECT_EQ(split[3].offset, 12);

  words.JoinNext(2);
  EXPECT_STREQ(street, "123 MAINST APT");
  auto joined = wordsOf(words);
  ASSERT_EQ(joined.size(), 3u);
  EXPECT_EQ(joined[1].text, "MAINST");
  EXPECT_EQ(joined[2].offset, 11);
}

// The blank that would be left over goes with the words, also at the end: taking two words from
// the third on leaves "123 N" without a trailing blank. Removing all four empties both line and
// list.
TEST(cWordList, RemoveWords) {
  struct Case {
    const char* line;
    int n, k;
    const char* after;
    std::vector<std::string> words;
  } cases[] = {
      {"123 N MAIN ST", 2, 1, "123 MAIN ST", {"123", "MAIN", "ST"}},
      {"123 N MAIN ST", 3, 2, "123 N", {"123", "N"}},
      {"123 N MAIN ST", 1, 4, "", {}},
      {"123 N MAIN ST", 1, 2, "MAIN ST", {"MAIN", "ST"}},
  };
  for (const Case& c : cases) {
    char line[32];
    std::strcpy(line, c.line);
    cWordList list(line);
    list.RemoveWords(c.n, c.k);
    EXPECT_STREQ(line, c.after) << c.n << "," << c.k;
    EXPECT_EQ(textsOf(list), c.words) << c.n << "," << c.k;
  }
}

// The new text is indexed as well, so "NORTH WEST" adds two words for one. An empty text works
// like a removal and leaves a single blank: "1 4".
TEST(cWordList, ReplaceWords) {
  struct Case {
    const char* line;
    int n;
    const char* text;
    int k;
    const char* after;
    std::vector<std::string> words;
  } cases[] = {
      {"123 MAIN STREET APT 5", 3, "ST", 1, "123 MAIN ST APT 5", {"123", "MAIN", "ST", "APT", "5"}},
      {"123 N MAIN ST", 2, "NORTH WEST", 1, "123 NORTH WEST MAIN ST", {"123", "NORTH", "WEST", "MAIN", "ST"}},
      {"1 RURAL ROUTE 4", 2, "RR", 2, "1 RR 4", {"1", "RR", "4"}},
      {"1 RURAL ROUTE 4", 2, "", 2, "1 4", {"1", "4"}},
      {"A", 1, "B C D E F", 1, "B C D E F", {"B", "C", "D", "E", "F"}},
  };
  for (const Case& c : cases) {
    char line[64];
    std::strcpy(line, c.line);
    cWordList list(line);
    list.ReplaceWords(c.n, c.text, c.k);
    EXPECT_STREQ(line, c.after) << c.line;
    EXPECT_EQ(textsOf(list), c.words) << c.line;
    // Offsets stay right after the edit: every word sits where the line holds it.
    for (const Word& word : wordsOf(list)) EXPECT_EQ(std::string(line + word.offset, word.text.size()), word.text);
  }
}

// Lines longer than a street buffer, whose entries leave the list for the heap, and copies of
// lists of either kind, which keep their own entries once the list they copy is gone.
TEST(cWordList, LongLinesAndCopiesKeepTheirWords) {
  for (int count : {3, 200}) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " W" : "W") + std::to_string(i);
    std::vector<char> line(text.begin(), text.end());
    // The spare zero bytes end the line and give it room to grow; "A B C" in place of "W0" needs
    // three more characters.
    line.resize(text.size() + 16, '\0');
    auto original = std::make_unique<cWordList>(line.data());
    ASSERT_EQ(original->GetCount(), count);
    original->ReplaceWords(1, "A B C", 1);
    cWordList copy(*original);
    // The original goes before the copy is read, so entries still shared between them would be
    // gone. The line itself must outlive both.
    original.reset();
    std::vector<std::string> texts = textsOf(copy);
    // One word became three, hence two more than at the start.
    ASSERT_EQ(int(texts.size()), count + 2);
    EXPECT_EQ(texts[0], "A");
    EXPECT_EQ(texts[2], "C");
    EXPECT_EQ(texts.back(), "W" + std::to_string(count - 1));
    copy.RemoveWords(1, 1);
    EXPECT_EQ(copy.GetCount(), count + 1);
    EXPECT_EQ(textsOf(copy).back(), "W" + std::to_string(count - 1));
  }
}

TEST(cWordList, TokenListReadsWordsInPlace) {
  char line[] = "RUE DU LAC";
  cTokenList list(line);
  // This call returns a pointer into the line and copies nothing, so the word has no NUL of its
  // own and needs GetWordLength. The call with a buffer makes a terminated copy.
  EXPECT_EQ(list.GetWord(2), line + 4);
  EXPECT_EQ(list.GetWordLength(2), 2);
  EXPECT_EQ(list.GetWord(0), nullptr);
  char buffer[8];
  EXPECT_TRUE(list.GetWord(3, buffer));
  EXPECT_STREQ(buffer, "LAC");
}

}  // namespace
