// The helper embedded in the text-file objects: quoting of delimited fields, the current date
// and time as short texts, and a few in-place clean-ups.
//
// Its one piece of state is the result buffer of Quote, which grows with the text, so no field
// is ever cut. Letters and digits are the ASCII ones.
#pragma once

#include <string>

class TextHelper {
 public:
  // Writes '"', the text and '"' into the result buffer and returns it; quotes inside the text
  // are not doubled. Valid until the next Quote.
  const char* Quote(const char* text);
  // Today as "MM/DD/YY" and the time as "HH:MM:SS"; each buffer holds 9 bytes.
  static void GetDateTime(char* date, char* time);
  // 1 when every character is a digit or '-' (an empty text yields 1).
  static int IsDigitsOrDash(const char* text);
  static void StripPunctuation(const char* source, char* destination);
  // Removes trailing bytes 0 to 32.
  static void TrimRight(char* text);
  // Removes every '.'; the text is at most 79 characters.
  static char* RemoveDots(char* text);

 private:
  std::string m_quoted;
};
