// The transfer record's HTTP operations: the upload of one file by PUT, the HEAD checks of the
// upload and download folders, and the download of an update archive by GET.
#include <strings.h>

#include <cstdarg>
#include <cstring>

#include <memory>
#include <string>

#include "InternetTransfer.h"
#include "Serv_Proc_Waiting.h"
#include "TransferObjectPath.h"
#include "TransferSession.h"
#include "TransferSettings.h"

namespace {

constexpr DWORD kBodyBlock = 4096;
constexpr size_t kObjectLimit = 259;
constexpr size_t kFullPathInWaitText = 70;

const char kUploadFolder[] = "VTUpload";
const char kDownloadFolder[] = "VTDownload";

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  char text[1024];
  vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

std::string fileNameOf(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool hasZipExtension(const std::string& path) {
  std::string name = fileNameOf(path);
  size_t dot = name.rfind('.');
  return dot != std::string::npos && strcasecmp(name.c_str() + dot, ".ZIP") == 0;
}

// The request path of an object, or a message saying why it cannot be sent.
bool objectPath(const ServerAddress& address, const std::string& object, const char* folder, std::string& path) {
  if (TransferObjectPath::Build(address.basePath, object, folder, path)) return true;
  AfxMessageBox(("The file name \"" + object + "\" cannot be used on the Http site.").c_str(), MB_OK);
  return false;
}

// The upload and download addresses carry the customers' lists: refused, before anything
// connects, when missing or when plain http would take them to another computer.
bool addressIsUsable(const ServerAddress& address, const char* settingName) {
  if (!address.IsSet()) {
    AfxMessageBox(TransferSettings::MissingSettingText(settingName).c_str(), MB_OK);
    return false;
  }
  if (!address.KeepsDataPrivate()) {
    AfxMessageBox(TransferSettings::PlainHttpRefusedText(settingName).c_str(), MB_OK);
    return false;
  }
  return true;
}

// A reply that announced no length is whole only when its end was told apart from a cut: a
// chunked body (whose last chunk the layer checks) or a connection the server said it closes.
bool endOfUnannouncedBodyIsClean(HINTERNET request) {
  char text[64];
  DWORD size = sizeof text;
  if (HttpQueryInfoA(request, HTTP_QUERY_TRANSFER_ENCODING, text, &size, nullptr) && strcasestr(text, "chunked"))
    return true;
  size = sizeof text;
  if (HttpQueryInfoA(request, HTTP_QUERY_CONNECTION, text, &size, nullptr)) return strcasestr(text, "close") != nullptr;
  size = sizeof text;
  // An HTTP/1.0 reply without keep-alive closes its connection by definition.
  return HttpQueryInfoA(request, HTTP_QUERY_VERSION, text, &size, nullptr) && strcmp(text, "HTTP/1.0") == 0;
}

// Closes and deletes the framework objects of a HEAD check, whatever happens.
struct HeadObjects {
  std::unique_ptr<CHttpConnection> connection;
  std::unique_ptr<CHttpFile> file;
};

}  // namespace

bool InternetTransfer::UploadFile(LPCSTR localPath, LPCSTR object) { return PutFile(localPath, object); }

bool InternetTransfer::PutFile(LPCSTR localPath, LPCSTR object) {
  std::string objectName = std::string(object ? object : "").substr(0, kObjectLimit);
  TransferSettings settings = TransferSettings::Load();
  if (!addressIsUsable(settings.upload, TransferSettings::kUploadAddress)) return false;
  std::string path;
  if (!objectPath(settings.upload, objectName, kUploadFolder, path)) return false;
  if (!CheckConnection()) return false;

  OpenLog();
  LogStep(kConnect, "Internet", kStarting);
  HINTERNET internet = InternetOpenA("HttpSendRequestEx", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
  if (!internet) return FailStep(nullptr, nullptr, nullptr, kConnect, "Internet");
  TransferSession::Configure(internet, settings);
  LogStep(kConnect, "Internet", kSucceeded);
  LogStep(kHttpRequest, "Connect setting - PUT", kStarting);
  DWORD secure = settings.upload.ConnectionFlags();
  HINTERNET connection =
      InternetConnectA(internet, settings.upload.host.c_str(), settings.upload.port, settings.serviceUser.c_str(),
                       settings.servicePassword.c_str(), INTERNET_SERVICE_HTTP, secure, 0);
  if (!connection) return FailStep(internet, nullptr, nullptr, kHttpRequest, "Connect setting - PUT");
  ProbeFolder(connection, (settings.upload.basePath + "/" + kUploadFolder).c_str());
  TransferSession::SetAccount(connection, settings.serviceUser, settings.servicePassword);
  LogStep(kHttpRequest, "Connect setting - PUT", kSucceeded);
  LogStep(kHttpRequest, "Open request - PUT", kStarting);
  HINTERNET request = HttpOpenRequestA(connection, "PUT", path.c_str(), nullptr, nullptr, nullptr,
                                       INTERNET_FLAG_NO_CACHE_WRITE | secure, 0);
  if (!request) return FailStep(internet, connection, nullptr, kHttpRequest, "Open request - PUT");
  LogStep(kHttpRequest, "Open request - PUT", kSucceeded);
  LogStep(kHttpRequest, "Send", kStarting);
  TransferSession::SetAccount(request, settings.serviceUser, settings.servicePassword);
  if (!SendFileBody(request, localPath)) return FailStep(internet, connection, request, kHttpRequest, "Send");
  // A body the server refused (a status other than 2xx) did not arrive.
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
      status < 200 || status > 299) {
    CloseWaitWindow();
    return FailStep(internet, connection, request, kHttpRequest, "Send");
  }
  LogStep(kHttpRequest, "Send", kSucceeded);
  CloseLog();
  CloseHandles(internet, connection, request, true);
  return true;
}

HANDLE InternetTransfer::OpenUploadFile(LPCSTR localPath) {
  // Reading is all an upload needs; a read-only package uploads as well as any other.
  return CreateFileA(localPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool InternetTransfer::SendFileBody(HINTERNET request, LPCSTR localPath) {
  HANDLE file = OpenUploadFile(localPath);
  LARGE_INTEGER size{};
  if (file != INVALID_HANDLE_VALUE && (!GetFileSizeEx(file, &size) || size.QuadPart > 0xFFFFFFFFLL)) {
    CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
  }
  if (file == INVALID_HANDLE_VALUE)
    return ShowTransferError("Could NOT open ZIP file for Http to Quillon Data Corp.", true);
  const DWORD length = static_cast<DWORD>(size.QuadPart);
  TransferSession::SetDeadline(request, TransferSettings::Load().DeadlineForFile(length));
  std::string path = localPath;
  std::string waitText =
      format("Uploading file %s ...", (path.size() <= kFullPathInWaitText ? path : fileNameOf(path)).c_str());

  bool result = false;
  char block[kBodyBlock];
  for (int pass = 0;; ) {
    if (hasZipExtension(path)) m_nPackageSize = length;
    ShowWaitWindow(static_cast<int32_t>(length), waitText.c_str());
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    DWORD read = 0;
    ReadFile(file, block, kBodyBlock, &read, nullptr);
    DWORD sent = 0;
    INTERNET_BUFFERSA buffers{};
    buffers.dwStructSize = sizeof buffers;
    buffers.dwBufferTotal = length;
    if (!HttpSendRequestExA(request, &buffers, nullptr, 0, 0)) {
      DWORD error = GetLastError();
      CloseHandle(file);
      return FailSend("Send", format("Error on HttpSendRequestEx %u - %d try\n", error, pass).c_str());
    }
    LogStep(kHttpRequest, "Send", kSucceeded);
    LogStep(kHttpRequest, "Writing", kStarting);
    while (read > 0) {
      sent += read;
      DWORD written = 0;
      if (!InternetWriteFile(request, block, read, &written)) {
        CloseHandle(file);
        return FailSend("Writing", format("Could NOT write to file %s on Http site - %d try\n", localPath, pass).c_str());
      }
      if (m_pWaitWindow) {
        m_pWaitWindow->SetProgressPos(static_cast<int>(sent));
        m_pWaitWindow->UpdateWindow();
      }
      // A failed local read ends the body short, which ending the request refuses.
      if (!ReadFile(file, block, kBodyBlock, &read, nullptr)) read = 0;
    }
    if (HttpEndRequestA(request, nullptr, 0, 0)) {
      result = true;
      break;
    }
    if (GetLastError() == ERROR_INTERNET_FORCE_RETRY && pass < 3) {
      ++pass;
      CloseWaitWindow();
      continue;
    }
    CloseWaitWindow();
    break;
  }
  CloseHandle(file);
  return result;
}

bool InternetTransfer::FailSend(LPCSTR label, LPCSTR text) {
  LogStep(kHttpRequest, label, kFailed);
  CloseLog();
  return ShowTransferError(text, true);
}

void InternetTransfer::ProbeFolder(HINTERNET connection, LPCSTR folder) {
  HINTERNET request = HttpOpenRequestA(connection, "HEAD", folder, nullptr, nullptr, nullptr,
                                       INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION |
                                           INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_PRAGMA_NOCACHE,
                                       0);
  if (!request) {
    ShowTransferError("Failed to open request handle\n", false);
    return;
  }
  for (int attempt = 0; attempt < 4; ++attempt)
    if (HttpSendRequestA(request, nullptr, 0, nullptr, 0)) break;
  InternetCloseHandle(request);
}

bool InternetTransfer::VerifyUpload(LPCSTR object) { return HeadCheck(true, object); }

bool InternetTransfer::ProbeDownload(LPCSTR object) { return HeadCheck(false, object); }

bool InternetTransfer::HeadCheck(bool upload, LPCSTR object) {
  TransferSettings settings = TransferSettings::Load();
  const ServerAddress& address = upload ? settings.upload : settings.download;
  const char* connectLabel = upload ? "Connect to VTUpload" : "Connect to VTDownload";
  std::string objectName = object ? object : "";
  if (!addressIsUsable(address, upload ? TransferSettings::kUploadAddress : TransferSettings::kDownloadAddress))
    return false;
  std::string path;
  if (!objectPath(address, objectName, upload ? kUploadFolder : kDownloadFolder, path)) return false;

  std::unique_ptr<CInternetSession> session;
  OpenLog();
  try {
    session = std::make_unique<CInternetSession>("Raveraro32", 1, PRE_CONFIG_INTERNET_ACCESS);
  } catch (CInternetException* e) {
    e->Delete();
    LogStep(kConnect, "Internet", kFailed);
    CloseLog();
    return false;
  }
  TransferSession::Configure(*session, settings);
  HeadObjects objects;
  auto failStep = [&](int16_t action, const char* label) {
    CloseRequest(session.get(), objects.connection.release(), objects.file.release(), false, false);
    LogStep(action, label, kFailed);
    CloseLog();
    return false;
  };
  try {
    objects.connection.reset(session->GetHttpConnection(address.host.c_str(), address.ConnectionFlags(), address.port,
                                                        settings.serviceUser.c_str(),
                                                        settings.servicePassword.c_str()));
  } catch (CInternetException* e) {
    e->Delete();
    return failStep(kConnectHttp, connectLabel);
  }
  try {
    objects.file.reset(objects.connection->OpenRequest("HEAD", path.c_str(), nullptr, 1, nullptr, nullptr,
                                                       INTERNET_FLAG_KEEP_CONNECTION));
  } catch (CInternetException* e) {
    e->Delete();
    return failStep(kConnectHttp, "Open request - HEAD");
  }
  try {
    LogStep(kConnectHttp, address.host.c_str(), kSucceeded);
    LogStep(kGetInfo, objectName.c_str(), kStarting);
    objects.file->SendRequest();
    DWORD status = 0;
    objects.file->QueryInfoStatusCode(status);
    LogStep(kHttpRequest, "HEAD", kSucceeded);
    if (status == HTTP_STATUS_OK) {
      CString lengthText;
      unsigned long long length = 0;
      if (objects.file->QueryInfo(HTTP_QUERY_CONTENT_LENGTH, lengthText))
        length = strtoull(static_cast<LPCSTR>(lengthText), nullptr, 10);
      LogStep(kGetInfo, objectName.c_str(), kSucceeded);
      if (upload && length < m_nPackageSize) {
        m_bCheckFailed = 1;
        LogStep(kUpload, objectName.c_str(), kFailed);
        CloseLog();
        return CloseRequest(session.get(), objects.connection.release(), objects.file.release(), false, false);
      }
      CloseLog();
      return CloseRequest(session.get(), objects.connection.release(), objects.file.release(), false, true);
    }
    if (upload) m_bCheckFailed = 1;
    LogStep(kLookFor, objectName.c_str(), kFailed);
    CloseLog();
    return CloseRequest(session.get(), objects.connection.release(), objects.file.release(), false, false);
  } catch (CInternetException* e) {
    e->Delete();
    return failStep(kConnectHttp, connectLabel);
  }
}

bool InternetTransfer::DownloadFile(LPCSTR archiveName, LPCSTR localPath, int32_t progressRange) {
  TransferSettings settings = TransferSettings::Load();
  std::string archive = archiveName ? archiveName : "";
  if (!addressIsUsable(settings.download, TransferSettings::kDownloadAddress)) return false;
  std::string object = std::string(kDownloadFolder) + "\\" + archive;
  std::string path;
  if (archive.find('\\') != std::string::npos || !objectPath(settings.download, object, kDownloadFolder, path)) {
    if (archive.find('\\') != std::string::npos)
      AfxMessageBox(("The file name \"" + archive + "\" cannot be used on the Http site.").c_str(), MB_OK);
    return false;
  }
  if (!CheckConnection()) return false;

  OpenLog();
  // The body goes to a file beside the target; only a complete download replaces the target.
  std::string target = localPath ? localPath : "";
  // One partial file per process, so that two downloads of one archive never write into each
  // other's file; a leftover of this process's earlier attempt goes first, and the new file is
  // always a new one, never a link that happens to stand there.
  std::string partial = target + "." + std::to_string(GetCurrentProcessId()) + ".download";
  DeleteFileA(partial.c_str());
  HANDLE local = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (local == INVALID_HANDLE_VALUE) {
    ShowTransferError("Could NOT open ZIP file for download from Http server", true);
    CloseLog();
    return false;
  }
  HINTERNET internet = nullptr, connection = nullptr, request = nullptr;
  auto fail = [&](int16_t action, const char* label) {
    CloseHandle(local);
    DeleteFileA(partial.c_str());
    bool result = FailStep(internet, connection, request, action, label);
    CloseWaitWindow();
    return result;
  };

  LogStep(kConnect, "Internet", kStarting);
  internet = InternetOpenA("HttpSendRequest", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
  if (!internet) return fail(kConnect, "Internet");
  TransferSession::Configure(internet, settings);
  LogStep(kConnect, "Internet", kSucceeded);
  LogStep(kHttpRequest, "Connect setting - GET", kStarting);
  DWORD secure = settings.download.ConnectionFlags();
  connection = InternetConnectA(internet, settings.download.host.c_str(), settings.download.port,
                                settings.serviceUser.c_str(), settings.servicePassword.c_str(), INTERNET_SERVICE_HTTP,
                                secure, 0);
  if (!connection) return fail(kHttpRequest, "Connect setting - GET");
  LogStep(kHttpRequest, "Connect setting - GET", kSucceeded);
  ProbeFolder(connection, (settings.download.basePath + "/" + kDownloadFolder).c_str());
  TransferSession::SetAccount(connection, settings.serviceUser, settings.servicePassword);
  LogStep(kHttpRequest, "Open Connection - Get", kStarting);
  request = HttpOpenRequestA(connection, "GET", path.c_str(), nullptr, nullptr, nullptr,
                             INTERNET_FLAG_KEEP_CONNECTION | secure, 0);
  if (!request) return fail(kHttpRequest, "Open Connection - Get");
  TransferSession::SetAccount(request, settings.serviceUser, settings.servicePassword);
  LogStep(kHttpRequest, "Open Connection - Get", kSucceeded);
  LogStep(kHttpRequest, "Send - Get Request", kStarting);
  if (!HttpSendRequestA(request, nullptr, 0, nullptr, 0)) return fail(kHttpRequest, "Send - Get Request");
  LogStep(kHttpRequest, "Send - Get Request", kSucceeded);
  LogStep(kHttpRequest, "Download file", kStarting);

  // Only the archive itself is written: an error page of the server is no download.
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
      status != HTTP_STATUS_OK)
    return fail(kHttpRequest, "Download file");
  char lengthText[32];
  size = sizeof lengthText;
  bool announced = HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, lengthText, &size, nullptr);
  unsigned long long expected = announced ? strtoull(lengthText, nullptr, 10) : 0;
  if (announced) TransferSession::SetDeadline(request, settings.DeadlineForFile(expected));

  ShowWaitWindow(progressRange, format("Downloading file: %s.  Please Wait ...", archive.c_str()).c_str());
  unsigned long long received = 0;
  char block[kBodyBlock];
  for (;;) {
    DWORD read = 0;
    if (!InternetReadFile(request, block, kBodyBlock, &read)) return fail(kHttpRequest, "Download file");
    if (read == 0) break;
    DWORD written = 0;
    if (!WriteFile(local, block, read, &written, nullptr) || written != read) {
      ShowTransferError(format("Could NOT write file %s for download from Http server", target.c_str()).c_str(), true);
      return fail(kHttpRequest, "Download file");
    }
    received += read;
    // Without a length the deadline grows with what came, so only a crawl below the floor rate
    // runs out of time.
    if (!announced) TransferSession::SetDeadline(request, settings.DeadlineForFile(received + kBodyBlock));
    if (m_pWaitWindow) {
      m_pWaitWindow->SetProgressPos(static_cast<int>(received));
      m_pWaitWindow->UpdateWindow();
    }
  }
  if (announced ? received != expected : !endOfUnannouncedBodyIsClean(request))
    return fail(kHttpRequest, "Download file");
  if (!FlushFileBuffers(local) || !CloseHandle(local)) {
    local = INVALID_HANDLE_VALUE;
    DeleteFileA(partial.c_str());
    bool result = FailStep(internet, connection, request, kHttpRequest, "Download file");
    CloseWaitWindow();
    return result;
  }
  if (!MoveFileExA(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(partial.c_str());
    ShowTransferError(format("Could NOT write file %s for download from Http server", target.c_str()).c_str(), true);
    bool result = FailStep(internet, connection, request, kHttpRequest, "Download file");
    CloseWaitWindow();
    return result;
  }
  LogStep(kHttpRequest, "Download file", kSucceeded);
  CloseLog();
  CloseHandles(internet, connection, request, true);
  return true;
}
