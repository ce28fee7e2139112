// At start the program removes what killed saves left beside the files it shares (the INI
// file, the own list, the exchange record wherever the INI puts it) and the user's journals of
// files gone, and nothing else.
#include "app/seildb/core/seildb_reste.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/interrupted_write.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::KilledWrite;
using testing_support::TempDir;

TEST(SeildbReste, TheCopiesOfKilledSavesOfTheSharedFilesGoAtStart) {
    TempDir tmp;
    fs::create_directory(tmp.path() / "qlim");
    fs::create_directory(tmp.path() / "anderswo");
    const std::string austausch = tmp.file("anderswo/einseil1.dat");
    std::vector<std::string> reste;
    for (const std::string& datei :
         {tmp.file("qlim/vzm_8261.ini"), tmp.file("qlim/seildb_eigene_leiter.tsv"), austausch})
        reste.push_back(KilledWrite(datei, "halb"));
    // Another file's copy, and a user's file of a copy's look, stay.
    const std::string fremd = KilledWrite(tmp.file("qlim/notizen.txt"), "halb");
    testing_support::WriteFile(tmp.file("qlim/.vzm_8261.ini.kyt-save.backup"), "user's");
    for (const std::string& r : reste) ASSERT_TRUE(fs::exists(r)) << r;

    // The user's journal of a save in place whose file is gone goes as well.
    const std::string journal = testing_support::JournalOfRemovedFile(tmp.file("anderswo/alt.ini"));

    seildb::Reste_entfernen("", austausch);  // no shared folder known: nothing is looked at
    for (const std::string& r : reste) EXPECT_TRUE(fs::exists(r)) << r;
    EXPECT_TRUE(fs::exists(journal));
    seildb::Reste_entfernen(tmp.file("qlim"), austausch);
    for (const std::string& r : reste) EXPECT_FALSE(fs::exists(r)) << r;
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_TRUE(fs::exists(fremd));
    EXPECT_EQ(testing_support::FolderListing(tmp.path() / "qlim"),
              (std::vector<std::string>{fs::path(fremd).filename().string(), ".vzm_8261.ini.kyt-save.backup"}));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "anderswo"));
}

}  // namespace
