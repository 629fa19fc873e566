// IGetFtpDownload: the update-information query. It posts the update check's XML request to
// the version page through the XML HTTP request object, reads the reply through the XML
// document object, and keeps four texts of it: where the new release can be fetched
// ("FTPDownload": host and path, no scheme), its size and the two version numbers.
//
// Only an https version page is asked, and only a reply with status 200 is read; anything
// else is "no update".
#pragma once

#include <string>

#include "oleauto.h"
#include "windows.h"

class IGetFtpDownload {
 public:
  static constexpr size_t kTextSize = 512;

  IGetFtpDownload() = default;
  virtual ~IGetFtpDownload() = default;

  // Clears the four texts, posts the request and parses the reply; true when both succeed.
  bool QueryUpdateInfo(LPCSTR requestText, LPCSTR url);
  bool PostRequest(LPCSTR url, LPCSTR body, std::u16string* reply);
  bool ParseReply(const std::u16string& reply);
  // A new system string of at most 259 characters of the narrow text.
  static BSTR MakeBstr(LPCSTR text);

  // Each copies into a caller's buffer of kTextSize characters.
  void GetFtpDownload(LPSTR out) const;
  void GetFileSize(LPSTR out) const;
  void GetVersionNumber1(LPSTR out) const;
  void GetVersionNumber2(LPSTR out) const;
  // The download location after its first '/'; empty without one.
  void GetDownloadPath(LPSTR out) const;
  // "ftp." and the download location after its first '.' up to its first '/'; empty when the
  // host part holds no '.'.
  void GetFtpHostName(LPSTR out) const;

 private:
  char m_szFileSize[kTextSize] = {};
  char m_szFtpDownload[kTextSize] = {};
  char m_szVersionNumber1[kTextSize] = {};
  char m_szVersionNumber2[kTextSize] = {};
};
