// The address check's test data: the text fixture converted into a folder of its own (national
// files and eLOT), the delivery-point tables with their dph.dte, vkSteLink.dat, and the files that
// Python writes (vkRBDI.dat, vkRazidOzizuv.db), so the readers meet files they did not write.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../../coder/tests/DatFixture.h"
#include "AddonFileWriter.h"
#include "DpvKeys.h"
#include "cAddressCheck.h"
#include "cDpvLookup.h"

namespace engine_test {

using coder_test::TempFolder;

// The national data date of the text fixture.
const int kDataYear = 2026, kDataMonth = 11, kDataDay = 30;

inline void ConvertFixture(const std::string& folder) {
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_TEST_DATA + "/text-fixture' '" +
                        folder + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

inline DpvKey Key(int32_t zip, int addon, const char* primary, const char* secondary = "") {
  return MakeDpvKey(DpvKeyText(zip, addon, primary, secondary));
}

// dph.dte: the date in the last 4,184-byte block, day at 80, month at 82, year at 84.
inline void WriteDpvDate(const TempFolder& folder, int year, int month, int day) {
  std::vector<unsigned char> bytes(5000, ' ');
  char date[16];
  std::snprintf(date, sizeof date, "%02d%02d%04d", day, month, year);
  std::copy(date, date + 8, bytes.end() - 4184 + 80);
  folder.Write("dph.dte", bytes);
}

// The points of the fixture's streets: 10001-1001 even 100 to 110 (102 a CMRA, 104 in the AS16
// table, 106 in the AS17 table, 108 a false positive), 10001-1010 200 with APT 1 to 20, 10001-7010
// 300 with STE 100 to 199, 63101-1001 and 10550-1001 1 to 99, 00501-0001 1 to 99.
inline void WriteDpvTables(const TempFolder& folder, int year = kDataYear, int month = kDataMonth,
                           int day = kDataDay) {
  std::vector<DpvKey> points = {Key(10001, 1001, "100"), Key(10001, 1001, "102"), Key(10001, 1001, "104"),
                                Key(10001, 1001, "106"), Key(10001, 1010, "200"), Key(10001, 7010, "300")};
  for (int apartment = 1; apartment <= 20; ++apartment)
    points.push_back(Key(10001, 1010, "200", std::to_string(apartment).c_str()));
  for (int suite = 100; suite <= 199; ++suite) points.push_back(Key(10001, 7010, "300", std::to_string(suite).c_str()));
  for (int number = 1; number <= 99; ++number) {
    points.push_back(Key(63101, 1001, std::to_string(number).c_str()));
    points.push_back(Key(10550, 1001, std::to_string(number).c_str()));
    points.push_back(Key(501, 1, std::to_string(number).c_str()));
  }
  folder.Write("dph.hsa", WriteDpvTable(points, "DPV 2026-11-30"));
  folder.Write("dph.hsc", WriteDpvTable({Key(10001, 1001, "102")}, ""));
  folder.Write("dph.hsf", WriteDpvTable({Key(10001, 1001, "108")}, ""));
  folder.Write("dph.hsx", WriteDpvTable({Key(10001, 1001, "106")}, ""));
  folder.Write("dph.hsv", WriteDpvTable({Key(10001, 1001, "104")}, ""));
  WriteDpvDate(folder, year, month, day);
}

// One firm of the high-rise at 10001 300 OAK ST: Beta Corp in STE 150.
inline void WriteSuiteLink(const TempFolder& folder) {
  SuiteLinkRow beta;
  beta.zip = 10001;
  beta.primary = "300";
  beta.firm = "BETA CORP";
  beta.designator = "STE";
  beta.number = "150";
  folder.Write("vkSteLink.dat", WriteSuiteLinkFile({beta}));
}

// vkLACS.dat: 10001 10 OLD MILL RD becomes 150 MAIN ST (10001-1001); no retired add-on ranges.
inline void WriteLacsLink(const TempFolder& folder) {
  LacsRow mill;
  mill.oldZip = 10001;
  mill.oldStreet = "OLD MILL RD";
  mill.oldPrimary = "10";
  mill.newZip = 10001;
  mill.newAddon = 1001;
  mill.newPrimary = "150";
  mill.newStreet = "MAIN";
  mill.newSuffix = "ST";
  folder.Write("vkLACS.dat", WriteLacsFile({mill}, {}));
}

// Runs a writer script of tests/ under /usr/bin/python3.
inline void RunPython(const std::string& script, const std::string& arguments) {
  std::string command = std::string("/usr/bin/python3 '") + VANTREL_ENGINE_SCRIPTS + "/" + script + "' " + arguments;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// vkRazidOzizuv.db of the folder, its SF_Suite rows "name|range|zip|plus4|dp" separated by ';'.
inline void WriteRazidOzizuv(const TempFolder& folder, const std::string& rows) {
  RunPython("write_razid_ozizuv.py", "'" + folder.folder() + "/vkRazidOzizuv.db' '" + rows + "'");
}

// vkRBDI.dat of the folder: its entries "zip,addon,dp,flag" separated by ';' and its date.
inline void WriteRbdi(const TempFolder& folder, const std::string& entries, const std::string& date) {
  RunPython("write_rbdi.py", "'" + folder.folder() + "/vkRBDI.dat' '" + entries + "' " + date);
}

// A folder with the converted national data (and eLOT), the DPV tables, SuiteLink and LACSLink.
struct UsFolder {
  TempFolder folder;
  std::string path;
  UsFolder() {
    ConvertFixture(folder.folder());
    WriteDpvTables(folder);
    WriteSuiteLink(folder);
    WriteLacsLink(folder);
    path = folder.folder() + "/";
  }
};

}  // namespace engine_test
