// A fixed-length text file read line by line: each line is the fields side by side, as wide
// as the caller sets them (AllocFields, SetFieldWidth), without separators. Fields past the
// end of a short line are empty; what a long line holds beyond the widths is not looked at.
// Blanks stay in the texts.
#pragma once

#include <string>

#include "TextFileObj.h"

class FixedObject : public TextFileObj {
 public:
  FixedObject();
  ~FixedObject() override;

  int16_t OpenRead(const char* path) override;
  bool ReadRecord() override;
  const char* GetField(int16_t index) override;
  // The text cut or padded with blanks to the field's width.
  int16_t PutField(int16_t index, const char* text, char type) override;

 private:
  std::string m_line;  // the current line without its line end
};
