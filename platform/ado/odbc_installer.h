// The ODBC installer calls the program makes (<odbcinst.h> on Windows), over unixODBC.
//
// unixODBC's installer needs a driver's setup routine to add a data source, and Debian's MDB
// Tools driver has none ("General installer error"), so SQLConfigDataSource writes the data
// source itself: the entry in the user's odbc.ini ($ODBCINI) naming the driver, and the file of
// the "DBQ" attribute under "Database", the key that driver reads. Attribute values holding a
// line break are refused, so no value can add an entry of its own to the file.
//
// The driver list that HKEY_LOCAL_MACHINE\SOFTWARE\ODBC\ODBCINST.INI\ODBC Drivers shows is
// unixODBC's, read afresh each time; the MDB Tools driver, which Debian names without the word
// "Access", is shown as kAccessDriverDisplaySuffix appended to its name, and the installer
// calls take that name back to the driver's own.
//
// Declared in a namespace of its own: unixODBC's library has C functions of the same names,
// which the layer calls inside.
#pragma once

#include <string>
#include <vector>

#ifndef ODBC_ADD_DSN
#define ODBC_ADD_DSN 1
#define ODBC_CONFIG_DSN 2
#define ODBC_REMOVE_DSN 3
#define ODBC_ADD_SYS_DSN 4
#define ODBC_CONFIG_SYS_DSN 5
#define ODBC_REMOVE_SYS_DSN 6
#endif

namespace odbc_installer {

extern const char kAccessDriverDisplaySuffix[];

// `attributes`: "KEY=value" texts, each ended by a zero byte, the list by another.
int SQLConfigDataSource(void* parentWindow, unsigned short request, const char* driver, const char* attributes);
int SQLRemoveDSNFromIni(const char* dataSourceName);

// The installed drivers as the registry view names them.
std::vector<std::string> installedDriverDisplayNames();
// The driver's own name for a name the view shows.
std::string driverNameForDisplayName(const std::string& displayName);
// The user data sources unixODBC knows now.
std::vector<std::string> userDataSourceNames();

}  // namespace odbc_installer

#ifndef VANTREL_ODBC_INSTALLER_INSIDE
using odbc_installer::SQLConfigDataSource;
using odbc_installer::SQLRemoveDSNFromIni;
#endif
