// The objects behind HINTERNET handles: a session (agent, proxy choice, options), an HTTP
// connection (server, port, credentials) and a request (verb, object, flags, the exchange in
// progress). Children hold their parents, so a parent closed early never leaves a child
// pointing at freed memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "http_exchange.h"
#include "wininet.h"

namespace wininet {

// Option values one handle sets for itself; unset values come from the parent.
struct OptionSet {
  std::optional<DWORD> connectTimeout;
  std::optional<DWORD> receiveTimeout;
  std::optional<DWORD> sendTimeout;
  std::optional<DWORD> connectRetries;
  std::optional<DWORD> requestDeadline;
  std::optional<std::string> userName;
  std::optional<std::string> password;
  std::optional<std::string> trustStore;
  std::optional<std::string> agent;
};

class InternetObject {
 public:
  virtual ~InternetObject() = default;
  virtual DWORD handleType() const = 0;
  virtual InternetObject* parent() const { return nullptr; }
  OptionSet options;
};

class InternetSession : public InternetObject {
 public:
  DWORD handleType() const override { return INTERNET_HANDLE_TYPE_INTERNET; }
  std::string agent;
  std::string proxy;  // named proxy of INTERNET_OPEN_TYPE_PROXY; empty: the environment's
};

class InternetConnection : public InternetObject {
 public:
  DWORD handleType() const override { return INTERNET_HANDLE_TYPE_CONNECT_HTTP; }
  InternetObject* parent() const override { return session.get(); }
  std::shared_ptr<InternetSession> session;
  std::string server;
  INTERNET_PORT port = INTERNET_INVALID_PORT_NUMBER;
  DWORD flags = 0;
  // Set once the server challenged a request of this connection for Basic credentials; later
  // requests then send them at once.
  bool basicChallengeSeen = false;
  // Shared by the connection's requests so that they reuse one network connection.
  std::shared_ptr<ExchangeGroup> group = std::make_shared<ExchangeGroup>();
};

class HttpRequest : public InternetObject {
 public:
  DWORD handleType() const override { return INTERNET_HANDLE_TYPE_HTTP_REQUEST; }
  InternetObject* parent() const override { return connection.get(); }
  std::shared_ptr<InternetConnection> connection;
  std::string verb;
  std::string object;  // request path, as sent
  DWORD flags = 0;
  std::string extraHeaders;  // "Name: value\r\n" lines added to every send
  std::unique_ptr<HttpExchange> exchange;
};

// Walks the handle and its parents, then the process-wide options, for the first value set.
template <typename T>
std::optional<T> inheritedOption(const InternetObject* object, std::optional<T> OptionSet::*member);
const OptionSet& processOptions();
OptionSet& mutableProcessOptions();

template <typename T>
std::optional<T> inheritedOption(const InternetObject* object, std::optional<T> OptionSet::*member) {
  for (const InternetObject* o = object; o; o = o->parent())
    if ((o->options.*member).has_value()) return o->options.*member;
  return processOptions().*member;
}

}  // namespace wininet
