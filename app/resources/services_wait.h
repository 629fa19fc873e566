// Ids of the please-wait window that transfers, zipping and unzipping show.
#pragma once

#define IDD_SERVICES_WAIT 7610
#define IDC_WAIT_STATUS 7611
#define IDC_WAIT_PROGRESS 7623
#define IDC_WAIT_ANIMATION 7625
// The animation clip the window plays.
#define IDR_WAIT_ANIMATION 673
