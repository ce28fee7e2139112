#pragma once
// Internals of the workbook layer: the zip package, the state behind the
// handles and the cell index of a sheet. Not for callers outside platform/xlsx.
#include <zip.h>

#include <cstddef>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/read_back.h"
#include "platform/xlsx/xlsx.h"

namespace xlsx::detail {

[[noreturn]] void Raise(int32_t number, const std::string& description = {});

// A1 parsing: "AH5" or "$AH$5" into row and column; false when malformed or
// outside the sheet.
bool ParseCellRef(std::string_view ref, int32_t& row, int32_t& column);
std::string CellRef(int32_t row, int32_t column);

// The limits of a real workbook: the file read, and what its parts unpack to, each
// part and all together. The largest batch workbooks stay far below them: 8000 rows
// of 81 columns, every cell a number of 17 digits, unpack to 28 MB (a 3.5 MB file,
// about 200 MB in memory); the transient batch's 2000 rows with 20 preloads to 3 MB.
inline constexpr size_t kMaxFileSize = size_t{256} << 20;
inline constexpr size_t kMaxUnpackedSize = size_t{256} << 20;

// What the layer finds wrong in a file it reads, by kind; what() is the English text.
struct DamageError : std::runtime_error {
    explicit DamageError(DamageDetail d) : std::runtime_error(DamageText(d, false)), detail(std::move(d)) {}
    DamageError(Damage kind, std::vector<std::string> names, std::string library = {})
        : DamageError(DamageDetail{kind, std::move(names), std::move(library), 0}) {}
    DamageDetail detail;
};

// A zip library's failure: its lack of memory as std::bad_alloc (no fault of the file),
// anything else as a DamageError of that kind, the library's code and text with it.
[[noreturn]] void ThrowZipError(zip_error_t* error, Damage kind, std::vector<std::string> names = {});
// std::bad_alloc when the zip library's error is a lack of memory.
void ThrowIfOutOfMemory(zip_error_t* error);

// The original file, opened as a zip archive from memory.
class ZipPackage {
public:
    // Opens the bytes as an archive and reads every entry once, so that a
    // truncated or corrupted file is refused here. Throws DamageError, also for
    // entries that unpack beyond the limits, by the sizes they declare before
    // anything is inflated and by what they give while inflating; std::bad_alloc
    // when the memory runs out, in the zip library too.
    static std::unique_ptr<ZipPackage> Load(std::string bytes);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    const std::string& Bytes() const { return bytes_; }
    bool Has(const std::string& name) const;
    std::string Read(const std::string& name) const;  // throws DamageError
    std::string CanonicalName(const std::string& name) const;  // the entry's own spelling

    // A new archive: every entry in its order, those in `replaced` with new
    // content, those in `removed` left out; untouched entries keep their
    // compressed bytes. Throws DamageError with the zip library's reason.
    std::string Rebuild(const std::map<std::string, std::string>& replaced,
                        const std::set<std::string>& removed) const;

private:
    ZipPackage() = default;
    std::string bytes_;
    zip_t* zip_ = nullptr;
    std::vector<std::string> names_;
    std::vector<uint16_t> methods_;  // compression method per entry
    std::map<std::string, int64_t> index_;  // lower-case name -> entry index
};

// Makes bytes the whole content of `path` (see platform/file/whole_file.h). Throws
// std::runtime_error with the reason.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Lower case of ASCII letters (part names and sheet names compare so).
std::string Lower(std::string_view s);

// Cell text: the file format's _xHHHH_ escapes for characters XML cannot carry.
std::string DecodeCellText(std::string_view s);
std::string EncodeCellText(std::string_view s);

// An ISO 8601 date, date and time, or time of day (a date cell's text) as the
// serial number of the workbook's date system; false when it is none or lies
// before the system's first day.
bool IsoDateSerial(std::string_view text, bool date1904, double& serial);

// A formula's text as it reads when moved by (dRow, dColumn) cells.
std::string ShiftFormula(std::string_view formula, int32_t dRow, int32_t dColumn);

// What a formula reads. A reference names a block of one sheet ("" the
// formula's own) or of a span of sheets; whole rows or columns run to the
// sheet's edge. The $ marks tell how it moves with a shared formula.
struct FormulaRef {
    std::string sheet, lastSheet;
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    bool absR1 = false, absC1 = false, absR2 = false, absC2 = false;
};
struct FormulaDeps {
    std::vector<FormulaRef> refs;   // references into this workbook
    std::vector<std::string> names; // defined names used
    bool anything = false;          // reaches cells it does not name (INDIRECT, OFFSET, tables)
};
FormulaDeps FormulaReferences(std::string_view formula);

// Namespaces matched by URI, transitional and strict alike.
enum class Ns { Main, PackageRelationships, ContentTypes, Relationships };
std::string_view LocalName(std::string_view qualified);
std::string_view PrefixOf(std::string_view qualified);
// The URI bound to `prefix` ("" the default) in the scope of an element.
std::string NamespaceOf(pugi::xml_node n, std::string_view prefix);
bool Is(pugi::xml_node n, Ns ns, std::string_view local);
pugi::xml_node Child(pugi::xml_node parent, Ns ns, std::string_view local);
std::vector<pugi::xml_node> Children(pugi::xml_node parent, Ns ns, std::string_view local);
// A prefixed attribute ("r:id") by its namespace and local name.
pugi::xml_attribute Attribute(pugi::xml_node n, Ns ns, std::string_view local);
// The qualified name for a new child in the parent's namespace and prefix.
std::string SiblingName(pugi::xml_node parent, std::string_view local);
// Renames every element of `ns` below `root` to the root's prefix, so that
// the document (parsed from `xml`, the part `part`) can be searched by fixed
// qualified names; returns the prefix. Throws DamageError when the root is not of
// `ns` or the namespaces cannot be read.
std::string NormalizePrefixes(pugi::xml_node root, Ns ns, std::string_view xml, const std::string& part);

struct AppState {
    bool quit = false;
    bool visible = false;
    std::vector<std::shared_ptr<BookState>> books;
};

struct SheetState {
    std::shared_ptr<AppState> app;
    std::weak_ptr<BookState> book;
    std::string name;
    std::string part;

    pugi::xml_document doc;
    // The sheet's element names with the prefix its writer chose.
    struct Names {
        std::string sheetData, row, c, v, f, is, t, r, cols, col, dimension;
    } names;
    pugi::xml_node sheetData;
    struct Row {
        pugi::xml_node node;
        std::map<int32_t, pugi::xml_node> cells;
    };
    std::map<int32_t, Row> rows;
    struct ColumnStyle { int32_t min, max; std::string style; };
    std::vector<ColumnStyle> columnStyles;
    bool date1904 = false;  // the workbook counts dates from 1904
    int32_t position = 0;   // place in the workbook's list of sheets
    size_t formulaCells = 0;
    bool dirty = false;
    bool formulaRemoved = false;
    bool resultsDropped = false;  // cached formula results made stale were removed
    // The blocks written since the last save, neighbours merged.
    struct Block { int32_t row, column, rows, columns; };
    std::vector<Block> written;
    void MarkWritten(int32_t row, int32_t column, int32_t rows, int32_t columns);

    // Reads the sheet and checks every cell's reference and shared-string
    // index. Throws DamageError.
    void Load(const std::string& xml, size_t sharedStringCount);
    xlsx::Value Read(int32_t row, int32_t column, const std::vector<std::string>& sharedStrings) const;
    void Write(int32_t row, int32_t column, const xlsx::Value& value);
    void ClearBlock(int32_t row, int32_t column, int32_t rows, int32_t columns);
    // The sheet's XML for saving, the used area updated.
    std::string Serialize();

private:
    void SetCell(pugi::xml_node cell, const xlsx::Value& value);
    // Before a formula cell loses its formula: the first cell of a shared
    // formula hands the formula text to the next cell of its group.
    void ReleaseFormula(pugi::xml_node cell);
    void EmptyCell(Row& row, std::map<int32_t, pugi::xml_node>::iterator it);
    std::string NewCellStyle(const Row& row, int32_t column) const;
};

struct BookState {
    std::shared_ptr<AppState> app;
    bool closed = false;
    std::string fullName;
    std::string name;
    // The file read, held until the save: the save writes it or nothing.
    whole_file::ReadBack file;

    std::unique_ptr<ZipPackage> package;
    std::string workbookPart;
    std::string workbookRelsPart;
    pugi::xml_document workbookDoc;
    std::string calcChainPart;  // "" when the file has none
    std::string calcChainRelId;  // the workbook's relationship to it
    std::vector<std::string> sharedStrings;
    std::vector<std::shared_ptr<SheetState>> sheets;
    std::vector<std::string> sheetOrder;  // every sheet's name (chart sheets too), in order
    struct DefinedName {
        std::string name;    // lower case
        int32_t localSheet;  // position of the sheet it belongs to; -1 for the workbook
        std::string formula;
    };
    std::vector<DefinedName> definedNames;

    // Reads and checks the file; throws OpenError (1004) with a clear message.
    static std::shared_ptr<BookState> Open(const std::string& fullName, std::shared_ptr<AppState> app);
    // The OpenError of a file that did not open for a lack of memory.
    [[noreturn]] static void RefuseForLackOfMemory(const std::string& fullName);
    bool Dirty() const;
    // Removes the cached result of every formula that reads a written cell,
    // directly or through other formulas; the others keep theirs.
    void DropStaleResults();
    void Save();  // throws SaveError (1004)
    void WriteChanges();  // Save, but a lack of memory throws std::bad_alloc
    // The new archive of a save, read back (throws SaveError 1004); removed: the parts it left out.
    std::unique_ptr<ZipPackage> Rebuilt(std::set<std::string>& removed);
    void Release();
};

// sizeHint: the expected length, reserved at once so that a large sheet is not copied
// into an ever larger buffer while it is written.
std::string SerializeXml(const pugi::xml_document& doc, size_t sizeHint = 0);
// Throws std::bad_alloc when the memory runs out.
pugi::xml_parse_result ParseXml(pugi::xml_document& doc, const std::string& xml);

}  // namespace xlsx::detail
