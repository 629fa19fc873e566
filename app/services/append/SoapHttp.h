// The HTTP transport of the SOAP runtime, on the internet layer: a POST of a message whose
// length the counting pass found, streamed block by block, and the reply read up to the
// context's limit.
//
// An https endpoint is checked against the trust store (peer and host name, always); plain
// http is taken only to this computer (localhost, 127.x.x.x, [::1]), because the messages
// carry names, addresses and phone numbers: any other plain-http endpoint is refused before a
// connection is made. The endpoint may carry no user name, password, query or fragment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "SoapContext.h"

// Connects, sends the headers (text/xml, SOAPAction) and the body that `writeMessage` writes
// into the context, and waits for the reply's headers. The context's error.
int SoapHttpPost(SoapContext* context, const std::string& endpoint, const std::string& action, uint64_t length,
                 const std::function<void()>& writeMessage);
// Reads the reply's status and body into the context (httpStatus, reply). A status other
// than 200 and 500 (the status of a fault) fails with SoapHttpError without reading the body.
int SoapHttpReceive(SoapContext* context);
