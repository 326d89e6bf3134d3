#!/usr/bin/env python3
"""Reads an exported file back with readers that share nothing with the program.

    read_back.py FILE            the tables of FILE as JSON: a list of tables (one per Excel
                                 sheet), each a list of rows, each a list of cells
    read_back.py --count FILE    the rows of each table (Excel sheet), one number a line

Cells: a text as it is, a number as a JSON number, a date as "D:yyyy-mm-dd", a date with a time
as "T:yyyy-mm-ddThh:mm", an empty cell as null. The kind comes from the file's extension. An XML
file gives one table of its elements in document order: tag, text and attributes.
"""

import csv
import datetime
import decimal
import html.parser
import json
import sys


def cell(value):
    if isinstance(value, datetime.datetime):
        if value.time() == datetime.time(0, 0):
            return "D:" + value.date().isoformat()
        return "T:" + value.strftime("%Y-%m-%dT%H:%M")
    if isinstance(value, datetime.date):
        return "D:" + value.isoformat()
    if isinstance(value, decimal.Decimal):  # dbfread's N fields
        return float(value)
    return value


def read_xlsx(path):
    import openpyxl

    book = openpyxl.load_workbook(path, read_only=True)
    return [[[cell(v) for v in row] for row in sheet.iter_rows(values_only=True)]
            for sheet in book.worksheets]


def count_xlsx(path):
    import openpyxl

    book = openpyxl.load_workbook(path, read_only=True)
    return [sum(1 for _ in sheet.iter_rows(values_only=True)) for sheet in book.worksheets]


def read_dbf(path):
    import dbfread

    table = dbfread.DBF(path, encoding="cp1254", char_decode_errors="strict")
    rows = [list(table.field_names)]
    rows += [[cell(v) for v in record.values()] for record in table]
    return [rows]


def read_delimited(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [[list(row) for row in csv.reader(f, delimiter=";")]]


class TableCells(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.text = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            self.text = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.text is not None:
            self.rows[-1].append(self.text)
            self.text = None

    def handle_data(self, data):
        if self.text is not None:
            self.text += data


def read_html(path):
    reader = TableCells()
    with open(path, encoding="utf-8") as f:
        reader.feed(f.read())
    return [reader.rows]


def read_rtf(path):
    """The cells of the table rows: groups, control words, \\uN with its stand-in skipped,
    \\'hh in the document's code page, \\cell and \\row; \\par and \\pard start a text anew."""
    data = open(path, "rb").read().decode("latin-1")
    codepage = "cp1252"
    rows, row, text = [], [], ""
    skip = 0  # stand-in characters still to skip after a \uN
    i = 0
    while i < len(data):
        ch = data[i]
        if ch in "{}":
            i += 1
            continue
        if ch == "\\":
            nxt = data[i + 1]
            if nxt in "\\{}":
                text += nxt
                i += 2
                continue
            if nxt == "'":
                if skip:
                    skip -= 1
                else:
                    text += bytes([int(data[i + 2:i + 4], 16)]).decode(codepage)
                i += 4
                continue
            j = i + 1
            while j < len(data) and data[j].isalpha():
                j += 1
            word = data[i + 1:j]
            k = j
            if k < len(data) and (data[k] == "-" or data[k].isdigit()):
                k += 1
                while k < len(data) and data[k].isdigit():
                    k += 1
            arg = data[j:k]
            if k < len(data) and data[k] == " ":
                k += 1
            i = k
            if word == "u":
                n = int(arg)
                text += chr(n + 65536 if n < 0 else n)
                skip = 1
            elif word == "ansicpg":
                codepage = "cp" + arg
            elif word == "cell":
                row.append(text)
                text = ""
            elif word == "row":
                rows.append(row)
                row = []
            elif word in ("par", "pard"):
                text = ""
            continue
        if ch in "\r\n":
            i += 1
            continue
        if skip:
            skip -= 1
        else:
            text += ch
        i += 1
    # Surrogate halves written one escape each come together as one character.
    rows = [[c.encode("utf-16", "surrogatepass").decode("utf-16") for c in r] for r in rows]
    return [rows]


def read_xml(path):
    import xml.etree.ElementTree as ElementTree

    # Expat decodes the file by its declared encoding; one row per element in document order:
    # its tag, its text (None when it has none) and its attributes.
    rows = []
    for element in ElementTree.parse(path).getroot().iter():
        text = element.text.strip() if element.text and element.text.strip() else None
        rows.append([element.tag, text, dict(element.attrib) or None])
    return [rows]


READERS = {
    "xlsx": read_xlsx,
    "dbf": read_dbf,
    "csv": read_delimited,
    "txt": read_delimited,
    "html": read_html,
    "rtf": read_rtf,
    "xml": read_xml,
}


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--count":
        path = sys.argv[2]
        kind = path.rsplit(".", 1)[-1].lower()
        counts = count_xlsx(path) if kind == "xlsx" else [len(t) for t in READERS[kind](path)]
        for n in counts:
            print(n)
        return
    path = sys.argv[1]
    json.dump(READERS[path.rsplit(".", 1)[-1].lower()](path), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
