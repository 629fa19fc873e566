// CInternetSession, CInternetConnection, CHttpConnection, CInternetFile and CHttpFile: the
// framework's classes over the internet layer (wininet.h), as the program uses them for HTTP.
//
// As in the framework, opening a session, a connection or a request that fails throws a
// CInternetException (a pointer the catcher deletes with Delete()), and so do SendRequest,
// SendRequestEx, EndRequest, Read and Write; SetOption and QueryInfo answer FALSE instead.
// A connection made with INTERNET_FLAG_SECURE opens its requests over https.
// Closing an object closes its handle; destroying it closes it too. An object never owns the
// objects it handed out: the caller deletes connections and files, closing them first or not.
//
// Not here: FTP and Gopher connections, status callbacks, CInternetFile's text-line reading.
#pragma once

#include "CInternetException.h"
#include "CObject.h"
#include "CString.h"
#include "wininet.h"

class CHttpConnection;
class CHttpFile;

class CInternetSession : public CObject {
  DECLARE_DYNAMIC(CInternetSession)
 public:
  explicit CInternetSession(LPCSTR pstrAgent = nullptr, DWORD_PTR dwContext = 1,
                            DWORD dwAccessType = PRE_CONFIG_INTERNET_ACCESS, LPCSTR pstrProxyName = nullptr,
                            LPCSTR pstrProxyBypass = nullptr, DWORD dwFlags = 0);
  ~CInternetSession() override;

  BOOL SetOption(DWORD dwOption, DWORD dwValue, DWORD dwFlags = 0);
  BOOL SetOption(DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength, DWORD dwFlags = 0);
  BOOL QueryOption(DWORD dwOption, DWORD& dwValue) const;

  CHttpConnection* GetHttpConnection(LPCSTR pstrServer, INTERNET_PORT nPort = INTERNET_INVALID_PORT_NUMBER,
                                     LPCSTR pstrUserName = nullptr, LPCSTR pstrPassword = nullptr);
  CHttpConnection* GetHttpConnection(LPCSTR pstrServer, DWORD dwFlags, INTERNET_PORT nPort,
                                     LPCSTR pstrUserName = nullptr, LPCSTR pstrPassword = nullptr);
  virtual void Close();

  DWORD_PTR GetContext() const { return m_dwContext; }
  operator HINTERNET() const { return m_hSession; }

 protected:
  DWORD_PTR m_dwContext;
  HINTERNET m_hSession = nullptr;
};

class CInternetConnection : public CObject {
  DECLARE_DYNAMIC(CInternetConnection)
 public:
  CInternetConnection(CInternetSession* pSession, LPCSTR pstrServer, INTERNET_PORT nPort, DWORD_PTR dwContext);
  ~CInternetConnection() override;

  BOOL SetOption(DWORD dwOption, DWORD dwValue, DWORD dwFlags = 0);
  BOOL SetOption(DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength, DWORD dwFlags = 0);
  CInternetSession* GetSession() const { return m_pSession; }
  CString GetServerName() const { return m_strServerName; }
  DWORD_PTR GetContext() const { return m_dwContext; }
  virtual void Close();
  operator HINTERNET() const { return m_hConnection; }

 protected:
  HINTERNET m_hConnection = nullptr;
  CInternetSession* m_pSession;
  CString m_strServerName;
  INTERNET_PORT m_nPort;
  DWORD_PTR m_dwContext;
};

class CHttpConnection : public CInternetConnection {
  DECLARE_DYNAMIC(CHttpConnection)
 public:
  enum { HTTP_VERB_MIN = 0, HTTP_VERB_POST = 0, HTTP_VERB_GET, HTTP_VERB_HEAD, HTTP_VERB_PUT, HTTP_VERB_LINK,
         HTTP_VERB_DELETE, HTTP_VERB_UNLINK, HTTP_VERB_MAX = HTTP_VERB_UNLINK };

  CHttpConnection(CInternetSession* pSession, LPCSTR pstrServer, DWORD dwFlags, INTERNET_PORT nPort,
                  LPCSTR pstrUserName, LPCSTR pstrPassword, DWORD_PTR dwContext);

  CHttpFile* OpenRequest(LPCSTR pstrVerb, LPCSTR pstrObjectName, LPCSTR pstrReferer = nullptr,
                         DWORD_PTR dwContext = 1, LPCSTR* ppstrAcceptTypes = nullptr, LPCSTR pstrVersion = nullptr,
                         DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT);
  CHttpFile* OpenRequest(int nVerb, LPCSTR pstrObjectName, LPCSTR pstrReferer = nullptr, DWORD_PTR dwContext = 1,
                         LPCSTR* ppstrAcceptTypes = nullptr, LPCSTR pstrVersion = nullptr,
                         DWORD dwFlags = INTERNET_FLAG_EXISTING_CONNECT);

 protected:
  DWORD m_dwFlags;
};

class CInternetFile : public CObject {
  DECLARE_DYNAMIC(CInternetFile)
 public:
  ~CInternetFile() override;
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual void Flush() {}
  virtual void Close();
  BOOL SetOption(DWORD dwOption, DWORD dwValue, DWORD dwFlags = 0);
  BOOL SetOption(DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength, DWORD dwFlags = 0);
  operator HINTERNET() const { return m_hFile; }

 protected:
  CInternetFile(HINTERNET hFile, DWORD_PTR dwContext) : m_hFile(hFile), m_dwContext(dwContext) {}
  HINTERNET m_hFile;
  DWORD_PTR m_dwContext;
};

class CHttpFile : public CInternetFile {
  DECLARE_DYNAMIC(CHttpFile)
 public:
  CHttpFile(HINTERNET hFile, LPCSTR pstrVerb, LPCSTR pstrObject, CHttpConnection* pConnection);

  BOOL AddRequestHeaders(LPCSTR pstrHeaders, DWORD dwFlags = HTTP_ADDREQ_FLAG_ADD, int dwHeadersLen = -1);
  BOOL SendRequest(LPCSTR pstrHeaders = nullptr, DWORD dwHeadersLen = 0, LPVOID lpOptional = nullptr,
                   DWORD dwOptionalLen = 0);
  BOOL SendRequestEx(DWORD dwTotalLen, DWORD dwFlags = HSR_INITIATE, DWORD_PTR dwContext = 1);
  BOOL EndRequest(DWORD dwFlags = 0, LPINTERNET_BUFFERS lpBuffIn = nullptr, DWORD_PTR dwContext = 1);
  BOOL QueryInfo(DWORD dwInfoLevel, CString& str, LPDWORD dwIndex = nullptr) const;
  BOOL QueryInfo(DWORD dwInfoLevel, DWORD& dwResult, LPDWORD dwIndex = nullptr) const;
  BOOL QueryInfoStatusCode(DWORD& dwStatusCode) const;
  CString GetVerb() const { return m_strVerb; }
  CString GetObject() const { return m_strObject; }

 protected:
  CString m_strVerb;
  CString m_strObject;
  CHttpConnection* m_pConnection;
};
