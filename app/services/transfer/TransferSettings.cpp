#include "TransferSettings.h"

#include <arpa/inet.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>

namespace {

bool readValue(HKEY root, const char* name, std::string& text, DWORD& number, DWORD& type) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, TransferSettings::kKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  bool found = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
  if (found) {
    std::string data(size + 1, '\0');
    found = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size) == ERROR_SUCCESS;
    if (found && type == REG_DWORD && size >= sizeof(DWORD)) {
      memcpy(&number, data.data(), sizeof number);
    } else if (found) {
      text.assign(data.c_str());
    }
  }
  RegCloseKey(key);
  return found;
}

// The user's value, else the machine's.
bool lookUp(const char* name, std::string& text, DWORD& number, DWORD& type) {
  return readValue(HKEY_CURRENT_USER, name, text, number, type) ||
         readValue(HKEY_LOCAL_MACHINE, name, text, number, type);
}

std::string textSetting(const char* name, const char* fallback) {
  std::string text;
  DWORD number = 0, type = 0;
  if (!lookUp(name, text, number, type)) return fallback;
  if (type == REG_DWORD) return std::to_string(number);
  return text;
}

DWORD numberSetting(const char* name, DWORD fallback) {
  std::string text;
  DWORD number = 0, type = 0;
  if (!lookUp(name, text, number, type)) return fallback;
  if (type == REG_DWORD) return number;
  char* end = nullptr;
  unsigned long value = strtoul(text.c_str(), &end, 10);
  return end != text.c_str() && *end == '\0' ? static_cast<DWORD>(value) : fallback;
}

}  // namespace

bool ServerAddress::IsThisComputer() const {
  if (strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]" || host == "::1") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

DWORD ServerAddress::ConnectionFlags() const { return secure ? INTERNET_FLAG_SECURE : 0; }

std::string ServerAddress::Origin() const {
  std::string text = std::string(secure ? "https://" : "http://") + host;
  if (port != (secure ? 443 : 80)) text += ":" + std::to_string(port);
  return text + basePath;
}

bool ServerAddress::Parse(const std::string& text, ServerAddress& address) {
  address = ServerAddress();
  ServerAddress parsed;
  size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string::npos) return false;
  std::string scheme = text.substr(0, schemeEnd);
  if (strcasecmp(scheme.c_str(), "https") == 0) {
    parsed.secure = true;
  } else if (strcasecmp(scheme.c_str(), "http") != 0) {
    return false;
  }
  size_t hostStart = schemeEnd + 3;
  size_t pathStart = text.find('/', hostStart);
  std::string authority = text.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  if (authority.empty() || authority.find_first_of("@?# \\") != std::string::npos) return false;
  parsed.port = parsed.secure ? 443 : 80;
  // An IPv6 host stands in brackets, its port after them.
  size_t colon = authority.rfind(':');
  if (authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos || (close + 1 < authority.size() && authority[close + 1] != ':')) return false;
    colon = close + 1 < authority.size() ? close + 1 : std::string::npos;
  } else if (authority.find_first_of("[]") != std::string::npos) {
    return false;
  }
  if (colon != std::string::npos) {
    std::string digits = authority.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    unsigned long port = strtoul(digits.c_str(), nullptr, 10);
    if (port == 0 || port > 65535) return false;
    parsed.port = static_cast<WORD>(port);
    authority.erase(colon);
  }
  parsed.host = authority;
  if (pathStart != std::string::npos) {
    parsed.basePath = text.substr(pathStart);
    if (parsed.basePath.find_first_of("?# \\") != std::string::npos || parsed.basePath.find("..") != std::string::npos)
      return false;
    while (!parsed.basePath.empty() && parsed.basePath.back() == '/') parsed.basePath.pop_back();
  }
  if (parsed.host.empty()) return false;
  address = parsed;
  return true;
}

TransferSettings TransferSettings::Load() {
  TransferSettings settings;
  ServerAddress::Parse(textSetting(kUploadAddress, ""), settings.upload);
  ServerAddress::Parse(textSetting(kDownloadAddress, ""), settings.download);
  ServerAddress::Parse(textSetting(kStatusAddress, ""), settings.status);
  settings.versionPageText = textSetting(kVersionPage, "");
  ServerAddress::Parse(settings.versionPageText, settings.versionPage);
  settings.serviceUser = textSetting(kServiceUser, "quillondata\\VT32_USR");
  settings.servicePassword = textSetting(kServicePassword, "tabu9kev");
  settings.probeUser = textSetting(kProbeUser, "quillondata\\VT_Start");
  settings.probePassword = textSetting(kProbePassword, "pdvarigoxq");
  settings.timeoutMs = numberSetting(kTimeout, 30000);
  settings.requestDeadlineMs = numberSetting(kRequestDeadline, 180000);
  settings.floorRate = numberSetting(kFloorRate, 4096);
  settings.trustStore = textSetting(kTrustStore, "");
  return settings;
}

std::string TransferSettings::MissingSettingText(const char* settingName) {
  return std::string("No Internet address is set for \"") + settingName + "\".\n\nThe setting belongs under " +
         kKeyPath + " in the registry, for this computer or for you.\nPlease ask your administrator to set it.";
}

std::string TransferSettings::PlainHttpRefusedText(const char* settingName) {
  return std::string("The Internet address set for \"") + settingName +
         "\" is a plain http address of another computer.\n\nYour list would travel unencrypted, so nothing is "
         "sent there. The address must begin with https:// (plain http is taken only to this computer).\n"
         "The setting belongs under " + kKeyPath + " in the registry.\nPlease ask your administrator to change it.";
}

DWORD TransferSettings::DeadlineForFile(uint64_t bytes) const {
  if (requestDeadlineMs == 0) return 0;
  uint64_t total = requestDeadlineMs + (floorRate ? bytes * 1000 / floorRate : 0);
  // A deadline too long to hold is no deadline worth keeping apart from none.
  return total >= 0xFFFFFFFFull ? 0xFFFFFFFEu : static_cast<DWORD>(total);
}
