// The damage of a workbook file in English and in German: the layer's words with the
// names they speak of, the library's own text after them.
#include <zip.h>

#include <string_view>

#include "platform/xlsx/xlsx.h"

namespace xlsx {

namespace {

// {1} {2} {3}: the names of the damage; {lib}: the library's text (in German a zip
// library's reason in German, its own English text only where none is known).
struct Damage_text {
    // This is the key DamageText searches for. A kind that has no row in kTexts falls back to the
    // library text alone.
    Damage kind;
    const char* en;
    const char* de;
};

// The rows are matched by kind, not by position, so their order does not matter. None and Archive
// show only the library's text.
constexpr Damage_text kTexts[] = {
    {Damage::None, "{lib}", "{lib}"},
    {Damage::Archive, "{lib}", "{lib}"},
    {Damage::EntryWithoutName, "an entry has no name", "ein Eintrag hat keinen Namen"},
    {Damage::EntryTwice, "the archive holds the entry {1} twice", "das Archiv enthält den Eintrag {1} zweimal"},
    {Damage::EntryUnreadable, "entry {1}: {lib}", "der Eintrag {1} ist nicht lesbar: {lib}"},
    {Damage::EntryWrongSize, "entry {1}: wrong size", "der Eintrag {1} hat eine falsche Größe"},
    {Damage::FileTooLarge, "the file is larger than 256 MB", "die Datei ist größer als 256 MB"},
    {Damage::PartTooLarge, "its part {1} unpacks to more than 256 MB",
     "ihr Teil {1} ist entpackt größer als 256 MB"},
    {Damage::PartPackedTooTight, "its part {1} unpacks to more than 200 times its packed size",
     "ihr Teil {1} ist entpackt mehr als 200-mal so groß wie gepackt"},
    {Damage::PartsTooLarge, "its parts unpack to more than 256 MB together",
     "ihre Teile sind entpackt zusammen größer als 256 MB"},
    {Damage::PartMissing, "the part {1} is missing", "der Teil {1} fehlt"},
    {Damage::PartUnreadable, "the part {1} cannot be read", "der Teil {1} kann nicht gelesen werden"},
    {Damage::PartNotXml, "the part {1} is not readable XML ({lib})", "der Teil {1} ist kein lesbares XML ({lib})"},
    {Damage::PartNamespaces, "the namespaces of the part {1} cannot be read",
     "die Namensräume des Teils {1} sind nicht lesbar"},
    {Damage::RelationshipIdTwice, "the part {1} gives the relationship id \"{2}\" twice",
     "der Teil {1} nennt die Beziehungskennung \"{2}\" zweimal"},
    {Damage::NoWorkbookPart, "it has no workbook part", "sie hat keinen Arbeitsmappenteil"},
    {Damage::WorkbookNotXml, "its workbook part is not readable XML ({lib})",
     "ihr Arbeitsmappenteil ist kein lesbares XML ({lib})"},
    {Damage::WorkbookOtherKind, "its workbook part is of another kind", "ihr Arbeitsmappenteil ist von anderer Art"},
    {Damage::SharedStringsMissing, "its shared-string part is missing", "ihr Teil der gemeinsamen Texte fehlt"},
    {Damage::SharedStringsNotXml, "its shared-string part is not readable XML ({lib})",
     "ihr Teil der gemeinsamen Texte ist kein lesbares XML ({lib})"},
    {Damage::SharedStringsOtherKind, "its shared-string part is of another kind",
     "ihr Teil der gemeinsamen Texte ist von anderer Art"},
    {Damage::SheetWithoutPart, "the sheet \"{1}\" has no part", "das Blatt \"{1}\" hat keinen Teil"},
    {Damage::SheetPartMissing, "the part of the sheet \"{1}\" ({2}) is missing",
     "der Teil des Blattes \"{1}\" ({2}) fehlt"},
    {Damage::SheetNotXml, "the sheet {1} is not readable XML ({lib})", "das Blatt {1} ist kein lesbares XML ({lib})"},
    {Damage::NotAWorksheet, "the part {1} is not a worksheet", "der Teil {1} ist kein Arbeitsblatt"},
    {Damage::SheetWithoutCellData, "the sheet {1} has no cell data", "das Blatt {1} hat keine Zelldaten"},
    {Damage::SheetBadRow, "the sheet {1} has a bad row number or rows out of order",
     "das Blatt {1} hat eine ungültige Zeilennummer oder Zeilen in falscher Reihenfolge"},
    {Damage::SheetBadCellReference, "the sheet {1} has a bad cell reference",
     "das Blatt {1} hat einen ungültigen Zellbezug"},
    {Damage::SheetCellInOtherRow, "the sheet {1} has the cell {2} in row {3}",
     "das Blatt {1} hat die Zelle {2} in Zeile {3}"},
    {Damage::SheetBadSharedString, "the sheet {1} has a cell with a bad shared-string index",
     "das Blatt {1} hat eine Zelle mit ungültigem Verweis auf einen gemeinsamen Text"},
    {Damage::SheetCellsOutOfOrder, "the sheet {1} has cells out of order",
     "das Blatt {1} hat Zellen in falscher Reihenfolge"},
};

// The zip library's reasons in German; another code gives "Zip-Fehler" and the library's text.
struct Zip_reason {
    // This is a zip library error code, compared with DamageDetail::zip_error.
    int code;
    const char* de;
};

// Only these codes have a German reason; LibraryText wraps any other code.
constexpr Zip_reason kZipReasons[] = {
    {ZIP_ER_NOZIP, "kein Zip-Archiv"},
    {ZIP_ER_INCONS, "Zip-Archiv widersprüchlich"},
    {ZIP_ER_CRC, "Prüfsumme falsch"},
    {ZIP_ER_EOF, "vorzeitiges Dateiende"},
    {ZIP_ER_COMPRESSED_DATA, "gepackte Daten ungültig"},
    {ZIP_ER_ZLIB, "Fehler beim Entpacken"},
    {ZIP_ER_COMPNOTSUPP, "Packverfahren nicht unterstützt"},
    {ZIP_ER_ENCRNOTSUPP, "Verschlüsselungsverfahren nicht unterstützt"},
    {ZIP_ER_NOPASSWD, "verschlüsselt, kein Kennwort angegeben"},
    {ZIP_ER_WRONGPASSWD, "falsches Kennwort"},
    {ZIP_ER_MULTIDISK, "mehrteiliges Zip-Archiv nicht unterstützt"},
    {ZIP_ER_READ, "Lesefehler"},
    {ZIP_ER_SEEK, "Positionierfehler"},
    {ZIP_ER_EXISTS, "Datei existiert bereits"},
    {ZIP_ER_NOENT, "Datei nicht gefunden"},
    {ZIP_ER_INTERNAL, "interner Fehler"},
};

// English output, or no zip error code (0), gives the library's text unchanged. A known code gives
// its German reason alone, and an unknown one gives "Zip-Fehler (text)".
std::string LibraryText(const DamageDetail& d, bool german) {
    if (!german || d.zip_error == 0) return d.library;
    for (const Zip_reason& z : kZipReasons)
        if (z.code == d.zip_error) return z.de;
    return "Zip-Fehler (" + d.library + ")";
}

}  // namespace

std::string DamageText(const DamageDetail& damage, bool german) {
    std::string_view pattern = "{lib}";
    for (const Damage_text& t : kTexts)
        if (t.kind == damage.kind) pattern = german ? t.de : t.en;
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "{lib}" is tested first because it would otherwise be read as a three-character
        // placeholder.
        if (pattern.substr(i, 5) == "{lib}") {
            text += LibraryText(damage, german);
            // Adding 4 here and 1 in the loop step moves past all five characters of "{lib}".
            i += 4;
        } else if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            // The digit 1 selects names[0]. A '0' or any other character wraps around or lands
            // beyond the names, so the placeholder is dropped.
            const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
            // A placeholder with no matching name becomes empty. For example, EntryTwice with
            // names {"a.xml"} gives "the archive holds the entry a.xml twice".
            if (n < damage.names.size()) text += damage.names[n];
            // Adding 2 here and 1 in the loop step skips the three characters of "{n}".
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace xlsx
