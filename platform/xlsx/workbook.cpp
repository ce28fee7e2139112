// A workbook file: finding its parts through the package relationships,
// checking it on opening, and saving the changed parts into a new file.
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "platform/file/whole_file.h"
#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string RelsPartOf(const std::string& part) {
    size_t slash = part.rfind('/');
    std::string dir = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return dir + "_rels/" + file + ".rels";
}

// A relationship target, relative to the folder of the part that holds it.
std::string ResolveTarget(const std::string& sourcePart, std::string target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    size_t slash = sourcePart.rfind('/');
    std::string base = slash == std::string::npos ? "" : sourcePart.substr(0, slash + 1);
    std::string joined = base + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        std::string seg = joined.substr(start, end - start);
        if (seg == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.push_back(seg);
        }
        start = end + 1;
    }
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

struct Relationship {
    std::string id, type, target;
};

std::vector<Relationship> ReadRelationships(const ZipPackage& pkg, const std::string& relsPart) {
    std::vector<Relationship> rels;
    if (!pkg.Has(relsPart)) return rels;
    pugi::xml_document doc;
    if (!ParseXml(doc, pkg.Read(relsPart))) throw std::runtime_error("the part " + relsPart + " is not readable XML");
    // An id given twice leaves open which part a sheet is; a save that drops one of
    // the two would make the sheet another part.
    std::set<std::string> ids;
    for (pugi::xml_node r : Children(doc.document_element(), Ns::PackageRelationships, "Relationship")) {
        if (!ids.insert(r.attribute("Id").value()).second)
            throw std::runtime_error("the part " + relsPart + " gives the relationship id \"" +
                                     r.attribute("Id").value() + "\" twice");
        if (std::string_view(r.attribute("TargetMode").value()) == "External") continue;
        rels.push_back({r.attribute("Id").value(), r.attribute("Type").value(), r.attribute("Target").value()});
    }
    return rels;
}

// The relationship id of a <sheet>: an attribute "id" in the relationships
// namespace, whatever its prefix.
std::string SheetRelId(pugi::xml_node sheet) { return Attribute(sheet, Ns::Relationships, "id").value(); }

void SetFullCalcOnLoad(pugi::xml_document& doc) {
    pugi::xml_node wb = doc.document_element();
    pugi::xml_node calc = Child(wb, Ns::Main, "calcPr");
    if (!calc) {
        // calcPr's place in the schema's sequence: before these elements.
        static const char* const after[] = {"oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr",
                                            "smartTagTypes", "webPublishing", "fileRecoveryPr",
                                            "webPublishObjects", "extLst"};
        pugi::xml_node before;
        for (pugi::xml_node child : wb.children()) {
            for (const char* name : after)
                if (Is(child, Ns::Main, name)) before = child;
            if (before) break;
        }
        std::string name = SiblingName(wb, "calcPr");
        calc = before ? wb.insert_child_before(name.c_str(), before) : wb.append_child(name.c_str());
    }
    if (pugi::xml_attribute a = calc.attribute("fullCalcOnLoad")) a.set_value("1");
    else calc.append_attribute("fullCalcOnLoad") = "1";
}

// why completes the English message; detail is what the message adds to the fault.
[[noreturn]] void Refuse(OpenFault fault, const std::string& path, const std::string& why,
                         const std::string& detail = {}) {
    throw OpenError(fault, path, detail, "The file \"" + path + "\" cannot be opened as a workbook: " + why + ".");
}

[[noreturn]] void NotFound(const std::string& path) {
    throw OpenError(OpenFault::Missing, path, "", "The workbook \"" + path + "\" could not be found.");
}

std::shared_ptr<BookState> Read(const std::string& fullName, std::shared_ptr<AppState> app) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullName, ec)) NotFound(fullName);
    whole_file::RemoveStaleCopies(fullName);
    std::string bytes;
    const whole_file::Result r = whole_file::Read(fullName, kMaxFileSize, bytes);
    static_assert(kMaxFileSize == size_t{256} << 20, "the message names the limit");
    if (r.fault == whole_file::Fault::TooLarge)
        Refuse(OpenFault::TooLarge, fullName, "the file is larger than 256 MB", "the file is larger than 256 MB");
    if (r.fault == whole_file::Fault::Missing || r.fault == whole_file::Fault::NotRegular) NotFound(fullName);
    if (!r)
        throw OpenError(OpenFault::Unreadable, fullName, r.Text(),
                        "The workbook \"" + fullName + "\" could not be read: " + r.Text() + ".",
                        r.fault == whole_file::Fault::System ? r.error : 0);

    if (bytes.empty()) Refuse(OpenFault::Empty, fullName, "the file is empty");
    auto book = std::make_shared<BookState>();
    book->app = std::move(app);
    book->fullName = fullName;
    book->name = std::filesystem::path(fullName).filename().string();
    try {
        try {
            book->package = ZipPackage::Load(std::move(bytes));
        } catch (const PartTooLarge& e) {
            Refuse(OpenFault::TooLarge, fullName, e.what(), e.what());
        } catch (const std::runtime_error& e) {
            Refuse(OpenFault::NotZip, fullName,
                   std::string("it is not a valid zip archive or it is damaged (") + e.what() + ")", e.what());
        }
        const ZipPackage& pkg = *book->package;
        for (const Relationship& r : ReadRelationships(pkg, "_rels/.rels"))
            if (EndsWith(r.type, "/officeDocument")) book->workbookPart = pkg.CanonicalName(ResolveTarget("", r.target));
        if (book->workbookPart.empty() || !pkg.Has(book->workbookPart))
            throw std::runtime_error("it has no workbook part");
        if (!ParseXml(book->workbookDoc, pkg.Read(book->workbookPart)))
            throw std::runtime_error("its workbook part is not readable XML");
        book->workbookRelsPart = pkg.CanonicalName(RelsPartOf(book->workbookPart));

        std::map<std::string, Relationship> byId;
        std::string sharedStringsPart;
        std::vector<Relationship> chains;
        for (Relationship& r : ReadRelationships(pkg, book->workbookRelsPart)) {
            r.target = pkg.CanonicalName(ResolveTarget(book->workbookPart, r.target));
            if (EndsWith(r.type, "/sharedStrings")) sharedStringsPart = r.target;
            if (EndsWith(r.type, "/calcChain") && pkg.Has(r.target)) chains.push_back(r);
            byId[r.id] = r;
        }
        if (!sharedStringsPart.empty()) {
            if (!pkg.Has(sharedStringsPart)) throw std::runtime_error("its shared-string part is missing");
            pugi::xml_document sst;
            std::string sstXml = pkg.Read(sharedStringsPart);
            if (!ParseXml(sst, sstXml))
                throw std::runtime_error("its shared-string part is not readable XML");
            pugi::xml_node root = sst.document_element();
            if (!Is(root, Ns::Main, "sst")) throw std::runtime_error("its shared-string part is of another kind");
            std::string prefix = NormalizePrefixes(root, Ns::Main, sstXml);
            std::string t = prefix.empty() ? "t" : prefix + ":t", r = prefix.empty() ? "r" : prefix + ":r";
            std::string si = prefix.empty() ? "si" : prefix + ":si";
            for (pugi::xml_node item : root.children(si.c_str())) {
                std::string text;
                for (pugi::xml_node child : item.children()) {
                    if (t == child.name()) text += child.child_value();
                    else if (r == child.name()) text += child.child(t.c_str()).child_value();
                }
                book->sharedStrings.push_back(DecodeCellText(text));
            }
        }

        pugi::xml_node wb = book->workbookDoc.document_element();
        if (!Is(wb, Ns::Main, "workbook")) throw std::runtime_error("its workbook part is of another kind");
        bool date1904 = Child(wb, Ns::Main, "workbookPr").attribute("date1904").as_bool();
        for (pugi::xml_node n : Children(Child(wb, Ns::Main, "definedNames"), Ns::Main, "definedName")) {
            pugi::xml_attribute local = n.attribute("localSheetId");
            book->definedNames.push_back({Lower(n.attribute("name").value()), local ? local.as_int() : -1, n.child_value()});
        }
        for (pugi::xml_node s : Children(Child(wb, Ns::Main, "sheets"), Ns::Main, "sheet")) {
            book->sheetOrder.emplace_back(s.attribute("name").value());
            auto rel = byId.find(SheetRelId(s));
            if (rel == byId.end()) throw std::runtime_error(std::string("the sheet \"") + s.attribute("name").value() +
                                                            "\" has no part");
            if (!EndsWith(rel->second.type, "/worksheet")) continue;  // chart and dialog sheets
            if (!pkg.Has(rel->second.target))
                throw std::runtime_error(std::string("the part of the sheet \"") + s.attribute("name").value() +
                                         "\" (" + rel->second.target + ") is missing");
            auto sheet = std::make_shared<SheetState>();
            sheet->app = book->app;
            sheet->book = book;
            sheet->name = s.attribute("name").value();
            sheet->part = rel->second.target;
            sheet->date1904 = date1904;
            sheet->position = static_cast<int32_t>(book->sheetOrder.size() - 1);
            sheet->Load(pkg.Read(sheet->part), book->sharedStrings.size());
            book->sheets.push_back(std::move(sheet));
        }
        // The calculation chain, which a save may drop with its relationship: only a
        // part that is no sheet's, under a relationship that no sheet names.
        std::set<std::string> sheetIds;
        for (pugi::xml_node s : Children(Child(wb, Ns::Main, "sheets"), Ns::Main, "sheet")) sheetIds.insert(SheetRelId(s));
        for (const Relationship& r : chains) {
            bool ofSheet = sheetIds.count(r.id) != 0;
            for (const auto& sheet : book->sheets) ofSheet = ofSheet || sheet->part == r.target;
            if (ofSheet) continue;
            book->calcChainPart = r.target;
            book->calcChainRelId = r.id;
        }
    } catch (const std::runtime_error& e) {
        if (dynamic_cast<const vb::VbError*>(&e)) throw;
        Refuse(OpenFault::Damaged, fullName, e.what(), e.what());
    }
    return book;
}

}  // namespace

std::shared_ptr<BookState> BookState::Open(const std::string& fullName, std::shared_ptr<AppState> app) {
    try {
        return Read(fullName, std::move(app));
    } catch (const std::bad_alloc&) {
        // What was read is freed by now: there is room for the message.
        Refuse(OpenFault::OutOfMemory, fullName, "there is not enough memory to read it");
    }
}

bool BookState::Dirty() const {
    for (const auto& s : sheets)
        if (s->dirty) return true;
    return false;
}

// The file a save replaces: the workbook a symbolic link leads to (renaming
// over the link would leave the real workbook unchanged). A read-only
// workbook is refused: the rename would succeed in a writable folder.
std::string BookState::FileToReplace(const std::string& path) {
    const whole_file::Result r = whole_file::Target(path);
    if (r.fault == whole_file::Fault::ReadOnly)
        Raise(errApplication, "The workbook \"" + path + "\" is read-only and could not be saved.");
    if (!r) Raise(errApplication, "The workbook \"" + path + "\" could not be saved: " + r.Text() + ".");
    return r.target;
}

void BookState::Save() {
    try {
        WriteChanges();
    } catch (const std::bad_alloc&) {
        // The new file was never written: the old one stands, the changes stay.
        Raise(errApplication, "The workbook \"" + fullName + "\" could not be saved: there is not enough memory.");
    }
}

void BookState::WriteChanges() {
    if (!Dirty()) return;
    std::string target = FileToReplace(fullName);
    std::map<std::string, std::string> replaced;
    std::set<std::string> removed;
    bool formulaRemoved = false;
    DropStaleResults();
    for (const auto& s : sheets) {
        if (!s->dirty && !s->resultsDropped) continue;
        replaced[s->part] = s->Serialize();
        formulaRemoved = formulaRemoved || s->formulaRemoved;
    }
    SetFullCalcOnLoad(workbookDoc);
    replaced[workbookPart] = SerializeXml(workbookDoc);

    // A calculation chain that names a cell whose formula is gone makes the
    // file look damaged; without the chain it is rebuilt on load.
    if (formulaRemoved && !calcChainPart.empty()) {
        try {
            removed.insert(calcChainPart);
            pugi::xml_document rels;
            if (ParseXml(rels, package->Read(workbookRelsPart))) {
                for (pugi::xml_node r : Children(rels.document_element(), Ns::PackageRelationships, "Relationship")) {
                    if (calcChainRelId == r.attribute("Id").value()) {
                        rels.document_element().remove_child(r);
                        break;
                    }
                }
                replaced[workbookRelsPart] = SerializeXml(rels);
            }
            pugi::xml_document types;
            if (package->Has("[Content_Types].xml") && ParseXml(types, package->Read("[Content_Types].xml"))) {
                std::string partName = "/";
                partName += Lower(calcChainPart);
                for (pugi::xml_node o : Children(types.document_element(), Ns::ContentTypes, "Override")) {
                    if (Lower(o.attribute("PartName").value()) == partName) {
                        types.document_element().remove_child(o);
                        break;
                    }
                }
                replaced[package->CanonicalName("[Content_Types].xml")] = SerializeXml(types);
            }
        } catch (const std::runtime_error& e) {
            Raise(errApplication, "The workbook \"" + fullName + "\" could not be saved: " + e.what() + ".");
        }
    }

    std::unique_ptr<ZipPackage> saved;
    try {
        // Read back before it replaces the file: a new archive this layer
        // could not open again never reaches the disk.
        saved = ZipPackage::Load(package->Rebuild(replaced, removed));
        ReplaceFileAtomically(target, saved->Bytes());
    } catch (const std::runtime_error& e) {
        Raise(errApplication, "The workbook \"" + fullName + "\" could not be saved: " + e.what() + ".");
    }
    package = std::move(saved);
    if (!removed.empty()) {
        calcChainPart.clear();
        calcChainRelId.clear();
    }
    for (const auto& s : sheets) {
        s->dirty = false;
        s->formulaRemoved = false;
        s->resultsDropped = false;
        s->written.clear();
    }
}

void BookState::Release() {
    closed = true;
    package.reset();
    workbookDoc.reset();
    sharedStrings.clear();
    for (auto& s : sheets) {
        s->doc.reset();
        s->rows.clear();
        s->sheetData = {};
    }
    sheets.clear();
}

}  // namespace xlsx::detail
