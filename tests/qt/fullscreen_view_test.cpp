// Full-screen mode in the Qt view: every window the mode makes full-screen (the report
// previews among them) fills the screen's work area on its first and every later
// opening, with the mode read from the INI file or switched on from the main window's
// menu, and every control it shows lies inside what the window shows. The same tests run on a real X server, with a window manager and
// without one (tests/qt/under_x_server.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#ifdef KYT_WITH_XCB
#include <xcb/xcb.h>
#endif

#include "platform/dao/dao.h"
#include "frame/form_main.h"
#include "frame/mod01.h"
#include "frame/settings.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "printing/frm_print_preview.h"
#include "printing/querdruck.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/view.h"
#include "qt/window_manager.h"
#include "qt_app.h"
#include "shortcircuit/ks_datensatz.h"
#include "shortcircuit/ks_db_open.h"
#include "shortcircuit/ks_form1.h"
#include "shortcircuit/ks_form10b.h"
#include "shortcircuit/standard_case_table.h"
#include "support/temp_dir.h"

namespace {

// Waits for the window system (a window manager takes its time) with a bound that a
// working program beats by far; true when the condition came about.
bool Bis(const std::function<bool()>& bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 30000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// The showings and hidings of each top-level window by the program (not the window
// system's), by the form's name.
struct Abbildungen : QObject {
    std::map<QString, int> gezeigt, versteckt;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!e->spontaneous() && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            if (e->type() == QEvent::Show) ++gezeigt[o->objectName()];
            if (e->type() == QEvent::Hide) ++versteckt[o->objectName()];
        }
        return false;
    }
};

// Pictures larger than their window by design: the window's scroll bar moves them.
const std::map<std::string, std::vector<std::string>> kGerollt{
    {"Ks_Form10b", {"Picture3"}}, {"frm_print_preview", {"Picture1", "Picture3", "Picture4"}}};

// The controls a window shows that are cut off: each control the model shows that holds
// no other control must lie inside the client area and inside every widget around it.
std::vector<std::string> Abgeschnitten(qtview::FormWindow& w) {
    std::vector<std::string> aussen;
    ui::Form& form = *w.Model();
    std::set<const ui::Control*> behaelter;
    for (ui::Control* c : form.Controls())
        if (c->Container() && c->Container() != &form) behaelter.insert(c->Container());
    const auto gerollt = kGerollt.find(form.Name());
    for (ui::Control* c : form.Controls()) {
        if (c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::Timer || behaelter.count(c)) continue;
        if (gerollt != kGerollt.end() && std::ranges::count(gerollt->second, c->Name())) continue;
        bool sichtbar = true;
        for (ui::Control* k = c; k && k != &form; k = k->Container()) sichtbar = sichtbar && k->Visible();
        QWidget* widget = w.WidgetOf(*c);
        if (!sichtbar || !widget || widget->width() <= 0 || widget->height() <= 0) continue;
        const QRect platz(widget->mapTo(&w, QPoint(0, 0)), widget->size());
        for (QWidget* um = widget->parentWidget(); um && um != &w; um = um->parentWidget()) {
            const QRect rahmen(um->mapTo(&w, QPoint(0, 0)), um->size());
            if (!rahmen.contains(platz)) {
                aussen.push_back(c->ObjectName() + " " + std::to_string(platz.x()) + "," +
                                 std::to_string(platz.y()) + " " + std::to_string(platz.width()) + "x" +
                                 std::to_string(platz.height()) + " outside " + um->objectName().toStdString());
                break;
            }
        }
    }
    return aussen;
}

class Vollbild : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::unique_ptr<sys::RecordingUi> ui;
    std::unique_ptr<qtview::View> view;
    Abbildungen abbildungen;

    void SetUp() override {
        qt_test::App();
        ::setenv("KYT_USER_SETTINGS", dir.file("user.ini").c_str(), 1);
        ui::ResetDefaults();
        ui = std::make_unique<sys::RecordingUi>();
        // The model lays the windows out for the screen the view shows them on.
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        ui->screenWidth = static_cast<int>(qtview::Twips(s.width()));
        ui->screenHeight = static_cast<int>(qtview::Twips(s.height()));
        MOD01_Startwerte_setzen();
        vb::SetDecimalSeparatorForTest(',');
        Punkt_Komma_Format_merker = 1;
        LangId_print = 1;
        Druckvorschau = 1;
        cigre_TKW_merker = 1;
        Reset_Eingaben_aktiv = vbTrue;
        Aufbau_Form1_aktiv = vbTrue;
        INI_Datei = dir.file("vzm_8261.ini");
        Datenordner = dir.path().string();
        Leere_Standardfalltabelle(dir.file("stcas.mdb"));
        KS_Datenbank = dao::Database();
        qApp->installEventFilter(&abbildungen);
        view = std::make_unique<qtview::View>();
    }
    void TearDown() override {
        qApp->removeEventFilter(&abbildungen);
        for (ui::Form* f : std::vector<ui::Form*>(ui::Forms())) f->Unload();
        QApplication::processEvents();
        view.reset();
        ui::ResetDefaults();
        ui.reset();
        vb::SetDecimalSeparatorForTest(0);
        ::unsetenv("KYT_USER_SETTINGS");
    }

    // The start as the program makes it: the full-screen setting from the INI file, the
    // language, the main window laid out by the setting and shown.
    form_main& Start(int vollbild, int sprache) {
        abbildungen.gezeigt.clear();
        abbildungen.versteckt.clear();
        std::ofstream(INI_Datei) << "[WUX]\r\nVollbildmodus=" << vollbild << "\r\n";
        INI_Vollbildmodus_lesen();
        LangId = static_cast<int16_t>(sprache);
        MOD01_Programmtexte_setzen();
        form_main& haupt = ui::Default<form_main>();
        haupt.M01_Vollbild_Layout();
        haupt.Show();
        return haupt;
    }

    // The window's frame as the window system has it now (QWidget's copy of the borders is
    // taken at a size change only, and a window manager may change them afterwards).
    static QRect Rahmen(const qtview::FormWindow& w) { return w.windowHandle()->frameGeometry(); }

    // The window is on the screen, maximised, over the whole work area with its widgets laid
    // out in what the frame holds, and the model knows its size and its outer corner.
    bool Fuellt(ui::Form& form) {
        const qtview::FormWindow* w = view->WindowOf(form);
        return w && w->isVisible() && w->isMaximized() && Rahmen(*w) == w->screen()->availableGeometry() &&
               w->geometry() == Rahmen(*w).marginsRemoved(w->windowHandle()->frameMargins()) &&
               form.ScaleWidth() == qtview::Twips(w->Client()->width()) &&
               form.ScaleHeight() == qtview::Twips(w->Client()->height()) && Ecke(form, *w);
    }

    // The model's outer corner is the frame's.
    static bool Ecke(ui::Form& form, const qtview::FormWindow& w) {
        return form.Left() == qtview::Twips(Rahmen(w).x()) && form.Top() == qtview::Twips(Rahmen(w).y());
    }

    // The window fills the screen's work area, the model knows its size and state, and
    // nothing it shows is cut off.
    void Pruefen(ui::Form& form, const std::string& wann) {
        SCOPED_TRACE(form.Name() + ", " + wann);
        qtview::FormWindow* w = view->WindowOf(form);
        ASSERT_NE(w, nullptr);
        const QRect flaeche = w->screen()->availableGeometry();
        const bool voll = Bis([&] { return Fuellt(form); });
        const QRect r = Rahmen(*w);
        EXPECT_TRUE(voll) << "window " << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y()
                          << ", work area " << flaeche.width() << "x" << flaeche.height() << ", model client "
                          << form.ScaleWidth() << " x " << form.ScaleHeight() << " at " << form.Left() << ","
                          << form.Top();
        EXPECT_EQ(form.WindowState(), ui::vbMaximized);
        for (const std::string& a : Abgeschnitten(*w)) ADD_FAILURE() << a;
        // Mapped once: a window shown again to change its modality loses its maximised
        // state under a window manager.
        EXPECT_EQ(abbildungen.gezeigt[w->objectName()], 1);
        EXPECT_EQ(abbildungen.versteckt[w->objectName()], 0);
    }

    // The report preview's bars lie at the screen's edges: the vertical one flush at the
    // right, the horizontal one at the foot of the vertical one and short of it; the page
    // button (shown with a table page only, laid out always) on the screen and clear of
    // both bars. On the test's screen of 1600 x 1000 pixels the places are known: the
    // vertical bar from 23745 to 24000 twips, 15 to 14120 (1583 to 1600, 1 to 941 pixels,
    // each edge rounded on its own); the horizontal one 0 to 23735, 13860 to 14115 (0 to
    // 1582, 924 to 941); the button 19935 to 23735, 13465 to 13837 (1329 to 1582, 898 to
    // 922).
    void Raender(frm_print_preview& v, const std::string& wann) {
        SCOPED_TRACE("bars and button, " + wann);
        qtview::FormWindow* w = view->WindowOf(v);
        ASSERT_NE(w, nullptr);
        const QRect schirm = w->screen()->geometry();
        const auto auf_schirm = [&](const ui::Control& c) {
            const QWidget* widget = w->WidgetOf(c);
            return widget ? QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) : QRect();
        };
        const QRect senkrecht = auf_schirm(v.VScroll1), waagrecht = auf_schirm(v.HScroll1),
                    knopf = auf_schirm(v.Befehl1), innen(w->Client()->mapToGlobal(QPoint(0, 0)), w->Client()->size());
        const auto text = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                   std::to_string(r.height());
        };
        EXPECT_EQ(senkrecht.right(), schirm.right()) << text(senkrecht) << " on a screen of " << text(schirm);
        EXPECT_EQ(senkrecht.right(), innen.right()) << text(senkrecht) << " in a client area of " << text(innen);
        EXPECT_TRUE(innen.contains(senkrecht)) << text(senkrecht) << " in " << text(innen);
        EXPECT_TRUE(innen.contains(waagrecht)) << text(waagrecht) << " in " << text(innen);
        EXPECT_EQ(waagrecht.left(), innen.left()) << text(waagrecht);
        EXPECT_EQ(waagrecht.bottom(), senkrecht.bottom()) << text(waagrecht) << " beside " << text(senkrecht);
        EXPECT_LT(waagrecht.right(), senkrecht.left()) << text(waagrecht) << " beside " << text(senkrecht);
        EXPECT_TRUE(schirm.contains(knopf)) << text(knopf);
        EXPECT_TRUE(innen.contains(knopf)) << text(knopf) << " in " << text(innen);
        EXPECT_FALSE(knopf.intersects(senkrecht)) << text(knopf) << " under " << text(senkrecht);
        EXPECT_FALSE(knopf.intersects(waagrecht)) << text(knopf) << " under " << text(waagrecht);
        if (schirm.size() == QSize(1600, 1000)) {
            const QPoint ecke = innen.topLeft();
            EXPECT_EQ(senkrecht, QRect(ecke + QPoint(1583, 1), QSize(17, 940))) << text(senkrecht);
            EXPECT_EQ(waagrecht, QRect(ecke + QPoint(0, 924), QSize(1582, 17))) << text(waagrecht);
            EXPECT_EQ(knopf, QRect(ecke + QPoint(1329, 898), QSize(253, 24))) << text(knopf);
        }
    }

    // Opens a window modally with `oeffnen`; once it is on the screen, `darin` runs in it,
    // then the window is closed.
    template <class F>
    void Modal(const std::function<void()>& oeffnen, const std::function<void(F&)>& darin) {
        bool gelaufen = false;
        std::function<void()> warten;
        warten = [&] {
            F* f = ui::LoadedDefault<F>();
            if (!f || !f->Visible()) {
                QTimer::singleShot(10, warten);
                return;
            }
            gelaufen = true;
            darin(*f);
            f->Unload();
        };
        abbildungen.gezeigt.clear();
        abbildungen.versteckt.clear();
        QTimer::singleShot(0, warten);
        oeffnen();
        EXPECT_TRUE(gelaufen);
    }

    // Every window full-screen mode makes full-screen, opened twice from where the user
    // opens it.
    void AlleFenster(form_main& haupt, const std::string& wie) {
        Pruefen(haupt, wie);
        for (int mal = 1; mal <= 2; ++mal) {
            const std::string wann = wie + ", opening " + std::to_string(mal);
            Modal<Form1>([&] { haupt.m_Strom_Temp_stat_u_transient.UserClick(); }, [&](Form1& f) {
                Pruefen(f, wann);
                // The report previews: the steady printout's (portrait), the busbar's, and
                // the transient table's (landscape).
                const auto vorschau = [&](const std::function<void()>& drucken, const char* welche) {
                    Modal<frm_print_preview>(drucken, [&](frm_print_preview& v) {
                        Pruefen(v, wann + ", " + welche);
                        Raender(v, wann + ", " + welche);
                    });
                };
                vorschau([&] { f.Befehl6_Click(); }, "steady preview");
                f.Check6.SetValue(1);
                vorschau([&] { f.Befehl6_Click(); }, "busbar preview");
                f.Check6.SetValue(0);
                vorschau([] { Querformat_drucken(4); }, "transient preview");
            });
            Modal<KS_Form1>([&] { haupt.mkurzschlussfestigkeit.UserClick(); }, [&](KS_Form1& ks) {
                Pruefen(ks, wann);
                Modal<Ks_Form10b>([&] { ks.Befehl6_Click(); }, [&](Ks_Form10b& v) { Pruefen(v, wann); });
                Modal<Ks_Form4>([&] { ks.Befehl5_Click(); }, [&](Ks_Form4& d) { Pruefen(d, wann); });
            });
        }
    }
};

TEST_F(Vollbild, EveryFullScreenWindowFillsTheScreenAtEveryOpeningWithTheSettingFromTheIniFile) {
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache == 1 ? "German" : "English");
        form_main& haupt = Start(1, sprache);
        AlleFenster(haupt, "from the INI file");
        haupt.Unload();
        ui::ResetDefaults();
    }
}

TEST_F(Vollbild, EveryFullScreenWindowFillsTheScreenAtEveryOpeningWithTheSettingFromTheMenu) {
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache == 1 ? "German" : "English");
        form_main& haupt = Start(2, sprache);
        ASSERT_TRUE(Bis([&] { return view->WindowOf(haupt)->isVisible(); }));
        EXPECT_FALSE(view->WindowOf(haupt)->isMaximized());
        haupt.MVollbildein.UserClick();
        EXPECT_EQ(Vollbildmodus, 1);
        AlleFenster(haupt, "switched on from the menu");
        haupt.Unload();
        ui::ResetDefaults();
    }
}

TEST_F(Vollbild, AStateTheWindowSystemGivesAHiddenWindowLeavesTheModelsStateAlone) {
    // A window manager drops the maximised state of a window taken off the screen: that is
    // no choice of the user's, and the window shown again fills the screen again.
    Start(1, 1);
    Form1& f = ui::Default<Form1>();
    M01_Form1_einrichten();
    f.Show();
    qtview::FormWindow* w = view->WindowOf(f);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Bis([&] { return Fuellt(f); }));
    f.Hide();
    ASSERT_FALSE(w->isVisible());
    w->setWindowState(Qt::WindowNoState);  // as the window system reports it
    EXPECT_EQ(f.WindowState(), ui::vbMaximized);
    // A window mapped again while a window manager is still taking it off the screen keeps
    // no state (no window of the program is shown again that soon): under a manager the
    // test ends here.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && qtview::WindowSystemMaximises()) return;
    abbildungen.gezeigt.clear();
    abbildungen.versteckt.clear();
    f.Show();
    Pruefen(f, "shown again");
}

TEST_F(Vollbild, BordersTheWindowManagerGivesTheFrameAfterTheWindowsSizeMoveTheModelsOuterCorner) {
    // A manager maximising a window sizes it first and gives its frame the new borders
    // afterwards, without moving the window: the model's outer corner follows the borders.
#ifdef KYT_WITH_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !qtview::WindowSystemMaximises())
        GTEST_SKIP() << "takes a window manager on X";
    form_main& haupt = Start(1, 1);
    qtview::FormWindow* w = view->WindowOf(haupt);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Bis([&] { return Fuellt(haupt); }));
    const QRect innen = w->geometry();
    // New borders, announced as a manager does: left, right, top, bottom.
    xcb_connection_t* c = x11->connection();
    const std::string_view name = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    ASSERT_NE(atom, nullptr);
    const uint32_t raender[4] = {3, 3, 25, 7};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), atom->atom,
                        XCB_ATOM_CARDINAL, 32, 4, raender);
    std::free(atom);
    xcb_flush(c);
    EXPECT_TRUE(Bis([&] {
        return haupt.Left() == qtview::Twips(innen.x() - 3) && haupt.Top() == qtview::Twips(innen.y() - 25);
    })) << "window at " << innen.x() << "," << innen.y() << ", model corner " << haupt.Left() << ","
        << haupt.Top();
    EXPECT_EQ(w->geometry(), innen);
    EXPECT_EQ(haupt.WindowState(), ui::vbMaximized);
#else
    GTEST_SKIP() << "built without X";
#endif
}

}  // namespace
