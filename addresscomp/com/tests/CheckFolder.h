// The engine tests' national fixture converted into a folder of the test's own, with DPV,
// SuiteLink, LACSLink, eLOT and the RBDI and RazidOzizuv rows the shared verification tables
// expect (VerificationCases.h).
#pragma once

#include <cstdlib>
#include <string>

#include "../../engine/tests/EngineFixture.h"
#include "../../engine/tests/VerificationCases.h"

struct CheckFolder {
  engine_test::TempFolder folder;
  std::string path;
  CheckFolder() {
    std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_ENGINE_TEXT_FIXTURE + "' '" +
                          folder.folder() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    engine_test::WriteDpvTables(folder);
    engine_test::WriteSuiteLink(folder);
    engine_test::WriteLacsLink(folder);
    engine_test::WriteRbdi(folder, engine_test::kRbdiEntries, engine_test::kRbdiDate);
    engine_test::WriteRazidOzizuv(folder, engine_test::kRazidOzizuvRows);
    path = folder.folder() + "/";
  }
};
