// The word scores the suggestion engine weighs candidates with: how near two directionals,
// suffixes or unit designators are through the project's own tables, and whether a word is a
// post-office-box word or a building word.
//
// A score table row is one spelling with the index of its meaning and a group number: rows of
// one meaning are the same word (1.0), rows of one group but another meaning are related (0.9).
// A word not in its table scores 0. A word in the table against a word that is not (the text
// "<none>" included) scores 0.1; against a word of an unrelated row 0.1 for directionals and
// suffixes, 0 for unit designators. Words are compared ignoring case.
#pragma once

enum {
  kDirectionalScoreRows = 31,
  kSuffixScoreRows = 73,
  kUnitScoreRows = 48,
  kBoxWordRows = 23,
  kBuildingWordRows = 10
};

double ScoreDirectionalMatch(const char* word, const char* other);
double ScoreSuffixMatch(const char* word, const char* other);
double ScoreUnitDesignatorMatch(const char* word, const char* other);
// 1.0 when the word is one of the 23 post-office-box words, else 0.
double IsBoxWord(const char* word);
// 1.0 when the word is one of the 10 building words, else 0.
double IsBuildingWord(const char* word);
