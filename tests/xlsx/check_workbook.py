"""Checks a workbook that the layer has written, against the one make_workbook.py made.

Usage: check_workbook.py SAVED ORIGINAL

Reads the values the test wrote, and finds styles, merged cells, formulas,
the defined name and every untouched part as they were. Prints each failure
and exits 1 on any.
"""
import sys
import zipfile

from openpyxl import load_workbook

saved, original = sys.argv[1], sys.argv[2]
failures = []


def expect(what, got, want):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


wb = load_workbook(saved)
fixed, result, notes = wb["fixed_input"], wb["variable_input_result"], wb["notes"]

# Values the layer wrote.
expect("fixed B2", fixed["B2"].value, 10)
expect("fixed C5 (formula overwritten)", fixed["C5"].value, 99)
expect("fixed E1 text", fixed["E1"].value, " <a & b> ")
expect("fixed E2 bool", fixed["E2"].value, False)
expect("fixed E3 number-like text", fixed["E3"].value, "0123")
expect("result N2 header", result["N2"].value, "TATL after 50% PATL Preload")
expect("result M4", result["M4"].value, "1234")
expect("result N4", result["N4"].value, 250.5)
expect("result M2003", result["M2003"].value, "row 2000")
expect("result AG2003", result["AG2003"].value, 2020.0)
expect("result M2004 beyond block", result["M2004"].value, None)
expect("result O10 cleared", result["O10"].value, None)
expect("result AH4 beyond block", result["AH4"].value, None)

# What the layer must leave alone.
expect("A1 bold", fixed["A1"].font.b, True)
expect("A1 fill", fixed["A1"].fill.fgColor.rgb, "00FFFF00")
expect("merged", [str(r) for r in fixed.merged_cells.ranges], ["A1:C1"])
expect("B5 formula", fixed["B5"].value, "=SUM(B2:B4)")
expect("D4 formula", fixed["D4"].value, "=1/0")
expect("B6 number format", fixed["B6"].number_format, "0.00")
expect("B6 value", fixed["B6"].value, 2.5)
expect("D6 text", fixed["D6"].value, "Grüße °C")
expect("column A width", fixed.column_dimensions["A"].width, 30)
expect("notes formula", notes["A1"].value, "='fixed_input'!B5")
expect("notes italic", notes["A2"].font.i, True)
expect("M4 fill kept", result["M4"].fill.fgColor.rgb, "0000FF00")
expect("column M width", result.column_dimensions["M"].width, 18)
expect("defined name", wb.defined_names["Leiterdaten"].attr_text, "fixed_input!$A$2:$B$4")
expect("sheet order", wb.sheetnames, ["fixed_input", "variable_input_result", "notes"])

# Cached results: kept where no written cell feeds the formula, dropped where
# one does, also through another formula on another sheet.
cached = load_workbook(saved, data_only=True)
expect("cached D4 (reads nothing written)", cached["fixed_input"]["D4"].value, "#DIV/0!")
expect("cached B5 (reads the written B2)", cached["fixed_input"]["B5"].value, None)
expect("cached notes A1 (reads B5)", cached["notes"]["A1"].value, None)

# The zip: untouched parts byte for byte, the stale calculation chain gone.
# The notes sheet lost a stale result.
changed = {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml", "xl/workbook.xml",
           "xl/_rels/workbook.xml.rels", "[Content_Types].xml", "xl/calcChain.xml"}
with zipfile.ZipFile(saved) as s, zipfile.ZipFile(original) as o:
    names = s.namelist()
    expect("calcChain removed", "xl/calcChain.xml" in names, False)
    expect("chain relationship removed", b"calcChain" in s.read("xl/_rels/workbook.xml.rels"), False)
    expect("chain content type removed", b"calcChain" in s.read("[Content_Types].xml"), False)
    expect("full calculation on load", b'fullCalcOnLoad="1"' in s.read("xl/workbook.xml"), True)
    expect("entry order", [n for n in o.namelist() if n != "xl/calcChain.xml"], names)
    for name in o.namelist():
        if name not in changed:
            expect("untouched " + name, s.read(name) == o.read(name), True)

for f in failures:
    print("FAIL", f)
print("checked:", "failures %d" % len(failures))
sys.exit(1 if failures else 0)
