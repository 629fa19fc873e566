// English texts of the internet error codes, for the framework's exception and for messages.
#include "wininet.h"

namespace wininet {

// Turns a numeric error code into a fixed English sentence by searching a constant table from top
// to bottom. The caller gets a pointer to a string literal, which stays valid for the life of the
// program and must not be freed. A code without a row yields a general sentence, so the result is
// never null.
const char* errorText(DWORD error) {
  // Static storage keeps one copy for the whole process instead of filling the array on each call.
  // Its length follows from the rows, so a new code needs no count changed elsewhere.
  static const struct {
    DWORD code;
    const char* text;
  } kTexts[] = {
      {ERROR_INTERNET_OUT_OF_HANDLES, "No more handles could be generated at this time."},
      {ERROR_INTERNET_TIMEOUT, "The operation timed out."},
      {ERROR_INTERNET_INTERNAL_ERROR, "An internal error occurred."},
      {ERROR_INTERNET_INVALID_URL, "The URL is invalid."},
      {ERROR_INTERNET_UNRECOGNIZED_SCHEME, "The URL scheme could not be recognized, or is not supported."},
      {ERROR_INTERNET_NAME_NOT_RESOLVED, "The server name could not be resolved."},
      {ERROR_INTERNET_INVALID_OPTION, "The option is invalid."},
      {ERROR_INTERNET_BAD_OPTION_LENGTH, "The length of the option is incorrect for the type of option."},
      {ERROR_INTERNET_INVALID_OPERATION, "The operation is invalid."},
      {ERROR_INTERNET_OPERATION_CANCELLED, "The operation was canceled."},
      {ERROR_INTERNET_INCORRECT_HANDLE_TYPE, "The type of handle is incorrect for this operation."},
      {ERROR_INTERNET_INCORRECT_HANDLE_STATE, "The handle is in the wrong state for this operation."},
      {ERROR_INTERNET_CANNOT_CONNECT, "The attempt to connect to the server failed."},
      {ERROR_INTERNET_CONNECTION_ABORTED, "The connection with the server was terminated abnormally."},
      {ERROR_INTERNET_CONNECTION_RESET, "The connection with the server was reset."},
      {ERROR_INTERNET_FORCE_RETRY, "The request must be sent again."},
      {ERROR_INTERNET_SEC_CERT_DATE_INVALID, "The server's certificate has expired or is not yet valid."},
      {ERROR_INTERNET_SEC_CERT_CN_INVALID, "The server's certificate was issued for another host name."},
      {ERROR_INTERNET_INVALID_CA, "The server's certificate was issued by an authority that is not trusted."},
      {ERROR_INTERNET_SECURITY_CHANNEL_ERROR, "A secure connection to the server could not be made."},
      {ERROR_HTTP_HEADER_NOT_FOUND, "The requested header could not be located."},
      {ERROR_HTTP_INVALID_SERVER_RESPONSE, "The server response could not be parsed."},
      {ERROR_HTTP_INVALID_HEADER, "The supplied header is invalid."},
      {ERROR_HTTP_REDIRECT_FAILED, "The redirection failed."},
      {ERROR_INVALID_HANDLE, "The handle is invalid."},
      {ERROR_NOT_SUPPORTED, "The request is not supported."},
      {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
  };
  // The first matching row wins, so a second row for the same code would never be reached.
  // ERROR_INTERNET_TIMEOUT, for example, ends the search at the second row.
  for (const auto& entry : kTexts)
    if (entry.code == error) return entry.text;
  // Zero ends up here too, since no row carries it; callers must test for success before asking
  // for a text.
  return "An internet error occurred.";
}

}  // namespace wininet
