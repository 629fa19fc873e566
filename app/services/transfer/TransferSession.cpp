#include "TransferSession.h"

#include "InternetTransfer.h"

namespace TransferSession {

void Configure(HINTERNET session, const TransferSettings& settings) {
  DWORD timeout = settings.timeoutMs, retries = 1;
  InternetSetOptionA(session, INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof timeout);
  InternetSetOptionA(session, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
  InternetSetOptionA(session, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
  InternetSetOptionA(session, INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);
  SetDeadline(session, settings.requestDeadlineMs);
  if (!settings.trustStore.empty())
    InternetSetOptionA(session, INTERNET_OPTION_TRUST_STORE, const_cast<char*>(settings.trustStore.c_str()),
                       static_cast<DWORD>(settings.trustStore.size()));
}

void Configure(CInternetSession& session, const TransferSettings& settings) {
  InternetTransfer::SetSessionTimeouts(session, settings.timeoutMs);
  DWORD deadline = settings.requestDeadlineMs;
  session.SetOption(INTERNET_OPTION_REQUEST_DEADLINE, &deadline, sizeof deadline);
  if (!settings.trustStore.empty())
    session.SetOption(INTERNET_OPTION_TRUST_STORE, const_cast<char*>(settings.trustStore.c_str()),
                      static_cast<DWORD>(settings.trustStore.size()));
}

void SetDeadline(HINTERNET handle, DWORD milliseconds) {
  InternetSetOptionA(handle, INTERNET_OPTION_REQUEST_DEADLINE, &milliseconds, sizeof milliseconds);
}

void SetAccount(HINTERNET handle, const std::string& user, const std::string& password) {
  InternetSetOptionA(handle, INTERNET_OPTION_USERNAME, const_cast<char*>(user.c_str()), static_cast<DWORD>(user.size()));
  InternetSetOptionA(handle, INTERNET_OPTION_PASSWORD, const_cast<char*>(password.c_str()),
                     static_cast<DWORD>(password.size()));
}

}  // namespace TransferSession
