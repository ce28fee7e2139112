#include "support/refused_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/planted_link.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;

void Made(const std::string& path, const std::string& content, uid_t owner, gid_t group) {
    WriteFile(path, content);
    EXPECT_EQ(::chown(path.c_str(), owner, group), 0);
    EXPECT_EQ(::chmod(path.c_str(), 0755), 0);
}

void Folder(const std::string& path, uid_t owner, gid_t group, mode_t mode) {
    fs::create_directory(path);
    EXPECT_EQ(::chown(path.c_str(), owner, group), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
}

}  // namespace

std::vector<RefusedProgram> RefusedPrograms(const std::string& folder, const std::string& marker) {
    const std::string leaves = ": > '" + marker + "'\n";
    const std::string bin = folder + "/bin", group = folder + "/group", team = folder + "/team";
    Folder(bin, 0, 0, 0755);
    Folder(group, 0, kTeamGroup, 0775);
    Folder(team, kTeamLeader.uid, kTeamGroup, 02770);
    Made(bin + "/theirs", "#!/bin/sh\n" + leaves, kOtherMember.uid, kOtherMember.gid);
    Made(group + "/tool", "#!/bin/sh\n" + leaves, 0, 0);
    fs::copy_file(fs::canonical("/bin/sh"), team + "/sh");
    EXPECT_EQ(::chown((team + "/sh").c_str(), kOtherMember.uid, kOtherMember.gid), 0);
    Made(bin + "/on-theirs", "#!" + team + "/sh\n" + leaves, 0, 0);
    Made(bin + "/sh", "#!/bin/sh\nexec /bin/sh \"$@\"\n", 0, 0);
    Made(bin + "/on-script", "#!" + bin + "/sh\n" + leaves, 0, 0);
    return {
        {"another user's program", bin + "/theirs", bin + "/theirs",
         "eine Datei, die einem anderen Benutzer gehört oder die ein anderer Benutzer ändern darf",
         "a file another user owns or may change"},
        {"a program in a folder its group may write", group + "/tool", group,
         "ein Ordner, den ein anderer Benutzer ändern darf", "a folder another user may change"},
        {"a script on a member's interpreter in the team's folder", bin + "/on-theirs", team + "/sh",
         "ein Interpreter, den ein anderer Benutzer ändern oder an seine Stelle legen kann",
         "an interpreter another user may change or put in its place"},
        {"a script on an interpreter that is a script itself", bin + "/on-script", bin + "/sh",
         "ein Interpreter, der selbst ein Skript ist", "an interpreter that is a script itself"},
    };
}

std::string RefusalTold(const RefusedProgram& p, const std::string& started, int sprache) {
    return sprache == 1 ? "Das Programm wird nicht gestartet:\r\n" + started + "\r\n\"" + p.named + "\" ist " + p.de +
                              ".\r\n"
                        : "The program is not started:\r\n" + started + "\r\n\"" + p.named + "\" is " + p.en +
                              ".\r\n";
}

}  // namespace testing_support
