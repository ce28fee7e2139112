// One worksheet in memory: its XML, and an index of rows and cells by number
// so that a cell is found without searching the document.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

// The declaration is kept so that a save writes it back, and parse_ws_pcdata_single keeps a
// whitespace-only text node when it is an element's only child, so a value such as " " in a <t> or
// <v> survives loading.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// pugixml hands the serialized document to write() in consecutive chunks, and they are appended in
// order to one string.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// A whole number and nothing else ("2.5" and "2x" are none); 0 otherwise.
int32_t ParseInt(const char* s) {
    // Examples: "12" gives 12. "2x" stops at 'x', so ptr is not end and the result is 0. "" fails
    // to parse. A value too large for int32_t reports out of range. Since 0 is never a valid row,
    // Load treats each of these as a bad row number.
    int32_t v = 0;
    const char* end = s + std::strlen(s);
    auto r = std::from_chars(s, end, v);
    return r.ec == std::errc() && r.ptr == end ? v : 0;
}

// Only space, tab, LF and CR are trimmed, and only at the ends; the result views the caller's
// characters.
std::string_view TrimXmlSpace(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A shared-string cell's index: a whole number below the table's size, or an
// empty value (an empty cell, as other readers take it: -1 here).
bool SharedStringIndex(std::string_view s, size_t count, int64_t* index = nullptr) {
    // Examples with a count of 5: " 3 " trims to "3" and gives index 3. "7" fails as out of range.
    // "-1" and "+1" fail as non-digits. An empty or all-space value gives -1 and succeeds.
    s = TrimXmlSpace(s);
    int64_t i = -1;
    if (!s.empty()) {
        // At most ten digits fit in int64_t, so from_chars cannot overflow here.
        if (s.size() > 10) return false;
        for (char ch : s)
            if (ch < '0' || ch > '9') return false;
        std::from_chars(s.data(), s.data() + s.size(), i);
        if (static_cast<uint64_t>(i) >= count) return false;
    }
    if (index) *index = i;
    return true;
}

// Text of an <is> or <si> element: its <t>, or its rich-text runs; phonetic
// hints are not part of the value.
std::string RichText(pugi::xml_node n, const std::string& t, const std::string& r) {
    // Text of direct <t> children and of each run's <t> is joined in document order; any other
    // child, whatever its content, is skipped. t and r are the sheet's qualified names, and the
    // joined text is then unescaped.
    std::string text;
    for (pugi::xml_node child : n.children()) {
        if (t == child.name()) {
            text += child.child_value();
        } else if (r == child.name()) {
            text += child.child(t.c_str()).child_value();
        }
    }
    return DecodeCellText(text);
}

// With an empty prefix the names are bare ("row", not ":row"). The braced list must follow the
// member order of SheetState::Names.
SheetState::Names NamesWithPrefix(const std::string& prefix) {
    auto q = [&](const char* local) { return prefix.empty() ? std::string(local) : prefix + ':' + local; };
    return {q("sheetData"), q("row"), q("c"), q("v"), q("f"), q("is"), q("t"), q("r"), q("cols"), q("col"),
            q("dimension")};
}

// True when the text starts or ends with a space, tab or newline, or holds a newline anywhere;
// SetCell then marks the <t> xml:space="preserve". Empty text needs no mark.
bool NeedsPreserve(std::string_view s) {
    if (s.empty()) return false;
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    return ws(s.front()) || ws(s.back()) || s.find('\n') != std::string_view::npos;
}

}  // namespace

pugi::xml_parse_result ParseXml(pugi::xml_document& doc, const std::string& xml) {
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
    // The parser reports a lack of memory as a result: it is no fault of the file.
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    return result;
}

// format_raw adds no indentation, so no whitespace appears between elements that was not in the
// parsed document. The reserve is made once, before the writer starts appending.
std::string SerializeXml(const pugi::xml_document& doc, size_t sizeHint) {
    StringWriter w;
    w.out.reserve(sizeHint);
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);  // the parsed declaration, if any, is kept
    return std::move(w.out);
}

// Steps run in a fixed order: parse, check the root, resolve the prefixed names, require
// sheetData, gather column styles, then index rows and cells. Missing row and cell references are
// added to the document along the way, so every indexed node carries an explicit r.
void SheetState::Load(const std::string& xml, size_t sharedStringCount) {
    pugi::xml_parse_result ok = ParseXml(doc, xml);
    if (!ok) throw DamageError(Damage::SheetNotXml, {part}, ok.description());
    pugi::xml_node ws = doc.document_element();
    if (!Is(ws, Ns::Main, "worksheet")) throw DamageError(Damage::NotAWorksheet, {part});
    names = NamesWithPrefix(NormalizePrefixes(ws, Ns::Main, xml, part));
    sheetData = ws.child(names.sheetData.c_str());
    if (!sheetData) throw DamageError(Damage::SheetWithoutCellData, {part});
    // Only <col> ranges with a style are kept. A missing min or max reads as 0, so such a range
    // matches no column.
    for (pugi::xml_node col : ws.child(names.cols.c_str()).children(names.col.c_str())) {
        if (pugi::xml_attribute style = col.attribute("style"))
            columnStyles.push_back({col.attribute("min").as_int(), col.attribute("max").as_int(), style.value()});
    }
    // Row numbers must rise strictly. A row without r takes the previous number plus one: rows
    // r="3", none, none become 3, 4 and 5.
    int32_t lastRow = 0;
    for (pugi::xml_node rowNode : sheetData.children(names.row.c_str())) {
        pugi::xml_attribute r = rowNode.attribute("r");
        int32_t rowNumber = r ? ParseInt(r.value()) : lastRow + 1;
        if (rowNumber < 1 || rowNumber > kMaxRows || rowNumber <= lastRow)
            throw DamageError(Damage::SheetBadRow, {part});
        // Setting the attribute fails only when memory runs out.
        if (!r && !rowNode.append_attribute("r").set_value(rowNumber)) throw std::bad_alloc();
        lastRow = rowNumber;
        // Rows rise strictly, so this always creates a new entry.
        Row& row = rows[rowNumber];
        row.node = rowNode;
        int32_t lastColumn = 0;
        for (pugi::xml_node c : rowNode.children(names.c.c_str())) {
            pugi::xml_attribute ref = c.attribute("r");
            // Without a reference, rr stays this row and column is the previous cell's plus one.
            // With a reference, ParseCellRef overwrites both.
            int32_t rr = rowNumber, column = lastColumn + 1;
            // A cell without a reference follows the one before it; past the last column
            // it would be saved with a reference that no reader takes.
            if ((ref && !ParseCellRef(ref.value(), rr, column)) || column > kMaxColumns)
                throw DamageError(Damage::SheetBadCellReference, {part});
            // A cell whose reference names another row, such as "B7" inside row 5, is refused
            // rather than moved.
            if (rr != rowNumber)
                throw DamageError(Damage::SheetCellInOtherRow, {part, ref.value(), std::to_string(rowNumber)});
            if (std::string_view(c.attribute("t").value()) == "s" &&
                !SharedStringIndex(c.child(names.v.c_str()).child_value(), sharedStringCount))
                throw DamageError(Damage::SheetBadSharedString, {part});
            // Rising column order makes the map's order match the document's, which Write relies
            // on to insert a new cell before the next higher column.
            if (column <= lastColumn) throw DamageError(Damage::SheetCellsOutOfOrder, {part});
            if (!ref && !c.append_attribute("r").set_value(CellRef(rowNumber, column).c_str())) throw std::bad_alloc();
            lastColumn = column;
            row.cells.emplace(column, c);
            // DropStaleResults skips all work when no sheet counts a formula cell.
            if (c.child(names.f.c_str())) ++formulaCells;
        }
    }
}

// Both lookups are map finds, and a missing row or cell reads as Empty. The rest dispatches on the
// t attribute; no t, or any unlisted t, is parsed as a number.
Value SheetState::Read(int32_t row, int32_t column, const std::vector<std::string>& sharedStrings) const {
    auto rit = rows.find(row);
    if (rit == rows.end()) return {};
    auto cit = rit->second.cells.find(column);
    if (cit == rit->second.cells.end()) return {};
    pugi::xml_node c = cit->second;
    std::string_view t = c.attribute("t").value();
    // An inline string is read from <is> and needs no <v>.
    if (t == "inlineStr") return Value::Text(RichText(c.child(names.is.c_str()), names.t, names.r));
    pugi::xml_node v = c.child(names.v.c_str());
    // A cell with no <v>, such as a formula with no cached result, reads as empty.
    if (!v) return {};
    const char* text = v.child_value();
    if (t == "s") {
        int64_t i;
        // An empty index (-1) or one beyond the table reads as Empty.
        if (!SharedStringIndex(text, sharedStrings.size(), &i) || i < 0) return {};
        return Value::Text(sharedStrings[static_cast<size_t>(i)]);
    }
    // Any text other than "0" or "false" counts as true, including "1" and "true".
    if (t == "b") return Value::Boolean(std::strcmp(text, "0") != 0 && std::strcmp(text, "false") != 0);
    if (t == "e") return Value::Error(text);
    if (t == "d") {
        double serial;
        if (IsoDateSerial(text, date1904, serial)) return Value::Number(serial);
        return Value::Text(DecodeCellText(text));
    }
    if (t == "str") return Value::Text(DecodeCellText(text));
    // Space, tab and newline are trimmed before parsing. " 42 " gives 42, "1e3" gives 1000, and
    // "12abc" is returned as the text "12abc".
    std::string_view s(text);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    if (s.empty()) return {};
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return Value::Text(std::string(s));
    // A spreadsheet holds no such number; "nan" or "inf" from another writer reads as the
    // error value a save writes for it, never as a number a check would take silently.
    if (!std::isfinite(d)) return Value::Error("#NUM!");
    return Value::Number(d);
}

// The row's style wins only when the row has customFormat true and an s attribute. Otherwise the
// first <col> range containing the column applies: with min=2, max=4 and style "7", column 3 gets
// "7". An empty result means the new cell gets no s.
std::string SheetState::NewCellStyle(const Row& row, int32_t column) const {
    pugi::xml_attribute custom = row.node.attribute("customFormat");
    if (custom && custom.as_bool() && row.node.attribute("s")) return row.node.attribute("s").value();
    for (const ColumnStyle& cs : columnStyles)
        if (column >= cs.min && column <= cs.max) return cs.style;
    return {};
}

// When c leads a shared-formula group (t="shared" with a ref), the first other member of its si
// found in row-major order inside the range becomes the new leader. It takes the formula text and
// a ref covering the remaining members. Example: a leader at B2 with ref B2:B4 passes its text,
// moved by one row, to B3, whose ref becomes B3:B4.
void SheetState::ReleaseFormula(pugi::xml_node c) {
    // Set for every formula cell released, shared or not.
    formulaRemoved = true;
    pugi::xml_node f = c.child(names.f.c_str());
    if (std::string_view(f.attribute("t").value()) != "shared" || !f.attribute("ref")) return;
    std::string_view ref = f.attribute("ref").value();
    size_t colon = ref.find(':');
    int32_t row, column, lastRow, lastColumn;
    // Without a colon, substr(0, npos) is the whole ref and the range is a single cell. The far
    // corner first takes the first corner's values, and the next line replaces them when a second
    // corner exists.
    if (!ParseCellRef(c.attribute("r").value(), row, column) || !ParseCellRef(ref.substr(0, colon), lastRow, lastColumn))
        return;
    if (colon != std::string_view::npos && !ParseCellRef(ref.substr(colon + 1), lastRow, lastColumn)) return;
    std::string_view si = f.attribute("si").value();
    pugi::xml_node heir;
    // minColumn starts at the largest column so the first member lowers it. Rows are visited in
    // ascending order, so maxRow ends at the last member's row.
    int32_t heirRow = 0, heirColumn = 0, minColumn = kMaxColumns, maxRow = 0, maxColumn = 0;
    for (auto rit = rows.lower_bound(row); rit != rows.end() && rit->first <= lastRow; ++rit) {
        for (auto cit = rit->second.cells.lower_bound(column); cit != rit->second.cells.end() && cit->first <= lastColumn;
             ++cit) {
            pugi::xml_node g = cit->second.child(names.f.c_str());
            // The released cell itself and members of other groups are skipped.
            if (cit->second == c || !g || std::string_view(g.attribute("t").value()) != "shared" ||
                std::string_view(g.attribute("si").value()) != si)
                continue;
            if (!heir) {
                heir = cit->second;
                heirRow = rit->first;
                heirColumn = cit->first;
            }
            minColumn = std::min(minColumn, cit->first);
            maxRow = rit->first;
            maxColumn = std::max(maxColumn, cit->first);
        }
    }
    if (!heir) return;
    pugi::xml_node g = heir.child(names.f.c_str());
    g.text().set(ShiftFormula(f.child_value(), heirRow - row, heirColumn - column).c_str());
    // Example: remaining members C3 and B4 make C3 the heir (found first), with minColumn 2,
    // maxRow 4 and maxColumn 3, so the ref is "B3:C4".
    std::string newRef = CellRef(heirRow, minColumn);
    if (maxRow != heirRow || maxColumn != minColumn) {
        newRef += ':';
        newRef += CellRef(maxRow, maxColumn);
    }
    if (g.attribute("ref")) g.attribute("ref").set_value(newRef.c_str());
    else g.append_attribute("ref") = newRef.c_str();
    dirty = true;
}

// The formula is released first, then all children and the t, cm and vm attributes are removed, so
// r and s survive. The value is then written by kind.
void SheetState::SetCell(pugi::xml_node c, const Value& value) {
    // This must run before the children go, since ReleaseFormula reads this <f>.
    if (c.child(names.f.c_str())) ReleaseFormula(c);
    while (pugi::xml_node child = c.first_child()) c.remove_child(child);
    c.remove_attribute("t");
    c.remove_attribute("cm");
    c.remove_attribute("vm");
    switch (value.kind()) {
    case Value::Kind::Number: {
        // A non-finite number is stored as the #NUM! error, which Read returns unchanged.
        if (!std::isfinite(value.number())) {
            c.append_attribute("t") = "e";
            c.append_child(names.v.c_str()).text().set("#NUM!");
            break;
        }
        // to_chars without a format writes the shortest text that round-trips: 0.1 becomes "0.1",
        // and 1e21 becomes "1e+21".
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, value.number());
        *r.ptr = '\0';
        c.append_child(names.v.c_str()).text().set(buf);
        break;
    }
    case Value::Kind::Text: {
        // Text is always written inline; the shared-string table is never extended here.
        c.append_attribute("t") = "inlineStr";
        pugi::xml_node t = c.append_child(names.is.c_str()).append_child(names.t.c_str());
        if (NeedsPreserve(value.text())) t.append_attribute("xml:space") = "preserve";
        t.text().set(EncodeCellText(value.text()).c_str());
        break;
    }
    case Value::Kind::Boolean:
        c.append_attribute("t") = "b";
        c.append_child(names.v.c_str()).text().set(value.boolean() ? "1" : "0");
        break;
    case Value::Kind::Error:
        c.append_attribute("t") = "e";
        c.append_child(names.v.c_str()).text().set(value.text().c_str());
        break;
    // An empty value leaves a bare element that keeps r and s.
    case Value::Kind::Empty: break;
    }
}

// A cell counts as already empty when it has no children and no t. A cell with s stays in the
// document and the index. Any other cell is removed from both, which invalidates it, so callers
// must take the next iterator first.
void SheetState::EmptyCell(Row& row, std::map<int32_t, pugi::xml_node>::iterator it) {
    pugi::xml_node c = it->second;
    if (!c.first_child() && !c.attribute("t")) return;  // already empty
    dirty = true;
    if (c.attribute("s")) {
        SetCell(c, Value());  // an empty cell keeps its format
    } else {
        // SetCell is not called on this path, so a shared group is handed over here before the
        // cell is removed.
        if (c.child(names.f.c_str())) ReleaseFormula(c);
        row.node.remove_child(c);
        row.cells.erase(it);
    }
}

// The blocks feed DropStaleResults. Trace: writes to (1,1), (1,2) and (1,3) give the block {row 1,
// column 1, 1 row, 3 columns}. Writes to (2,1) and (2,2) build a second block {2,1,1,2}. Once
// (2,3) widens it to 3 columns, the loop below folds it into {1,1,2 rows,3 columns}.
void SheetState::MarkWritten(int32_t row, int32_t column, int32_t rowCount, int32_t columnCount) {
    // Cell-by-cell writes of a block grow one block: along a row, then row
    // after row.
    if (!written.empty()) {
        Block& last = written.back();
        if (last.row == row && last.rows == rowCount && last.column + last.columns == column) {
            last.columns += columnCount;
        } else if (last.column == column && last.columns == columnCount && last.row + last.rows == row) {
            last.rows += rowCount;
        } else {
            written.push_back({row, column, rowCount, columnCount});
        }
    } else {
        written.push_back({row, column, rowCount, columnCount});
    }
    while (written.size() >= 2) {
        Block& last = written.back();
        Block& before = written[written.size() - 2];
        if (before.column != last.column || before.columns != last.columns || before.row + before.rows != last.row) break;
        before.rows += last.rows;
        written.pop_back();
    }
}

void SheetState::Write(int32_t row, int32_t column, const Value& value) {
    MarkWritten(row, column, 1, 1);
    // Empty text removes or empties the cell rather than storing "".
    bool empty = value.IsEmpty() || (value.IsText() && value.text().empty());
    if (empty) {
        auto rit = rows.find(row);
        // No row is created just to clear a cell; the write is still recorded above.
        if (rit == rows.end()) return;
        auto cit = rit->second.cells.find(column);
        if (cit != rit->second.cells.end()) EmptyCell(rit->second, cit);
        return;
    }
    // lower_bound yields the row itself or the next higher one, and the new row goes before that
    // one so the document's rows stay in ascending order.
    auto rit = rows.lower_bound(row);
    if (rit == rows.end() || rit->first != row) {
        pugi::xml_node node = rit == rows.end() ? sheetData.append_child(names.row.c_str())
                                                : sheetData.insert_child_before(names.row.c_str(), rit->second.node);
        node.append_attribute("r") = row;
        rit = rows.emplace_hint(rit, row, Row{node, {}});
    }
    Row& r = rit->second;
    auto cit = r.cells.lower_bound(column);
    if (cit == r.cells.end() || cit->first != column) {
        // As with rows: a new cell goes before the next higher column, or last.
        pugi::xml_node c = cit == r.cells.end() ? r.node.append_child(names.c.c_str()) : r.node.insert_child_before(names.c.c_str(), cit->second);
        c.append_attribute("r") = CellRef(row, column).c_str();
        std::string style = NewCellStyle(r, column);
        if (!style.empty()) c.append_attribute("s") = style.c_str();
        r.node.remove_attribute("spans");  // a hint that may no longer hold
        cit = r.cells.emplace_hint(cit, column, c);
    }
    SetCell(cit->second, value);
    dirty = true;
}

// Bounds are inclusive: row 2 with rowCount 3 covers rows 2 to 4.
void SheetState::ClearBlock(int32_t row, int32_t column, int32_t rowCount, int32_t columnCount) {
    MarkWritten(row, column, rowCount, columnCount);
    int32_t lastRow = row + rowCount - 1, lastColumn = column + columnCount - 1;
    for (auto rit = rows.lower_bound(row); rit != rows.end() && rit->first <= lastRow; ++rit) {
        auto& cells = rit->second.cells;
        for (auto cit = cells.lower_bound(column); cit != cells.end() && cit->first <= lastColumn;) {
            // The next iterator is taken first because EmptyCell may erase cit.
            auto next = std::next(cit);
            EmptyCell(rit->second, cit);
            cit = next;
        }
    }
}

// The dimension is rebuilt from indexed cells, including empty styled ones; rows without cells are
// ignored. Rows come in ascending order, so minRow is the first row holding a cell. Cells B2 and
// D5 give "B2:D5", C3 alone gives "C3", and no cells give "A1". Only an existing <dimension>
// element is updated.
std::string SheetState::Serialize() {
    int32_t minRow = 0, maxRow = 0, minColumn = 0, maxColumn = 0;
    size_t cells = 0;
    for (auto& [rowNumber, row] : rows) {
        cells += row.cells.size();
        for (auto& [column, c] : row.cells) {
            if (minRow == 0) minRow = rowNumber;
            maxRow = rowNumber;
            if (minColumn == 0 || column < minColumn) minColumn = column;
            if (column > maxColumn) maxColumn = column;
        }
    }
    if (pugi::xml_node dim = doc.document_element().child(names.dimension.c_str())) {
        std::string ref = minRow == 0 ? "A1" : CellRef(minRow, minColumn);
        if (minRow != 0 && (maxRow != minRow || maxColumn != minColumn)) {
            ref += ':';
            ref += CellRef(maxRow, maxColumn);
        }
        if (dim.attribute("ref")) dim.attribute("ref").set_value(ref.c_str());
        else dim.append_attribute("ref") = ref.c_str();
    }
    // A cell of numbers takes some 30 characters, one of text more: reserving for 96 a
    // cell costs address space only, and spares the copies of a buffer that keeps growing.
    return SerializeXml(doc, 4096 + 96 * cells);
}

}  // namespace xlsx::detail
