// Field definitions and field lists: fixed-width copies, capacity and id rules, lookups.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FieldList.h"
#include "FieldObject.h"

namespace {

TEST(FieldObject, EveryCopyIntoAFixedAreaIsCutToItsWidth) {
  std::string longText(300, 'n');
  // The 300 characters exceed every area, so each length read back is the cut itself: the
  // constructor keeps 255 characters of the name but only 253 of the text.
  FieldObject field(longText.c_str(), 1, 40, 10, 20, longText.c_str());
  EXPECT_EQ(255u, strlen(field.GetName())) << "the constructor keeps what the 256-byte name area holds";
  EXPECT_EQ(253u, strlen(field.GetText()));

  FieldObject copy(field);
  EXPECT_EQ(255u, strlen(copy.GetName()));
  EXPECT_EQ(20, copy.GetMappedLength());

  // SetName cuts earlier than the constructor: the same 300 characters leave 253 here and 255
  // there, so the longest name depends on how it was set.
  field.SetName(longText.c_str());
  EXPECT_EQ(253u, strlen(field.GetName()));
  field.SetText(longText.c_str());
  EXPECT_EQ(253u, strlen(field.GetText()));
  field.SetText(nullptr);
  EXPECT_STREQ("", field.GetText());
}

TEST(FieldObject, CopyAssignmentAndClearMapping) {
  FieldObject source("CITY", 2, 28, 40, 25, "TOWN");
  // The target differs from the source in every value, so a member the assignment missed would
  // show its old value, such as a minimum length of 5 instead of 2.
  FieldObject target("ZIP", 5, 10, -1, 0, nullptr);
  target = source;
  EXPECT_STREQ("CITY", target.GetName());
  EXPECT_STREQ("TOWN", target.GetText());
  EXPECT_EQ(2, target.GetMinLength());
  EXPECT_EQ(28, target.GetMaxLength());
  EXPECT_EQ(40, target.GetMappedOffset());
  EXPECT_TRUE(target.IsMapped());

  // Going through a reference tests self-assignment without the warning some compilers give for a
  // plain target = target.
  FieldObject& self = target;
  target = self;
  EXPECT_STREQ("CITY", target.GetName()) << "assigning to itself changes nothing";

  target.ClearMapping();
  EXPECT_FALSE(target.IsMapped());
  EXPECT_EQ(-1, target.GetMappedOffset());
  EXPECT_EQ(0, target.GetMappedLength());
  EXPECT_STREQ("", target.GetText()) << "an unmapped field shows no chosen source field";
}

TEST(FieldList, CapacityIsTestedBeforeTheId) {
  FieldList list;
  EXPECT_EQ(1, list.AddField(7, "ZIP", 5, 10, -1, 0));
  EXPECT_EQ(0, list.AddField(7, "OTHER", 1, 1, -1, 0)) << "an id held already, with room left";
  // Ids from 1000 up cannot meet the 7 already held. ASSERT_EQ ends the test at the first refused
  // add; with EXPECT_EQ a refusal would leave the count short of the capacity and the loop would
  // not end.
  for (int id = 1000; list.GetCount() < FieldList::kCapacity; ++id) ASSERT_EQ(1, list.AddField(id, "F", 0, 1, -1, 0));
  EXPECT_EQ(-1, list.AddField(5000, "EXTRA", 0, 1, -1, 0));
  EXPECT_EQ(-1, list.AddField(7, "ZIP", 5, 10, -1, 0)) << "a full list answers -1 even for a held id";
  EXPECT_EQ(-1, list.AddCopy(5001, FieldObject("X", 0, 1, -1, 0, nullptr)));
  EXPECT_EQ(FieldList::kCapacity, list.GetCount());
  EXPECT_TRUE(list.IsIdFree(5000));
}

TEST(FieldList, WalksIdsInInsertionOrderAndStaysAtTheEnd) {
  FieldList list;
  // The ids 9, 2, 5 are neither ascending nor descending and the names B, A, C are not
  // alphabetical, so only a walk in insertion order gives the expected sequence.
  list.AddField(9, "B", 0, 1, -1, 0);
  list.AddField(2, "A", 0, 1, -1, 0);
  list.AddCopy(5, FieldObject("C", 0, 1, 3, 1, "SRC"));
  EXPECT_EQ(9, list.GetFirstId());
  EXPECT_EQ(2, list.GetNextId());
  EXPECT_EQ(5, list.GetNextId());
  EXPECT_EQ(-1, list.GetNextId());
  EXPECT_EQ(-1, list.GetNextId()) << "keeps answering -1 until the walk restarts";
  EXPECT_EQ(9, list.GetFirstId());
  EXPECT_STREQ("SRC", list.GetField(5)->GetText()) << "AddCopy copies the text too";
}

TEST(FieldList, LookupsAnswerForHeldAndMissingIds) {
  FieldList list;
  list.AddField(1, "", 0, 5, -1, 0);
  list.AddField(2, "NAME", 3, 30, -1, 0);
  list.AddField(3, "NAME", 4, 40, 12, 6);

  EXPECT_EQ(-1, list.FindIdByName("")) << "an empty name is never found, even when held";
  EXPECT_EQ(2, list.FindIdByName("NAME")) << "the first match in insertion order";
  EXPECT_EQ(-1, list.FindIdByName("name")) << "names match case-sensitively";

  struct Case {
    int32_t id;
    const char* name;
    int32_t offset, length, minLength, maxLength;
    bool mapped;
  };
  // A held field without a mapping has offset -1 and length 0, while an id not held gives -1 for
  // the length as well, so the length tells the two apart.
  const Case cases[] = {
      {2, "NAME", -1, 0, 3, 30, false},
      {3, "NAME", 12, 6, 4, 40, true},
      {99, nullptr, -1, -1, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.name)
      EXPECT_STREQ(c.name, list.GetName(c.id));
    else
      EXPECT_EQ(nullptr, list.GetName(c.id));
    EXPECT_EQ(c.offset, list.GetMappedOffset(c.id));
    EXPECT_EQ(c.length, list.GetMappedLength(c.id));
    EXPECT_EQ(c.minLength, list.GetMinLength(c.id));
    EXPECT_EQ(c.maxLength, list.GetMaxLength(c.id));
    EXPECT_EQ(c.mapped, list.IsMapped(c.id));
  }
}

TEST(FieldList, MappingChangesReachOnlyHeldFields) {
  FieldList list;
  list.AddField(4, "CITY", 0, 28, -1, 0);
  EXPECT_FALSE(list.AnyMapped());
  list.SetMapping(77, 0, 5);
  list.SetText(77, "IGNORED");
  EXPECT_FALSE(list.AnyMapped()) << "an id that is not held is ignored";

  list.SetMapping(4, 30, 25);
  list.SetText(4, "TOWN");
  EXPECT_TRUE(list.AnyMapped());
  EXPECT_EQ(30, list.GetMappedOffset(4));
  list.ClearAllMappings();
  EXPECT_FALSE(list.AnyMapped());
  EXPECT_STREQ("", list.GetField(4)->GetText());
}

class FilledList : public FieldList {
 public:
  // Each add answers 1 when it is taken and 0 for an id already held, so the sum counts the fields
  // added: 2 on an empty list, 0 if Fill ran again. On a full list both adds answer -1 and the sum
  // is no count.
  int32_t Fill() override { return AddField(0, "COMPANY", 0, 40, -1, 0) + AddField(1, "ADDRESS", 0, 40, -1, 0); }
};

TEST(FieldList, FillIsTheSubclassesOwn) {
  FieldList plain;
  EXPECT_EQ(0, plain.Fill());
  EXPECT_EQ(0, plain.GetCount());
  FilledList filled;
  EXPECT_EQ(2, filled.Fill());
  EXPECT_EQ(1, filled.FindIdByName("ADDRESS"));
}

}  // namespace
