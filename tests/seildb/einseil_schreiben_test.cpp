// The exchange record the program writes: for every listed conductor it reads back through
// the main program's reader with every field equal to the list, and it is written all or
// nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/seildb/core/einseil_schreiben.h"
#include "app/seildb/core/seildb_ablauf.h"
#include "database/einseil_lesen.h"
#include "seildb_fixture.h"
#include "platform/file/locked_update.h"
#include "support/as_user.h"
#include "support/interrupted_write.h"
#include "support/device_file.h"
#include "support/temp_dir.h"
#include "support/together.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

float F(const seildb::Leiter& l, const char* feld) { return static_cast<float>(*seildb::Dateizahl(l[feld])); }
double D(const seildb::Leiter& l, const char* feld) { return *seildb::Dateizahl(l[feld]); }
int16_t I(const seildb::Leiter& l, const char* feld) { return static_cast<int16_t>(*seildb::Dateizahl(l[feld])); }
std::string T(const seildb::Leiter& l, const char* feld, std::size_t n) {
    const std::string& t = l[feld];
    std::size_t zeichen = 0;
    for (char c : t) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return t + std::string(n - zeichen, ' ');  // the record pads fixed texts with blanks
}

// Every field of the record against the list, each named here rather than walked through
// the shared layout, so that a field the layout skipped or doubled shows.
void Erwarte_gleich(const EinseilSatz& s, const seildb::Leiter& l) {
    EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung1), T(l, "Bezeichnung1", 50));
    EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung2), T(l, "Bezeichnung2", 50));
    EXPECT_EQ(EinseilSatz_Text(s.Norm), T(l, "Norm", 50));
    EXPECT_EQ(EinseilSatz_Text(s.Anmerkung), T(l, "Anmerkung", 250));
    EXPECT_EQ(s.Normjahr, I(l, "Normjahr"));
    EXPECT_EQ(s.Normmonat, I(l, "Normmonat"));
    EXPECT_EQ(s.conductor_type, F(l, "conductor_type"));
    EXPECT_EQ(s.conductor_shape, F(l, "conductor_shape"));
    EXPECT_EQ(s.Seilquerschnitt, F(l, "Seilquerschnitt"));
    EXPECT_EQ(s.Seildurchmesser, F(l, "Seildurchmesser"));
    EXPECT_EQ(s.Wandstaerke, F(l, "Wandstaerke"));
    EXPECT_EQ(s.DCR_20, F(l, "DCR_20"));
    EXPECT_EQ(s.GMR, F(l, "GMR"));
    EXPECT_EQ(s.ACR_Frequenz_Qulim, F(l, "ACR_Frequenz_Qulim"));
    const float acr[] = {s.ACR1, s.TACR1, s.ACR2, s.TACR2, s.ACR3, s.TACR3,
                         s.ACR4, s.TACR4, s.ACR5, s.TACR5, s.ACR6, s.TACR6};
    const char* acr_namen[] = {"ACR1", "TACR1", "ACR2", "TACR2", "ACR3", "TACR3",
                               "ACR4", "TACR4", "ACR5", "TACR5", "ACR6", "TACR6"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(acr[i], F(l, acr_namen[i])) << acr_namen[i];
    EXPECT_EQ(s.Dauerstrombelastbarkeit, F(l, "Dauerstrombelastbarkeit"));
    EXPECT_EQ(s.Seiltemperatur_max, F(l, "Seiltemperatur_max"));
    EXPECT_EQ(s.DrahtzahlLeiter, I(l, "DrahtzahlLeiter"));
    EXPECT_EQ(s.DrahtdurchmesserLeiter, F(l, "DrahtdurchmesserLeiter"));
    EXPECT_EQ(s.DrahtlagenzahlLeiter, I(l, "DrahtlagenzahlLeiter"));
    EXPECT_EQ(s.Mantelquerschnitt, F(l, "Mantelquerschnitt"));
    EXPECT_EQ(s.Dichte_Leiterwerkstoff1, D(l, "Dichte_Leiterwerkstoff1"));
    EXPECT_EQ(s.c_leiter20, D(l, "c_leiter20"));
    EXPECT_EQ(s.beta_leiter20, D(l, "beta_leiter20"));
    EXPECT_EQ(s.DC_Resist_Leiter, F(l, "DC_Resist_Leiter"));
    EXPECT_EQ(s.T_Koeff_DC_Resist_Leiter_linear, D(l, "T_Koeff_DC_Resist_Leiter_linear"));
    EXPECT_EQ(s.T_Koeff_DC_Resist_Leiter_quadrat, F(l, "T_Koeff_DC_Resist_Leiter_quadrat"));
    EXPECT_EQ(s.DrahtzahlTraeger, I(l, "DrahtzahlTraeger"));
    EXPECT_EQ(s.DrahtdurchmesserTraeger, F(l, "DrahtdurchmesserTraeger"));
    EXPECT_EQ(s.KerndurchmesserTraeger, F(l, "KerndurchmesserTraeger"));
    EXPECT_EQ(s.KernquerschnittTraeger, F(l, "KernquerschnittTraeger"));
    EXPECT_EQ(s.Dichte_traegerwerkstoff1, D(l, "Dichte_traegerwerkstoff1"));
    EXPECT_EQ(s.c_traeger20, D(l, "c_traeger20"));
    EXPECT_EQ(s.beta_traeger20, D(l, "beta_traeger20"));
    EXPECT_EQ(s.DC_Resist_traeger, F(l, "DC_Resist_traeger"));
    EXPECT_EQ(s.T_Koeff_DC_Resist_traeger_linear, D(l, "T_Koeff_DC_Resist_traeger_linear"));
    EXPECT_EQ(s.T_Koeff_DC_Resist_traeger_quadrat, F(l, "T_Koeff_DC_Resist_traeger_quadrat"));
    for (float u : s.Unbenutzt_11_13) EXPECT_EQ(u, 0.0f);
    for (const auto& roh : s.Unbenutzt_52_67)
        for (auto b : roh) EXPECT_EQ(b, 0);
    for (const std::string& t : s.Texte_68_77) EXPECT_EQ(t, "");
}

TEST_F(SeildbTest, EveryListedConductorReadsBackThroughTheImportReader) {
    TempDir tmp;
    const std::string datei = tmp.file("einseil1.dat");
    const auto liste = Geliefert();
    ASSERT_GE(liste.size(), 15u);
    for (const seildb::Leiter& l : liste) {
        SCOPED_TRACE(l["Bezeichnung1"]);
        // As the user does it: the conductor shown, "take" pressed.
        const seildb::Ergebnis e = seildb::Uebernehmen(Boxen(l), datei, 1);
        ASSERT_TRUE(e.ok) << e.meldung;
        EXPECT_EQ(fs::file_size(datei), 714u);
        EinseilSatz s;
        EinseilBefund befund;
        ASSERT_TRUE(EinseilSatz_lesen(datei, s, &befund));
        EXPECT_EQ(befund.art, EinseilBefund::Gelesen);
        EXPECT_TRUE(befund.fehlende_Zahlen.empty());
        Erwarte_gleich(s, l);
    }
}

// Every number field lands at the offset of the record's table: each gets a value of its
// own, and the bytes at that offset are checked by hand.
TEST(EinseilSchreiben, NumbersAtTheirOffsetsLittleEndian) {
    EinseilSatz s;
    s.Normjahr = 0x0102;
    s.Seildurchmesser = 1.0f;       // 0x3F800000
    s.Dichte_Leiterwerkstoff1 = 2;  // 0x4000000000000000
    s.DrahtzahlTraeger = -2;
    s.T_Koeff_DC_Resist_traeger_quadrat = -1.0f;  // 0xBF800000
    s.Texte_68_77[1] = "ab";
    const seildb::Satzbytes b = seildb::EinseilSatz_kodieren(s);
    EXPECT_EQ(b[150], 0x02);
    EXPECT_EQ(b[151], 0x01);
    EXPECT_EQ(b[166 + 3], 0x3F);
    EXPECT_EQ(b[166 + 2], 0x80);
    EXPECT_EQ(b[516 + 7], 0x40);
    EXPECT_EQ(b[556], 0xFE);
    EXPECT_EQ(b[557], 0xFF);
    EXPECT_EQ(b[606 + 3], 0xBF);
    // Texts: first empty (length 0), second "ab", the rest empty.
    EXPECT_EQ(b[674], 0);
    EXPECT_EQ(b[676], 2);
    EXPECT_EQ(b[678], 'a');
    EXPECT_EQ(b[679], 'b');
    EXPECT_EQ(b[713], 0);
    s.Texte_68_77[2] = std::string(19, 'x');  // 21 characters in all: one too many
    EXPECT_THROW(seildb::EinseilSatz_kodieren(s), std::length_error);
}

// The record's file held past the wait by another program: by one that may write it (saving
// it), or by a user who may only read it (using it). Nothing is written, and the reason tells
// the two apart, in both languages, naming the file.
TEST(EinseilSchreiben, AFileHeldByAWriterIsBeingSavedOneHeldByAReaderIsInUse) {
    if (::geteuid() != 0) GTEST_SKIP() << "a reader of another user needs the superuser";
    const testing_support::Account owner = testing_support::kFirstUser, reader = testing_support::kSecondUser;
    const seildb::Satzbytes alt = seildb::EinseilSatz_kodieren(EinseilSatz{});
    EinseilSatz neu;
    neu.Normjahr = 2024;
    const struct {
        const char* fall;
        const testing_support::Account* holder;  // nullptr: the superuser, who may write it
        const char* en;
        const char* de;
    } faelle[] = {
        {"held by a writer", nullptr, "another program is saving the file",
         "ein anderes Programm speichert die Datei gerade"},
        {"held by a user who may only read it", &reader, "another program is using the file",
         "ein anderes Programm verwendet die Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempDir tmp;
        ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
        const std::string datei = tmp.file("einseil1.dat");
        testing_support::WriteFile(datei, std::string(alt.begin(), alt.end()));
        ASSERT_EQ(::chown(datei.c_str(), owner.uid, owner.gid), 0);
        ASSERT_EQ(::chmod(datei.c_str(), 0644), 0);
        const std::unique_ptr<testing_support::HeldLock> held =
            f.holder ? std::make_unique<testing_support::HeldLock>(datei, *f.holder)
                     : std::make_unique<testing_support::HeldLock>(datei);
        ASSERT_TRUE(held->Held());
        EXPECT_TRUE(testing_support::RunAs(owner, [&] {
            whole_file::SetLockWaitForTest(std::chrono::milliseconds(100));
            for (const int sprache : {2, 1}) {
                std::string fehler;
                EXPECT_FALSE(seildb::EinseilSatz_schreiben(datei, neu, &fehler, sprache));
                EXPECT_EQ(fehler, datei + ": " + (sprache == 1 ? f.de : f.en));
            }
        }));
        EXPECT_EQ(testing_support::ReadFile(datei), std::string(alt.begin(), alt.end()));
    }
}

// A failed write leaves the old file as it was and no half-written file beside it.
TEST_F(SeildbTest, ARecordIsWrittenAllOrNothing) {
    TempDir tmp;
    const auto liste = Geliefert();
    const auto l = Gelistet(liste, "243-AL1/39-ST1A");
    // Replacing the record of an earlier take: the new one is exactly one record.
    const std::string datei = tmp.file("einseil1.dat");
    ASSERT_TRUE(seildb::Uebernehmen(Boxen(Gelistet(liste, "117-AL1")), datei, 2).ok);
    ASSERT_TRUE(seildb::Uebernehmen(Boxen(l), datei, 2).ok);
    EXPECT_EQ(fs::file_size(datei), 714u);
    EinseilSatz s;
    ASSERT_TRUE(EinseilSatz_lesen(datei, s));
    EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung1), T(l, "Bezeichnung1", 50));

    const struct {
        const char* fall;
        std::string pfad;
    } faelle[] = {
        {"folder missing", tmp.file("fehlt/einseil1.dat")},
        {"a folder in the file's place", tmp.file("ordner")},
    };
    fs::create_directory(tmp.file("ordner"));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const seildb::Ergebnis e = seildb::Uebernehmen(Boxen(l), f.pfad, 2);
        EXPECT_FALSE(e.ok);
        EXPECT_NE(e.meldung.find("The conductor file could not be written"), std::string::npos) << e.meldung;
    }
    EXPECT_TRUE(fs::is_directory(tmp.file("ordner")));
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(tmp.path())) dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"einseil1.dat", "ordner"}));
}

// The record goes where the INI key leads: through a link to its file (the link stays, the
// file keeps its permissions), never over a FIFO, a folder or a device, which are refused
// with a message naming them. Copies left by killed takes of that record are removed; a
// user's files beside it stay.
TEST_F(SeildbTest, TheRecordIsWrittenThroughLinksAndOnlyIntoARegularFile) {
    TempDir tmp;
    const auto boxen = Boxen(Gelistet(Geliefert(), "243-AL1/39-ST1A"));
    fs::create_directory(tmp.path() / "real");
    const std::string real = tmp.file("real/einseil1.dat");
    const seildb::Satzbytes alt = seildb::EinseilSatz_kodieren(EinseilSatz{});
    testing_support::WriteFile(real, std::string(alt.begin(), alt.end()));
    ::chmod(real.c_str(), 0600);
    fs::create_symlink(real, tmp.path() / "link.dat");
    const std::string stale = testing_support::KilledWrite(real, "half");
    ASSERT_TRUE(fs::exists(stale));
    for (const char* fremd : {".einseil1.dat.kyt-save.backup", ".einseil1.dat.a1B2c3"})
        testing_support::WriteFile(tmp.file(std::string("real/") + fremd), "user's");

    seildb::Ergebnis e = seildb::Uebernehmen(boxen, tmp.file("link.dat"), 2);
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_TRUE(fs::is_symlink(tmp.path() / "link.dat"));
    EXPECT_EQ(fs::file_size(real), 714u);
    struct stat st;
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(testing_support::FolderListing(tmp.path() / "real"),
              (std::vector<std::string>{".einseil1.dat.a1B2c3", ".einseil1.dat.kyt-save.backup", "einseil1.dat"}));

    ASSERT_EQ(::mkfifo(tmp.file("fifo").c_str(), 0600), 0);
    fs::create_directory(tmp.path() / "ordner");
    // A device of our own (a socket where the tests may make none), behind a link.
    const fs::file_type geraet = testing_support::MakeDeviceOrSocket(tmp.file("geraet"));
    ASSERT_NE(geraet, fs::file_type::not_found);
    fs::create_symlink(tmp.file("geraet"), tmp.path() / "zum_geraet");
    for (const char* name : {"fifo", "ordner", "zum_geraet"}) {
        SCOPED_TRACE(name);
        const std::string ziel = name == std::string("zum_geraet") ? tmp.file("geraet") : tmp.file(name);
        e = seildb::Uebernehmen(boxen, tmp.file(name), 2);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, "The conductor file could not be written; it stays as it was:\n" + ziel +
                                 ": not a regular file");
        e = seildb::Uebernehmen(boxen, tmp.file(name), 1);
        EXPECT_EQ(e.meldung, "Die Seildatei konnte nicht geschrieben werden; sie bleibt, wie sie war:\n" + ziel +
                                 ": keine gewöhnliche Datei");
    }
    EXPECT_TRUE(fs::is_fifo(tmp.path() / "fifo"));
    EXPECT_TRUE(fs::is_directory(tmp.path() / "ordner"));
    EXPECT_EQ(fs::symlink_status(tmp.path() / "geraet").type(), geraet);
}

// The INI entry may name any file. Take replaces only what is surely a record: an empty
// file or one of the record's 714 bytes whose variable texts lie within it, as the reader
// takes it. Any other file stays byte for byte, and the message names it in both languages.
TEST_F(SeildbTest, TakeReplacesOnlyAnEarlierRecordOrAnEmptyFile) {
    const auto l = Gelistet(Geliefert(), "243-AL1/39-ST1A");
    EinseilSatz frueher;
    frueher.Texte_68_77[0] = std::string(20, 'T');  // the texts fill the record to its last byte
    const seildb::Satzbytes satzbytes = seildb::EinseilSatz_kodieren(frueher);
    const std::string satz(satzbytes.begin(), satzbytes.end());
    std::string beschaedigt = satz;
    beschaedigt[674] = 41;  // the first text's length runs one byte past the record
    const struct {
        const char* fall;
        std::string inhalt;
        bool ersetzt;
        bool ueber_link;
    } faelle[] = {
        {"an empty file", "", true, false},
        {"an earlier record", satz, true, false},
        {"an earlier record through a link", satz, true, true},
        {"a user's text file", "Meine Notizen\n", false, false},
        {"a user's text file through a link", "Meine Notizen\n", false, true},
        {"a text of the record's size", std::string(714, 'x'), false, false},
        {"a record one byte short", satz.substr(0, 713), false, false},
        {"a record and one byte more", satz + '\0', false, false},
        {"a longer file", std::string(2000, 'x'), false, false},
        {"a record whose text runs past its end", beschaedigt, false, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        TempDir tmp;
        const std::string datei = tmp.file("notizen.txt");
        testing_support::WriteFile(datei, c.inhalt);
        const std::string pfad = c.ueber_link ? tmp.file("einseil1.dat") : datei;
        if (c.ueber_link) fs::create_symlink(datei, pfad);
        const seildb::Ergebnis e = seildb::Uebernehmen(Boxen(l), pfad, 2);
        EXPECT_EQ(e.ok, c.ersetzt) << e.meldung;
        if (c.ersetzt) {
            EinseilSatz s;
            ASSERT_TRUE(EinseilSatz_lesen(datei, s));
            EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung1), T(l, "Bezeichnung1", 50));
            continue;
        }
        EXPECT_EQ(testing_support::ReadFile(datei), c.inhalt);
        EXPECT_EQ(e.meldung, "The conductor file could not be written; it stays as it was:\n" + datei +
                                 ": not a conductor file but another file, which is not replaced (the entry "
                                 "Einseil1_dat of the settings file names it)");
        EXPECT_EQ(seildb::Uebernehmen(Boxen(l), pfad, 1).meldung,
                  "Die Seildatei konnte nicht geschrieben werden; sie bleibt, wie sie war:\n" + datei +
                      ": keine Seildatei, sondern eine andere Datei, die nicht ersetzt wird (der Eintrag "
                      "Einseil1_dat der Einstellungsdatei nennt sie)");
        EXPECT_EQ(testing_support::ReadFile(datei), c.inhalt);
        EXPECT_EQ(testing_support::FolderListing(tmp.path()).size(), c.ueber_link ? 2u : 1u);
    }
}

}  // namespace
