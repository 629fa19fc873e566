// InternetTransfer: the transfer record that every object moving files over the Internet
// embeds (the application for its start-up check, the submit page, the update-file page).
// It carries the transfer log "vt_ftp.log" in the program's folder, the please-wait window of
// the running transfer, and the mode, flags and package size that the HTTP operations and
// the connection check keep for their callers.
//
// The record is plain data: its owner zero-fills it (`InternetTransfer transfer{};`).
// Servers, accounts, the time-out and the trust store come from TransferSettings; a password
// never reaches the log, a message box or an address.
#pragma once

#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "afxinet.h"
#include "afxwin.h"

class Serv_Proc_Waiting;

struct InternetTransfer {
  FILE* m_pLogFile;
  Serv_Proc_Waiting* m_pWaitWindow;
  int16_t m_nMode;           // shown in the log: 0 passive, 1 active, -1 none
  uint8_t m_bServerVerified;  // 1 once the status file was found on the status host
  uint8_t m_bCheckFailed;     // set by a failed upload check
  uint32_t m_nPackageSize;    // bytes of the last uploaded ".ZIP" file

  // Log actions and outcomes.
  enum : int16_t { kConnect = 0, kConnectHttp = 4, kHttpRequest = 6, kDownload = 7, kUpload = 8, kLookFor = 9,
                   kGetInfo = 10 };
  enum : int16_t { kSucceeded = 0, kFailed = 1, kStarting = -1 };

  // The transfer log and the helpers every HTTP step uses.
  bool OpenLog();
  bool CloseLog();
  bool LogStep(int16_t action, LPCSTR target, int16_t outcome);
  static LPSTR FormatTimeStamp(LPSTR out);
  void CreateWaitWindow();
  void ShowWaitWindow(int32_t range, LPCSTR text);
  void CloseWaitWindow();
  bool ShowTransferError(LPCSTR text, bool closeWait);
  bool FailStep(HINTERNET internet, HINTERNET connection, HINTERNET request, int16_t action, LPCSTR label);
  void CloseHandles(HINTERNET internet, HINTERNET connection, HINTERNET request, bool closeWait);
  // Closes the request file, the connection and the session, each when present, and deletes
  // the file and connection objects (the session belongs to its caller).
  bool CloseRequest(CInternetSession* session, CHttpConnection* connection, CHttpFile* file, bool closeWait,
                    bool result);
  static void SetSessionTimeouts(CInternetSession& session, DWORD milliseconds);

  // HTTP transfers.
  bool UploadFile(LPCSTR localPath, LPCSTR object);
  bool PutFile(LPCSTR localPath, LPCSTR object);
  bool SendFileBody(HINTERNET request, LPCSTR localPath);
  HANDLE OpenUploadFile(LPCSTR localPath);
  bool FailSend(LPCSTR label, LPCSTR text);
  void ProbeFolder(HINTERNET connection, LPCSTR folder);
  bool VerifyUpload(LPCSTR object);
  bool ProbeDownload(LPCSTR object);
  bool DownloadFile(LPCSTR archiveName, LPCSTR localPath, int32_t progressRange);

  // The connection check.
  bool CheckConnection();
  bool ProbeStatusFile();
  bool ShowConnectionAdvice(int16_t adviceCase, bool askRetry);

 private:
  bool HeadCheck(bool upload, LPCSTR object);
};

static_assert(std::is_trivial<InternetTransfer>::value && std::is_standard_layout<InternetTransfer>::value,
              "owners zero-fill the record");
