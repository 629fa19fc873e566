// The phone and fax append family: its job classes (Serv_Bus_PhApp, Serv_Res_PhApp) and its
// options page (Serv_PhoneApp_Opt), registered under the class names of the service table.
#pragma once

void RegisterPhoneAppendServices();
