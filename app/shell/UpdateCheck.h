// The application's update check: at start-up the program asks the version page whether a
// newer release or build exists and keeps the answer (m_nUpdateMode and the two texts) for the
// application object, which asks the user.
//
// The program downloads and runs nothing: an offer is only taken when the version page is an
// https address and the release's host lies under the version page's domain, and then the
// program shows the https address of the new release and says to install it as this release
// was installed.
#pragma once

#include <cstdint>
#include <string>

#include "BuildNumber.h"
#include "windows.h"

class UpdateCheck {
 public:
  static constexpr const char* kInstalledRelease = "Release 6.0.0";
  static constexpr int kInstalledBuild = kProgramBuild;
  static constexpr size_t kUpdateInfoSize = 1000;

  // True when a newer release (mode 1) or build (mode 2) is offered.
  BOOL CheckForUpdate();
  // Shows where the offered release can be fetched; nothing when none is offered.
  void DownloadSetup();
  // The text DownloadSetup shows.
  std::string GetReleaseNotice() const;

  // The installed release's version, "6.0.0".
  static std::string InstalledVersion();
  // Compares dotted versions component by component (missing components count as 0, a
  // component is read as a number): >0 when `offered` is newer.
  static int CompareVersions(const char* offered, const char* installed);
  // True when `host` is the domain of `versionHost` (the version host less its first label)
  // or lies under it.
  static bool HostUnderDomain(const std::string& host, const std::string& versionHost);

  int16_t m_nUpdateMode = 0;  // 0 none, 1 newer release, 2 newer build
  // [0] the host of the new release, [1] its path there.
  char m_szUpdateInfo[2][kUpdateInfoSize] = {};
};
