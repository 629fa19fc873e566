// The line rules of delimited text: how a record line is counted, cut into fields and built.
//
// A double quote flips an inside-quotes state wherever it stands; a delimiter inside quotes is
// text. A field that starts and ends with a quote loses them, and a doubled quote inside it is
// one quote; every written field is quoted, with its quotes doubled, so that any value (quotes,
// delimiters, line breaks included) reads back the same here and in other programs. Lines have
// no length limit. No I/O here: CSVRecordReader reads the lines, CSVObject writes them.
#pragma once

#include <string>
#include <vector>

class CSVLineFormat {
 public:
  // Separators outside quotes + 1. A tab separates here whatever the delimiter is, so that a
  // tab-delimited file is recognised before its user has chosen the tab.
  static int CountFields(const std::string& line, char delimiter);
  // Cuts off the line end and any other control bytes (0-31) at the end of the line; a tab is
  // kept when it is the delimiter, since it then ends an empty last field.
  static void TrimLineEnd(std::string& line, char delimiter);
  // Fills fields (already sized to the file's field count) from the line. Only the delimiter
  // separates. When the line ends early the field it ends in keeps its text and the later ones
  // are empty; extra delimiters stay in the last field.
  static void SplitFields(const std::string& line, char delimiter, std::vector<std::string>& fields);
  // The record line: each value quoted, quotes doubled, separated by the delimiter, CR LF.
  static std::string BuildLine(const std::vector<std::string>& fields, char delimiter);
  // A field's text without its enclosing quotes, doubled quotes made single.
  static std::string Unquote(const std::string& field);
};
