// A data set saved through the new-database dialog is a plain SQLite 3 row: the sqlite3
// command-line tool reads the table and the values the writer stored.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "database/datenbank_befehle.h"
#include "database/frm_db_new.h"
#include "datensatz_fixture.h"

namespace {

using datensatztest::DatensatzTest;

std::string Werkzeug(const std::string& befehl) {
    std::string out;
    FILE* p = popen(befehl.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

class SqliteWerkzeug : public DatensatzTest {};

TEST_F(SqliteWerkzeug, ShowsTheSavedRows) {
    const char* tool = "/usr/bin/sqlite3";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "sqlite3 tool not installed";
    ui::Default<Form1>();
    const std::string pfad = dir.file("kyt01.mdb");
    rechnung_cigre207_merker = 1;
    Projekt = "  Nord  ";
    Netzfrequenz = 50;
    Tag = 24;  // written only with Webs or Kirn: stays Null here
    Schrittweite_Temp = 2.5;
    rec.fileReplies.push_back(pfad);
    modal.On<frm_db_new>("frm_db_new", [](frm_db_new& f) {
        f.Text1.UserType("Leitung A");
        f.Command1.UserClick();
    });
    In_neuer_Datenbank_speichern_Befehl();
    // The path lies in a fresh temporary folder of our own, free of quotes.
    EXPECT_EQ(Werkzeug(std::string(tool) + " '" + pfad + "' .tables"), "Leitung A\n");
    EXPECT_EQ(Werkzeug(std::string(tool) + " '" + pfad +
                       "' 'SELECT Projekt_db, rechnung_cigre207_merker_db, Netzfrequenz_db, Tag_db IS NULL, "
                       "Schrittweite_Temp_db, Globalstrahlung_Merker_db, Bodentemp_db IS NULL, "
                       "Reserve_179_single IS NULL FROM \"Leitung A\"'"),
              "Nord|1.0|50.0|1|2|1|1|1\n");
    EXPECT_EQ(Werkzeug(std::string(tool) + " '" + pfad + "' 'SELECT count(*) FROM pragma_table_info(\"Leitung A\")'"),
              "180\n");
}

}  // namespace
