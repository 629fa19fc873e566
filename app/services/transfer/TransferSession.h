// What every session of a transfer takes from the settings: the time-outs, the request deadline
// and the trust store.
#pragma once

#include "TransferSettings.h"
#include "afxinet.h"

namespace TransferSession {

// Applies the settings' time-outs (connect, receive, data receive; one connect retry), the
// small requests' deadline and the trust store to a session handle.
void Configure(HINTERNET session, const TransferSettings& settings);
// The same for a framework session; its time-outs through InternetTransfer::SetSessionTimeouts.
void Configure(CInternetSession& session, const TransferSettings& settings);
// Gives a request (or every request of a session or connection) its deadline, in milliseconds.
void SetDeadline(HINTERNET handle, DWORD milliseconds);
// Gives a connection or request the account, as the user-name and password options.
void SetAccount(HINTERNET handle, const std::string& user, const std::string& password);

}  // namespace TransferSession
