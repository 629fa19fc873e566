// The Statement of Accuracy: its figures, its form and its saving. xmllint and Python's
// html.parser judge the forms.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "CanadaDataFixtures.h"
#include "cStatementOfAccuracy.h"

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a comparison
// with a form fails.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The complete form of a statement without counts or customer. The expiry date is its only varying
// part, and passing it in lets the whole text be compared on any day.
std::string FreshForm(const std::string& expiry) {
  return "<html>\n<head>\n<title>Summary of Addresses</title>\n</head>\n<body>\n<br>\n<h3>Summary of Addresses</h3>\n"
         "1. Customer name and address: Not specified - Not specified\n<br><br>\n"
         "2. Total Number of Records Processed: 0\n<br><br>\n"
         "3. Address Accuracy Level: 0.0%<br><br>\n"
         "3.1 Questionable Apartment Addresses: 0.0%<br><br>\n"
         "3.2 Questionable Rural Addresses: 0.0%<br><br>\n"
         "4. Address Accuracy Expiry Date: " +
         expiry +
         "\n<br><br>\n"
         "5. Software Company Name and Software Version: Quillon Data Locivex - 9.0\n"
         "</body>\n</html>\n";
}

// The output of a command, with its exit status.
std::string RunCommand(const std::string& command, int* status) {
  // Only standard output is collected; a command that should also show its errors needs 2>&1. When
  // the pipe cannot be opened, status is left as the caller set it.
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  *status = pclose(pipe);
  return output;
}

TEST(StatementOfAccuracy, AFreshFormAsItsStepsGiveIt) {
  cStatementOfAccuracy statement;
  std::string expiry = statement.GetExpiryDate();
  EXPECT_EQ(expiry, cStatementOfAccuracy::ExpiryDateAfter(std::time(nullptr)));
  // The expected form is built with the statement's own expiry, whose value is checked separately
  // just above.
  EXPECT_EQ(statement.GetForm(), FreshForm(expiry));
  EXPECT_STREQ(statement.GetCustomerInfo(), "Not specified - Not specified");
  EXPECT_STREQ(statement.GetSoftwareInfo(), "Quillon Data Locivex - 9.0");
  EXPECT_STREQ(statement.GetCPCNumber(), "Not specified");
  EXPECT_STREQ(statement.GetErrorString(), "");
  EXPECT_STREQ(statement.GetStatusText(), "Canadian Processing not initialized");
  EXPECT_EQ(statement.GetTotalRecords(), 0);
  EXPECT_EQ(statement.GetAccuracyPercentage(), 0.0f);
}

TEST(StatementOfAccuracy, CountsAndPercentages) {
  cStatementOfAccuracy statement;
  // Four records, three of them accurate, give 75%. One questionable apartment is 25% and two
  // questionable rural addresses are 50%, all measured against the same four. These values are
  // exact in binary, so the float can be compared for equality.
  for (int i = 0; i < 4; ++i) statement.CountRecord();
  for (int i = 0; i < 3; ++i) statement.CountAccurateRecord();
  statement.CountQuestionableApartment();
  statement.CountQuestionableRural();
  statement.CountQuestionableRural();
  EXPECT_EQ(statement.GetTotalRecords(), 4);
  EXPECT_EQ(statement.GetAccuracyPercentage(), 75.0f);
  std::string form = statement.GetForm();
  EXPECT_NE(form.find("2. Total Number of Records Processed: 4\n"), std::string::npos);
  EXPECT_NE(form.find("3. Address Accuracy Level: 75.0%<br><br>\n"), std::string::npos);
  EXPECT_NE(form.find("3.1 Questionable Apartment Addresses: 25.0%<br><br>\n"), std::string::npos);
  EXPECT_NE(form.find("3.2 Questionable Rural Addresses: 50.0%<br><br>\n"), std::string::npos);
  statement.CountRecord();
  statement.CountRecord();  // 3 of 6
  // Six records with still three accurate ones give 50%, so a form requested earlier must not be
  // reused after further counting. The word "Level" ties the match to item 3.
  EXPECT_NE(std::string(statement.GetForm()).find("Level: 50.0%"), std::string::npos);

  statement.SetCustomerInfo("Acme", "1 Main St");
  statement.SetCPCNumber("12345");
  // Reset clears the counts but keeps the customer and the CPC number, so these need not be set
  // again for the next run.
  statement.Reset();
  EXPECT_EQ(statement.GetTotalRecords(), 0);
  EXPECT_EQ(statement.GetAccuracyPercentage(), 0.0f);
  EXPECT_STREQ(statement.GetCustomerInfo(), "Acme - 1 Main St");
  EXPECT_STREQ(statement.GetCPCNumber(), "12345");
}

// The dash appears only when both texts are present. Two empty texts leave the item blank, and the
// line break before the tags goes too; this differs from a customer never set, which reads "Not
// specified".
TEST(StatementOfAccuracy, CustomerItemOfEachPair) {
  struct Case {
    const char* name;
    const char* address;
    const char* item;
  } cases[] = {
      {"Acme", "1 Main St", "1. Customer name and address: Acme - 1 Main St\n<br><br>\n"},
      {"Acme", "", "1. Customer name and address: Acme\n<br><br>\n"},
      {"", "1 Main St", "1. Customer name and address: 1 Main St\n<br><br>\n"},
      {"", "", "1. Customer name and address: <br><br>\n"},
  };
  cStatementOfAccuracy statement;
  for (const Case& c : cases) {
    statement.SetCustomerInfo(c.name, c.address);
    EXPECT_NE(std::string(statement.GetForm()).find(c.item), std::string::npos) << c.name << "/" << c.address;
  }
}

TEST(StatementOfAccuracy, TheExpiryIsOneCalendarYearLater) {
  struct Case {
    int year, month, day;
    // 29 February 2024 has no counterpart in 2025 and moves on to 1 March. From 31 December 2023
    // the year is 366 days long, so adding 365 days would wrongly give 30 December.
    const char* expiry;
  } cases[] = {{2024, 2, 29, "2025-03-01"}, {2023, 12, 31, "2024-12-31"}, {2025, 6, 15, "2026-06-15"}};
  for (const Case& c : cases) {
    std::tm date{};
    // struct tm counts years from 1900 and months from 0. Noon keeps the date clear of midnight.
    date.tm_year = c.year - 1900, date.tm_mon = c.month - 1, date.tm_mday = c.day, date.tm_hour = 12;
    // A negative value makes mktime work out for itself whether daylight saving time applies.
    date.tm_isdst = -1;
    EXPECT_EQ(cStatementOfAccuracy::ExpiryDateAfter(std::mktime(&date)), c.expiry);
  }
}

TEST(StatementOfAccuracy, GettersKeepToTheirBuffers) {
  cStatementOfAccuracy statement;
  std::string longName(200, 'N');
  statement.SetCustomerInfo(longName.c_str(), "A");
  statement.SetCPCNumber(std::string(50, '7').c_str());
  // The joined text is cut at 152 characters, so with a name of 200 the dash and the address no
  // longer fit.
  EXPECT_EQ(std::string(statement.GetCustomerInfo()), std::string(152, 'N'));
  EXPECT_EQ(std::string(statement.GetCPCNumber()), std::string(30, '7'));
  statement.SetCustomerInfo(nullptr, nullptr);
  // Null texts count as empty. This getter still shows the dash between two empty texts, although
  // the form leaves it out.
  EXPECT_STREQ(statement.GetCustomerInfo(), " - ");
}

TEST(StatementOfAccuracy, PercentagesUseAPointInEveryLocale) {
  // The test compiles its own de_DE locale, since a machine need not have it generated.
  const std::string folder = canada_test::SandboxFolder("locale");
  int status = -1;
  RunCommand("localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' 2>&1", &status);
  ASSERT_EQ(status, 0) << "localedef (Debian package locales) could not build de_DE.UTF-8";
  // LOCPATH tells setlocale where to find the locale just compiled, so it must be set first.
  setenv("LOCPATH", folder.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char german[16];
  std::snprintf(german, sizeof german, "%1.1f", 75.0);
  // Without this check the test could pass merely because the decimal comma was never active.
  EXPECT_STREQ(german, "75,0");  // the locale is in effect
  cStatementOfAccuracy statement;
  for (int i = 0; i < 4; ++i) statement.CountRecord();
  for (int i = 0; i < 3; ++i) statement.CountAccurateRecord();
  // The form has to be taken while the German locale is active. The locale is put back before the
  // result is judged, so it does not reach later tests.
  std::string form = statement.GetForm();
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  EXPECT_NE(form.find("Level: 75.0%"), std::string::npos);
}

TEST(StatementOfAccuracy, SavingReplacesTheFileOrReportsTheSystemsText) {
  const std::string folder = canada_test::SandboxFolder("statement");
  cStatementOfAccuracy statement;
  // The folder does not exist, so saving fails and the error is the system's text for that cause.
  EXPECT_FALSE(statement.SaveForm((folder + "/missing/form.htm").c_str()));
  EXPECT_STREQ(statement.GetErrorString(), "No such file or directory");
  const std::string path = folder + "/form.htm";
  // The backslash must act as a folder separator, since the form is then read back from the path
  // with a slash. Success also clears the error left by the failed save.
  ASSERT_TRUE(statement.SaveForm((folder + "\\form.htm").c_str()));
  EXPECT_STREQ(statement.GetErrorString(), "");
  EXPECT_EQ(ReadFile(path), statement.GetForm());

  // A target that cannot be replaced is left as it was.
  const std::string blocked = folder + "/blocked.htm";
  // A directory with a file in it cannot be replaced by a file, which makes the save fail even for
  // a user with full rights.
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  canada_test::WriteFile(blocked + "/inside.txt", "kept");
  EXPECT_FALSE(statement.SaveForm(blocked.c_str()));
  EXPECT_STRNE(statement.GetErrorString(), "");
  EXPECT_EQ(ReadFile(blocked + "/inside.txt"), "kept");
  statement.Reset();
  EXPECT_STREQ(statement.GetErrorString(), "");
}

TEST(StatementOfAccuracy, OutsideParsersReadTheFormsAndTheirTextsBack) {
  const std::string folder = canada_test::SandboxFolder("statement-html");
  // The second and third names hold characters that mean something in HTML, so they come back
  // unchanged only if the form escapes them.
  const char* names[] = {"Acme", "Tom & Jerry's <b>\"Bold\"</b> > all", "<script>alert(1)</script>"};
  int n = 0;
  for (const char* name : names) {
    cStatementOfAccuracy statement;
    statement.SetCustomerInfo(name, "1 Main St & Co");
    statement.CountRecord();
    statement.CountAccurateRecord();
    const std::string path = folder + "/form" + std::to_string(n++) + ".htm";
    ASSERT_TRUE(statement.SaveForm(path.c_str()));
    int status = -1;
    // Error output is merged in, so a message from xmllint fails the test even when its exit
    // status is 0.
    std::string lint = RunCommand("xmllint --html --noout '" + path + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << "xmllint (Debian package libxml2-utils): " << lint;
    EXPECT_EQ(lint, "") << name;
    // Collects the start tags and the text separately. With convert_charrefs the parser turns
    // character references back into characters, so item 1 can be compared with the raw name.
    const char* script =
        "import sys, html.parser\n"
        "class P(html.parser.HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(convert_charrefs=True); self.tags = []; self.text = ''\n"
        "    def handle_starttag(self, tag, attrs): self.tags.append(tag)\n"
        "    def handle_data(self, data): self.text += data\n"
        "p = P(); p.feed(open(sys.argv[1], encoding='cp1252').read())\n"
        "print(','.join(p.tags))\n"
        "for line in p.text.split('\\n'):\n"
        "    if line.startswith('1. '): print(line)\n";
    const std::string scriptPath = folder + "/read_form.py";
    canada_test::WriteFile(scriptPath, script);
    std::string read = RunCommand("/usr/bin/python3 '" + scriptPath + "' '" + path + "'", &status);
    ASSERT_EQ(status, 0) << read;
    // A name that was not escaped would add b or script to the tag list, and one escaped twice
    // would differ in the text. The twelve br tags after h3 are two for each of the items 1, 2, 3,
    // 3.1, 3.2 and 4.
    EXPECT_EQ(read,
              "html,head,title,body,br,h3,br,br,br,br,br,br,br,br,br,br,br,br\n"
              "1. Customer name and address: " +
                  std::string(name) + " - 1 Main St & Co\n")
        << name;
  }
}

}  // namespace
