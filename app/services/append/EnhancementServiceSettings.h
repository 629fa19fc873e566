// Where the data-enhancement web service is, read from the registry beside the transfers'
// settings (user value over machine value, under TransferSettings::kKeyPath). The time-out and
// the trust store are the transfers' own ("Timeout", "Trust Store").
//
// The service's default endpoint lies on this computer's web server, as the service's own
// installation puts it; any other host is named by "Enhancement Service Address" and must be
// https (SoapHttp refuses plain http to another machine).
#pragma once

#include <string>

#include "windows.h"

struct EnhancementServiceSettings {
  static constexpr const char* kServiceAddress = "Enhancement Service Address";
  static constexpr const char* kTargetNamespace = "Enhancement Service Namespace";
  // The path of the service below its address.
  static constexpr const char* kServicePath = "/QEV_WS/QEV_WS.asmx";

  std::string serviceAddress = "http://localhost";
  // The placeholder namespace of a web service that declares none.
  std::string targetNamespace = "http://tempuri.org/";
  std::string trustStore;
  DWORD timeoutMs = 30000;

  // Reads every value anew.
  static EnhancementServiceSettings Load();
};
