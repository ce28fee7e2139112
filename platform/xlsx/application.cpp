// The handles: application, workbook collection, workbook, worksheet, range.
// Each member first checks that its object still exists, with the errors an
// automation client sees.
#include <algorithm>
#include <filesystem>
#include <new>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx {

using detail::AppState;
using detail::BookState;
using detail::Raise;
using detail::SheetState;

namespace {

// The instance that attaching finds: started and not yet quit.
std::shared_ptr<AppState>& RunningInstance() {
    // This shared pointer is set by CreateObject and cleared by Quit. GetObject only hands out
    // what it holds.
    static std::shared_ptr<AppState> running;
    return running;
}

// The null check comes before the quit check, so a handle without an object raises errObjectNotSet
// even after a quit.
AppState& LiveApp(const std::shared_ptr<AppState>& app) {
    if (!app) Raise(errObjectNotSet);
    if (app->quit) Raise(errServerUnavailable);
    return *app;
}

// The checks run in this order: no object, then a quit application, then a closed workbook. A
// workbook of a quit application therefore raises errServerUnavailable, not errDisconnected.
BookState& LiveBook(const std::shared_ptr<BookState>& book) {
    if (!book) Raise(errObjectNotSet);
    if (book->app->quit) Raise(errServerUnavailable);
    if (book->closed) Raise(errDisconnected);
    return *book;
}

// Bundles the sheet with its workbook, whose shared strings are needed when cells are read.
struct LiveSheet {
    SheetState& sheet;
    BookState& book;
};

LiveSheet Live(const std::shared_ptr<SheetState>& sheet) {
    if (!sheet) Raise(errObjectNotSet);
    if (sheet->app->quit) Raise(errServerUnavailable);
    // The sheet reaches its workbook through a weak pointer. If that workbook is gone or closed,
    // the caller gets errDisconnected.
    std::shared_ptr<BookState> book = sheet->book.lock();
    if (!book || book->closed) Raise(errDisconnected);
    return {*sheet, *book};
}

// Turns the path into an absolute, lexically normal one so that different spellings of the same
// file compare equal. If absolute() fails, the path as given is normalized instead.
std::string Normalized(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    if (ec) p = path;
    return p.lexically_normal().string();
}

// The bounds are written as row > kMaxRows - rows + 1 so that row + rows is never computed. For
// example, with rows 1 the row may reach kMaxRows. Any count or position below 1 also raises
// errApplication.
void CheckBlock(int32_t row, int32_t column, int32_t rows, int32_t columns) {
    if (row < 1 || column < 1 || rows < 1 || columns < 1 || row > kMaxRows - rows + 1 ||
        column > kMaxColumns - columns + 1)
        Raise(errApplication);
}

}  // namespace

// ---------------------------------------------------------------- Application

Application Application::CreateObject() {
    // Each call makes a new instance and makes it the one GetObject finds, replacing any earlier
    // one.
    auto state = std::make_shared<AppState>();
    RunningInstance() = state;
    return Application(state);
}

Application Application::GetObject() {
    std::shared_ptr<AppState>& running = RunningInstance();
    // There is no running instance after Quit, or before the first CreateObject.
    if (!running || running->quit) Raise(errCannotCreate);
    return Application(running);
}

WorkbookCollection Application::Workbooks() const {
    LiveApp(state_);
    return WorkbookCollection(state_);
}

bool Application::Visible() const { return LiveApp(state_).visible; }

void Application::Visible(bool visible) { LiveApp(state_).visible = visible; }

void Application::Quit() {
    AppState& app = LiveApp(state_);
    // The workbooks are released and the list is emptied before the flag is set.
    for (auto& book : app.books) book->Release();
    app.books.clear();
    app.quit = true;
    // The running instance is cleared only when it is this one, so a later CreateObject's instance
    // stays attachable.
    if (RunningInstance() == state_) RunningInstance().reset();
}

// ---------------------------------------------------------- WorkbookCollection

Workbook WorkbookCollection::Item(const std::string& key) const {
    AppState& app = LiveApp(app_);
    // A key matches either the normalized full path or the workbook name compared without case.
    std::string full = Normalized(key);
    std::string lowerKey = detail::Lower(key);
    for (auto& book : app.books)
        if (book->fullName == full || detail::Lower(book->name) == lowerKey) return Workbook(book);
    Raise(errSubscript);
}

Workbook WorkbookCollection::Open(const std::string& path) const {
    AppState& app = LiveApp(app_);
    try {
        std::string full = Normalized(path);
        // Opening a file that is already open returns the existing workbook instead of loading it
        // again.
        for (auto& book : app.books)
            if (book->fullName == full) return Workbook(book);
        auto book = BookState::Open(full, app_);
        app.books.push_back(book);
        return Workbook(book);
    } catch (const std::bad_alloc&) {
        // A std::bad_alloc raised while the path is normalized or the file is loaded is handed to
        // BookState::RefuseForLackOfMemory with the path as given.
        BookState::RefuseForLackOfMemory(path);
    }
}

int32_t WorkbookCollection::Count() const { return static_cast<int32_t>(LiveApp(app_).books.size()); }

// ------------------------------------------------------------------- Workbook

Worksheet Workbook::Worksheets(const std::string& name) const {
    BookState& book = LiveBook(state_);
    std::string lower = detail::Lower(name);
    for (auto& s : book.sheets)
        if (detail::Lower(s->name) == lower) return Worksheet(s);
    Raise(errSubscript);
}

Worksheet Workbook::Worksheets(int32_t index) const {
    BookState& book = LiveBook(state_);
    // Sheet numbers are 1-based; 0 and any number beyond the count raise errSubscript.
    if (index < 1 || static_cast<size_t>(index) > book.sheets.size()) Raise(errSubscript);
    return Worksheet(book.sheets[static_cast<size_t>(index - 1)]);
}

int32_t Workbook::WorksheetCount() const { return static_cast<int32_t>(LiveBook(state_).sheets.size()); }

std::string Workbook::Name() const { return LiveBook(state_).name; }

std::string Workbook::FullName() const { return LiveBook(state_).fullName; }

bool Workbook::Saved() const { return !LiveBook(state_).Dirty(); }

void Workbook::Save() { LiveBook(state_).Save(); }

void Workbook::Close(bool saveChanges) {
    BookState& book = LiveBook(state_);
    if (saveChanges) book.Save();  // a failed save leaves the workbook open
    auto& books = book.app->books;
    // The workbook leaves the application's list before Release, so Count and Item no longer see
    // it.
    books.erase(std::remove(books.begin(), books.end(), state_), books.end());
    book.Release();
}

// ------------------------------------------------------------------ Worksheet

std::string Worksheet::Name() const { return Live(state_).sheet.name; }

Range Worksheet::Cells(int32_t row, int32_t column) const {
    Live(state_);
    CheckBlock(row, column, 1, 1);
    return xlsx::Range(state_, row, column, 1, 1);
}

Range Worksheet::Range(std::string_view address) const {
    Live(state_);
    size_t colon = address.find(':');
    int32_t r1, c1, r2, c2;
    // If there is no colon, colon is npos and substr(0, npos) takes the whole address as a single
    // cell.
    if (!detail::ParseCellRef(address.substr(0, colon), r1, c1)) Raise(errApplication);
    if (colon == std::string_view::npos) {
        r2 = r1;
        c2 = c1;
    } else if (!detail::ParseCellRef(address.substr(colon + 1), r2, c2)) {
        Raise(errApplication);
    }
    // The two corners may come in either order. For example, "C5:A2" gives top row 2, left column
    // 1, 4 rows and 3 columns.
    return xlsx::Range(state_, std::min(r1, r2), std::min(c1, c2), std::abs(r2 - r1) + 1, std::abs(c2 - c1) + 1);
}

Range Worksheet::Range(const xlsx::Range& first, const xlsx::Range& last) const {
    Live(state_);
    if (first.IsNothing() || last.IsNothing()) Raise(errObjectNotSet);
    // Both ranges must belong to this very sheet; a range of another sheet raises errApplication.
    if (first.sheet_ != state_ || last.sheet_ != state_) Raise(errApplication);
    int32_t top = std::min(first.row_, last.row_);
    int32_t left = std::min(first.column_, last.column_);
    // The result is the smallest block that covers both ranges. For example, a block at rows 2..3
    // and one at row 6 give bottom = max(4, 7) - 1 = 6.
    int32_t bottom = std::max(first.row_ + first.rows_, last.row_ + last.rows_) - 1;
    int32_t right = std::max(first.column_ + first.columns_, last.column_ + last.columns_) - 1;
    return xlsx::Range(state_, top, left, bottom - top + 1, right - left + 1);
}

// ---------------------------------------------------------------------- Range

std::string Range::Address() const {
    Live(sheet_);
    std::string a = "$";
    a += ColumnName(column_);
    a += '$';
    a += std::to_string(row_);
    // A single cell gives only one absolute reference; a block gives the top-left and bottom-right
    // corners joined by a colon.
    if (rows_ == 1 && columns_ == 1) return a;
    a += ":$";
    a += ColumnName(column_ + columns_ - 1);
    a += '$';
    a += std::to_string(row_ + rows_ - 1);
    return a;
}

Range Range::Resize(int32_t rows, int32_t columns) const {
    Live(sheet_);
    // The size is checked again from the same top-left corner, so the resized block must still fit
    // on the sheet.
    CheckBlock(row_, column_, rows, columns);
    return Range(sheet_, row_, column_, rows, columns);
}

Value Range::Value() const {
    LiveSheet live = Live(sheet_);
    // Only a single cell has a value; a block must be read through Values().
    if (rows_ != 1 || columns_ != 1) Raise(vb::errTypeMismatch, "Type mismatch: a block of cells has no single value");
    return live.sheet.Read(row_, column_, live.book.sharedStrings);
}

void Range::Value(const xlsx::Value& value) const {
    LiveSheet live = Live(sheet_);
    // An empty value or an empty text empties the whole block instead of writing to each cell.
    if (value.IsEmpty() || (value.IsText() && value.text().empty())) {
        live.sheet.ClearBlock(row_, column_, rows_, columns_);
        return;
    }
    for (int32_t i = 0; i < rows_; ++i)
        for (int32_t j = 0; j < columns_; ++j) live.sheet.Write(row_ + i, column_ + j, value);
}

Array2D Range::Values() const {
    LiveSheet live = Live(sheet_);
    // The array is 1-based, and its (i, j) holds the cell i - 1 rows and j - 1 columns from the
    // top-left corner.
    Array2D out(rows_, columns_);
    for (int32_t i = 1; i <= rows_; ++i)
        for (int32_t j = 1; j <= columns_; ++j)
            out(i, j) = live.sheet.Read(row_ + i - 1, column_ + j - 1, live.book.sharedStrings);
    return out;
}

namespace {

bool IsNothingToWrite(const Value& v) { return v.IsEmpty() || (v.IsText() && v.text().empty()); }

// Whether an array covers a block of rows x columns with nothing but empty values.
bool EmptiesBlock(const Array2D& values, int32_t rows, int32_t columns) {
    // An array smaller than the block cannot empty it, because the cells beyond the array would
    // receive #N/A.
    if (values.Rows() < rows || values.Columns() < columns) return false;
    for (int32_t i = 1; i <= rows; ++i)
        for (int32_t j = 1; j <= columns; ++j)
            if (!IsNothingToWrite(values(i, j))) return false;
    return true;
}

}  // namespace

void Range::Values(const Array2D& values) const {
    LiveSheet live = Live(sheet_);
    // The batches clear their result area with an array of empty values: that empties
    // the cells the block holds, without a look-up for every address in it.
    if (EmptiesBlock(values, rows_, columns_)) {
        live.sheet.ClearBlock(row_, column_, rows_, columns_);
        return;
    }
    static const xlsx::Value notAvailable = xlsx::Value::Error("#N/A");
    for (int32_t i = 1; i <= rows_; ++i) {
        for (int32_t j = 1; j <= columns_; ++j) {
            // Cells of the block that lie beyond the array's rows or columns receive the #N/A
            // error. An array larger than the block has its extra values ignored.
            bool inside = i <= values.Rows() && j <= values.Columns();
            live.sheet.Write(row_ + i - 1, column_ + j - 1, inside ? values(i, j) : notAvailable);
        }
    }
}

void Range::ClearContents() const {
    LiveSheet live = Live(sheet_);
    // Empties every cell of the block on the sheet.
    live.sheet.ClearBlock(row_, column_, rows_, columns_);
}

}  // namespace xlsx
