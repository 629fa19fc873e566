// What the component's coclasses share: the registry script ids and the one script form every
// coclass registers (its two ProgIDs and its CLSID key), and the ATL bases of a coclass.
#pragma once

#include "LocivexContract.h"
#include "atlbase.h"
#include "atlcom.h"
#include "dispatch_table.h"

#define IDR_LOCIVEX 101
#define IDR_PARSE 102
#define IDR_ADDRESSCHECK 103
#define IDR_STREETDATA 104
#define IDR_ZIPCODEDATA 105

// The entries of one coclass: Locivex.<Name>.1 and Locivex.<Name> with their CLSID (and CurVer),
// and CLSID\{...} written fresh with its Programmable subkey, the server's path, threading
// model, AppID and type library.
#define LOCIVEX_CLASS_SCRIPT(NAME, HELP, CLSID_TEXT)               \
  "HKCR\n"                                                         \
  "{\n"                                                            \
  "  Locivex." NAME ".1 = s '" HELP "'\n"                          \
  "  {\n"                                                          \
  "    CLSID = s '" CLSID_TEXT "'\n"                               \
  "  }\n"                                                          \
  "  Locivex." NAME " = s '" HELP "'\n"                            \
  "  {\n"                                                          \
  "    CLSID = s '" CLSID_TEXT "'\n"                               \
  "    CurVer = s 'Locivex." NAME ".1'\n"                          \
  "  }\n"                                                          \
  "  NoRemove CLSID\n"                                             \
  "  {\n"                                                          \
  "    ForceRemove " CLSID_TEXT " = s '" HELP "'\n"                \
  "    {\n"                                                        \
  "      ProgID = s 'Locivex." NAME ".1'\n"                        \
  "      VersionIndependentProgID = s 'Locivex." NAME "'\n"        \
  "      ForceRemove 'Programmable'\n"                             \
  "      InprocServer32 = s '%MODULE%'\n"                          \
  "      {\n"                                                      \
  "        val ThreadingModel = s 'Apartment'\n"                   \
  "      }\n"                                                      \
  "      val AppID = s '" LOCIVEX_APPID_TEXT "'\n"                 \
  "      'TypeLib' = s '" LOCIVEX_LIBID_TEXT "'\n"                 \
  "    }\n"                                                        \
  "  }\n"                                                          \
  "}\n"

// Every member of the four interfaces returns S_OK once its out pointer is there.
#define LOCIVEX_NEED(pointer) \
  if (!(pointer)) return E_POINTER
