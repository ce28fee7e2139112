"""Writes the batch-like workbook the interoperability tests start from.

Usage: make_workbook.py PATH

Three sheets as another program makes them: styles, a merged title, formulas
(one across sheets), a defined name, column widths; then cached formula
results and a calculation chain are added the way a spreadsheet program
leaves them, since openpyxl writes neither.
"""
import re
import sys
import zipfile

from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill
from openpyxl.workbook.defined_name import DefinedName

path = sys.argv[1]
wb = Workbook()
fixed = wb.active
fixed.title = "fixed_input"
fixed["A1"] = "Title"
fixed["A1"].font = Font(bold=True, size=14)
fixed["A1"].fill = PatternFill("solid", fgColor="FFFF00")
fixed.merge_cells("A1:C1")
for row, value in ((2, 1), (3, 2), (4, 3)):
    fixed.cell(row=row, column=1, value="Value %d" % (row - 1))
    fixed.cell(row=row, column=2, value=value)
fixed["B5"] = "=SUM(B2:B4)"
fixed["C5"] = "=B5*2"
fixed["B6"] = 2.5
fixed["B6"].number_format = "0.00"
fixed["D2"] = "12"
fixed["D3"] = True
fixed["D4"] = "=1/0"
fixed["D6"] = "Grüße °C"
fixed.column_dimensions["A"].width = 30

result = wb.create_sheet("variable_input_result")
result["A3"] = "Row"
result["M3"] = "PATL"
for r in range(4, 11):
    result.cell(row=r, column=1, value=r - 3)
    for c in range(13, 16):
        result.cell(row=r, column=c, value="old %d/%d" % (r, c))
result["M4"].fill = PatternFill("solid", fgColor="00FF00")
result.column_dimensions["M"].width = 18

notes = wb.create_sheet("notes")
notes["A1"] = "='fixed_input'!B5"
notes["A2"] = "untouched"
notes["A2"].font = Font(italic=True)

wb.defined_names.append(DefinedName("Leiterdaten", attr_text="fixed_input!$A$2:$B$4"))
wb.save(path)

# Add what a spreadsheet program would have stored: cached results and a chain.
with zipfile.ZipFile(path) as z:
    entries = [(info, z.read(info.filename)) for info in z.infolist()]


def cached(xml, ref, formula, value, kind=None):
    t = ' t="%s"' % kind if kind else ""
    pattern = r'<c r="%s"([^>]*)><f>%s</f>(<v\s*/>|<v></v>)?</c>' % (ref, re.escape(formula))
    new, n = re.subn(pattern, lambda m: '<c r="%s"%s%s><f>%s</f><v>%s</v></c>' % (ref, m.group(1), t, formula, value), xml)
    assert n == 1, (ref, xml)
    return new


out = []
for info, data in entries:
    if info.filename == "xl/worksheets/sheet1.xml":
        xml = data.decode("utf-8")
        xml = cached(xml, "B5", "SUM(B2:B4)", "6")
        xml = cached(xml, "C5", "B5*2", "12")
        xml = cached(xml, "D4", "1/0", "#DIV/0!", "e")
        data = xml.encode("utf-8")
    elif info.filename == "xl/worksheets/sheet3.xml":
        data = cached(data.decode("utf-8"), "A1", "'fixed_input'!B5", "6").encode("utf-8")
    elif info.filename == "xl/_rels/workbook.xml.rels":
        data = data.replace(b"</Relationships>",
                            b'<Relationship Id="rIdChain" Type="http://schemas.openxmlformats.org/officeDocument/'
                            b'2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>')
    elif info.filename == "[Content_Types].xml":
        data = data.replace(b"</Types>",
                            b'<Override PartName="/xl/calcChain.xml" ContentType="application/'
                            b'vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
    out.append((info.filename, data))
out.append(("xl/calcChain.xml",
            b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            b'<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            b'<c r="B5" i="1"/><c r="C5"/><c r="D4"/><c r="A1" i="3"/></calcChain>'))
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    for name, data in out:
        z.writestr(name, data)
