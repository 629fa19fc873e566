#include "LastLineSplitter.h"

#include <cstring>
#include <string>
#include <vector>

#include "TextHelper.h"
#include "TextKit.h"

namespace {

void WriteOutput(char* output, const std::string& text) {
  if (!output || text.empty()) return;
  size_t length = std::min(text.size(), LastLineSplitter::kOutputSize - 1);
  std::memcpy(output, text.data(), length);
  output[length] = '\0';
}

std::vector<std::string> WordsOf(const char* line) {
  std::string text(line, strnlen(line, LastLineSplitter::kLineLimit));
  std::vector<std::string> words;
  size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string WithoutPunctuation(const std::string& word) {
  std::vector<char> stripped(word.size() + 1);
  TextHelper::StripPunctuation(word.c_str(), stripped.data());
  return stripped.data();
}

}  // namespace

bool LastLineSplitter::SplitZip(const char* text, char* zip, char* plus4) {
  if (!text) return false;
  const size_t length = std::strlen(text);
  if (length < 5) return false;
  if (length >= 9) {
    const char* dash = std::strchr(text, '-');
    WriteOutput(plus4, dash ? std::string(dash + 1, strnlen(dash + 1, 4)) : std::string(text + 5, 4));
  }
  WriteOutput(zip, std::string(text, 5));
  return true;
}

bool LastLineSplitter::SplitWithPlus4(const char* line, char* city, char* state, char* zip, char* plus4) {
  if (!line) return false;
  std::vector<std::string> words = WordsOf(line);
  if (words.empty()) return false;

  std::string zipText;
  if (TextHelper::IsDigitsOrDash(words.back().c_str())) {
    zipText = words.back();
    words.pop_back();
  }
  std::string stateText;
  if (!words.empty()) {
    std::string candidate = WithoutPunctuation(words.back());
    if (candidate.size() == 2) {
      stateText = candidate;
      words.pop_back();
    }
  }
  std::string cityText;
  for (const std::string& word : words) cityText += (cityText.empty() ? "" : " ") + word;
  if (cityText.size() > kOutputSize - 1) cityText.resize(kOutputSize - 1);
  std::vector<char> trimmed(cityText.begin(), cityText.end());
  trimmed.push_back('\0');
  textkit::TrimRight(trimmed.data());
  cityText = trimmed.data();
  while (!cityText.empty() && WithoutPunctuation(cityText.substr(cityText.size() - 1)).empty()) cityText.pop_back();

  WriteOutput(city, cityText);
  WriteOutput(state, stateText);
  // A ZIP of nine digits, with or without its dash, is split wherever the line had it; a
  // text too short for a ZIP is handed back as it stands.
  if (!zipText.empty() && !SplitZip(zipText.c_str(), zip, plus4)) WriteOutput(zip, zipText);
  return true;
}

bool LastLineSplitter::Split(const char* line, char* city, char* state, char* zip) {
  char plus4[kOutputSize] = {};
  return SplitWithPlus4(line, city, state, zip, plus4);
}
