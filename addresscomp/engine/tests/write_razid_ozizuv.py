"""Writes vkRazidOzizuv.db as a plain SQLite database: SF_Info (the data date MMDDYYYY) and
SF_Suite (vkName, vkParsedSuiteRange, vkZip, vkDefaultPlus4, vkDefaultDpb).

usage: write_razid_ozizuv.py PATH ROWS   (ROWS: "name|range|zip|plus4|dp;...")
"""
import sqlite3
import sys


def main():
    path, rows = sys.argv[1], sys.argv[2]
    database = sqlite3.connect(path)
    database.execute("CREATE TABLE SF_Info (vkDate TEXT)")
    database.execute("INSERT INTO SF_Info VALUES ('11302026')")
    database.execute("CREATE TABLE SF_Suite (vkName TEXT, vkParsedSuiteRange TEXT, vkZip TEXT, "
                     "vkDefaultPlus4 TEXT, vkDefaultDpb TEXT)")
    for row in filter(None, rows.split(";")):
        database.execute("INSERT INTO SF_Suite VALUES (?, ?, ?, ?, ?)", row.split("|"))
    database.commit()
    database.close()


if __name__ == "__main__":
    main()
