// Elements matched by namespace and local name, whatever prefix a writer
// chose ("x:sheetData", "ns0:Relationship"): pugixml itself knows only the
// qualified names.
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/xlsx/xlsx_internal.h"

namespace xlsx::detail {

namespace {

// The transitional and strict URIs of the same vocabularies; InNamespace treats each pair as one
// Ns value, so a strict workbook is searched by the same calls as a transitional one.
constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kMainStrict = "http://purl.oclc.org/ooxml/spreadsheetml/main";
constexpr const char* kPackageRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kContentTypes = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char* kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kRelationshipsStrict = "http://purl.oclc.org/ooxml/officeDocument/relationships";

bool InNamespace(std::string_view uri, Ns ns) {
    switch (ns) {
    // URIs compare exactly, character for character, with no case folding or trimming.
    case Ns::Main: return uri == kMain || uri == kMainStrict;
    case Ns::PackageRelationships: return uri == kPackageRelationships;
    case Ns::ContentTypes: return uri == kContentTypes;
    case Ns::Relationships: return uri == kRelationships || uri == kRelationshipsStrict;
    }
    // Reached only for a value outside the enum, which then matches no namespace.
    return false;
}

// The declaration of `prefix` ("" for the default namespace) on one element,
// or nullptr.
const char* DeclaredOn(pugi::xml_node n, std::string_view prefix) {
    // For a prefix such as "x" the attribute must be exactly "xmlns:x": the size test (6 for
    // "xmlns:") rules out longer names, so "xmlns:xy" does not count.
    for (pugi::xml_attribute a : n.attributes()) {
        std::string_view name = a.name();
        if (prefix.empty() ? name == "xmlns" : (name.size() == prefix.size() + 6 && name.substr(0, 6) == "xmlns:" &&
                                                name.substr(6) == prefix))
            return a.value();
    }
    return nullptr;
}

}  // namespace

std::string_view LocalName(std::string_view qualified) {
    size_t colon = qualified.find(':');
    // The part after the first colon: "r:id" gives "id", and a name without a colon is its own
    // local name.
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

std::string_view PrefixOf(std::string_view qualified) {
    size_t colon = qualified.find(':');
    // An unprefixed name gives an empty prefix, which NamespaceOf reads as the default namespace.
    return colon == std::string_view::npos ? std::string_view() : qualified.substr(0, colon);
}

std::string NamespaceOf(pugi::xml_node n, std::string_view prefix) {
    // The xml prefix is bound by the XML namespaces rules themselves and never needs a
    // declaration, so it is answered without a search.
    if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
    // The nearest declaration wins, from the element itself up through its ancestors; the walk
    // stops at the document node, and an unbound prefix yields an empty URI that InNamespace
    // matches to no Ns.
    for (; n && n.type() == pugi::node_element; n = n.parent())
        if (const char* uri = DeclaredOn(n, prefix)) return uri;
    return {};
}

bool Is(pugi::xml_node n, Ns ns, std::string_view local) {
    // Text, comment and other non-element nodes never match.
    if (n.type() != pugi::node_element) return false;
    std::string_view name = n.name();
    return LocalName(name) == local && InNamespace(NamespaceOf(n, PrefixOf(name)), ns);
}

pugi::xml_node Child(pugi::xml_node parent, Ns ns, std::string_view local) {
    // Only direct children, the first match in document order; a null node when there is none.
    for (pugi::xml_node c : parent.children())
        if (Is(c, ns, local)) return c;
    return {};
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, Ns ns, std::string_view local) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : parent.children())
        if (Is(c, ns, local)) out.push_back(c);
    return out;
}

pugi::xml_attribute Attribute(pugi::xml_node n, Ns ns, std::string_view local) {
    for (pugi::xml_attribute a : n.attributes()) {
        std::string_view name = a.name();
        std::string_view prefix = PrefixOf(name);
        // Unprefixed attributes belong to no namespace under the XML namespaces rules and are
        // skipped, as are the xmlns declarations; a declaration on `n` itself counts because
        // NamespaceOf starts there.
        if (!prefix.empty() && prefix != "xmlns" && LocalName(name) == local && InNamespace(NamespaceOf(n, prefix), ns))
            return a;
    }
    return {};
}

std::string SiblingName(pugi::xml_node parent, std::string_view local) {
    // The parent's prefix is copied as it is, without checking its binding: "x:row" under
    // "x:sheetData", a bare "row" under an unprefixed parent.
    std::string_view prefix = PrefixOf(parent.name());
    std::string name(prefix);
    if (!prefix.empty()) name += ':';
    name += local;
    return name;
}

namespace {

// Whether any element could be of `ns` under another prefix than the root's,
// or the root's prefix be bound anew below it: true unless the text holds
// exactly one declaration binding `ns` and one of `prefix` (the root's).
// Text that only looks like a declaration makes it true, never false.
bool MayNeedRenaming(std::string_view xml, Ns ns, std::string_view prefix) {
    // Example: `<x:worksheet xmlns:x="(main)" xmlns:r="(relationships)">` with prefix "x" counts
    // one binding of Main and one declaration of "x", so the walk is skipped; a second declaration
    // anywhere makes it run.
    int bindings = 0, ofPrefix = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // Every occurrence of the text counts, also inside values or character data, so the scan errs
    // only towards a walk.
    for (size_t at = xml.find("xmlns"); at != std::string_view::npos; at = xml.find("xmlns", at + 5)) {
        size_t i = at + 5;
        std::string_view declared;
        // For "xmlns=" `declared` stays empty, so a default declaration counts for an unprefixed
        // root.
        if (i < xml.size() && xml[i] == ':') {
            size_t start = ++i;
            while (i < xml.size() && !space(xml[i]) && xml[i] != '=') ++i;
            declared = xml.substr(start, i - start);
        }
        while (i < xml.size() && space(xml[i])) ++i;
        // "xmlns" without a following '=' (text, or a longer name) cannot be read as a
        // declaration, so the cautious answer is given.
        if (i >= xml.size() || xml[i] != '=') return true;
        ++i;
        while (i < xml.size() && space(xml[i])) ++i;
        if (i >= xml.size() || (xml[i] != '"' && xml[i] != '\'')) return true;
        // The value ends at the next quote of the same kind it opened with.
        size_t end = xml.find(xml[i], i + 1);
        if (end == std::string_view::npos) return true;
        if (InNamespace(xml.substr(i + 1, end - i - 1), ns)) ++bindings;
        if (declared == prefix) ++ofPrefix;
    }
    return bindings != 1 || ofPrefix != 1;
}

}  // namespace

std::string NormalizePrefixes(pugi::xml_node root, Ns ns, std::string_view xml, const std::string& part) {
    std::string_view rootPrefix = PrefixOf(root.name());
    std::string prefix(rootPrefix);
    // The root must itself be of `ns` through its own prefix, or nothing below can be renamed to
    // it.
    if (!InNamespace(NamespaceOf(root, prefix), ns)) throw DamageError(Damage::PartNamespaces, {part});
    // The usual case, one prefix declared once at the root, needs no walk.
    if (!MayNeedRenaming(xml, ns, prefix)) return prefix;
    // Walk every element without recursion (a hostile file may nest deeply),
    // keeping the declarations in scope.
    struct Binding { std::string prefix, uri; size_t depth; };
    // A stack of the declarations in scope, each with the depth of the element that made it;
    // lookup reads from the innermost outwards.
    std::vector<Binding> scope;
    auto lookup = [&](std::string_view p) -> std::string_view {
        for (auto it = scope.rbegin(); it != scope.rend(); ++it)
            if (it->prefix == p) return it->uri;
        return {};
    };
    std::string qualified;
    size_t depth = 0;
    pugi::xml_node n = root;
    while (n) {
        for (pugi::xml_attribute a : n.attributes()) {
            std::string_view name = a.name();
            // An element's own declarations apply to its own name, so they are pushed before that
            // name is resolved.
            if (name == "xmlns") scope.push_back({"", a.value(), depth});
            else if (name.substr(0, 6) == "xmlns:") scope.push_back({std::string(name.substr(6)), a.value(), depth});
        }
        std::string_view name = n.name();
        std::string_view p = PrefixOf(name);
        // Only elements of `ns` under another prefix are renamed; other namespaces and all
        // attributes stay as written. Example: root "x:worksheet", a child "ns0:row" with ns0
        // bound to Main becomes "x:row".
        if (p != prefix && InNamespace(lookup(p), ns)) {
            // When the root's prefix is bound to another URI here, the new name would put the
            // element in the wrong namespace, so the part is refused.
            if (!InNamespace(lookup(prefix), ns)) throw DamageError(Damage::PartNamespaces, {part});
            qualified = prefix;
            if (!prefix.empty()) qualified += ':';
            qualified += LocalName(name);
            // The parser's lack of memory is no fault of the file.
            if (!n.set_name(qualified.c_str())) throw std::bad_alloc();
        }
        // Next element in document order.
        pugi::xml_node next = n.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; });
        if (next) {
            ++depth;
            n = next;
            continue;
        }
        // Leaving an element drops its declarations; then its next element sibling is taken, or
        // the walk climbs to the parent and leaves it in turn.
        while (n) {
            while (!scope.empty() && scope.back().depth == depth) scope.pop_back();
            // Back at the root the walk ends, so the root's own siblings are never visited.
            if (n == root) return prefix;
            pugi::xml_node sibling = n.next_sibling();
            while (sibling && sibling.type() != pugi::node_element) sibling = sibling.next_sibling();
            if (sibling) {
                n = sibling;
                break;
            }
            n = n.parent();
            --depth;
        }
    }
    return prefix;
}

}  // namespace xlsx::detail
