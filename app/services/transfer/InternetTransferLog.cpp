// The transfer record's log and the helpers every HTTP step uses: the wait window, the error
// box, the end of a failed step and the closing of handles.
#include <cstring>
#include <string>

#include "InternetTransfer.h"
#include "Serv_Proc_Waiting.h"
#include "TransferEnvironment.h"
#include "winpath.h"

namespace {

constexpr size_t kLogLineBuffer = 260;

const char* actionLabel(int16_t action) {
  static const struct {
    int16_t code;
    const char* label;
  } kLabels[] = {
      {InternetTransfer::kConnect, "Connect to "},     {InternetTransfer::kConnectHttp, "Connect to Http - site: "},
      {InternetTransfer::kHttpRequest, "Http Request - "}, {InternetTransfer::kDownload, "Download "},
      {InternetTransfer::kUpload, "Upload "},          {InternetTransfer::kLookFor, "Look for "},
      {InternetTransfer::kGetInfo, "Get info from "},
  };
  for (const auto& entry : kLabels)
    if (entry.code == action) return entry.label;
  return "";
}

const char* outcomeText(int16_t outcome) {
  if (outcome == InternetTransfer::kSucceeded) return " successful!!!";
  if (outcome == InternetTransfer::kFailed) return " failed...";
  return "";
}

}  // namespace

LPSTR InternetTransfer::FormatTimeStamp(LPSTR out) {
  SYSTEMTIME now{};
  TransferEnvironment::GetLogTime(&now);
  int hour = now.wHour % 12 == 0 ? 12 : now.wHour % 12;
  const char* half = now.wHour < 12 ? "AM" : "PM";
  char stamp[64];
  snprintf(stamp, sizeof stamp, "On %02d/%02d/%04d at %02d:%02d %2.2s", now.wMonth, now.wDay, now.wYear, hour,
           now.wMinute, half);
  stamp[25] = '\0';
  strcpy(out, stamp);
  return out;
}

bool InternetTransfer::OpenLog() {
  m_pLogFile = nullptr;
  std::string folder = TransferEnvironment::GetProgramFolder();
  if (folder.empty()) return false;
  std::string path = win32::hostPathForNewName((folder + "vt_ftp.log").c_str());
  m_pLogFile = fopen(path.c_str(), "ab");
  if (!m_pLogFile) return false;
  fseek(m_pLogFile, 0, SEEK_END);
  return true;
}

bool InternetTransfer::CloseLog() {
  if (m_pLogFile) fclose(m_pLogFile);
  m_pLogFile = nullptr;
  return true;
}

bool InternetTransfer::LogStep(int16_t action, LPCSTR target, int16_t outcome) {
  if (m_pLogFile) {
    std::string line;
    if (m_nMode == 0 || m_nMode == 1) {
      char stamp[32];
      FormatTimeStamp(stamp);
      char column[64];
      snprintf(column, sizeof column, m_nMode == 0 ? "%-25s - PASSIVE MODE - " : "%-25s - ACTIVE MODE  - ", stamp);
      line = column;
    }
    line += actionLabel(action);
    line += target ? target : "";
    line += outcomeText(outcome);
    // The line and its line end fit the 260-character buffer with its terminator.
    if (line.size() > kLogLineBuffer - 3) line.resize(kLogLineBuffer - 3);
    line += "\r\n";
    fwrite(line.data(), 1, line.size(), m_pLogFile);
    fflush(m_pLogFile);
  }
  return outcome != kFailed;
}

void InternetTransfer::CreateWaitWindow() {
  CloseWaitWindow();
  auto* wait = new Serv_Proc_Waiting(nullptr);
  if (!wait->CreateModeless()) {
    delete wait;
    return;
  }
  wait->SetActiveWindow();
  wait->SetFocus();
  m_pWaitWindow = wait;
}

void InternetTransfer::ShowWaitWindow(int32_t range, LPCSTR text) {
  CreateWaitWindow();
  if (!m_pWaitWindow) return;
  m_pWaitWindow->SetStatusText(text);
  m_pWaitWindow->StartAnimation();
  m_pWaitWindow->ShowProgress();
  m_pWaitWindow->SetProgressRange(0, range);
  m_pWaitWindow->UpdateWindow();
  m_pWaitWindow->ShowWindow(SW_SHOW);
  m_pWaitWindow->CenterWindow();
}

void InternetTransfer::CloseWaitWindow() {
  if (!m_pWaitWindow) return;
  Serv_Proc_Waiting* wait = m_pWaitWindow;
  m_pWaitWindow = nullptr;
  // The window's end deletes the object.
  if (wait->GetSafeHwnd()) {
    wait->DestroyWindow();
  } else {
    delete wait;
  }
}

bool InternetTransfer::ShowTransferError(LPCSTR text, bool closeWait) {
  if (closeWait) CloseWaitWindow();
  AfxMessageBox(text, MB_OK);
  return false;
}

bool InternetTransfer::FailStep(HINTERNET internet, HINTERNET connection, HINTERNET request, int16_t action,
                                LPCSTR label) {
  CloseHandles(internet, connection, request, false);
  LogStep(action, label, kFailed);
  CloseLog();
  return false;
}

void InternetTransfer::CloseHandles(HINTERNET internet, HINTERNET connection, HINTERNET request, bool closeWait) {
  if (request) InternetCloseHandle(request);
  if (connection) InternetCloseHandle(connection);
  if (internet) InternetCloseHandle(internet);
  if (closeWait) {
    if (m_pWaitWindow) m_pWaitWindow->StopAnimation();
    CloseWaitWindow();
  }
}

bool InternetTransfer::CloseRequest(CInternetSession* session, CHttpConnection* connection, CHttpFile* file,
                                    bool closeWait, bool result) {
  if (file) {
    file->Flush();
    file->Close();
    delete file;
  }
  if (connection) {
    connection->Close();
    delete connection;
  }
  if (session) session->Close();
  if (closeWait && m_pWaitWindow) m_pWaitWindow->StopAnimation();
  return result;
}

void InternetTransfer::SetSessionTimeouts(CInternetSession& session, DWORD milliseconds) {
  session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, milliseconds);
  session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, milliseconds);
  session.SetOption(INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, milliseconds);
  session.SetOption(INTERNET_OPTION_CONNECT_RETRIES, 1);
}
