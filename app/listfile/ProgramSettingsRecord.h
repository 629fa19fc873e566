// The program's settings as the options sheet edits them: the folders, the mailing agent, the
// user, and three switches. Every text holds at most its width minus one characters and a
// terminator; the holder zeroes the record before it is loaded.
#pragma once

#include <cstdint>

struct ProgramSettingsRecord {
  char kr8DataFolder[256];
  char nationalDataFolder[256];
  char defaultOpenFolder[256];
  char temporaryFolder[256];
  char geoCodeDataFolder[256];
  char agentContactName[50];
  char agentCompany[50];
  char agentAddress[100];
  char agentCity[50];
  char agentState[3];
  char agentZip[15];
  char agentMailingPermit[5];
  char agentPhone[30];
  char userName[50];
  char userCompany[100];
  char userAddress[100];
  char userCity[50];
  char userState[3];
  char userZip[15];
  char userMailingPermit[10];
  char userPhone[30];
  char customerNumber[6];
  char userEmail[50];
  char userFax[50];
  int16_t dataInUseType;
  int16_t listOwner;  // 1: the user is also the list owner
  int32_t autoFormat;  // non-zero: format newly opened lists automatically
};
