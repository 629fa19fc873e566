// Applying stored field lists: the list's own by name (both layouts), another list's by
// position, and streams that are damaged or do not fit.
#include <cstring>

#include "FieldListReader.h"
#include "FieldListWriter.h"
#include "FileObjectTestSupport.h"
#include "ListWarning.h"
#include "ParameterObject.h"
#include "PreFieldObject.h"

namespace {

struct Stored {
  const char* name;
  int32_t offset;
  int32_t length;
  const char* text;
};

std::string currentLayout(const std::vector<Stored>& records, int32_t recordLength = 18, int32_t recordSize = 532) {
  FieldListWriter::FieldListHeader header{};
  std::memcpy(header.tag, "1V2", 4);
  header.recordSize = recordSize;
  header.recordLength = recordLength;
  header.count = int32_t(records.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (const Stored& r : records) {
    FieldListWriter::FieldRecordImage image =
        FieldListWriter::MakeImage(FieldObject(r.name, 1, 50, r.offset, r.length, r.text));
    bytes.append(reinterpret_cast<const char*>(&image), sizeof image);
  }
  return bytes;
}

std::string earlierLayout(const std::vector<Stored>& records) {
  int32_t count = int32_t(records.size());
  std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
  for (const Stored& r : records) {
    PreFieldObject::Image image{};
    std::strncpy(image.name, r.name, sizeof image.name - 1);
    std::strncpy(image.text, r.text, sizeof image.text - 1);
    image.mappedOffset = r.offset;
    image.mappedLength = r.length;
    image.maxLength = 50;
    bytes.append(reinterpret_cast<const char*>(&image), sizeof image);
  }
  return bytes;
}

void putStream(ParameterObject& parameters, const char* name, const std::string& bytes) {
  if (parameters.HasStream(name)) {
    ASSERT_TRUE(parameters.DeleteStream(name));
  }
  ASSERT_TRUE(parameters.CreateStream(name));
  if (!bytes.empty()) {
    ASSERT_TRUE(parameters.Write(bytes.data(), uint32_t(bytes.size())));
  }
  ASSERT_TRUE(parameters.CloseStream());
}

// The list's fields: CUSTOMER, TOWN, ZIP, in that order.
void addListFields(FieldList& fields) {
  fields.AddField(3, "CUSTOMER", 1, 10, -1, 0);
  fields.AddField(5, "TOWN", 1, 8, -1, 0);
  fields.AddField(7, "ZIP", 5, 5, -1, 0);
}

class ReaderFolder : public FacadeFolder {
 protected:
  void SetUp() override {
    FacadeFolder::SetUp();
    path = folder.file("LIST.DBF");
    makeNameTable(path, {"Ann"});
    ASSERT_TRUE(parameters.Create(path.c_str()));
    list = std::make_unique<FileObject>(&parameters, nullptr);
    ASSERT_TRUE(list->Open(path.c_str()));
    addListFields(fields);
    list->SetFieldList(&fields);
  }
  std::string path;
  ParameterObject parameters;
  FieldList fields;
  std::unique_ptr<FileObject> list;
};

}  // namespace

TEST_F(ReaderFolder, LoadMatchesStoredRecordsByNameInBothLayouts) {
  const std::vector<Stored> records = {
      {"customer", 0, 10, "name"},  // names compare ignoring case
      {"TOWN", 40, 3, "CITY"},      // the column's place wins over the stored one
      {"GONE", 0, 10, "NAME"},      // no list field of that name
      {"ZIP", -1, 0, ""},
  };
  for (const std::string& stream : {currentLayout(records), earlierLayout(records)}) {
    putStream(parameters, "FieldList", stream);
    fields.SetMapping(7, 0, 5);
    FieldListReader reader(*list);
    EXPECT_TRUE(reader.Load());
    EXPECT_EQ(reader.GetErrorCode(), 0);
    EXPECT_EQ(list->GetMappedOffset(3), 0);
    EXPECT_EQ(list->GetMappedFieldLength(3), 10);
    EXPECT_EQ(list->GetMappedOffset(5), 10);
    EXPECT_EQ(list->GetMappedFieldLength(5), 8);
    EXPECT_FALSE(list->IsFieldMapped(7)) << "the load starts from no mappings";
  }
}

TEST_F(ReaderFolder, ARenamedColumnAtTheSamePlaceKeepsItsMapping) {
  putStream(parameters, "FieldList", currentLayout({{"CUSTOMER", 0, 10, "OLDNAME"}, {"TOWN", 10, 5, "OLDCITY"}}));
  FieldListReader reader(*list);
  EXPECT_TRUE(reader.Load());
  EXPECT_EQ(list->GetMappedOffset(3), 0);
  EXPECT_FALSE(list->IsFieldMapped(5)) << "same offset but another length";
}

TEST_F(ReaderFolder, DamagedStreamsLoadNothing) {
  std::string good = currentLayout({{"CUSTOMER", 0, 10, "NAME"}, {"TOWN", 10, 8, "CITY"}});
  std::string badCount = good;
  int32_t minus = -1;
  std::memcpy(&badCount[12], &minus, 4);
  std::string beyond = good;
  int32_t many = 3;
  std::memcpy(&beyond[12], &many, 4);
  struct Case {
    const char* what;
    std::string stream;
  } cases[] = {
      {"another record size", currentLayout({{"CUSTOMER", 0, 10, "NAME"}}, 18, 100)},
      {"a negative count", badCount},
      {"a count beyond the stream", beyond},
      {"a short last record", good.substr(0, good.size() - 1)},
      {"two bytes", "\x01\x02"},
      {"an earlier layout cut short", earlierLayout({{"CUSTOMER", 0, 10, "NAME"}}).substr(0, 50)},
  };
  for (const Case& c : cases) {
    putStream(parameters, "FieldList", c.stream);
    FieldListReader reader(*list);
    EXPECT_FALSE(reader.Load()) << c.what;
    EXPECT_EQ(reader.GetErrorCode(), FieldListReader::kDamagedFieldList) << c.what;
    EXPECT_FALSE(list->AnyFieldMapped()) << c.what;
  }
  ASSERT_TRUE(parameters.DeleteStream("FieldList"));
  FieldListReader reader(*list);
  EXPECT_FALSE(reader.Load()) << "no stored field list";
  EXPECT_EQ(reader.GetErrorCode(), 0);
}

TEST_F(FacadeFolder, FixedLengthListsTakeTheStoredRecordLengthAndRefuseWhatDoesNotFit) {
  std::string path = folder.write("LIST.TXT", "AnnSmith  Boston\r\nBobJones  Austin\r\n");
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(path.c_str()));
  FileObject list(&parameters, nullptr);
  ASSERT_TRUE(list.Open(path.c_str()));
  ASSERT_EQ(list.GetRecordLength(), 18);
  FieldList fields;
  addListFields(fields);
  list.SetFieldList(&fields);

  int32_t zero = 0;
  putStream(parameters, "RecLen", std::string(reinterpret_cast<const char*>(&zero), 4));
  putStream(parameters, "FieldList", currentLayout({{"CUSTOMER", 0, 10, ""}, {"TOWN", 10, 6, ""}}));
  {
    FieldListReader reader(list);
    EXPECT_TRUE(reader.Load());
    EXPECT_EQ(list.GetMappedOffset(5), 10);
    EXPECT_FALSE(parameters.HasStream("RecLen")) << "a record length of 0 is deleted";
  }
  putStream(parameters, "FieldList", currentLayout({{"CUSTOMER", 0, 10, ""}, {"TOWN", 10, 30, ""}}));
  FieldListReader reader(list);
  EXPECT_FALSE(reader.Load());
  EXPECT_EQ(reader.GetErrorCode(), FieldListReader::kIncompatibleFormat);
  EXPECT_FALSE(list.AnyFieldMapped());
}

TEST_F(ReaderFolder, ImportPairsRecordsWithListFieldsByPosition) {
  std::string otherPath = folder.file("OTHER.DBF");
  makeNameTable(otherPath, {"Zed"});
  {
    ParameterObject other;
    ASSERT_TRUE(other.Create(otherPath.c_str()));
    putStream(other, "FieldList",
              earlierLayout({{"CUSTOMER", 0, 10, "NAME"}, {"TOWN", -1, 0, ""}, {"ZIP", 10, 8, "CITY"}}));
    ASSERT_TRUE(other.Close());
  }
  fields.SetMapping(5, 10, 8);
  FieldListReader reader(*list);
  ASSERT_TRUE(reader.ImportFromFile(folder.file("OTHER.RQ7").c_str()));
  list->BuildFieldMap();
  EXPECT_EQ(list->GetMappedOffset(3), 0);
  EXPECT_FALSE(list->IsFieldMapped(5)) << "the second stored record is unmapped";
  EXPECT_TRUE(list->IsFieldMapped(7));
}

TEST_F(ReaderFolder, ImportFailuresLeaveTheMappingsAndNeverThrow) {
  fields.SetMapping(3, 0, 10);
  list->BuildFieldMap();
  static std::vector<std::string> warnings;
  warnings.clear();
  SetListWarningHandler([](const char* text, const char*) { warnings.push_back(text); });

  std::string notCompound = folder.write("PLAIN.RQ7", "this is no compound file");
  FieldListReader reader(*list);
  EXPECT_FALSE(reader.ImportFromFile(notCompound.c_str()));
  EXPECT_FALSE(reader.ImportFromFile(folder.file("MISSING.RQ7").c_str()));
  EXPECT_TRUE(warnings.empty());

  // A settings file held open by another list.
  std::string otherPath = folder.file("OTHER.DBF");
  ParameterObject held;
  ASSERT_TRUE(held.Create(otherPath.c_str()));
  putStream(held, "FieldList", currentLayout({{"CUSTOMER", 10, 8, "CITY"}}));
  EXPECT_FALSE(reader.ImportFromFile(folder.file("OTHER.RQ7").c_str()));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "File could not be opened.\nMake sure file is currently\nnot used by any application.");
  SetListWarningHandler(nullptr);
  EXPECT_EQ(list->GetMappedOffset(3), 0);
}

TEST_F(FacadeFolder, ImportIntoAFixedLengthListNeedsItsRecordLength) {
  std::string path = folder.write("LIST.TXT", "AnnSmith  Boston\r\nBobJones  Austin\r\n");
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(path.c_str()));
  FileObject list(&parameters, nullptr);
  ASSERT_TRUE(list.Open(path.c_str()));
  FieldList fields;
  addListFields(fields);
  fields.SetMapping(3, 0, 3);
  list.SetFieldList(&fields);
  struct Case {
    std::string stream;
    bool applies;
  } cases[] = {
      {currentLayout({{"CUSTOMER", 3, 7, ""}}, 20), false},
      {earlierLayout({{"CUSTOMER", 3, 17, ""}}), false},
      {currentLayout({{"CUSTOMER", 3, 7, ""}}, 18), true},
  };
  for (const Case& c : cases) {
    {
      ParameterObject other;
      ASSERT_TRUE(other.Create(folder.file("OTHER.TXT").c_str()));
      putStream(other, "FieldList", c.stream);
      ASSERT_TRUE(other.Close());
    }
    FieldListReader reader(list);
    EXPECT_EQ(reader.ImportFromFile(folder.file("OTHER.RQ7").c_str()), c.applies);
    list.BuildFieldMap();
    EXPECT_EQ(list.GetMappedOffset(3), c.applies ? 3 : 0);
  }
}
