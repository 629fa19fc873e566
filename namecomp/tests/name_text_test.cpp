// The name text helpers: words as ranges of a text give the words SplitWords copies, also past
// the words kept inline, and phrases are found the same over either.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameDataFixture.h"
#include "NameText.h"
#include "cDatabaseLookup.h"
#include "cNameLookup.h"

using namespace namecomp;

namespace {

std::vector<std::string> spanWords(const cWordSpans& spans) {
  std::vector<std::string> words;
  for (size_t n = 0; n < spans.Count(); ++n) words.emplace_back(spans.Text(n), spans.Length(n));
  return words;
}

std::string manyWords(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += (n % 3 ? "  W" : " JR") + std::to_string(n);
  return text + "   ";
}

TEST(NameText, WordRangesAreTheWordsSplitWordsCopies) {
  for (const std::string& text : {std::string(), std::string("   "), std::string("JOHN"), std::string(" JOHN  Q  SMITH "),
                                  std::string("A\tB C\x01 D"), std::string("\xC9MILE ZOLA"), manyWords(32), manyWords(33),
                                  manyWords(70)}) {
    cWordSpans spans(text.c_str());
    EXPECT_EQ(spanWords(spans), SplitWords(text)) << text;
  }
}

TEST(NameText, PhrasesAreFoundAlikeOverRangesAndCopies) {
  NameDataFixture data;
  // A phrase of the words 5 and 6 of manyWords, and one of words past the inline room.
  data.tables["LastName"].rows.push_back({"W5 JR6", "1", "", "W5 Jr6", "1.00"});
  data.tables["LastName"].rows.push_back({"W32 JR33", "1", "", "W32 Jr33", "1.00"});
  std::string folder = data.write();
  cDatabaseLookup table((folder + "/vkName.dat").c_str(), (folder + "/vkName.cfg").c_str(), "LastName", true, false);
  cNameLookup indexed(table, nullptr);
  for (const std::string& text : {std::string("JOHN SMITH JR"), std::string("w5 jr6 smith"), manyWords(40)}) {
    cWordSpans spans(text.c_str());
    std::vector<std::string> words = SplitWords(text);
    for (size_t i = 0; i <= words.size(); ++i) EXPECT_EQ(PhraseAt(indexed, spans, i), PhraseAt(indexed, words, i)) << text << " at " << i;
  }
  const std::string many = manyWords(40);  // the ranges point into it
  cWordSpans spans(many.c_str());
  EXPECT_EQ(PhraseAt(indexed, spans, 5), 2);
  EXPECT_EQ(PhraseAt(indexed, spans, 32), 2);
}

}  // namespace
