#include "frame/error_protocol.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "excel/excel_close.h"
#include "excel/excel_state.h"
#include "frame/error_texts.h"
#include "frame/mod01.h"
#include "platform/dao/dao_errors.h"
#include "platform/file/system_reason.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

constexpr int32_t kAutomationDisconnected = -2147417848;  // hexadecimal 80010108
constexpr int32_t kObjectUnloaded = 364;
constexpr int32_t kPrinterError = 482;

// A database that may not be written, said in the user's language: the file, the folder
// where the database writes its journal beside itself, the link of another user its name
// leads through, what another user left beside it, or the folder others may write it lies in
// where the system offers no safe way to write there.
std::string Schreibschutz_Grund(const dao::ReadOnlyError& e) {
    const bool deutsch = LangId == 1;
    using Reason = dao::ReadOnlyError::Reason;
    if (e.reason() == Reason::ForeignLeftover || e.reason() == Reason::LeftoverNotRegular ||
        e.reason() == Reason::LeftoverMoreNames || e.reason() == Reason::SuperJournal ||
        e.reason() == Reason::LeftoverOthersMayWrite || e.reason() == Reason::JournalNotItsOwn ||
        e.reason() == Reason::WalNotItsOwn) {
        std::string warum;
        if (e.reason() == Reason::ForeignLeftover)
            warum = deutsch ? ", der die Datenbank nicht schreiben darf" : ", who may not write the database";
        else if (e.reason() == Reason::LeftoverNotRegular)
            warum = (deutsch ? "; es ist " : "; it is ") + dao::KindText(e.kind(), deutsch);
        else if (e.reason() == Reason::LeftoverMoreNames)
            warum = deutsch ? "; es hat mehr als einen Namen, und wer einen davon schreiben darf, kann seinen Inhalt "
                              "bestimmt haben"
                            : "; it has more than one name, and whoever may write any of them could have chosen its "
                              "content";
        else if (e.reason() == Reason::LeftoverOthersMayWrite)
            warum = deutsch ? "; Benutzer, die die Datenbank nicht schreiben dürfen, dürfen es schreiben, und jeder von "
                              "ihnen kann seinen Inhalt bestimmt haben"
                            : "; users who may not write the database may write it, and any of them could have chosen "
                              "its content";
        else if (e.reason() == Reason::JournalNotItsOwn)
            warum = deutsch ? "; dieses Journal gehört nicht zu dieser Datenbank (es wurde für eine andere Datenbank "
                              "geschrieben oder hierher verschoben) und wird nicht abgespielt"
                            : "; this journal is not this database's own (it was written for another database, or "
                              "moved here), and is not played back";
        else if (e.reason() == Reason::WalNotItsOwn)
            warum = deutsch ? "; die Datenbank führt ein Rollback-Journal, kein Write-Ahead-Log: dieses gehört nicht zu "
                              "ihr und wird nicht gelesen"
                            : "; the database keeps a rollback journal, not a write-ahead log: this one is not its own "
                              "and is not read";
        else
            warum = deutsch ? "; dieses Journal nennt ein übergeordnetes Journal, wie es dieses Programm nie anlegt, "
                              "und wird nicht abgespielt; nichts, was es nennt, wird geöffnet oder gelöscht"
                            : "; this journal names a super-journal, which this program never makes, and is not played "
                              "back; nothing it names is opened or removed";
        if (deutsch)
            return "Neben der Datenbank liegt \"" + e.file() + "\", hinterlassen vom Benutzer \"" + e.by() + "\"" +
                   warum + ". Es wird nicht verwendet, und es wird nichts geschrieben. Die Datenbank bleibt unverändert.";
        return "Beside the database lies \"" + e.file() + "\", left by the user \"" + e.by() + "\"" + warum +
               ". It is not used, and nothing is written. The database is left as it was.";
    }
    if (e.reason() == Reason::SharedFolder)
        return deutsch ? "Die Datenbank \"" + e.file() + "\" liegt im Ordner \"" + e.folder() +
                             "\", in dem auch andere Benutzer schreiben dürfen, und dieses System bietet keinen sicheren "
                             "Weg, sie dort zu schreiben. Die Datenbank bleibt unverändert."
                       : "The database \"" + e.file() + "\" lies in the folder \"" + e.folder() +
                             "\", which other users may write too, and this system offers no safe way to write it "
                             "there. The database is left as it was.";
    if (e.reason() == dao::ReadOnlyError::Reason::File)
        return deutsch ? "Die Datei \"" + e.file() + "\" ist schreibgeschützt. Die Datenbank bleibt unverändert."
                       : "The file \"" + e.file() + "\" is write-protected. The database is left as it was.";
    if (e.reason() == dao::ReadOnlyError::Reason::ForeignLink) {
        const std::string verknuepfung = whole_file::Reason({whole_file::Fault::ForeignLink}, deutsch);
        return deutsch ? "\"" + e.file() + "\" ist " + verknuepfung +
                             "; durch sie wird nicht geschrieben. Die Datenbank bleibt unverändert."
                       : "\"" + e.file() + "\" is " + verknuepfung +
                             "; nothing is written through it. The database is left as it was.";
    }
    if (deutsch)
        return "Beim Schreiben legt die Datenbank neben sich eine Journaldatei an, im Ordner \"" + e.folder() +
               "\" dürfen Sie jedoch keine Dateien anlegen. Die Datenbank bleibt unverändert." + vb::vbCrLf +
               "Lassen Sie sich das Schreibrecht für diesen Ordner geben, oder speichern Sie in eine Datenbank "
               "in einem eigenen Ordner.";
    return "While it writes, the database keeps a journal file beside itself, but you may not create files in the "
           "folder \"" + e.folder() + "\". The database is left as it was." + vb::vbCrLf +
           "Ask for the right to write in this folder, or save into a database in a folder of your own.";
}

constexpr char Schreibschutz_Titel_de[] = "Datenbank nicht beschreibbar";
constexpr char Schreibschutz_Titel_en[] = "Database cannot be written";

// A data set a cut-off save of another user awaits, which this user may not finish.
std::string Abgebrochene_Speicherung(const dao::UnfinishedSaveError& e) {
    // Wer die Datenbank schreiben darf, nicht aber das Journal, erfährt, dass das Journal ihn aufhält.
    if (e.may_write_database())
        return LangId == 1
                   ? "Die Datenbank \"" + e.file() + "\" kann nicht geöffnet werden: Eine Speicherung des Benutzers \"" +
                         e.by() + "\" wurde abgebrochen, und ihr Journal \"" + e.journal() +
                         "\" muss zuerst zurückgespielt werden. Sie dürfen die Datenbank schreiben, nicht aber dieses "
                         "Journal: Der Benutzer \"" + e.by() +
                         "\" oder ein anderer, der das Journal schreiben darf, muss die Datenbank zuerst öffnen."
                   : "The database \"" + e.file() + "\" cannot be opened: a save of the user \"" + e.by() +
                         "\" was cut off, and its journal \"" + e.journal() +
                         "\" must be rolled back first. You may write the database, but not that journal: the user \"" +
                         e.by() + "\", or another user who may write the journal, must open the database first.";
    if (LangId == 1)
        return "Die Datenbank \"" + e.file() + "\" kann nicht geöffnet werden: Eine Speicherung des Benutzers \"" +
               e.by() + "\" wurde abgebrochen, und ihr Journal \"" + e.journal() +
               "\" muss von einem Benutzer zurückgespielt werden, der die Datenbank schreiben darf. Ein solcher "
               "Benutzer muss die Datenbank zuerst öffnen.";
    return "The database \"" + e.file() + "\" cannot be opened: a save of the user \"" + e.by() +
           "\" was cut off, and its journal \"" + e.journal() +
           "\" must be rolled back by a user who may write the database. Such a user must open the database first.";
}

// The error's description, in the user's language where the error brings its reason.
std::string Beschreibung(const vb::VbError& fehler) {
    if (const auto* schreibschutz = dynamic_cast<const dao::ReadOnlyError*>(&fehler))
        return Schreibschutz_Grund(*schreibschutz);
    if (const auto* abgebrochen = dynamic_cast<const dao::UnfinishedSaveError*>(&fehler))
        return Abgebrochene_Speicherung(*abgebrochen);
    return fehler.description();
}

// Replaces the placeholders of a message text in one pass, so that a value that
// happens to contain braces is never expanded again.
std::string Einsetzen(std::string_view vorlage, const vb::VbError& fehler, int16_t zeile) {
    std::string out;
    out.reserve(vorlage.size() + 64);
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] == '{' && i + 2 < vorlage.size() && vorlage[i + 2] == '}') {
            switch (vorlage[i + 1]) {
            case 'P': out += Programmname; i += 2; continue;
            case 'B': out += Excel_Arbeitsblatt_Name; i += 2; continue;
            case 'D': out += Beschreibung(fehler); i += 2; continue;
            case 'E':
                if (const std::string eigene = Eigene_Fehlerbeschreibung(fehler); !eigene.empty())
                    out += eigene + vb::vbCrLf;
                i += 2;
                continue;
            case 'N': out += std::to_string(fehler.number()); i += 2; continue;
            case 'Z': out += std::to_string(zeile); i += 2; continue;
            case 'S': out += vb::ErrorText(fehler.number()); i += 2; continue;
            default: break;
            }
        }
        out += vorlage[i];
    }
    return out;
}

bool Still_passieren(int32_t nummer, int16_t& aktion) {
    switch (nummer) {
    case vb::errObjectNotSet:
    case kObjectUnloaded:
    case vb::errCancel:
    case kAutomationDisconnected:
        aktion = Aktion_abbrechen;
        return true;
    case vb::errNoCurrentRecord:
    case vb::errItemNotFound:
        aktion = Aktion_weiter;
        return true;
    case vb::errInvalidPropertyValue:
        // The first three per printout pass; the fourth gets the general message.
        if (Fehler380_Zaehler >= 0 && Fehler380_Zaehler < 3) {
            ++Fehler380_Zaehler;
            aktion = Aktion_weiter;
            return true;
        }
        return false;
    default:
        return false;
    }
}

const char* Titel(const char* titel) { return titel ? titel : ""; }  // "" shows the application's title

}  // namespace

std::string Eigene_Fehlerbeschreibung(const vb::VbError& fehler) {
    const std::string d = Beschreibung(fehler);
    // The database engine's numbers: even its standard texts say what is wrong with the file.
    const bool Datenbankfehler = fehler.number() >= 3000 && fehler.number() < 4000;
    return d == vb::ErrorText(fehler.number()) && !Datenbankfehler ? std::string() : d;
}

int16_t ZentralerFehlerhandler(const vb::VbError& fehler, int16_t zeile, const std::string& modul,
                               const std::string& prozedur) {
    Fehler_Aktion = 0;
    const int32_t nummer = fehler.number();
    Meldungstext = "Error " + std::to_string(nummer) + " in " + modul + "." + prozedur + vb::vbCrLf;
    const bool deutsch = (LangId == 1);

    int16_t aktion = Aktion_abbrechen;
    if (Still_passieren(nummer, aktion)) {
        Fehler_Aktion = aktion;
        return aktion;
    }

    if (nummer == kPrinterError) {
        // A job the program refused (its PDF file could not be made) brings why.
        if (const std::string grund = Eigene_Fehlerbeschreibung(fehler); !grund.empty()) Meldungstext += grund + vb::vbCrLf;
        sys::MsgBox(deutsch ? Druckerfrage_de : Druckerfrage_en, sys::vbOKOnly, "");
        sys::MsgBox(Meldungstext, sys::vbCritical, deutsch ? Druckerfehler_Titel_de : Druckerfehler_Titel_en);
        Fehler_Aktion = Aktion_abbrechen;
        return Fehler_Aktion;
    }

    if (const auto* schreibschutz = dynamic_cast<const dao::ReadOnlyError*>(&fehler)) {
        // Nothing went wrong in the program: the user may not write there. Told as that,
        // without the unhandled error's call to restart; the procedure is left as for one.
        Meldungstext += Schreibschutz_Grund(*schreibschutz) + vb::vbCrLf;
        sys::MsgBox(Meldungstext, sys::vbExclamation, deutsch ? Schreibschutz_Titel_de : Schreibschutz_Titel_en);
        Fehler_Aktion = Fehlermeldung_allgemein().aktion;
        return Fehler_Aktion;
    }

    const Fehlermeldung* zeile_der_tabelle = Fehlermeldung_suchen(nummer);
    const Fehlermeldung& m = zeile_der_tabelle ? *zeile_der_tabelle : Fehlermeldung_allgemein();
    Meldungstext += Einsetzen(deutsch ? m.text_de : m.text_en, fehler, zeile);
    sys::MsgBox(Meldungstext, m.stil, Titel(deutsch ? m.titel_de : m.titel_en));
    aktion = m.aktion;

    if (nummer == vb::errSubscript) {
        // A batch that stops on a missing worksheet leaves no workbook application behind.
        Excel_close();
    }

    Fehler_Aktion = aktion;
    return aktion;
}

int16_t Fehlerprotokoll(const vb::VbError& e, const char* modul, const char* prozedur) {
    Fehler_Modul = modul;
    Fehler_Prozedur = prozedur;
    int32_t line = e.line();
    const int16_t zeile = static_cast<int16_t>(line < INT16_MIN ? INT16_MIN : (line > INT16_MAX ? INT16_MAX : line));
    Fehler_Aktion = ZentralerFehlerhandler(e, zeile, Fehler_Modul, Fehler_Prozedur);
    return Fehler_Aktion;
}

int16_t Fehleraktion_ausfuehren(int16_t aktion) {
    switch (aktion) {
    case Aktion_verlassen:
    case Aktion_weiter:
    case Aktion_abbrechen:
        return aktion;
    default:  // 40 and any code the protocol does not know
        sys::End();
    }
}

int16_t Fehlerbehandlung(const vb::VbError& e, const char* modul, const char* prozedur) {
    return Fehleraktion_ausfuehren(Fehlerprotokoll(e, modul, prozedur));
}

int16_t Fehlerbehandlung_Excel_transient(const vb::VbError& e, const char* modul, const char* prozedur) {
    const int16_t aktion = Fehlerprotokoll(e, modul, prozedur);
    if (aktion != Aktion_verlassen && aktion != Aktion_weiter) Excel_close();
    return aktion;
}
