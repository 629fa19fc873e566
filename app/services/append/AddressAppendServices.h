// The address append family: registers the job class and the options page of service 12
// under the class names of the service table ("Serv_AddrApp", "Serv_AddrApp_Opt"). The
// program's set-up calls it once; calling it again registers the same makers again.
#pragma once

void RegisterAddressAppendServices();
