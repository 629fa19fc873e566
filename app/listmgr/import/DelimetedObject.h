// A comma- or tab-delimited text file read record by record.
//
// Records and fields follow the rules of the delimited list format (CSVLineFormat): a value
// in double quotes may hold delimiters, doubled quotes and line breaks, and a field ends at
// the next delimiter outside quotes. The number of fields is that of the first record; a
// shorter record gives empty texts for the missing fields, and fields beyond the count are not
// looked at. A header line is not recognised: it is the first record.
#pragma once

#include <string>
#include <vector>

#include "TextFileObj.h"

class DelimetedObject : public TextFileObj {
 public:
  DelimetedObject();
  ~DelimetedObject() override;

  int16_t OpenRead(const char* path) override;
  bool ReadRecord() override;
  const char* GetField(int16_t index) override;
  // Quoted, quotes doubled, after the delimiter when it is not the first field.
  int16_t PutField(int16_t index, const char* text, char type) override;

  // Delimiters outside quotes + 1.
  static int16_t CountFields(const std::string& record, char delimiter);

 private:
  // One record: a line, and the lines after it while a quote is open.
  bool ReadWholeRecord(std::string& record);

  std::string m_line;
  std::vector<std::string> m_values;  // the current record's texts, unquoted
};
