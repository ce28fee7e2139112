// Texts of the steady batch's message boxes and details.
#include "excel/excel_texte.h"

#include "frame/mod01.h"
#include "platform/file/system_reason.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {
const char* const Frequenz1_de[] = {"Die Berechnungen nach Cigre TB 207 und/oder Kirn ",
                                    "können nur für Netzfrequenzen von 50 - 60 Hz durchgeführt werden.",
                                    "Bitt ändern sie den Wert der Netzfrequenz.", nullptr};
const char* const Frequenz1_en[] = {"Calculations by Cigre TB 207 or Kirn can only be carried out",
                                    "for frequencies from 50Hz - 60 Hz. ", "Please correct your input for frequency ",
                                    nullptr};
const char* const Frequenz2_de[] = {"Die Berechnung für Kreisring-Stromschienen", "kann nur für Frequenzen von: ",
                                    "von 50 Hz bis 60 Hz oder Gleichstrom 0 Hz durchgeführt werden.",
                                    "Bitte ändern sie den Wert der Netzfrequenz.", nullptr};
const char* const Frequenz2_en[] = {"Calculations for Tubular busbars can only be carried out",
                                    "for frequencies from 50Hz - 60 Hz and 0 Hz (DC). ",
                                    "Please correct your input for frequency ", nullptr};
const char* const Frequenz3_de[] = {"Die Berechnungen nach Cigre TB 601 und/oder Webs ", "können nur für Frequenzen von: ",
                                    " 1 bis 60 Hz oder Gleichstrom (0 Hz) durchgeführt werden.",
                                    "Bitte ändern sie den Wert der Netzfrequenz.", nullptr};
const char* const Frequenz3_en[] = {"Calculations by Cigre TB 601 or Webs can only be carried out",
                                    "for frequencies from 0 Hz (DC) to 60 Hz. ",
                                    "Please correct your input for frequency ", nullptr};
const char* const Strahlung_de[] = {"Maximalwert für die Globalstrahlung beträgt {max} W /qm !",
                                    "=Solarkonstante bei senkrechtem Strahleneinfall",
                                    "ohne Schwächung durch Erdatmosphäre!", nullptr};
const char* const Strahlung_en[] = {"Maximum value for solar heating is {max} W /qm !", nullptr};
const char* const Einlagen_de[] = {"Das ausgewählte Seil ist ein Verbundleiter mit EINER Lage Leitermaterial",
                                   "und einem magnetischen Kern. ",
                                   "Dies Seile sind im vorliegenden Programm von der Berechnung nach Cigre TB 601",
                                   "aufgrund ihrer großen magnetischen Verlust ausgeschlossen",
                                   "und auch nicht für hochbelastete Leitungen geeignet.",
                                   "Weitere Erläuterungen siehe Benutzerhandbuch WUX",
                                   "Bitte wählen sie ein anderes Seil oder ein anderes Berechnungsverfahren.", nullptr};
const char* const Einlagen_en[] = {"The chosen conductor ist a SINGLE layer conductor with a magentic core.",
                                   "Within this application the calculation by Cigre TB 601",
                                   "is excluded because of their big magnetic losses / transformer effects",
                                   "at high currents.This conductor are absolutely not suitable ",
                                   "for overhead lines with high ampacitiy / current densities.",
                                   "For further information see userbook KYT", "Please choose another conductor",
                                   "or another calculation method.", nullptr};
}  // namespace

const Excel_Box Excel_Box_Frequenz[3]{
    {Frequenz1_de, Frequenz1_en, "Unzulässige Eingabe", "Input incorrect !"},
    {Frequenz2_de, Frequenz2_en, "Unzulässige Eingabe", "Input incorrect !"},
    {Frequenz3_de, Frequenz3_en, "Unzulässige Eingabe", "Input incorrect !"},
};
const Excel_Box Excel_Box_Strahlung{Strahlung_de, Strahlung_en, " Fehlerhafte Eingabe", "Incorrect input value",
                                    &physikalisch::Globalstrahlung};
const Excel_Box Excel_Box_Einlagenleiter{Einlagen_de, Einlagen_en, "Seilauswahl nicht passend zur Berechnungsmethode",
                                         "Input not suitable for calculation method !"};

std::string Excel_Box_Text(const Excel_Box& box, int16_t langId) {
    std::string text;
    for (const char* const* z = langId == 1 ? box.zeilen_de : box.zeilen_en; *z; ++z)
        text += (box.bereich ? Bereichstext(*z, *box.bereich) : std::string(*z)) + vb::vbCrLf;
    // The radiation box ends with a line of its own that has no line break.
    if (&box == &Excel_Box_Strahlung)
        text += langId == 1 ? "Geben Sie bitte einen geringeren Wert ein" : "Please use a value beneath the maximum value !";
    return text;
}

void Excel_Box_zeigen(const Excel_Box& box) {
    if (LangId != 1 && LangId != 2) return;
    Eingabemeldung = Excel_Box_Text(box, LangId);
    sys::MsgBox(Eingabemeldung, sys::vbCritical, LangId == 1 ? box.titel_de : box.titel_en);
}

const char* const Excel_Zeilenkennung_Detail[2]{"Zulässige Werte: 1 = aktiviert / leer = Berechnungsende",
                                                "permissible input values: 1 = active / empty = end of calculation"};
const char* const Excel_Strom_doppelt[2][2][2]{
    {{"Es darf nur entweder die Stromstärke des Teilleiters",
      "oder die Stromstärke des gesamten Bündelleiters angegeben werden."},
     {"You have to edit exclusively the current of the single conductor", "or the current of the whole conductor bundle"}},
    {{"Es darf nur entweder die Stromstärke des Teilleiters",
      "oder die Stromstärke des gesamten Bündelleiters angegeben werden."},
     {"You should edit current of single conductor", "or current of the whole conductor bundle"}},
};
const char* const Excel_Strom_fehlt[2][2]{
    {"Es wurde für aktuelle Berechnung weder eine Teilleiter-Stromstärke", "noch eine Gesamtstromstärke angegeben."},
    {"For the momentarily calculation there isn't an input value for",
     "the current of a single conductor nor for the whole conductor bundle"},
};
const char* const Excel_Anzahl_ganzzahlig_de[2]{"Anzahl Teilleiter muß eine ganze Zahl", "von 1 bis 8 sein."};
const char* const Excel_Anzahl_ganzzahlig_en = "Number of conductors: Range is 1 to 8";

namespace {
struct Schaden_Text {
    xlsx::OpenFault art;
    const char* de;
    const char* en;
};
constexpr Schaden_Text Mappe_Schaeden[] = {
    {xlsx::OpenFault::Missing, "Die Datei wurde nicht gefunden", "The file was not found"},
    {xlsx::OpenFault::Unreadable, "Die Datei kann nicht gelesen werden", "The file cannot be read"},
    {xlsx::OpenFault::Empty, "Die Datei ist leer", "The file is empty"},
    {xlsx::OpenFault::NotZip, "Die Datei ist keine Arbeitsmappe oder sie ist beschädigt",
     "The file is no workbook or it is damaged"},
    {xlsx::OpenFault::Damaged, "Der Inhalt der Arbeitsmappe ist beschädigt", "The content of the workbook is damaged"},
    {xlsx::OpenFault::TooLarge, "Die Arbeitsmappe ist zu groß", "The workbook is too large"},
    {xlsx::OpenFault::OutOfMemory, "Der Arbeitsspeicher reicht für die Arbeitsmappe nicht aus",
     "There is not enough memory for the workbook"},
};
}  // namespace

std::string Excel_Mappe_Schaden(const xlsx::OpenError& fehler, int16_t langId) {
    std::string text = langId == 1 ? "Die Arbeitsmappe ist nicht lesbar" : "The workbook cannot be read";
    for (const Schaden_Text& s : Mappe_Schaeden)
        if (s.art == fehler.fault()) text = langId == 1 ? s.de : s.en;
    const std::string schaden = xlsx::DamageText(fehler.damage(), langId == 1);
    if (fehler.file().fault != whole_file::Fault::None) text += ": " + whole_file::Reason(fehler.file(), langId == 1);
    else if (!schaden.empty()) text += ": " + schaden;
    return text + ".";
}

std::string Excel_Speicher_Grund(const xlsx::SaveError& fehler, int16_t langId) {
    const bool deutsch = langId == 1;
    using whole_file::Fault;
    switch (fehler.fault()) {
        case xlsx::SaveFault::System: return whole_file::SystemReason(fehler.system_error(), deutsch);
        case xlsx::SaveFault::Damaged: return xlsx::DamageText(fehler.damage(), deutsch);
        case xlsx::SaveFault::ReadOnly: return whole_file::Reason({Fault::ReadOnly}, deutsch);
        case xlsx::SaveFault::NotRegular: return whole_file::Reason({Fault::NotRegular}, deutsch);
        case xlsx::SaveFault::ForeignLink:
            return whole_file::ReasonNamed({Fault::ForeignLink, 0, fehler.file().target}, deutsch);
        case xlsx::SaveFault::Refused: return whole_file::Reason(fehler.file(), deutsch);
        case xlsx::SaveFault::OutOfMemory:
            return deutsch ? "der Arbeitsspeicher reicht nicht aus" : "there is not enough memory";
    }
    return {};
}
