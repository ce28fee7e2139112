// kyt_demo_env FOLDER: prepares a demo machine for the program in FOLDER (used as the
// common application-data folder), as the conductor-database program and an installer
// would leave it: the shared INI file, a conductor exchange file with one steel-reinforced
// aluminium conductor, the empty databases and the template workbooks of the Excel
// batches. Files that exist are left alone.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/demo_env/demo_tables.h"
#include "app/demo_env/demo_templates.h"
#include "app/seildb/core/einseil_schreiben.h"
#include "app/seildb/core/seildb_pfade.h"
#include "frame/einseil_satz.h"
#include "platform/ini/ini.h"
#include "platform/vb/vb_error.h"

namespace {

namespace fs = std::filesystem;

template <std::size_t N>
void Text(std::array<char, N>& feld, const std::string& text) {
    feld.fill(' ');  // fixed-length texts are padded with blanks
    std::memcpy(feld.data(), text.data(), std::min(N, text.size()));
}

// Al/St 240/40 (DIN 48204; 243-AL1/39-ST1A in EN 50182): 26 x 3.45 mm aluminium in two
// layers over 7 x 2.68 mm steel. Material values are the usual ones for hard-drawn
// aluminium and galvanised steel wire.
EinseilSatz Demo_Leiter() {
    EinseilSatz s;
    Text(s.Bezeichnung1, "Al/St 240/40");
    Text(s.Bezeichnung2, "243-AL1/39-ST1A");
    Text(s.Norm, "DIN 48204");
    s.Normjahr = 1984;
    s.Normmonat = 4;
    s.conductor_type = 2;   // steel-cored
    s.conductor_shape = 1;  // round wires outside
    s.Seilquerschnitt = 282.5f;
    s.Seildurchmesser = 21.9f;
    Text(s.Anmerkung, "26 x 3,45 mm Al + 7 x 2,68 mm St; 987 kg/km; Bemessungsstrom 645 A nach DIN 48204");
    s.DCR_20 = 0.1188f;
    s.GMR = 8.86f;  // 0.809 x radius, the usual ratio of a two-layer 26/7 conductor
    s.ACR_Frequenz_Qulim = 50;
    s.Dauerstrombelastbarkeit = 645;
    s.Seiltemperatur_max = 80;
    s.DrahtzahlLeiter = 26;
    s.DrahtdurchmesserLeiter = 3.45f;
    s.DrahtlagenzahlLeiter = 2;
    s.Mantelquerschnitt = 243.05f;
    s.Dichte_Leiterwerkstoff1 = 2703;
    s.c_leiter20 = 897;
    s.beta_leiter20 = 0.38;  // 10⁻³/K: 3.8·10⁻⁴ 1/K of aluminium
    s.DC_Resist_Leiter = 28.264f;
    s.T_Koeff_DC_Resist_Leiter_linear = 4.03;
    s.T_Koeff_DC_Resist_Leiter_quadrat = 8;  // 10⁻⁷/K², aluminium
    s.DrahtzahlTraeger = 7;
    s.DrahtdurchmesserTraeger = 2.68f;
    s.KerndurchmesserTraeger = 8.04f;
    s.KernquerschnittTraeger = 39.49f;
    s.Dichte_traegerwerkstoff1 = 7780;
    s.c_traeger20 = 481;
    s.beta_traeger20 = 0.1;  // 10⁻³/K: 1.0·10⁻⁴ 1/K of steel
    s.DC_Resist_traeger = 191.57f;
    s.T_Koeff_DC_Resist_traeger_linear = 4.5;
    s.T_Koeff_DC_Resist_traeger_quadrat = 0;
    return s;
}

void Ini_schreiben(const std::string& ini, const std::vector<std::array<std::string, 3>>& eintraege) {
    for (const auto& [abschnitt, schluessel, wert] : eintraege)
        if (!ini::WritePrivateProfileString(abschnitt, schluessel, wert, ini))
            throw std::runtime_error("cannot write " + ini);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kyt_demo_env COMMON_APPDATA_FOLDER\n");
        return 2;
    }
    try {
        const fs::path basis = fs::absolute(argv[1]);
        const fs::path qlim = basis / "Q-LIM V.6.1";
        const fs::path daten = basis / "KYT V.8.2";
        fs::create_directories(qlim);
        fs::create_directories(daten);

        const fs::path austausch = qlim / "einseil1.dat";
        std::string fehler;
        if (!fs::exists(austausch) && !seildb::EinseilSatz_schreiben(austausch.string(), Demo_Leiter(), &fehler))
            throw std::runtime_error("cannot write " + fehler);

        // The conductor-database program of this build lies beside this program.
        const std::string seildb_programm = seildb::Programmordner() + "/kyt_seildb";

        const fs::path ini = qlim / "vzm_8261.ini";
        if (!fs::exists(ini)) {
            Ini_schreiben(ini.string(), {
                {"Seildatei", "Seildatenbanknamepluspfad", seildb_programm},
                {"Seildatei", "Einseil1_dat", austausch.string()},
                {"WUX", "Berechnungsdaten", (daten / "kyt01.mdb").string()},
                {"WUX", "Druckvorschau", "1"},
                {"WUX", "Vollbildmodus", "2"},
                {"WUX", "worstcasedatenWUXV81", (daten / "worstcas.mdb").string()},
                {"WUX", "Standardfalldaten", (daten / "stcas.mdb").string()},
                {"WUX", "Excel_Leiterdaten_Merker", "2"},
                {"WUX", "Formel_merker", "2"},
                {"WUX", "Gravi_merker", "1"},
                {"WUX", "wi_v_wi_merker", "-1"},
                {"WUX", "Mess_merker", "0"},
                {"WUX", "wzsz_merker", "2"},
                {"WUX", "cigre_TKW_merker", "1"},
                {"WUX", "Excel_Zelle_Array_Schreiben_Merker", "2"},
                {"WUX", "Messzyklusdauer", "15"},
                {"WUX", "MUCOM", "2"},
                {"WUX", "MGCOM", "1"},
                {"Printer", "DeviceName", ""},
            });
        } else if (!fs::exists(ini::GetPrivateProfileString("Seildatei", "Seildatenbanknamepluspfad", "", ini.string()))) {
            // An environment made before the program existed names none that can start.
            Ini_schreiben(ini.string(), {{"Seildatei", "Seildatenbanknamepluspfad", seildb_programm}});
        }

        if (!fs::exists(daten / "kyt01.mdb")) demo::Datenbank_anlegen((daten / "kyt01.mdb").string(), "", {});
        if (!fs::exists(daten / "worstcas.mdb"))
            demo::Datenbank_anlegen((daten / "worstcas.mdb").string(), "worst_cases", Berechnungsdatensatz_Felder());
        if (!fs::exists(daten / "stcas.mdb"))
            demo::Datenbank_anlegen((daten / "stcas.mdb").string(), "st_cases", KS_Datensatz_Felder());
        demo::Vorlagen_kopieren(KYT_TEMPLATE_DIR, daten.string());
    } catch (const vb::VbError& e) {
        std::fprintf(stderr, "kyt_demo_env: database error %d: %s\n", e.number(), e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kyt_demo_env: %s\n", e.what());
        return 1;
    }
    return 0;
}
