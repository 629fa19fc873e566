// The per-list settings file: its name, what a new file holds, the list info, exclusive use.
#include <string>

#include <gtest/gtest.h>

#include "ListTestFolder.h"
#include "ParameterObject.h"
#include "StorageException.h"

TEST(ParameterObject, TheSettingsFileIsTheDataPathWithExtensionRq7) {
  ListTestFolder folder;
  // Only the last extension is replaced, as archive.tar.gz shows, and a name without one has the
  // new extension appended.
  struct Case {
    const char* data;
    const char* settings;
  } cases[] = {
      {"LIST.DBF", "LIST.RQ7"},
      {"list.txt", "list.RQ7"},
      {"names.csv2", "names.RQ7"},
      {"archive.tar.gz", "archive.tar.RQ7"},
      {"noextension", "noextension.RQ7"},
      {"data.toolong", "data.toolong.RQ7"},  // a '.' further back than six characters is kept
  };
  for (const Case& c : cases) {
    ParameterObject parameters;
    std::string data = folder.file(c.data);
    // The data file itself does not exist here: Create needs just its path to derive the settings
    // path and the list info.
    ASSERT_TRUE(parameters.Create(data.c_str())) << c.data;
    EXPECT_EQ(folder.file(c.settings), parameters.GetPath());
    EXPECT_EQ(1, parameters.IsOpen());
    EXPECT_EQ(data, parameters.GetListInfo());
    EXPECT_TRUE(parameters.Close());
    EXPECT_EQ(0, parameters.IsOpen());
    // Asked after Close, so the answer comes from the file on disk and needs no open container.
    EXPECT_TRUE(parameters.IsStorageFile(folder.file(c.settings).c_str()));
  }
}

TEST(ParameterObject, ANewFileHoldsTheVersionTheListInfoAndSixteenEmptySubStorages) {
  ListTestFolder folder;
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
  EXPECT_TRUE(parameters.HasStream("FileVersion"));
  EXPECT_TRUE(parameters.HasStream("ListInfo"));
  EXPECT_FALSE(parameters.HasStream("Serv_Roprts")) << "the option stream comes with the first load";
  for (const char* name : ParameterObject::kSubStorages) {
    EXPECT_TRUE(parameters.HasSubStorage(name)) << name;
    ASSERT_TRUE(parameters.OpenSubStorage(name));
    EXPECT_FALSE(parameters.HasStream("FilterOptions"));
    // Stream lookups act on the open sub-storage, so each one is closed again before the root is
    // used by the next pass and by the checks after the loop.
    ASSERT_TRUE(parameters.CloseSubStorage());
  }
  // Loading succeeds although the stream is not there yet, and the save after it leaves a stream
  // even with no option set.
  ASSERT_TRUE(parameters.LoadServiceReportOptions());
  ASSERT_TRUE(parameters.SaveServiceReportOptions());
  EXPECT_TRUE(parameters.HasStream("Serv_Roprts"));
  ASSERT_TRUE(parameters.OpenStream("FileVersion"));
  // The stream holds six characters without a closing zero. Reading eight is short but succeeds,
  // and the zeroed rest of the array ends the string.
  char version[8] = {};
  ASSERT_TRUE(parameters.Read(version, sizeof version));
  EXPECT_STREQ("1.0.01", version);
  EXPECT_TRUE(parameters.CloseStream());
}

TEST(ParameterObject, ListInfoIsReadAtOpenAndRewrittenBySetListInfo) {
  ListTestFolder folder;
  std::string settings;
  {
    // No Close is called in this block: the list info must be in the file, and the file released,
    // once the object is destroyed.
    ParameterObject parameters;
    ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
    settings = parameters.GetPath();
    // The list info takes 260 bytes including its closing zero, so 259 characters are the longest
    // text: 259 + 1 fits and 260 + 1 does not.
    EXPECT_FALSE(parameters.SetListInfo(std::string(260, 'x').c_str())) << "260 characters do not fit";
    EXPECT_EQ(folder.file("LIST.DBF"), parameters.GetListInfo()) << "a refused text changes nothing";
    EXPECT_TRUE(parameters.SetListInfo(std::string(259, 'y').c_str()));
  }
  ParameterObject reopened;
  ASSERT_TRUE(reopened.Open(settings.c_str()));
  EXPECT_EQ(std::string(259, 'y'), reopened.GetListInfo());
  EXPECT_EQ(settings, reopened.GetPath());
  EXPECT_TRUE(reopened.Close());

  // A settings file without "ListInfo" opens with an empty list info.
  std::string bare = folder.file("BARE.RQ7");
  {
    // Built with the plain container, because ParameterObject::Create would add "ListInfo" itself.
    // Its destructor closes the stream and the file before the open below.
    ContainerFileObject container;
    ASSERT_TRUE(container.Create(bare.c_str()));
    ASSERT_TRUE(container.CreateStream("FileVersion"));
    ASSERT_TRUE(container.Write("1.0.01", 6));
  }
  ParameterObject withoutInfo;
  ASSERT_TRUE(withoutInfo.Open(bare.c_str()));
  EXPECT_STREQ("", withoutInfo.GetListInfo());
  // Setting it then stores it rather than losing it.
  EXPECT_TRUE(withoutInfo.SetListInfo("C:\\LISTS\\BARE.DBF"));
  // The stream was absent when the file was opened, so SetListInfo has to create it and cannot
  // rely on overwriting one.
  EXPECT_TRUE(withoutInfo.HasStream("ListInfo"));
}

TEST(ParameterObject, ADataPathTooLongForTheListInfoMakesNoFile) {
  ListTestFolder folder;
  ParameterObject parameters;
  // The file name alone has 254 characters, within the 255 that common file systems allow. With
  // the folder in front the path exceeds the 259 characters of the list info, and that is what
  // makes Create refuse.
  std::string longPath = folder.file(std::string(250, 'd') + ".DBF");
  EXPECT_FALSE(parameters.Create(longPath.c_str()));
  EXPECT_EQ(0, parameters.IsOpen());
}

TEST(ParameterObject, AnOpenSettingsFileKeepsOutASecondObject) {
  ListTestFolder folder;
  ParameterObject first;
  ASSERT_TRUE(first.Create(folder.file("LIST.DBF").c_str()));
  ParameterObject second;
  // The exception is caught by hand so that its members can be checked. A plain false from Open
  // would reach ADD_FAILURE as well, since a held file must raise.
  try {
    second.Open(first.GetPath());
    ADD_FAILURE() << "the second open must fail";
  } catch (const StorageException& error) {
    EXPECT_EQ(5, error.GetErrorCode());
    EXPECT_STREQ("OLE Failed on Open", error.GetErrorText());
    // Code 5 is shared by other failed opens; the platform status in m_sc is what tells a sharing
    // conflict from them.
    EXPECT_EQ(STG_E_SHAREVIOLATION, error.m_sc);
  }
  EXPECT_EQ(0, second.IsOpen());
  first.Close();
  // Close must release the file and still leave the path readable, because GetPath is used once
  // more here.
  EXPECT_TRUE(second.Open(first.GetPath()));
}
