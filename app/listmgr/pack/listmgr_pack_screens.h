// The delete, recall and pack screens bring their own forms and texts: each screen registers
// them when it is made, so a program or test that makes one needs no call of its own.
#pragma once

void RegisterPackScreenResources();
