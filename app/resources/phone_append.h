// Ids of the phone and fax append's texts: the options page's description of each choice.
#pragma once

#define IDS_PHAPP_DESC_BUSINESS 7880
#define IDS_PHAPP_DESC_RESIDENTIAL 7881
#define IDS_PHAPP_DESC_FAX 7882
#define IDS_PHAPP_DESC_PHONE_FAX 7883
#define IDS_PHAPP_DESC_NCOA_PHONE 7884
