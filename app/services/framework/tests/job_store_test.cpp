/*
 * Checks JobStore from its value texts and name tables up to the store file as it is opened,
 * changed and saved. The file tests run on the StoreFolder fixture: they put a store at storePath,
 * open it for a list path or under the store's own name, save or remove sections by their number,
 * and look them up by element name. Program-wide sections and those of one list are looked up
 * separately. Many stores live in a block of their own, so that the next one has to read what the
 * file holds. Results are judged by return values and by the file's text.
 */
#include "JobStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <set>
#include <string>

#include "JobStoreTestSupport.h"
#include "winerror.h"

using storetest::StoreFolder;

namespace {

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  // The search moves on by one character after a hit, so overlapping occurrences count as well:
  // "aa" is found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(JobStoreTextForms, WriteAndReadAsTheStoreKeepsThem) {
  // Job numbers are padded with zeros to ten digits, whereas DoubleText pads with blanks to eight
  // characters and writes two decimals.
  EXPECT_EQ(JobStore::JobNumberText(123), "0000000123");
  EXPECT_EQ(JobStore::DoubleText(1.5), "    1.50");
  EXPECT_EQ(JobStore::ShortText(-3), "-3");
  EXPECT_EQ(JobStore::LongText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(JobStore::BoolText(1), "1");
  // A flag is set for 1 exactly, in both directions: 2 is written as "0" and the text "2" reads as
  // false. Unlike the number parsers, ParseBool does not skip a leading blank.
  EXPECT_EQ(JobStore::BoolText(2), "0");
  EXPECT_TRUE(JobStore::ParseBool("1"));
  EXPECT_FALSE(JobStore::ParseBool("2"));
  EXPECT_FALSE(JobStore::ParseBool(" 1"));

  struct Case {
    const char* text;
    int32_t asLong;
    double asDouble;
  };
  // The two parsers stop at different characters. In " -4.5e1x" the integer ends at the point and
  // gives -4, while the double takes the exponent too and gives -45.
  const Case cases[] = {{"  12abc", 12, 12},   {"abc", 0, 0}, {"", 0, 0},
                        {" -4.5e1x", -4, -45}, {"+7", 7, 7},  {"    1.50", 1, 1.5}};
  for (const Case& c : cases) {
    EXPECT_EQ(JobStore::ParseLong(c.text), c.asLong) << c.text;
    EXPECT_DOUBLE_EQ(JobStore::ParseDouble(c.text), c.asDouble) << c.text;
  }
  // Only the low 16 bits remain: 70000 - 65536 = 4464.
  EXPECT_EQ(JobStore::ParseShort("70000"), int16_t(70000 - 65536)) << "kept in 16 bits";
}

namespace {

// Element names of the store: each must be a name XML accepts, and no two sections (or
// groups) may share one, or a lookup would find another's element.
bool isXmlName(const char* name) {
  // Null and empty names are rejected before a character is examined. The casts are needed because
  // isalpha and isalnum are undefined for a negative char. The rule is narrower than XML's own,
  // which also allows '-' and '.' after the first character.
  if (!name || !*name || !(isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (const char* c = name; *c; ++c)
    if (!isalnum(static_cast<unsigned char>(*c)) && *c != '_') return false;
  return true;
}

}  // namespace

TEST(JobStoreTables, ElementNamesAreDistinctXmlNames) {
  std::set<std::string> sections;
  for (short i = 0; i < JobStore::kSectionCount; ++i) {
    EXPECT_TRUE(isXmlName(JobStore::GetSectionName(i))) << i;
    // The second member of insert's result is false when the name is in the set already, which
    // exposes a duplicate.
    EXPECT_TRUE(sections.insert(JobStore::GetSectionName(i)).second) << JobStore::GetSectionName(i);
  }
  // Every service id the store knows names its groups; an unknown one names none.
  std::set<std::string> resultGroups;
  JobStore store;
  int known = 0;
  // The range deliberately takes in ids the store does not know, beginning with -1, so that their
  // null names are exercised too.
  for (short id = -1; id <= 40; ++id) {
    store.SetServiceId(id);
    LPCSTR result = store.GetResultGroupName(), service = store.GetServiceGroupName();
    if (!service) {
      EXPECT_EQ(result, nullptr) << id << ": a result group lies inside a service group";
      continue;
    }
    ++known;
    EXPECT_TRUE(isXmlName(service)) << id;
    // A service may have a group without a result group. Just the result names are checked for
    // being distinct; service group names may repeat among ids.
    if (result) {
      EXPECT_TRUE(isXmlName(result)) << id;
      EXPECT_TRUE(resultGroups.insert(result).second) << id << ": " << result << " is another service's";
    }
  }
  // Without this the loop would also pass if the store knew no id at all.
  EXPECT_GT(known, 0);
  store.SetServiceId(1000);
  EXPECT_EQ(store.GetServiceGroupName(), nullptr);
}

TEST(JobStorePlace, TheStoreIsTheProgramFoldersWhateverTheCurrentFolder) {
  // Null drops a folder set earlier and returns to the default, the folder of the running program.
  JobStore::SetStoreFolder(nullptr);
  char program[4096] = {};
  // readlink writes no terminator. The zeroed array and the size reduced by one keep the path a
  // valid string.
  ASSERT_GT(readlink("/proc/self/exe", program, sizeof program - 1), 0);
  std::string folder(program);
  folder.erase(folder.rfind('/'));
  EXPECT_EQ(JobStore::GetStorePath(), folder + "/VT_DAT.xml");
}

TEST_F(StoreFolder, ACurrentFolderWithItsOwnStoreIsNeverTouched) {
  std::string other = folder + "/current";
  ASSERT_EQ(mkdir(other.c_str(), 0777), 0);
  // A decoy under the store's own file name: if Open resolved "VT_DAT.xml" against the current
  // folder, this file would be read and possibly rewritten.
  storetest::writeFile(other + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<OTHER/>\r\n");
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // The current folder belongs to the whole process, so it is set back below before the files are
  // compared. Between the two calls stands an EXPECT, which does not leave the test and so cannot
  // skip the way back.
  ASSERT_EQ(chdir(other.c_str()), 0);
  JobStore store;
  EXPECT_TRUE(store.Open("VT_DAT.xml"));
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(storetest::readFile(other + "/VT_DAT.xml"), "<?xml version=\"1.0\"?>\r\n<OTHER/>\r\n");
  EXPECT_NE(storeText(), storetest::dataFile("delivered_VT_DAT.xml")) << "the program folder's store got its sections";
}

TEST_F(StoreFolder, OpeningWithAnEmptyPathOrTheStoresOwnNameSelectsNoList) {
  {
    JobStore store;
    // False says that no list was selected, not that the store is unusable: the program-wide
    // sections can still be saved, as the next checks show.
    EXPECT_FALSE(store.Open(""));
    // The program-wide sections work.
    EXPECT_TRUE(store.SaveSection(JobStore::kBilling));
    EXPECT_NE(store.FindSystemSection("billing"), nullptr);
    EXPECT_TRUE(store.SaveSection(JobStore::kServiceSelection)) << "no list: nothing to write into";
    EXPECT_EQ(store.FindListSection("SERV_SEL"), nullptr);
  }
  std::string afterFirst = storeText();
  EXPECT_EQ(countOf(afterFirst, "<SYSTEM_OPT>"), 1);
  EXPECT_EQ(countOf(afterFirst, "<FILE_OPT/>"), 1);
  // The store's own name is recognised in any letter case, behind either kind of slash and in a
  // folder that is not the store's. Taken for a list, each path would have added an entry and
  // changed the file.
  for (const char* path : {"VT_DAT.xml", "C:\\Somewhere\\vt_dat.XML", "/elsewhere/Vt_Dat.xml"}) {
    JobStore store;
    EXPECT_TRUE(store.Open(path)) << path;
    EXPECT_TRUE(store.ReadBilling()) << path;
    EXPECT_EQ(storeText(), afterFirst) << path << ": no list entry is made, nothing saved";
  }
  JobStore store;
  EXPECT_FALSE(store.Open("C:\\Lists\\")) << "a path without a file name";
}

TEST_F(StoreFolder, ListEntriesAreFoundByTheirPathWithoutRegardToCase) {
  {
    JobStore store;
    EXPECT_TRUE(store.Open("D:\\Lists\\Shop.dbf"));
    EXPECT_TRUE(store.SaveSection(JobStore::kBusSic));
    EXPECT_NE(store.FindListSection("BUSSIC"), nullptr);
  }
  {
    JobStore store;
    EXPECT_TRUE(store.Open("d:\\lists\\SHOP.DBF"));
    // The element name is matched without regard to case as well.
    EXPECT_NE(store.FindListSection("bussic"), nullptr) << "the same entry";
  }
  EXPECT_EQ(countOf(storeText(), "<FILE>"), 1);
  {
    JobStore store;
    // Slash and backslash are not treated as equal, so this opens a second entry for what Windows
    // would call the same file.
    EXPECT_TRUE(store.Open("D:/Lists/Shop.dbf"));
    EXPECT_EQ(store.FindListSection("BUSSIC"), nullptr) << "another spelling is another entry";
  }
  EXPECT_EQ(countOf(storeText(), "<FILE>"), 2);
  storetest::expectWellFormed(storePath);
}

TEST_F(StoreFolder, AnEntryWithoutOptionsGetsItsOwnInsteadOfAnothersList) {
  // The entry before this list's has OPTIONS and a BUSSIC section, while its own has none. A
  // lookup not confined to the matching entry would return the other list's section.
  writeStore(
      "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT>"
      "<FILE><NAME>C:\\other.dbf</NAME><OPTIONS><BUSSIC/></OPTIONS></FILE>"
      "<FILE><NAME>C:\\mine.dbf</NAME></FILE></FILE_OPT></VT_DAT>\r\n");
  JobStore store;
  EXPECT_TRUE(store.Open("C:\\mine.dbf"));
  EXPECT_EQ(store.FindListSection("BUSSIC"), nullptr) << "the other list's sections are not this list's";
  EXPECT_TRUE(store.SaveSection(JobStore::kUpdateArea));
  // The new OPTIONS must stand directly behind this list's NAME, with the saved section inside it.
  EXPECT_NE(storeText().find("<NAME>C:\\mine.dbf</NAME>\r\n\t\t\t\t<OPTIONS>\r\n\t\t\t\t<UPDATE_AREA/>"),
            std::string::npos)
      << storeText();
}

TEST_F(StoreFolder, SectionsAreFoundCreatedAndRemovedAtTheirDepths) {
  JobStore store;
  ASSERT_TRUE(store.Open("C:\\Lists\\a.dbf"));
  ASSERT_TRUE(store.SaveSection(JobStore::kContact)) << "a section without a record stays empty";
  ASSERT_TRUE(store.SaveSection(JobStore::kNaics));
  std::string text = storeText();
  EXPECT_NE(text.find("\r\n\t\t<CONTACT/>\r\n\t"), std::string::npos) << "program-wide: depth 2";
  EXPECT_NE(text.find("\r\n\t\t\t\t<NAICS/>\r\n\t\t\t"), std::string::npos) << "per list: depth 4";
  // The two lookups search separate branches, so a section saved in one must not turn up through
  // the other.
  EXPECT_EQ(store.FindListSection("CONTACT"), nullptr);
  EXPECT_EQ(store.FindSystemSection("NAICS"), nullptr);

  // Removing what is not there saves nothing.
  std::string before = storeText();
  struct stat was;
  // A save replaces the file through a rename, which gives the path a new inode. An unchanged
  // inode therefore proves that no save took place, even one with identical bytes.
  ASSERT_EQ(stat(storePath.c_str(), &was), 0);
  EXPECT_TRUE(store.RemoveSection(JobStore::kBilling));
  EXPECT_TRUE(store.RemoveSection(JobStore::kCcoaArray));
  struct stat now;
  ASSERT_EQ(stat(storePath.c_str(), &now), 0);
  EXPECT_EQ(was.st_ino, now.st_ino) << "not rewritten";

  EXPECT_TRUE(store.RemoveSection(JobStore::kNaics));
  EXPECT_TRUE(store.RemoveSection(JobStore::kContact));
  EXPECT_EQ(store.FindListSection("NAICS"), nullptr);
  text = storeText();
  EXPECT_EQ(text.find("NAICS"), std::string::npos);
  EXPECT_EQ(text.find("CONTACT"), std::string::npos);
  storetest::expectWellFormed(storePath);
}

TEST_F(StoreFolder, AStoreThatIsNotXmlIsReportedAndKeptAsItIs) {
  // Three ways to be malformed: no markup at all, elements left open as in a truncated file, and a
  // bare ampersand in a text.
  const std::string broken[] = {"this is not XML at all\r\n", "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT>",
                                "<?xml version=\"1.0\"?>\r\n<VT_DAT><A>x & y</A></VT_DAT>"};
  for (const std::string& bytes : broken) {
    writeStore(bytes);
    JobStore store;
    // Cleared first, so that the code checked below comes from this Open and not from an earlier
    // call.
    SetLastError(0);
    EXPECT_FALSE(store.Open("C:\\Lists\\a.dbf"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
    EXPECT_NE(store.GetOpenError().find("not well-formed"), std::string::npos) << store.GetOpenError();
    store.BillingBuffer().COMPANY[0] = 'X';
    EXPECT_FALSE(store.SaveSection(JobStore::kBilling)) << "nothing can be stored";
    // Removing reports success because there is no such section to take out, while saving and
    // reading fail without a document. In none of these cases may the file be written.
    EXPECT_TRUE(store.RemoveSection(JobStore::kNcoaResult));
    EXPECT_FALSE(store.ReadBilling());
    EXPECT_EQ(storeText(), bytes) << "the broken file is kept";
  }
}

TEST_F(StoreFolder, AStoreWithoutDeclarationOpensAndAMissingOneIsNotMade) {
  writeStore("<VT_DAT/>\r\n");
  {
    JobStore store;
    EXPECT_TRUE(store.Open("VT_DAT.xml"));
    EXPECT_TRUE(store.SaveSection(JobStore::kBilling));
  }
  // Searching backwards from position 0 can match at the very start alone, so this is a prefix
  // test. It also shows that the save did not add the missing XML declaration.
  EXPECT_EQ(storeText().rfind("<VT_DAT>\r\n\t<SYSTEM_OPT>\r\n\t\t<BILLING>", 0), 0u) << storeText();

  ASSERT_EQ(unlink(storePath.c_str()), 0);
  JobStore store;
  SetLastError(0);
  EXPECT_FALSE(store.Open("C:\\Lists\\a.dbf"));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(store.SaveSection(JobStore::kBilling));
  EXPECT_NE(access(storePath.c_str(), F_OK), 0) << "the store never creates the file";
}

TEST_F(StoreFolder, AFailedSaveIsReported) {
  JobStore store;
  ASSERT_TRUE(store.Open("VT_DAT.xml"));
  // The store's name now names a folder, which no file can replace.
  ASSERT_EQ(unlink(storePath.c_str()), 0);
  // The store was opened before this, so its document is loaded and just the writing can fail. A
  // folder in the file's place blocks the rename whatever rights the user running the test has.
  ASSERT_EQ(mkdir(storePath.c_str(), 0777), 0);
  SET_TEXT(store.BillingBuffer().COMPANY, "Acme");
  EXPECT_FALSE(store.SaveSection(JobStore::kBilling));
  EXPECT_FALSE(store.SaveFile());
  // Removing a section that exists needs a save as well, so it reports the failure, unlike the
  // removal of an absent one, which returns true.
  EXPECT_FALSE(store.RemoveSection(JobStore::kBilling));
}

// A save killed before its rename left "VT_DAT.xml.tmp.<process>.<n>": the next save removes
// it, and keeps the temporary file of a process that still runs.
TEST_F(StoreFolder, TheTemporaryFileOfAKilledSaveGoesAtTheNextSave) {
  const pid_t gone = fork();
  // _exit ends the child at once, without running the exit handlers and flushing the buffers it
  // shares by copy with the test process.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an ended child keeps its process id and would still look like a
  // running process.
  waitpid(gone, nullptr, 0);
  const std::string killed = storePath + ".tmp." + std::to_string(gone) + ".1";
  // The test's own process id stands for a save still under way elsewhere; removing that file
  // would break the other process's rename.
  const std::string running = storePath + ".tmp." + std::to_string(getpid()) + ".99999";
  storetest::writeFile(killed, "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT>");
  storetest::writeFile(running, "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  JobStore store;
  ASSERT_TRUE(store.Open("VT_DAT.xml"));
  SET_TEXT(store.BillingBuffer().COMPANY, "Acme");
  ASSERT_TRUE(store.SaveSection(JobStore::kBilling));
  EXPECT_NE(access(killed.c_str(), F_OK), 0);
  EXPECT_EQ(access(running.c_str(), F_OK), 0);
  ASSERT_EQ(unlink(running.c_str()), 0);
}
