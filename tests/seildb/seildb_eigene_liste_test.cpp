// A save to the user's own list never loses what the list held: lines it could not read,
// columns it does not know and rows of an older layout stay as they stand, and a list that
// cannot be read is not written at all. Each damaged form a user may have, then a save.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_listenmeldung.h"
#include "seildb_fixture.h"
#include "support/as_user.h"
#include "support/temp_dir.h"
#include "support/write_protect.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// The lines of a text, each with its line break.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    for (std::size_t a = 0; a < text.size();) {
        const std::size_t nl = text.find('\n', a);
        const std::size_t e = nl == std::string::npos ? text.size() : nl + 1;
        z.push_back(text.substr(a, e - a));
        a = e;
    }
    return z;
}

// The list text without one column (an older list).
std::string Ohne_Spalte(const std::string& text, const std::string& spalte) {
    const auto kopf = Zeilen(text).at(0);
    std::size_t index = 0;
    for (std::size_t a = 0; kopf.compare(a, spalte.size() + 1, spalte + "\t") != 0; a = kopf.find('\t', a) + 1)
        ++index;
    std::string aus;
    for (std::string z : Zeilen(text)) {
        std::size_t a = 0;
        for (std::size_t k = 0; k < index; ++k) a = z.find('\t', a) + 1;
        z.erase(a, z.find('\t', a) + 1 - a);
        aus += z;
    }
    return aus;
}

class SeildbEigeneListe : public SeildbTest {
protected:
    void SetUp() override {
        SeildbTest::SetUp();
        const auto liste = Geliefert();
        a = Gelistet(liste, "243-AL1/39-ST1A");
        b = Gelistet(liste, "117-AL1");
        neu = Boxen(Gelistet(liste, "490-AL1/64-ST1A"));
        neu[static_cast<std::size_t>(seildb::Feldindex("Bezeichnung1"))] = "Neues Seil";
        neu[static_cast<std::size_t>(seildb::Feldindex("GMR"))] = "11,9";
    }
    // Saves the new conductor into the list file datei: the text after the save.
    std::string Speichern_in(const std::string& datei, int erwartete_leiter) {
        std::vector<seildb::Listenfehler> fehler;
        seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler, false);
        const seildb::Ergebnis e = seildb::Speichern(neu, "EN 50182", eigene, 2);
        EXPECT_TRUE(e.ok) << e.meldung;
        EXPECT_EQ(static_cast<int>(eigene.leiter.size()), erwartete_leiter);
        return ReadFile(datei);
    }
    seildb::Leiter a, b;
    std::vector<std::string> neu;
};

// Damaged lines, and lists as other editors save them: each line stays byte for byte, the
// rows read before read as before, and the new conductor is added as the last line, with
// the file's line break (a break completed where the file ended without one).
TEST_F(SeildbEigeneListe, ASaveKeepsEveryLineItCouldNotRead) {
    const std::string gut = seildb::Liste_text({a, b});
    const auto gz = Zeilen(gut);
    auto ausser_reichweite = a;
    ausser_reichweite["Bezeichnung1"] = "Zu dick";
    ausser_reichweite["Normmonat"] = "13";
    const std::string monat13 = Zeilen(seildb::Liste_text({ausser_reichweite}))[1];
    auto ohne_bruch = [](const std::string& zeile) { return zeile.substr(0, zeile.size() - 1); };
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* fall;
        std::string text;
        int gelesen;            // conductors read before the save (a, then b)
        const char* abschluss;  // what the save puts after the last line before its own
        const char* bruch;      // the break of the line added
    } faelle[] = {
        {"a line with one column too many", gz[0] + gz[1] + ohne_bruch(gz[1]) + "\textra\n" + gz[2], 2, "", "\n"},
        {"a line with too few columns", gz[0] + "nur\tzwei\n" + gz[1] + gz[2], 2, "", "\n"},
        {"a value out of range (month 13)", gz[0] + gz[1] + monat13 + gz[2], 2, "", "\n"},
        {"comments and blank lines", "# meine Seile\n\n" + gz[0] + "# alt:\n" + gz[1] + "\n" + gz[2], 2, "", "\n"},
        {"CRLF line breaks and no break at the end",
         ohne_bruch(gz[0]) + "\r\n" + ohne_bruch(gz[1]) + "\r\n" + ohne_bruch(gz[2]), 2, "\r\n", "\r\n"},
        {"CR line breaks", ohne_bruch(gz[0]) + "\r" + ohne_bruch(gz[1]) + "\r" + ohne_bruch(gz[2]) + "\r", 2, "",
         "\r"},
        {"CR line breaks and no break at the end", ohne_bruch(gz[0]) + "\r" + ohne_bruch(gz[1]) + "\r" + ohne_bruch(gz[2]),
         2, "\r", "\r"},
        {"LF line breaks, the last line ending in a bare CR", gz[0] + gz[1] + ohne_bruch(gz[2]) + "\r", 2, "", "\n"},
        {"a byte-order mark", bom + gut, 2, "", "\n"},
        {"a byte-order mark and CRLF line breaks",
         bom + ohne_bruch(gz[0]) + "\r\n" + ohne_bruch(gz[1]) + "\r\n" + ohne_bruch(gz[2]) + "\r\n", 2, "", "\r\n"},
        {"mixed line breaks: CR LF after the header, then CR, then LF",
         ohne_bruch(gz[0]) + "\r\n" + ohne_bruch(gz[1]) + "\r" + gz[2], 2, "", "\r\n"},
        {"a header only, without a break", ohne_bruch(gz[0]), 0, "\n", "\n"},
        {"a byte-order mark and comments only", bom + "# leer\n", 0, "", "\n"},
        {"a header only", gz[0], 0, "", "\n"},
        {"comments only", "# leer\n", 0, "", "\n"},
        {"an empty file", "", 0, "", "\n"},
    };
    const seildb::Leiter* zuvor_gelistet[] = {&a, &b};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        TempDir tmp;
        const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
        WriteFile(datei, c.text);
        std::vector<seildb::Listenfehler> fehler;
        const auto vorher = seildb::Liste_lesen(datei, fehler, false).leiter;
        ASSERT_EQ(static_cast<int>(vorher.size()), c.gelesen);
        for (int i = 0; i < c.gelesen; ++i) EXPECT_EQ(vorher[i].werte, zuvor_gelistet[i]->werte);
        const std::string nachher = Speichern_in(datei, c.gelesen + 1);
        // Every byte the user had, then the new line.
        std::string alt = c.text + c.abschluss;
        if (c.text.find("Bezeichnung1\t") == std::string::npos) alt += Zeilen(seildb::Liste_text({}))[0];
        ASSERT_EQ(nachher.compare(0, alt.size(), alt), 0) << nachher;
        const std::string neue_zeile = nachher.substr(alt.size());
        const std::string bruch = c.bruch;
        EXPECT_EQ(neue_zeile.rfind("Neues Seil\t", 0), 0u);
        EXPECT_EQ(neue_zeile.find_first_of("\r\n"), neue_zeile.size() - bruch.size());
        EXPECT_EQ(neue_zeile.substr(neue_zeile.size() - bruch.size()), bruch);
        fehler.clear();
        const auto gelesen = seildb::Liste_lesen(datei, fehler, false).leiter;
        ASSERT_EQ(static_cast<int>(gelesen.size()), c.gelesen + 1);
        for (int i = 0; i < c.gelesen; ++i) EXPECT_EQ(gelesen[i].werte, vorher[i].werte);
        EXPECT_EQ(gelesen.back()["GMR"], "11.9");
        EXPECT_EQ(gelesen.back().quelle, "own entry, based on: EN 50182");
    }
}

// An older list (a column missing) reads with that field empty; the save adds the column at
// the end of the header and an empty cell to each row, so each row reads as before. A
// damaged line, which fits neither header, stays as it stands.
TEST_F(SeildbEigeneListe, AnOlderHeaderIsReadAndExtendedWithoutLosingARow) {
    TempDir tmp;
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    const std::string alt = "# alt\n" + Ohne_Spalte(seildb::Liste_text({a, b}), "GMR") + "kaputt\n";
    WriteFile(datei, alt);
    std::vector<seildb::Listenfehler> fehler;
    const auto vorher = seildb::Liste_lesen(datei, fehler, false).leiter;
    ASSERT_EQ(vorher.size(), 2u);
    EXPECT_EQ(vorher[0]["GMR"], "");
    EXPECT_EQ(vorher[0]["DCR_20"], a["DCR_20"]);
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0].zeile, 2);
    EXPECT_EQ(fehler[0].en, "The column \"GMR\" is missing; its cells count as empty.");
    EXPECT_EQ(fehler[1].zeile, 5);

    const std::string nachher = Speichern_in(datei, 3);
    const auto az = Zeilen(alt), nz = Zeilen(nachher);
    ASSERT_EQ(nz.size(), az.size() + 1);
    EXPECT_EQ(nz[0], az[0]);  // the comment
    EXPECT_EQ(nz[1], az[1].substr(0, az[1].size() - 1) + "\tGMR\n");
    for (std::size_t i = 2; i + 1 < az.size(); ++i)
        EXPECT_EQ(nz[i], az[i].substr(0, az[i].size() - 1) + "\t\n") << i;  // one empty cell more
    EXPECT_EQ(nz[az.size() - 1], "kaputt\n");
    fehler.clear();
    const auto gelesen = seildb::Liste_lesen(datei, fehler, false).leiter;
    ASSERT_EQ(gelesen.size(), 3u);
    EXPECT_EQ(gelesen[0].werte, vorher[0].werte);
    EXPECT_EQ(gelesen[1].werte, vorher[1].werte);
    EXPECT_EQ(gelesen[2]["GMR"], "11.9");
    ASSERT_EQ(fehler.size(), 1u);  // the damaged line only
    EXPECT_EQ(fehler[0].zeile, 5);
}

// A column of a newer list: its cells are not read but survive every save, also in the
// line of a conductor saved again under its name. The message says only the column's
// cells were not read.
TEST_F(SeildbEigeneListe, AnUnknownColumnKeepsItsCells) {
    TempDir tmp;
    const std::string datei = tmp.file("seildb_eigene_leiter.tsv");
    auto a_eigen = a;
    a_eigen["Bezeichnung1"] = "Neues Seil";
    std::string text = seildb::Liste_text({a_eigen, b});
    const auto z = Zeilen(text);
    text = z[0].substr(0, z[0].size() - 1) + "\tZugfestigkeit\n" + z[1].substr(0, z[1].size() - 1) + "\t87.6 kN\n" +
           z[2].substr(0, z[2].size() - 1) + "\t43,1 kN\n";
    WriteFile(datei, text);
    std::vector<seildb::Listenfehler> fehler;
    EXPECT_EQ(seildb::Liste_lesen(datei, fehler, false).leiter.size(), 2u);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].en, "Unknown column \"Zugfestigkeit\": its cells are not read, the rows are.");
    EXPECT_EQ(fehler[0].de,
              "Die Spalte \u201EZugfestigkeit\u201C ist unbekannt; ihre Werte werden nicht gelesen, die Zeilen schon.");

    const std::string nachher = Speichern_in(datei, 2);  // replaces "Neues Seil"
    const auto nz = Zeilen(nachher);
    ASSERT_EQ(nz.size(), 3u);
    EXPECT_EQ(nz[0], Zeilen(text)[0]);
    EXPECT_EQ(nz[2], Zeilen(text)[2]);
    EXPECT_EQ(nz[1].substr(nz[1].size() - 9), "\t87.6 kN\n");
    EXPECT_NE(nz[1], Zeilen(text)[1]);
    fehler.clear();
    EXPECT_EQ(seildb::Liste_lesen(datei, fehler, false).leiter[0]["GMR"], "11.9");
}

// What a read of a list and a save of a new conductor to it gave.
struct Beobachtung {
    bool lesbar = true;
    std::size_t leiter = 0;
    std::vector<std::string> fehler_en, fehler_datei;
    bool gespeichert = true;
    std::string meldung;
};

Beobachtung Lesen_und_speichern(const std::string& datei, const std::vector<std::string>& neu) {
    Beobachtung b;
    std::vector<seildb::Listenfehler> fehler;
    seildb::Listendatei eigene = seildb::Liste_lesen(datei, fehler, false);
    b.lesbar = eigene.lesbar;
    b.leiter = eigene.leiter.size();
    for (const auto& f : fehler) {
        b.fehler_en.push_back(f.en);
        b.fehler_datei.push_back(f.datei);
    }
    const seildb::Ergebnis e = seildb::Speichern(neu, "", eigene, 2);
    b.gespeichert = e.ok;
    b.meldung = e.meldung;
    return b;
}

// A list that is there but cannot be read is reported, shows empty, and a save neither
// writes it nor replaces it: the message names the file.
TEST_F(SeildbEigeneListe, AListThatCannotBeReadIsNeverOverwritten) {
    const std::string inhalt = seildb::Liste_text({a, b});
    struct Fall {
        const char* fall;
        std::function<std::string(const std::string&)> machen;  // the path to use
        const char* en;
        bool unlesbar;  // the user's file without the read bit, which binds all but the superuser
    };
    const Fall faelle[] = {
        {"no permission to read",
         [&](const std::string& p) {
             WriteFile(p, inhalt);
             ::chmod(p.c_str(), 0200);
             return p;
         },
         "It cannot be read: Permission denied.", true},
        {"far larger than any list",
         [&](const std::string& p) {
             WriteFile(p, inhalt + std::string(seildb::Liste_max_Bytes, '#'));
             return p;
         },
         "The file is larger than 4 MB, far larger than any conductor list, and is not read.", false},
        {"a FIFO",
         [&](const std::string& p) {
             ::mkfifo(p.c_str(), 0600);
             return p;
         },
         "It is not a regular file and is not read.", false},
        {"no header line: a conductor's line first",
         [&](const std::string& p) {
             WriteFile(p, "# meine Seile\n" + inhalt.substr(inhalt.find('\n') + 1));
             return p;
         },
         "Its first line names no column of a conductor list (such as \"Bezeichnung1\"): it has no header line and "
         "is not read.",
         false},
        {"no header line after a byte-order mark",
         [&](const std::string& p) {
             WriteFile(p, "\xEF\xBB\xBF" + inhalt.substr(inhalt.find('\n') + 1));
             return p;
         },
         "Its first line names no column of a conductor list (such as \"Bezeichnung1\"): it has no header line and "
         "is not read.",
         false},
    };
    // As this user and, under the superuser, as an ordinary one, for whom a file without the
    // read bit cannot be read; each makes the files in a folder of their own.
    for (const testing_support::Account& ich : testing_support::TestUsers()) {
        SCOPED_TRACE("as user " + std::to_string(ich.uid));
        TempDir tmp;
        ASSERT_EQ(::chown(tmp.path().c_str(), ich.uid, ich.gid), 0);
        EXPECT_TRUE(testing_support::RunAs(ich, [&] {
            for (const Fall& c : faelle) {
                if (c.unlesbar && ich.uid == 0) continue;
                SCOPED_TRACE(c.fall);
                const std::string datei = c.machen(tmp.file(std::string(c.fall) + ".tsv"));
                struct stat vorher;
                ASSERT_EQ(::stat(datei.c_str(), &vorher), 0);
                const Beobachtung e = Lesen_und_speichern(datei, neu);
                EXPECT_FALSE(e.lesbar);
                EXPECT_EQ(e.leiter, 0u);
                ASSERT_EQ(e.fehler_en.size(), 1u);
                EXPECT_EQ(e.fehler_en[0], c.en);
                EXPECT_EQ(e.fehler_datei[0], datei);
                EXPECT_FALSE(e.gespeichert);
                EXPECT_EQ(e.meldung, "The own conductor list could not be saved:\n" + datei + ": " + c.en +
                                         " The file stays as it is.");
                struct stat nachher;
                ASSERT_EQ(::stat(datei.c_str(), &nachher), 0);
                EXPECT_EQ(nachher.st_ino, vorher.st_ino);
                EXPECT_EQ(nachher.st_size, vorher.st_size);
                EXPECT_EQ(nachher.st_mode, vorher.st_mode);
                if (c.unlesbar) {
                    ::chmod(datei.c_str(), 0600);
                    EXPECT_EQ(ReadFile(datei), inhalt);
                }
            }

            // The list without a header, in German.
            const std::string ohne_kopf = tmp.file("no header line: a conductor's line first.tsv");
            const std::string text = ReadFile(ohne_kopf);
            std::vector<seildb::Listenfehler> fehler;
            seildb::Listendatei eigene = seildb::Liste_lesen(ohne_kopf, fehler, false);
            ASSERT_EQ(fehler.size(), 1u);
            const std::string grund =
                "Ihre erste Zeile nennt keine Spalte einer Leiterliste (wie \u201EBezeichnung1\u201C): Ihr fehlt "
                "die Kopfzeile, und sie wird nicht gelesen.";
            EXPECT_EQ(fehler[0].de, grund);
            const seildb::Ergebnis e = seildb::Speichern(neu, "", eigene, 1);
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(e.meldung, "Die eigene Leiterliste konnte nicht gespeichert werden:\n" + ohne_kopf + ": " +
                                     grund + " Die Datei bleibt, wie sie ist.");
            EXPECT_EQ(ReadFile(ohne_kopf), text);
        }));
    }
}

// The message of the faults stays the size of a screen: the first faults per file, the
// count of the rest, the file's name, quoted texts cut.
TEST_F(SeildbEigeneListe, TheFaultMessageIsLimited) {
    TempDir tmp;
    const std::string datei = tmp.file("eigene.tsv");
    const auto z = Zeilen(seildb::Liste_text({a}));
    std::string text = z[0].substr(0, z[0].size() - 1) + "\t" + std::string(300000, 'S') + "\n" +
                       z[1].substr(0, z[1].size() - 1) + "\tx\n";
    for (int i = 0; i < 2000; ++i) text += "kaputt\n";
    WriteFile(datei, text);
    std::vector<seildb::Listenfehler> fehler;
    seildb::Liste_lesen(datei, fehler, false);
    std::vector<seildb::Listenfehler> geliefert{{"/opt/kyt/seildb_leiter.tsv", 3, "de", "shipped row"}};
    fehler.insert(fehler.begin(), geliefert.begin(), geliefert.end());
    // The faults beyond those the message shows are only counted.
    ASSERT_EQ(fehler.size(), 1 + seildb::Listenmeldung_max_Fehler);
    EXPECT_EQ(fehler.back().weitere, 2001u - seildb::Listenmeldung_max_Fehler);
    const std::string m = seildb::Listenmeldung(fehler, 2);
    const std::string erwartet =
        "Not everything of this conductor list was read:\n/opt/kyt/seildb_leiter.tsv\nLine 3: shipped row\n\n"
        "Not everything of this conductor list was read:\n" + datei +
        "\nLine 1: Unknown column \"" + std::string(40, 'S') + "\u2026\": its cells are not read, the rows are.";
    ASSERT_EQ(m.compare(0, erwartet.size(), erwartet), 0) << m.substr(0, 600);
    EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 2 + 2 + 1 + 8 + 1);
    EXPECT_NE(m.find("\nLine 9: The line has 1 columns instead of " + std::to_string(seildb::Felder().size() + 2) + "; it is left out.\n"), std::string::npos) << m;
    const std::string rest = "\n\u2026 and 1993 more.";
    EXPECT_EQ(m.substr(m.size() - rest.size()), rest);
    EXPECT_LT(m.size(), 1500u);
    const std::string de = seildb::Listenmeldung(fehler, 1);
    const std::string rest_de = "\n\u2026 und 1993 weitere.";
    EXPECT_EQ(de.substr(de.size() - rest_de.size()), rest_de);
    EXPECT_EQ(seildb::Listenmeldung({}, 1), "");
}

// A list of nothing but tabs after its header, as large as a list may be: one unknown
// column per tab. The read keeps the faults the message shows and counts the rest, rather
// than a record per column.
TEST_F(SeildbEigeneListe, AListOfTabsKeepsOnlyTheFaultsTheMessageShows) {
    TempDir tmp;
    const std::string datei = tmp.file("eigene.tsv");
    const std::string kopf = Zeilen(seildb::Liste_text({}))[0];
    const std::size_t tabs = seildb::Liste_max_Bytes - kopf.size() - 1;
    WriteFile(datei, kopf.substr(0, kopf.size() - 1) + std::string(tabs, '\t') + "\n");
    std::vector<seildb::Listenfehler> fehler;
    const seildb::Listendatei liste = seildb::Liste_lesen(datei, fehler, false);
    EXPECT_TRUE(liste.lesbar);
    ASSERT_EQ(fehler.size(), seildb::Listenmeldung_max_Fehler);
    EXPECT_EQ(fehler.back().weitere, tabs - seildb::Listenmeldung_max_Fehler);
    for (const auto& f : fehler) EXPECT_EQ(f.en, "Unknown column \"\": its cells are not read, the rows are.");
    const std::string m = seildb::Listenmeldung(fehler, 2);
    const std::string rest = "\n\u2026 and " + std::to_string(tabs - seildb::Listenmeldung_max_Fehler) + " more.";
    EXPECT_EQ(m.substr(m.size() - rest.size()), rest);
}

}  // namespace
