/*
 * Carries one request and its reply over HTTP through the wininet calls. SoapHttpPost opens
 * session, connection and request in that order, announces the length, streams the message through
 * the context's sink and waits for the server. SoapHttpReceive must follow a successful post,
 * because it reads from the request handle left in the context; it fills context->reply for
 * ParseReply. The handles stay open after success and failure alike until CloseConnection.
 */
#include "SoapHttp.h"

#include "TransferSettings.h"
#include "wininet.h"

namespace {

constexpr const char* kAgent = "Raveraro32";

// Certificate problems get a status of their own so that a caller can tell them from an
// unreachable server; codes not listed count as transport errors.
int statusOfInternetError(DWORD error) {
  switch (error) {
    case ERROR_INTERNET_INVALID_CA:
    case ERROR_INTERNET_SEC_CERT_CN_INVALID:
    case ERROR_INTERNET_SEC_CERT_DATE_INVALID:
    case ERROR_INTERNET_SECURITY_CHANNEL_ERROR:
      return SoapCertificateError;
    case ERROR_NOT_ENOUGH_MEMORY:
      return SoapOutOfMemory;
    default:
      return SoapTransportError;
  }
}

int failWithInternetError(SoapContext* context, DWORD error, const char* step) {
  return context->Fail(statusOfInternetError(error), std::string(step) + ": " + wininet::errorText(error));
}

}  // namespace

int SoapHttpPost(SoapContext* context, const std::string& endpoint, const std::string& action, uint64_t length,
                 const std::function<void()>& writeMessage) {
  ServerAddress address;
  if (!ServerAddress::Parse(endpoint, address))
    return context->Fail(SoapTransportError, "\"" + endpoint + "\" is not an http or https address");
  // Both address checks come before a handle is opened, so a refused endpoint sends nothing and
  // leaves an earlier connection as it was.
  if (!address.KeepsDataPrivate())
    return context->Fail(SoapTransportError, "plain http is taken only to this computer; \"" + endpoint +
                                                 "\" must be an https address");
  // The context has room for one set of handles; overwriting an old one would leak it.
  context->CloseConnection();
  context->session = InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!context->session) return failWithInternetError(context, GetLastError(), "opening a session");
  DWORD timeout = context->timeoutMs;
  // Set on the session before connecting, so the handles opened under it inherit the limits. They
  // apply to each phase separately, so a whole call can last longer than timeoutMs.
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT})
    InternetSetOptionA(context->session, option, &timeout, sizeof timeout);
  if (!context->trustStore.empty())
    InternetSetOptionA(context->session, INTERNET_OPTION_TRUST_STORE, const_cast<char*>(context->trustStore.c_str()),
                       static_cast<DWORD>(context->trustStore.size()));
  context->connection = InternetConnectA(context->session, address.host.c_str(), address.port, nullptr, nullptr,
                                         INTERNET_SERVICE_HTTP, 0, 0);
  if (!context->connection) return failWithInternetError(context, GetLastError(), "connecting");
  // An HTTP request line needs a path even when the address has none.
  std::string path = address.basePath.empty() ? "/" : address.basePath;
  context->request = HttpOpenRequestA(context->connection, "POST", path.c_str(), nullptr, nullptr, nullptr,
                                      address.ConnectionFlags() | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_RELOAD, 0);
  if (!context->request) return failWithInternetError(context, GetLastError(), "opening the request");
  // SOAP 1.1 wants the action in quotes; an empty action still sends a pair of quotes.
  std::string headers = "Content-Type: text/xml; charset=utf-8\r\nSOAPAction: \"" + action + "\"\r\n";
  HttpAddRequestHeadersA(context->request, headers.c_str(), static_cast<DWORD>(headers.size()), HTTP_ADDREQ_FLAG_ADD);

  INTERNET_BUFFERSA buffers{};
  buffers.dwStructSize = sizeof buffers;
  // Becomes the announced content length, so `length` must fit a DWORD and come from a counting
  // pass over the same message.
  buffers.dwBufferTotal = static_cast<DWORD>(length);
  if (!HttpSendRequestExA(context->request, &buffers, nullptr, 0, 0))
    return failWithInternetError(context, GetLastError(), "sending the request");
  context->BeginSend([context](const char* data, size_t size) {
    DWORD written = 0;
    // A short write counts as a failure too. The error set here is the one that stays, as Fail
    // ignores the general one Flush adds.
    if (InternetWriteFile(context->request, data, static_cast<DWORD>(size), &written) && written == size) return true;
    failWithInternetError(context, GetLastError(), "sending the request");
    return false;
  });
  // The callback has to flush the context itself, as SoapSendEnvelopeEnd does: `count` also
  // includes bytes still in the buffer, so the check below would not notice an unsent remainder.
  writeMessage();
  // The sink writes to this request, so it is dropped before the handle can be closed; a late
  // Flush with bytes left then fails instead.
  context->sink = nullptr;
  if (context->error) return context->error;
  // If 5000 bytes were announced and 4990 written, the server would wait for the other 10.
  // Comparing first ends the call at once instead of after a time-out.
  if (context->count != length)
    return context->Fail(SoapTransportError, "the request changed while it was sent");
  if (!HttpEndRequestA(context->request, nullptr, 0, 0))
    return failWithInternetError(context, GetLastError(), "waiting for the reply");
  return SoapOk;
}

int SoapHttpReceive(SoapContext* context) {
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(context->request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
    return failWithInternetError(context, GetLastError(), "reading the reply");
  context->httpStatus = static_cast<long>(status);
  // SOAP 1.1 sends faults with HTTP 500, so that body is read as well and its fault can reach
  // SoapReceiveFault.
  if (status != HTTP_STATUS_OK && status != HTTP_STATUS_SERVER_ERROR)
    return context->Fail(SoapHttpError, "the server answered HTTP " + std::to_string(status));
  DWORD announced = 0;
  // The query overwrites `size`, so it is set again for the second one.
  size = sizeof announced;
  // The length is optional, as a chunked reply has none, so a failed query is no error. It only
  // allows an early refusal; the loop below enforces the limit on the bytes that really arrive.
  if (HttpQueryInfoA(context->request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &announced, &size, nullptr) &&
      announced > context->maxReplyLength)
    return context->Fail(SoapReplyTooLong, "the reply announces " + std::to_string(announced) + " bytes");
  context->reply.clear();
  char block[16384];
  for (;;) {
    DWORD got = 0;
    if (!InternetReadFile(context->request, block, sizeof block, &got)) {
      DWORD error = GetLastError();
      // A connection that breaks off while the reply is read gets SoapEndOfFile, apart from other
      // transport errors.
      if (error == ERROR_INTERNET_CONNECTION_RESET || error == ERROR_INTERNET_CONNECTION_ABORTED)
        return context->Fail(SoapEndOfFile, std::string("reading the reply: ") + wininet::errorText(error));
      return failWithInternetError(context, error, "reading the reply");
    }
    // A successful read of 0 bytes marks the end of the reply.
    if (got == 0) break;
    // Tested before appending, so the reply never exceeds the limit, though it may equal it. With
    // the default 1048576, 1040000 bytes held and 16384 more make 1056384, which is refused.
    if (context->reply.size() + got > context->maxReplyLength)
      return context->Fail(SoapReplyTooLong, "the reply is longer than " + std::to_string(context->maxReplyLength) +
                                                 " bytes");
    context->reply.append(block, got);
  }
  return SoapOk;
}
