#pragma once
// The landscape printouts on a recording printer: the busbar inputs of the steady
// printout tests, a transient run's stored results set by hand, and engine stand-ins
// with known results for the steady diagram.
#include <string>

#include "engines/steady/cigre601_input.h"
#include "engines/steady/tb207_module.h"
#include "engines/transient/graph_scale.h"
#include "frame/change_of_state.h"
#include "printing/querdruck.h"
#include "results/m06_treiber.h"
#include "results/m06_zustand.h"
#include "tbb_fixture.h"

class QuerformatTest : public TbbPrintTest {
public:
    void SetUp() override {
        TbbPrintTest::SetUp();
        gespeicherte_treiber = Treiber;
        Hilfslinien_Merker = vbFalse;
        Anzahl_Teilleiter = 1;
        for (int k = 1; k <= 6; ++k) Zustand(k, 0, 0, 0, 0, 0);
        Druckart = 4;
    }
    void TearDown() override {
        Treiber = gespeicherte_treiber;
        for (int16_t art : {2, 3, 4}) Druckroutine_anmelden(art, nullptr);
        TbbPrintTest::TearDown();
    }

    static void Transient(int methode /* 207, 601, 0 busbar */) {
        rechnung_cigre601_merker = rechnung_cigre207_merker = rechnung_TBB_merker = 0;
        rechnung_webs_merker = rechnung_kirn_merker = 0;
        if (methode == 207) rechnung_cigre207_merker = 1;
        else if (methode == 601) rechnung_cigre601_merker = 1;
        else rechnung_TBB_merker = 1;
    }

    // Change of state k as the transient run leaves it: the record and the variables.
    static void Zustand(int k, int16_t merker, double strom, double temp, int16_t min, int16_t sec) {
        ChangeOfState& z = Zustand16(k);
        z.merker = merker;
        z.Strom = strom;
        z.Temp = temp;
        z.min = min;
        z.sec = sec;
        double* felder[6][4] = {{&Z1_Strom, &Z1_TEMP, &Z1_min, &Z1_sec}, {&Z2_Strom, &Z2_TEMP, &Z2_min, &Z2_sec},
                                {&Z3_Strom, &Z3_TEMP, &Z3_min, &Z3_sec}, {&Z4_Strom, &Z4_TEMP, &Z4_min, &Z4_sec},
                                {&Z5_Strom, &Z5_TEMP, &Z5_min, &Z5_sec}, {&Z6_Strom, &Z6_TEMP, &Z6_min, &Z6_sec}};
        *felder[k - 1][0] = strom;
        *felder[k - 1][1] = temp;
        *felder[k - 1][2] = min;
        *felder[k - 1][3] = sec;
    }

    // The single page printed.
    draw::Page Seite() const {
        const auto s = Seiten();
        EXPECT_EQ(s.size(), 1u);
        return s.empty() ? draw::Page{} : s[0];
    }

    // The text right-aligned on x and vertically centred on y, or "<none>".
    static std::string RechtsAn(const draw::Page& p, double x, double y_mitte) {
        for (const draw::Op& op : p.ops) {
            if (op.type != draw::Op::Type::Text) continue;
            const double breite = draw::Measurer().Width(op.font, op.text);
            const double hoehe = draw::Measurer().LineHeight(op.font);
            if (std::abs(op.x1 + breite - x) < 0.5 && std::abs(op.y1 + hoehe / 2 - y_mitte) < 0.5) return op.text;
        }
        return "<none>";
    }
    // The text centred on x with its top at y, or "<none>".
    static std::string MitteObenAn(const draw::Page& p, double x, double y_oben) {
        for (const draw::Op& op : p.ops) {
            if (op.type != draw::Op::Type::Text) continue;
            const double breite = draw::Measurer().Width(op.font, op.text);
            if (std::abs(op.x1 + breite / 2 - x) < 0.5 && std::abs(op.y1 - y_oben) < 0.5) return op.text;
        }
        return "<none>";
    }
    static int Anzahl(const draw::Page& p, draw::Op::Type typ) {
        int n = 0;
        for (const draw::Op& op : p.ops) n += op.type == typ;
        return n;
    }

    Stationaere_Treiber gespeicherte_treiber{};
};
