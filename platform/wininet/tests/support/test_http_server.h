// Test support: an HTTP or HTTPS server in a child process (Python's http.server under
// /usr/bin/python3) that records what it receives, and the certificates the tests trust or
// distrust, made once per test program with openssl.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef VANTREL_SOURCE_DIR
#error "test programs get VANTREL_SOURCE_DIR from the build"
#endif

namespace testnet {

// Runs a Python web server as a child process and exchanges data with it through files in a
// temporary folder: rules go in, the port number and the record of requests come out. The
// constructor lays out the folder, forks and waits for the port file; the destructor stops the
// child. Certificates are generated on first need and then shared by the servers of the process. A
// test sets rules and stores files before it sends, then reads the record or the stored files to
// see what arrived.
inline std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content, so a second setRules drops the rules of the first. The stream closes
// on return, which hands the text to the system before a later command such as openssl opens the
// file.
inline void writeWholeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// mkdtemp overwrites the six X characters in place, hence the writable, null-terminated buffer. An
// empty TMPDIR counts as unset.
inline std::string makeTemporaryFolder(const std::string& stem) {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  return buffer.data();
}

// The command passes through the shell, so arguments with spaces need quotes. Its output is
// discarded; a nonzero status becomes an exception that carries the command.
inline void run(const std::string& command) {
  if (system((command + " >/dev/null 2>&1").c_str()) != 0)
    throw std::runtime_error("command failed (is the openssl package installed?): " + command);
}

// The members hold paths of PEM files, not their contents, because both the Python server and the
// trust store option are given file names.
struct Certificates {
  std::string trustedCa;  // the bundle the tests trust
  std::string goodCert, goodKey;            // 127.0.0.1, 127.0.0.2 and localhost, by the trusted CA
  std::string otherHostCert, otherHostKey;  // other.example only, by the trusted CA
  std::string untrustedCert, untrustedKey;  // 127.0.0.1, by a CA nobody trusts
};

// call_once makes the openssl runs happen once even with several threads. If one of them throws,
// the flag stays open and the next call starts again in a new folder.
inline const Certificates& certificates() {
  static Certificates made;
  static std::once_flag once;
  std::call_once(once, [] {
    std::string dir = makeTemporaryFolder("certificates");
    auto ca = [&](const std::string& name) {
      run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj '/CN=" + name +
          "' -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign -keyout " + dir +
          "/" + name + ".key -out " + dir + "/" + name + ".pem");
    };
    // Makes a key and signing request, then has the named CA sign it, so that CA's files must
    // exist first. The names a client checks go into the extension file as subjectAltName, since
    // the common name here is just a label such as "good".
    auto server = [&](const std::string& name, const std::string& caName, const std::string& altNames) {
      std::string base = dir + "/" + name;
      writeWholeFile(base + ".ext", "subjectAltName=" + altNames +
                                        "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
      run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj '/CN=" + name + "' -keyout " +
          base + ".key -out " + base + ".csr");
      run("openssl x509 -req -days 2 -in " + base + ".csr -CA " + dir + "/" + caName + ".pem -CAkey " + dir + "/" +
          caName + ".key -CAcreateserial -extfile " + base + ".ext -out " + base + ".pem");
    };
    ca("TrustedCA");
    ca("StrangerCA");
    server("good", "TrustedCA", "IP:127.0.0.1,IP:127.0.0.2,DNS:localhost");
    // Signed by the trusted CA but for a different host: the chain verifies and the name check
    // alone fails.
    server("otherhost", "TrustedCA", "DNS:other.example");
    // The reverse case: the address matches, and the unknown issuer is what fails.
    server("untrusted", "StrangerCA", "IP:127.0.0.1");
    made.trustedCa = dir + "/TrustedCA.pem";
    made.goodCert = dir + "/good.pem";
    made.goodKey = dir + "/good.key";
    made.otherHostCert = dir + "/otherhost.pem";
    made.otherHostKey = dir + "/otherhost.key";
    made.untrustedCert = dir + "/untrusted.pem";
    made.untrustedKey = dir + "/untrusted.key";
  });
  return made;
}

// One request as the server recorded it.
struct ReceivedRequest {
  std::string method, path, agent, announcedLength;
  long bodyLength = 0;
  std::string user;      // "-" when no credentials came
  std::string password;  // "ok", "wrong" or "-"
  std::string postedBody;
  std::string soapAction, contentType;  // "-" when the request had none
};

class TestHttpServer {
 public:
  enum class Tls { None, Good, OtherHost, Untrusted };

  // Returns once the child has published its port, so a test can connect at once. It throws if the
  // child exits early or no port appears within 15 seconds.
  explicit TestHttpServer(Tls tls = Tls::None, const std::string& address = "127.0.0.1",
                          const std::string& expectedPassword = "")
      : address_(address), tls_(tls) {
    // Local servers are reached directly, whatever proxy the environment names.
    setenv("no_proxy", "127.0.0.1,127.0.0.2,localhost", 1);
    // Both spellings are set because programs differ in which one they read. The change is made in
    // the test process itself, so it governs the client under test and is inherited by the child.
    setenv("NO_PROXY", "127.0.0.1,127.0.0.2,localhost", 1);
    folder_ = makeTemporaryFolder("http-server");
    root_ = folder_ + "/root";
    mkdir(root_.c_str(), 0755);
    // Rules and record exist before the child starts; requests() therefore gives an empty list
    // until something has been received.
    writeWholeFile(rulesFile(), "[]");
    writeWholeFile(recordFile(), "");
    std::vector<std::string> args = {"/usr/bin/python3",
                                     std::string(VANTREL_SOURCE_DIR) + "/platform/wininet/tests/support/http_test_server.py",
                                     "--address", address, "--port-file", folder_ + "/port", "--root", root_,
                                     "--record", recordFile(), "--rules", rulesFile()};
    if (tls != Tls::None) {
      const Certificates& c = certificates();
      const std::string& cert = tls == Tls::Good ? c.goodCert : tls == Tls::OtherHost ? c.otherHostCert : c.untrustedCert;
      const std::string& key = tls == Tls::Good ? c.goodKey : tls == Tls::OtherHost ? c.otherHostKey : c.untrustedKey;
      args.insert(args.end(), {"--cert", cert, "--key", key});
    }
    // Everything that allocates files or runs openssl is done before this point, so the child has
    // little left to do but replace itself.
    pid_ = fork();
    if (pid_ == 0) {
      // Set after the fork, so the password enters the child's environment and not the test's own,
      // nor the command line.
      if (!expectedPassword.empty()) setenv("TEST_SERVER_PASSWORD", expectedPassword.c_str(), 1);
      // execv needs mutable pointers and a null at the end. The pointers refer into `args`, which
      // must not change from here on.
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached when execv fails. _exit skips the exit handlers copied from the test program, and
      // the parent notices the ended child in its wait loop.
      _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      // A file that does not exist yet reads as empty text, so the loop can poll before the child
      // has created it.
      std::string text = readWholeFile(folder_ + "/port");
      if (!text.empty()) {
        port_ = atoi(text.c_str());
        return;
      }
      int status = 0;
      // A child that has already ended will never write a port; leaving now avoids waiting out the
      // 15 seconds.
      if (waitpid(pid_, &status, WNOHANG) == pid_) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("the test server did not start (is /usr/bin/python3 installed?)");
  }

  ~TestHttpServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Waiting after the signal collects the child, so no zombie remains and its port is released
      // before the next test.
      waitpid(pid_, nullptr, 0);
    }
  }
  // The object owns the child process; a copy would signal and wait for the same pid a second
  // time.
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int port() const { return port_; }
  const std::string& address() const { return address_; }
  std::string origin() const {
    return std::string(tls_ == Tls::None ? "http://" : "https://") + address_ + ":" + std::to_string(port_);
  }
  const std::string& root() const { return root_; }
  // Rules as a JSON list; the server reads them for every request.
  void setRules(const std::string& json) { writeWholeFile(rulesFile(), json); }
  // `path` starts with a slash. "/VTDownload/a.qev" first creates the VTDownload folder under the
  // root, then writes a.qev into it.
  void store(const std::string& path, const std::string& content) {
    std::string target = root_ + path;
    run("mkdir -p '" + target.substr(0, target.rfind('/')) + "'");
    writeWholeFile(target, content);
  }
  std::string stored(const std::string& path) const { return readWholeFile(root_ + path); }

  // Reads the record afresh on each call, one request per line with tab-separated cells.
  std::vector<ReceivedRequest> requests() const {
    std::vector<ReceivedRequest> list;
    std::istringstream lines(readWholeFile(recordFile()));
    std::string line;
    while (std::getline(lines, line)) {
      std::vector<std::string> fields;
      std::istringstream cells(line);
      std::string cell;
      while (std::getline(cells, cell, '\t')) fields.push_back(cell);
      // Lines with fewer than seven cells are skipped. An empty cell at the very end of a line is
      // not counted, because getline yields nothing after the last tab: "a", tab, "b", tab gives
      // two cells.
      if (fields.size() < 7) continue;
      ReceivedRequest r;
      r.method = fields[0];
      r.path = fields[1];
      r.agent = fields[2];
      r.announcedLength = fields[3];
      r.bodyLength = atol(fields[4].c_str());
      r.user = fields[5];
      r.password = fields[6];
      if (fields.size() > 7) r.postedBody = fields[7];
      // These two are taken together or not at all; with eight or nine cells both stay empty
      // rather than "-".
      if (fields.size() > 9) {
        r.soapAction = fields[8];
        r.contentType = fields[9];
      }
      list.push_back(r);
    }
    return list;
  }

 private:
  std::string rulesFile() const { return folder_ + "/rules.json"; }
  std::string recordFile() const { return folder_ + "/requests.tsv"; }

  std::string address_;
  Tls tls_;
  std::string folder_, root_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
inline int refusedPort() {
  // Binding to port 0 lets the system pick a free port, getsockname tells which, and closing
  // without ever listening leaves a port that refuses connections. Another process could take it
  // later, so use it right away.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

}  // namespace testnet
