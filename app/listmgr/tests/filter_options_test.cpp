// The filter's options in the list's settings file: stored byte images loaded or refused,
// saving, and a filter saved when the list closes that is back when it reopens.
#include <string>
#include <vector>

#include "ListmgrTestSupport.h"
#include "ParameterObject.h"
#include "RecordFilter.h"
#include "../../listfile/tests/parameter_test_support.h"

namespace {

const std::vector<ListColumn> kColumns = {{"NAME", 'C', 10, 0}, {"CITY", 'C', 8, 0}};

// Takes the full size of the image rather than stopping at the first zero byte, so that
// comparisons cover the whole stored record.
std::string imageOf(const FilterCondition& condition) {
  return std::string(reinterpret_cast<const char*>(condition.image), sizeof condition.image);
}

// The flag is stored as two bytes, low byte first: 1 gives 01 00 and 2 gives 02 00.
std::string flagBytes(uint16_t flag) { return std::string{char(flag & 0xFF), char(flag >> 8)}; }

FilterCondition Cond(int32_t field, const char* value, int32_t op, int32_t connector = 0) {
  return MakeCondition(field, value, op, connector);
}

// Gives each test a three-row table and a fresh settings file beside it. store and stored work on
// the raw stream, past RecordFilter, so that loading and saving are each checked against bytes the
// filter did not handle itself.
class FilterOptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = folder.file("LIST.DBF");
    makeTable(path, kColumns, {{"Ann", "Boston"}, {"Bob", "Salem"}, {"Cy", "Boston"}});
    ASSERT_TRUE(parameters.Create(path.c_str()));
    mapColumns(fields, kColumns);
  }

  // Replaces the stored stream with the bytes (or removes it when stream is false).
  void store(const std::string& bytes, bool stream = true) {
    // The sub-storage has to be open for the stream calls and is closed again at the end, before
    // the filter under test uses the same settings file.
    ASSERT_TRUE(parameters.OpenSubStorage(RecordFilter::kSubStorage));
    if (parameters.HasStream(RecordFilter::kStream)) {
      ASSERT_TRUE(parameters.DeleteStream(RecordFilter::kStream));
    }
    if (stream) {
      ASSERT_TRUE(parameters.CreateStream(RecordFilter::kStream));
      // Empty bytes still leave a stream, of length zero. That is a different case from no stream
      // at all, which needs stream set to false.
      if (!bytes.empty()) {
        ASSERT_TRUE(parameters.Write(bytes.data(), uint32_t(bytes.size())));
      }
      ASSERT_TRUE(parameters.CloseStream());
    }
    ASSERT_TRUE(parameters.CloseSubStorage());
  }
  std::string stored() {
    EXPECT_TRUE(parameters.OpenSubStorage(RecordFilter::kSubStorage));
    std::string bytes = parameters.HasStream(RecordFilter::kStream) ? readWholeStream(parameters, RecordFilter::kStream)
                                                                    : std::string("<none>");
    EXPECT_TRUE(parameters.CloseSubStorage());
    return bytes;
  }

  ListTestFolder folder;
  std::string path;
  ParameterObject parameters;
  FieldList fields;
};

TEST_F(FilterOptionsFile, StoredImagesLoadOrAreRefused) {
  const std::string ann = imageOf(Cond(0, "ANN", 3));
  const std::string orBob = imageOf(Cond(0, "BOB", 3, RecordFilter::kOr));
  const std::string zero(sizeof(FilterCondition), '\0');
  FilterConditionFields unterminated = ReadConditionFields(Cond(0, "", 3, RecordFilter::kOr));
  // Fills the value to its last byte, leaving no room for the terminating zero.
  std::memset(unterminated.value, 'X', sizeof unterminated.value);
  // on and conditions are what the filter holds after the load. A refusal discards everything:
  // with the later connector 7 the flag is 1 and the ANN record is good, yet both end at 0.
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
    uint8_t on;
    size_t conditions;
  } cases[] = {
      {"flag only, on", flagBytes(1), true, 1, 0},
      {"flag only, off", flagBytes(0), true, 0, 0},
      {"a flag other than 1 is off", flagBytes(2) + ann, true, 0, 1},
      {"two conditions", flagBytes(1) + ann + orBob, true, 1, 2},
      {"a zero record ends them, whatever follows", flagBytes(1) + ann + zero + orBob, true, 1, 1},
      {"a zero record first", flagBytes(1) + zero + ann, true, 1, 0},
      {"a half record at the end ends them", flagBytes(1) + ann + orBob.substr(0, 100), true, 1, 1},
      {"half a flag", std::string(1, '\1'), false, 0, 0},
      {"empty stream", std::string(), false, 0, 0},
      {"first connector AND", flagBytes(1) + imageOf(Cond(0, "ANN", 3, RecordFilter::kAnd)), false, 0, 0},
      {"later connector 0", flagBytes(1) + ann + imageOf(Cond(0, "BOB", 3, 0)), false, 0, 0},
      {"later connector 7", flagBytes(1) + ann + imageOf(Cond(0, "BOB", 3, 7)), false, 0, 0},
      {"unterminated value", flagBytes(1) + ann + imageOf(MakeCondition(unterminated)), false, 0, 0},
  };
  // The list gets no filter of its own, so opening and closing it neither loads nor saves these
  // options; the filter made for each case does the reading.
  FileObject list(&parameters, nullptr);
  ASSERT_TRUE(list.Open(path.c_str()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store(c.bytes);
    RecordFilter filter;
    filter.Attach(&list);
    EXPECT_EQ(filter.LoadFilterOptions(), c.loads);
    EXPECT_EQ(filter.IsOn(), c.on);
    std::vector<FilterCondition> conditions;
    filter.GetConditions(conditions);
    EXPECT_EQ(conditions.size(), c.conditions);
    if (!c.loads) {
      EXPECT_TRUE(filter.Accepts()) << "a refused load leaves the filter off and empty";
    }
  }
  SCOPED_TRACE("no stream");
  store("", false);
  RecordFilter filter;
  filter.Attach(&list);
  EXPECT_FALSE(filter.LoadFilterOptions());
  EXPECT_TRUE(list.Close());
}

TEST_F(FilterOptionsFile, SavingWritesTheFlagAndConditions) {
  FileObject list(&parameters, nullptr);
  ASSERT_TRUE(list.Open(path.c_str()));
  RecordFilter filter;
  filter.Attach(&list);
  // Without conditions: a missing stream becomes one of the flag only ...
  filter.SetOn(1);
  EXPECT_TRUE(filter.SaveFilterOptions());
  EXPECT_EQ(stored(), flagBytes(1));
  // ... an existing one is deleted and nothing is written.
  EXPECT_FALSE(filter.SaveFilterOptions());
  EXPECT_EQ(stored(), "<none>");
  ASSERT_TRUE(filter.SetConditions({Cond(0, "ANN", 3), Cond(1, "SALEM", 3, RecordFilter::kOr)}));
  EXPECT_TRUE(filter.SaveFilterOptions());
  // The stream ends right after the last condition: no zero record is written, though loading
  // would accept one as the end.
  EXPECT_EQ(stored(), flagBytes(1) + imageOf(Cond(0, "ANN", 3)) + imageOf(Cond(1, "SALEM", 3, RecordFilter::kOr)));
  filter.Attach(nullptr);
  EXPECT_FALSE(filter.SaveFilterOptions()) << "no settings file";
  EXPECT_TRUE(list.Close());
}

TEST_F(FilterOptionsFile, AFilterSavedAtCloseIsBackAtTheNextOpen) {
  {
    // Declared before the list, so that it is destroyed after the list that points to it.
    RecordFilter filter;
    FileObject list(&parameters, &filter);
    ASSERT_TRUE(list.Open(path.c_str()));
    filter.SetOn(1);
    ASSERT_TRUE(filter.SetConditions({Cond(0, "ANN", 3), Cond(1, "SALEM", 3, RecordFilter::kOr)}));
    ASSERT_TRUE(list.Close());
  }
  // The settings file is closed before a second object opens it, so what is read back comes from
  // the file and not from the first object.
  ASSERT_TRUE(parameters.Close());
  ParameterObject reopened;
  // Cuts the four characters of .DBF off the table's path and puts the settings extension in their
  // place.
  ASSERT_TRUE(reopened.Open((path.substr(0, path.size() - 4) + ParameterObject::kExtension).c_str()));
  RecordFilter filter;
  FileObject list(&reopened, &filter);
  ASSERT_TRUE(list.Open(path.c_str()));
  // The conditions name their fields by index, 0 for NAME and 1 for CITY; the field list is set
  // before the filtered reads below.
  list.SetFieldList(&fields);
  EXPECT_EQ(filter.IsOn(), 1);
  std::vector<FilterCondition> conditions;
  filter.GetConditions(conditions);
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(imageOf(conditions[1]), imageOf(Cond(1, "SALEM", 3, RecordFilter::kOr)));
  // The reloaded filter is at work on the sequential reads: Ann by name, Bob by his city.
  std::vector<int32_t> read;
  list.Reset();
  while (list.ReadNext()) read.push_back(list.GetCurrentIndex());
  // Cy from Boston meets neither condition and is left out. Ann matches the stored ANN, so the
  // comparison ignores case.
  EXPECT_EQ(read, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(list.Close());
}

}  // namespace
