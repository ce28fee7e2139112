#pragma once
// The spreadsheet application the batches drive, as an in-process layer over
// .xlsx files: an application that holds open workbooks, workbooks with
// worksheets by name, and cells read and written as typed values.
//
// Objects are handles, as automation references are: a default-constructed
// handle is "Nothing" and raises 91 when used; a handle to a closed workbook
// (or one of its sheets or ranges) raises the disconnected-object error; any
// handle of an application that has quit raises 462.
//
// Only the parts of a file that the layer changes are rewritten: changed
// sheets, sheets holding a formula whose cached result a write made stale
// (that result is dropped; every other formula keeps its result),
// workbook.xml (recalculation on load) and, when a formula was overwritten,
// the calculation chain's entries. Every other zip entry is copied with its
// compressed bytes and method unchanged. New texts are written as inline
// strings, so the shared-string table stays as it was.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/whole_file.h"
#include "platform/vb/vb_error.h"

namespace xlsx {

// Error numbers raised as vb::VbError.
inline constexpr int32_t errSubscript = 9;             // no sheet / no open workbook of that name
inline constexpr int32_t errObjectNotSet = 91;         // handle is Nothing
inline constexpr int32_t errCannotCreate = 429;        // attach: no application running
inline constexpr int32_t errServerUnavailable = 462;   // the application has quit
inline constexpr int32_t errApplication = 1004;        // cannot open/save a file, bad address or cell
inline constexpr int32_t errDisconnected = -2147417848;  // 0x80010108: the workbook was closed

// What the layer found wrong in a workbook file, by kind, so that a caller can name it
// in the user's language. `names` are the entries, parts, sheets or cells the kind
// speaks of, in the order its text names them; `library` is the zip or XML library's
// own text, and `zip_error` libzip's code where the zip library gave it.
enum class Damage {
    None,
    Archive,               // the zip library refused the archive
    EntryWithoutName,      // an entry of the archive has no name
    EntryTwice,            // two entries of one name (part names ignore case)
    EntryUnreadable,       // an entry: the zip library cannot unpack it
    EntryWrongSize,        // an entry unpacks to another size than it declares
    FileTooLarge,          // the file is larger than 256 MB
    PartTooLarge,          // a part unpacks to more than 256 MB
    PartPackedTooTight,    // a part unpacks to more than 200 times its packed size
    PartsTooLarge,         // the parts unpack to more than 256 MB together
    PartMissing,           // a part
    PartUnreadable,        // a part
    PartNotXml,            // a part
    PartNamespaces,        // a part whose namespaces cannot be read
    RelationshipIdTwice,   // a part, the id
    NoWorkbookPart,
    WorkbookNotXml,
    WorkbookOtherKind,
    SharedStringsMissing,
    SharedStringsNotXml,
    SharedStringsOtherKind,
    SheetWithoutPart,      // a sheet's name
    SheetPartMissing,      // a sheet's name, its part
    SheetNotXml,           // a sheet's part
    NotAWorksheet,         // a part
    SheetWithoutCellData,  // a sheet's part
    SheetBadRow,           // a sheet's part
    SheetBadCellReference, // a sheet's part
    SheetCellInOtherRow,   // a sheet's part, the cell, its row
    SheetBadSharedString,  // a sheet's part
    SheetCellsOutOfOrder,  // a sheet's part
};

struct DamageDetail {
    Damage kind = Damage::None;
    std::vector<std::string> names;
    std::string library;
    int zip_error = 0;
};

// The damage as a user reads it: in German the layer's words in German, a zip library's
// reason in German ("kein Zip-Archiv"), the library's own text where no German one is
// known ("Zip-Fehler (…)", an XML parser's reason); in English the layer's own English text. "" for None without a library text.
std::string DamageText(const DamageDetail& damage, bool german);

// Why a file did not open as a workbook. Workbooks.Open raises its error 1004 as an
// OpenError, so that a caller can name the damage in the user's language.
enum class OpenFault {
    Missing,      // no such file (or no regular file)
    Unreadable,   // the system refused to read it
    Empty,        // a file of no bytes
    NotZip,       // not a zip archive, or a damaged one (truncated, a wrong checksum)
    Damaged,      // a zip archive, but its parts do not make a readable workbook
    TooLarge,     // the file or what it unpacks to lies beyond the limits of a real workbook
    OutOfMemory,  // the memory ran out while it was read
};

class OpenError : public vb::VbError {
public:
    OpenError(OpenFault fault, std::string path, DamageDetail damage, std::string description,
              whole_file::Result file = {})
        : vb::VbError(errApplication, std::move(description)),
          fault_(fault),
          path_(std::move(path)),
          damage_(std::move(damage)),
          reason_(DamageText(damage_, false)),
          file_(std::move(file)) {}
    OpenFault fault() const { return fault_; }
    const std::string& path() const { return path_; }
    // What is wrong, by kind; None when the fault says all (or the system's error does).
    const DamageDetail& damage() const { return damage_; }
    // The damage in English ("the part xl/worksheets/sheet2.xml is missing"); "" when
    // the fault says all.
    const std::string& reason() const { return reason_; }
    // Why the file layer could not read the file (Unreadable: the system refused it, another
    // program saving it held it past the wait, ...), else no fault: a message gives it in the
    // user's language.
    const whole_file::Result& file() const { return file_; }

private:
    OpenFault fault_;
    std::string path_;
    DamageDetail damage_;
    std::string reason_;
    whole_file::Result file_;
};

// Why a workbook could not be saved. Save (and Close with saving) raise their error 1004
// as a SaveError, so that a caller can name the reason in the user's language.
enum class SaveFault {
    ReadOnly,     // the workbook may not be written
    NotRegular,   // the path leads to no regular file
    ForeignLink,  // a link of another user in a folder others may write
    System,       // the system refused the write: system_error() tells why
    OutOfMemory,  // the memory ran out while the new file was made
    Damaged,      // the new file would not be a workbook this layer opens: damage() tells why
    Refused,      // the file layer refused it for a reason of its own: file() tells it
};

class SaveError : public vb::VbError {
public:
    SaveError(SaveFault fault, std::string description, int system_error = 0, DamageDetail damage = {},
              whole_file::Result file = {})
        : vb::VbError(errApplication, std::move(description)),
          fault_(fault),
          system_error_(system_error),
          damage_(std::move(damage)),
          file_(std::move(file)) {}
    SaveFault fault() const { return fault_; }
    int system_error() const { return system_error_; }
    const DamageDetail& damage() const { return damage_; }
    const whole_file::Result& file() const { return file_; }

private:
    SaveFault fault_;
    int system_error_;
    DamageDetail damage_;
    whole_file::Result file_;
};

// Largest sheet the file format allows.
inline constexpr int32_t kMaxRows = 1048576;
inline constexpr int32_t kMaxColumns = 16384;

// A cell's value as a Variant: Empty, a Double, a String, a Boolean or an
// error value (its code text, e.g. "#DIV/0!"). A text that looks like a number
// stays text: the layer never converts. A date reads as its serial number,
// whether the file stores it as a number or as ISO text.
class Value {
public:
    enum class Kind { Empty, Number, Text, Boolean, Error };

    Value() = default;  // Empty
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(int number) : kind_(Kind::Number), number_(number) {}
    Value(const char* text) : kind_(Kind::Text), text_(text) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(std::string_view text) : kind_(Kind::Text), text_(text) {}

    static Value Empty() { return {}; }
    static Value Number(double number) { return Value(number); }
    static Value Text(std::string text) { return Value(std::move(text)); }
    static Value Boolean(bool b);
    static Value Error(std::string code);

    Kind kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsBoolean() const { return kind_ == Kind::Boolean; }
    bool IsError() const { return kind_ == Kind::Error; }

    double number() const { return number_; }             // Number; 0 otherwise
    bool boolean() const { return number_ != 0; }         // Boolean
    const std::string& text() const { return text_; }     // Text, or the code of an Error

    friend bool operator==(const Value& a, const Value& b);

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
};

// A block of values as a range reads and takes it: 1-based, (row, column).
class Array2D {
public:
    Array2D() = default;
    Array2D(int32_t rows, int32_t columns);
    int32_t Rows() const { return rows_; }
    int32_t Columns() const { return columns_; }
    Value& operator()(int32_t row, int32_t column) { return cells_[index(row, column)]; }
    const Value& operator()(int32_t row, int32_t column) const { return cells_[index(row, column)]; }

private:
    size_t index(int32_t row, int32_t column) const;
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    std::vector<Value> cells_;
};

namespace detail {
struct AppState;
struct BookState;
struct SheetState;
}  // namespace detail

class Range;
class Worksheet;
class Workbook;
class WorkbookCollection;

class Application {
public:
    Application() = default;  // Nothing

    // Starts a new instance (hidden, as an automation-started one is) and
    // makes it the running one.
    static Application CreateObject();
    // The running instance; 429 when none runs.
    static Application GetObject();

    bool IsNothing() const { return !state_; }

    WorkbookCollection Workbooks() const;
    bool Visible() const;
    void Visible(bool visible);
    // Closes every open workbook without saving and ends the instance; every
    // handle of it raises 462 from now on.
    void Quit();

    friend bool operator==(const Application& a, const Application& b) { return a.state_ == b.state_; }

private:
    explicit Application(std::shared_ptr<detail::AppState> s) : state_(std::move(s)) {}
    friend class WorkbookCollection;
    friend class Workbook;
    std::shared_ptr<detail::AppState> state_;
};

class WorkbookCollection {
public:
    // An open workbook by its file name ("book.xlsx") or its full path; 9 when
    // none matches.
    Workbook Item(const std::string& key) const;
    // Opens a workbook file, or returns it when it is open already. A file that
    // is missing or is not a readable workbook (damaged; larger than 256 MB; with
    // a part that unpacks beyond 256 MB or 200 times its packed size, or parts
    // that unpack beyond 256 MB together; too large for the memory left) raises
    // 1004 as an OpenError and is not touched.
    Workbook Open(const std::string& path) const;
    int32_t Count() const;

private:
    friend class Application;
    explicit WorkbookCollection(std::shared_ptr<detail::AppState> s) : app_(std::move(s)) {}
    std::shared_ptr<detail::AppState> app_;
};

class Workbook {
public:
    Workbook() = default;  // Nothing
    bool IsNothing() const { return !state_; }

    // A worksheet by name (case-insensitive) or by 1-based position; 9 when
    // there is none.
    Worksheet Worksheets(const std::string& name) const;
    Worksheet Worksheets(int32_t index) const;
    int32_t WorksheetCount() const;

    std::string Name() const;      // file name
    std::string FullName() const;  // path as opened
    bool Saved() const;            // no change since opening or the last save

    // Writes the workbook to a new file beside it and renames that over the
    // original, so a failure (1004) leaves the original as it was. A workbook
    // opened through a symbolic link is written where the link leads; a
    // read-only one raises 1004. Does nothing when nothing has changed.
    void Save();
    // Saves first when asked to, then closes; unsaved changes are dropped
    // otherwise.
    void Close(bool saveChanges = false);

    friend bool operator==(const Workbook& a, const Workbook& b) { return a.state_ == b.state_; }

private:
    friend class WorkbookCollection;
    explicit Workbook(std::shared_ptr<detail::BookState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::BookState> state_;
};

class Worksheet {
public:
    Worksheet() = default;  // Nothing
    bool IsNothing() const { return !state_; }

    std::string Name() const;
    // One cell, 1-based; 1004 outside the sheet.
    xlsx::Range Cells(int32_t row, int32_t column) const;
    // An A1-style address: "B7", "A5:U2004", "$AH$5"; 1004 when malformed.
    xlsx::Range Range(std::string_view address) const;
    // The block spanned by two ranges (usually two cells).
    xlsx::Range Range(const xlsx::Range& first, const xlsx::Range& last) const;

private:
    friend class Workbook;
    friend class Range;
    explicit Worksheet(std::shared_ptr<detail::SheetState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::SheetState> state_;
};

// A rectangular block of one sheet.
class Range {
public:
    Range() = default;  // Nothing
    bool IsNothing() const { return !sheet_; }

    int32_t Row() const { return row_; }
    int32_t Column() const { return column_; }
    int32_t RowCount() const { return rows_; }
    int32_t ColumnCount() const { return columns_; }
    std::string Address() const;  // "$M$4:$AG$2003"

    // The same top-left cell, another size; 1004 beyond the sheet.
    xlsx::Range Resize(int32_t rows, int32_t columns) const;

    // A single cell's value; 13 for a block (use Values).
    xlsx::Value Value() const;
    // Every cell of the block gets the value. An empty text clears the cell,
    // as entering nothing does; a cell's format is kept.
    void Value(const xlsx::Value& value) const;

    // The block as an array, and the block from an array: element (i, j) goes
    // to the block's row i, column j; cells beyond a smaller array get #N/A,
    // array elements beyond the block are ignored.
    Array2D Values() const;
    void Values(const Array2D& values) const;

    // Empties every cell of the block, keeping formats.
    void ClearContents() const;

private:
    friend class Worksheet;
    Range(std::shared_ptr<detail::SheetState> s, int32_t row, int32_t column, int32_t rows, int32_t columns)
        : sheet_(std::move(s)), row_(row), column_(column), rows_(rows), columns_(columns) {}
    std::shared_ptr<detail::SheetState> sheet_;
    int32_t row_ = 0, column_ = 0, rows_ = 0, columns_ = 0;
};

// A new workbook file of empty worksheets, in their order (the files the system
// ships itself). Column widths are in characters; an `input` column's new cells get
// a light fill that marks what a user fills in; new cells of a bold row are bold.
// Raises 1004 when the file exists already or cannot be written.
struct NewColumn {
    int32_t first = 1, last = 1;
    double width = 10;
    bool input = false;
};
struct NewSheet {
    std::string name;
    std::vector<NewColumn> columns;
    std::vector<int32_t> boldRows;
};
void CreateWorkbook(const std::string& path, const std::vector<NewSheet>& sheets);

// Opens a workbook file for the user with the desktop's associated program.
// Returns the opener's code (> 32 success).
int OpenForUser(const std::string& path);

// A1 addresses: column letters ("A" = 1, "AG" = 33) and back.
std::string ColumnName(int32_t column);
int32_t ColumnNumber(std::string_view letters);  // 0 when not a column name

}  // namespace xlsx
