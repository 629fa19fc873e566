// The service catalogues and the main lists gathered from them, and the format list's rules.
#include <set>

#include <gtest/gtest.h>

#include "MainFieldList.h"
#include "MainFormatList.h"
#include "ServiceCatalogues.h"

TEST(ServiceCatalogues, TheSixCataloguesHoldEachIdOnce) {
  std::multiset<int32_t> ids;
  std::unique_ptr<FieldList> catalogues[] = {
      std::make_unique<AddressFieldList>(), std::make_unique<AdvanceAddressFieldList>(),
      std::make_unique<BusFieldList>(),     std::make_unique<DupFieldList>(),
      std::make_unique<PhoneFieldList>(),   std::make_unique<ServicesFieldList>()};
  for (auto& catalogue : catalogues) {
    EXPECT_EQ(catalogue->Fill(), 1);
    for (int32_t id = catalogue->GetFirstId(); id != -1; id = catalogue->GetNextId()) {
      ids.insert(id);
      EXPECT_FALSE(catalogue->IsMapped(id));
    }
  }
  ASSERT_EQ(ids.size(), 104u);
  for (int32_t id = 0; id <= 103; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
}

TEST(ServiceCatalogues, TheMainListsCountEachGroupInItsSlot) {
  MainFieldList fields;
  EXPECT_EQ(fields.Fill(), 1);
  EXPECT_EQ(fields.GetCount(), 104);
  EXPECT_STREQ(fields.GetName(43), "PHONE #1");
  EXPECT_EQ(fields.GetMinLength(103), 100);
  MainFormatList formats;
  EXPECT_TRUE(formats.Build(&fields));
  EXPECT_EQ(formats.GetCount(), 104);
  struct Case {
    int32_t fieldSlot, formatSlot, count, start;
  } cases[] = {{0, 0, 15, 0}, {1, 1, 21, 15}, {10, 10, 14, 36}, {2, 2, 3, 50}, {7, 8, 4, 53}, {13, 13, 47, 57}};
  for (const Case& c : cases) {
    EXPECT_EQ(fields.GetGroupCount(c.fieldSlot), c.count) << c.fieldSlot;
    EXPECT_EQ(fields.GetGroupStart(c.fieldSlot), c.start) << c.fieldSlot;
    EXPECT_EQ(formats.GetGroupCount(c.formatSlot), c.count) << c.formatSlot;
    EXPECT_EQ(formats.GetGroupStart(c.formatSlot), c.start) << c.formatSlot;
  }
  EXPECT_EQ(fields.GetGroupCount(8), 0);
  EXPECT_EQ(formats.GetGroupCount(7), 0);
  // Entries point at the list's own fields; the services' order puts 74 after 73.
  EXPECT_EQ(formats.FindByFormatId(7)->GetField(), fields.GetField(7));
  EXPECT_EQ(formats.GetControlIdOf(7), 206);
  EXPECT_EQ(formats.FindByControlId(7723)->GetFormatId(), 103);
  std::vector<int32_t> order;
  for (FormatObject* entry = formats.GetFirst(); entry; entry = formats.GetNext()) order.push_back(entry->GetFormatId());
  auto at = [&](int32_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
  EXPECT_EQ(at(74), at(73) + 1);
  EXPECT_EQ(at(79), 103);
}

TEST(FormatListBase, AddRefusesATakenIdAndAFullList) {
  FieldList fields;
  fields.AddField(1, "ONE", 1, 5, -1, 0);
  FormatListBase list;
  EXPECT_EQ(list.Add(fields.GetField(1), 1, 100), 1);
  EXPECT_EQ(list.Add(fields.GetField(1), 1, 101), 0);
  EXPECT_EQ(list.AddCopy(*list.FindByFormatId(1)), 0);
  for (int32_t id = 2; id < 300 + 1; ++id) EXPECT_EQ(list.Add(fields.GetField(1), id, id), 1);
  EXPECT_EQ(list.Add(fields.GetField(1), 999, 999), -1);
  EXPECT_EQ(list.GetControlIdOf(555), -1);
  EXPECT_FALSE(list.Build(&fields));
}
