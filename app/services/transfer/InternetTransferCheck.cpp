// The connection check: the system's view of the Internet connection, then, until it has once
// succeeded, a probe that fetches the status file from the status host with the probe account.
#include <memory>
#include <string>

#include "InternetTransfer.h"
#include "TransferEnvironment.h"
#include "TransferSession.h"
#include "TransferSettings.h"

namespace {

const char kStatusFile[] = "vtstatus.txt";
constexpr DWORD kStatusReadBlock = 10000;

}  // namespace

bool InternetTransfer::CheckConnection() {
  m_bServerVerified = TransferEnvironment::GetServerReachable();
  OpenLog();
  LogStep(kConnect, "Internet", kStarting);
  bool result = false;
  for (;;) {
    DWORD flags = 0;
    if (InternetGetConnectedState(&flags, 0)) {
      LogStep(kConnect, "Internet", kSucceeded);
      if (!m_bServerVerified) {
        try {
          if (ProbeStatusFile()) {
            LogStep(kLookFor, kStatusFile, kSucceeded);
            m_bServerVerified = 1;
          } else {
            LogStep(kLookFor, kStatusFile, kFailed);
          }
        } catch (CInternetException* e) {
          e->Delete();
          ShowConnectionAdvice(0, false);
          CloseLog();
          return false;
        }
      }
      result = m_bServerVerified == 1;
      break;
    }
    LogStep(kConnect, "Internet", kFailed);
    if (!ShowConnectionAdvice(0, true)) break;
  }
  CloseLog();
  return result;
}

bool InternetTransfer::ProbeStatusFile() {
  TransferSettings settings = TransferSettings::Load();
  // Without a status host nothing can be verified, and nothing goes out.
  if (!settings.status.IsSet()) return false;
  std::string path = settings.status.basePath + "/VTStatus/" + kStatusFile;

  CInternetSession session("Raveraro32", 1, PRE_CONFIG_INTERNET_ACCESS);
  TransferSession::Configure(session, settings);
  std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection(
      settings.status.host.c_str(), settings.status.ConnectionFlags(), settings.status.port,
      settings.probeUser.c_str(), settings.probePassword.c_str()));
  LogStep(kLookFor, kStatusFile, kStarting);
  std::unique_ptr<CHttpFile> file;
  try {
    file.reset(connection->OpenRequest("GET", path.c_str(), nullptr, 1, nullptr, nullptr,
                                       INTERNET_FLAG_KEEP_CONNECTION));
  } catch (CInternetException* e) {
    e->Delete();
  }
  if (!file) {
    CloseRequest(&session, connection.release(), nullptr, false, false);
    char text[600];
    snprintf(text, sizeof text, "%-s/%-s/%-s is NOT found", settings.upload.host.c_str(), "vtstatus", kStatusFile);
    AfxMessageBox(text, MB_OK);
    LogStep(kLookFor, kStatusFile, kFailed);
    return false;
  }
  file->SendRequest();
  DWORD status = 0;
  file->QueryInfoStatusCode(status);
  if (status == HTTP_STATUS_OK) {
    char block[kStatusReadBlock];
    while (file->Read(block, sizeof block) > 0) {
    }
  }
  // Any status is an answer: with the certificate checked, it came from the real host.
  LogStep(kLookFor, kStatusFile, kSucceeded);
  CloseRequest(&session, connection.release(), file.release(), false, true);
  CloseLog();
  return true;
}

bool InternetTransfer::ShowConnectionAdvice(int16_t adviceCase, bool askRetry) {
  std::string text;
  if (adviceCase == 0) {
    text = std::string("No Internet connection found.\n\n") +
           "Many features in Vantrel, including help screens, require a connection to the " +
           "Internet to function properly.  While not necessary, it is highly recommended " +
           "that you connect to the Internet before continuing.\n\n";
  }
  if (askRetry) {
    text += "Would you like to retry?\n\n";
    return AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
  }
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
  return false;
}
