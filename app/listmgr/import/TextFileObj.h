// The text files of the text import: a file read line by line and cut into fields, the
// delimited kind by DelimetedObject, the fixed-length kind by FixedObject.
//
// The base owns the file, the field table, the counters and the error state; the readers know
// nothing of lists (the caller sets the widths of fixed-length fields and copies the texts
// into its list). Lines have no length limit, a last line without a line end is a record, and
// line ends never reach a field. A failed read ends the data: ReadRecord answers false with
// error -3 and the end-of-file flag clear, from then on. The writing side (Create, PutField,
// WriteRecord) keeps its place in the interface; nothing in the program writes through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TextLineReader.h"

class cFile;

struct TextFieldSlot {
  char name[12];       // set by the caller; the readers do not use it
  uint16_t width;      // fixed-length: the caller's width; delimited: the last text's length
  char type;           // set by the caller; the readers do not use it
  const char* text;    // the field's text in the current record, null when empty
};

class TextFileObj {
 public:
  static constexpr int16_t kNoError = 0;
  static constexpr int16_t kOpenFailed = -1;
  static constexpr int16_t kCloseFailed = -2;
  static constexpr int16_t kReadFailed = -3;
  static constexpr int16_t kWriteFailed = -4;
  static constexpr int16_t kOutOfMemory = -5;
  // The longest text GetField answers.
  static constexpr size_t kFieldTextLimit = 254;
  enum SeekOrigin { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };

  TextFileObj();
  virtual ~TextFileObj();
  TextFileObj(const TextFileObj&) = delete;
  TextFileObj& operator=(const TextFileObj&) = delete;

  virtual bool Seek(int64_t offset, int origin);
  virtual void SetEndOfFile(int16_t value) { m_nEndOfFile = value; }
  // 1 when open; 0 when the file did not open or could not be read (the error code says
  // which); -5 when memory ran out.
  virtual int16_t OpenRead(const char* path) = 0;
  // A new or emptied file for writing; 1, or 0 with error -1.
  virtual int16_t Create(const char* path);
  // The next record into the field table; false at the end (end-of-file flag set) and after a
  // failed read (error -3, flag clear).
  virtual bool ReadRecord() = 0;
  // The field's text, cut at 254 characters, in an area of this object valid until its next
  // GetField; empty for an index outside the table.
  virtual const char* GetField(int16_t index) = 0;
  // Writes the line assembled by PutField and CR LF; 1, or -4.
  virtual int16_t WriteRecord();
  // Appends a value to the line being assembled; 1.
  virtual int16_t PutField(int16_t index, const char* text, char type) = 0;
  virtual int32_t GetFileSize() const;
  virtual int32_t GetBytesRead() const;
  // An estimate of the number of lines (the size over the first line's length), for the
  // range of a progress gauge; worked out at the first call and kept.
  virtual int32_t GetRecordCount();
  virtual int16_t GetPercentRead() const { return m_nPercentRead; }

  bool OpenFile(const char* path, const char* mode);
  bool CloseFile();
  // Where the text of a file whose first line is firstLine starts: past the UTF-8 byte order
  // mark that spreadsheet programs and editors write ahead of it, else at 0.
  static int64_t TextStart(const std::string& firstLine);
  // The next line with its line end into line; false at the end (flag set) or on a failed
  // read (error -3).
  bool ReadLine(std::string& line);
  bool WriteLine(const char* text);
  // n slots, cleared; 1, or -5 when memory runs out.
  int16_t AllocFields(int16_t n);

  int16_t GetFieldCount() const { return m_nFieldCount; }
  bool IsEndOfFile() const { return m_nEndOfFile == 1; }
  int16_t GetErrorCode() const { return m_nErrorCode; }
  bool IsOpen() const { return m_nOpen == 1; }
  char GetDelimiter() const { return m_cDelimiter; }
  void SetDelimiter(char delimiter) { m_cDelimiter = delimiter; }
  void SetFieldWidth(int16_t index, uint16_t width);
  void SetFieldName(int16_t index, const char* name);
  void SetFieldType(int16_t index, char type);
  const TextFieldSlot* GetFieldSlot(int16_t index) const;

 protected:
  TextFieldSlot* Slot(int16_t index);
  // Counts a record of length bytes (line ends included) as read.
  void NoteRecordRead(size_t length);
  // The text cut at the limit (and at length) into this object's field area.
  const char* CopyFieldText(const char* text, size_t length);
  // A read is refused once one has failed: the data ended there.
  bool HasFailedRead() const { return m_nErrorCode == kReadFailed; }
  void SetError(int16_t code) { m_nErrorCode = code; }

  std::string m_pendingLine;  // the line PutField assembles

 private:
  int64_t MeasureFirstLine();

  std::unique_ptr<cFile> m_pFile;
  TextLineReader m_reader;
  std::vector<TextFieldSlot> m_fields;
  int16_t m_nWrite = 0;
  int16_t m_nEndOfFile = 0;
  int16_t m_nOpen = 0;
  int16_t m_nFieldCount = 0;
  int16_t m_nPercentRead = 0;
  int16_t m_nErrorCode = kNoError;
  int64_t m_nRecordCount = 0;
  bool m_bRecordCountKept = false;
  int64_t m_nFileSize = 0;
  int64_t m_nBytesRead = 0;
  char m_cDelimiter = ',';
  char m_szField[kFieldTextLimit + 1] = {};
};
