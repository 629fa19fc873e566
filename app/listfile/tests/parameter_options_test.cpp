// ParmOptions: keyed option records in "Serv_Roprts", their load, save and lookup, and
// streams whose records cannot be read whole.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListTestFolder.h"
#include "ParameterObject.h"
#include "parameter_test_support.h"

namespace {

// Builds a record as the stream holds it: a 4-byte key, a 4-byte length, the value and one zero
// byte that the length does not count, so record(5, 1, "a") has ten bytes. The length is written
// as given and need not match the value, which lets tests build broken records.
std::string record(int32_t key, int32_t length, const std::string& value, bool terminator = true) {
  std::string bytes(8, '\0');
  memcpy(&bytes[0], &key, 4);
  memcpy(&bytes[4], &length, 4);
  bytes += value;
  if (terminator) bytes += '\0';
  return bytes;
}

void writeOptionStream(ParameterObject& parameters, const std::string& bytes) {
  // Creating a stream over an existing one raises an exception, so the old one is deleted first.
  // This also ensures that no bytes of a longer old stream remain.
  if (parameters.HasStream(ParmOptions::kStreamName)) parameters.DeleteStream(ParmOptions::kStreamName);
  ASSERT_TRUE(parameters.CreateStream(ParmOptions::kStreamName));
  ASSERT_TRUE(parameters.Write(bytes.data(), uint32_t(bytes.size())));
  ASSERT_TRUE(parameters.CloseStream());
}

}  // namespace

TEST(ParmOptions, TheNineStatusBytesRoundTripAsKeyedRecords) {
  ListTestFolder folder;
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
  const int32_t keys[] = {0, 5, 9, 12, 13, 14, 17, 21, 35};
  ASSERT_TRUE(parameters.LoadServiceReportOptions());
  for (int32_t key : keys) ASSERT_TRUE(parameters.SetByteOption(key, uint8_t(key + 100)));
  ASSERT_TRUE(parameters.SaveServiceReportOptions());
  std::string expected;
  // The cast keeps the byte even where char is signed: key 35 gives 135, stored as 0x87 and read
  // back below as an unsigned 135.
  for (int32_t key : keys) expected += record(key, 1, std::string(1, char(key + 100)));
  EXPECT_EQ(expected, readWholeStream(parameters, ParmOptions::kStreamName));

  // A load replaces the records in memory, so the values checked next come from the saved stream.
  ASSERT_TRUE(parameters.LoadServiceReportOptions());
  for (int32_t key : keys) {
    uint8_t value = 0;
    // The default 7 is none of the stored values, which start at 100, so a fallback to it would be
    // noticed.
    EXPECT_TRUE(parameters.GetOption(key, value, uint8_t(7)));
    EXPECT_EQ(key + 100, value);
  }
  // Starts at 1 so that the default 0 can be seen to be written when the key is absent.
  uint8_t missing = 1;
  EXPECT_FALSE(parameters.GetOption(40, missing, uint8_t(0)));
  EXPECT_EQ(0, missing) << "an absent key leaves the default";
  ASSERT_TRUE(parameters.SaveServiceReportOptions());
}

TEST(ParmOptions, SettingAKeyReplacesItsFirstRecordOnly) {
  ListTestFolder folder;
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
  ASSERT_TRUE(parameters.LoadServiceReportOptions());
  ASSERT_TRUE(parameters.SetByteOption(5, 1));
  ASSERT_TRUE(parameters.SetByteOption(5, 2));
  ASSERT_TRUE(parameters.SaveServiceReportOptions());
  EXPECT_EQ(record(5, 1, "\x02"), readWholeStream(parameters, ParmOptions::kStreamName)) << "one record for key 5";

  // A stream holding key 5 twice keeps both; a new value changes the first.
  writeOptionStream(parameters, record(5, 1, "a") + record(9, 1, "b") + record(5, 1, "c"));
  // The load drops the record for key 5 left from the first half; otherwise it would show up in
  // the saved stream.
  ASSERT_TRUE(parameters.LoadServiceReportOptions());
  ASSERT_TRUE(parameters.SetByteOption(5, 'z'));
  ASSERT_TRUE(parameters.SaveServiceReportOptions());
  EXPECT_EQ(record(5, 1, "z") + record(9, 1, "b") + record(5, 1, "c"), readWholeStream(parameters, ParmOptions::kStreamName));
}

TEST(ParmOptions, ValuesOfOtherLengthsAreKeptAndCopiedWithinTheDestination) {
  ListTestFolder folder;
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
  // A record longer than the variable it is read into fills the variable only.
  writeOptionStream(parameters, record(3, 4, "\x11\x22\x33\x44") + record(4, 0, ""));
  ASSERT_TRUE(parameters.LoadServiceReportOptions());
  // The destination's size limits the copy: one byte receives the first byte of the value, 0x11,
  // and the neighbouring memory stays untouched.
  uint8_t narrow = 0;
  EXPECT_TRUE(parameters.GetOption(3, narrow, uint8_t(0)));
  EXPECT_EQ(0x11, narrow);
  int32_t wide = 0;
  EXPECT_TRUE(parameters.GetOption(3, wide, 0));
  // The bytes 11 22 33 44 are copied as they lie, which a little-endian machine reads as
  // 0x44332211.
  EXPECT_EQ(0x44332211, wide);
  int32_t empty = 5;
  EXPECT_TRUE(parameters.GetOption(4, empty, 9)) << "a zero-length value is still there";
  ASSERT_TRUE(parameters.SaveServiceReportOptions());
  EXPECT_EQ(record(3, 4, "\x11\x22\x33\x44") + record(4, 0, ""), readWholeStream(parameters, ParmOptions::kStreamName));
}

TEST(ParmOptions, AStreamWithARecordThatIsNotWholeIsReplacedAndDefaultsUsed) {
  // A missing zero after the very last value is tolerated. Any other damage discards all records,
  // even the whole one for key 5 in front of it. The length 200 is within the limit of 256, but
  // only six bytes follow its header, so it fails by running past the end.
  struct Case {
    const char* what;
    std::string bytes;
    bool usable;
  } cases[] = {
      {"the last zero byte missing", record(5, 1, "a") + record(9, 1, "b", false), true},
      {"a length over 256", record(5, 1, "a") + record(9, 300, std::string(300, 'x')), false},
      {"a negative length", record(5, -4, ""), false},
      {"a value running past the end", record(5, 1, "a") + record(9, 200, "short"), false},
      {"half a record header", record(5, 1, "a") + std::string("\x09\x00\x00", 3), false},
  };
  for (const Case& c : cases) {
    ListTestFolder folder;
    ParameterObject parameters;
    ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
    writeOptionStream(parameters, c.bytes);
    ASSERT_TRUE(parameters.LoadServiceReportOptions()) << c.what;
    uint8_t value = 0;
    // An unusable stream does not make the load fail; the lookup answers false and gives the
    // default 0.
    EXPECT_EQ(c.usable, parameters.GetOption(5, value, uint8_t(0))) << c.what;
    EXPECT_EQ(c.usable ? 'a' : 0, value) << c.what;
    ASSERT_TRUE(parameters.SaveServiceReportOptions()) << c.what;
    std::string saved = readWholeStream(parameters, ParmOptions::kStreamName);
    // Saving repairs the tolerated case: 19 bytes were read and 20 are written, the last zero
    // included. After a discarded stream nothing is left to write, so the old bytes must be gone.
    EXPECT_EQ(c.usable ? record(5, 1, "a") + record(9, 1, "b") : std::string(), saved) << c.what;
  }
}

TEST(ParmOptions, SetValueTakesUpToFourBytesOfTheValue) {
  ListTestFolder folder;
  ContainerFileObject container;
  // The container has no file open: SetValue and GetRecords work on the records in memory only.
  ParmOptions options(container);
  // The value is taken from its low end: 0x04030201 with length 3 stores 01 02 03, and the fourth
  // byte stays zero as checked below.
  EXPECT_TRUE(options.SetValue(1, 0x04030201, 3));
  EXPECT_FALSE(options.SetValue(2, 7, 5)) << "the value has only four bytes";
  EXPECT_FALSE(options.SetValue(2, 7, -1));
  // The two refused calls must not leave an empty or partial record for key 2.
  ASSERT_EQ(1u, options.GetRecords().size());
  EXPECT_EQ(3, options.GetRecords()[0].length);
  EXPECT_EQ(0x03, options.GetRecords()[0].value[2]);
  EXPECT_EQ(0x00, options.GetRecords()[0].value[3]);
}
