// The paged array: page geometry, page replacement through the spill file, changes made
// through a handed-out address, clearing, clean-up, and spill-file failures that must show.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PagedArray.h"
#include "TestFolder.h"

namespace {

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A missing file gives -1, so a check for a least size fails on it.
off_t sizeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// Copies the value out at once, because a later Get may evict the page behind the address. A null
// element is reported and read as 0, so the test goes on.
uint64_t valueAt(PagedArray& array, LONG index) {
  void* element = array.Get(index);
  EXPECT_NE(nullptr, element) << index << " error " << array.GetError();
  uint64_t value = 0;
  if (element) memcpy(&value, element, sizeof value);
  return value;
}

// Elements per page are those that fit whole into 8,192 bytes, as 8192 / 60 = 136, or into a
// smaller hint, as 100 / 24 = 4. The hints test the edges of the page count: 16,392 is 2 * 8,196
// and gives two pages where one byte less gives one, and 245,880 is 30 * 8,196 and gives thirty.
TEST(PagedArray, PageGeometryFollowsTheSizeHint) {
  TestFolder folder;
  struct Case {
    DWORD elementSize, hint, elementsPerPage, maximumPages;
  } cases[] = {
      {8, 10000, 1024, 1}, {60, 200000, 136, 24}, {8, 16391, 1024, 1},
      {8, 16392, 1024, 2}, {24, 245880, 341, 30}, {24, 100, 4, 1},
  };
  for (const Case& c : cases) {
    PagedArray array(c.elementSize, c.hint, folder.path().c_str());
    EXPECT_EQ(c.elementsPerPage, array.GetElementsPerPage()) << c.elementSize << "/" << c.hint;
    EXPECT_EQ(c.maximumPages, array.GetMaximumPagesInMemory()) << c.elementSize << "/" << c.hint;
  }
}

TEST(PagedArray, OnePageInMemorySpillsAndReadsBackInOrder) {
  TestFolder folder;
  std::string spill;
  {
    PagedArray array(8, 10000, folder.path().c_str());
    // With 1024 elements to a page, 3000 elements take three pages: 0 to 1023, 1024 to 2047 and
    // 2048 to 2999. One page fits in memory, so the first two must have gone to the file by the
    // end of the loop.
    for (uint64_t i = 0; i < 3000; ++i) ASSERT_TRUE(array.Append(&i));
    EXPECT_EQ(3000, array.GetCount());
    // Kept outside the block, since the name is needed after the array is gone.
    spill = array.GetSpillFileName();
    ASSERT_FALSE(spill.empty());
    EXPECT_NE(std::string::npos, spill.find("/TMP")) << spill;
    EXPECT_GE(sizeOf(spill), 2048 * 8) << "elements 0 to 2047 went to the spill file";
    for (LONG i = 0; i < 3000; ++i) ASSERT_EQ(uint64_t(i), valueAt(array, i));
    EXPECT_EQ(nullptr, array.Get(3000));
    EXPECT_EQ(nullptr, array.Get(-1));
  }
  EXPECT_FALSE(exists(spill)) << "destroying the array deletes its spill file";
}

TEST(PagedArray, AChangeThroughTheAddressSurvivesEviction) {
  TestFolder folder;
  PagedArray array(8, 10000, folder.path().c_str());
  for (uint64_t i = 0; i < 3000; ++i) ASSERT_TRUE(array.Append(&i));
  uint64_t changed = 777777;
  // The array is not told of this write, so it has to save the page on eviction even though the
  // page was just read back unchanged.
  memcpy(array.Get(5), &changed, sizeof changed);  // page 0 is read back clean, then changed
  EXPECT_EQ(2999u, valueAt(array, 2999));          // evicts page 0
  // Page 1 now takes the single place in memory, so the changed element can come from the spill
  // file alone.
  EXPECT_EQ(1500u, valueAt(array, 1500));
  EXPECT_EQ(changed, valueAt(array, 5));
  EXPECT_EQ(6u, valueAt(array, 6));
}

// Many pages in memory, reads and changes in random order, checked against a plain vector.
TEST(PagedArray, PageReplacementKeepsEveryElement) {
  TestFolder folder;
  struct Element {
    uint32_t value;
    char fill[56];
  };
  static_assert(sizeof(Element) == 60, "the 60-byte element of the services");
  // 10,000 elements at 136 to a page take 74 pages, of which 24 stay in memory, so most random
  // reads below replace a page.
  PagedArray array(60, 200000, folder.path().c_str());
  std::vector<uint32_t> shadow;
  for (uint32_t i = 0; i < 10000; ++i) {
    Element element{i * 3, {}};
    ASSERT_TRUE(array.Append(&element));
    shadow.push_back(i * 3);
  }
  std::mt19937 random(5);
  for (int step = 0; step < 20000; ++step) {
    LONG index = LONG(random() % shadow.size());
    Element* element = static_cast<Element*>(array.Get(index));
    ASSERT_NE(nullptr, element) << index;
    ASSERT_EQ(shadow[index], element->value) << index;
    // One drawn number goes into both the vector and the element, so the two stay equal.
    if (step % 3 == 0) element->value = shadow[index] = uint32_t(random());
  }
  // Appending after reading goes on at the end, even when the last page was moved out.
  for (LONG i = 0; i < 20; ++i) ASSERT_EQ(shadow[i], static_cast<Element*>(array.Get(i))->value);
  // The last page holds 10000 - 73 * 136 = 72 elements, so this one belongs on a partly filled
  // page, which must be brought back if it was evicted.
  Element last{424242, {}};
  ASSERT_TRUE(array.Append(&last));
  shadow.push_back(424242);
  for (LONG i = 0; i < LONG(shadow.size()); ++i)
    ASSERT_EQ(shadow[i], static_cast<Element*>(array.Get(i))->value) << i;
}

TEST(PagedArray, ClearStartsAgainAtIndexZeroAndReusesTheSpillFile) {
  TestFolder folder;
  PagedArray array(8, 10000, folder.path().c_str());
  for (uint64_t i = 0; i < 3000; ++i) ASSERT_TRUE(array.Append(&i));
  std::string spill = array.GetSpillFileName();
  array.Clear();
  EXPECT_EQ(0, array.GetCount());
  EXPECT_EQ(nullptr, array.Get(0));
  for (uint64_t i = 0; i < 1500; ++i) {
    // The values differ from all those before Clear, so an old page read from the reused spill
    // file would show. 1500 elements take two pages, enough to write to that file again.
    uint64_t value = i + 100000;
    ASSERT_TRUE(array.Append(&value));
  }
  EXPECT_EQ(100000u, valueAt(array, 0));
  EXPECT_EQ(101499u, valueAt(array, 1499));
  EXPECT_EQ(100000u, valueAt(array, 0));
  EXPECT_EQ(spill, array.GetSpillFileName());
  EXPECT_EQ(1u, folder.entries().size());
}

TEST(PagedArray, AMissingSpillFolderFailsTheAppendThatNeedsIt) {
  TestFolder folder;
  PagedArray array(8, 10000, folder.file("missing").c_str());
  uint64_t value = 1;
  for (int i = 0; i < 1024; ++i) ASSERT_TRUE(array.Append(&value)) << "the first page needs no file";
  // Element 1025 needs a second page, so the first would have to be written out and the spill file
  // created.
  EXPECT_FALSE(array.Append(&value));
  EXPECT_NE(0, array.GetError());
  // The failed append must neither count nor cost the page that could not be written.
  EXPECT_EQ(1024, array.GetCount());
  EXPECT_NE(nullptr, array.Get(1023));
}

TEST(PagedArray, AZeroHintMakesEveryAppendFail) {
  TestFolder folder;
  PagedArray array(8, 0, folder.path().c_str());
  uint64_t value = 1;
  EXPECT_FALSE(array.Append(&value));
  EXPECT_EQ(0, array.GetCount());
}

// A file size limit makes the page writes fail: the appends must fail visibly, and once the
// limit is gone again every element appended before is still there.
TEST(PagedArray, AFailedPageWriteFailsTheAppendAndLosesNothing) {
  TestFolder folder;
  PagedArray array(8, 10000, folder.path().c_str());
  struct rlimit saved;
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
  // The default action of SIGXFSZ ends the process; when it is ignored, the write fails with EFBIG
  // instead.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // The soft limit alone is lowered, so it can be raised again. It allows three pages of 8,192
  // bytes, while 20,000 elements need 160,000 bytes, so an append is bound to fail.
  small.rlim_cur = 3 * 8192;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
  uint64_t appended = 0;
  for (; appended < 20000; ++appended)
    if (!array.Append(&appended)) break;
  // Taken before the limit is restored and before the reads below make new calls on the array. The
  // checks wait until the limit is back, so that it cannot hit the test's own output.
  int error = array.GetError();
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &saved));
  signal(SIGXFSZ, previousHandler);

  EXPECT_LT(appended, 20000u) << "an append failed";
  EXPECT_EQ(EFBIG, error);
  EXPECT_EQ(LONG(appended), array.GetCount());
  for (LONG i = 0; i < LONG(appended); ++i) ASSERT_EQ(uint64_t(i), valueAt(array, i));
}

TEST(PagedArray, AFailedPageReadGivesNullWithTheError) {
  TestFolder folder;
  PagedArray array(8, 10000, folder.path().c_str());
  for (uint64_t i = 0; i < 3000; ++i) ASSERT_TRUE(array.Append(&i));
  // Reading page 0 pushes out the last page, the one that had not been written yet.
  EXPECT_EQ(10u, valueAt(array, 10));  // every page is in the spill file now
  // Cuts off page 2, with elements 2048 to 2999, while page 0 is the one in memory. The next Get
  // must go to the file and finds nothing there.
  ASSERT_EQ(0, truncate(array.GetSpillFileName(), 100));
  EXPECT_EQ(nullptr, array.Get(2500)) << "its page is no longer in the file";
  EXPECT_NE(0, array.GetError());
}

}  // namespace

namespace {

TEST(PagedArray, ASpillFolderInWindowsFormIsUsed) {
  TestFolder folder;
  // Turns /tmp/x into C:\tmp\x, which must lead to the same folder on the host.
  std::string windowsForm = "C:" + folder.path();
  for (char& c : windowsForm)
    if (c == '/') c = '\\';
  PagedArray array(8, 10000, windowsForm.c_str());
  // More than the 1024 elements of one page, so that the spill file is made.
  for (uint64_t i = 0; i < 2000; ++i) ASSERT_TRUE(array.Append(&i));
  EXPECT_EQ(1u, folder.entries().size()) << "the spill file is in the folder";
  EXPECT_EQ(1999u, valueAt(array, 1999));
  EXPECT_EQ(0u, valueAt(array, 0));
}

}  // namespace
