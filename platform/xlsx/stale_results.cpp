// Which cached formula results a save must drop: those of formulas that read
// a written cell, directly or through other formulas, on any sheet. Every
// other formula keeps its result, so that this layer (and a second batch run)
// still reads it; the file asks for a full recalculation on load anyway.
#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

struct Block {
    int32_t sheet, r1, c1, r2, c2;
};

bool Overlap(const Block& a, const Block& b) {
    return a.sheet == b.sheet && a.r1 <= b.r2 && b.r1 <= a.r2 && a.c1 <= b.c2 && b.c1 <= a.c2;
}

struct Formula {
    int32_t sheet;
    int32_t row, column;
    Block extent;  // the cells whose results it holds (an array formula's whole range)
    bool stale = false;
};

// A range attribute ("B2:D4" or "B2") as a block of one sheet.
bool ParseBlock(std::string_view ref, int32_t sheet, Block& b) {
    size_t colon = ref.find(':');
    int32_t r1, c1, r2, c2;
    if (!ParseCellRef(ref.substr(0, colon), r1, c1)) return false;
    r2 = r1;
    c2 = c1;
    if (colon != std::string_view::npos && !ParseCellRef(ref.substr(colon + 1), r2, c2)) return false;
    b = {sheet, std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
    return true;
}

class StaleResults {
public:
    explicit StaleResults(BookState& book) : book_(book) {
        for (size_t i = 0; i < book.sheets.size(); ++i) byName_[Lower(book.sheets[i]->name)] = static_cast<int32_t>(i);
        for (size_t p = 0; p < book.sheetOrder.size(); ++p) position_[Lower(book.sheetOrder[p])] = static_cast<int32_t>(p);
        for (const BookState::DefinedName& d : book.definedNames) names_[d.name].push_back(&d);
        rows_.resize(book.sheets.size());
        columns_.resize(book.sheets.size());
        wide_.resize(book.sheets.size());
    }

    void Run() {
        for (size_t i = 0; i < book_.sheets.size(); ++i) Collect(static_cast<int32_t>(i));
        bool anyWritten = false;
        for (size_t i = 0; i < book_.sheets.size(); ++i) {
            for (const SheetState::Block& w : book_.sheets[i]->written) {
                anyWritten = true;
                Touch({static_cast<int32_t>(i), w.row, w.column, w.row + w.rows - 1, w.column + w.columns - 1});
            }
        }
        if (anyWritten)
            for (size_t f : readsAnything_) MarkStale(f);
        while (!queue_.empty()) {
            size_t f = queue_.front();
            queue_.pop_front();
            Touch(formulas_[f].extent);
        }
        for (const Formula& f : formulas_)
            if (f.stale) Drop(f);
    }

private:
    // Every formula of a sheet with the blocks it reads.
    void Collect(int32_t sheet) {
        SheetState& s = *book_.sheets[static_cast<size_t>(sheet)];
        if (s.formulaCells == 0) return;
        const char* fName = s.names.f.c_str();
        struct Master { int32_t row, column; FormulaDeps deps; };
        std::map<std::string, Master> shared;
        for (auto& [row, r] : s.rows) {
            for (auto& [column, c] : r.cells) {
                pugi::xml_node f = c.child(fName);
                if (!f) continue;
                std::string_view kind = f.attribute("t").value();
                size_t id = formulas_.size();
                formulas_.push_back({sheet, row, column, {sheet, row, column, row, column}});
                if (kind == "array" || kind == "dataTable")
                    ParseBlock(f.attribute("ref").value(), sheet, formulas_[id].extent);
                if (kind == "dataTable") {
                    readsAnything_.push_back(id);
                    continue;
                }
                if (kind == "shared") {
                    std::string si = f.attribute("si").value();
                    auto m = shared.find(si);
                    if (f.attribute("ref") && *f.child_value()) {
                        m = shared.insert_or_assign(si, Master{row, column, FormulaReferences(f.child_value())}).first;
                    }
                    if (m == shared.end()) {  // a group without its first cell: nothing known
                        readsAnything_.push_back(id);
                        continue;
                    }
                    AddReads(id, m->second.deps, row - m->second.row, column - m->second.column);
                    continue;
                }
                AddReads(id, FormulaReferences(f.child_value()), 0, 0);
            }
        }
    }

    void AddReads(size_t id, const FormulaDeps& deps, int32_t dRow, int32_t dColumn) {
        if (deps.anything) {
            readsAnything_.push_back(id);
            return;
        }
        int32_t sheet = formulas_[id].sheet;
        for (const FormulaRef& ref : deps.refs) AddReference(id, sheet, ref, dRow, dColumn);
        for (const std::string& name : deps.names) {
            std::vector<std::string> seen;
            if (!AddName(id, sheet, Lower(name), seen, 0)) {
                readsAnything_.push_back(id);
                return;
            }
        }
    }

    // The cells a defined name stands for; false when it is unknown or
    // beyond what is understood here.
    bool AddName(size_t id, int32_t sheet, const std::string& name, std::vector<std::string>& seen, int depth) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) return true;  // a cycle adds nothing
        if (depth > 16) return false;
        seen.push_back(name);
        auto candidates = names_.find(name);
        if (candidates == names_.end()) return false;
        // The sheet's own name hides the workbook's.
        const BookState::DefinedName* found = nullptr;
        int32_t position = book_.sheets[static_cast<size_t>(sheet)]->position;
        for (const BookState::DefinedName* d : candidates->second)
            if (d->localSheet == position || (d->localSheet < 0 && !found)) found = d;
        if (!found) return false;
        auto parsed = parsedNames_.find(found);
        if (parsed == parsedNames_.end()) parsed = parsedNames_.emplace(found, FormulaReferences(found->formula)).first;
        const FormulaDeps& deps = parsed->second;
        if (deps.anything) return false;
        for (const FormulaRef& ref : deps.refs) AddReference(id, sheet, ref, 0, 0);
        for (const std::string& inner : deps.names)
            if (!AddName(id, sheet, Lower(inner), seen, depth + 1)) return false;
        return true;
    }

    void AddReference(size_t id, int32_t sheet, const FormulaRef& ref, int32_t dRow, int32_t dColumn) {
        int32_t r1 = ref.r1 + (ref.absR1 ? 0 : dRow), r2 = ref.r2 + (ref.absR2 ? 0 : dRow);
        int32_t c1 = ref.c1 + (ref.absC1 ? 0 : dColumn), c2 = ref.c2 + (ref.absC2 ? 0 : dColumn);
        if (r1 < 1 || r2 < 1 || c1 < 1 || c2 < 1 || r1 > kMaxRows || r2 > kMaxRows || c1 > kMaxColumns ||
            c2 > kMaxColumns)
            return;  // moved off the sheet: #REF!
        if (r1 > r2) std::swap(r1, r2);
        if (c1 > c2) std::swap(c1, c2);
        auto addOn = [&](int32_t target) { AddTarget(id, {target, r1, c1, r2, c2}); };
        if (ref.sheet.empty()) {
            addOn(sheet);
        } else if (ref.lastSheet.empty()) {
            auto it = byName_.find(Lower(ref.sheet));
            if (it != byName_.end()) addOn(it->second);
        } else {
            auto a = position_.find(Lower(ref.sheet)), b = position_.find(Lower(ref.lastSheet));
            if (a == position_.end() || b == position_.end()) return;
            int32_t first = std::min(a->second, b->second), last = std::max(a->second, b->second);
            for (size_t i = 0; i < book_.sheets.size(); ++i)
                if (book_.sheets[i]->position >= first && book_.sheets[i]->position <= last)
                    addOn(static_cast<int32_t>(i));
        }
    }

    // Short blocks are found by row, tall narrow ones (whole columns, long
    // sums) by column; the few tall and wide ones are checked one by one.
    void AddTarget(size_t id, const Block& b) {
        size_t t = targets_.size();
        targets_.push_back({b, id});
        auto sheet = static_cast<size_t>(b.sheet);
        if (b.r2 - b.r1 < kSpan) {
            for (int32_t r = b.r1; r <= b.r2; ++r) rows_[sheet][r].push_back(t);
        } else if (b.c2 - b.c1 < kSpan) {
            for (int32_t c = b.c1; c <= b.c2; ++c) columns_[sheet][c].push_back(t);
        } else {
            wide_[sheet].push_back(t);
        }
    }

    void MarkStale(size_t f) {
        if (formulas_[f].stale) return;
        formulas_[f].stale = true;
        queue_.push_back(f);
    }

    // A block changed (written, or holding results now stale): every formula
    // reading it is stale.
    void Touch(const Block& b) {
        auto sheet = static_cast<size_t>(b.sheet);
        for (auto it = rows_[sheet].lower_bound(b.r1); it != rows_[sheet].end() && it->first <= b.r2; ++it)
            Check(it->second, b);
        for (auto it = columns_[sheet].lower_bound(b.c1); it != columns_[sheet].end() && it->first <= b.c2; ++it)
            Check(it->second, b);
        Check(wide_[sheet], b);
    }

    void Check(std::vector<size_t>& list, const Block& b) {
        for (size_t k = 0; k < list.size();) {
            const Target& t = targets_[list[k]];
            if (formulas_[t.formula].stale) {  // settled: never looked at again
                list[k] = list.back();
                list.pop_back();
                continue;
            }
            if (Overlap(t.block, b)) MarkStale(t.formula);
            ++k;
        }
    }

    void Drop(const Formula& f) {
        SheetState& s = *book_.sheets[static_cast<size_t>(f.sheet)];
        const char* v = s.names.v.c_str();
        const char* fName = s.names.f.c_str();
        bool dropped = false;
        auto clear = [&](pugi::xml_node c) {
            if (!c.child(v) && !c.attribute("t") && !c.attribute("vm")) return;
            c.remove_child(v);
            c.remove_attribute("t");
            c.remove_attribute("vm");
            dropped = true;
        };
        const Block& e = f.extent;
        for (auto rit = s.rows.lower_bound(e.r1); rit != s.rows.end() && rit->first <= e.r2; ++rit) {
            auto& cells = rit->second.cells;
            for (auto cit = cells.lower_bound(e.c1); cit != cells.end() && cit->first <= e.c2; ++cit) {
                bool own = rit->first == f.row && cit->first == f.column;
                if (own || !cit->second.child(fName)) clear(cit->second);  // the rest of an array holds its results
            }
        }
        if (dropped) s.resultsDropped = true;
    }

    static constexpr int32_t kSpan = 64;
    struct Target {
        Block block;
        size_t formula;
    };
    BookState& book_;
    std::unordered_map<std::string, int32_t> byName_;    // worksheet index by lower-case name
    std::unordered_map<std::string, int32_t> position_;  // place in the sheet list by lower-case name
    std::unordered_map<std::string, std::vector<const BookState::DefinedName*>> names_;
    std::unordered_map<const BookState::DefinedName*, FormulaDeps> parsedNames_;
    std::vector<Formula> formulas_;
    std::vector<Target> targets_;
    std::vector<std::map<int32_t, std::vector<size_t>>> rows_;     // per sheet: row -> short targets crossing it
    std::vector<std::map<int32_t, std::vector<size_t>>> columns_;  // per sheet: column -> tall narrow targets
    std::vector<std::vector<size_t>> wide_;                         // per sheet: tall and wide targets
    std::vector<size_t> readsAnything_;
    std::deque<size_t> queue_;
};

}  // namespace

void BookState::DropStaleResults() {
    bool written = false, formulas = false;
    for (const auto& s : sheets) {
        written = written || !s->written.empty();
        formulas = formulas || s->formulaCells > 0;
    }
    if (!written || !formulas) return;
    StaleResults(*this).Run();
}

}  // namespace xlsx::detail
