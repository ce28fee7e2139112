/*
 * Turns a failed file access into text a user can read. SystemReason puts a German phrase from
 * kGerman before the system's own text for an errno. Reason first looks up the file layer's own
 * faults in kOwn, then sends Missing and System faults to SystemReason. ReasonNamed puts the
 * result's target in quotes before that reason. Every lookup scans its table and takes the first
 * match.
 */
#include "platform/file/system_reason.h"

#include <cerrno>
#include <cstring>

#include "platform/file/program_file.h"

namespace whole_file {

namespace {

// The reasons a user meets with the files of the program, in German.
struct German_reason {
    int error;
    const char* text;
};

// Two errors may share one phrase. An error not listed here gets the system's text alone, even in
// German.
constexpr German_reason kGerman[] = {
    {EACCES, "keine Berechtigung"},
    {EPERM, "keine Berechtigung"},
    {ENOENT, "nicht gefunden"},
    {ENOSPC, "kein Speicherplatz mehr"},
    {EDQUOT, "kein Speicherplatz mehr"},
    {EROFS, "schreibgeschütztes Dateisystem"},
    {ENAMETOOLONG, "Name zu lang"},
    {EFBIG, "Datei zu groß"},
    {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
    {EISDIR, "ist ein Ordner"},
    {ELOOP, "zu viele Verknüpfungen"},
};

// The reasons the file layer finds itself, in both languages.
struct Own_reason {
    Fault fault;
    const char* de;
    const char* en;
};

// Reason returns the first entry whose fault matches, in either language.
constexpr Own_reason kOwn[] = {
    {Fault::NotRegular, "keine gewöhnliche Datei", "not a regular file"},
    {Fault::ForeignLink, "eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner",
     "a link of another user in a shared folder"},
    {Fault::ReadOnly, "schreibgeschützt", "read-only"},
    {Fault::TooLarge, "zu groß", "too large"},
    {Fault::Busy, "ein anderes Programm speichert die Datei gerade", "another program is saving the file"},
    {Fault::InUse, "ein anderes Programm verwendet die Datei", "another program is using the file"},
    {Fault::NotTheFileRead, "der Pfad führt nicht mehr zu der Datei, die gelesen wurde",
     "the path no longer leads to the file that was read"},
    {Fault::Moved, "ein anderes Programm hat der gespeicherten Datei seither einen anderen Namen gegeben",
     "another program has since given the file saved another name"},
    {Fault::OthersFile, "eine Datei, die einem anderen Benutzer gehört oder die ein anderer Benutzer ändern darf",
     "a file another user owns or may change"},
    {Fault::OthersFolder, "ein Ordner, den ein anderer Benutzer ändern darf", "a folder another user may change"},
    {Fault::OthersInterpreter, "ein Interpreter, den ein anderer Benutzer ändern oder an seine Stelle legen kann",
     "an interpreter another user may change or put in its place"},
    {Fault::ScriptInterpreter, "ein Interpreter, der selbst ein Skript ist", "an interpreter that is a script itself"},
};

}  // namespace

std::string SystemReason(int error, bool german) {
    // Taken first, so that the German text can show it in parentheses after its phrase.
    const std::string system = std::strerror(error);
    if (german)
        for (const German_reason& g : kGerman)
            if (g.error == error) return std::string(g.text) + " (" + system + ")";
    return system;
}

std::string Reason(const Result& r, bool german) {
    for (const Own_reason& o : kOwn)
        if (o.fault == r.fault) return german ? o.de : o.en;
    // Missing reuses the wording of ENOENT.
    if (r.fault == Fault::Missing) return SystemReason(ENOENT, german);
    // A System fault carrying error 0 falls back to EIO's text rather than strerror(0)'s.
    if (r.fault == Fault::System) return SystemReason(r.error ? r.error : EIO, german);
    // Any fault neither in kOwn nor handled above, None among them, gives an empty text.
    return {};
}

std::string ReasonNamed(const Result& r, bool german) {
    if (!ChosenByAnother(r) || r.target.empty()) return Reason(r, german);
    // For example, target "a/b" in English gives "\"a/b\" is " followed by the reason.
    return "\"" + r.target + (german ? "\" ist " : "\" is ") + Reason(r, german);
}

}  // namespace whole_file
