// Every warning that may end the program while a calculation runs has the button that
// goes on as its default: Enter, pressed through a row of such boxes, never ends the
// program and loses the session's input.
#include <functional>
#include <string>

#include "engines/steady/cigre601_procedures.h"
#include "engines/steady/tb207_module.h"
#include "frame/mod01.h"
#include "webs_kirn_fixture.h"

namespace {

struct Warnung {
    const char* name;
    std::function<void()> rechnen;  // a calculation that raises the warning once
    int weiter;                     // the answer that goes on
};

void Tb601(double V, double Ts, double D, double d, int16_t type) {
    double delta = 90, Ta = 35, H = 0, g = 9.80665;
    int16_t shape = 1;
    ST_F03_CigreTB601_PC_steady(V, delta, Ts, Ta, H, D, d, g, type, shape);
}

const std::vector<Warnung>& Warnungen() {
    static const std::vector<Warnung> w = {
        {"TB 207 Reynolds", [] { ST_F03_CigreTB207_PC_steady(12, 90, -100, 20, 0, 0.040, 0.003, 9.80665); },
         sys::vbNo},
        {"TB 207 Prandtl x Grashof", [] { ST_F03_CigreTB207_PC_steady(0.3, 90, 500, 20, 0, 0.065, 0.004, 9.80665); },
         sys::vbNo},
        {"TB 601 Reynolds 50000, stranded", [] { Tb601(35, 70, 0.0306, 0.0034, 2); }, sys::vbNo},
        {"TB 601 Reynolds 50000, smooth", [] { Tb601(35, 70, 0.0306, 0.0020, 2); }, sys::vbNo},
        {"TB 601 Reynolds 200000", [] { Tb601(120, 90, 0.05, 0.0034, 3); }, sys::vbNo},
        {"TB 601 Prandtl x Grashof", [] { Tb601(0, 400, 10.0, 0.0034, 2); }, sys::vbNo},
        // Asks whether to go on: No ends the program, so Yes stays the default.
        {"Webs Grashof",
         [] {
             Seildurchmesser = 200;
             Windgeschwindigkeit = 0;
             Leitertemp = 100;
             Grashof_Antwort = 0;
             S1_Rechnung_strom_webs();
         },
         sys::vbYes},
    };
    return w;
}

using CalculationWarnings = WebsKirnTest;

TEST_F(CalculationWarnings, EnterOnEveryWarningGoesOnAndNeverEndsTheProgram) {
    // Enter: the default button's answer.
    ui.onMessage = [this](const sys::RecordingUi::Message& m) { ui.replies.push_back(m.defaultAnswer()); };
    for (int16_t sprache : {1, 2}) {
        for (const Warnung& w : Warnungen()) {
            SCOPED_TRACE(std::string(w.name) + ", LangId " + std::to_string(sprache));
            WebsKirnReferenceConductor();
            Berechnungsmodus = 1;
            LangId = sprache;
            ui.messages.clear();
            EXPECT_NO_THROW(w.rechnen());
            ASSERT_EQ(ui.messages.size(), 1u);
            const auto& m = ui.messages[0];
            EXPECT_EQ(m.buttons(), sys::vbYesNo);
            EXPECT_EQ(m.icon(), sys::vbExclamation);
            EXPECT_EQ(m.defaultAnswer(), w.weiter);
            EXPECT_EQ(m.answer, w.weiter);
            EXPECT_FALSE(ui.ended);
        }
    }
}

// Enter gives the answer of the button the style names, the first one where it names none
// (as the Exit menus' own question, whose default stays Yes).
TEST_F(CalculationWarnings, TheDefaultButtonIsTheOneTheStyleNames) {
    struct Fall {
        int style, antwort;
    };
    for (const Fall f : {Fall{sys::vbYesNo, sys::vbYes}, Fall{sys::vbYesNo + sys::vbDefaultButton2, sys::vbNo},
                         Fall{sys::vbYesNoCancel + sys::vbDefaultButton3, sys::vbCancel},
                         Fall{sys::vbOKOnly + sys::vbDefaultButton2, sys::vbOK},
                         Fall{sys::vbAbortRetryIgnore + sys::vbDefaultButton2, sys::vbRetry}})
        EXPECT_EQ(sys::DefaultAnswer(f.style), f.antwort) << f.style;
}

}  // namespace
