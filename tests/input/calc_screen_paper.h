#pragma once
// The result tab and the table on screen against their printout: the printer replaced by
// a recording surface, the printed table's cells read back by their place on the page.
//
// The case: the demo conductor Al/St 240/40 on a line running east, 35 °C air, 900 W/m²,
// a June noon, the wind from the north across the line (the case of
// tests/input/oracles/current_below_zero_oracle.py).
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "platform/draw/recording_surface.h"
#include "printing/drucker.h"

// The parts of a cell or a line between its slashes.
inline std::vector<std::string> Teile(const std::string& zelle) {
    std::vector<std::string> t;
    size_t a = 0;
    for (size_t b; (b = zelle.find('/', a)) != std::string::npos; a = b + 1) t.push_back(zelle.substr(a, b - a));
    t.push_back(zelle.substr(a));
    return t;
}

// A printed table cell: the texts centred in its column and row (one line or two), joined.
inline std::string Papierzelle(const draw::Page& p, int zeile, int spalte) {
    std::string text;
    for (const draw::Op& op : p.ops) {
        if (op.type != draw::Op::Type::Text) continue;
        const double x = op.x1 + draw::Measurer().Width(op.font, op.text) / 2;
        const double y = op.y1 + draw::Measurer().LineHeight(op.font) / 2;
        if (x > 2400 + 1400 * spalte && x < 3800 + 1400 * spalte && y > 2100 + 400 * zeile && y < 2500 + 400 * zeile)
            text += op.text;
    }
    return text;
}

class BildschirmUndPapier : public CalcTest {
protected:
    draw::RecordingSurface drucker{draw::kA4WidthTwips, draw::kA4HeightTwips, true};

    void SetUp() override {
        CalcTest::SetUp();
        druck::Drucker_ersetzen(&drucker);
    }
    void TearDown() override {
        druck::Drucker_ersetzen(nullptr);
        CalcTest::TearDown();
    }

    // A window loaded afresh with all four methods, the load given, n sub-conductors, the
    // line running east and the wind from the north at this speed; the clock in summer time.
    Form1& Eingegeben(Gegeben gegeben, const char* wert, int n, const char* wind) {
        ui::ResetDefaults();
        LangId = 1;
        wzsz_merker = 1;
        Form1& f = Gezeigt();
        Eingeben({Methode::TB601, Methode::TB207, Methode::Webs, Methode::Kirn}, gegeben, wert, n);
        f.SSTab1.SetTab(0);
        f.Text27.SetText("90");
        f.Text1.SetText("0");
        f.Text11.SetText(wind);
        return f;
    }

    // The table from `von` to `bis` in the list's first step (10 K or 100 A) at up to six
    // wind speeds.
    static void Tabelle_machen(Form1& f, const char* von, const char* bis, const std::vector<const char*>& winde) {
        f.Text5.SetText(von);
        f.Text6.SetText(bis);
        f.Combo1.SetListIndex(0);
        ui::TextBox* felder[] = {&f.Text8, &f.Text9, &f.Text10, &f.Text12, &f.Text13, &f.Text38};
        for (size_t k = 0; k < winde.size(); ++k) felder[k]->SetText(winde[k]);
        f.Command5.Click();
    }

    // The pages of the printout of the result and its table.
    std::vector<draw::Page> Drucken(Form1& f) {
        const size_t vorher = drucker.Jobs().size();
        Druckvorschau = 2;
        f.Befehl6.Click();
        std::vector<draw::Page> seiten;
        for (size_t j = vorher; j < drucker.Jobs().size(); ++j)
            for (const draw::Page& p : drucker.Jobs()[j].pages) seiten.push_back(p);
        return seiten;
    }

    // The line of page 1 that holds the results of the methods (it names Webs).
    static std::string Ergebniszeile(const draw::Page& seite) {
        std::string zeile;
        for (const draw::Op& op : seite.ops)
            if (op.type == draw::Op::Type::Text && op.text.find("Webs") != std::string::npos) zeile = op.text;
        return zeile;
    }
};
