// The statuses of the SOAP runtime: what a call stub and the message readers answer. 0 is
// success; every failing step has a status of its own, so that a caller (and its user) can
// tell an unreachable service from a refused certificate, a broken reply or a fault the
// service raised. 15 stays out of memory, also for a proxy whose context could not be made.
#pragma once

enum SoapStatus : int {
  SoapOk = 0,
  SoapFault = 1,            // the body carried a SOAP fault
  SoapTagMismatch = 2,      // the reply is not the expected envelope or response element
  SoapSyntaxError = 3,      // the reply is not well-formed XML, or carries a DTD
  SoapOccurrenceError = 4,  // strict mode: a required element is missing
  SoapValueError = 5,       // an element's text is not a value of its type
  SoapHttpError = 6,        // the server answered with an HTTP error and no fault
  SoapTransportError = 7,   // no exchange: bad or refused address, connection, time-out
  SoapCertificateError = 8, // the peer's certificate or host name could not be trusted
  SoapEndOfFile = 9,        // the reply ended before its announced end
  SoapReplyTooLong = 10,    // the reply is longer than the context accepts
  SoapOutOfMemory = 15,
};

// The English text of a status; never null.
const char* SoapStatusText(int status);
