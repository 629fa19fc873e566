/*
 * Asks the version page what it offers, compares that with the installed release and build, and
 * keeps the offered host and path when they pass the checks. CheckForUpdate drives the run:
 * settings, internet options, query, comparison, then the tests on the location. Its outcome lives
 * in m_nUpdateMode and m_szUpdateInfo, which GetReleaseNotice turns into text. DownloadSetup shows
 * that text only while the mode is not 0, so a successful check has to come first.
 */
#include "UpdateCheck.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "CWaitCursor.h"
#include "IGetFtpDownload.h"
#include "TransferSettings.h"
#include "afxwin.h"
#include "wininet.h"

namespace {

const char kRequestForced[] =
    "<VersionInfo><Product>VantrelSetup</Product><ForceUpdate>1</ForceUpdate><VersionNumber1/><VersionNumber2/>"
    "<Filesize/><FTPDownload/></VersionInfo>";
const char kRequestNormal[] =
    "<VersionInfo><Product>VantrelSetup</Product><ForceUpdate>0</ForceUpdate><VersionNumber1/><VersionNumber2/>"
    "<Filesize/><FTPDownload/></VersionInfo>";

// Cuts the text at its dots and reads each piece with atol, which stops where the number ends:
// "6.10b.2" gives 6, 10, 2. The list is never empty, since null or empty text gives a single 0.
std::vector<long> versionComponents(const char* text) {
  std::vector<long> parts;
  const char* at = text ? text : "";
  for (;;) {
    parts.push_back(atol(at));
    const char* dot = strchr(at, '.');
    if (!dot) break;
    at = dot + 1;
  }
  return parts;
}

std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A host name as an address may carry it: letters, digits, '-', '.', and an optional port.
bool isPlainHost(const std::string& host) {
  if (host.empty()) return false;
  for (char c : host)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
          c == ':'))
      return false;
  return true;
}

// An empty path passes. Spaces, control characters and bytes from 0x7F up are refused, so a path
// cannot add lines to the notice.
bool isPlainPath(const std::string& path) {
  for (unsigned char c : path)
    if (c <= 0x20 || c >= 0x7F) return false;
  return true;
}

}  // namespace

// Only the literal's length counts here: eight characters are dropped, so kInstalledRelease must
// keep a prefix of that length.
std::string UpdateCheck::InstalledVersion() { return std::string(kInstalledRelease).substr(strlen("release ")); }

int UpdateCheck::CompareVersions(const char* offered, const char* installed) {
  std::vector<long> a = versionComponents(offered), b = versionComponents(installed);
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    // The first difference decides: 6.10 against 6.9.5 stops at 10 over 9 and returns 1, without
    // reaching the 5.
    long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x > y ? 1 : -1;
  }
  return 0;
}

bool UpdateCheck::HostUnderDomain(const std::string& host, const std::string& versionHost) {
  std::string name = lower(host.substr(0, host.find(':')));
  std::string version = lower(versionHost);
  size_t dot = version.find('.');
  std::string domain = dot == std::string::npos ? version : version.substr(dot + 1);
  // A version host of two labels keeps its own name: "com" is no one's domain.
  if (domain.find('.') == std::string::npos) domain = version;
  if (name.empty() || domain.empty()) return false;
  if (name == domain) return true;
  // The length test must come first, as the subtraction would wrap for a name shorter than the
  // domain. The dot is required too: version host v.a.b gives the domain a.b, under which x.a.b
  // passes and xa.b does not.
  return name.size() > domain.size() + 1 && name.compare(name.size() - domain.size(), domain.size(), domain) == 0 &&
         name[name.size() - domain.size() - 1] == '.';
}

BOOL UpdateCheck::CheckForUpdate() {
  m_nUpdateMode = 0;
  CWinApp* app = AfxGetApp();
  int force = app ? static_cast<int>(app->GetProfileInt("Force Update Section", "Force Update", 0)) : 0;
  std::string request = std::string("<?xml version=\"1.0\"?>") + (force == 1 ? kRequestForced : kRequestNormal);

  TransferSettings settings = TransferSettings::Load();
  if (!settings.versionPage.IsSet() || !settings.versionPage.secure) return FALSE;
  // The query object runs on the process's internet settings.
  if (!settings.trustStore.empty())
    InternetSetOptionA(nullptr, INTERNET_OPTION_TRUST_STORE, const_cast<char*>(settings.trustStore.c_str()),
                       static_cast<DWORD>(settings.trustStore.size()));
  // With a null handle these options apply to the whole process, so they are set before the query
  // runs.
  DWORD timeout = settings.timeoutMs;
  InternetSetOptionA(nullptr, INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof timeout);
  InternetSetOptionA(nullptr, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);

  IGetFtpDownload query;
  bool answered = false;
  {
    CWaitCursor wait;
    // An exception from the query counts as no answer, so the caller just gets FALSE.
    try {
      answered = query.QueryUpdateInfo(request.c_str(), settings.versionPageText.c_str());
    } catch (...) {
      answered = false;
    }
  }
  if (!answered) return FALSE;

  m_szUpdateInfo[0][0] = m_szUpdateInfo[1][0] = '\0';
  char location[IGetFtpDownload::kTextSize], version[IGetFtpDownload::kTextSize], build[IGetFtpDownload::kTextSize];
  query.GetFtpDownload(location);
  query.GetVersionNumber1(version);
  query.GetVersionNumber2(build);

  int16_t mode = 0;
  // The build number is looked at only when the offered version is not higher.
  if (CompareVersions(version, InstalledVersion().c_str()) > 0) {
    mode = 1;
  } else if (atoi(build) > kInstalledBuild) {
    mode = 2;
  }
  if (mode == 0) return FALSE;
  std::string text = location;
  // The location is expected without a scheme: "x.a.b/pub/s.exe" splits into "x.a.b" and
  // "pub/s.exe". Without a slash the whole text is the host and the path stays empty.
  size_t slash = text.find('/');
  std::string host = text.substr(0, slash);
  std::string path = slash == std::string::npos ? std::string() : text.substr(slash + 1);
  // An offer is taken only from the version page's own domain.
  if (!isPlainHost(host) || !isPlainPath(path) || !HostUnderDomain(host, settings.versionPage.host)) return FALSE;
  snprintf(m_szUpdateInfo[0], kUpdateInfoSize, "%s", host.c_str());
  snprintf(m_szUpdateInfo[1], kUpdateInfoSize, "%s", path.c_str());
  // Set only after both texts are stored, so a refused offer leaves the mode at 0.
  m_nUpdateMode = mode;
  return TRUE;
}

std::string UpdateCheck::GetReleaseNotice() const {
  return std::string("The new release of Vantrel is available at\n\nhttps://") + m_szUpdateInfo[0] + "/" +
         m_szUpdateInfo[1] +
         "\n\nPlease download it from there and install it the same way this release was installed.";
}

void UpdateCheck::DownloadSetup() {
  if (m_nUpdateMode == 0) return;
  AfxMessageBox(GetReleaseNotice().c_str(), MB_OK | MB_ICONINFORMATION);
}
