// Texts of the steady diagram's set-up and the curve colours, as data.
#include "results/s11_graph_steady.h"

const std::array<Diagrammtext, 8> Buendeltexte{{
    {"Einzel-Leiter", "single conductor"},
    {"Doppel-Leiter", "2-conductor-bundle"},
    {"3er-Leiter", "3-conductor-bundle"},
    {"4er-Leiter", "4-conductor-bundle"},
    {"5er-Leiter", "5-conductor-bundle"},
    {"6er-Leiter", "6-conductor-bundle"},
    {"7er-Leiter", "7-conductor-bundle"},
    {"8er-Leiter", "8-conductor-bundle"},
}};

// These lines follow the method's first line in a Cigre no-result message.
const std::array<Diagrammtext, 3> Kein_Ergebnis_Zeilen{{
    {"ergab kein brauchbares Ergebnis!", "did not lead to a result!"},
    {"Bitte überprüfen Sie ihre Eingabedaten auf Plausibilität", "Please check your input data "},
    {"und Realitätsnähe !", "if they are in range of reality !"},
}};

// Entry 0 is the message's first line and is passed apart from the other two, which follow it.
const std::array<Diagrammtext, 3> Bereich_ungueltig_Zeilen{{
    {"Der Wertebereich des Diagramms kann nicht bestimmt werden:", "The range of the diagram cannot be determined:"},
    {"an einem Ende des Bereiches wurde kein Ergebnis gefunden.", "no result was found at one end of the range."},
    {"Bitte überprüfen Sie ihre Eingabedaten !", "Please check your input data !"},
}};

// Keys are matched against the curve key to set Picture1's fore colour. An unknown key leaves the
// colour unchanged and, in Verfahren_von, draws no curve.
const std::array<Kurvenverfahren, 4> Kurvenverfahren_Tabelle{{
    {"cigre207", 0xC0C0C0},
    {"cigre601", 0xFF8080},
    {"webs", 0xC000},
    {"kirn", 0x40C0},
}};
