// The business append family's makers: its job class "Serv_BusSic" and its options page
// "Serv_BusSic_Opt", registered once by the program's set-up.
#pragma once

void RegisterBusinessAppendServices();
