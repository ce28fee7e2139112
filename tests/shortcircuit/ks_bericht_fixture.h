#pragma once
// A finished thermal check in KS_Eingabe and KS_Ergebnis, a recording printer and the
// helpers to find the report's items on a recorded page.
#include <gtest/gtest.h>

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
    // The boxes drawn with pen width 3, as (top, bottom) pairs.
    static std::vector<std::pair<double, double>> Kaesten(const draw::Page& p) {
        std::vector<std::pair<double, double>> k;
        for (const draw::Op& op : p.ops)
            if (op.type == draw::Op::Type::Box && op.drawWidth == 3) k.push_back({op.y1, op.y2});
        return k;
    }
};
