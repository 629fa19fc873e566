// The SOAP 1.1 envelope around a message: written with the prefixes of the context's
// namespace table, read by namespace (any envelope namespace the table accepts). The client
// sends no header entries, so it writes no Header element, and skips one it receives.
#pragma once

#include "SoapContext.h"

void SoapSendEnvelopeStart(SoapContext* context);
void SoapSendBodyStart(SoapContext* context);
void SoapSendBodyEnd(SoapContext* context);
void SoapSendEnvelopeEnd(SoapContext* context);

// Parses the reply and finds its Body; context->element is then the Body's first element
// (null for an empty Body). The context's error.
int SoapReceiveEnvelope(SoapContext* context);
// Reads context->element as a SOAP fault (1.1, or 1.2 under a 1.2 envelope): SoapFault with
// the fault's code and text kept; SoapTagMismatch when the element is not a fault.
int SoapReceiveFault(SoapContext* context);
