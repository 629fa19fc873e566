// cDpvLookup: the delivery-point checker over the five key tables of a folder: dph.hsa (every
// delivery point, with and without its secondary number), dph.hsc (commercial mail receiving
// agencies), dph.hsf (false positives), dph.hsx and dph.hsv (the AS17 and AS16 tables). Each
// table is a sorted list of 10-byte keys (DpvKeys.h) searched in place.
//
// Evaluate sets the result flags and footnotes of one coded address: F1, G1, U1 (military,
// general-delivery and unique ZIPs, not checked); M1 (no primary number), M3 (a primary number not
// in the table; for a PO box or a route P1 when missing, P3 when not in the table); BB (confirmed,
// with the secondary when one was given), CC (the primary confirmed, the secondary not), N1 (a
// high-rise default without a secondary); RR and R1 (a CMRA, with and without a private-mailbox
// number). A false-positive key sets only the false-positive flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AddonFile.h"
#include "DpvKeys.h"

class cDpvLookup {
 public:
  enum Footnote { kAA, kA1, kBB, kCC, kF1, kG1, kN1, kM1, kM3, kP1, kP3, kRR, kR1, kU1, kFootnoteCount };
  enum { kVersionWidth = 32, kTableFileCount = 5 };
  static const char kMagic[4];
  // dph.hsa, dph.hsc, dph.hsf, dph.hsx, dph.hsv.
  static const char* const kTableFiles[kTableFileCount];

  bool Open(const char* folder);
  const char* GetVersionText() const { return m_versionText.c_str(); }
  void ResetFootnotes();
  void Evaluate(int32_t zip, int addon, const char* primary, const char* suiteName, const char* suiteNumber,
                const char* pmbName, const char* pmbNumber, char addressType, char defaultFlag, char zipType);
  std::string GetFootnotes() const;
  // True when dph.hsa holds the delivery point (its secondary number too when one is given).
  bool HoldsDeliveryPoint(int32_t zip, int addon, const char* primary, const char* secondary) const;
  void SetAddonStatus(char errorCode, char addressType, const char* address);

  bool IsConfirmed() const { return m_bConfirmed; }
  bool IsSecondaryConfirmed() const { return m_bSecondaryConfirmed; }
  bool IsFalsePositive() const { return m_bFalsePositive; }
  bool IsCmra() const { return m_bCmra; }
  bool IsInAs16Table() const { return m_bAs16; }
  bool IsInAs17Table() const { return m_bAs17; }
  bool IsNotChecked() const { return m_bMilitary || m_bGeneralDelivery || m_bUniqueZip; }
  void ClearCmraFlag() { m_bCmra = false; }
  void ClearFalsePositiveFlag() { m_bFalsePositive = false; }

 private:
  enum Table { kMain, kCmra, kFalsePositive, kAs17, kAs16, kTableCount };
  bool Holds(Table table, const DpvKey& key) const;

  static_assert(int(kTableCount) == int(kTableFileCount), "one file per table");
  AddonFile m_tables[kTableCount];
  std::string m_versionText;
  bool m_footnotes[kFootnoteCount] = {};
  bool m_bConfirmed = false, m_bSecondaryConfirmed = false, m_bFalsePositive = false, m_bCmra = false;
  bool m_bAs16 = false, m_bAs17 = false, m_bMilitary = false, m_bGeneralDelivery = false, m_bUniqueZip = false;
};

// The bytes of one key table (the version text only in dph.hsa), keys sorted and kept once.
std::vector<unsigned char> WriteDpvTable(std::vector<DpvKey> keys, const std::string& version);
