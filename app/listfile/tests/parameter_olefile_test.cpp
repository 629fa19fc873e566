// A settings file the program makes, as Python's olefile reads it.
#include <string>

#include <gtest/gtest.h>

#include "FieldList.h"
#include "FieldListWriter.h"
#include "FixedLengthObject.h"
#include "ListTestFolder.h"
#include "ParameterObject.h"
#include "parameter_test_support.h"

namespace {

// Prints the root's elements in the order of their directory entries (the order they were
// made in), then the bytes of the streams this library writes, decoded by their layouts.
const char* kDescribe =
    "import sys, struct, olefile\n"
    "ole = olefile.OleFileIO(sys.argv[1])\n"
    "for kid in sorted(ole.root.kids, key=lambda k: k.sid):\n"
    "    kind = \"storage\" if kid.entry_type == olefile.STGTY_STORAGE else \"stream\"\n"
    "    print(kind, kid.name, len(kid.kids))\n"
    "print(\"FileVersion\", repr(ole.openstream(\"FileVersion\").read()))\n"
    "info = ole.openstream(\"ListInfo\").read()\n"
    "print(\"ListInfo\", len(info), info.rstrip(b\"\\0\").decode(), set(info[info.index(0):]))\n"
    "data = ole.openstream(\"FieldList\").read()\n"
    "tag, size, reclen, count = struct.unpack_from(\"<4siii\", data, 0)\n"
    "print(\"FieldList\", tag, size, reclen, count, len(data))\n"
    "for i in range(count):\n"
    "    base = 16 + i * size\n"
    "    name = data[base + 4:base + 260].split(b\"\\0\")[0].decode()\n"
    "    length, offset, low, high = struct.unpack_from(\"<iiii\", data, base + 260)\n"
    "    text = data[base + 276:base + 530].split(b\"\\0\")[0].decode()\n"
    "    print(\" \", name, length, offset, low, high, repr(text))\n"
    "print(\"RecLen\", struct.unpack(\"<i\", ole.openstream(\"RecLen\").read()))\n"
    "print(\"Serv_Roprts\", ole.openstream(\"Serv_Roprts\").read().hex())\n";

}  // namespace

// Builds a settings file through the usual calls, then compares the script's whole output with a
// text put together in the same order as its print statements. A change to the script's prints
// needs the same change here.
TEST(SettingsFileOlefile, OlefileShowsTheElementsInOrderWithTheirBytes) {
  ListTestFolder folder;
  // Twenty bytes, two records of 10, which NAME and CITY fill completely.
  std::string data = folder.write("LIST.TXT", "AAAABBBBBBAAAABBBBBB");
  std::string settings;
  {
    FixedLengthObject list;
    ASSERT_TRUE(list.Open(data.c_str()));
    FieldList fields;
    addNameCityZip(fields);
    list.SetFieldList(&fields);
    ASSERT_TRUE(list.SetRecordLength(10));

    ParameterObject parameters;
    ASSERT_TRUE(parameters.Create(data.c_str()));
    settings = parameters.GetPath();
    ASSERT_TRUE(parameters.LoadServiceReportOptions());
    ASSERT_TRUE(parameters.SetByteOption(5, 1));
    ASSERT_TRUE(parameters.SetByteOption(35, 2));
    ASSERT_TRUE(parameters.SaveServiceReportOptions());
    // Elements are listed in the order they were made, so this call has to stay after the option
    // save. Write makes "RecLen" before "FieldList".
    ASSERT_TRUE(FieldListWriter(list, fields, parameters).Write());
    // The file is held exclusively while open, so it is closed before Python reads it.
    ASSERT_TRUE(parameters.Close());
  }
  std::string expected;
  // The number behind each name is its count of children: zero for streams, and zero for the
  // sub-storages because they are still empty.
  expected += "stream FileVersion 0\nstream ListInfo 0\n";
  for (const char* name : ParameterObject::kSubStorages) expected += std::string("storage ") + name + " 0\n";
  expected += "stream Serv_Roprts 0\nstream RecLen 0\nstream FieldList 0\n";
  expected += "FileVersion b'1.0.01'\n";
  // The 260 bytes are the path and its padding. The set {0} proves that nothing but zeros follows
  // the first zero.
  expected += "ListInfo 260 " + data + " {0}\n";
  // The total is 16 + 3 * 532 = 1612. The doubled backslash is needed because Python prints the
  // tag's zero byte as an escape.
  expected += "FieldList b'1V2\\x00' 532 10 3 1612\n";
  expected += "  NAME 4 0 1 4 'NAME'\n  CITY 6 4 1 6 'CITY'\n  ZIP 0 -1 5 5 ''\n";
  expected += "RecLen (10,)\n";
  // Two records of ten bytes, integers low byte first: key 05000000, length 01000000, value 01 and
  // a zero, then key 23000000 (35) with length 1, value 02 and a zero.
  expected += "Serv_Roprts 0500000001000000010023000000010000000200\n";
  EXPECT_EQ(expected, runOlefile(kDescribe, settings));
}
