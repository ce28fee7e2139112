// A session with a settings file that takes no write (an INI file of mode 0444 in the common
// folder, as administrators fix the settings): start-up, the settings window opened twice, its
// defaults once, full screen off and on. The user is told once, at the first write the file
// refused, and every setting chosen holds.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frame/form_main.h"
#include "frame/frm_prog_config.h"
#include "frame/startup.h"
#include "startup_fixture.h"
#include "support/as_user.h"
#include "support/refused_ini.h"

namespace {

using SettingsSession = StartupFixture;

// The folder and everything in it to the user, who runs the session.
void Dem_Benutzer(const std::filesystem::path& ordner, const testing_support::Account& user) {
    ASSERT_EQ(::lchown(ordner.c_str(), user.uid, user.gid), 0);
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        ASSERT_EQ(::lchown(e.path().c_str(), user.uid, user.gid), 0);
}

TEST_F(SettingsSession, ASettingsFileThatTakesNoWriteIsToldOnce) {
    // As the conductor-database program leaves it: no WUX section, so start-up's full-screen
    // window is already a write the file refuses.
    UsualIni();
    const std::string vorher = testing_support::ReadFile(IniPath());
    Language(1);
    ASSERT_EQ(::chmod(IniPath().c_str(), 0444), 0);
    const testing_support::Account user = testing_support::BoundUser();
    Dem_Benutzer(dir.path(), user);
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        S00_Start_Programminitialisierung(vbTrue);
        form_main& f = *ui::LoadedDefault<form_main>();
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].prompt,
                  testing_support::Nicht_geschrieben(1, IniPath(), testing_support::Schreibgeschuetzt(1)));
        EXPECT_EQ(recorder.messages[0].title, Programmname);

        // The settings window twice, the second time with its defaults.
        modal.On("frm_prog_config", [](ui::Form& w) {
            auto& d = dynamic_cast<frm_prog_config&>(w);
            d.Option3.UserClick();
            d.Option7.UserClick();
            d.Command3.UserClick();
        });
        f.mBerechnungs_e.Click();
        EXPECT_EQ(Gravi_merker, 3);
        EXPECT_EQ(Formel_merker, 1);
        modal.On("frm_prog_config", [](ui::Form& w) {
            auto& d = dynamic_cast<frm_prog_config&>(w);
            d.Command4.UserClick();
            d.Command3.UserClick();
        });
        f.mBerechnungs_e.Click();
        EXPECT_EQ(modal.shown, (std::vector<std::string>{"frm_prog_config", "frm_prog_config"}));
        EXPECT_EQ(Gravi_merker, 1);
        EXPECT_EQ(Formel_merker, 2);

        f.MVollbildaus.Click();
        EXPECT_EQ(Vollbildmodus, 2);
        EXPECT_EQ(f.WindowState(), ui::vbNormal);
        f.MVollbildein.Click();
        EXPECT_EQ(Vollbildmodus, 1);
        EXPECT_EQ(f.WindowState(), ui::vbMaximized);

        EXPECT_EQ(recorder.messages.size(), 1u);
        for (const auto& m : recorder.messages) EXPECT_EQ(m.prompt.find("_merker"), std::string::npos) << m.prompt;
    }));
    EXPECT_EQ(testing_support::ReadFile(IniPath()), vorher);
}

}  // namespace
