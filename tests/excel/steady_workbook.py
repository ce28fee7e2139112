"""Steady batch workbooks for the tests, built and read with openpyxl.

make CELLS OUT  builds a workbook from CELLS, lines "sheet<TAB>cell<TAB>n|s<TAB>value", with
                the sheets fixed_input, variable_input_result and a sheet "notes" that
                carries a formula, a bold font and a fill the batch must not touch.
dump XLSX SHEET prints every non-empty cell as "cell<TAB>n|s|f<TAB>value".
entries XLSX    prints "name<TAB>sha1 of the compressed bytes" for every zip entry.
"""
import hashlib
import sys
import zipfile

import openpyxl
from openpyxl.styles import Font, PatternFill


def make(cells, out):
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    sheets = {}
    for name in ("fixed_input", "variable_input_result"):
        sheets[name] = wb.create_sheet(name)
    notes = wb.create_sheet("notes")
    notes["A1"] = "Hinweis"
    notes["A1"].font = Font(bold=True)
    notes["B1"] = 2
    notes["B2"] = "=B1*3"
    notes["C3"] = "frei"
    sheets["fixed_input"]["A1"] = "fixed"
    sheets["fixed_input"]["A1"].fill = PatternFill("solid", fgColor="FFFF00")
    sheets["variable_input_result"]["AH4"] = "TB 601 I"
    sheets["variable_input_result"]["AH4"].font = Font(italic=True)
    with open(cells, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            sheet, cell, kind, value = line.split("\t", 3)
            if kind == "drop":
                wb.remove(sheets.pop(sheet))
                continue
            sheets[sheet][cell] = float(value) if kind == "n" else value
    wb.save(out)


def dump(path, sheet):
    wb = openpyxl.load_workbook(path)
    ws = wb[sheet]
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            if isinstance(c.value, str) and c.value.startswith("="):
                kind = "f"
            elif isinstance(c.value, (int, float)) and not isinstance(c.value, bool):
                kind = "n"
            else:
                kind = "s"
            value = repr(float(c.value)) if kind == "n" else str(c.value)
            print(f"{c.coordinate}\t{kind}\t{value}")
    print(f"#bold_A1\t{ws['A1'].font.bold}")
    print(f"#italic_AH4\t{ws['AH4'].font.italic}")
    print(f"#fill_A1\t{ws['A1'].fill.fgColor.rgb}")


def entries(path):
    with zipfile.ZipFile(path) as z:
        for info in z.infolist():
            with open(path, "rb") as f:
                f.seek(info.header_offset + 26)
                n, m = int.from_bytes(f.read(2), "little"), int.from_bytes(f.read(2), "little")
                f.seek(info.header_offset + 30 + n + m)
                raw = f.read(info.compress_size)
            print(f"{info.filename}\t{hashlib.sha1(raw).hexdigest()}")


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "make":
        make(sys.argv[2], sys.argv[3])
    elif cmd == "dump":
        dump(sys.argv[2], sys.argv[3])
    elif cmd == "entries":
        entries(sys.argv[2])
