// PackagePasswords: the passwords of the job package sent to the service bureau and of the
// update archive it returns, both built at run time from the job number or the archive's name.
//
// The two factors of the derivation are settings, not code: under kKeyPath a user value
// overrides the machine value, and both default to the values the bureau uses. Neither the factors nor a password are ever logged or shown.
#pragma once

#include <cstdint>
#include <string>

struct PackagePasswords {
  static constexpr const char* kKeyPath = "Software\\Quillon Data\\Vantrel\\Package Settings";
  static constexpr const char* kChangeOfAddressFactor = "Change of Address Factor";  // a whole number
  static constexpr const char* kJobFactor = "Job Factor";                            // a decimal number
  static constexpr int32_t kDefaultChangeOfAddressFactor = 19471;
  static constexpr double kDefaultJobFactor = 1733.29;

  int32_t changeOfAddressFactor = kDefaultChangeOfAddressFactor;
  double jobFactor = kDefaultJobFactor;

  // Reads both factors anew; a value that is missing, not a number or not positive gives the
  // default.
  static PackagePasswords Load();
  // The change-of-address family: the last five digits of the ten-digit job number times the
  // first factor; other services: the job number times the second factor, cut to 32 bits.
  std::string ForPackage(double jobNumber, int16_t serviceId) const;
  // Every character of the archive's name (without folder and extension) that is not a digit
  // counts as '0'; its last five characters times the first factor.
  std::string ForUpdate(const char* archivePath) const;
};
