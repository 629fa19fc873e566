// TransferSettings: where the program's transfers go and with which accounts, read from the
// registry: machine values beside the program (HKLM), a user value (HKCU) overriding, under
// "Software\Quillon Data\Vantrel\Internet Settings".
//
// No host is built in. An address names its scheme ("https://upload.example.com" or
// "https://host:8443/base"); https is checked against the trust store. Job packages and
// update archives hold the customers' lists, so the upload and download addresses take plain
// http only to this computer; the other addresses take it as written, and plain http never
// carries a password (the internet layer's rule). The accounts keep the values the service
// bureau expects as their defaults.
//
// Every request has a deadline besides the time-out, which bounds only a silence: a small
// request "Request Deadline" milliseconds, a file that deadline plus its size at "Floor Rate"
// bytes a second.
#pragma once

#include <cstdint>
#include <string>

#include "wininet.h"

// One server address: scheme, host, port and an optional path the Part's folders hang under.
struct ServerAddress {
  bool secure = false;
  std::string host;
  WORD port = 0;
  std::string basePath;  // "" or "/base", never ending in '/'

  bool IsSet() const { return !host.empty(); }
  // The host is this computer ("localhost", 127.x.x.x, [::1]).
  bool IsThisComputer() const;
  // The address may carry the customers' data: https, or plain http to this computer.
  bool KeepsDataPrivate() const { return secure || IsThisComputer(); }
  // The flags a connection and its requests need for this address.
  DWORD ConnectionFlags() const;
  // "https://host[:port]" and the path: the address as a user would read it.
  std::string Origin() const;
  // Reads "http://host[:port][/path]" or "https://..."; false (address left empty) otherwise,
  // also for an address that carries a user name or password.
  static bool Parse(const std::string& text, ServerAddress& address);
};

struct TransferSettings {
  ServerAddress upload;
  ServerAddress download;
  ServerAddress status;
  ServerAddress versionPage;
  std::string versionPageText;  // the address as set, for the version query
  std::string serviceUser, servicePassword;
  std::string probeUser, probePassword;
  DWORD timeoutMs = 30000;
  DWORD requestDeadlineMs = 180000;
  DWORD floorRate = 4096;  // bytes a second; 0: files get the small requests' deadline
  std::string trustStore;  // empty: the system's

  // The registry names, for messages that say which setting is missing.
  static constexpr const char* kKeyPath = "Software\\Quillon Data\\Vantrel\\Internet Settings";
  static constexpr const char* kUploadAddress = "Upload Address";
  static constexpr const char* kDownloadAddress = "Download Address";
  static constexpr const char* kStatusAddress = "Status Address";
  static constexpr const char* kVersionPage = "Version Page";
  static constexpr const char* kServiceUser = "Service User";
  static constexpr const char* kServicePassword = "Service Password";
  static constexpr const char* kProbeUser = "Probe User";
  static constexpr const char* kProbePassword = "Probe Password";
  static constexpr const char* kTimeout = "Timeout";
  static constexpr const char* kTrustStore = "Trust Store";
  static constexpr const char* kRequestDeadline = "Request Deadline";
  static constexpr const char* kFloorRate = "Floor Rate";

  // Reads every value anew (user value, else machine value, else the default).
  static TransferSettings Load();
  // The text of the message for an address setting that is missing or not understood.
  static std::string MissingSettingText(const char* settingName);
  // The text of the message for an address setting that names plain http to another computer.
  static std::string PlainHttpRefusedText(const char* settingName);
  // The deadline of a request that moves a file of `bytes` bytes.
  DWORD DeadlineForFile(uint64_t bytes) const;
};
