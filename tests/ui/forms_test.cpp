// Forms: default instances, loading and unloading, modal showing, activation, observers,
// layout tables and timers.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_forms.h"
#include "platform/ui/scripted_modal.h"

using namespace uitest;
using ::testing::ElementsAre;

namespace {

class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        ui::Clock().Reset();
    }
    void TearDown() override { ui::ResetDefaults(); }
};

TEST_F(Forms, FirstTouchLoadsTheDefaultInstanceHidden) {
    EXPECT_FALSE(ui::IsLoaded<TestForm>());
    TestForm& f = ui::Default<TestForm>();
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.loads, 1);
    ui::Default<TestForm>().SSTab1.SetTab(0);
    EXPECT_EQ(&ui::Default<TestForm>(), &f);
    EXPECT_EQ(f.loads, 1);
    EXPECT_THAT(ui::Forms(), ElementsAre(&f));
}

TEST_F(Forms, UnloadAndReuseLoadDesignValuesAfresh) {
    {
        TestForm& f = ui::Default<TestForm>();
        f.Text1.SetText("99");
        f.Check1.SetValue(1);
        f.Combo1.SetListIndex(2);
        f.SSTab1.SetTab(2);
        f.Get<ui::Label>("Label1", 55).SetVisible(true);
        f.ApplyCaptions(2);
        Log().clear();
        EXPECT_TRUE(f.Unload());
        EXPECT_FALSE(ui::IsLoaded<TestForm>());
        EXPECT_TRUE(ui::Forms().empty());
    }
    TestForm& g = ui::Default<TestForm>();
    EXPECT_EQ(g.loads, 1) << "a fresh instance";
    EXPECT_EQ(g.Text1.Text(), "10");
    EXPECT_EQ(g.Check1.Value(), 0);
    EXPECT_EQ(g.Combo1.ListIndex(), -1);
    EXPECT_EQ(g.SSTab1.Tab(), 0);
    EXPECT_FALSE(g.Get<ui::Label>("Label1", 55).Visible());
    EXPECT_EQ(g.Caption(), "Testfenster");
    EXPECT_THAT(Log(), ElementsAre("TestForm.Form_QueryUnload(1)", "TestForm.Form_Unload", "TestForm.Form_Load"));
}

TEST_F(Forms, UnloadOfAFormNotLoadedLoadsNothing) {
    EXPECT_TRUE(ui::UnloadDefault<TestForm>());
    EXPECT_FALSE(ui::IsLoaded<TestForm>());
    EXPECT_TRUE(Log().empty());
}

TEST_F(Forms, QueryUnloadCanCancelClosing) {
    TestForm& f = ui::Default<TestForm>();
    f.Show();
    f.refuseClose = true;
    EXPECT_FALSE(f.UserClose());
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.Unload());  // by code
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(Forms, ModalShowReturnsWhenTheDriverUnloadsTheForm) {
    ui::ScriptedModal driver;
    driver.On("Dialog", [](ui::Form& form) {
        auto& d = dynamic_cast<Dialog&>(form);
        Log().push_back("driver sees " + d.txtName.Text());
        d.txtName.SetText("typed");
        d.cmdOK.UserClick();
    });
    TestForm& main = ui::Default<TestForm>();
    main.Show();
    main.Command1.Click = [] {
        ui::Default<Dialog>().SetTag("1");
        ui::Default<Dialog>().Show(ui::vbModal);
        Log().push_back("after Show");
    };
    Log().clear();
    main.Command1.UserClick();
    EXPECT_THAT(Log(), ElementsAre("Dialog.Form_Load", "TestForm.Form_Deactivate", "Dialog.Form_Activate",
                                   "driver sees design", "Dialog.cmdOK_Click", "Dialog.Form_QueryUnload(1)",
                                   "Dialog.Form_Unload", "TestForm.Form_Activate", "after Show"));
    EXPECT_FALSE(ui::IsLoaded<Dialog>());
    EXPECT_EQ(driver.shown, (std::vector<std::string>{"Dialog"}));
    EXPECT_TRUE(driver.AllUsed());
    EXPECT_EQ(ui::ActiveForm(), &main);
    // The next showing starts from the design again.
    EXPECT_EQ(ui::Default<Dialog>().txtName.Text(), "design");
}

TEST_F(Forms, ModalFormHiddenByTheDriverStaysLoaded) {
    ui::ScriptedModal driver;
    driver.On<Dialog>("Dialog", [](Dialog& d) { d.cmdHide.UserClick(); });
    ui::Default<Dialog>().Show(ui::vbModal);
    EXPECT_TRUE(ui::IsLoaded<Dialog>());
    EXPECT_FALSE(ui::Default<Dialog>().Visible());
    EXPECT_FALSE(ui::Default<Dialog>().IsModal());
}

TEST_F(Forms, ViewLearnsAtShownWhetherTheFormIsModal) {
    std::vector<bool> modalAtShown;
    const int id = ui::ObserveForms([&](ui::Form& f, ui::FormEvent e, ui::Control*) {
        if (e == ui::FormEvent::Shown) modalAtShown.push_back(f.IsModal());
    });
    ui::ScriptedModal driver;
    driver.On<Dialog>("Dialog", [](Dialog& d) { d.cmdHide.UserClick(); });
    ui::Default<Dialog>().Show(ui::vbModal);
    ui::Default<Dialog>().Show();
    ui::UnobserveForms(id);
    EXPECT_EQ(modalAtShown, (std::vector<bool>{true, false}));
}

TEST_F(Forms, ModalShowWithoutScriptFailsLoudly) {
    EXPECT_THROW(ui::Default<Dialog>().Show(ui::vbModal), ui::ModalError);
    ui::ScriptedModal driver;  // no action for Dialog
    EXPECT_THROW(ui::Default<Dialog>().Show(ui::vbModal), ui::ModalError);
    // An action that leaves the form open is not enough either.
    driver.On("Dialog", [](ui::Form&) {});
    EXPECT_THROW(ui::Default<Dialog>().Show(ui::vbModal), ui::ModalError);
}

TEST_F(Forms, ModalShowOfAShownFormIsError400) {
    Dialog& d = ui::Default<Dialog>();
    d.Show();
    try {
        d.Show(ui::vbModal);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 400);
    }
}

TEST_F(Forms, NestedModalWindowsReturnInOrder) {
    ui::ScriptedModal driver;
    TestForm& main = ui::Default<TestForm>();
    main.Show();
    driver.On("TestForm", [](ui::Form&) {});  // never used: main is modeless
    driver.On<Dialog>("Dialog", [](Dialog& d) {
        Log().push_back("in dialog");
        d.Unload();
    });
    ui::Default<Dialog>().Show(ui::vbModal);
    EXPECT_EQ(ui::ActiveForm(), &main);
    EXPECT_FALSE(driver.AllUsed());
}

TEST_F(Forms, ShowRunsResizeOnceAndActivateOnlyWhenBecomingActive) {
    struct R : ui::Form {
        int resizes = 0, activates = 0;
        R() : Form("R") {}
        void Form_Resize() override { ++resizes; }
        void Form_Activate() override { ++activates; }
    } r;
    r.Show();
    r.Show();
    EXPECT_EQ(r.resizes, 1);
    EXPECT_EQ(r.activates, 1);
    r.SetWidth(5000);
    r.SetLeft(100);  // a move alone is no resize
    r.SetWindowState(ui::vbMaximized);
    EXPECT_EQ(r.resizes, 3);
    r.Hide();
    r.Show();
    EXPECT_EQ(r.activates, 2);
}

TEST_F(Forms, ViewObserversSeeLifecycleAndPropertyChanges) {
    std::vector<std::string> seen;
    const int id = ui::ObserveForms([&](ui::Form& f, ui::FormEvent e, ui::Control*) {
        static const char* names[] = {"Loaded", "Shown", "Hidden", "Unloaded", "Activated", "Deactivated",
                                      "FocusChanged", "ControlAdded", "ControlRemoved"};
        seen.push_back(f.Name() + ":" + names[static_cast<int>(e)]);
    });
    TestForm& f = ui::Default<TestForm>();
    int textChanges = 0, repaints = 0;
    f.Text1.Observe([&](ui::Control&, ui::Prop p) { textChanges += p == ui::Prop::Text; });
    f.Picture1.Observe([&](ui::Control&, ui::Prop p) { repaints += p == ui::Prop::Drawing || p == ui::Prop::Repaint; });
    f.Text1.SetText("1");
    f.Text1.SetText("1");
    f.Picture1.Surface().Line(0, 0, 100, 100);
    f.Picture1.Refresh();
    f.Show();
    f.Unload();
    ui::UnobserveForms(id);
    EXPECT_EQ(textChanges, 1);
    EXPECT_EQ(repaints, 2);
    EXPECT_THAT(seen, ElementsAre("TestForm:Loaded", "TestForm:Shown", "TestForm:Activated", "TestForm:Hidden",
                                  "TestForm:Unloaded"));
}

// In a process forked from the window process (a batch worker) the views belong to the
// window process: after DetachViews the models still change, but no control or form
// observer runs. Checked in a forked child, since detaching is for the whole process.
TEST_F(Forms, DetachedViewsAreNoLongerNotified) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int aufrufe = 0;
        TestForm& f = ui::Default<TestForm>();
        f.Text1.Observe([&aufrufe](ui::Control&, ui::Prop) { ++aufrufe; });
        const int id = ui::ObserveForms([&aufrufe](ui::Form&, ui::FormEvent, ui::Control*) { ++aufrufe; });
        f.Text1.SetText("vorher");
        const int vorher = aufrufe;
        ui::DetachViews();
        f.Text1.SetText("nachher");
        f.Text1.SetVisible(false);
        f.Show();
        f.Unload();
        ui::UnobserveForms(id);
        const bool ok = vorher >= 1 && aufrufe == vorher && f.Text1.Text() == "nachher" && ui::ViewsDetached();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(ui::ViewsDetached());
}

TEST_F(Forms, LayoutTableCreatesUndeclaredControlsAndCarriesBothLanguages) {
    TestForm f;
    auto& notice = f.Get<ui::Label>("Label1", 55);
    EXPECT_EQ(notice.Caption(), "Es erfolgte eine Eingabeänderung");
    EXPECT_EQ(notice.Container(), &f.SSTab1);
    EXPECT_FALSE(notice.IsShown());
    f.ApplyCaptions(2);
    EXPECT_EQ(notice.Caption(), "There has been a change of input data");
    EXPECT_EQ(f.Caption(), "Test window");
    EXPECT_EQ(f.Frame2.Caption(), "Rahmen 2") << "no English text: the German one stays";
    EXPECT_EQ(f.SSTab1.TabCaption(1), "Conductor");
    EXPECT_EQ(f.Command1.Caption(), "&Calculate");
    f.ApplyCaptions(3);  // another language changes nothing
    EXPECT_EQ(f.SSTab1.TabCaption(1), "Conductor");
    f.ApplyCaptions(1);
    EXPECT_EQ(f.SSTab1.TabCaption(1), "Leiter");
}

TEST_F(Forms, LayoutTableBorderStyleReachesEveryKindThatHasOne) {
    struct Row {
        Kind kind;
        const char* name;
        int designed;  // -1: the kind's default stays
        int expected;
    };
    const Row rows[] = {
        {Kind::Label, "LabelBordered", 1, 1},    {Kind::Label, "LabelPlain", -1, 0},
        {Kind::Frame, "FrameNone", 0, 0},        {Kind::Frame, "FramePlain", -1, 1},
        {Kind::PictureBox, "PictureNone", 0, 0}, {Kind::PictureBox, "PicturePlain", -1, 1},
        {Kind::Line, "LineDashed", 2, 2},        {Kind::Line, "LinePlain", -1, 1},
    };
    ui::Form form("BorderForm");
    std::vector<ControlSpec> table;
    for (const Row& r : rows) table.push_back({.kind = r.kind, .name = r.name, .borderStyle = r.designed});
    form.ApplyLayout(table);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ui::Control* c = form.Find(r.name);
        ASSERT_NE(c, nullptr);
        int got = -1;
        if (auto* l = dynamic_cast<ui::Label*>(c)) got = l->BorderStyle();
        if (auto* f = dynamic_cast<ui::Frame*>(c)) got = f->BorderStyle();
        if (auto* p = dynamic_cast<ui::PictureBox*>(c)) got = p->BorderStyle();
        if (auto* l = dynamic_cast<ui::Line*>(c)) got = l->BorderStyle();
        EXPECT_EQ(got, r.expected);
    }
}

TEST_F(Forms, LayoutTableWithAWrongKindOrContainerIsRejected) {
    struct Bad : ui::Form {
        ui::TextBox Text1{this, "Text1"};
        Bad(std::vector<ui::ControlSpec> t) : Form("Bad") { ApplyLayout(t); }
    };
    EXPECT_THROW((Bad(std::vector<ui::ControlSpec>{{.kind = ui::Kind::Label, .name = "Text1"}})), std::logic_error);
    EXPECT_THROW((Bad(std::vector<ui::ControlSpec>{{.kind = ui::Kind::TextBox, .name = "Text1", .container = "Frame9"}})), std::logic_error);
}

TEST_F(Forms, TimersTickOnTheInjectedClockWhileEnabledAndLoaded) {
    TestForm& f = ui::Default<TestForm>();
    ui::Clock().Advance(2000);
    EXPECT_TRUE(Log().size() == 1) << "disabled at design";
    Log().clear();
    f.Timer1.SetEnabled(true);
    ui::Clock().Advance(1200);
    EXPECT_THAT(Log(), ElementsAre("Timer1_Timer(2500)", "Timer1_Timer(3000)"));
    Log().clear();
    f.Timer1.SetInterval(1000);  // restarts the countdown at 3200
    ui::Clock().Advance(1000);
    EXPECT_THAT(Log(), ElementsAre("Timer1_Timer(4200)"));
    Log().clear();
    f.Timer1.Tick = [&] {  // a handler that switches its timer off
        Log().push_back("tick");
        f.Timer1.SetEnabled(false);
    };
    ui::Clock().Advance(5000);
    EXPECT_THAT(Log(), ElementsAre("tick"));
    f.Timer1.SetEnabled(true);
    f.Unload();
    Log().clear();
    ui::Clock().Advance(5000);
    EXPECT_TRUE(Log().empty()) << "an unloaded form's timer is still";
}

}  // namespace
