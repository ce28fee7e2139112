"""Checks a workbook made from nothing by the layer and then written to, as another
program reads it.

Usage: check_new_workbook.py PATH

Prints each failure and exits 1 on any.
"""
import sys

from openpyxl import load_workbook

failures = []


def expect(what, got, want):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


wb = load_workbook(sys.argv[1])
expect("sheets", wb.sheetnames, ["fixed_input", "Notes & <more>"])
first = wb["fixed_input"]
expect("A1", first["A1"].value, "Überschrift")
expect("C5", first["C5"].value, 0.1188)
expect("A1 bold", first["A1"].font.b, True)
expect("C5 bold", bool(first["C5"].font.b), False)
expect("C5 fill", first["C5"].fill.fgColor.rgb, "FFFFF2CC")
expect("D5 fill", first["D5"].fill.fill_type, None)
expect("width A", first.column_dimensions["A"].width, 40)
expect("width C", first.column_dimensions["C"].width, 12)
expect("second empty", wb["Notes & <more>"].max_row, 1)
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
