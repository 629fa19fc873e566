/*
 * Wraps WinINet handles in a chain of objects: a session makes connections, a connection opens
 * requests, and a request is sent, then asked for its headers and read. Each object holds one
 * handle of its own, and closing it sets that handle to null, so a second Close or the destructor
 * after it does nothing. The session's context value goes on to its connections and from there to
 * their request files, which put it in the exceptions of Read, Write and SendRequest. A body sent
 * in pieces needs SendRequestEx, then Write, then EndRequest, in that order.
 */
#include "CInternetSession.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CInternetSession, CObject)
IMPLEMENT_DYNAMIC(CInternetConnection, CObject)
IMPLEMENT_DYNAMIC(CHttpConnection, CInternetConnection)
IMPLEMENT_DYNAMIC(CInternetFile, CObject)
IMPLEMENT_DYNAMIC(CHttpFile, CInternetFile)

namespace {

// A null handle answers FALSE without reaching WinINet, so the thread's last error then says
// nothing about this call.
BOOL setNumberOption(HINTERNET handle, DWORD option, DWORD value) {
  return handle && InternetSetOptionA(handle, option, &value, sizeof value);
}

// Takes the handle by reference so that the caller's own member becomes null; with a copy, the
// destructor would close the same handle again after Close.
void closeHandle(HINTERNET& handle) {
  if (handle) InternetCloseHandle(handle);
  handle = nullptr;
}

}  // namespace

CInternetSession::CInternetSession(LPCSTR pstrAgent, DWORD_PTR dwContext, DWORD dwAccessType, LPCSTR pstrProxyName,
                                   LPCSTR pstrProxyBypass, DWORD dwFlags)
    : m_dwContext(dwContext) {
  m_hSession = InternetOpenA(pstrAgent, dwAccessType, pstrProxyName, pstrProxyBypass, dwFlags);
  // A constructor that throws never gets its destructor run, which is harmless here because there
  // is no handle to close.
  if (!m_hSession) AfxThrowInternetException(dwContext);
}

CInternetSession::~CInternetSession() { Close(); }

void CInternetSession::Close() { closeHandle(m_hSession); }

BOOL CInternetSession::SetOption(DWORD dwOption, DWORD dwValue, DWORD) {
  return setNumberOption(m_hSession, dwOption, dwValue);
}

BOOL CInternetSession::SetOption(DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength, DWORD) {
  return m_hSession && InternetSetOptionA(m_hSession, dwOption, lpBuffer, dwBufferLength);
}

BOOL CInternetSession::QueryOption(DWORD dwOption, DWORD& dwValue) const {
  // WinINet reads this as the room available and writes back the size it used, so it must be set
  // before the call.
  DWORD length = sizeof dwValue;
  return m_hSession && InternetQueryOptionA(m_hSession, dwOption, &dwValue, &length);
}

CHttpConnection* CInternetSession::GetHttpConnection(LPCSTR pstrServer, INTERNET_PORT nPort, LPCSTR pstrUserName,
                                                     LPCSTR pstrPassword) {
  // The flags are 0 here, so a connection made this way adds no INTERNET_FLAG_SECURE to its
  // requests, whatever the port; https then needs the flag in OpenRequest or the other overload.
  return new CHttpConnection(this, pstrServer, 0, nPort, pstrUserName, pstrPassword, m_dwContext);
}

CHttpConnection* CInternetSession::GetHttpConnection(LPCSTR pstrServer, DWORD dwFlags, INTERNET_PORT nPort,
                                                     LPCSTR pstrUserName, LPCSTR pstrPassword) {
  return new CHttpConnection(this, pstrServer, dwFlags, nPort, pstrUserName, pstrPassword, m_dwContext);
}

CInternetConnection::CInternetConnection(CInternetSession* pSession, LPCSTR pstrServer, INTERNET_PORT nPort,
                                         DWORD_PTR dwContext)
    : m_pSession(pSession), m_strServerName(pstrServer), m_nPort(nPort), m_dwContext(dwContext) {}

CInternetConnection::~CInternetConnection() { Close(); }

void CInternetConnection::Close() { closeHandle(m_hConnection); }

BOOL CInternetConnection::SetOption(DWORD dwOption, DWORD dwValue, DWORD) {
  return setNumberOption(m_hConnection, dwOption, dwValue);
}

BOOL CInternetConnection::SetOption(DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength, DWORD) {
  return m_hConnection && InternetSetOptionA(m_hConnection, dwOption, lpBuffer, dwBufferLength);
}

CHttpConnection::CHttpConnection(CInternetSession* pSession, LPCSTR pstrServer, DWORD dwFlags, INTERNET_PORT nPort,
                                 LPCSTR pstrUserName, LPCSTR pstrPassword, DWORD_PTR dwContext)
    : CInternetConnection(pSession, pstrServer, nPort, dwContext), m_dwFlags(dwFlags) {
  m_hConnection = InternetConnectA(pSession ? static_cast<HINTERNET>(*pSession) : nullptr, pstrServer, nPort,
                                   pstrUserName, pstrPassword, INTERNET_SERVICE_HTTP, dwFlags, dwContext);
  if (!m_hConnection) {
    // The error is saved before the allocation below, which could change the thread's last error.
    DWORD error = GetLastError();
    // The framework's constructor throws; the half-made object must not leak.
    CInternetException* exception = new CInternetException(error);
    exception->m_dwContext = dwContext;
    throw exception;
  }
}

CHttpFile* CHttpConnection::OpenRequest(LPCSTR pstrVerb, LPCSTR pstrObjectName, LPCSTR pstrReferer,
                                        DWORD_PTR dwContext, LPCSTR* ppstrAcceptTypes, LPCSTR pstrVersion,
                                        DWORD dwFlags) {
  // Only the secure bit is inherited from the connection. With INTERNET_FLAG_SECURE and
  // INTERNET_FLAG_RELOAD on the connection and INTERNET_FLAG_EXISTING_CONNECT passed here, the
  // request gets EXISTING_CONNECT and SECURE but not RELOAD.
  DWORD flags = dwFlags | (m_dwFlags & INTERNET_FLAG_SECURE);
  HINTERNET request = HttpOpenRequestA(m_hConnection, pstrVerb, pstrObjectName, pstrVersion, pstrReferer,
                                       ppstrAcceptTypes, flags, dwContext);
  if (!request) AfxThrowInternetException(dwContext);
  // The new file takes over the request handle and closes it; the connection keeps no record of
  // the file.
  return new CHttpFile(request, pstrVerb, pstrObjectName, this);
}

CHttpFile* CHttpConnection::OpenRequest(int nVerb, LPCSTR pstrObjectName, LPCSTR pstrReferer, DWORD_PTR dwContext,
                                        LPCSTR* ppstrAcceptTypes, LPCSTR pstrVersion, DWORD dwFlags) {
  // The order must match the HTTP_VERB_ values, which index this table: HTTP_VERB_GET is 1 and
  // picks "GET", HTTP_VERB_UNLINK is 6 and picks the last entry.
  static const char* const kVerbs[] = {"POST", "GET", "HEAD", "PUT", "LINK", "DELETE", "UNLINK"};
  if (nVerb < HTTP_VERB_MIN || nVerb > HTTP_VERB_MAX) AfxThrowInternetException(dwContext, ERROR_INVALID_PARAMETER);
  return OpenRequest(kVerbs[nVerb], pstrObjectName, pstrReferer, dwContext, ppstrAcceptTypes, pstrVersion, dwFlags);
}

CInternetFile::~CInternetFile() { Close(); }

void CInternetFile::Close() { closeHandle(m_hFile); }

// The result can be less than nCount; a successful read of 0 bytes marks the end of the data, so
// callers loop until they get 0.
UINT CInternetFile::Read(void* lpBuf, UINT nCount) {
  DWORD read = 0;
  if (!InternetReadFile(m_hFile, lpBuf, nCount, &read)) AfxThrowInternetException(m_dwContext);
  return read;
}

void CInternetFile::Write(const void* lpBuf, UINT nCount) {
  DWORD written = 0;
  // A write that succeeds but takes fewer than nCount bytes counts as a failure too, so a caller
  // never has to resume a partial write.
  if (!InternetWriteFile(m_hFile, lpBuf, nCount, &written) || written != nCount)
    AfxThrowInternetException(m_dwContext);
}

BOOL CInternetFile::SetOption(DWORD dwOption, DWORD dwValue, DWORD) {
  return setNumberOption(m_hFile, dwOption, dwValue);
}

BOOL CInternetFile::SetOption(DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength, DWORD) {
  return m_hFile && InternetSetOptionA(m_hFile, dwOption, lpBuffer, dwBufferLength);
}

CHttpFile::CHttpFile(HINTERNET hFile, LPCSTR pstrVerb, LPCSTR pstrObject, CHttpConnection* pConnection)
    : CInternetFile(hFile, pConnection ? pConnection->GetContext() : 1),
      m_strVerb(pstrVerb),
      m_strObject(pstrObject),
      m_pConnection(pConnection) {}

BOOL CHttpFile::AddRequestHeaders(LPCSTR pstrHeaders, DWORD dwFlags, int dwHeadersLen) {
  // The default length of -1 becomes 0xFFFFFFFF, which tells WinINet to measure the
  // zero-terminated header text itself.
  return HttpAddRequestHeadersA(m_hFile, pstrHeaders, static_cast<DWORD>(dwHeadersLen), dwFlags);
}

BOOL CHttpFile::SendRequest(LPCSTR pstrHeaders, DWORD dwHeadersLen, LPVOID lpOptional, DWORD dwOptionalLen) {
  if (!HttpSendRequestA(m_hFile, pstrHeaders, dwHeadersLen, lpOptional, dwOptionalLen))
    AfxThrowInternetException(m_dwContext);
  return TRUE;
}

BOOL CHttpFile::SendRequestEx(DWORD dwTotalLen, DWORD dwFlags, DWORD_PTR dwContext) {
  INTERNET_BUFFERSA buffers{};
  buffers.dwStructSize = sizeof buffers;
  // This announces the length of the whole body, which follows through Write; no body data is sent
  // from this structure.
  buffers.dwBufferTotal = dwTotalLen;
  if (!HttpSendRequestExA(m_hFile, &buffers, nullptr, dwFlags, dwContext)) AfxThrowInternetException(dwContext);
  return TRUE;
}

BOOL CHttpFile::EndRequest(DWORD dwFlags, LPINTERNET_BUFFERS lpBuffIn, DWORD_PTR dwContext) {
  if (!HttpEndRequestA(m_hFile, lpBuffIn, dwFlags, dwContext)) AfxThrowInternetException(dwContext);
  return TRUE;
}

// Asks twice: the first call, with no room offered, fails and reports the size needed, and the
// second fills a buffer of that size. A first call that succeeds means the value is empty.
BOOL CHttpFile::QueryInfo(DWORD dwInfoLevel, CString& str, LPDWORD dwIndex) const {
  DWORD length = 0;
  char probe[1];
  if (HttpQueryInfoA(m_hFile, dwInfoLevel, probe, &length, dwIndex)) {
    str.Empty();
    return TRUE;
  }
  // Any other error, such as a header that is not there, leaves str as it was.
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return FALSE;
  // The size reported with this error counts the terminating zero, but the length after success
  // does not. For "text/html" the first call asks for 10 bytes and the second reports 9, the
  // length that ReleaseBuffer needs.
  LPSTR buffer = str.GetBuffer(static_cast<int>(length));
  BOOL ok = HttpQueryInfoA(m_hFile, dwInfoLevel, buffer, &length, dwIndex);
  // If the second call fails, length 0 leaves str empty rather than holding unfinished text.
  str.ReleaseBuffer(ok ? static_cast<int>(length) : 0);
  return ok;
}

BOOL CHttpFile::QueryInfo(DWORD dwInfoLevel, DWORD& dwResult, LPDWORD dwIndex) const {
  DWORD length = sizeof dwResult;
  // The number flag makes WinINet convert the header's text, so "200" arrives as the integer 200
  // and no string buffer is needed.
  return HttpQueryInfoA(m_hFile, dwInfoLevel | HTTP_QUERY_FLAG_NUMBER, &dwResult, &length, dwIndex);
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& dwStatusCode) const {
  return QueryInfo(HTTP_QUERY_STATUS_CODE, dwStatusCode);
}
