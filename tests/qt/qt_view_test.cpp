// The Qt view of the control model, offscreen: widgets, two-way binding, menus, modal
// forms, and the painter surfaces.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTimer>

#include <memory>

#include "platform/system/ui_service.h"
#include "platform/ui/ui.h"
#include "qt/adapters.h"
#include "qt/form_window.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"
#include "qt/view.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

using qt_test::App;
using ui::Kind;

// Keys as the keyboard sends them: a press (with its text) and a release.
void KeyClick(QWidget* w, Qt::Key key, const QString& text = {}) {
    // A press followed by a release carrying the same text, as a keyboard sends them. Widgets that
    // insert text take it from the press event's text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void KeyClicks(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const QChar up = c.toUpper();
        // Letters map to Qt's key code for the upper-case letter and digits to their own code;
        // anything else becomes Key_unknown but still carries its text. For example, 'a' is sent
        // as Key_A with the text "a".
        const auto key = up.unicode() >= 'A' && up.unicode() <= 'Z' ? Qt::Key(up.unicode())
                         : c.isDigit()                            ? Qt::Key(c.unicode())
                                                                  : Qt::Key_unknown;
        KeyClick(w, key, QString(c));
    }
}

// Index -1 means the control is not part of a control array. tab -1 leaves the control off every
// page of a tab control.
ui::ControlSpec Spec(Kind kind, std::string name, double l, double t, double w, double h,
                     std::optional<std::string> caption = std::nullopt, std::string container = {}, int tab = -1) {
    ui::ControlSpec s = ui::MakeSpec(kind, std::move(name), -1, std::move(container), l, t, w, h);
    s.caption = std::move(caption);
    s.tab = tab;
    return s;
}

// A window with one control of every kind.
class TestForm : public ui::Form {
public:
    // All sizes are in twips at 15 per pixel. The scale of 7200 by 6000 gives the 480 by 400 pixel
    // client area that the first test checks.
    TestForm() : ui::Form("frmTest") {
        ui::FormSpec f;
        f.caption = "Test & Co";
        f.left = 600;
        f.top = 900;
        f.width = 7320;
        f.height = 6480;
        f.scaleWidth = 7200;
        f.scaleHeight = 6000;
        std::vector<ui::ControlSpec> t;
        t.push_back(Spec(Kind::Menu, "mnuFile", 0, 0, 0, 0, "&Datei"));
        t.push_back(Spec(Kind::Menu, "mnuOpen", 0, 0, 0, 0, "Ö&ffnen", "mnuFile"));
        t.push_back(Spec(Kind::Menu, "mnuSep", 0, 0, 0, 0, "-", "mnuFile"));
        // "&&" stands for a literal ampersand, not an access-key mark.
        t.push_back(Spec(Kind::Menu, "mnuGrid", 0, 0, 0, 0, "Raster && Achsen", "mnuFile"));
        t.back().value = 1;
        t.push_back(Spec(Kind::Label, "Label1", 240, 240, 2400, 255, "Durchmesser:"));
        t.push_back(Spec(Kind::TextBox, "Text1", 2760, 200, 1200, 315, "28,1"));
        // A multi-line text box becomes a QPlainTextEdit, while a single-line one becomes a
        // QLineEdit.
        t.push_back(Spec(Kind::TextBox, "Text2", 2760, 600, 1200, 915, "a"));
        t.back().multiLine = true;
        t.push_back(Spec(Kind::CommandButton, "Command1", 4200, 200, 1215, 375, "&OK"));
        t.back().isDefault = true;
        t.push_back(Spec(Kind::CheckBox, "Check1", 240, 660, 2400, 255, "Sonne"));
        t.back().value = 1;
        t.push_back(Spec(Kind::Frame, "Frame1", 240, 1080, 2400, 1000, "Art"));
        // The two Option1 entries, with indices 0 and 1, form one control array inside Frame1.
        // Their positions are relative to the frame.
        t.push_back(Spec(Kind::OptionButton, "Option1", 120, 240, 2000, 255, "stationär", "Frame1"));
        t.back().index = 0;
        t.back().value = 1;
        t.push_back(Spec(Kind::OptionButton, "Option1", 120, 600, 2000, 255, "transient", "Frame1"));
        t.back().index = 1;
        // Option2 sits directly on the form, so it is a group of its own and stays chosen while
        // Option1 changes.
        t.push_back(Spec(Kind::OptionButton, "Option2", 4200, 660, 1500, 255, "allein"));
        t.back().value = 1;
        t.push_back(Spec(Kind::ComboBox, "Combo1", 240, 2200, 2400, 315));
        t.back().style = ui::vbComboDropdownList;
        t.back().items = {"eins", "zwei", "drei"};
        t.push_back(Spec(Kind::ListBox, "List1", 2760, 2200, 1800, 900));
        t.back().items = {"A", "B"};
        t.push_back(Spec(Kind::PictureBox, "Picture1", 240, 3300, 2400, 1500));
        t.push_back(Spec(Kind::Image, "Image1", 2760, 3300, 600, 600));
        t.push_back(Spec(Kind::HScrollBar, "HScroll1", 2760, 4000, 1800, 255));
        t.back().max = 100;
        t.back().value = 40;
        t.push_back(Spec(Kind::Timer, "Timer1", 0, 0, 0, 0));
        t.push_back(Spec(Kind::SSTab, "SSTab1", 4680, 1080, 2400, 2000));
        t.back().items = {"Eingabe", "Ergebnis"};
        // Container SSTab1 with tab 1 puts this label on the second page.
        t.push_back(Spec(Kind::Label, "Label2", 120, 600, 1800, 255, "auf Seite 2", "SSTab1", 1));
        t.push_back(Spec(Kind::MSFlexGrid, "Grid1", 4680, 3300, 2400, 1500));
        t.back().rows = 4;
        t.back().cols = 3;
        t.push_back(Spec(Kind::Label, "Hidden1", 240, 5000, 1000, 255, "weg"));
        t.back().visible = false;
        t.push_back(Spec(Kind::TextBox, "Off1", 1400, 5000, 1000, 315, ""));
        t.back().enabled = false;
        // ApplyLayout creates the controls from the specs. Get only finds them afterwards, which
        // is why the tab count and the grid cell are set after this line.
        ApplyLayout(f, t);
        Get<ui::SSTab>("SSTab1").SetTabs(2);
        Get<ui::MSFlexGrid>("Grid1").SetTextMatrix(1, 1, "645");
    }
    // Every close request records its UnloadMode. refuseClose cancels exactly one request and
    // clears itself, so the next close goes through.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        queryModes.push_back(UnloadMode);
        if (refuseClose) {
            refuseClose = false;
            Cancel = 1;
        }
    }
    std::vector<int> queryModes;
    bool refuseClose = false;
};

class QtView : public ::testing::Test {
protected:
    // Showing the form makes the view build its window. WindowOf must find that window, or every
    // test below would run without widgets.
    void SetUp() override {
        App();
        form = std::make_unique<TestForm>();
        form->Show();
        window = view.WindowOf(*form);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // Resetting the form unloads it. Posted DeferredDelete events are then flushed so that its
        // widgets are gone before the next test looks at the top-level widgets.
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class W>
    W* Widget(const std::string& name, int index = -1) {
        // index -1 finds a plain control. qobject_cast yields null if the widget is of another
        // class.
        return qobject_cast<W*>(view.WidgetOf(*form->Find(name, index)));
    }

    sys::RecordingUi recorder;
    qtview::View view;
    std::unique_ptr<TestForm> form;
    qtview::FormWindow* window = nullptr;
};

TEST_F(QtView, EachControlKindAppearsAsAWidgetWithTheModelsGeometryCaptionAndState) {
    struct Row {
        const char* name;
        int index;
        const char* widgetClass;
        // Each twip value is divided by 15 and truncated. Label1 at 240, 240, 2400, 255 becomes
        // 16, 16, 160, 17. Text1 at top 200 becomes 13. Option1 with width 2000 becomes 133.
        QRect rect;  // in the container's pixels: twips / 15
    };
    const Row rows[] = {
        {"Label1", -1, "QLabel", QRect(16, 16, 160, 17)},
        {"Text1", -1, "QLineEdit", QRect(184, 13, 80, 21)},
        {"Text2", -1, "QPlainTextEdit", QRect(184, 40, 80, 61)},
        {"Command1", -1, "QPushButton", QRect(280, 13, 81, 25)},
        {"Check1", -1, "QCheckBox", QRect(16, 44, 160, 17)},
        {"Frame1", -1, "QGroupBox", QRect(16, 72, 160, 67)},
        {"Option1", 0, "QRadioButton", QRect(8, 16, 133, 17)},
        {"Option1", 1, "QRadioButton", QRect(8, 40, 133, 17)},
        {"Combo1", -1, "QComboBox", QRect(16, 147, 160, 21)},
        {"List1", -1, "QListWidget", QRect(184, 147, 120, 60)},
        {"Picture1", -1, "QFrame", QRect(16, 220, 160, 100)},
        {"Image1", -1, "QLabel", QRect(184, 220, 40, 40)},
        {"HScroll1", -1, "QScrollBar", QRect(184, 267, 120, 17)},
        {"Grid1", -1, "QTableWidget", QRect(312, 220, 160, 100)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* w = view.WidgetOf(*form->Find(r.name, r.index));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(r.widgetClass)) << w->metaObject()->className();
        EXPECT_EQ(w->geometry(), r.rect);
        EXPECT_EQ(w->objectName().toStdString(), form->Find(r.name, r.index)->ObjectName());
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(window->windowTitle(), "Test & Co");
    // 7200 / 15 = 480 and 6000 / 15 = 400: the client area follows the form's scale, not its outer
    // 7320 by 6480 twips.
    EXPECT_EQ(window->Client()->size(), QSize(480, 400));
    EXPECT_TRUE(window->isVisible());

    EXPECT_EQ(Widget<QLabel>("Label1")->text(), "Durchmesser:");
    EXPECT_EQ(Widget<QLineEdit>("Text1")->text(), "28,1");
    EXPECT_EQ(Widget<QPushButton>("Command1")->text(), "&OK");
    EXPECT_TRUE(Widget<QCheckBox>("Check1")->isChecked());
    EXPECT_EQ(Widget<QGroupBox>("Frame1")->title(), "Art");
    // Option buttons sit in their frame.
    EXPECT_EQ(Widget<QRadioButton>("Option1", 0)->parentWidget(), Widget<QGroupBox>("Frame1"));
    EXPECT_TRUE(Widget<QRadioButton>("Option1", 0)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_EQ(Widget<QComboBox>("Combo1")->count(), 3);
    EXPECT_EQ(Widget<QListWidget>("List1")->count(), 2);
    EXPECT_EQ(Widget<QScrollBar>("HScroll1")->value(), 40);
    EXPECT_EQ(Widget<QScrollBar>("HScroll1")->orientation(), Qt::Horizontal);
    EXPECT_EQ(Widget<QTableWidget>("Grid1")->rowCount(), 4);
    EXPECT_EQ(Widget<QTableWidget>("Grid1")->item(1, 1)->text(), "645");
    // A timer control has no widget.
    EXPECT_EQ(view.WidgetOf(form->Get<ui::Timer>("Timer1")), nullptr);
    EXPECT_FALSE(Widget<QLabel>("Hidden1")->isVisible());
    EXPECT_FALSE(Widget<QLineEdit>("Off1")->isEnabled());

    // The tab control: two tabs; a control on the second page is hidden until that page shows.
    auto* tabs = dynamic_cast<qtview::SSTabAdapter*>(window->AdapterOf(form->Get<ui::SSTab>("SSTab1")));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->TabBar()->count(), 2);
    EXPECT_EQ(tabs->TabBar()->tabText(1), "Ergebnis");
    QLabel* onPage = Widget<QLabel>("Label2");
    EXPECT_EQ(onPage->parentWidget(), tabs->Pages()->widget(1));
    // The second page is not current yet, so its label is hidden even though the model marks it
    // visible.
    EXPECT_FALSE(onPage->isVisible());
    // Its position is the model's, taken from the tab control's own corner.
    EXPECT_EQ(onPage->mapTo(tabs->Widget(), QPoint(0, 0)), QPoint(8, 40));

    // The menu: "&" marks the access key, "&&" stays one "&", "-" is a separator.
    QMenuBar* bar = window->MenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&Datei");
    QAction* grid = window->ActionOf(form->Get<ui::Menu>("mnuGrid"));
    // Qt also reads "&&" as a literal ampersand, so the model's caption can be passed on
    // unchanged.
    EXPECT_EQ(grid->text(), "Raster && Achsen");
    // The model's value 1 shows as a checked action.
    EXPECT_TRUE(grid->isChecked());
    EXPECT_TRUE(window->ActionOf(form->Get<ui::Menu>("mnuSep"))->isSeparator());
}

TEST_F(QtView, TypingRunsKeyPressAndChangeAndACancelledKeyIsNotInserted) {
    auto& text = form->Get<ui::TextBox>("Text1");
    std::string keys;
    int changes = 0;
    // KeyPress may change the key: 0 refuses it, and another value is inserted in its place.
    text.KeyPress = [&](int16_t& k) {
        keys += static_cast<char>(k);
        if (k == 'x') k = 0;              // refused
        if (k == 'a') k = 'A';            // replaced
    };
    text.Change = [&] { ++changes; };
    QLineEdit* edit = Widget<QLineEdit>("Text1");
    // Position 4 is the end of "28,1". The 5 and the A are appended, while the refused x changes
    // nothing, which is why Change runs twice and not three times.
    edit->setCursorPosition(4);
    KeyClicks(edit, "5xa");
    EXPECT_EQ(keys, "5xa");
    EXPECT_EQ(text.Text(), "28,15A");
    EXPECT_EQ(edit->text(), "28,15A");
    EXPECT_EQ(changes, 2);
    // Backspace goes through KeyPress too; typing at the caret replaces the selection.
    KeyClick(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(text.Text(), "28,15");
    // The selection covers "28", and the typed 3 replaces it, giving "3,15".
    edit->setSelection(0, 2);
    KeyClicks(edit, "3");
    EXPECT_EQ(text.Text(), "3,15");
    EXPECT_EQ(edit->text(), "3,15");
    EXPECT_EQ(keys, "5xa\b3");

    // A multi-line box takes Enter as a line break when no default button claims it.
    form->Get<ui::CommandButton>("Command1").SetDefault(false);
    auto* multi = Widget<QPlainTextEdit>("Text2");
    multi->moveCursor(QTextCursor::End);
    KeyClick(multi, Qt::Key_Return, "\r");
    KeyClicks(multi, "b");
    // The model keeps the break as CR LF, while the widget holds a single LF.
    EXPECT_EQ(form->Get<ui::TextBox>("Text2").Text(), "a\r\nb");
    EXPECT_EQ(multi->toPlainText(), "a\nb");
}

TEST_F(QtView, EnterClicksTheDefaultButtonAndPasteSetsTheText) {
    int clicks = 0;
    form->Get<ui::CommandButton>("Command1").Click = [&] { ++clicks; };
    int changes = 0;
    form->Get<ui::TextBox>("Text1").Change = [&] { ++changes; };
    // Return in a single-line box clicks the form's default button.
    KeyClick(Widget<QLineEdit>("Text1"), Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, 1);
    // An edit that is not a typed key (here: delete) still reaches the model as a new text.
    QLineEdit* edit = Widget<QLineEdit>("Text1");
    edit->setCursorPosition(0);
    // Delete sends no text, so no KeyPress runs. The removed "2" still reaches the model, and
    // Change runs once.
    KeyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(form->Get<ui::TextBox>("Text1").Text(), "8,1");
    EXPECT_EQ(changes, 1);
}

TEST_F(QtView, ModelChangesUpdateTheWidgetsWithoutEcho) {
    auto& text = form->Get<ui::TextBox>("Text1");
    int changes = 0;
    text.Change = [&] { ++changes; };
    // Change runs once, from the model's own SetText. The widget's textChanged signal from that
    // update is not turned into a second change.
    text.SetText("30");
    EXPECT_EQ(Widget<QLineEdit>("Text1")->text(), "30");
    EXPECT_EQ(changes, 1);  // the widget's update did not come back as a second change

    int checkClicks = 0;
    form->Get<ui::CheckBox>("Check1").Click = [&] { ++checkClicks; };
    // Setting a check box's value runs its Click, as a user's click does. vbGrayed shows as
    // Qt::PartiallyChecked.
    form->Get<ui::CheckBox>("Check1").SetValue(ui::vbGrayed);
    EXPECT_EQ(Widget<QCheckBox>("Check1")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(checkClicks, 1);

    int comboClicks = 0;
    auto& combo = form->Get<ui::ComboBox>("Combo1");
    combo.Click = [&] { ++comboClicks; };
    // SetListIndex also runs Click, exactly once.
    combo.SetListIndex(2);
    EXPECT_EQ(Widget<QComboBox>("Combo1")->currentText(), "drei");
    EXPECT_EQ(comboClicks, 1);
    form->Get<ui::ListBox>("List1").AddItem("C");
    form->Get<ui::ListBox>("List1").SetListIndex(2);
    EXPECT_EQ(Widget<QListWidget>("List1")->currentRow(), 2);
    EXPECT_EQ(Widget<QListWidget>("List1")->item(2)->text(), "C");

    auto& label = form->Get<ui::Label>("Label1");
    label.SetCaption("Zeile 1\r\nZeile 2");
    // 300, 450, 1500, 600 twips divided by 15 is 20, 30, 100, 40 pixels.
    label.Move(300, 450, 1500, 600);
    EXPECT_EQ(Widget<QLabel>("Label1")->text(), "Zeile 1\nZeile 2");
    EXPECT_EQ(Widget<QLabel>("Label1")->geometry(), QRect(20, 30, 100, 40));
    label.SetForeColor(draw::vbRed);
    EXPECT_EQ(Widget<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    label.SetVisible(false);
    EXPECT_FALSE(Widget<QLabel>("Label1")->isVisible());
    form->Get<ui::CommandButton>("Command1").SetEnabled(false);
    EXPECT_FALSE(Widget<QPushButton>("Command1")->isEnabled());
    form->Get<ui::HScrollBar>("HScroll1").SetValue(70);
    EXPECT_EQ(Widget<QScrollBar>("HScroll1")->value(), 70);

    // Grid cells are gathered and shown when the loop is idle.
    form->Get<ui::MSFlexGrid>("Grid1").SetTextMatrix(2, 2, "80,0");
    QCoreApplication::processEvents();
    EXPECT_EQ(Widget<QTableWidget>("Grid1")->item(2, 2)->text(), "80,0");

    // Showing the second page makes the label placed on it visible.
    form->Get<ui::SSTab>("SSTab1").SetTab(1);
    EXPECT_TRUE(Widget<QLabel>("Label2")->isVisible());
    form->Get<ui::Menu>("mnuOpen").SetEnabled(false);
    EXPECT_FALSE(window->ActionOf(form->Get<ui::Menu>("mnuOpen"))->isEnabled());
    form->SetCaption("Neu");
    EXPECT_EQ(window->windowTitle(), "Neu");
}

TEST_F(QtView, OptionButtonsAreExclusiveThroughTheModel) {
    std::vector<int> clicked;
    auto& options = *form->FindArray("Option1");
    for (int i : options.Indices())
        static_cast<ui::OptionButton*>(options.Element(i))->Click = [&clicked, i] { clicked.push_back(i); };
    // A click on index 1 clears index 0 through the model, not through a Qt button group. Option2
    // sits in another container and is left alone.
    Widget<QRadioButton>("Option1", 1)->click();
    EXPECT_TRUE(form->Get<ui::OptionButton>("Option1", 1).Value());
    EXPECT_FALSE(form->Get<ui::OptionButton>("Option1", 0).Value());
    EXPECT_TRUE(Widget<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>("Option1", 0)->isChecked());
    // A button in another container keeps its value.
    EXPECT_TRUE(Widget<QRadioButton>("Option2")->isChecked());
    // Clicking the chosen button again leaves it chosen.
    Widget<QRadioButton>("Option1", 1)->click();
    EXPECT_TRUE(Widget<QRadioButton>("Option1", 1)->isChecked());
    EXPECT_EQ(clicked, std::vector<int>({1}));

    // The check box: the model decides the state after a click.
    int checkClicks = 0;
    form->Get<ui::CheckBox>("Check1").Click = [&] { ++checkClicks; };
    form->Get<ui::CheckBox>("Check1").SetValue(ui::vbGrayed);
    // The model decides the state after a click: from grayed it goes to unchecked. The handler
    // count is 2, one run from SetValue above and one from the click.
    Widget<QCheckBox>("Check1")->click();
    EXPECT_EQ(form->Get<ui::CheckBox>("Check1").Value(), ui::vbUnchecked);
    EXPECT_EQ(Widget<QCheckBox>("Check1")->checkState(), Qt::Unchecked);
    EXPECT_EQ(checkClicks, 2);
}

TEST_F(QtView, UserTabSwitchPassesThePreviousTabAndADisabledTabIsRefused) {
    auto& tab = form->Get<ui::SSTab>("SSTab1");
    std::vector<int> previous;
    tab.Click = [&](int16_t PreviousTab) { previous.push_back(PreviousTab); };
    auto* tabs = dynamic_cast<qtview::SSTabAdapter*>(window->AdapterOf(tab));
    // A user's switch from tab 0 to tab 1 passes PreviousTab 0 to Click.
    tabs->TabBar()->setCurrentIndex(1);
    EXPECT_EQ(tab.Tab(), 1);
    EXPECT_EQ(tabs->Pages()->currentIndex(), 1);
    EXPECT_EQ(previous, std::vector<int>({0}));
    tab.SetTabEnabled(0, false);
    EXPECT_FALSE(tabs->TabBar()->isTabEnabled(0));
    // Disabling a tab blocks only the user. SetTab still switches to it and runs Click with
    // PreviousTab 1.
    tab.SetTab(0);  // code may still switch
    EXPECT_EQ(tabs->TabBar()->currentIndex(), 0);
    EXPECT_EQ(previous, std::vector<int>({0, 1}));
}

TEST_F(QtView, MenuAndListClicksRunTheModelsHandlers) {
    int opens = 0, grids = 0;
    auto& open = form->Get<ui::Menu>("mnuOpen");
    auto& grid = form->Get<ui::Menu>("mnuGrid");
    open.Click = [&] { ++opens; };
    grid.Click = [&] { ++grids; };  // leaves Checked as it is
    window->ActionOf(open)->trigger();
    EXPECT_EQ(opens, 1);
    // Qt toggles a checkable action when it is triggered. The view puts back the model's Checked
    // value, and the handler here leaves that value as it was.
    window->ActionOf(grid)->trigger();
    EXPECT_EQ(grids, 1);
    EXPECT_TRUE(window->ActionOf(grid)->isChecked());  // the model's value, not Qt's toggle
    open.SetVisible(false);
    EXPECT_FALSE(window->ActionOf(open)->isVisible());

    auto& list = form->Get<ui::ListBox>("List1");
    int listClicks = 0;
    list.Click = [&] { ++listClicks; };
    // Selecting a row sets ListIndex and runs Click once.
    Widget<QListWidget>("List1")->setCurrentRow(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(listClicks, 1);

    auto& combo = form->Get<ui::ComboBox>("Combo1");
    QComboBox* box = Widget<QComboBox>("Combo1");
    box->setCurrentIndex(1);
    // After the index is set, activated is emitted as a user's choice from the list does. The
    // model then takes both the index and the item's text.
    emit box->activated(1);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "zwei");

    Widget<QScrollBar>("HScroll1")->setValue(90);
    EXPECT_EQ(form->Get<ui::HScrollBar>("HScroll1").Value(), 90);
}

TEST_F(QtView, ClosingTheWindowAsksTheFormAndUnloadDropsTheWindow) {
    form->refuseClose = true;
    // The first close is cancelled by Form_QueryUnload with mode vbFormControlMenu, so the form
    // stays loaded and its window stays shown.
    window->close();
    EXPECT_TRUE(form->IsLoaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->queryModes, std::vector<int>({ui::vbFormControlMenu}));
    // The second close is allowed: the form unloads and the view forgets its window.
    window->close();
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_EQ(view.WindowOf(*form), nullptr);
}

TEST_F(QtView, AModalFormRunsUntilTheModelHidesIt) {
    TestForm dialog;
    int clicks = 0;
    dialog.Get<ui::CommandButton>("Command1").Click = [&] {
        ++clicks;
        dialog.Hide();
    };
    // Show(vbModal) blocks in a loop of its own, so the checks run from a timer inside that loop.
    // Return in Text1 clicks the default Command1, whose handler hides the dialog and ends the
    // loop.
    QTimer::singleShot(0, [&] {
        QWidget* w = view.WidgetOf(dialog);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isModal());
        KeyClick(view.WidgetOf(dialog.Get<ui::TextBox>("Text1")), Qt::Key_Return, "\r");
    });
    dialog.Show(ui::vbModal);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(view.WidgetOf(dialog)->isVisible());
    // The dialog lives on the stack, so it is unloaded before the test ends, which releases its
    // window.
    dialog.Unload();
}

TEST_F(QtView, DisabledControlsShowTheSystemsGreyTextWhateverTheirForeColor) {
    struct Row {
        const char* name;
        int index;
        QPalette::ColorRole role;
    };
    const Row rows[] = {
        {"Label1", -1, QPalette::WindowText}, {"Text1", -1, QPalette::Text},       {"Command1", -1, QPalette::ButtonText},
        {"Check1", -1, QPalette::WindowText}, {"Option1", 0, QPalette::WindowText}, {"Combo1", -1, QPalette::Text},
    };
    const QColor red(255, 0, 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ui::Control& c = *form->Find(r.name, r.index);
        QWidget* w = view.WidgetOf(c);
        // The system's grey text, readable on white and on a locked field's light grey.
        const QColor greyed(109, 109, 109);
        c.SetForeColor(draw::vbRed);
        c.SetEnabled(false);
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->palette().color(QPalette::Disabled, r.role), greyed);
        EXPECT_EQ(w->palette().color(QPalette::Active, r.role), red);
        EXPECT_EQ(w->palette().color(QPalette::Inactive, r.role), red);
        c.SetEnabled(true);
        EXPECT_EQ(w->palette().color(QPalette::Active, r.role), red);
    }
    // As painted: a disabled button with red text shows no red at all.
    auto& button = form->Get<ui::CommandButton>("Command1");
    // Four wide letters leave enough red pixels to count.
    button.SetCaption("WWWW");
    auto redPixels = [](QWidget* w) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor px = img.pixelColor(x, y);
                // A pixel counts as red when its red channel is above 180 and its green and blue
                // channels are both below 80.
                n += px.red() > 180 && px.green() < 80 && px.blue() < 80;
            }
        return n;
    };
    QWidget* b = Widget<QPushButton>("Command1");
    EXPECT_GT(redPixels(b), 0);
    button.SetEnabled(false);
    EXPECT_EQ(redPixels(b), 0);
    // A disabled page of the tab control greys its caption too.
    auto& tab = form->Get<ui::SSTab>("SSTab1");
    tab.SetForeColor(draw::vbRed);
    // Disabling one page makes the tab bar use the system grey for disabled text, although the
    // control's ForeColor is red.
    tab.SetTabEnabled(1, false);
    auto* tabs = dynamic_cast<qtview::SSTabAdapter*>(window->AdapterOf(tab));
    EXPECT_EQ(tabs->TabBar()->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(109, 109, 109));
}

TEST_F(QtView, OptionAndCheckButtonsPaintTheirBackColor) {
    for (const auto& [name, index] : {std::pair<const char*, int>{"Option1", 0}, {"Check1", -1}}) {
        SCOPED_TRACE(name);
        ui::Control& c = *form->Find(name, index);
        c.SetBackColor(draw::vbBlack);
        c.SetForeColor(draw::vbWhite);
        // With a black back colour and white text, more than half of the grabbed pixels must have
        // a lightness below 20.
        const QImage img = view.WidgetOf(c)->grab().toImage();
        int black = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) black += img.pixelColor(x, y).lightness() < 20;
        // Most of the control is its background: black, not the button face's grey.
        EXPECT_GT(black, img.width() * img.height() / 2);
    }
}

TEST_F(QtView, ADisabledMenuItemCarriesItsTooltipAndDropDownsUseTheFormsFont) {
    auto& open = form->Get<ui::Menu>("mnuOpen");
    const std::string hint = "Erst verfügbar, wenn das Fenster geladen ist";
    // The tooltip is set while the item is still enabled. The disabled item keeps it, and the menu
    // must show tooltips at all for it to appear.
    open.SetToolTipText(hint);
    open.SetEnabled(false);
    QAction* a = window->ActionOf(open);
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->toolTip(), qtview::Q(hint));
    auto* menu = qobject_cast<QMenu*>(a->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->toolTipsVisible());
    // Hovering the greyed item shows the reason.
    menu->popup(QPoint(0, 0));
    const QPoint at = menu->actionGeometry(a).center();
    // A ToolTip help event at the centre of the item stands in for hovering over it. Its local and
    // global positions must match.
    QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QApplication::sendEvent(menu, &help);
    EXPECT_EQ(QToolTip::text(), qtview::Q(hint));
    menu->hide();
    // The drop-down's font is the bar's, and follows the form's.
    EXPECT_EQ(menu->font(), window->MenuBar()->font());
    // Changing the form's font size changes the menu bar and its drop-down menus together.
    form->SetFontSize(12);
    EXPECT_EQ(menu->font(), qtview::ToWidgetFont(form->Font()));
    EXPECT_EQ(window->MenuBar()->font(), qtview::ToWidgetFont(form->Font()));
}

TEST_F(QtView, ArrowKeysChooseTheNextOptionOfTheGroupAndRunItsClick) {
    std::vector<int> clicked;
    auto& options = *form->FindArray("Option1");
    for (int i : options.Indices())
        static_cast<ui::OptionButton*>(options.Element(i))->Click = [&clicked, i] { clicked.push_back(i); };
    QRadioButton* first = Widget<QRadioButton>("Option1", 0);
    QRadioButton* second = Widget<QRadioButton>("Option1", 1);
    form->Get<ui::OptionButton>("Option1", 0).SetFocus();
    // Down on the chosen first option chooses the second option, runs its Click and moves the
    // focus there, as ActiveControl shows.
    KeyClick(first, Qt::Key_Down);
    EXPECT_TRUE(form->Get<ui::OptionButton>("Option1", 1).Value());
    EXPECT_FALSE(form->Get<ui::OptionButton>("Option1", 0).Value());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(form->ActiveControl(), &form->Get<ui::OptionButton>("Option1", 1));
    // Up goes back to the first option, so the recorded clicks are 1 and then 0.
    KeyClick(second, Qt::Key_Up);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(clicked, std::vector<int>({1, 0}));
    EXPECT_TRUE(Widget<QRadioButton>("Option2")->isChecked()) << "another group";
}

// The pointer passing over a window, no button held, as the windowing system reports it.
void MouseOver(QWidget* w, QPoint p) {
    // A move with no button held. The position is given both in the widget's coordinates and on
    // the screen.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(QtView, ThePointerPassingOverAControlRunsItsMouseMoveAndNotThatOfItsContainer) {
    auto& frame = form->Get<ui::Frame>("Frame1");
    auto& option = form->Get<ui::OptionButton>("Option1", 1);
    int overFrame = 0, overOption = 0, overForm = 0;
    frame.MouseMove = [&](int16_t button, int16_t, float, float) {
        EXPECT_EQ(button, 0);
        ++overFrame;
    };
    option.MouseMove = [&](int16_t, int16_t, float, float) { ++overOption; };
    form->MouseMove = [&](int16_t, int16_t, float, float) { ++overForm; };
    QWidget* f = view.WidgetOf(frame);
    // The frame's corner below both options, then the second option, then the bare window.
    MouseOver(f, QPoint(f->width() - 3, f->height() - 3));
    EXPECT_EQ(overFrame, 1);
    EXPECT_EQ(overOption, 0);
    // A move over the option runs only the option's handler. It does not pass on to the frame or
    // the form.
    MouseOver(view.WidgetOf(option), QPoint(3, 3));
    EXPECT_EQ(overOption, 1);
    EXPECT_EQ(overFrame, 1) << "a move over a control inside is not the frame's";
    EXPECT_EQ(overForm, 0);
    // The point 2, 2 lies on the bare form, since Label1 starts at 16, 16.
    MouseOver(window->Client(), QPoint(2, 2));
    EXPECT_EQ(overForm, 1);
    EXPECT_EQ(overFrame, 1);
}

TEST_F(QtView, PastedTextIsCutToMaxLength) {
    auto& text = form->Get<ui::TextBox>("Text1");
    // The existing text "28,1" has 4 characters. Of the ten pasted characters only one fits, and
    // it goes in at the caret, giving "280,1".
    text.SetMaxLength(5);
    EXPECT_EQ(text.Text(), "28,1");
    QLineEdit* edit = Widget<QLineEdit>("Text1");
    edit->setCursorPosition(2);
    QApplication::clipboard()->setText("0123456789");
    edit->paste();  // what fits goes in at the caret
    EXPECT_EQ(text.Text(), "280,1");
    EXPECT_EQ(edit->text(), "280,1");
    // Lowering MaxLength and then setting a longer text cuts what the widget shows to 3
    // characters.
    text.SetMaxLength(3);
    text.SetText("0,84545");
    EXPECT_EQ(edit->text(), "0,8");
}

TEST_F(QtView, ABorderedLabelCentresOneLineOfText) {
    auto& label = form->Get<ui::Label>("Label1");  // 2400 x 255 twips
    struct Row {
        int border;
        const char* caption;
        double height;
        Qt::Alignment vertical;
    };
    // Only a bordered label whose caption fits on one line is centred vertically. Without a
    // border, with two given lines or with a wrapping text, the caption stays at the top.
    const Row rows[] = {
        {1, "645,3", 600, Qt::AlignVCenter},
        {0, "645,3", 600, Qt::AlignTop},
        {1, "Zeile 1\r\nZeile 2", 600, Qt::AlignTop},
        {1, "ein langer Text, der in dieser Breite nicht auf eine Zeile passt", 600, Qt::AlignTop},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        label.SetBorderStyle(r.border);
        label.SetCaption(r.caption);
        label.SetHeight(r.height);
        EXPECT_EQ(Widget<QLabel>("Label1")->alignment() & Qt::AlignVertical_Mask, r.vertical);
    }
    label.SetAlignment(ui::vbRightJustify);
    label.SetBorderStyle(1);
    label.SetCaption("80");
    // The horizontal alignment is kept, and centring is added to it.
    EXPECT_EQ(Widget<QLabel>("Label1")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(QtView, AFramesBorderRunsThroughItsCaptionAboveTheControlsBelowIt) {
    // Frame1 "Art" holds Option1(0) 240 twips (16 px) below its top.
    auto* frame = Widget<QGroupBox>("Frame1");
    const QImage img = frame->grab().toImage();
    const QColor back = img.pixelColor(img.width() / 2, img.height() / 2);
    // Returns the first row, from the top, whose pixel in column x differs from the colour at the
    // centre of the frame, or -1 if there is none.
    auto borderRow = [&](int x) {
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) != back) return y;
        return -1;
    };
    // Near the right edge the line is not hidden behind the caption. It must lie above the first
    // option, which starts at 16 pixels, and within 1 pixel of half the font's height.
    const int row = borderRow(img.width() - 4);  // right of the caption
    const int optionTop = Widget<QRadioButton>("Option1", 0)->geometry().top();
    EXPECT_GE(row, 1);
    EXPECT_LT(row, optionTop) << "the border crosses the first row of controls";
    EXPECT_LE(std::abs(row - frame->fontMetrics().height() / 2), 1) << "the border runs through the caption";
    // The caption interrupts the line and shows in the enabled text colour.
    int captionDark = 0;
    // The caption area must hold more than 5 dark pixels, so the line breaks there and the text is
    // drawn.
    for (int x = 0; x < frame->fontMetrics().horizontalAdvance("Art") + 8; ++x)
        for (int y = 0; y < frame->fontMetrics().height(); ++y) captionDark += img.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(captionDark, 5);
    // Without a border the frame draws no line.
    form->Get<ui::Frame>("Frame1").SetBorderStyle(0);
    const QImage flat = frame->grab().toImage();
    // With BorderStyle 0, the row where the line was has the centre's colour.
    EXPECT_EQ(flat.pixelColor(flat.width() - 4, row), flat.pixelColor(flat.width() / 2, flat.height() / 2));
}

TEST_F(QtView, ATransparentLabelShowsTheLineItsDesignedHeightCutsThrough) {
    auto& label = form->Get<ui::Label>("Label1");  // 2400 twips = 160 px wide
    label.SetFontSize(18);
    label.SetCaption("Erste Zeile\r\nzweite Zeile");
    QLabel* w = Widget<QLabel>("Label1");
    const int line = w->fontMetrics().lineSpacing();
    const int twoLines = w->heightForWidth(160);
    ASSERT_GT(twoLines, line);
    struct Row {
        int backStyle;
        int designedPx;
        int shownPx;
    };
    // For example, a transparent label designed 6 pixels short of two lines grows to twoLines. An
    // opaque label keeps its box. A height that hides a whole line stays as designed.
    const Row rows[] = {
        {0, twoLines - 6, twoLines},         // the second line's foot is cut: it shows whole
        {1, twoLines - 6, twoLines - 6},     // an opaque label keeps its box
        {0, twoLines + 10, twoLines + 10},   // room enough: as designed
        {0, twoLines - line - 2, twoLines - line - 2},  // a whole line hidden stays hidden
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.designedPx);
        label.SetBackStyle(r.backStyle);
        label.SetHeight(r.designedPx * 15);
        EXPECT_EQ(w->height(), r.shownPx);
        // The widget may grow, but the model's Height stays the designed height.
        EXPECT_EQ(label.Height(), r.designedPx * 15) << "the model keeps its design";
    }
}

TEST_F(QtView, PictureBoxShowsItsDrawingAndCls) {
    auto& pic = form->Get<ui::PictureBox>("Picture1");
    auto* adapter = dynamic_cast<qtview::PictureBoxAdapter*>(window->AdapterOf(pic));
    ASSERT_NE(adapter, nullptr);
    // The box from 150 to 600 twips fills pixels 10 to 40, so pixel 20, 20 is blue and pixel 60,
    // 60 is not.
    pic.Surface().Line(150, 150, 600, 600, draw::vbBlue, draw::LineKind::BoxFill);
    QImage img = adapter->Picture();
    EXPECT_EQ(img.pixelColor(20, 20), QColor(0, 0, 255));
    EXPECT_NE(img.pixelColor(60, 60), QColor(0, 0, 255));
    // The second box covers 60 to 80 pixels across, and the first box's pixels stay blue, so
    // drawings add up until Cls.
    pic.Surface().Line(900, 150, 1200, 450, draw::vbRed, draw::LineKind::BoxFill);
    img = adapter->Picture();
    EXPECT_EQ(img.pixelColor(70, 20), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(20, 20), QColor(0, 0, 255));
    pic.Cls();
    img = adapter->Picture();
    // Cls fills the picture with its BackColor.
    EXPECT_EQ(img.pixelColor(20, 20), qtview::ToQColor(pic.BackColor()));
}

TEST(QtConvert, ColoursAndFonts) {
    App();
    const QPalette pal = QApplication::palette();
    EXPECT_EQ(qtview::ToQColor(draw::vbButtonFace), pal.color(QPalette::Button));
    EXPECT_EQ(qtview::ToQColor(draw::vbWindowBackground), pal.color(QPalette::Base));
    EXPECT_EQ(qtview::ToQColor(draw::vbWindowText), pal.color(QPalette::Text));
    EXPECT_EQ(qtview::ToQColor(draw::vbButtonText), pal.color(QPalette::ButtonText));
    // VB colours are stored as BGR, so the red channel comes from the lowest byte.
    EXPECT_EQ(qtview::ToQColor(0x0080FF), QColor(0xFF, 0x80, 0x00));  // &H0080FF is orange: BGR
    EXPECT_EQ(qtview::FontFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(qtview::FontFamily("MS Sans Serif"), "Liberation Sans");
    const QFont f = qtview::ToWidgetFont(draw::Font{"Arial", 8.25, true, false, false});
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    // At 96 dpi, 8.25 pt is 8.25 * 96 / 72 = 11 pixels.
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_TRUE(f.bold());
    // Real text measurement: a wider text is wider, and 12 pt is 240 twips of em.
    qtview::QtTextMeasurer m;
    const draw::Font arial{"Arial", 12};
    EXPECT_GT(m.Width(arial, "WWW"), m.Width(arial, "iii"));
    // The expected line height is the 240-twip em times 1.15, within 30 twips.
    EXPECT_NEAR(m.LineHeight(arial), 240 * 1.15, 30);
}

TEST(QtSurfaces, ARecordedDrawingPaintsIntoAnImage) {
    App();
    draw::RecordingSurface rec(3000, 1500);
    rec.Line(0, 0, 1500, 750, draw::vbRed, draw::LineKind::BoxFill);
    rec.DrawWidth = 3;
    rec.Line(1600, 100, 2900, 100, draw::vbBlue);
    rec.CurrentX = 1600;
    rec.CurrentY = 600;
    rec.FontSize = 14;
    rec.Print("Temperatur");
    rec.FillStyle = draw::vbFSSolid;
    rec.FillColor = draw::vbGreen;
    rec.Circle(750, 1100, 300, draw::vbBlack);

    // At 96 dpi there are 15 twips per pixel, so 3000 by 1500 twips become 200 by 100 pixels.
    qtview::ImageSurface img(3000, 1500);
    ASSERT_EQ(img.Image().size(), QSize(200, 100));
    QPainter p(const_cast<QImage*>(&img.Image()));
    qtview::PaintOps(p, qtview::PaintScale::ForDpi(96), rec.Ops());
    p.end();
    const QImage& out = img.Image();
    // The red box ends at 100, 50 pixels. The blue line at 100 twips, about 6.7 pixels down and 3
    // wide, covers row 6. The green circle's centre is at about 50, 73 with a radius of 20.
    EXPECT_EQ(out.pixelColor(50, 25), QColor(255, 0, 0));
    EXPECT_EQ(out.pixelColor(150, 6), QColor(0, 0, 255));
    EXPECT_EQ(out.pixelColor(50, 73), QColor(0, 255, 0));
    EXPECT_EQ(out.pixelColor(190, 90), QColor(255, 255, 255));
    // The text starts at 1600, 600 twips, which is 107, 40 pixels, so that is where the dark
    // pixels are counted.
    int dark = 0;  // the text left dark pixels in its area
    for (int y = 40; y < 60; ++y)
        for (int x = 107; x < 200; ++x) dark += out.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 20);

    // The same calls straight on the image surface, at 192 dpi.
    qtview::ImageSurface hi(3000, 1500, 192);
    hi.Line(0, 0, 1500, 750, draw::vbRed, draw::LineKind::BoxFill);
    EXPECT_EQ(hi.Image().size(), QSize(400, 200));
    EXPECT_EQ(hi.Image().pixelColor(100, 50), QColor(255, 0, 0));
    hi.Cls();
    EXPECT_EQ(hi.Image().pixelColor(100, 50), QColor(255, 255, 255));
}

int PdfPages(const std::string& bytes) {
    int pages = 0;
    // "/Type /Pages" marks the page tree, not a page. Comparing 12 characters skips those matches,
    // so only single pages are counted.
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST(QtSurfaces, EachPrintJobIsANewPdfFileAndNeverReplacesAnEarlierOne) {
    App();
    testing_support::TempDir dir;
    qtview::PrinterSurface printer(qtview::kPdfPrinterName);
    printer.SetOutputFolder(dir.path().string());
    EXPECT_TRUE(printer.WritesPdf());
    auto job = [&](const char* title) {
        printer.CurrentX = 1440;
        printer.CurrentY = 1440;
        printer.Print(title);
        printer.Line(1440, 2000, 10000, 2000);
        printer.NewPage();
        printer.Orientation = draw::vbPRORLandscape;
        printer.Print("Seite 2");
        printer.EndDoc();
        printer.Orientation = draw::vbPRORPortrait;
    };
    job("Erster Auftrag");
    // Each job's two pages, the second one in landscape, go into one new PDF file when EndDoc
    // runs.
    ASSERT_EQ(printer.Files().size(), 1u);
    const std::string first = testing_support::ReadFile(printer.Files()[0]);
    EXPECT_EQ(first.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PdfPages(first), 2);
    job("Zweiter Auftrag");
    ASSERT_EQ(printer.Files().size(), 2u);
    EXPECT_NE(printer.Files()[0], printer.Files()[1]);
    // The second job leaves the first job's file unchanged, byte for byte.
    EXPECT_EQ(testing_support::ReadFile(printer.Files()[0]), first);
    EXPECT_EQ(PdfPages(testing_support::ReadFile(printer.Files()[1])), 2);
    printer.EndDoc();  // a second EndDoc prints nothing
    EXPECT_EQ(printer.Files().size(), 2u);
    // An abandoned job leaves no file.
    printer.Print("verworfen");
    printer.KillDoc();
    // KillDoc drops the pending page, so the folder still holds only the two finished files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);

    const auto names = qtview::PrinterNames();
    ASSERT_FALSE(names.empty());
}

}  // namespace

namespace {

TEST_F(QtView, AButtonCaptionWiderThanTheButtonBreaksAtItsSpaces) {
    auto* b = Widget<QPushButton>("Command1");
    ui::CommandButton& m = form->Get<ui::CommandButton>("Command1");
    // The room for a line is the button's width less the style's margin on both sides.
    const int breite = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    m.SetCaption("Open selected Excel sheet");
    const QStringList zeilen = b->text().split('\n');
    ASSERT_GT(zeilen.size(), 1) << b->text().toStdString();
    for (const QString& z : zeilen) EXPECT_LE(b->fontMetrics().horizontalAdvance(z), breite) << z.toStdString();
    // The breaks replace spaces only, so joining the lines with spaces gives back the caption. The
    // model keeps its caption without the breaks.
    EXPECT_EQ(zeilen.join(' '), "Open selected Excel sheet");
    EXPECT_EQ(m.Caption(), "Open selected Excel sheet") << "the model keeps its caption";
    // Wide enough again: one line.
    m.SetWidth(6000);
    EXPECT_EQ(b->text(), "Open selected Excel sheet");
    m.SetCaption("&OK");
    EXPECT_EQ(b->text(), "&OK");
}

TEST(ButtonLines, MeasuresWhatShowsAndKeepsAWordTooLongForALine) {
    App();
    const QFontMetrics fm(QFont("Liberation Sans", 8));
    const int w = fm.horizontalAdvance("Ende gut");
    // The access-key "&" is not measured, so a caption exactly as wide as its visible text still
    // fits on one line.
    EXPECT_EQ(qtview::ButtonLines("&Ende gut", fm, w), "&Ende gut") << "the access-key mark takes no room";
    EXPECT_EQ(qtview::ButtonLines("Ende gut alles gut", fm, w), "Ende gut\nalles gut");
    // A single word longer than the width is kept whole rather than split, and breaks already
    // given are kept.
    EXPECT_EQ(qtview::ButtonLines("Donaudampfschifffahrt", fm, 10), "Donaudampfschifffahrt");
    EXPECT_EQ(qtview::ButtonLines("Zeile 1\nZeile 2", fm, 5), "Zeile 1\nZeile 2") << "given breaks stay";
}

}  // namespace
