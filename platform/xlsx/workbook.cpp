// A workbook file: finding its parts through the package relationships,
// checking it on opening, and saving the changed parts into a new file.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "platform/file/system_reason.h"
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
    if (pugi::xml_parse_result ok = ParseXml(doc, pkg.Read(relsPart)); !ok)
        throw DamageError(Damage::PartNotXml, {relsPart}, ok.description());
    // An id given twice leaves open which part a sheet is; a save that drops one of
    // the two would make the sheet another part.
    std::set<std::string> ids;
    for (pugi::xml_node r : Children(doc.document_element(), Ns::PackageRelationships, "Relationship")) {
        if (!ids.insert(r.attribute("Id").value()).second)
            throw DamageError(Damage::RelationshipIdTwice, {relsPart, r.attribute("Id").value()});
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
[[noreturn]] void Refuse(OpenFault fault, const std::string& path, const std::string& why, DamageDetail detail = {}) {
    throw OpenError(fault, path, std::move(detail),
                    "The file \"" + path + "\" cannot be opened as a workbook: " + why + ".");
}

[[noreturn]] void NotFound(const std::string& path) {
    throw OpenError(OpenFault::Missing, path, {}, "The workbook \"" + path + "\" could not be found.");
}

// The fault a damage makes of a file: its limits, its zip archive, or its parts.
OpenFault FaultOf(Damage kind) {
    switch (kind) {
        case Damage::FileTooLarge:
        case Damage::PartTooLarge:
        case Damage::PartPackedTooTight:
        case Damage::PartsTooLarge: return OpenFault::TooLarge;
        case Damage::Archive:
        case Damage::EntryWithoutName:
        case Damage::EntryUnreadable:
        case Damage::EntryWrongSize: return OpenFault::NotZip;
        default: return OpenFault::Damaged;
    }
}

[[noreturn]] void RefuseDamaged(const std::string& path, const DamageError& e) {
    const OpenFault fault = FaultOf(e.detail.kind);
    Refuse(fault, path,
           fault == OpenFault::NotZip ? std::string("it is not a valid zip archive or it is damaged (") + e.what() + ")"
                                      : std::string(e.what()),
           e.detail);
}

// A save the file system refused, and one whose new archive would not be a workbook.
[[noreturn]] void RefuseSave(const std::string& path, const whole_file::Result& r) {
    static constexpr struct {
        whole_file::Fault file;
        SaveFault save;
    } kFaults[] = {{whole_file::Fault::ReadOnly, SaveFault::ReadOnly},
                   {whole_file::Fault::NotRegular, SaveFault::NotRegular},
                   {whole_file::Fault::ForeignLink, SaveFault::ForeignLink},
                   {whole_file::Fault::Busy, SaveFault::Refused},
                   {whole_file::Fault::NotTheFileRead, SaveFault::Refused},
                   {whole_file::Fault::OthersFolder, SaveFault::Refused},
                   {whole_file::Fault::InUse, SaveFault::Refused}};
    SaveFault fault = SaveFault::System;
    for (const auto& f : kFaults)
        if (f.file == r.fault) fault = f.save;
    throw SaveError(fault, "The workbook \"" + path + "\" could not be saved: " + whole_file::ReasonNamed(r, false) + ".",
                    fault == SaveFault::System ? (r.error ? r.error : EIO) : 0, {}, r);
}
[[noreturn]] void RefuseSave(const std::string& path, const std::runtime_error& e) {
    const auto* damage = dynamic_cast<const DamageError*>(&e);
    throw SaveError(SaveFault::Damaged, "The workbook \"" + path + "\" could not be saved: " + e.what() + ".", 0,
                    damage ? damage->detail : DamageDetail{Damage::None, {}, e.what(), 0});
}

std::shared_ptr<BookState> Read(const std::string& fullName, std::shared_ptr<AppState> app) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullName, ec)) NotFound(fullName);
    whole_file::RemoveStaleCopies(fullName);
    std::string bytes;
    // Read by a walk that follows every link, and held: the save writes this very file or none.
    whole_file::ReadBack file;
    const whole_file::Result r = file.Read(fullName, kMaxFileSize, bytes);
    static_assert(kMaxFileSize == size_t{256} << 20, "the message names the limit");
    if (r.fault == whole_file::Fault::TooLarge) RefuseDamaged(fullName, DamageError(Damage::FileTooLarge, {}));
    if (r.fault == whole_file::Fault::Missing || r.fault == whole_file::Fault::NotRegular) NotFound(fullName);
    if (!r)
        throw OpenError(OpenFault::Unreadable, fullName, DamageDetail{Damage::None, {}, r.Text(), 0},
                        "The workbook \"" + fullName + "\" could not be read: " + r.Text() + ".", r);

    if (bytes.empty()) Refuse(OpenFault::Empty, fullName, "the file is empty");
    auto book = std::make_shared<BookState>();
    book->app = std::move(app);
    book->fullName = fullName;
    book->file = std::move(file);
    book->name = std::filesystem::path(fullName).filename().string();
    try {
        book->package = ZipPackage::Load(std::move(bytes));
        const ZipPackage& pkg = *book->package;
        for (const Relationship& r : ReadRelationships(pkg, "_rels/.rels"))
            if (EndsWith(r.type, "/officeDocument")) book->workbookPart = pkg.CanonicalName(ResolveTarget("", r.target));
        if (book->workbookPart.empty() || !pkg.Has(book->workbookPart))
            throw DamageError(Damage::NoWorkbookPart, {});
        if (pugi::xml_parse_result ok = ParseXml(book->workbookDoc, pkg.Read(book->workbookPart)); !ok)
            throw DamageError(Damage::WorkbookNotXml, {}, ok.description());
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
            if (!pkg.Has(sharedStringsPart)) throw DamageError(Damage::SharedStringsMissing, {});
            pugi::xml_document sst;
            std::string sstXml = pkg.Read(sharedStringsPart);
            if (pugi::xml_parse_result ok = ParseXml(sst, sstXml); !ok)
                throw DamageError(Damage::SharedStringsNotXml, {}, ok.description());
            pugi::xml_node root = sst.document_element();
            if (!Is(root, Ns::Main, "sst")) throw DamageError(Damage::SharedStringsOtherKind, {});
            std::string prefix = NormalizePrefixes(root, Ns::Main, sstXml, sharedStringsPart);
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
        if (!Is(wb, Ns::Main, "workbook")) throw DamageError(Damage::WorkbookOtherKind, {});
        bool date1904 = Child(wb, Ns::Main, "workbookPr").attribute("date1904").as_bool();
        for (pugi::xml_node n : Children(Child(wb, Ns::Main, "definedNames"), Ns::Main, "definedName")) {
            pugi::xml_attribute local = n.attribute("localSheetId");
            book->definedNames.push_back({Lower(n.attribute("name").value()), local ? local.as_int() : -1, n.child_value()});
        }
        for (pugi::xml_node s : Children(Child(wb, Ns::Main, "sheets"), Ns::Main, "sheet")) {
            book->sheetOrder.emplace_back(s.attribute("name").value());
            auto rel = byId.find(SheetRelId(s));
            if (rel == byId.end()) throw DamageError(Damage::SheetWithoutPart, {s.attribute("name").value()});
            if (!EndsWith(rel->second.type, "/worksheet")) continue;  // chart and dialog sheets
            if (!pkg.Has(rel->second.target))
                throw DamageError(Damage::SheetPartMissing, {s.attribute("name").value(), rel->second.target});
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
    } catch (const DamageError& e) {
        RefuseDamaged(fullName, e);
    }
    return book;
}

}  // namespace

std::shared_ptr<BookState> BookState::Open(const std::string& fullName, std::shared_ptr<AppState> app) {
    try {
        return Read(fullName, std::move(app));
    } catch (const std::bad_alloc&) {
        RefuseForLackOfMemory(fullName);
    }
}

void BookState::RefuseForLackOfMemory(const std::string& fullName) {
    // What was read is freed by now: there is room for the message.
    Refuse(OpenFault::OutOfMemory, fullName, "there is not enough memory to read it");
}

bool BookState::Dirty() const {
    for (const auto& s : sheets)
        if (s->dirty) return true;
    return false;
}

void BookState::Save() {
    try {
        WriteChanges();
    } catch (const std::bad_alloc&) {
        // The new file was never written: the old one stands, the changes stay.
        throw SaveError(SaveFault::OutOfMemory,
                        "The workbook \"" + fullName + "\" could not be saved: there is not enough memory.");
    }
}

void BookState::WriteChanges() {
    if (!Dirty()) return;
    // The workbook's path is walked once: the new archive is made only for a file that walk
    // found fit (a read-only workbook is refused first: the rename would succeed in a writable
    // folder) and found to be the workbook that was read (where the path now leads to another
    // file, what was read from one file would go into another), and written through that same
    // walk, to the workbook a link leads to.
    std::set<std::string> removed;
    std::unique_ptr<ZipPackage> saved;
    bool made = false;
    const whole_file::Result r = file.Write(fullName, [&]() -> std::string_view {
        made = true;
        saved = Rebuilt(removed);
        return saved->Bytes();
    });
    if (!made && r.fault == whole_file::Fault::ReadOnly)
        throw SaveError(SaveFault::ReadOnly, "The workbook \"" + fullName + "\" is read-only and could not be saved.");
    if (!r) RefuseSave(fullName, r);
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

std::unique_ptr<ZipPackage> BookState::Rebuilt(std::set<std::string>& removed) {
    std::map<std::string, std::string> replaced;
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
            RefuseSave(fullName, e);
        }
    }

    try {
        // Read back before it replaces the file: a new archive this layer
        // could not open again never reaches the disk.
        return ZipPackage::Load(package->Rebuild(replaced, removed));
    } catch (const std::runtime_error& e) {
        RefuseSave(fullName, e);
    }
}

void BookState::Release() {
    closed = true;
    file.Release();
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
