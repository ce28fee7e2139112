// The measurement-table dialog: its texts, its place over the main window, controls
// without function, and "Zurück" closing an open calculation database.
#include "database/datenbank_zustand.h"
#include "frame/form_main.h"
#include "frame/mod01_database_objects.h"
#include "measurement/frm_mess_open.h"
#include "measurement/mess_fixture.h"

namespace {

using MessTabelle = MessFenster;

TEST_F(MessTabelle, EveryTextOfTheDialogAsDesigned) {
    struct Text {
        const char* name;
        int index;
        const char* text;
    };
    const Text texte[] = {
        {"Label8", 0, "Tabellenauswahl:"},
        {"Label8", 1, "Datensatzauswahl:"},
        {"Label9", -1, "Datensatz"},
        {"Command1", -1, "Angezeigten Datensatz übernehmen"},
        {"Command2", -1, "Angezeigten Datensatz löschen"},
        {"Command3", -1, "Angezeigte Tabelle löschen"},
        {"Frame1", -1, " Angaben zum Meßdatensatz: "},
        {"Frame5", -1, " Angaben zur Umgebung :"},
        {"Frame4", -1, "Geographische Angaben :"},
        {"Rahmen1", -1, " Datum und Uhrzeit: "},
        {"Label14", 0, "L14(0)"},
        {"Label14", 10, "L14(10)"},
        {"Label14", 17, "L14(17)"},
        {"Label14", 18, "L14(18)"},
        {"Label14", 20, "L14(20)"},
        {"Label14", 21, "L14(21)"},
        {"Label14", 22, "L14(22)"},
        {"Label27", 6, "L27(6)"},
        {"Label27", 7, "L27(7)"},
        {"Label27", 8, "L27(8)"},
        {"Label27", 9, "L27(9)"},
        {"Label53", 0, "53.0"},
        {"Label53", 1, "53.1"},
        {"Label53", 2, "53.2"},
        {"Label53", 3, "53.3"},
        {"mback", -1, "Zurück"},
    };
    frm_mess_open& d = ui::Default<frm_mess_open>();
    EXPECT_EQ(d.Caption(), "frm_db_open");
    for (const Text& t : texte) {
        SCOPED_TRACE(std::string(t.name) + "(" + std::to_string(t.index) + ")");
        EXPECT_EQ(d.Get<ui::Control>(t.name, t.index).Caption(), t.text);
    }
    EXPECT_EQ(d.Combo1.ListCount(), 0);
    // Each row of the frames: caption, value place, unit, left to right on one line.
    struct Zeile {
        const char* beschriftung;
        const char* platz;
        int index;
        const char* einheit;  // nullptr: none
    };
    const Zeile zeilen[] = {
        {"Kennung:", "Label14", 0, nullptr},
        {"Windgeschwindigkeit :", "Label14", 10, "m / s"},
        {"Winkel zw. Wind- u. Nordrichtung :", "Label14", 17, "°"},
        {"Umgebungstemperatur :", "Label14", 18, "° C"},
        {"Bodenbeschaffenheit (Albedo) :", "Label14", 20, "° C"},
        {"Globalstrahlung :", "Label14", 21, "W / qm"},
        {"Bewölkungsgrad :", "Label14", 22, nullptr},
        {"Winkel zw. Seil- u. Südrichtung :", "Label27", 9, "°"},
        {"geographischer Breitengrad :", "Label27", 8, "°"},
        {"geographischer Längengrad :", "Label27", 7, "°"},
        {"Längengrad der örtlichen Standardzeit:", "Label27", 6, "°"},
        {"Datum (TT.MM) :", "Label53", 0, " ."},
        {"Uhrzeit (ss.mm) :", "Label53", 2, " :"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.beschriftung);
        const ui::Control* beschriftung = nullptr;
        const ui::Control* einheit = nullptr;
        for (const ui::Control* c : d.Controls()) {
            if (c->kind() != ui::Kind::Label) continue;
            if (c->Caption() == z.beschriftung) beschriftung = c;
        }
        ASSERT_NE(beschriftung, nullptr);
        const ui::Control& platz = d.Get<ui::Control>(z.platz, z.index);
        EXPECT_EQ(platz.Container(), beschriftung->Container());
        EXPECT_LT(beschriftung->Left() + beschriftung->Width(), platz.Left() + 1);
        EXPECT_NEAR(beschriftung->Top(), platz.Top(), 40);
        for (const ui::Control* c : d.Controls())
            if (c->kind() == ui::Kind::Label && z.einheit && c->Caption() == z.einheit && c->Container() == platz.Container() &&
                std::abs(c->Top() - platz.Top()) < 40 && c->Left() >= platz.Left() + platz.Width())
                einheit = c;
        EXPECT_EQ(einheit != nullptr, z.einheit != nullptr);
    }
}

TEST_F(MessTabelle, ItsControlsDoNothingAndZurueckClosesAnOpenCalculationDatabase) {
    form_main& haupt = ui::Default<form_main>();
    haupt.SetWindowState(ui::vbNormal);
    haupt.Move(600, 300, 19000, 11000);
    const std::string pfad = dir.file("rechnung.mdb");
    for (bool offen : {true, false}) {
        SCOPED_TRACE(offen);
        DAO_Database = dao::Database{};
        if (offen) DAO_Database = dao::DBEngine.Workspaces(0).CreateDatabase(pfad);
        Datenbank_offen_Merker = offen;
        modal.On("frm_mess_open", [&](ui::Form& form) {
            auto& d = dynamic_cast<frm_mess_open&>(form);
            // Centred over the main window: 600 + (19000 - 9720) / 2, 300 + (11000 - 8760) / 2.
            EXPECT_DOUBLE_EQ(d.Left(), 5240);
            EXPECT_DOUBLE_EQ(d.Top(), 1420);
            for (ui::CommandButton* b : {&d.Command1, &d.Command2, &d.Command3}) b->UserClick();
            d.HScroll1.UserScroll(10);
            EXPECT_EQ(d.Label9.Caption(), "Datensatz");
            EXPECT_TRUE(d.IsLoaded());
            EXPECT_TRUE(ui.messages.empty());
            d.mback.UserClick();
        });
        ui::Default<frm_mess_open>().Show(ui::vbModal);
        EXPECT_FALSE(ui::IsLoaded<frm_mess_open>());
        EXPECT_FALSE(DAO_Database.IsOpen());
        EXPECT_FALSE(Datenbank_offen_Merker);  // no dialog takes the closed database for open
        EXPECT_EQ(ui.GetMousePointer(), sys::vbArrow);
        ui::PurgeUnloaded();
    }
    DAO_Database = dao::Database{};
    // A mark left by a short-circuit data set, whose database is not this one: cleared all the same.
    Datenbank_offen_Merker = true;
    modal.On("frm_mess_open", [&](ui::Form& form) { dynamic_cast<frm_mess_open&>(form).mback.UserClick(); });
    ui::Default<frm_mess_open>().Show(ui::vbModal);
    EXPECT_FALSE(ui::IsLoaded<frm_mess_open>());
    EXPECT_FALSE(Datenbank_offen_Merker);
}

}  // namespace
