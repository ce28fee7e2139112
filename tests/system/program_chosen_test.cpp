// A program is started only where no one else chose it: its path is walked as a save's is, and
// the very file judged there is started. Another member's link in a team's folder refuses the
// start, naming the link; the superuser starts no program file another user owns or may write,
// nor one reached through a folder another user could put another file into.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/file/program_file.h"
#include "platform/file/system_reason.h"
#include "platform/system/system.h"
#include "support/access_lists.h"
#include "support/as_user.h"
#include "support/planted_link.h"
#include "support/temp_dir.h"
#include "system/env_guard.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Account;
using testing_support::kMember;
using testing_support::kOtherMember;
using testing_support::kSuperuser;
using testing_support::kTeamGroup;
using testing_support::kTeamLeader;
using testing_support::RunAs;
using testing_support::TempDir;
using testing_support::WriteFile;
using whole_file::Fault;

// A program that leaves marker behind once it runs: made by the superuser, its alone (0755).
void ProgramLeaving(const std::string& program, const std::string& marker) {
    WriteFile(program, "#!/bin/sh\n: > '" + marker + "'\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
}

// The started program runs detached: it may start late on a busy machine, never not at all.
bool Appears(const std::string& path) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fs::exists(path);
}

// A folder every user may write (not sticky), for the markers of the programs run as others.
std::string MarkerFolder(const TempDir& dir) {
    const std::string markers = dir.file("markers");
    fs::create_directory(markers);
    ::chmod(markers.c_str(), 0777);
    return markers;
}

}  // namespace

// Through a link in a folder others may write, only the user's own link and the folder owner's
// are followed: another member's link to the superuser's program (in the team's folder of the
// group, and in a sticky folder all users write) is named and nothing runs, for the superuser
// and for a member alike.
TEST(ProgramChosen, AMembersLinkInATeamFolderRefusesTheStartNamingIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    const struct {
        const char* what;
        mode_t mode;  // of the folder the link lies in (the leader's, of the team's group)
        const Account* owner;  // whose link
        const Account* starter;
        bool started;
    } cases[] = {
        {"another member's link in the team's folder, the superuser", 02770, &kOtherMember, &kSuperuser, false},
        {"another member's link in the team's folder, a member", 02770, &kOtherMember, &kMember, false},
        {"another member's link in a sticky folder, the superuser", 01777, &kOtherMember, &kSuperuser, false},
        {"another member's link in a sticky folder, a member", 01777, &kOtherMember, &kMember, false},
        {"the folder owner's link, a member", 02770, &kTeamLeader, &kMember, true},
        {"the member's own link, the member", 02770, &kMember, &kMember, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string markers = MarkerFolder(dir);
        const std::string marker = markers + "/ran";
        fs::create_directory(dir.path() / "bin");
        const std::string program = dir.file("bin/tool");
        ProgramLeaving(program, marker);
        const std::string team = dir.file("team");
        fs::create_directory(team);
        ASSERT_EQ(::chown(team.c_str(), kTeamLeader.uid, kTeamGroup), 0);
        ASSERT_EQ(::chmod(team.c_str(), c.mode), 0);
        const std::string link = team + "/qlim";
        testing_support::LinkOf(*c.owner, program, link);
        EXPECT_TRUE(RunAs(*c.starter, [&] {
            const whole_file::Result r = sys::StartProgram(link);
            if (c.started) {
                EXPECT_TRUE(r) << r.Text();
                EXPECT_TRUE(Appears(marker));
                return;
            }
            EXPECT_EQ(r.fault, Fault::ForeignLink);
            EXPECT_EQ(r.target, link);
            EXPECT_EQ(whole_file::ReasonNamed(r, true),
                      "\"" + link + "\" ist eine Verknüpfung eines anderen Benutzers in einem gemeinsamen Ordner");
        }));
        if (!c.started) EXPECT_FALSE(fs::exists(marker));
    }
}

// The superuser starts only a program file that is its own and no one else may write, on a way
// where no one else could put another file under a name passed: another user's file, one its
// group or all users may write (by the mode or by an access list), one in another user's folder
// or in a folder others may write are refused, naming the file or the folder. An ordinary user
// starts another user's program as before.
TEST(ProgramChosen, TheSuperuserStartsNoProgramAnotherUserCouldHaveChosen) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of other users need the superuser";
    const Account other = testing_support::kSecondUser;
    const struct {
        const char* what;
        const char* folder;  // the program's folder below the test's
        mode_t folder_mode;
        bool others_folder;  // the folder another user's
        mode_t mode;         // the program's
        bool others_file;    // the program another user's
        const char* access;  // its access list ("" none)
        Fault fault;         // None: started
        bool folder_named;   // the folder named (else the file)
    } cases[] = {
        {"its own program", "bin", 0755, false, 0755, false, "", Fault::None, false},
        {"its own program in a sticky folder all users write", "tmp", 01777, false, 0755, false, "", Fault::None,
         false},
        {"another user's program", "bin", 0755, false, 0755, true, "", Fault::OthersFile, false},
        {"a program its group may write", "bin", 0755, false, 0775, false, "", Fault::OthersFile, false},
        {"a program all users may write", "bin", 0755, false, 0757, false, "", Fault::OthersFile, false},
        {"a program an access list lets another user write", "bin", 0755, false, 0755, false,
         "u::rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x", Fault::OthersFile, false},
        {"another user's program in a sticky folder", "tmp", 01777, false, 0755, true, "", Fault::OthersFolder, true},
        {"a program in another user's folder", "theirs", 0755, true, 0755, false, "", Fault::OthersFolder, true},
        {"a program in a folder its group may write", "group", 0775, false, 0755, false, "", Fault::OthersFolder,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string marker = MarkerFolder(dir) + "/ran";
        const std::string folder = dir.file(c.folder);
        fs::create_directory(folder);
        if (c.others_folder) ASSERT_EQ(::chown(folder.c_str(), other.uid, other.gid), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
        const std::string program = folder + "/tool";
        ProgramLeaving(program, marker);
        if (c.others_file) ASSERT_EQ(::chown(program.c_str(), other.uid, other.gid), 0);
        ASSERT_EQ(::chmod(program.c_str(), c.mode), 0);
        if (*c.access) testing_support::SetAccess(program, c.access);
        const whole_file::Result r = sys::StartProgram(program);
        EXPECT_EQ(r.fault, c.fault) << r.Text();
        if (c.fault == Fault::None) {
            EXPECT_TRUE(Appears(marker));
            continue;
        }
        EXPECT_EQ(r.target, c.folder_named ? folder : program);
        EXPECT_FALSE(fs::exists(marker));
        // An ordinary user starts it: the rule is the superuser's.
        if (c.fault == Fault::OthersFile && c.others_file)
            EXPECT_TRUE(RunAs(testing_support::kFirstUser, [&] {
                EXPECT_TRUE(sys::StartProgram(program));
                EXPECT_TRUE(Appears(marker));
            }));
    }
    EXPECT_EQ(whole_file::ReasonNamed({Fault::OthersFile, 0, "/x/tool"}, false),
              "\"/x/tool\" is a file another user owns or may change");
    EXPECT_EQ(whole_file::ReasonNamed({Fault::OthersFolder, 0, "/x"}, true),
              "\"/x\" ist ein Ordner, den ein anderer Benutzer ändern darf");
}

// The desktop's opener found on PATH is judged as any program started: another member's link
// there is not followed, and the opener is told refused (5) with the link named.
TEST(ProgramChosen, TheDesktopOpenerIsJudgedAsAnyProgram) {
    if (::geteuid() != 0) GTEST_SKIP() << "another member's link needs the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string marker = MarkerFolder(dir) + "/ran";
    fs::create_directory(dir.path() / "bin");
    ProgramLeaving(dir.file("bin/opener"), marker);
    const std::string team = dir.file("team");
    fs::create_directory(team);
    ASSERT_EQ(::chmod(team.c_str(), 01777), 0);
    testing_support::LinkOf(testing_support::kOtherMember, dir.file("bin/opener"), team + "/xdg-open");
    WriteFile(dir.file("doc.pdf"), "%PDF");
    ::chmod(dir.file("doc.pdf").c_str(), 0644);
    EnvGuard path("PATH", team + ":" + dir.file("bin"));
    whole_file::Result refused;
    EXPECT_EQ(sys::ShellOpen(dir.file("doc.pdf"), refused), 5);
    EXPECT_EQ(refused.fault, Fault::ForeignLink);
    EXPECT_EQ(refused.target, team + "/xdg-open");
    EXPECT_FALSE(fs::exists(marker));
    // The superuser's own opener on the way is started.
    fs::rename(dir.file("bin/opener"), dir.file("bin/xdg-open"));
    EnvGuard own("PATH", dir.file("bin"));
    EXPECT_GT(sys::ShellOpen(dir.file("doc.pdf"), refused), 32);
    EXPECT_TRUE(Appears(marker));
}

namespace {

// A copy of the system's shell at path, owner's, with mode: an interpreter someone put there.
void ShellCopy(const std::string& path, const Account& owner, mode_t mode) {
    fs::copy_file(fs::canonical("/bin/sh"), path);
    ASSERT_EQ(::chown(path.c_str(), owner.uid, owner.gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

// A folder of owner's and the team's group, with mode.
void TeamFolder(const std::string& path, const Account& owner, mode_t mode) {
    fs::create_directory(path);
    ASSERT_EQ(::chown(path.c_str(), owner.uid, testing_support::kTeamGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

}  // namespace

// A script the superuser starts runs only on an interpreter no one else could have chosen,
// judged as the program is: a member's interpreter in the team's folder or in a sticky folder,
// or the superuser's own in a folder its group may write, refuses the start naming the
// interpreter; so does an interpreter that is a script itself (the system would start yet
// another program, unjudged). Nothing runs then. A member starts such a script as before.
TEST(ProgramChosen, TheSuperusersScriptRunsOnNoInterpreterAnotherUserCouldHaveChosen) {
    if (::geteuid() != 0) GTEST_SKIP() << "a member's interpreter and the team's folders need the superuser";
    const struct {
        const char* what;
        const char* folder;  // the interpreter's: "bin" (the superuser's 0755), "team" (2770), "sticky" (1777)
        const Account* owner;  // the interpreter's
        bool script;           // the interpreter a script itself (running the system's shell)
        const Account* starter;
        Fault fault;  // None: started
    } cases[] = {
        {"the superuser's own interpreter", "bin", &kSuperuser, false, &kSuperuser, Fault::None},
        {"a member's interpreter in the team's folder", "team", &kOtherMember, false, &kSuperuser,
         Fault::OthersInterpreter},
        {"a member's interpreter in a sticky folder", "sticky", &kOtherMember, false, &kSuperuser,
         Fault::OthersInterpreter},
        {"the superuser's interpreter in the team's folder", "team", &kSuperuser, false, &kSuperuser,
         Fault::OthersInterpreter},
        {"the superuser's interpreter that is a script itself", "bin", &kSuperuser, true, &kSuperuser,
         Fault::ScriptInterpreter},
        {"a member's interpreter in the team's folder, for a member", "team", &kOtherMember, false, &kMember,
         Fault::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string marker = MarkerFolder(dir) + "/ran";
        fs::create_directory(dir.file("bin"));
        TeamFolder(dir.file("team"), kTeamLeader, 02770);
        TeamFolder(dir.file("sticky"), kSuperuser, 01777);
        const std::string interpreter = dir.file(std::string(c.folder) + "/sh");
        if (c.script) {
            WriteFile(interpreter, "#!/bin/sh\nexec /bin/sh \"$@\"\n");
            ASSERT_EQ(::chmod(interpreter.c_str(), 0755), 0);
        } else {
            ShellCopy(interpreter, *c.owner, 0755);
        }
        const std::string program = dir.file("bin/tool");
        WriteFile(program, "#!" + interpreter + "\n: > '" + marker + "'\n");
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
        EXPECT_TRUE(RunAs(*c.starter, [&] {
            const whole_file::Result r = sys::StartProgram(program);
            EXPECT_EQ(r.fault, c.fault) << r.Text();
            if (c.fault == Fault::None) {
                EXPECT_TRUE(Appears(marker));
                return;
            }
            EXPECT_EQ(r.target, interpreter);
            EXPECT_TRUE(whole_file::ChosenByAnother(r));
        }));
        if (c.fault != Fault::None) EXPECT_FALSE(fs::exists(marker));
    }
}

// A program the superuser starts (the conductor program, the desktop's opener) gets a search
// path of only the folders no one else could put a program into, in their order: a member's
// helper in the team's folder or in a sticky folder on PATH, first or last, never runs, and
// the superuser's own helper further on is found. A member's start keeps PATH as it is.
TEST(ProgramChosen, WhatTheSuperusersProgramLooksUpOnItsPathIsNoOtherUsersChoice) {
    if (::geteuid() != 0) GTEST_SKIP() << "a member's helper and the team's folders need the superuser";
    const struct {
        const char* what;
        bool opener;         // the desktop's opener (else the conductor program)
        mode_t team;         // the member's helper's folder: the team's (2770) or a sticky one (1777)
        bool first;          // that folder first on PATH, the superuser's own helper after it (else last, none)
        const Account* starter;
        bool members_runs;
    } cases[] = {
        {"the conductor program, the team's folder first", false, 02770, true, &kSuperuser, false},
        {"the conductor program, a sticky folder last", false, 01777, false, &kSuperuser, false},
        {"the opener, the team's folder first", true, 02770, true, &kSuperuser, false},
        {"the opener, a sticky folder last", true, 01777, false, &kSuperuser, false},
        {"the conductor program of a member, the team's folder first", false, 02770, true, &kMember, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        const std::string markers = MarkerFolder(dir);
        fs::create_directory(dir.file("bin"));
        fs::create_directory(dir.file("own"));
        TeamFolder(dir.file("team"), c.team == 01777 ? kSuperuser : kTeamLeader, c.team);
        // The program looks its helper up by name, then tells it is done.
        const std::string program = dir.file(c.opener ? "bin/xdg-open" : "bin/tool");
        WriteFile(program, "#!/bin/sh\nhelper\n: > '" + markers + "/done'\n");
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
        WriteFile(dir.file("own/helper"), "#!/bin/sh\n: > '" + markers + "/own'\n");
        ASSERT_EQ(::chmod(dir.file("own/helper").c_str(), 0755), 0);
        const std::string helper = dir.file("team/helper");
        ASSERT_TRUE(RunAs(kOtherMember, [&] {
            WriteFile(helper, "#!/bin/sh\n: > '" + markers + "/members'\n");
            ASSERT_EQ(::chmod(helper.c_str(), 0755), 0);
        }));
        WriteFile(dir.file("doc.pdf"), "%PDF");
        ::chmod(dir.file("doc.pdf").c_str(), 0644);
        EnvGuard path("PATH", c.first ? dir.file("team") + ":" + dir.file("own") + ":" + dir.file("bin")
                                      : dir.file("bin") + ":" + dir.file("team"));
        EXPECT_TRUE(RunAs(*c.starter, [&] {
            if (c.opener) {
                whole_file::Result refused;
                EXPECT_GT(sys::ShellOpen(dir.file("doc.pdf"), refused), 32) << refused.Text();
            } else {
                EXPECT_TRUE(sys::StartProgram(program));
            }
            EXPECT_TRUE(Appears(markers + "/done"));
        }));
        EXPECT_EQ(fs::exists(markers + "/members"), c.members_runs);
        if (c.first && !c.members_runs) EXPECT_TRUE(fs::exists(markers + "/own"));
    }
}

// The search path given is the one judged: relative folders and every folder another user
// could put a program into are dropped, the others kept in their order; an ordinary user's
// path is kept as it is.
TEST(ProgramChosen, TheSuperusersSearchPathKeepsOnlyItsOwnFoldersInOrder) {
    if (::geteuid() != 0) GTEST_SKIP() << "folders of other users need the superuser";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const Account other = testing_support::kSecondUser;
    const struct {
        const char* name;
        mode_t mode;
        bool others;  // another user's
        bool kept;
    } folders[] = {
        {"a", 0755, false, true},  {"group", 0775, false, false}, {"all", 0777, false, false},
        {"sticky", 01777, false, false}, {"theirs", 0755, true, false}, {"b", 0700, false, true},
    };
    std::string path = "relative:";
    std::string kept;
    for (const auto& f : folders) {
        const std::string folder = dir.file(f.name);
        fs::create_directory(folder);
        if (f.others) ASSERT_EQ(::chown(folder.c_str(), other.uid, other.gid), 0);
        ASSERT_EQ(::chmod(folder.c_str(), f.mode), 0);
        path += folder + ":";
        if (f.kept) kept += (kept.empty() ? "" : ":") + folder;
    }
    // Below a folder another user could swap, and missing.
    path += dir.file("all/below") + ":" + dir.file("missing") + "::.";
    fs::create_directory(dir.file("all/below"));
    ::chmod(dir.file("all/below").c_str(), 0755);
    EXPECT_EQ(whole_file::SearchPathFor(path), kept);
    EXPECT_TRUE(RunAs(testing_support::kFirstUser, [&] { EXPECT_EQ(whole_file::SearchPathFor(path), path); }));
}
