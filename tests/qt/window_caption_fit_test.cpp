// Every caption of every window shows whole in both languages, judged on the widgets the
// view makes, with the fonts it shows: one line where the control shows one line (check
// boxes, option buttons, frames, the page captions of a tab control), the lines the view
// breaks it into where the control shows several (buttons break at their spaces, labels
// wrap at their width), each line whole inside the control's frame.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "excel/excel_state.h"
#include "excel/frm_excel_IO.h"
#include "database/frm_db_new.h"
#include "database/frm_db_open.h"
#include "database/frm_db_save.h"
#include "frame/form_main.h"
#include "frame/frm_additional_info.h"
#include "frame/frm_info_kyt.h"
#include "frame/frm_languageselect.h"
#include "frame/frm_printer_select.h"
#include "frame/frm_prog_config.h"
#include "frame/frm_selectPath.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "input/frm_emissivity.h"
#include "measurement/frm_mess_01.h"
#include "measurement/frm_mess_open.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_modal.h"
#include "printing/frm_print_preview.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt_app.h"
#include "results/frm_graph_steady.h"
#include "results/frm_graph_unsteady.h"
#include "shortcircuit/ks_db_open.h"
#include "shortcircuit/ks_db_save.h"
#include "shortcircuit/ks_form1.h"
#include "shortcircuit/ks_form10b.h"

namespace {

// A window built from its design, with the captions its own routine sets in the language
// LangId names; some rows then put in the texts a window swaps in later (a toggled button,
// the other kind of batch).
struct Fenster {
    std::string name;
    std::function<std::unique_ptr<ui::Form>()> beschriftet;
};

// The text of a two-language entry in the language LangId names.
template <class T>
const char* Text(const T& t) {
    return LangId == 2 ? t.en : t.de;
}

template <class F>
Fenster Mit(std::string name, void (F::*beschriften)(), std::function<void(F&)> danach = {}) {
    return {std::move(name), [beschriften, danach] {
                auto f = std::make_unique<F>();
                f->ApplyCaptions(LangId);
                if (beschriften) ((*f).*beschriften)();
                if (danach) danach(*f);
                return std::unique_ptr<ui::Form>(std::move(f));
            }};
}

std::vector<Fenster> Alle_Fenster() {
    std::vector<Fenster> alle{
        Mit<form_main>("form_main", nullptr,
                       [](form_main& f) {
                           MOD01_Programmtexte_setzen();
                           KS_Programmtexte_setzen();
                           f.Beschriftung_setzen();
                       }),
        Mit("frm_emissivity", &frm_emissivity::Beschriftung_setzen),
        Mit<frm_languageselect>("frm_languageselect", nullptr,
                                [](frm_languageselect& f) {
                                    f.OkButton.SetCaption(frm_languageselect::OK_Beschriftung[LangId - 1]);
                                    f.CancelButton.SetCaption(frm_languageselect::Abbrechen_Beschriftung[LangId - 1]);
                                }),
        Mit("frm_printer_select", &frm_printer_select::Beschriftung_setzen),
        Mit("frm_info_kyt", &frm_info_kyt::Beschriftung_setzen),
        Mit("frm_additional_info", &frm_additional_info::Beschriftung_setzen),
        Mit("frm_prog_config", &frm_prog_config::Beschriftung_setzen),
        Mit("frm_selectPath", &frm_selectPath::Beschriftung_setzen),
        Mit("frm_db_new", &frm_db_new::SetLanguageCaptions),
        Mit("frm_db_open", &frm_db_open::SetLanguageCaptions),
        // The record preview with the longest designations (50 characters, with blanks
        // and without) and the longest conductor type and surface texts, fitted with the
        // fonts the view shows.
        Mit<frm_db_open>("frm_db_open, record preview", &frm_db_open::SetLanguageCaptions,
                         [](frm_db_open& f) {
                             const qtview::QtTextMeasurer schriften;
                             draw::SetMeasurer(&schriften);
                             f.Bezeichnung_zeigen(f.Label12, "Aluminium/Stahl-Verbundseil Sonderausfuehrung Nord");
                             f.Bezeichnung_zeigen(f.Label13, "243-AL1/39-ST1A-OPGW48-Sonderausfuehrung-NordSued2");
                             f.Bezeichnung_zeigen(f.Bezeichnung54, "DIN EN 50182:2001-12 / IEC 61089:1991 Beiblatt 1 A");
                             draw::SetMeasurer(nullptr);
                             f.Label18.SetCaption(Text(frm_db_open::Leiterart[1]));
                             f.Label21.SetCaption(Text(frm_db_open::Leiteroberflaeche[2]));
                             f.Picture4.SetVisible(true);
                         }),
        Mit("frm_db_save", &frm_db_save::SetLanguageCaptions),
        Mit("frm_graph_unsteady", &frm_graph_unsteady::Beschriftung_setzen),
        Mit<frm_graph_unsteady>("frm_graph_unsteady, white background", &frm_graph_unsteady::Beschriftung_setzen,
                                [](frm_graph_unsteady& f) { f.Command6.SetCaption(Text(f.Hintergrund_weiss)); }),
        Mit<frm_graph_unsteady>("frm_graph_unsteady, black background", &frm_graph_unsteady::Beschriftung_setzen,
                                [](frm_graph_unsteady& f) { f.Command6.SetCaption(Text(f.Hintergrund_schwarz)); }),
        Mit("frm_print_preview", &frm_print_preview::SetLanguageCaptions),
        Mit("frm_mess_01", &frm_mess_01::SetLanguageCaptions),
        // The instruments' status lines with their longest texts: the value of a speed
        // converted from km/h, the longest name a process has, a system error's text.
        Mit<frm_mess_01>("frm_mess_01, status lines", &frm_mess_01::SetLanguageCaptions,
                         [](frm_mess_01& f) {
                             f.Label_Status_Anemometer.SetCaption(std::string("Ultraschallanemometer COM 1: ") +
                                                                  frm_mess_01::Zustand.ausserhalb +
                                                                  "83,3333333333333 m/s");
                             f.Label_Status_GM33.SetCaption(std::string("Globalstrahlungsmesser COM 1: ") +
                                                            frm_mess_01::Zustand.unlesbar +
                                                            frm_mess_01::Zustand.letzte_bleiben);
                         }),
        Mit<frm_mess_01>("frm_mess_01, status lines of ports not opened", &frm_mess_01::SetLanguageCaptions,
                         [](frm_mess_01& f) {
                             f.Label_Status_Anemometer.SetCaption(std::string("Ultraschallanemometer COM 1: ") +
                                                                  frm_mess_01::Zustand.belegt + ": programmname-15");
                             f.Label_Status_GM33.SetCaption(std::string("Globalstrahlungsmesser COM 1: ") +
                                                            frm_mess_01::Zustand.nicht_verfuegbar +
                                                            " (No such file or directory)");
                         }),
        // The texts a port kept without its lock file and a port opened again add, set as
        // the window sets its status lines, with the fonts the view shows.
        Mit<frm_mess_01>("frm_mess_01, status lines without lock file", &frm_mess_01::SetLanguageCaptions,
                         [](frm_mess_01& f) {
                             const qtview::QtTextMeasurer schriften;
                             draw::SetMeasurer(&schriften);
                             const std::string ohne = std::string(" (") + frm_mess_01::Zustand.ohne_Sperre + ")";
                             f.Status_zeigen(f.Label_Status_Anemometer, std::string("Ultraschallanemometer COM 1: ") +
                                                                            frm_mess_01::Zustand.ausserhalb +
                                                                            "83,3333333333333 m/s" + ohne);
                             f.Status_zeigen(f.Label_Status_GM33, std::string("Globalstrahlungsmesser COM 1: ") +
                                                                      frm_mess_01::Zustand.unlesbar +
                                                                      frm_mess_01::Zustand.letzte_bleiben + ohne);
                             draw::SetMeasurer(nullptr);
                         }),
        Mit<frm_mess_01>("frm_mess_01, status lines of ports opened again", &frm_mess_01::SetLanguageCaptions,
                         [](frm_mess_01& f) {
                             const qtview::QtTextMeasurer schriften;
                             draw::SetMeasurer(&schriften);
                             const std::string ohne = std::string(" (") + frm_mess_01::Zustand.ohne_Sperre + ")";
                             f.Status_zeigen(f.Label_Status_Anemometer, std::string("Ultraschallanemometer COM 1: ") +
                                                                            frm_mess_01::Zustand.teils_unlesbar + ohne);
                             f.Status_zeigen(f.Label_Status_GM33, std::string("Globalstrahlungsmesser COM 1: ") +
                                                                      frm_mess_01::Zustand.wieder_verbunden + ohne);
                             draw::SetMeasurer(nullptr);
                         }),
        // A port in exclusive mode that no program holds, and one whose lock file cannot be
        // read, set as the window sets its status lines, with the fonts the view shows.
        Mit<frm_mess_01>("frm_mess_01, status lines of ports held by no program found",
                         &frm_mess_01::SetLanguageCaptions,
                         [](frm_mess_01& f) {
                             const qtview::QtTextMeasurer schriften;
                             draw::SetMeasurer(&schriften);
                             f.Status_zeigen(f.Label_Status_Anemometer,
                                             std::string("Ultraschallanemometer COM 1: ") +
                                                 frm_mess_01::Zustand.exklusiv_ohne_Programm);
                             f.Status_zeigen(f.Label_Status_GM33, std::string("Globalstrahlungsmesser COM 1: ") +
                                                                      frm_mess_01::Zustand.belegt + " (" +
                                                                      frm_mess_01::Zustand.sperre_unlesbar + ")");
                             draw::SetMeasurer(nullptr);
                         }),
        Mit("frm_mess_open", &frm_mess_open::SetLanguageCaptions),
        Mit("KS_Form1", &KS_Form1::KS_Form1_Beschriftungen_setzen),
        Mit("Ks_Form3", &Ks_Form3::Ks_Form3_Beschriftungen_setzen),
        Mit("Ks_Form8", &Ks_Form8::Ks_Form8_Beschriftungen_setzen),
        Mit("Ks_Form4", &Ks_Form4::Ks_Form4_Beschriftungen_setzen),
        Mit("Ks_Form10b", &Ks_Form10b::Ks_Form10b_Beschriftungen_setzen),
    };
    // The input window with every conductor type and every surface text.
    for (int16_t art = 0; art <= 4; ++art)
        alle.push_back(Mit<Form1>("Form1, conductor type " + std::to_string(art), nullptr, [art](Form1& f) {
            conductor_type = art;
            conductor_shape = static_cast<int16_t>(art % 3);
            f.Beschriftung_setzen();
        }));
    // The result tab of each case calculated (conductor temperature given, the ground tied
    // to the air, the current given), before its table and after it.
    struct Ergebnisfall {
        const char* name;
        int16_t temperatur, strom, umgebung;
    };
    for (const Ergebnisfall& fall : {Ergebnisfall{"temperature given", vbTrue, vbFalse, 0},
                                     Ergebnisfall{"temperature given over the air", vbTrue, vbFalse, 1},
                                     Ergebnisfall{"current given", vbFalse, vbTrue, 0}})
        for (bool tabelle : {false, true})
            alle.push_back(Mit<Form1>(std::string("Form1, ") + fall.name + (tabelle ? ", table made" : ""), nullptr,
                                      [fall, tabelle](Form1& f) {
                                          Leitertemp_Merker = fall.temperatur;
                                          Stromstaerke_Merker = fall.strom;
                                          Umgebungstemperaturmerker = fall.umgebung;
                                          Tabelle_Strom_Merker = tabelle && fall.temperatur ? vbTrue : vbFalse;
                                          Tabelle_Temp_Merker = tabelle && fall.strom ? vbTrue : vbFalse;
                                          f.Beschriftung_setzen();
                                      }));
    for (const auto* seite : {&frm_print_preview::Seite1_Knopf, &frm_print_preview::Seite2_Knopf})
        alle.push_back(Mit<frm_print_preview>("frm_print_preview, page button", &frm_print_preview::SetLanguageCaptions,
                                              [seite](frm_print_preview& f) { f.Befehl1.SetCaption(Text(*seite)); }));
    for (bool hell : {false, true})
        alle.push_back(Mit<frm_graph_steady>(
            std::string("frm_graph_steady, ") + (hell ? "white background, guide lines" : "black background"),
            &frm_graph_steady::Beschriftung_setzen, [hell](frm_graph_steady& f) {
                f.Command1.SetCaption(Text(hell ? f.Hilfslinien_ausblenden : f.Hilfslinien_einblenden));
                f.Command6.SetCaption(Text(hell ? f.Hintergrund_schwarz : f.Hintergrund_weiss));
            }));
    // The batch window with the title of each kind of batch.
    for (int art : {0, 1})
        alle.push_back(Mit<frm_excel_IO>("frm_excel_IO, batch kind " + std::to_string(art + 1), nullptr,
                                         [art](frm_excel_IO& f) {
                                             f.Label4.SetCaption(frm_excel_IO::Titel_Berechnungsart[art][LangId - 1]);
                                         }));
    return alle;
}

class FensterBeschriftung : public ::testing::Test {
protected:
    sys::RecordingUi ui;
    ui::ScriptedModal modal;

    void SetUp() override {
        qt_test::App();
        ui::ResetDefaults();
        MOD01_Startwerte_setzen();
    }
    void TearDown() override {
        LangId = 1;
        ui::ResetDefaults();
    }
};

// The text a button shows: a single "&" marks the access key and takes no room.
QString Gezeigt(QString t) { return t.replace("&&", "\x01").remove('&').replace("\x01", "&"); }

// Why the caption of one control does not show whole in its widget; empty when it does.
std::string Abgeschnitten(QWidget& w) {
    std::ostringstream grund;
    const QFontMetrics fm = w.fontMetrics();
    auto* b = qobject_cast<QAbstractButton*>(&w);
    if (b && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))) {
        // Box or circle, spacing and the text on one line each.
        if (b->sizeHint().width() > b->width()) grund << "needs " << b->sizeHint().width() << " px of " << b->width();
        const qsizetype zeilen = b->text().count('\n') + 1;
        if (zeilen > 1 && zeilen * fm.height() > b->height()) grund << zeilen << " lines in " << b->height() << " px";
    } else if (auto* k = qobject_cast<QPushButton*>(&w)) {
        // The lines the view broke the caption into, inside the button's margins, and
        // their height inside the button's frame: lines higher than the place the style
        // gives the caption run into the border and lose their descenders.
        const int breite = k->width() - 2 * k->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, k);
        const QStringList zeilen = k->text().split('\n');
        for (const QString& z : zeilen)
            if (fm.horizontalAdvance(Gezeigt(z)) > breite)
                grund << "line \"" << z.toStdString() << "\" needs " << fm.horizontalAdvance(Gezeigt(z)) << " px of "
                      << breite << "; ";
        QStyleOptionButton knopf;
        knopf.initFrom(k);
        knopf.text = k->text();
        const int hoehe = k->style()->subElementRect(QStyle::SE_PushButtonContents, &knopf, k).height();
        if (zeilen.size() * fm.height() > hoehe)
            grund << zeilen.size() << " lines of " << fm.height() << " px in " << hoehe << " px inside the frame";
    } else if (auto* l = qobject_cast<QLabel*>(&w)) {
        // Wrapped at its width: every word on a line of its own at most, every line inside.
        const int breite = l->contentsRect().width();
        for (const QString& wort : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(wort) > breite)
                grund << "word \"" << wort.toStdString() << "\" needs " << fm.horizontalAdvance(wort) << " px of "
                      << breite << "; ";
        const int hoehe = l->heightForWidth(l->width());
        if (hoehe > l->height()) grund << "needs " << hoehe << " px high of " << l->height();
    } else if (auto* reiter = w.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Every page's caption side by side in the bar, none scrolled away or shortened.
        if (reiter->sizeHint().width() > w.width())
            grund << "the page captions need " << reiter->sizeHint().width() << " px of " << w.width();
    } else if (auto* g = qobject_cast<QGroupBox*>(&w)) {
        // The caption on the border, one line, inside the frame.
        const int breite = fm.horizontalAdvance(Gezeigt(g->title())) + 3;
        if (breite > g->width()) grund << "needs " << breite << " px of " << g->width();
    }
    return grund.str();
}

TEST_F(FensterBeschriftung, EveryCaptionOfEveryWindowShowsWholeInBothLanguages) {
    for (const Fenster& fenster : Alle_Fenster()) {
        for (int lang : {1, 2}) {
            SCOPED_TRACE(fenster.name);
            SCOPED_TRACE(lang);
            LangId = static_cast<int16_t>(lang);
            const std::unique_ptr<ui::Form> f = fenster.beschriftet();
            qtview::FormWindow fenster_widget(*f);
            // With KYT_SHOT_DIR set each window is kept as a picture for a look.
            if (const char* ordner = std::getenv("KYT_SHOT_DIR")) {
                QString datei = QString::fromStdString(fenster.name + (lang == 1 ? "_de" : "_en"));
                datei.replace(QRegularExpression("[^A-Za-z0-9_]+"), "_");
                fenster_widget.grab().save(QString(ordner) + "/" + datei + ".png");
            }
            for (const ui::Control* c : f->Controls()) {
                const ui::Kind k = c->kind();
                if (k != ui::Kind::Label && k != ui::Kind::CheckBox && k != ui::Kind::OptionButton &&
                    k != ui::Kind::CommandButton && k != ui::Kind::Frame && k != ui::Kind::SSTab)
                    continue;
                if (k != ui::Kind::SSTab && ui::DisplayText(c->Caption()).empty()) continue;
                QWidget* w = fenster_widget.WidgetOf(*c);
                ASSERT_NE(w, nullptr) << c->ObjectName();
                const std::string grund = Abgeschnitten(*w);
                EXPECT_TRUE(grund.empty()) << c->ObjectName() << ": \"" << c->Caption() << "\" " << grund;
            }
            fenster_widget.Detach();
        }
    }
}

}  // namespace
