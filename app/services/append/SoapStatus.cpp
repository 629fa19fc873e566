/*
 * Turns a status number into an English sentence by searching a constant table from the top; the
 * texts are string literals, so callers may keep the pointer and must not free it.
 */
#include "SoapStatus.h"

namespace {

struct StatusText {
  int status;
  const char* text;
};

// Rows are matched by status, not by position, because the numbers jump from 10 to 15; a new
// status needs its own row here.
const StatusText kStatusTexts[] = {
    {SoapOk, "The call succeeded."},
    {SoapFault, "The service answered with a SOAP fault."},
    {SoapTagMismatch, "The reply is not the answer the call expects."},
    {SoapSyntaxError, "The reply is not well-formed XML."},
    {SoapOccurrenceError, "The reply lacks an element that must be there."},
    {SoapValueError, "The reply holds a value of the wrong type."},
    {SoapHttpError, "The web server answered with an HTTP error."},
    {SoapTransportError, "The service could not be reached."},
    {SoapCertificateError, "The service's certificate could not be trusted."},
    {SoapEndOfFile, "The reply ended before it was complete."},
    {SoapReplyTooLong, "The reply is longer than the client accepts."},
    {SoapOutOfMemory, "There is not enough memory for the call."},
};

}  // namespace

const char* SoapStatusText(int status) {
  for (const StatusText& entry : kStatusTexts)
    if (entry.status == status) return entry.text;
  // A number without a row, such as 12, gets this general text.
  return "The call failed.";
}
