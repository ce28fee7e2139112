#pragma once
// A tubular busbar of 100 mm with a 10 mm wall as the input window leaves it for a
// steady printout, a recording printer and a recording dialog service.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "platform/draw/recording_surface.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"
#include "printing/druckausgabe.h"
#include "printing/drucker.h"

class TbbPrintTest : public ::testing::Test {
public:
    void SetUp() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest('.');
        druck::Drucker_ersetzen(&drucker);
        Berechnungsmodus = 1;
        LangId = 1;
        LangId_print = 1;
        Waermebilanz_anzeigen = vbFalse;
        Programmtitel = "KYT";
        Versionstext = "V 1.0";
        Projekt = "  Umspannwerk Nord ";
        Datum = " 13.12.2026";
        Bearbeiter = " A. Muster ";
        Abteilung = "Netzplanung  ";

        rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_webs_merker = rechnung_kirn_merker = 0;
        rechnung_TBB_merker = 1;
        Umgebungstemperatur = 35;
        Bodentemp = 35;
        Windgeschwindigkeit = 0.6;
        Winkel_S_S = -90;
        Winkel_W_S = 0;
        Winkel_Wind_Leiter = 90;
        Hoehe_ueber_NN = 300;
        Globalstrahlung = 900;
        Erdbeschleunigung = 9.80665;
        Netzfrequenz = 50;
        Emissionsverhaeltnis = 0.5;
        Absorptionsverhaeltnis = 0.5;
        conductor_type = 3;
        conductor_shape = 2;
        Bezeichnung1 = " Rohr 100x10 ";
        Bezeichnung2 = "-";
        Norm = "DIN 43670";
        Normjahr = 1975;
        Normmonat = 7;
        Seilquerschnitt = 2827.4;
        Seildurchmesser = 100;
        DrahtdurchmesserLeiter = 10;
        Dichte_Leiterwerkstoff1 = 2700;
        c_leiter20 = 897;
        beta_leiter20 = 0.38;
        DC_Resist_Leiter = 29;
        T_Koeff_DC_Resist_Leiter_linear = 4.03;
        Dauerstrombelastbarkeit = 2500;
        Seiltemperatur_max = 65;
        Anzahl_Teilleiter = 1;
        Umgebungstemperaturmerker = 0;
        Tabelle_Strom_Merker = vbFalse;
        Tabelle_Temp_Merker = vbFalse;
        ST_CigreTB207_Fehlertext.clear();
        Druckziel = 1;
        Druckvorschau = 2;
        Druckart = 1;
        drucker.Orientation = draw::vbPRORPortrait;
        TemperaturGegeben(80);
    }

    void TearDown() override {
        druck::Drucker_ersetzen(nullptr);
        vb::SetDecimalSeparatorForTest(0);
        vb::SetDateSeparatorForTest(0);
        vb::SetTimeSeparatorForTest(0);
        vb::SetClockForTest(nullptr);
        ui::ResetDefaults();
    }

    // The clock the printouts read: 4 March 2026, 05:06:07, with "." and ":" as the
    // locale's separators, so that the printed date shows its day before its month.
    static void Uhr_stellen() {
        vb::SetClockForTest([] { return vb::DateSerial(2026, 3, 4) + vb::TimeSerial(5, 6, 7); });
        vb::SetDateSeparatorForTest('.');
        vb::SetTimeSeparatorForTest(':');
    }

    // Conductor temperature given, current sought (the result the input window stored).
    static void TemperaturGegeben(double T, double I_ergebnis = 2345.4) {
        Leitertemp_Merker = vbTrue;
        Stromstaerke_Merker = vbFalse;
        Stromstaerkebuendel_Merker = vbFalse;
        Leitertemp = T;
        Stromstaerke = "";
        Zustand0_Strom = I_ergebnis;
        Zustand0_Temp = T;
    }
    // Current per sub-conductor given, temperature sought.
    static void StromGegeben(const std::string& I, double T_ergebnis = 85.26, bool buendel = false) {
        Leitertemp_Merker = vbFalse;
        Stromstaerke_Merker = vbTrue;
        Stromstaerkebuendel_Merker = buendel ? vbTrue : vbFalse;
        Stromstaerke = I;
        Zustand0_Temp = T_ergebnis;
        Zustand0_Strom = vb::CDbl(I);
    }
    // The current table over conductor temperatures, with these wind speeds.
    static void Stromtabelle(double von, double bis, double schritt, std::vector<double> winde) {
        Tabelle_Strom_Merker = vbTrue;
        Tabelle_Temp_Merker = vbFalse;
        Temp_min = von;
        Temp_max = bis;
        Schrittweite_Temp = schritt;
        Winde(winde);
    }
    // The temperature table over bundle currents.
    static void Temperaturtabelle(double von, double bis, double schritt, std::vector<double> winde) {
        Tabelle_Strom_Merker = vbFalse;
        Tabelle_Temp_Merker = vbTrue;
        Strom_min = von;
        Strom_max = bis;
        Schrittweite_Strom = schritt;
        Winde(winde);
    }
    static void Winde(const std::vector<double>& winde) {
        for (int i = 0; i <= 10; ++i) Windgeschwindigkeiten(i) = 0;
        for (size_t i = 0; i < winde.size(); ++i) Windgeschwindigkeiten(static_cast<int>(i)) = winde[i];
        Windgeschwindigkeiten_letzter_Index = static_cast<int16_t>(winde.size()) - 1;
    }

    // Pages printed so far: one job each.
    std::vector<draw::Page> Seiten() const {
        std::vector<draw::Page> out;
        for (const draw::Job& j : drucker.Jobs())
            for (const draw::Page& p : j.pages) out.push_back(p);
        return out;
    }

    // The text operation at this place (left edge x, vertical centre y), or nullptr.
    static const draw::Op* TextBei(const draw::Page& p, double x, double y_mitte) {
        for (const draw::Op& op : p.ops) {
            if (op.type != draw::Op::Type::Text) continue;
            const double hoehe = draw::Measurer().LineHeight(op.font);
            if (std::abs(op.x1 - x) < 0.5 && std::abs(op.y1 + hoehe / 2 - y_mitte) < 0.5) return &op;
        }
        return nullptr;
    }
    // The text operation centred on x and on y, or nullptr.
    static const draw::Op* ZentriertBei(const draw::Page& p, double x, double y_mitte) {
        for (const draw::Op& op : p.ops) {
            if (op.type != draw::Op::Type::Text) continue;
            const double breite = draw::Measurer().Width(op.font, op.text);
            const double hoehe = draw::Measurer().LineHeight(op.font);
            if (std::abs(op.x1 + breite / 2 - x) < 0.5 && std::abs(op.y1 + hoehe / 2 - y_mitte) < 0.5) return &op;
        }
        return nullptr;
    }
    static std::string ZentriertAn(const draw::Page& p, double x, double y_mitte) {
        const draw::Op* op = ZentriertBei(p, x, y_mitte);
        return op ? op->text : "<none>";
    }
    // The text with its top at y (left edge x).
    // The text with its top at y (left edge x); the last one drawn there.
    static std::string ObenAn(const draw::Page& p, double x, double y_oben) {
        std::string text = "<none>";
        for (const draw::Op& op : p.ops)
            if (op.type == draw::Op::Type::Text && op.x1 == x && op.y1 == y_oben) text = op.text;
        return text;
    }
    static std::string TextAn(const draw::Page& p, double x, double y_mitte) {
        const draw::Op* op = TextBei(p, x, y_mitte);
        return op ? op->text : "<none>";
    }
    // Whether a line or box with these corners was drawn, with this width.
    static bool Strich(const draw::Page& p, double x1, double y1, double x2, double y2, bool box, int breite) {
        for (const draw::Op& op : p.ops) {
            const bool art = box ? op.type == draw::Op::Type::Box : op.type == draw::Op::Type::Line;
            if (art && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.drawWidth == breite) return true;
        }
        return false;
    }

    draw::RecordingSurface drucker{draw::kA4WidthTwips, draw::kA4HeightTwips, true};
    sys::RecordingUi dialoge;
};
