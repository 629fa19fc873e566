// The change-of-address and quality services' family: registers the job classes Serv_NCOA,
// Serv_DSF, Serv_CASS_Data_App, Serv_DupChk and Serv_PhoneChk and the options pages
// Serv_NCOA_Opt, Serv_DSF_Opt, Serv_DupChk_Opt and Serv_PhoneChk_Opt under their class names.
#pragma once

void RegisterQualityServices();
