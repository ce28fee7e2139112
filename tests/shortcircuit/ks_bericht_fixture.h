#pragma once
// A finished thermal check in KS_Eingabe and KS_Ergebnis, a recording printer and the
// helpers to find the report's items on a recorded page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/mod01.h"
#include "platform/draw/recording_surface.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "platform/vb/vb.h"
#include "printing/drucker.h"
#include "printing/druckausgabe.h"
#include "printing/lange_texte.h"
#include "shortcircuit/ks_bericht.h"
#include "shortcircuit/ks_form10b.h"
#include "shortcircuit/ks_records.h"

class KsBericht : public ::testing::Test {
protected:
    sys::RecordingUi ui;
    draw::RecordingSurface drucker = draw::RecordingSurface::Printer();

    void SetUp() override {
        ui::ResetDefaults();
        druck::Drucker_ersetzen(&drucker);
        vb::SetDecimalSeparatorForTest(',');
        LangId = 1;
        LangId_print = 1;
        Vollbildmodus = 0;
        Programmname = "KYT Kurzschluss";
        KS_Eingabe = KsInput{};
        KS_Ergebnis = KsResult{};
        Blanker_Leiter_berechnet();
    }
    void TearDown() override {
        ui::ResetDefaults();
        druck::Drucker_ersetzen(nullptr);
        vb::SetDecimalSeparatorForTest(0);
        vb::SetClockForTest(nullptr);  // a test that set the clock and failed early
    }

    // A bare copper conductor, no current-limiting devices, three flows.
    static void Blanker_Leiter_berechnet() {
        KsInput& e = KS_Eingabe;
        e.Projekt = "  UW Nord ";
        e.Datum = "13.12.2026";
        e.Bearbeiter = " A. Muster";
        e.Abteilung = "Netze ";
        e.Frequenz = 50;
        e.Strombegrenzschalter = 1;
        e.generatornah = 1;
        e.IK2 = 20;
        e.IK = 10;
        e.Kappa = 1.8;
        e.Anzahl_KS_fluesse = 3;
        e.TK1 = 0.125;
        e.TK2 = 1;
        e.TK3 = 0.25;
        e.Tkr = 1;
        e.Leiter_Bmittel = 1;
        e.theta_b = 80;
        e.theta_e = 200;
        e.Werkstoff = "Cu";
        e.Norm = "DIN 48201";
        e.Nennquerschnitt = "240";
        e.Normjahr = 998;
        e.Normmonat = 3;
        e.Seilquerschnitt = 243.05;
        e.Mantelquerschnitt = 0;
        e.A_Leiter = 240;
        e.Leitermaterial = 1;
        e.waermekapaz = 390;
        e.kappa20 = 56e6;
        e.TK20 = 0.00403;
        e.Dichte_rho = 8900;
        KsResult& r = KS_Ergebnis;
        r.Faktor_m1 = 0.1;
        r.Faktor_n1 = 0.9;
        r.I_th1 = 20;
        r.Faktor_m2 = 0.05;
        r.Faktor_n2 = 0.8;
        r.I_th2 = 18.44;
        r.Faktor_m3 = 0.02;
        r.Faktor_n3 = 0.7;
        r.I_th3 = 16.97;
        r.I_th = 18.4;
        r.T_k = 1.375;
        r.k = 159;
        r.S_thr = 159;
        r.S_th = 76.67;
        r.S_thr_Tk = 135.59;
        r.Ergebnis_Leiter = 1;
    }

    // Long texts and large numbers in every field of the report, and a print date
    // (28 December 2026, 23:59) that is as wide as any.
    static void Lange_Werte() {
        KsInput& e = KS_Eingabe;
        e.Projekt = "Umspannwerk Nordhausen-Süd, Erweiterung der 380-kV-Schaltanlage um Feld 12";
        e.Datum = "Mittwoch, 23. Dezember 2026";
        e.Bearbeiter = "Dr.-Ing. Maximiliane Mustermann-Oberhausen";
        e.Abteilung = "Netzplanung Hochspannung / Primärtechnik Nord";
        e.Werkstoff = "Aluminium/Stahl (Al/St) verseilt, gefettet";
        e.Norm = "DIN EN 50182:2001-12 / IEC 61089:1991";
        e.Nennquerschnitt = "795 kcmil 26/7 ACSR";
        e.Normjahr = 2001;
        e.Normmonat = 12;
        e.Frequenz = 16.7;
        e.I_th = 12345.678;
        e.T_k = 1234.5678;
        e.generatornah = 2;
        e.IK2 = 123456.78;
        e.IK = 98765.43;
        e.Kappa = 1.95;
        e.TK1 = 123.456;
        e.TK2 = 1234.5678;
        e.TK3 = 2345.6789;
        e.Tkr = 1234.5678;
        e.Ithr = 12345.678;
        e.theta_b = 1234.5678;
        e.theta_e = 2345.6789;
        e.Seilquerschnitt = 123456.7891;
        e.Mantelquerschnitt = 98765.4321;
        e.A_Leiter = 99999.9999;
        e.Leitermaterial = 2;
        e.waermekapaz = 12345;
        e.kappa20 = 56.789e6;
        e.TK20 = 0.0040312;
        e.Dichte_rho = 123456;
        KsResult& r = KS_Ergebnis;
        r.Faktor_m1 = r.Faktor_m2 = r.Faktor_m3 = 12345.678;
        r.Faktor_n1 = r.Faktor_n2 = r.Faktor_n3 = 1234.567;
        r.I_th1 = r.I_th2 = r.I_th3 = 123456.78;
        r.I_th = 123456.78;
        r.T_k = 3703.7;
        r.k = r.S_thr = r.S_th = r.S_thr_Tk = 12345.67;
        vb::SetClockForTest([] { return vb::DateSerial(2026, 12, 28) + vb::TimeSerial(23, 59, 0); });
    }

    // The longest texts of the report's text fields: the conductor's material and
    // standard (50 characters), the project texts (100, the date 20).
    static void Lange_Texte(const lange_texte::Werte& w) {
        KsInput& e = KS_Eingabe;
        e.Werkstoff = w.bezeichnung1;
        e.Norm = w.norm;
        e.Projekt = w.projekt;
        e.Bearbeiter = w.bearbeiter;
        e.Abteilung = w.abteilung;
        e.Datum = w.datum;
    }
    // Each of them in its cell of the page: between the rules of its row, from the value's
    // left edge to the rule that ends its place; the designations whole.
    static void Lange_Texte_pruefen(const draw::Page& p, const lange_texte::Werte& w) {
        const double leiter = 11000 - 3900;
        const lange_texte::Feld felder[] = {
            {"Werkstoff", {3600, leiter, 5500, leiter + 400}, w.bezeichnung1},
            {"Norm", {7000, leiter, 10800, leiter + 400}, w.norm},
            {"Projekt", {2300, 1500, 8600, 1900}, {}},
            {"Datum", {9700, 1500, 10800, 1900}, w.datum},
            {"Bearbeiter", {2300, 1900, 5850, 2300}, {}},
            {"Abteilung", {7400, 1900, 10800, 2300}, {}},
        };
        const std::string werte[] = {w.bezeichnung1, w.norm, w.projekt, w.datum, w.bearbeiter, w.abteilung};
        for (size_t i = 0; i < std::size(felder); ++i) lange_texte::Pruefen(p, felder[i], werte[i]);
    }

    // The page of the preview window, drawn at its load (Druckziel 2).
    static const draw::Page& Vorschauseite() {
        Druckziel = 2;
        const draw::RecordingSurface& s = ui::Default<Ks_Form10b>().Picture3.Surface();
        // A picture without a page fails the test instead of crashing the run.
        static const draw::Page leer;
        if (!s.OpenJob() || s.OpenJob()->pages.empty()) {
            ADD_FAILURE() << "the preview holds no page";
            return leer;
        }
        return s.OpenJob()->pages.back();
    }
    // The page printed through the dispatcher (Druckziel 1, print kind 5).
    const draw::Page& Druckseite() {
        Druckziel = 1;
        Druckart = 5;
        KS_Bericht_anmelden();
        M_Druckausgabe();
        EXPECT_EQ(drucker.Jobs().size(), 1u);
        return drucker.Jobs().back().pages.front();
    }
    static std::vector<std::string> Texte(const draw::Page& p) { return draw::RecordingSurface::Texts(p); }
    static bool Hat(const draw::Page& p, std::string_view t) { return draw::RecordingSurface::FindText(p, t); }
    // The centre line of a text item: its top plus half its height.
    static double Mitte(const draw::Op& op) { return op.y1 + draw::Measurer().LineHeight(op.font) / 2; }
    // Every text item at this left edge and centre line.
    static std::vector<std::string> Bei(const draw::Page& p, double x, double y) {
        std::vector<std::string> t;
        for (const draw::Op& op : p.ops)
            if (op.type == draw::Op::Type::Text && op.x1 == x && std::abs(Mitte(op) - y) < 0.01) t.push_back(op.text);
        return t;
    }
    static std::string Bei1(const draw::Page& p, double x, double y) {
        const auto t = Bei(p, x, y);
        return t.size() == 1 ? t[0] : "<" + std::to_string(t.size()) + " Texte>";
    }
    // The texts that leave their places, each with the edge it crosses; empty when all
    // stay inside. A text's place ends at the first rule to its right that crosses its
    // middle (a vertical line or a box side) and at the first other text of its row to
    // its right (texts overlapping by more than half the lower one's height share a row).
    static std::vector<std::string> Ausserhalb(const draw::Page& p) {
        struct Kasten {
            double links, rechts, oben, unten;
            const std::string* text;
        };
        struct Senkrechte {
            double x, oben, unten;
        };
        std::vector<Kasten> texte;
        std::vector<Senkrechte> linien;
        for (const draw::Op& op : p.ops) {
            if (op.type == draw::Op::Type::Text && !op.text.empty()) {
                texte.push_back({op.x1, op.x1 + draw::Measurer().Width(op.font, op.text), op.y1,
                                 op.y1 + draw::Measurer().LineHeight(op.font), &op.text});
            } else if (op.type == draw::Op::Type::Line && op.x1 == op.x2) {
                linien.push_back({op.x1, std::min(op.y1, op.y2), std::max(op.y1, op.y2)});
            } else if (op.type == draw::Op::Type::Box || op.type == draw::Op::Type::BoxFill) {
                for (double x : {op.x1, op.x2}) linien.push_back({x, std::min(op.y1, op.y2), std::max(op.y1, op.y2)});
            }
        }
        std::vector<std::string> fehler;
        for (const Kasten& t : texte) {
            const double mitte = (t.oben + t.unten) / 2;
            double grenze = 1e9;
            for (const Senkrechte& l : linien)
                if (l.x > t.links && l.oben <= mitte && mitte <= l.unten) grenze = std::min(grenze, l.x);
            for (const Kasten& a : texte) {
                const double gemeinsam = std::min(t.unten, a.unten) - std::max(t.oben, a.oben);
                const double halbe = std::min(t.unten - t.oben, a.unten - a.oben) / 2;
                if (&a != &t && a.links > t.links && gemeinsam > halbe) grenze = std::min(grenze, a.links);
            }
            if (t.rechts > grenze)
                fehler.push_back("\"" + *t.text + "\" from " + std::to_string(t.links) + " to " +
                                 std::to_string(t.rechts) + " crosses " + std::to_string(grenze));
        }
        return fehler;
    }

    // The boxes drawn with pen width 3, as (top, bottom) pairs.
    static std::vector<std::pair<double, double>> Kaesten(const draw::Page& p) {
        std::vector<std::pair<double, double>> k;
        for (const draw::Op& op : p.ops)
            if (op.type == draw::Op::Type::Box && op.drawWidth == 3) k.push_back({op.y1, op.y2});
        return k;
    }
};
