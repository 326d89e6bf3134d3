#!/usr/bin/env python3
"""Writes the sheets of an .xlsx workbook as an Excel 97-2003 .xls workbook (xlwt), as a user
saving it in the older format would: numbers, texts and dates keep their kinds.

Usage: xls_yaz.py SOURCE.xlsx TARGET.xls
"""
import datetime
import sys

import openpyxl
import xlwt


def main():
    source, target = sys.argv[1], sys.argv[2]
    book = openpyxl.load_workbook(source, read_only=True)
    out = xlwt.Workbook(encoding="utf-8")
    date_style = xlwt.easyxf(num_format_str="DD.MM.YYYY")
    for sheet in book.worksheets:
        page = out.add_sheet(sheet.title)
        for r, row in enumerate(sheet.iter_rows(values_only=True)):
            for c, value in enumerate(row):
                if value is None:
                    continue
                if isinstance(value, (datetime.datetime, datetime.date)):
                    page.write(r, c, value, date_style)
                else:
                    page.write(r, c, value)
    out.save(target)


if __name__ == "__main__":
    main()
