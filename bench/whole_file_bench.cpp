// Saves of files written whole: one save after another, and six users saving one file at
// once (six processes, as six programs), in place and by replace, of a settings file and of
// a 1 MB file. A save in place is forced by a second name of the file (a copy would take only
// this one), which needs no second user. The files lie in the system's temporary folder
// (KYT_BENCH_DIR for another disk), the journals in a state folder beside them.
// Targets: a save in place within 3x a replace on the same disk; 6 x 100 settings saves
// within 2 s.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file/whole_file.h"
#include "platform/ini/ini.h"

namespace {

namespace fs = std::filesystem;

enum Mode { kReplace, kInPlace };

fs::path BenchFolder() {
    const char* dir = std::getenv("KYT_BENCH_DIR");
    return dir && *dir ? fs::path(dir) : fs::temp_directory_path();
}

// A folder with the file and a state folder for the journals, removed at the end.
class Place {
public:
    Place(Mode mode, const std::string& name, const std::string& content) {
        folder_ = BenchFolder() / ("kyt_bench_save_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "state");
        fs::permissions(folder_ / "state", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_STATE_HOME", (folder_ / "state").c_str(), 1);
        file_ = (folder_ / name).string();
        std::ofstream(file_, std::ios::binary) << content;
        if (mode == kInPlace) fs::create_hard_link(file_, folder_ / ("second_name_of_" + name));
    }
    ~Place() { fs::remove_all(folder_); }
    const std::string& file() const { return file_; }

private:
    fs::path folder_;
    std::string file_;
};

// A settings file of some sixty keys, as the programs' own.
std::string SettingsContent() {
    std::string s = "[WUX]\r\n";
    for (int i = 0; i < 60; ++i) s += "Schluessel" + std::to_string(i) + "=" + std::string(40, 'a' + i % 26) + "\r\n";
    return s;
}

// Two contents of a size that alternate, so that every save changes the file.
std::vector<std::string> Contents(std::size_t size) {
    return {std::string(size, 'a'), std::string(size, 'b')};
}

void BM_Save(benchmark::State& state) {
    const Mode mode = static_cast<Mode>(state.range(0));
    const auto size = static_cast<std::size_t>(state.range(1));
    const std::vector<std::string> contents = Contents(size);
    const Place place(mode, "book.xlsx", contents[0]);
    std::size_t n = 0;
    for (auto _ : state)
        if (!whole_file::Write(place.file(), contents[++n % 2])) state.SkipWithError("a save failed");
}
BENCHMARK(BM_Save)
    ->ArgNames({"in_place", "bytes"})
    ->ArgsProduct({{kReplace, kInPlace}, {4096, 1 << 20}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A setting switched in the settings file (read, changed and written under the file's lock).
void BM_SettingsSave(benchmark::State& state) {
    const Place place(static_cast<Mode>(state.range(0)), "vzm_8261.ini", SettingsContent());
    std::size_t n = 0;
    for (auto _ : state)
        if (!ini::WritePrivateProfileString("WUX", "Druckvorschau", std::to_string(++n % 2 + 1), place.file()))
            state.SkipWithError("a save failed");
}
BENCHMARK(BM_SettingsSave)
    ->ArgNames({"in_place"})
    ->Arg(kReplace)
    ->Arg(kInPlace)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Six processes save the one file at once, each its own key of the settings file or the
// whole 1 MB file, saves times each: one iteration is all of them done.
void BM_SixUsers(benchmark::State& state) {
    constexpr int kUsers = 6;
    const Mode mode = static_cast<Mode>(state.range(0));
    const bool settings = state.range(1) == 0;
    const int saves = settings ? 100 : 20;
    const std::vector<std::string> contents = Contents(1 << 20);
    const Place place(mode, settings ? "vzm_8261.ini" : "book.xlsx", settings ? SettingsContent() : contents[0]);
    for (auto _ : state) {
        std::vector<pid_t> users;
        for (int u = 0; u < kUsers; ++u) {
            const pid_t child = ::fork();
            if (child == 0) {
                int failed = 0;
                for (int i = 0; i < saves; ++i) {
                    std::string why;
                    const std::string key = "Nutzer" + std::to_string(u);
                    if (settings) {
                        const ini::WriteResult r = ini::WriteProfileString("WUX", key, std::to_string(i), place.file());
                        if (!r) why = r.fault == ini::WriteFault::Busy ? "busy" : r.reason.Text();
                    } else if (const whole_file::Result r = whole_file::Write(place.file(), contents[(u + i) % 2]);
                               !r) {
                        why = r.Text();
                    }
                    if (!why.empty()) {
                        ++failed;
                        std::fprintf(stderr, "user %d, save %d: %s\n", u, i, why.c_str());
                    }
                }
                ::_exit(failed == 0 ? 0 : 1);
            }
            users.push_back(child);
        }
        bool all_saved = true;
        for (const pid_t child : users) {
            int status = 0;
            all_saved = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        all_saved;
        }
        if (!all_saved) state.SkipWithError("a save failed");
    }
    state.counters["saves"] = kUsers * saves;
}
BENCHMARK(BM_SixUsers)
    ->ArgNames({"in_place", "megabyte"})
    ->ArgsProduct({{kReplace, kInPlace}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
