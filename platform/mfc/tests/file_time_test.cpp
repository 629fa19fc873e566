// Files (CFile, CStdioFile, CFileException) and the time classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "afx.h"

namespace {

// Exercises CFile, CStdioFile and CFileException on real files in the temporary folder, then
// checks the arithmetic, formatting and parsing of CTime and COleDateTime. The file tests build
// their paths with tempPath, which falls back to /tmp when TMPDIR is unset and ends the name with
// the process id, so that test runs side by side do not share a file. Files are removed at the end
// of a test, so an ASSERT that stops one early leaves its file behind.
std::string tempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/mfc_" + name + "_" + std::to_string(::getpid());
}

TEST(CFileCalls, WriteSeekReadAndStatus) {
  std::string path = tempPath("binary.bin");
  {
    // The inner block destroys this writer, and so closes the file, before the same path is opened
    // for reading.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_STREQ(file.GetFileName(), file.GetFilePath().Mid(file.GetFilePath().ReverseFind('/') + 1));
  }
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
  EXPECT_EQ(file.Seek(4, CFile::begin), 4);
  // Zero-filled, so the three bytes read below already end in a null for the string comparison.
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 3), 3u);
  EXPECT_STREQ(buffer, "456");
  EXPECT_EQ(file.GetPosition(), 7u);
  // Position 7 of 10 leaves three bytes, so a request for 8 returns a short count instead of
  // failing.
  EXPECT_EQ(file.Read(buffer, 8), 3u);
  CFileStatus status;
  EXPECT_TRUE(file.GetStatus(status));
  EXPECT_EQ(status.m_size, 10);
  file.Close();
  EXPECT_TRUE(CFile::GetStatus(path.c_str(), status));
  CFile::Remove(path.c_str());
  EXPECT_FALSE(CFile::GetStatus(path.c_str(), status));
}

TEST(CFileCalls, FailuresReportTheirCause) {
  std::string missing = tempPath("missing.txt");
  CFileException error;
  CFile file;
  EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_STREQ(error.m_strFileName, missing.c_str());

  bool thrown = false;
  try {
    CFile::Remove(missing.c_str());
  } catch (CFileException* e) {
    thrown = true;
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    char text[200];
    EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
    EXPECT_NE(std::string(text).find("was not found"), std::string::npos);
    // The exception arrives as a pointer, and the handler has to release it with Delete once its
    // fields have been read.
    e->Delete();
  }
  EXPECT_TRUE(thrown);

  std::string locked = tempPath("locked.txt");
  CFile owner(locked.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive);
  CFile second;
  // The error object still holds fileNotFound from the first Open, so this also shows that a new
  // failure replaces the old cause.
  EXPECT_FALSE(second.Open(locked.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  owner.Close();
  CFile::Remove(locked.c_str());
}

TEST(CStdioFileLines, TextModeWritesCrLfAndReadsLines) {
  std::string path = tempPath("lines.txt");
  {
    CStdioFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    out.WriteString("first\nsecond\n");
    out.WriteString("last");
  }
  {
    CFile raw(path.c_str(), CFile::modeRead);
    char bytes[32] = {};
    // 5 + 2 for the first line, 6 + 2 for the second and 4 for the last, which gets no line end:
    // 19 bytes.
    EXPECT_EQ(raw.Read(bytes, sizeof bytes), 19u);
    EXPECT_STREQ(bytes, "first\r\nsecond\r\nlast");
  }
  CStdioFile in(path.c_str(), CFile::modeRead | CFile::typeText);
  CString line;
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_STREQ(line, "first");
  // The position counts bytes in the file, both line end characters included: 5 + 2 = 7.
  EXPECT_EQ(in.GetPosition(), 7u);
  char buffer[16];
  ASSERT_NE(in.ReadString(buffer, sizeof buffer), nullptr);
  // The buffer overload keeps the newline, as a single \n, while the CString overload drops it.
  EXPECT_STREQ(buffer, "second\n");
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_STREQ(line, "last");
  EXPECT_FALSE(in.ReadString(line));
  in.SeekToBegin();
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_STREQ(line, "first");
  in.Close();
  CFile::Remove(path.c_str());
}

TEST(TimeClasses, PartsArithmeticAndFormatting) {
  CTime moment(2024, 2, 29, 13, 5, 9);
  EXPECT_EQ(moment.GetYear(), 2024);
  EXPECT_EQ(moment.GetMonth(), 2);
  EXPECT_EQ(moment.GetDay(), 29);
  EXPECT_EQ(moment.GetDayOfWeek(), 5);  // Thursday
  EXPECT_STREQ(moment.Format("%Y-%m-%d %H:%M:%S"), "2024-02-29 13:05:09");
  CTime later = moment + CTimeSpan(1, 2, 3, 4);
  EXPECT_STREQ(later.Format("%m/%d %H:%M:%S"), "03/01 15:08:13");
  // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
  EXPECT_EQ((later - moment).GetTotalSeconds(), 93784);
  EXPECT_STREQ((later - moment).Format("%D %H:%M:%S"), "1 02:03:04");

  COleDateTime date(2024, 2, 29, 13, 5, 9);
  EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
  // 31 days of January and 29 of February.
  EXPECT_EQ(date.GetDayOfYear(), 60);
  EXPECT_STREQ(date.Format(), "2/29/2024 1:05:09 PM");
  // At midnight the default format leaves out the time part.
  EXPECT_STREQ(COleDateTime(2024, 2, 29, 0, 0, 0).Format(), "2/29/2024");
  EXPECT_STREQ(date.Format("%Y%m%d"), "20240229");
  COleDateTime next = date + COleDateTimeSpan(1, 0, 0, 0);
  EXPECT_EQ(next.GetMonth(), 3);
  EXPECT_EQ((next - date).GetDays(), 1);
  // Day 0 of m_dt is 30 December 1899, so the next day is 1.0.
  EXPECT_DOUBLE_EQ(COleDateTime(1899, 12, 31, 0, 0, 0).m_dt, 1.0);

  // 2023 is no leap year; the constructor reports that through the status.
  COleDateTime bad(2023, 2, 29, 0, 0, 0);
  EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
  COleDateTime parsed;
  EXPECT_TRUE(parsed.ParseDateTime("3/15/2021"));
  EXPECT_EQ(parsed.GetDay(), 15);
  // The object was valid after the parse above, so a failed parse has to turn the status to
  // invalid.
  EXPECT_FALSE(parsed.ParseDateTime("not a date"));
  EXPECT_EQ(parsed.GetStatus(), COleDateTime::invalid);
}

}  // namespace
