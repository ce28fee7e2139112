// The short-circuit report on the preview page and on the printer: texts by print
// language, the places of the blocks in every case of the check, number formats,
// the verdict words, and the print paths of the window's print button.
#include <cmath>
#include <iterator>
#include <set>

#include "printing/einpassen.h"
#include "printing/ueberschneidung.h"
#include "shortcircuit/ks_bericht_fixture.h"
#include "shortcircuit/ks_form1.h"
#include "shortcircuit/einseil_datei.h"
#include "support/temp_dir.h"

namespace {

struct Sprachfall {
    int16_t sprache;
    std::vector<std::string> texte;  // must all be on the page
};

// Texts of every block in each print language (two-line labels by their lines).
const Sprachfall kSprachen[] = {
    {1, {"Thermische Kurzschlußfestigkeit nach IEC 865", "Blatt 1/1", "Angaben zum Projekt", "Projekt:",
         "Firma/Abteilung:", "Angaben zur Berechnung", "Frequenz des Stromkreises:", "Faktor kappa:",
         "Leiterdaten", "Werkstoff:", "Querschnittsfläche:", "Temperaturkoeffizient", "(Leiter):",
         "Leitermaterial:", "Berechnungsergebnis", "Druck-Datum:", "Bearbeiter(-in):",
         "Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.2", "1. Stromfluss, Faktor m:", "Faktor k:",
         "blanker Leiter"}},
    {2, {"xxx by IEC 865", "page 1/1", "project data", "Project:", "Company/depart.:", "xxxx data",
         "frequency of the circuit:", "conductor data", "material:", "Total cross section area:", "coefficient",
         "of temperature:", "calculation result", "printout date:", "operator:", "identification:", "xxx", "xxx:"}},
    {3, {"xxx selon IEC 865", "page 1 /1", "Projet:", "xxxx du ligne", "fréquence du circuit:",
         "données du conducteur", "matériau:", "section transversale", "du câble:", "du température:",
         "résultat du calcul", "date du impression:", "opérateur:", "xxx", "xxx:"}},
    {4, {"xxxx conforme a IEC 865", "pagina 1 / 1", "Proyecto:", "datos del xxxx", "frecuencia del circuito:",
         "datos del conductor", "sección transversal", "de cable:", "de temperatura:", "resultado del cálculo",
         "fecha de imprenta:", "operador:", "xxx", "xxx:"}},
};

// German words that no other print language prints.
const char* const kNurDeutsch[] = {"Leiterdaten", "Faktor k:", "1. Stromfluss, Faktor m:", "Faktor kappa:",
                                   "blanker Leiter", "Angaben zur Berechnung"};

}  // namespace

TEST_F(KsBericht, PrintLanguagesChooseEveryBlockText) {
    for (const Sprachfall& f : kSprachen) {
        SCOPED_TRACE(f.sprache);
        ui::ResetDefaults();
        LangId_print = f.sprache;
        const draw::Page& p = Vorschauseite();
        for (const std::string& t : f.texte) EXPECT_TRUE(Hat(p, t)) << t;
        // Values, units, symbol labels and the verdict are the same in every language.
        for (const char* t : {"Der Leiter ist thermisch kurzschlußfest !", "Kupfer", "S_thr:", "I_th1:", "A/qmm",
                              "ja", "qmm", "KYT Kurzschluss", "UW Nord"})
            EXPECT_TRUE(Hat(p, t)) << t;
        if (f.sprache != 1)
            for (const char* t : kNurDeutsch) EXPECT_FALSE(Hat(p, t)) << t;
    }
}

namespace {

// Every label of the report in its four print languages (German, English, French,
// Spanish), a two-line label by its lines. Labels with German words print "xxx" or
// "xxx:" outside German; symbols and units are the same in every language.
struct Labeltext {
    const char* texte[4];
};
#define XXX(de) {{de, "xxx:", "xxx:", "xxx:"}}
#define GLEICH(t) {{t, t, t, t}}
// Printed in every case of the check.
const Labeltext kAlleLabels[] = {
    {{"Thermische Kurzschlußfestigkeit nach IEC 865", "xxx by IEC 865", "xxx selon IEC 865", "xxxx conforme a IEC 865"}},
    {{"Blatt 1/1", "page 1/1", "page 1 /1", "pagina 1 / 1"}},
    {{"Angaben zum Projekt", "project data", "project data", "project data"}},
    {{"Projekt:", "Project:", "Projet:", "Proyecto:"}},
    {{"Datum:", "date:", "date:", "fecha:"}},
    {{"Bearbeiter:", "operator:", "opérateur:", "operador:"}},
    {{"Firma/Abteilung:", "Company/depart.:", "Company/depart.:", "Company/depart.:"}},
    {{"Angaben zur Berechnung", "xxxx data", "xxxx du ligne", "datos del xxxx"}},
    {{"Frequenz des Stromkreises:", "frequency of the circuit:", "fréquence du circuit:", "frecuencia del circuito:"}},
    XXX("Strombegrenzende Schaltgeräte:"),
    XXX("blanker Leiter / elektrisches Betriebsmittel:"),
    XXX("Bemessungs-Kurzzeit T_kr:"),
    {{"Berechnungsergebnis", "calculation result", "résultat du calcul", "resultado del cálculo"}},
    {{"Druck-Datum:", "printout date:", "date du impression:", "fecha de imprenta:"}},
    {{"Bearbeiter(-in):", "operator:", "opérateur:", "operador:"}},
};
// A bare conductor without current-limiting devices, three current flows and a covering
// cross section: the input rows of the calculated current, the conductor data and the
// tables A and B.
const Labeltext kLeiterLabels[] = {
    XXX("Kurzschluß generatornah / generatorfern:"),
    XXX("Faktor kappa:"),
    XXX("Anfangskurzschlußwechselstrom Ik'':"),
    XXX("Dauerkurzschlußwechselstrom Ik:"),
    XXX("Anzahl der Kurzschlußstromflüsse:"),
    XXX("Dauer des 1. Stromflusses T_k1:"),
    XXX("Dauer des 2. Stromflusses T_k2:"),
    XXX("Dauer des 3. Stromflusses T_k3:"),
    XXX("blanker Leiter"),  // the value of the kind's row
    XXX("Temperatur bei Kurzschlußbeginn theta_b:"),
    XXX("-bei Kurzschlußende theta_e:"),
    {{"Leiterdaten", "conductor data", "données du conducteur", "datos del conductor"}},
    {{"Werkstoff:", "material:", "matériau:", "material:"}},
    {{"Norm:", "standards:", "normes:", "standard:"}},
    {{"Nennquerschnitt:", "identification:", "identification:", "identificación:"}},
    {{"gültig ab (Jahr):", "valid since (year):", "valide depuis (année):", "válido desde (año):"}},
    {{"Monat:", "month:", "mois:", "mes:"}},
    {{"Querschnittsfläche:", "Total cross section area:", "section transversale", "sección transversal"}},
    {{"", "", "du câble:", "de cable:"}},
    {{"Mantelquerschnitt:", "covering cross section:", "section de", "sección transversal"}},
    {{"", "", "l'enveloppe:", "de camisa:"}},
    {{"Leitermaterialquerschnitt:", "conductor diameter:", "diamètre du conducteur:", "diámetro del conductor:"}},
    XXX("Leitermaterial:"),
    {{"spez. Wärmekapazität:", "spec. capacity of heat:", "capacité de chaleur:", "esp. capacidad del calor:"}},
    {{"spez. Leitfähigkeit (20°C):", "conductivity at 20°C:", "conductibilité à 20°C:", "conductividad con 20°C:"}},
    {{"Temperaturkoeffizient", "coefficient", "coefficient", "coeficiente"}},
    {{"(Leiter):", "of temperature:", "du température:", "de temperatura:"}},
    {{"Dichte:", "density:", "densité:", "densidad:"}},
    {{"Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.2", "xxx", "xxx", "xxx"}},
    XXX("1. Stromfluss, Faktor m:"),
    XXX("2. Stromfluss, Faktor m:"),
    XXX("3. Stromfluss, Faktor m:"),
    XXX("Faktor n:"), XXX("Faktor n:"), XXX("Faktor n:"),  // one in each flow row
    GLEICH("I_th1:"), GLEICH("I_th2:"), GLEICH("I_th3:"),
    XXX("thermisch gleichwertiger Kurzzeitstrom I_th:"),
    XXX("Kurzschlußstromdauer T_k:"),
    {{"Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.2", "xxx", "xxx", "xxx"}},
    XXX("Faktor k:"),
    GLEICH("S_thr:"), GLEICH("S_th:"), GLEICH("S_thr * SQR(T_kr/ T_k):"), GLEICH("S_th <= S_thr *SQR(T_kr/ T_k):"),
};
// Equipment with current-limiting devices and T_k beyond T_kr: its input rows and table C.
const Labeltext kBetriebsmittelLabels[] = {
    XXX("therm. gleichwertiger Kurzschlußstrom I_th:"),
    XXX("Dauer des Kurzschlußstromes T_k:"),
    XXX("elektrisches Betriebsmittel"),  // the value of the kind's row
    XXX("Bemessungs-Kurzzeitstrom I_thr:"),
    {{"Zwischenergebnisse nach EN 60865-1 ; Abschnitt 3.2.4.1", "xxx", "xxx", "xxx"}},
    GLEICH("T_k <= T_kr:"), GLEICH("I_thr * SQR(T_kr / T_k):"), GLEICH("I_th <= I_thr * SQR(T_kr / T_k):"),
};
#undef XXX
#undef GLEICH

// The texts of a page less one of each label (a label printed twice is listed twice);
// what remains are the values and units, which are the same in every language.
std::multiset<std::string> Ohne_Labels(const draw::Page& p, const std::vector<std::string>& labels) {
    std::multiset<std::string> rest;
    for (const std::string& t : draw::RecordingSurface::Texts(p)) rest.insert(t);
    for (const std::string& l : labels) {
        const auto it = rest.find(l);
        EXPECT_NE(it, rest.end()) << "missing: " << l;
        if (it != rest.end()) rest.erase(it);
    }
    return rest;
}

}  // namespace

TEST_F(KsBericht, EveryLabelInEachOfTheFourPrintLanguages) {
    vb::SetClockForTest([] { return vb::DateSerial(2026, 3, 4) + vb::TimeSerial(5, 6, 7); });
    struct Fall {
        const char* name;
        int16_t leiter, begrenzt;
        const Labeltext* eigene;
        size_t anzahl;
    } const faelle[] = {
        {"bare conductor", 1, 1, kLeiterLabels, std::size(kLeiterLabels)},
        {"equipment", 2, 2, kBetriebsmittelLabels, std::size(kBetriebsmittelLabels)},
    };
    for (const Fall& f : faelle) {
        std::multiset<std::string> deutsch_rest;
        for (int16_t sprache = 1; sprache <= 4; ++sprache) {
            SCOPED_TRACE(std::string(f.name) + ", print language " + std::to_string(sprache));
            ui::ResetDefaults();
            KS_Eingabe.Leiter_Bmittel = f.leiter;
            KS_Eingabe.Strombegrenzschalter = f.begrenzt;
            KS_Eingabe.Mantelquerschnitt = 12.5;
            KS_Ergebnis.T_k = 4;  // beyond T_kr = 1: the second row of table C
            LangId_print = sprache;
            std::vector<std::string> labels;
            for (const Labeltext& l : kAlleLabels) labels.push_back(l.texte[sprache - 1]);
            for (size_t i = 0; i < f.anzahl; ++i)
                if (*f.eigene[i].texte[sprache - 1]) labels.push_back(f.eigene[i].texte[sprache - 1]);
            const std::multiset<std::string> rest = Ohne_Labels(Vorschauseite(), labels);
            // Nothing else differs from German: no label of the page is left out of the tables.
            if (sprache == 1) deutsch_rest = rest;
            else EXPECT_EQ(rest, deutsch_rest);
        }
    }
    vb::SetClockForTest(nullptr);
}

TEST_F(KsBericht, BlocksLieWhereTheCaseOfTheCheckPutsThem) {
    using Baender = std::vector<std::pair<double, double>>;
    const Baender kopf{{450, 900}, {1100, 2300}, {2500, 6500}};
    struct Fall {
        int16_t leiter, begrenzt;
        Baender mitte;  // conductor data, result box, intermediate tables
    } const faelle[] = {
        {1, 1, {{6700, 9900}, {10100, 11000}, {11200, 13200}, {13400, 14600}}},
        {1, 2, {{6700, 9900}, {10100, 11000}, {11300, 12500}}},
        {2, 1, {{6700, 7600}, {7800, 9800}, {10000, 11200}}},
        {2, 2, {{6700, 7600}, {7800, 9000}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.leiter) + "/" + std::to_string(f.begrenzt));
        ui::ResetDefaults();
        KS_Eingabe.Leiter_Bmittel = f.leiter;
        KS_Eingabe.Strombegrenzschalter = f.begrenzt;
        Baender soll = kopf;
        soll.insert(soll.end(), f.mitte.begin(), f.mitte.end());
        soll.push_back({14800, 15200});
        EXPECT_EQ(Kaesten(Vorschauseite()), soll);
        EXPECT_EQ(Druck_X, 0);
        EXPECT_EQ(Druck_Y, 0);
    }
}

TEST_F(KsBericht, InputAndConductorValuesUseTheirPatterns) {
    KS_Eingabe.Abteilung = "";
    const draw::Page& p = Vorschauseite();
    struct Wert {
        double x, y;
        const char* text;
    } const werte[] = {
        {5200, 3100, "50"},      {9600, 3100, "nein"},   {5200, 3900, "-nah"},   {9600, 3900, "1,80"},
        {5200, 4300, "20,00"},   {9600, 4300, "10,00"},  {5200, 4700, "3"},      {9600, 4700, "0,125"},
        {5200, 5100, "1"},       {9600, 5100, "0,25"},   {5200, 5500, "blanker Leiter"}, {5200, 5900, "1"},
        {5200, 6300, "80"},      {9600, 6300, "200"},    {2300, 1750, "UW Nord"}, {2300, 2150, "A. Muster"},
        // Conductor data, origin -3900.
        {3600, 7350, "Cu"},      {7000, 7350, "DIN 48201"}, {3600, 7750, "240"}, {8100, 7750, "0998"},
        {10200, 7750, "03"},     {3600, 8150, "243,05"}, {3600, 8550, "240,0"},  {3600, 8950, "Kupfer"},
        {3600, 9350, "390"},     {3600, 9750, "56,0"},   {8600, 9350, "0,00403"}, {8600, 9750, "8900"},
        // Intermediate results, tables A (origin 600) and B (origin 2800).
        {4000, 11850, "0,1"},    {6800, 11850, "0,9"},   {9600, 11850, "20,0"},  {9600, 12250, "18,44"},
        {6800, 12650, "0,7"},    {5400, 13050, "18,4"},  {2500, 14050, "159,0"}, {7900, 14050, "76,67"},
        {3800, 14450, "135,59"}, {9300, 14450, "ja"},
    };
    for (const Wert& w : werte) EXPECT_EQ(Bei1(p, w.x, w.y), w.text) << w.x << "," << w.y;
    // Nothing for an empty department, a covering of 0, I_thr of a bare conductor.
    EXPECT_EQ(Bei1(p, 7400, 2150), "");
    EXPECT_TRUE(Bei(p, 8600, 8150).empty());
    EXPECT_TRUE(Bei(p, 9600, 5900).empty());
    // The verdict is centred on x 5850 in the result box.
    const draw::Op* urteil = draw::RecordingSurface::FindText(p, "Der Leiter ist thermisch kurzschlußfest !");
    ASSERT_NE(urteil, nullptr);
    EXPECT_NEAR(urteil->x1 + draw::Measurer().Width(urteil->font, urteil->text) / 2, 5850, 0.01);
    EXPECT_NEAR(Mitte(*urteil), 10770, 0.01);
    EXPECT_TRUE(urteil->font.bold);
    EXPECT_EQ(urteil->font.size, 10);
    // The title sits by its top edge, bold and underlined.
    const draw::Op* titel = draw::RecordingSurface::FindText(p, "Thermische Kurzschlußfestigkeit nach IEC 865");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->x1, 1200);
    EXPECT_EQ(titel->y1, 700);
    EXPECT_TRUE(titel->font.underline);
}

// Long texts and large numbers in every field: each text keeps inside its place, set
// smaller or cut, in every case of the check and every print language.
TEST_F(KsBericht, LongValuesStayInsideTheirPlaces) {
    Lange_Werte();
    for (int16_t begrenzt : {1, 2}) {
        for (int16_t art : {1, 2}) {
            for (int16_t sprache = 1; sprache <= 4; ++sprache) {
                SCOPED_TRACE(std::to_string(begrenzt) + "/" + std::to_string(art) + " language " + std::to_string(sprache));
                KS_Eingabe.Strombegrenzschalter = begrenzt;
                KS_Eingabe.Leiter_Bmittel = art;
                KS_Ergebnis.Ergebnis_Leiter = art == 1 ? 2 : 0;
                KS_Ergebnis.Ergebnis_Betriebsmittel = art == 2 ? 2 : 0;
                LangId_print = sprache;
                drucker.Clear();
                const draw::Page& p = Druckseite();
                for (const std::string& f : Ausserhalb(p)) ADD_FAILURE() << f;
                EXPECT_GT(Texte(p).size(), 40u);
            }
        }
    }
    vb::SetClockForTest(nullptr);
}

// What fits when set smaller keeps every character; what does not is cut and marked.
TEST_F(KsBericht, ATooLongTextIsSetSmallerThenCut) {
    Lange_Werte();
    vb::SetDateSeparatorForTest('/');
    vb::SetTimeSeparatorForTest(':');
    const draw::Page& p = Druckseite();
    vb::SetClockForTest(nullptr);
    vb::SetDateSeparatorForTest(0);
    vb::SetTimeSeparatorForTest(0);
    // The print date and time: whole, smaller than the footer's 8 pt.
    const std::string zeitpunkt = "28/12/2026 / 23:59";
    const draw::Op* datum = draw::RecordingSurface::FindText(p, zeitpunkt);
    ASSERT_NE(datum, nullptr) << ::testing::PrintToString(Texte(p));
    EXPECT_LT(datum->font.size, 8);
    EXPECT_GE(datum->font.size, 6);
    EXPECT_EQ(datum->x1, 2600);
    // The nominal cross-section beside "qmm" is never cut (see below).
    EXPECT_TRUE(Hat(p, "795 kcmil") && Hat(p, "26/7 ACSR"));
    EXPECT_EQ(Bei1(p, 4500, 11650 - 3900), "qmm");
    // A short value keeps its size.
    const draw::Op* monat = draw::RecordingSurface::FindText(p, "12");
    ASSERT_NE(monat, nullptr);
    EXPECT_EQ(monat->font.size, 10);
}

// The designation after "Nennquerschnitt:" (50 characters in the conductor record) is
// never cut: set smaller, then on the lines its row holds, each line inside its place
// from 3600 before the unit at 4500 where it fits there, else across the whole cell
// between its rules at 3300 and 5500 with the unit after its last line. Every line and the unit inside the cell
// (3300 to 5500, the row from 11400 to 11800), none over another or over "gültig ab
// (Jahr):", no smaller than 6 pt.
TEST_F(KsBericht, TheConductorsDesignationIsNeverCut) {
    struct Fall {
        const char* bezeichnung;
        std::vector<std::string> zeilen;  // empty: not pinned
        bool vor_der_einheit;             // inside 3600 to 4500 less the gap, the unit at 4500
    };
    const Fall faelle[] = {
        {"240", {"240"}, true},
        {"243-AL1/39-ST1A", {"243-AL1/", "39-ST1A"}, true},
        {"795 kcmil 26/7 ACSR", {"795 kcmil", "26/7 ACSR"}, true},
        {"1045-AL1/45-ST1A", {"1045-AL1/", "45-ST1A"}, true},
        // No separator: broken between characters.
        {"AL1ST1A1045000", {"AL1ST1A", "1045000"}, true},
        // The field's longest values, with blanks and without, and one of 50 characters
        // without any separator.
        {"243-AL1/39-ST1A Sonderausfuehrung OPGW Nord-Sued 2", {}, false},
        {"243-AL1/39-ST1A-OPGW48-Sonderausfuehrung-NordSued2", {}, false},
        {"AL1ST1AOPGW48SONDERAUSFUEHRUNGNORDSUED243391234567", {}, false},
    };
    const double oben = 11400 - 3900, unten = 11800 - 3900;
    for (const Fall& f : faelle) {
        for (int16_t sprache : {1, 2}) {
            SCOPED_TRACE(std::string(f.bezeichnung) + " language " + std::to_string(sprache));
            LangId_print = sprache;
            KS_Eingabe.Nennquerschnitt = f.bezeichnung;
            drucker.Clear();
            const draw::Page& p = Druckseite();
            const auto im_feld = [&](const draw::Op& z) {
                return z.type == draw::Op::Type::Text && z.x1 > 3300 && z.x1 < 5500 && z.y1 >= oben && z.y1 < unten;
            };
            std::vector<std::string> texte;
            std::string zusammen;
            for (const draw::Op& z : p.ops) {
                if (!im_feld(z) || z.text == "qmm") continue;
                texte.push_back(z.text);
                zusammen += z.text;
                EXPECT_EQ(z.x1, f.vor_der_einheit ? 3600 : 3300 + druck::kAbstand);
                EXPECT_TRUE(z.font.bold);
                EXPECT_GE(z.font.size, 6);
                if (f.zeilen.size() == 1) EXPECT_EQ(z.font.size, 10);  // a short one keeps its size
                if (f.vor_der_einheit) EXPECT_LE(3600 + draw::Measurer().Width(z.font, z.text), 4500 - druck::kAbstand);
            }
            if (!f.zeilen.empty()) EXPECT_EQ(texte, f.zeilen);
            // Whole: every character, in order (blanks at a break go).
            std::string ohne_blanks = f.bezeichnung;
            std::erase(ohne_blanks, ' ');
            std::erase(zusammen, ' ');
            EXPECT_EQ(zusammen, ohne_blanks);
            const draw::Op* einheit = draw::RecordingSurface::FindText(p, "qmm");
            ASSERT_NE(einheit, nullptr);
            if (f.vor_der_einheit) EXPECT_EQ(einheit->x1, 4500);
            for (const std::string& a : druck_test::Ausserhalb_der_Zelle(p, im_feld, {3300, oben, 5500, unten}))
                ADD_FAILURE() << a;
            for (const std::string& a : druck_test::Ueberschneidungen(p, im_feld)) ADD_FAILURE() << a;
        }
    }
    LangId_print = 1;
}

// The conductor's material and standard (50 characters) and the project texts (100, the
// date 20), with blanks and without, in every print language: each line inside its cell,
// none over another text or a rule; the designations and the date whole.
TEST_F(KsBericht, EveryTextFieldKeepsItsLongestTextInsideItsCell) {
    for (const lange_texte::Werte* w : {&lange_texte::kMitBlanks, &lange_texte::kOhneBlanks}) {
        for (int16_t sprache = 1; sprache <= 4; ++sprache) {
            SCOPED_TRACE(std::string(w->bezeichnung1) + " language " + std::to_string(sprache));
            LangId_print = sprache;
            Lange_Texte(*w);
            drucker.Clear();
            Lange_Texte_pruefen(Druckseite(), *w);
        }
    }
    LangId_print = 1;
}

// At every width: the whole text, or whole characters of its start and the mark, or
// nothing; never wider than the width, never below 6 pt.
TEST(KsBerichtEinpassen, CutsWholeCharactersAndKeepsWithinTheWidth) {
    draw::RecordingSurface s = draw::RecordingSurface::Printer();
    const std::string text = "Übergröße Äquatorüberspannung";
    const std::string mark = "…";
    for (double breite = 0; breite <= 3500; breite += 7) {
        SCOPED_TRACE(breite);
        s.FontSize = 10;
        s.FontBold = true;
        const std::string t = ksbericht::Einpassen(s, text, breite);
        EXPECT_LE(s.TextWidth(t), breite);
        EXPECT_GE(s.FontSize, 6);
        if (t == text || t.empty()) continue;
        ASSERT_GE(t.size(), mark.size());
        ASSERT_EQ(t.substr(t.size() - mark.size()), mark);
        const std::string anfang = t.substr(0, t.size() - mark.size());
        EXPECT_EQ(text.compare(0, anfang.size(), anfang), 0);
        // The next byte of the text starts a character: no character is split.
        if (anfang.size() < text.size()) EXPECT_NE(static_cast<unsigned char>(text[anfang.size()]) & 0xC0, 0x80);
        EXPECT_EQ(s.FontSize, 6);  // cut only at the smallest size
    }
    s.FontSize = 10;
    EXPECT_EQ(ksbericht::Einpassen(s, text, 1e6), text);
    EXPECT_EQ(s.FontSize, 10);
}

TEST_F(KsBericht, IntermediateResultsRoundToTheDecimalsOfTheirPatterns) {
    KsResult& r = KS_Ergebnis;
    struct Wert {
        double* feld;
        double wert;
        double x, y;       // tables A (origin 600) and B (origin 2800)
        const char* text;  // pattern
    } const werte[] = {
        {&r.Faktor_m1, 0.123456, 4000, 11850, "0,123"},   // ####0.0##
        {&r.Faktor_n1, 0.98765, 6800, 11850, "0,988"},
        {&r.Faktor_m2, 0.0004, 4000, 12250, "0,0"},
        {&r.Faktor_n2, 1.23449, 6800, 12250, "1,234"},
        {&r.Faktor_m3, 0.1236, 4000, 12650, "0,124"},
        {&r.Faktor_n3, 0.45678, 6800, 12650, "0,457"},
        {&r.I_th1, 20.456, 9600, 11850, "20,46"},         // #####0.0#
        {&r.I_th2, 18.4449, 9600, 12250, "18,44"},
        {&r.I_th3, 16.999, 9600, 12650, "17,0"},
        {&r.I_th, 18.4567, 5400, 13050, "18,46"},         // ####0.0#
        {&r.T_k, 1.3751, 9600, 13050, "1,38"},
        {&r.k, 158.987, 2500, 14050, "158,99"},           // ###0.0#
        {&r.S_thr, 143.2345, 4900, 14050, "143,23"},
        {&r.S_th, 76.6666, 7900, 14050, "76,67"},
        {&r.S_thr_Tk, 135.5951, 3800, 14450, "135,6"},
    };
    for (const Wert& w : werte) *w.feld = w.wert;
    const draw::Page& p = Vorschauseite();
    for (const Wert& w : werte) EXPECT_EQ(Bei1(p, w.x, w.y), w.text) << w.wert;
}

TEST_F(KsBericht, DurationsReadInSinglePrecisionPrintWithItsDigits) {
    // The window reads T_k2 and T_k3 as single-precision numbers: 0.2f is 0.200000002980232.
    KS_Eingabe.TK2 = static_cast<double>(0.2f);
    KS_Eingabe.TK3 = 0.1 + 0.2;  // no single-precision number: all its digits
    const draw::Page& p = Vorschauseite();
    EXPECT_EQ(Bei1(p, 9600, 4700), "0,125");
    EXPECT_EQ(Bei1(p, 5200, 5100), "0,2");
    EXPECT_EQ(Bei1(p, 9600, 5100), "0,3");
}

TEST_F(KsBericht, EquipmentComparisonsPrintJaAndNeinAtTheirBounds) {
    KS_Eingabe.Leiter_Bmittel = 2;
    KS_Eingabe.Strombegrenzschalter = 2;
    KS_Eingabe.Tkr = 1;
    KS_Eingabe.Ithr = 20;
    struct Fall {
        double T_k, I_th;
        std::vector<std::string> zeile1, zeile2;  // origin -2800: rows at 8450 and 8850
        const char* satz;
        int16_t urteil;
    } const faelle[] = {
        {1, 20, {"T_k <= T_kr:", "ja", "I_th <= I_thr:", "ja"}, {}, "Das Betriebsmittel ist thermisch kurzschlußfest !", 1},
        {0.5, 21, {"T_k <= T_kr:", "ja", "I_th <= I_thr:", "nein"}, {}, "Das Betriebsmittel ist thermisch nicht kurzschlußfest !", 2},
        {4, 10, {"T_k <= T_kr:", "nein"}, {"I_thr * SQR(T_kr / T_k):", "10,0", "kA", "I_th <= I_thr * SQR(T_kr / T_k):", "ja"},
         "Das Betriebsmittel ist thermisch kurzschlußfest !", 1},
        {4, 12, {"T_k <= T_kr:", "nein"}, {"I_thr * SQR(T_kr / T_k):", "10,0", "kA", "I_th <= I_thr * SQR(T_kr / T_k):", "nein"},
         "Das Betriebsmittel ist thermisch nicht kurzschlußfest !", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.T_k);
        ui::ResetDefaults();
        KS_Ergebnis = KsResult{};
        KS_Ergebnis.T_k = f.T_k;
        KS_Ergebnis.I_th = f.I_th;
        KS_Ergebnis.Ergebnis_Betriebsmittel = f.urteil;
        const draw::Page& p = Vorschauseite();
        std::vector<std::string> z1, z2;
        for (double x : {1100, 3800, 4800, 5900, 9300}) {
            for (const std::string& t : Bei(p, x, 8450)) z1.push_back(t);
            for (const std::string& t : Bei(p, x, 8850)) z2.push_back(t);
        }
        EXPECT_EQ(z1, f.zeile1);
        EXPECT_EQ(z2, f.zeile2);
        EXPECT_TRUE(Hat(p, f.satz));
        // No conductor data for equipment; its I_thr is in the input block.
        EXPECT_FALSE(Hat(p, "Leiterdaten"));
        EXPECT_EQ(Bei1(p, 9600, 5900), "20");
    }
}

TEST_F(KsBericht, NoVerdictLeavesTheSentenceLineEmpty) {
    KS_Ergebnis.Ergebnis_Leiter = 0;
    const draw::Page& p = Vorschauseite();
    EXPECT_TRUE(Hat(p, "Berechnungsergebnis"));
    const draw::Op* leer = nullptr;
    for (const draw::Op& op : p.ops)
        if (op.type == draw::Op::Type::Text && std::abs(Mitte(op) - 10770) < 0.01) leer = &op;
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->text, "");
    for (const std::string& t : Texte(p)) EXPECT_EQ(t.find("kurzschlußfest"), std::string::npos) << t;
}

TEST_F(KsBericht, PrinterPageIsPortraitAndTheOrientationComesBack) {
    drucker.Orientation = draw::vbPRORLandscape;
    const draw::Page& p = Druckseite();
    EXPECT_EQ(p.orientation, draw::vbPRORPortrait);
    EXPECT_TRUE(Hat(p, "Bearbeiter(-in):"));
    EXPECT_EQ(drucker.Orientation, draw::vbPRORLandscape);
    EXPECT_FALSE(drucker.JobOpen());
    EXPECT_TRUE(ui.messages.empty());
}

namespace {

// A printer that refuses one text with the given error.
class Stoerdrucker : public draw::RecordingSurface {
public:
    Stoerdrucker(const char* text, int32_t nummer) : RecordingSurface(draw::kA4WidthTwips, draw::kA4HeightTwips, true),
                                                     text_(text), nummer_(nummer) {}

protected:
    void DoText(double x, double y, std::string_view t, const draw::Font& f, int32_t c) override {
        if (t == text_) throw vb::VbError(nummer_);
        RecordingSurface::DoText(x, y, t, f, c);
    }

private:
    std::string text_;
    int32_t nummer_;
};

}  // namespace

TEST_F(KsBericht, FileInUseEndsTheReportButNotWithAHalfJob) {
    Stoerdrucker stoer("Berechnungsergebnis", 55);
    druck::Drucker_ersetzen(&stoer);
    stoer.Orientation = draw::vbPRORLandscape;
    Druckziel = 1;
    Druckart = 5;
    KS_Bericht_anmelden();
    M_Druckausgabe();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt,
              " Fehler in Sub KS10_tab_print_Kurzschluss_2\r\n Datei bereits von anderer Anwendung geoeffnet. "
              "Schliessen Sie diese Anwendung und versuchen Sie es erneut.");
    EXPECT_EQ(ui.messages[0].style, sys::vbOKOnly);
    ASSERT_EQ(stoer.Jobs().size(), 1u);
    const draw::Page& p = stoer.Jobs()[0].pages[0];
    EXPECT_TRUE(Hat(p, "Leiterdaten"));
    EXPECT_FALSE(Hat(p, "Druck-Datum:"));
    EXPECT_EQ(stoer.Orientation, draw::vbPRORLandscape);
}

TEST_F(KsBericht, OtherErrorsAreReportedWithTheirStepAndTheDrawingGoesOn) {
    Stoerdrucker stoer("Leiterdaten", 380);
    druck::Drucker_ersetzen(&stoer);
    Druckziel = 1;
    Druckart = 5;
    KS_Bericht_anmelden();
    M_Druckausgabe();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, " Fehlerhafte Eingabe");
    EXPECT_EQ(ui.messages[0].style, sys::vbCritical + sys::vbOKOnly);
    EXPECT_EQ(ui.messages[0].prompt.rfind(" Fehler in Sub KS10_tab_print_Kurzschluss_2\r\nFehler 380 bei Zeile ", 0), 0u);
    ASSERT_EQ(stoer.Jobs().size(), 1u);
    EXPECT_TRUE(Hat(stoer.Jobs()[0].pages[0], "Druck-Datum:"));
}

// ---- the window's print button ----

TEST_F(KsBericht, DirectPrintIsGermanAndKeepsTheChosenLanguage) {
    KS_Form1& f = ui::Default<KS_Form1>();
    EXPECT_TRUE(f.Befehl6.Enabled());
    EXPECT_EQ(f.Befehl6.ToolTipText(), "");
    LangId_print = 3;
    Druckvorschau = 2;
    Druckziel = 2;
    f.Befehl6_Click();
    ASSERT_EQ(drucker.Jobs().size(), 1u);
    EXPECT_TRUE(Hat(drucker.Jobs()[0].pages[0], "Thermische Kurzschlußfestigkeit nach IEC 865"));
    EXPECT_TRUE(Hat(drucker.Jobs()[0].pages[0], "Leiterdaten"));
    EXPECT_EQ(LangId_print, 3);
    EXPECT_EQ(Druckziel, 1);
    EXPECT_EQ(Druckart, 5);
}

TEST_F(KsBericht, PreviewShowsGermanPagePrintsFromItAndRestoresTheLanguage) {
    ui::ScriptedModal modal;
    KS_Form1& f = ui::Default<KS_Form1>();
    LangId_print = 4;
    Druckvorschau = 1;
    modal.On<Ks_Form10b>("Ks_Form10b", [this](Ks_Form10b& v) {
        EXPECT_EQ(v.Caption(), "Druckvorschau");
        EXPECT_FALSE(v.HScroll1.Visible());
        EXPECT_EQ(v.VScroll1.Value(), 0);
        const draw::Job* job = v.Picture3.Surface().OpenJob();
        ASSERT_TRUE(job && !job->pages.empty());
        EXPECT_TRUE(Hat(job->pages.back(), "Blatt 1/1"));
        v.mPrint.UserClick();
        v.mPrint.UserClick();
        EXPECT_EQ(drucker.Jobs().size(), 2u);
        EXPECT_TRUE(Hat(drucker.Jobs()[1].pages[0], "Blatt 1/1"));
        v.mback.UserClick();
    });
    f.Befehl6_Click();
    EXPECT_TRUE(modal.AllUsed());
    EXPECT_EQ(Druckziel, 2);
    EXPECT_EQ(LangId_print, 4);
}

TEST_F(KsBericht, OtherPreviewSettingShowsAndPrintsNothing) {
    KS_Form1& f = ui::Default<KS_Form1>();
    LangId_print = 2;
    Druckvorschau = 7;
    f.Befehl6_Click();
    EXPECT_TRUE(drucker.Jobs().empty());
    EXPECT_FALSE(ui::IsLoaded<Ks_Form10b>());
    EXPECT_EQ(Druckart, 5);
    EXPECT_EQ(LangId_print, 2);
}

TEST_F(KsBericht, PreviewScrollFollowsTheScreenWidth) {
    struct Fall {
        int breite;
        int16_t vollbild;
        double top;  // page top with the bar at its end
    } const faelle[] = {{12000, 0, -8000}, {15360, 0, -5556}, {17280, 0, -4688}, {19200, 0, -4000},
                        {15360, 1, -5556}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        ui::ResetDefaults();
        ui.screenWidth = f.breite;
        Vollbildmodus = f.vollbild;
        Druckziel = 2;
        Ks_Form10b& v = ui::Default<Ks_Form10b>();
        v.VScroll1.SetValue(100);
        EXPECT_EQ(v.Picture3.Top(), f.top);
        EXPECT_EQ(v.Picture3.Left(), 0);
    }
}

// A conductor taken over from the exchange record keeps the seven significant digits of its
// Single cross-sections, in the window, in the cross-section A the window derives from the
// layer cross-section, and on all three lines of the report.
TEST_F(KsBericht, CrossSectionsOfTheRecordShowTheDigitsTheRecordHolds) {
    testing_support::TempDir tmp;
    Einseil1_dat = tmp.file("einseil1.dat");
    struct Fall {
        float wert;
        const char* text;  // "####0.0###" of the Single's decimal value
        float A_Leiter;    // what the window's box then holds, in single precision
    };
    const Fall faelle[] = {
        {2827.4f, "2827,4", 2827.4f},        {16.7f, "16,7", 16.7f},
        {0.1f, "0,1", 0.1f},                 {1234567.0f, "1234567,0", 1234567.0f},
        {0.0001234f, "0,0001", 0.0001f},     {9999.9f, "9999,9", 9999.9f},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.text);
        EinseilDatei d;
        d.text(0, "Al/St");
        d.f32(162, c.wert);  // Seilquerschnitt
        d.f32(512, c.wert);  // Mantelquerschnitt
        d.f64(516, 2703.0);
        d.f64(524, 897.0);
        d.f32(540, 28.264f);
        d.f64(544, 4.03);
        d.schreiben(Einseil1_dat);
        KS_Form1& f = ui::Default<KS_Form1>();
        f.Show();
        f.SSTab1.SetTab(1);
        f.Command4.UserClick();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(f.Bezeichnung5.Caption(), std::string(" ") + c.text);
        EXPECT_EQ(f.Bezeichnung14.Caption(), std::string(" ") + c.text);
        EXPECT_EQ(f.Text5.Text(), c.text);
        EXPECT_EQ(f.ks_A_Leiter, static_cast<double>(c.A_Leiter));
        // The window's own copies stay the record's Singles, widened as they are.
        EXPECT_EQ(f.ks_Seilquerschnitt, static_cast<double>(c.wert));

        f.KS_Eingabe_fuellen();
        KS_Eingabe.Leiter_Bmittel = 1;
        Druckziel = 1;
        Druckart = 5;
        KS_Bericht_anmelden();
        M_Druckausgabe();
        ASSERT_FALSE(drucker.Jobs().empty());
        const draw::Page& p = drucker.Jobs().back().pages.front();
        EXPECT_EQ(Bei1(p, 3600, 12050 - 3900), c.text);  // total cross-section
        EXPECT_EQ(Bei1(p, 8600, 12050 - 3900), c.text);  // layer cross-section
        EXPECT_EQ(Bei1(p, 3600, 12450 - 3900), c.text);  // conductor material cross-section A
        ui::ResetDefaults();
    }
}
