/*
 * Writes passwd and group files for the tests' accounts and restarts the program with the NSS
 * wrapper preloaded to read them. UseOwnAccounts writes the files into a fresh /tmp folder and
 * sets the wrapper's variables. It also sets two variables of its own, naming that folder and the
 * owning pid, and then execs itself. The restarted run finds the folder variable set and only
 * checks that lookups come from the files. ForgetOwnAccounts later deletes the folder, but only in
 * the recorded process.
 */
#include "support/own_accounts.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

namespace {

constexpr char kFolderVariable[] = "KYT_TEST_ACCOUNTS";
constexpr char kOwnerVariable[] = "KYT_TEST_ACCOUNTS_OWNER";

struct Own {
    const char* name;
    unsigned id;
    bool team;
};
// Each account gets a group of the same number; the team flag decides membership of group 1100.
constexpr Own kOwn[] = {
    {kFirstUserName, 1001, true},
    {kSecondUserName, 1002, true},
    {kThirdUserName, 1003, true},
    {kFourthUserName, 1004, false},
};

bool Ours(unsigned id) {
    for (const Own& o : kOwn)
        if (o.id == id) return true;
    // 1100 and kNoAccount are the tests' ids as well, so a real entry at either is never copied
    // in.
    return id == 1100 || id == kNoAccount;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "The tests' own account database: %s\n", what);
    std::exit(1);
}

// The real entries of the superuser and of the user running the tests, then the tests' own.
std::string Passwd() {
    std::string text;
    for (const uid_t uid : {uid_t{0}, ::geteuid()}) {
        // A real id the tests also use is left out. For example, a runner whose effective uid is
        // 1001 gets no line of its own, because erster takes 1001.
        if ((uid != 0 && text.find(":x:" + std::to_string(uid) + ":") != std::string::npos) || Ours(uid)) continue;
        if (const passwd* p = ::getpwuid(uid))
            text += std::string(p->pw_name) + ":x:" + std::to_string(p->pw_uid) + ":" + std::to_string(p->pw_gid) +
                    "::" + (p->pw_dir ? p->pw_dir : "/") + ":" + (p->pw_shell ? p->pw_shell : "/bin/sh") + "\n";
        else if (uid == 0)
            text += "root:x:0:0::/root:/bin/sh\n";
    }
    for (const Own& o : kOwn)
        text += std::string(o.name) + ":x:" + std::to_string(o.id) + ":" + std::to_string(o.id) +
                "::/nonexistent:/usr/sbin/nologin\n";
    return text;
}

std::string Group() {
    std::string text, team;
    for (const gid_t gid : {gid_t{0}, ::getegid()}) {
        if ((gid != 0 && text.find(":x:" + std::to_string(gid) + ":") != std::string::npos) || Ours(gid)) continue;
        const group* g = ::getgrgid(gid);
        // Without a real entry, the name falls back to root for 0 and to tester otherwise.
        text += std::string(g ? g->gr_name : gid == 0 ? "root" : "tester") + ":x:" + std::to_string(gid) + ":\n";
    }
    for (const Own& o : kOwn) {
        text += std::string(o.name) + ":x:" + std::to_string(o.id) + ":\n";
        if (o.team) team += (team.empty() ? "" : ",") + std::string(o.name);
    }
    // With the shown accounts, the last line reads team:x:1100:erster,zweiter,dritter.
    return text + kTeamGroupName + ":x:1100:" + team + "\n";
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // good() after close also catches a failed flush; 0644 lets the unprivileged accounts read the
    // files.
    return out.good() && ::chmod(path.c_str(), 0644) == 0;
}

}  // namespace

void UseOwnAccounts(char** argv) {
    if (const char* folder = std::getenv(kFolderVariable)) {
        // Started anew under it (or by a test of a program that was): it must answer.
        const passwd* second = ::getpwuid(1002);
        // Only the wrapper's files name 1002 zweiter and leave kNoAccount without an entry.
        if (!second || std::strcmp(second->pw_name, kSecondUserName) != 0 || ::getpwuid(kNoAccount))
            Fail("the system's account database answers instead: is libnss-wrapper installed?");
        (void)folder;
        return;
    }
    // Readable by the ordinary users the tests act as, whatever folder the build lies in.
    char folder[] = "/tmp/kyt-test-accounts-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so folder then holds the path it created.
    if (!::mkdtemp(folder) || ::chmod(folder, 0755) != 0) Fail("no folder for its files");
    const std::string passwd = std::string(folder) + "/passwd", group = std::string(folder) + "/group";
    if (!Write(passwd, Passwd()) || !Write(group, Group())) Fail("its files could not be written");
    ::setenv("NSS_WRAPPER_PASSWD", passwd.c_str(), 1);
    ::setenv("NSS_WRAPPER_GROUP", group.c_str(), 1);
    // The wrapper is loaded first; any existing preload follows it after a colon.
    const char* preload = std::getenv("LD_PRELOAD");
    ::setenv("LD_PRELOAD", (std::string("libnss_wrapper.so") + (preload && *preload ? std::string(":") + preload : "")).c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's run time then comes second in the list of libraries loaded first, and it
    // cannot have the wrapper load the C library for itself with its own symbols first.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", ((asan && *asan ? std::string(asan) + ":" : std::string()) + "verify_asan_link_order=0").c_str(), 1);
    ::setenv("NSS_WRAPPER_DISABLE_DEEPBIND", "1", 1);
#endif
    ::setenv(kFolderVariable, folder, 1);
    ::setenv(kOwnerVariable, std::to_string(::getpid()).c_str(), 1);  // exec keeps the process id
    ::execv("/proc/self/exe", argv);
    ::execv(argv[0], argv);
    // Reached only where both execs failed. The folder is removed before exiting, since no
    // restarted run will remove it.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Fail("this program could not be started anew");
}

void ForgetOwnAccounts() {
    const char* folder = std::getenv(kFolderVariable);
    const char* owner = std::getenv(kOwnerVariable);
    // Children forked by the tests inherit both variables but have other pids, so only the
    // restarted process itself removes the folder.
    if (!folder || !owner || std::to_string(::getpid()) != owner) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace testing_support
