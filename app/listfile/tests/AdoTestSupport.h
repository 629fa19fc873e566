// What the ADO list tests share: the workbooks made once per test program by
// tests/data/make_workbooks.py (openpyxl and xlwt under /usr/bin/python3), the Access database
// of tests/data/make_mdb.py, unixODBC pointed at a sandbox that lists Debian's MDB Tools
// driver, and running a Python check.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace adotest {

inline const char* kPython = "/usr/bin/python3";

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// One folder per test process: CTest runs the cases of a program as processes side by side.
inline std::string sandbox() {
  static char folder[1024];
  if (!folder[0]) {
    const char* tmp = getenv("TMPDIR");
    snprintf(folder, sizeof folder, "%s/ado-lists-%d", tmp && *tmp ? tmp : "/tmp", static_cast<int>(getpid()));
    mkdir(folder, 0755);
    // Removed when the process ends, unless VANTREL_KEEP_PICTURES asks to keep the chooser's picture.
    if (!getenv("VANTREL_KEEP_PICTURES"))
      atexit([] {
        std::string command = std::string("rm -rf '") + folder + "'";
        if (system(command.c_str()) != 0) fprintf(stderr, "could not remove %s\n", folder);
      });
  }
  return folder;
}

// unixODBC reads its driver list and data sources from the sandbox, never from /etc or ~.
inline void pointOdbcAtSandbox() {
  static bool done = [] {
    std::string folder = sandbox() + "/odbc";
    mkdir(folder.c_str(), 0755);
    writeFile(folder + "/odbcinst.ini",
              "[MDBTools]\nDescription=MDBTools Driver\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libmdbodbc.so\n"
              "FileUsage=1\n");
    writeFile(folder + "/odbc.ini", "");
    setenv("ODBCSYSINI", folder.c_str(), 1);
    setenv("ODBCINSTINI", "odbcinst.ini", 1);
    setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
    return true;
  }();
  (void)done;
}

// A shell command's standard output and error together; its exit status in `status` when given
// (-1 when it could not be started).
inline std::string commandOutput(const std::string& command, int* status = nullptr) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  char piece[4096];
  size_t got = 0;
  while (pipe && (got = fread(piece, 1, sizeof piece, pipe)) > 0) output.append(piece, got);
  int result = pipe ? pclose(pipe) : -1;
  if (status) *status = result;
  return output;
}

// Runs a Python program; its standard output, or a failure naming the package it needs.
inline std::string runPython(const std::string& program) {
  if (access(kPython, X_OK) != 0) {
    ADD_FAILURE() << kPython << " is missing: install the Debian package python3";
    return std::string();
  }
  std::string script = sandbox() + "/check.py";
  writeFile(script, program);
  int status = -1;
  std::string output = commandOutput(std::string(kPython) + " '" + script + "'", &status);
  EXPECT_EQ(status, 0) << output;
  return output;
}

// The fixture workbooks, made once: lists.xlsx, patched.xlsx, lists.xls.
inline std::string workbook(const std::string& name) {
  static bool made = [] {
    std::string command = std::string(kPython) + " '" VANTREL_TEST_DATA "/make_workbooks.py' '" + sandbox() + "'";
    if (system(command.c_str()) != 0)
      ADD_FAILURE() << "make_workbooks.py failed: install the Debian packages python3-openpyxl and python3-xlwt";
    return true;
  }();
  (void)made;
  return sandbox() + "/" + name;
}

// The fixture Access database, made once by tests/data/make_mdb.py: access.mdb.
inline std::string database() {
  static bool made = [] {
    std::string command = std::string(kPython) + " '" VANTREL_TEST_DATA "/make_mdb.py' '" + sandbox() + "/access.mdb'";
    if (system(command.c_str()) != 0) ADD_FAILURE() << "make_mdb.py failed";
    return true;
  }();
  (void)made;
  return sandbox() + "/access.mdb";
}

// A copy of a fixture workbook that a test may change.
inline std::string copyOf(const std::string& name, const std::string& copyName) {
  std::string path = sandbox() + "/" + copyName;
  writeFile(path, readFile(workbook(name)));
  return path;
}

}  // namespace adotest
