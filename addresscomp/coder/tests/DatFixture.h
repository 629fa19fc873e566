// A small duZari.dat written by WriteDatFile into a folder of its own under TMPDIR, removed with
// the object; and the readers loaded from it in the national reader's order.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DatFileWriter.h"
#include "cVKCityData.h"
#include "cVKCountyData.h"
#include "cVKPhoneData.h"
#include "cVKZipData.h"

namespace coder_test {

// The name joins the running test, the process id and a counter, so two folders of one test, or of
// two processes, do not collide. It must be created while a test runs, as the test info is
// dereferenced.
class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::string(base && *base ? base : "/tmp") + "/coder-" + test->test_suite_name() + "-" +
               test->name() + "-" + std::to_string(getpid()) + "-" + std::to_string(s_counter++);
    std::filesystem::create_directories(m_folder);
  }
  ~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Returns the path even if the file could not be opened. Empty bytes still create an empty file.
  std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::string path = m_folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
      if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
    return path;
  }
  const std::string& folder() const { return m_folder; }

 private:
  std::string m_folder;
  static inline int s_counter = 0;
};

struct DatReaders {
  cVKCityData cities;
  cVKCountyData counties;
  cVKZipData zips;
  cVKPhoneData phones;

  // The number of readers that loaded.
  int Load(const std::string& path) {
    // 4 means complete success. The ZIP reader keeps the addresses of the two members passed to
    // it, so a loaded object must not be copied or moved.
    return int(cities.Load(path.c_str())) + int(counties.Load(path.c_str())) +
           int(zips.Load(path.c_str(), &cities, &counties)) + int(phones.Load(path.c_str(), &cities, &counties));
  }
};

inline DatZipRow Zip(int32_t zip, uint16_t city, int16_t county, const char* state, const char* lastLine,
                     char indicator = ' ', float latitude = 40, float longitude = 75) {
  DatZipRow row;
  row.zip = zip;
  row.city = city;
  row.county = county;
  row.state = state;
  row.lastLine = lastLine;
  row.preferredLastLine = lastLine;
  row.lastLineIndicator = indicator;
  row.latitude = latitude;
  row.longitude = longitude;
  return row;
}

// Cities 0 AGUADILLA, 1 RAMEY (never used by a ZIP), 2 NEW YORK, 3 BROOKLYN, 4 LAST TOWN;
// counties 36047 Kings and 36061 New York; ZIP 42 (SCF 0), 603, 10001 (two records), 11201
// and, last, 99950 the only LAST TOWN record.
inline DatContents SmallDat() {
  DatContents dat;
  dat.year = 2026;
  dat.month = 11;
  dat.day = 30;
  dat.abbreviations = {"NYC", "BKLYN"};
  // No ZIP row uses RAMEY, so a search of 603 for it by number falls through to the answer built
  // into MatchCityInZip.
  dat.cities = {{"AGUADILLA", -1}, {"RAMEY", -1}, {"NEW YORK", 0}, {"BROOKLYN", 1}, {"LAST TOWN", -1}};
  dat.counties = {{36061, "New York", 5}, {36047, "Kings", 5}};
  // Row 42 comes after 11201 here. FindZip bisects, so in this order it would miss 42 (10001, then
  // 603, then nothing); the look-up depends on the writer sorting the rows.
  dat.zips = {Zip(603, 0, -1, "PR", "V10001", 'L', 18.45f, 67.14f),
              Zip(10001, 2, 1, "NY", "V20001", 'L', 40.75f, 73.99f),
              Zip(10001, 3, 0, "NY", "V20002", ' ', 40.70f, 73.95f),
              Zip(11201, 3, 0, "NY", "V20003", 'L', 40.69f, 73.99f),
              Zip(42, 0, -1, "PR", "V00042", 'L', 18.0f, 66.5f),
              Zip(99950, 4, -1, "AK", "V99950", 'L', 55.5f, 131.6f)};
  DatPhoneRow guam{13.47f, 144.75f, 96910, 671, 0, 7, 'L', "GU"};
  DatPhoneRow samoa{14.27f, 170.70f, 96799, 684, 0, 8, 'L', "AS"};
  DatPhoneRow newYork{40.71f, 74.0f, 10001, 212, 0, 9, 'L', "NY"};
  DatPhoneRow newYork2{40.72f, 74.1f, 10002, 212, 555, 10, 'L', "NY"};
  // Also out of order: the phone table is searched as 212/0, 212/555, 671/0, 684/0.
  dat.phones = {samoa, newYork2, guam, newYork};
  return dat;
}

}  // namespace coder_test
