// The own conductor list in a team's folder, saved over and over by one user while another
// member of the team swaps the saver's folder ("team/sub") for a link of its own to a private
// folder, again and again from a process of its own. Each save lands in the saver's list or
// is refused, telling the user in the interface language that "team/sub" is another user's
// link; the private folder and its list stay byte for byte and right for right as they were.
// The member's list replaced by a copy, the leader's written in place, and the superuser's
// save with a system folder at the link's end.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/seildb/core/seildb_ablauf.h"
#include "app/seildb/core/seildb_pfade.h"
#include "seildb_fixture.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/stopped_save.h"
#include "support/swapped_folder.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Account;
using testing_support::FolderListing;
using testing_support::ReadFile;
using testing_support::SwapScene;
using testing_support::TempDir;

class SeildbSwappedFolder : public SeildbTest {};

TEST_F(SeildbSwappedFolder, SwapsOverAndOverFromAnotherMemberNeverReachThePrivateFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    constexpr int kSaves = 300;
    const auto geliefert = Geliefert();
    // The list holds a listed conductor under its header; the saves add one of the user's own.
    const seildb::Leiter gelistet = Gelistet(geliefert, "117-AL1");
    const seildb::Leiter vorlage = Gelistet(geliefert, "243-AL1/39-ST1A");
    auto liste = [&](const std::string& pfad) { testing_support::WriteFile(pfad, seildb::Liste_text({gelistet})); };
    auto boxen = Boxen(vorlage);
    boxen[static_cast<std::size_t>(seildb::Feldindex("Bezeichnung1"))] = "Mein Seil";
    const std::size_t widerstand = static_cast<std::size_t>(seildb::Feldindex("DCR_20"));
    for (const testing_support::SwapSaver& s : testing_support::SwapSavers()) {
        SCOPED_TRACE(s.what);
        SwapScene scene(testing_support::TeamFolders()[0], *s.place, seildb::Eigene_Listendatei_Name, s.file_owner,
                        liste);
        TempDir home;
        const std::string state = testing_support::InPlaceSavesIn(home.path().string(), *s.saver);
        ASSERT_NE(state, "");
        {
            testing_support::Swapper swapper(scene);
            ASSERT_TRUE(swapper.Running());
            EXPECT_TRUE(testing_support::RunAs(*s.saver, [&] {
                const testing_support::StateHome home_of_saver(state);
                seildb::Listendatei eigene{scene.Saved()};
                std::string last;  // the resistance last told saved, as the list holds it
                for (int i = 0; i < kSaves; ++i) {
                    // Each value ends in a 1: the list holds it digit for digit.
                    const std::string ziffern = "12" + std::to_string(i) + "1";
                    boxen[widerstand] = "0," + ziffern;
                    const int sprache = 1 + i % 2;
                    const std::size_t vorher = eigene.leiter.size();
                    const seildb::Ergebnis e = seildb::Speichern(boxen, vorlage.quelle, eigene, sprache);
                    if (e.ok) {
                        last = "0." + ziffern;
                        EXPECT_EQ(eigene.leiter.size(), 2u);
                        continue;
                    }
                    EXPECT_EQ(e.meldung, sprache == 1 ? "Die eigene Leiterliste konnte nicht gespeichert werden:\n" +
                                                            scene.Sub() +
                                                            ": eine Verknüpfung eines anderen Benutzers in einem "
                                                            "gemeinsamen Ordner"
                                                      : "The own conductor list could not be saved:\n" + scene.Sub() +
                                                            ": a link of another user in a shared folder");
                    EXPECT_EQ(eigene.leiter.size(), vorher);
                }
                testing_support::WriteFile(state + "/last", last);
            }));
            EXPECT_GT(swapper.Stop(), 0);
        }
        EXPECT_EQ(scene.SaversFolderNow(), scene.Sub());
        const std::string last = ReadFile(state + "/last");
        std::vector<seildb::Listenfehler> fehler;
        const auto gelesen = seildb::Liste_lesen(scene.Saved(), fehler).leiter;
        EXPECT_TRUE(fehler.empty());
        ASSERT_EQ(gelesen.size(), last.empty() ? 1u : 2u);
        EXPECT_EQ(gelesen[0].werte, gelistet.werte);
        if (!last.empty()) {
            EXPECT_EQ(gelesen[1]["Bezeichnung1"], "Mein Seil");
            EXPECT_EQ(gelesen[1]["DCR_20"], last);
            EXPECT_EQ(gelesen[1].quelle, "own entry, based on: " + vorlage.quelle);
        }
        EXPECT_EQ(FolderListing(scene.Sub()), std::vector<std::string>{seildb::Eigene_Listendatei_Name});
        struct stat st {};
        ASSERT_EQ(::stat(scene.Saved().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, s.file_owner->uid);
        EXPECT_EQ(scene.PrivateNow(), scene.PrivateBefore());
    }
}

}  // namespace
