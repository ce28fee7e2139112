#pragma once
// Every stop of both batches: how to bring it about, and the first line of its text in
// each language. Shared by the tests of the batch window's box, with and without the view.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "excel/excel_state.h"
#include "excel/frm_excel_IO.h"
#include "excel_batch_fixture.h"
#include "steady_workbook.h"
#include "transient_workbook.h"

namespace excel_test {

struct Stopp {
    const char* name;
    int16_t art;  // 1 steady, 2 transient
    // Makes the workbook at pfad; may set the event-pump hook.
    std::function<void(const std::string& pfad, std::function<void()>& beiDoEvents)> vorbereiten;
    const char* anfang[2];  // the stop's first line, German and English
};

inline std::vector<Zelle> Mit_Fehler(std::vector<Zelle> z, const Zelle& falsch) {
    std::erase_if(z, [&](const Zelle& c) { return c.blatt == falsch.blatt && c.adresse == falsch.adresse; });
    z.push_back(falsch);
    return z;
}

inline std::vector<Zelle> Transient_Zeilen(int zeilen) {
    std::vector<Zelle> z = Fix_transient({50});
    Zeilen_transient(z, std::vector<Transient_Zeile>(static_cast<size_t>(zeilen), Standard_Zeile));
    return z;
}

inline const std::vector<Stopp>& Stopps() {
    namespace fs = std::filesystem;
    using Hook = std::function<void()>;
    static const auto ohne_ordner = [](const std::string& pfad, Hook& hook) {
        hook = [pfad] { fs::remove_all(fs::path(pfad).parent_path()); };
    };
    static const auto kein_zip = [](const std::string& p, Hook&) { testing_support::WriteFile(p, "kein Zip"); };
    static const std::vector<Stopp> s = {
        {"steady_no_workbook", 1, kein_zip, {"Excel-Berechnung wurde abgebrochen:", "Excel calculation was stopped:"}},
        {"steady_bad_fixed_input", 1, [](const std::string& p, Hook&) { Erzeugen(p, Mit_Zeilen(Fix_Webs(0.29), 1)); },
         {"Excel-Berechnung wurde wegen fehlerhafter Eingabe-Daten im Excel-Arbeitsblatt",
          "Excel calculation was stopped because of incorrect input data in excel sheet:"}},
        {"steady_refused_row", 1,
         [](const std::string& p, Hook&) { Erzeugen(p, Mit_Fehler(Mit_Zeilen(Fix_Webs(), 1), V("L5", "warm"))); },
         {"Excel-Berechnung wurde wegen fehlerhafter", "Excel calculation was stopped"}},
        {"steady_not_saved", 1,
         [](const std::string& p, Hook& hook) {
             Erzeugen(p, Mit_Zeilen(Fix_Webs(), 2));
             ohne_ordner(p, hook);
         },
         {"Excel-Berechnung wurde abgebrochen:", "Excel calculation was stopped:"}},
        {"transient_no_workbook", 2, kein_zip, {"Excel-Berechnung wurde abgebrochen:", "Excel calculation was stopped:"}},
        {"transient_refused_row", 2,
         [](const std::string& p, Hook&) { Erzeugen(p, Mit_Fehler(Transient_Zeilen(2), V("D5", 250))); },
         {"Excel-Berechnung wurde wegen fehlerhafter", "Excel calculation was stopped"}},
        {"transient_not_saved", 2,
         [](const std::string& p, Hook& hook) {
             Erzeugen(p, Transient_Zeilen(2));
             ohne_ordner(p, hook);
         },
         {"Excel-Berechnung wurde abgebrochen:", "Excel calculation was stopped:"}},
        {"transient_stopped_by_the_user", 2,
         [](const std::string& p, Hook& hook) {
             Erzeugen(p, Transient_Zeilen(30));
             hook = [] {
                 if (Excel_Datenzeile >= 10) ui::Default<frm_excel_IO>().Command3.UserClick();
             };
         },
         {"Excel-Berechnung wurde vom Benutzer abgebrochen.", "Excel calculation was stopped by the user."}},
    };
    return s;
}

// The state a run of the stop's batch starts from, in a language.
inline void Stopp_Lauf_vorbereiten(const Stopp& s, int16_t sprache) {
    LangId = sprache;
    Excel_Berechnungsart = s.art;
    if (s.art == 2) {
        Tb601ReferenceMasses();
        Excel_Zelle_Array_Schreiben_Merker = 1;
    }
    Excel_geschlossen_Merker = 0;
    Excel_Abbruch_Merker = 0;
    Excel_Datenzeile = 0;
}

// A workbook in a folder of its own, with a name as long as real ones are.
inline std::string Stopp_Mappe(const std::filesystem::path& ordner) {
    std::filesystem::create_directories(ordner);
    return (ordner / "mappe_mit_einem_recht_langen_namen_wie_sie_vorkommen.xlsx").string();
}

}  // namespace excel_test
