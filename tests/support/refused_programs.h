#pragma once
// Programs the superuser is refused to start, one for each reason other than another user's
// link: another user's program file, its own program in a folder its group may write, a
// script on a member's interpreter in the team's folder, a script on an interpreter that is a
// script itself. Made by the superuser below a folder of a test's; each leaves a marker once
// it runs, which it must never do.
#include <string>
#include <vector>

namespace testing_support {

struct RefusedProgram {
    std::string what;
    std::string program;  // the path to start
    std::string named;    // the file or folder the refusal names
    std::string de, en;   // the reason told after the name
};

// Makes them below folder (the superuser's, 0755); marker is where a program that runs leaves
// its trace.
std::vector<RefusedProgram> RefusedPrograms(const std::string& folder, const std::string& marker);

// The refusal as the window tells it, in German (sprache 1) or English.
std::string RefusalTold(const RefusedProgram& p, const std::string& started, int sprache);

}  // namespace testing_support
