#!/usr/bin/python3
"""A small HTTP(S) server for the internet tests: it stores what is PUT, serves what is stored,
answers HEAD, and follows rules the test writes to a JSON file (status codes, bodies cut short,
stalls, trickles, redirects, Basic challenges, replies without Content-Length, chunked replies). Every request is recorded
as one line: method, path, headers (the Authorization header only as the user name it
carries and whether its password matched), and the body's length, as one tab-separated line:
method, path, agent, announced length, body length, user, "ok"/"wrong", a posted body, and
the SOAPAction and Content-Type headers ("-" when absent).

Usage: http_test_server.py --address A --port-file F --root DIR --record F --rules F
                           [--cert PEM --key PEM]
"""
import argparse
import base64
import http.server
import json
import os
import socket
import ssl
import threading
import time
import urllib.parse


def load_rules(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return []


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        context = self.server.ssl_context
        if context is not None:
            self.request = context.wrap_socket(self.request, server_side=True)
        super().setup()

    def log_message(self, *args):
        pass

    def stored_path(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [p for p in path.split("/") if p not in ("", ".", "..")]
        return os.path.join(self.server.root, *parts)

    def credentials(self):
        value = self.headers.get("Authorization", "")
        if not value.startswith("Basic "):
            return None, None
        try:
            user, _, password = base64.b64decode(value[6:]).decode("latin-1").partition(":")
        except ValueError:
            return None, None
        return user, password

    def record(self, body):
        body_length = len(body)
        user, password = self.credentials()
        entry = {
            "method": self.command,
            "path": self.path,
            "agent": self.headers.get("User-Agent", ""),
            "content_length": self.headers.get("Content-Length"),
            "body_length": body_length,
            "auth_user": user,
            "auth_ok": None if user is None else password == self.server.expected_password,
        }
        fields = [entry["method"], entry["path"], entry["agent"], entry["content_length"] or "-",
                  str(body_length), user if user is not None else "-",
                  "-" if user is None else ("ok" if entry["auth_ok"] else "wrong"),
                  # A posted text is kept (a posted form never carries a password here).
                  body.decode("latin-1").replace("\t", " ").replace("\n", " ") if self.command == "POST" else "",
                  self.headers.get("SOAPAction", "-"), self.headers.get("Content-Type", "-")]
        with self.server.record_lock, open(self.server.record_file, "a") as f:
            f.write("\t".join(fields) + "\n")

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        chunks = []
        while length > 0:
            chunk = self.rfile.read(min(length, 65536))
            if not chunk:
                break
            chunks.append(chunk)
            length -= len(chunk)
        return b"".join(chunks)

    def rule(self):
        path = urllib.parse.urlsplit(self.path).path
        for index, rule in enumerate(load_rules(self.server.rules_file)):
            if rule.get("method", self.command) != self.command:
                continue
            if path == rule.get("path") or path.startswith(rule.get("prefix", "\0")):
                # A rule with "after": n lets its first n matching requests through untouched.
                with self.server.record_lock:
                    seen = self.server.rule_matches.get(index, 0) + 1
                    self.server.rule_matches[index] = seen
                if seen <= rule.get("after", 0):
                    continue
                return rule
        return None

    def reply(self, code, body=b"", headers=None, length=True):
        self.send_response(code)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        if length:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def handle_any(self):
        body = self.read_body()
        self.record(body)
        rule = self.rule()
        if rule:
            action = rule.get("action")
            if action == "challenge":
                user, password = self.credentials()
                if user != rule.get("user") or password != self.server.expected_password:
                    self.reply(401, b"denied", {"WWW-Authenticate": 'Basic realm="vt"'})
                    return
            elif action == "status":
                self.reply(rule["code"], rule.get("body", "").encode("latin-1"), rule.get("headers"))
                return
            elif action == "redirect":
                self.reply(rule.get("code", 302), b"", {"Location": rule["location"]})
                return
            elif action == "stall":
                time.sleep(rule.get("seconds", 5))
                self.close_connection = True
                return
            elif action == "cut":
                data = rule.get("body", "x" * 1000).encode("latin-1")
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                self.close_connection = True
                self.connection.shutdown(socket.SHUT_RDWR)
                return
            elif action == "no_length":
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                self.close_connection = True
                return
            elif action in ("close_delimited", "unannounced_cut", "chunked", "chunked_cut"):
                # A body without Content-Length, ended by closing the connection (said with
                # "Connection: close", or not said and cut halfway) or sent in chunks (whole,
                # or cut before the last chunk).
                data = rule.get("body", "x" * 1000).encode("latin-1")
                self.send_response(200)
                if action == "close_delimited":
                    self.send_header("Connection", "close")
                if action.startswith("chunked"):
                    self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                if action.startswith("chunked"):
                    half = len(data) // 2
                    self.wfile.write(b"%x\r\n%s\r\n" % (half, data[:half]))
                    if action == "chunked":
                        rest = data[half:]
                        self.wfile.write(b"%x\r\n%s\r\n0\r\n\r\n" % (len(rest), rest))
                else:
                    self.wfile.write(data if action == "close_delimited" else data[: len(data) // 2])
                self.wfile.flush()
                self.close_connection = True
                self.connection.shutdown(socket.SHUT_RDWR)
                return
            elif action == "trickle":
                # Never silent for long, never done: a byte every "interval" seconds, of the
                # headers ("headers": true) or of a body that announces its length.
                interval = rule.get("interval", 0.2)
                data = rule.get("body", "x" * 1000).encode("latin-1")
                try:
                    if rule.get("headers"):
                        self.wfile.write(b"HTTP/1.1 200 OK\r\n")
                        while True:
                            for byte in b"X-Slow: yes\r\n":
                                self.wfile.write(bytes([byte]))
                                self.wfile.flush()
                                time.sleep(interval)
                    self.send_response(200)
                    self.send_header("Content-Length", str(len(data)))
                    self.end_headers()
                    self.wfile.flush()
                    for byte in data:
                        self.wfile.write(bytes([byte]))
                        self.wfile.flush()
                        time.sleep(interval)
                except OSError:
                    pass
                self.close_connection = True
                return
        target = self.stored_path()
        if self.command == "PUT":
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(body)
            self.reply(201, b"")
        elif self.command in ("GET", "HEAD"):
            if os.path.isfile(target):
                with open(target, "rb") as f:
                    data = f.read()
                self.reply(200, data)
            elif os.path.isdir(target):
                self.reply(200, b"folder")
            else:
                self.reply(404, b"<html>not found</html>")
        else:
            self.reply(404, b"")

    do_GET = do_HEAD = do_PUT = do_POST = handle_any


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--record", required=True)
    parser.add_argument("--rules", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    server = Server((args.address, 0), Handler)
    server.root = args.root
    server.record_file = args.record
    server.rules_file = args.rules
    server.record_lock = threading.Lock()
    server.rule_matches = {}
    # The expected password comes through the environment so that no file ever holds it.
    server.expected_password = os.environ.get("TEST_SERVER_PASSWORD")
    server.ssl_context = None
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.ssl_context = context
    temporary = args.port_file + ".new"
    with open(temporary, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(temporary, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
