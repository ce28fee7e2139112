// A folder made from a file dialog: in the folder the dialog shows, as mkdir makes one, only
// where the shown path still leads to the folder held when the listing began and no other
// user's link on the way could have chosen it; bad or taken names refused. Whatever is refused
// leaves every folder as it was, the one a link leads to above all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file/new_folder.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::FolderListing;
using testing_support::FolderOf;
using testing_support::TempDir;
using Refused = whole_file::NewFolder::Refused;

mode_t Mask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

whole_file::NewFolder MakeIn(const std::string& shown, const std::string& name) {
    whole_file::ResolvedPath held;
    whole_file::HoldFolder(shown, held);
    return whole_file::MakeNewFolder(shown, held, name);
}

}  // namespace

// Made in the folder shown, the user's, with the rights mkdir gives: the mask, the set-group
// bit and group of a team's folder, the default access list of a folder shared by one; as the
// superuser and as a member, in the user's own folder, a team's 2770 folder, a sticky 1777 one
// and one whose default list opens new folders to the team.
TEST(NewFolder, IsMadeInTheShownFolderWithTheRightsMkdirGives) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const bool super = ::geteuid() == 0;
    const struct {
        const char* what;
        mode_t mode;
        bool team;        // the team's group's, of the leader (else the user's own)
        const char* access;  // a default access list ("" none)
    } folders[] = {
        {"the user's own folder", 0755, false, ""},
        {"a team's folder, 2770", 02770, true, ""},
        {"a sticky folder all may write, 1777", 01777, true, ""},
        {"a folder whose default list opens new folders to the team", 02770, true,
         "u::rwx,g::rwx,g:1100:rwx,m::rwx,o::---"},
    };
    for (const Account& user : testing_support::TestUsers(testing_support::kMember)) {
        for (const auto& f : folders) {
            if (f.team && !super) continue;  // a team's folders are made by the superuser
            SCOPED_TRACE(std::string(f.what) + ", as user " + std::to_string(user.uid));
            const fs::path shown = dir.path() / (std::to_string(user.uid) + "-" + std::to_string(&f - folders));
            if (f.team) FolderOf(shown, testing_support::kTeamLeader, testing_support::kTeamGroup, f.mode);
            else FolderOf(shown, user, user.gid, f.mode);
            if (*f.access) testing_support::SetDefaultAccess(shown.string(), f.access);
            EXPECT_TRUE(testing_support::RunAs(user, [&] {
                const whole_file::NewFolder made = MakeIn(shown.string(), "Neu 1");
                EXPECT_EQ(made.refused, Refused::No) << made.result.Text();
                EXPECT_EQ(made.path, (shown / "Neu 1").string());
                EXPECT_EQ(whole_file::NewFolderRefusal(made, shown.string(), "Neu 1", true), "");
            }));
            const std::string path = (shown / "Neu 1").string();
            ASSERT_TRUE(fs::is_directory(fs::symlink_status(path)));
            const struct stat st = StatOf(path);
            EXPECT_EQ(st.st_uid, user.uid);
            const bool setgid = (f.mode & S_ISGID) != 0;
            EXPECT_EQ(st.st_gid, setgid ? testing_support::kTeamGroup : user.gid);
            if (*f.access) {
                EXPECT_EQ(st.st_mode & 07777, 02770u);
                EXPECT_NE(testing_support::AccessText(path).find("group:1100:rwx"), std::string::npos)
                    << testing_support::AccessText(path);
            } else {
                EXPECT_EQ(st.st_mode & 07777, (0777 & ~Mask()) | (setgid ? S_ISGID : 0));
            }
            EXPECT_EQ(FolderListing(shown), std::vector<std::string>{"Neu 1"});
        }
    }
}

// An empty name, one with "/" (or a NUL, which would cut it short), "." and "..", and a name
// already there (a file, a folder, a link leading nowhere) are refused with a message that
// says so, and nothing is made.
TEST(NewFolder, ABadOrTakenNameIsRefusedSayingWhyAndNothingIsMade) {
    TempDir dir;
    const std::string shown = dir.path().string();
    testing_support::WriteFile(dir.file("file"), "kept");
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("nowhere", dir.path() / "link");
    const std::vector<std::string> before = FolderListing(dir.path());
    const struct {
        std::string name;
        Refused refused;
        const char* de;
        const char* en;
    } cases[] = {
        {"", Refused::NoName, "kein Name angegeben", "no name given"},
        {"a/b", Refused::Separator, "\"a/b\": ein Ordnername enthält kein \"/\"", "\"a/b\": a folder's name holds no \"/\""},
        {"/", Refused::Separator, "enthält kein \"/\"", "holds no \"/\""},
        {"new/", Refused::Separator, "enthält kein \"/\"", "holds no \"/\""},
        {"../up", Refused::Separator, "enthält kein \"/\"", "holds no \"/\""},
        {std::string("file\0x", 6), Refused::Separator, "enthält kein \"/\"", "holds no \"/\""},
        {".", Refused::DotName, "\".\" und \"..\" benennen keinen neuen Ordner", "\".\" and \"..\" name no new folder"},
        {"..", Refused::DotName, "benennen keinen neuen Ordner", "name no new folder"},
        {"file", Refused::Exists, "\"file\" ist in \"", "\"file\" is already in \""},
        {"folder", Refused::Exists, "\"folder\" ist in \"" , "\"folder\" is already in \""},
        {"link", Refused::Exists, "schon vorhanden", "is already in \"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        const whole_file::NewFolder made = MakeIn(shown, c.name);
        EXPECT_EQ(made.refused, c.refused);
        EXPECT_EQ(FolderListing(dir.path()), before);
        const std::string de = whole_file::NewFolderRefusal(made, shown, c.name, true);
        const std::string en = whole_file::NewFolderRefusal(made, shown, c.name, false);
        EXPECT_EQ(de.rfind("Der Ordner wird nicht angelegt:\r\n", 0), 0u) << de;
        EXPECT_EQ(en.rfind("The folder is not made:\r\n", 0), 0u) << en;
        EXPECT_NE(de.find(c.de), std::string::npos) << de;
        EXPECT_NE(en.find(c.en), std::string::npos) << en;
        if (c.refused == Refused::Exists) EXPECT_NE(en.find("\"" + shown + "\""), std::string::npos) << en;
    }
    EXPECT_EQ(testing_support::ReadFile(dir.file("file")), "kept");
    EXPECT_TRUE(FolderListing(dir.path() / "folder").empty());
}

// The shown folder held, then its path made to lead elsewhere before the name is given: swapped
// for the user's own link to a private folder, moved away with another folder or nothing put
// in its place, a folder on the way swapped. Refused, naming the shown folder, and nothing is
// made anywhere; the held folder moved away and back is still the one shown, and gets it.
TEST(NewFolder, AShownFolderWhosePathLeadsElsewhereSinceItWasHeldGetsNothing) {
    const struct {
        const char* what;
        void (*change)(const fs::path& dir);
        bool made;
    } cases[] = {
        {"swapped for a link to a private folder",
         [](const fs::path& d) {
             fs::rename(d / "up/team", d / "moved");
             fs::create_directory_symlink(d / "private", d / "up/team");
         },
         false},
        {"moved away, another folder in its place",
         [](const fs::path& d) {
             fs::rename(d / "up/team", d / "moved");
             fs::create_directory(d / "up/team");
         },
         false},
        {"moved away, nothing in its place", [](const fs::path& d) { fs::rename(d / "up/team", d / "moved"); }, false},
        {"a folder on the way swapped for a link",
         [](const fs::path& d) {
             fs::rename(d / "up", d / "up.moved");
             fs::create_directory_symlink(d / "private/up", d / "up");
         },
         false},
        {"moved away and back",
         [](const fs::path& d) {
             fs::rename(d / "up/team", d / "moved");
             fs::rename(d / "moved", d / "up/team");
         },
         true},
    };
    for (const Account& user : testing_support::TestUsers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", as user " + std::to_string(user.uid));
            TempDir outer;
            ::chmod(outer.path().c_str(), 0755);
            const fs::path d = outer.path() / "mine";
            FolderOf(d, user, user.gid, 0700);
            EXPECT_TRUE(testing_support::RunAs(user, [&] {
                fs::create_directories(d / "up/team");
                fs::create_directories(d / "private/up/team");
                const std::string shown = (d / "up/team").string();
                whole_file::ResolvedPath held;
                whole_file::HoldFolder(shown, held);
                ASSERT_TRUE(held.result) << held.result.Text();
                c.change(d);
                const whole_file::NewFolder made = whole_file::MakeNewFolder(shown, held, "made");
                if (c.made) {
                    EXPECT_EQ(made.refused, Refused::No);
                    EXPECT_TRUE(fs::is_directory(d / "up/team/made"));
                    return;
                }
                EXPECT_EQ(made.refused, Refused::NotShown);
                EXPECT_EQ(whole_file::NewFolderRefusal(made, shown, "made", false),
                          "The folder is not made:\r\n" + shown + "/made\r\n\"" + shown +
                              "\" no longer leads to the folder that was shown.\r\n");
                EXPECT_NE(whole_file::NewFolderRefusal(made, shown, "made", true)
                              .find("\"" + shown + "\" führt nicht mehr zu dem Ordner, der angezeigt wurde"),
                          std::string::npos);
                EXPECT_TRUE(FolderListing(d / "private/up/team").empty());
                EXPECT_TRUE(FolderListing(d / "private").size() == 1);
                for (const fs::path& was : {d / "moved", d / "up.moved/team"})
                    if (fs::exists(was)) EXPECT_TRUE(FolderListing(was).empty()) << was;
                if (fs::is_directory(fs::symlink_status(d / "up/team"))) EXPECT_TRUE(FolderListing(d / "up/team").empty());
            }));
        }
    }
}

// Another member's link in a folder others may write (a team's folders, a sticky one), leading
// to the user's private folder: the folder shown through it gets nothing, as the superuser's
// or a member's dialog, whether the link was there when the listing began or another member
// swapped it in for the shown folder afterwards; refused naming the link. The leader's link
// in its own folder and the user's own link are followed.
TEST(NewFolder, AnotherMembersLinkOnTheWayRefusesNamingItAndNothingIsMadeWhereItLeads) {
    if (::geteuid() != 0) GTEST_SKIP() << "links of another user need the superuser";
    std::vector<testing_support::TeamFolder> kinds = testing_support::TeamFolders();
    kinds.push_back({"a sticky folder all may write, 1777", 01777, ""});
    for (const auto& kind : kinds) {
        for (const auto& l : testing_support::LinksToPrivateFolders()) {
            for (const bool swapped_in : {false, true}) {
                SCOPED_TRACE(std::string(kind.what) + ", " + l.what + (swapped_in ? ", swapped in after the listing" : ""));
                TempDir dir;
                ::chmod(dir.path().c_str(), 0755);
                const std::string file = testing_support::PrivateFile(
                    dir.path(), *l.maker, "notes.txt", [](const std::string& p) { testing_support::WriteFile(p, "n"); });
                const fs::path own = fs::path(file).parent_path();
                testing_support::MakeTeamFolder(dir.path() / "team", {kind.what, kind.mode, kind.access});
                const std::string link = dir.file("team/sub");
                whole_file::ResolvedPath held;
                if (swapped_in) {
                    // The link's owner's folder, held as a listing holds it (here before the
                    // maker's process starts: it inherits the hold), then swapped for its link.
                    FolderOf(link, *l.owner, l.owner->gid, 0755);
                    whole_file::HoldFolder(link, held);
                    ASSERT_TRUE(held.result) << held.result.Text();
                    fs::rename(link, link + ".moved");
                }
                testing_support::LinkOf(*l.owner, own.string(), link);
                EXPECT_TRUE(testing_support::RunAs(*l.maker, [&] {
                    if (!swapped_in) whole_file::HoldFolder(link, held);
                    const whole_file::NewFolder made = whole_file::MakeNewFolder(link, held, "made");
                    if (l.followed && !swapped_in) {
                        EXPECT_EQ(made.refused, Refused::No) << made.result.Text();
                        return;
                    }
                    if (l.followed) {
                        // Followed, and so it leads to another folder than the one held.
                        EXPECT_EQ(made.refused, Refused::NotShown);
                        return;
                    }
                    EXPECT_EQ(made.refused, Refused::Walk);
                    EXPECT_EQ(made.result.fault, whole_file::Fault::ForeignLink);
                    EXPECT_EQ(made.result.target, link);
                    for (const bool german : {true, false})
                        EXPECT_NE(whole_file::NewFolderRefusal(made, link, "made", german).find("\"" + link + "\""),
                                  std::string::npos);
                }));
                const bool made_there = l.followed && !swapped_in;
                const std::vector<std::string> left =
                    made_there ? std::vector<std::string>{"made", "notes.txt"} : std::vector<std::string>{"notes.txt"};
                EXPECT_EQ(FolderListing(own), left);
                if (swapped_in) EXPECT_TRUE(FolderListing(link + ".moved").empty());
            }
        }
    }
}

// A folder the user may not write: refused with the system's reason, in the user's language.
TEST(NewFolder, AFolderTheUserMayNotWriteRefusesWithTheSystemsReason) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const Account user = testing_support::BoundUser();
    const fs::path shown = dir.path() / "closed";
    FolderOf(shown, user, user.gid, 0555);
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        const whole_file::NewFolder made = MakeIn(shown.string(), "made");
        EXPECT_EQ(made.refused, Refused::Walk);
        EXPECT_EQ(made.result.error, EACCES);
        EXPECT_EQ(whole_file::NewFolderRefusal(made, shown.string(), "made", true),
                  "Der Ordner wird nicht angelegt:\r\n" + shown.string() +
                      "/made\r\nkeine Berechtigung (Permission denied).\r\n");
    }));
    EXPECT_TRUE(FolderListing(shown).empty());
}
