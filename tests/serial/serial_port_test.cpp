// The serial port on pseudo-terminals: lines as they arrive, in pieces or together,
// without waiting; what was sent before the port opened, and the line the opening may
// have cut, are dropped; an open port is this program's alone, and one that another
// program holds is told with that program's name; a missing device, a file that is
// no terminal and a hang-up are reported, never waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file/exchange.h"
#include "platform/file/resolved_path.h"
#include "platform/serial/port_lock.h"
#include "platform/serial/port_names.h"
#include "platform/serial/serial_port.h"
#include "serial/other_program.h"
#include "serial/pty.h"
#include "support/as_user.h"
#include "support/on_call.h"
#include "support/planted_link.h"
#include "support/repeated.h"
#include "support/temp_dir.h"
#include "support/utc_zone.h"

namespace {

using testing_support::OtherProgram;
using testing_support::SimulatedInstrument;
using Lines = std::vector<std::string>;

// A lock folder of the test's own that every user may write to, as the system's is.
class LockFolder {
public:
    LockFolder() {
        std::filesystem::permissions(dir_.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        ::setenv("KYT_LOCK_DIR", dir_.path().c_str(), 1);
    }
    ~LockFolder() { ::unsetenv("KYT_LOCK_DIR"); }
    std::string LockOf(const std::string& device) const { return dir_.file(serial::LockFileName(device)); }
    const testing_support::TempDir& dir() const { return dir_; }

private:
    testing_support::TempDir dir_;
};

// A lock file's text for a process: ten characters and a line end.
std::string LockText(long pid) {
    char text[24];
    std::snprintf(text, sizeof text, "%10ld\n", pid);
    return text;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// A user's name as the accounts list it, else the user's number.
std::string AccountName(uid_t uid) {
    if (uid == 0) return "root";
    const passwd* pw = ::getpwuid(uid);
    return pw ? pw->pw_name : std::to_string(uid);
}

// A date in universal time, to the second.
std::string UtcDate(std::time_t when) {
    std::tm t{};
    ::gmtime_r(&when, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

// Dates a file as last written the given seconds ago (negative: ahead of now).
bool WrittenAgo(const std::string& path, long seconds) {
    timeval written[2];
    ::gettimeofday(&written[0], nullptr);
    written[0].tv_sec -= seconds;
    written[1] = written[0];
    return ::utimes(path.c_str(), written) == 0;
}

// 2^64 + pid in decimal: what a 64-bit number that overflowed while read would take for pid.
std::string WrappedId(long pid) {
    unsigned __int128 v = (static_cast<unsigned __int128>(1) << 64) + static_cast<unsigned __int128>(pid);
    std::string digits;
    for (; v > 0; v /= 10) digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    return digits;
}

// Opens the port on the device while the file system takes only 4 bytes of a file this process
// writes (a lock file's 11 among them).
bool OpenWithFourBytesWritten(serial::Port& port, const std::string& device) {
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 4;
    auto* const xfsz = ::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return false;
    const bool opened = port.Open(device);
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, xfsz);
    return opened;
}

// Every opening takes a lock: the tests keep theirs out of the system's folder.
class SerialPort : public ::testing::Test {
protected:
    LockFolder locks_;
};

// Tries the device and expects it refused as held by a program that cannot be named.
void ExpectRefusedUnnamed(serial::Port& port, const std::string& device) {
    EXPECT_FALSE(port.Open(device));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(port.InUse());
    EXPECT_EQ(port.Holder().pid, 0);
    EXPECT_EQ(port.Holder().name, "");
}

Lines Read(serial::Port& port) {
    Lines lines;
    EXPECT_TRUE(port.ReadLines(lines)) << port.Error();
    return lines;
}

TEST_F(SerialPort, CompleteLinesArriveWhateverTheirEndsAndPieces) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
    EXPECT_EQ(Read(port), Lines{});  // nothing sent: returns at once
    instrument.Send("the line in transit at the opening\r\n");
    EXPECT_EQ(Read(port), Lines{});

    instrument.Send("$WIMWV,0");
    EXPECT_EQ(Read(port), Lines{});  // half a line is kept back
    instrument.Send("45.0,R,10.0,M,A*10\r\n523\n\n812\r");
    EXPECT_EQ(Read(port), (Lines{"$WIMWV,045.0,R,10.0,M,A*10", "523", "812"}));
    instrument.Send("\n17\r\n");  // the LF of a CR LF split across reads ends no empty line
    EXPECT_EQ(Read(port), Lines{"17"});
}

TEST_F(SerialPort, AnOverlongLineIsDroppedAndTheNextOneCounts) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path()));
    instrument.Send("\r\n");
    instrument.Send(std::string(serial::Port::MaxLineLength + 40, 'x'));
    EXPECT_EQ(Read(port), Lines{});
    instrument.Send("tail of the noise\r\n523\r\n");
    EXPECT_EQ(Read(port), Lines{"523"});
}

// The opening discards what waits in the device, which may cut a line in transit; its
// rest, up to the first line end, is dropped too, after every opening. The radiation
// meter's lines have no checksum: "81" before the opening and "2" after it would
// otherwise be a reading of 2 W/m².
TEST_F(SerialPort, WhatCameBeforeAnOpeningAndTheLineItMayHaveCutAreDropped) {
    struct Case {
        const char* name;
        std::string before;               // sent while the port is closed
        std::vector<std::string> after;   // sent in pieces after the opening, each piece read
        Lines lines;
    };
    const std::vector<Case> cases{
        {"cut reading", "81", {"2\r\n700\r\n"}, {"700"}},
        {"cut reading, its rest in pieces", "81", {"2", "", "\r", "\n700\r\n"}, {"700"}},
        {"opened between lines: the next whole line is not known to be whole", "old reading\r\n",
         {"new reading\r\n523\r\n"}, {"523"}},
        {"opened between CR and LF", "523\r", {"\n700\n"}, {"700"}},
        {"nothing before", "", {"$WIMWV,045.0,R,10.0,M,A*10\r\n", "812\r\n"}, {"812"}},
        {"a long rest", "8", {std::string(serial::Port::MaxLineLength + 10, '1') + "\r\n700\r\n"}, {"700"}},
    };
    SimulatedInstrument instrument;
    serial::Port port;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int opening = 1; opening <= 2; ++opening) {  // the same port opened again, then a new one
            SCOPED_TRACE(opening);
            serial::Port fresh;
            serial::Port& p = opening == 1 ? port : fresh;
            port.Close();
            instrument.Send(c.before);
            ASSERT_TRUE(p.Open(instrument.path())) << p.Error();
            Lines lines;
            for (const std::string& piece : c.after) {
                instrument.Send(piece);
                ASSERT_TRUE(p.ReadLines(lines));
            }
            EXPECT_EQ(lines, c.lines);
            instrument.SendLine("next");
            EXPECT_EQ(Read(p), Lines{"next"});
        }
    }
}

TEST_F(SerialPort, TheLineSettingsAreSetOnTheDevice) {
    SimulatedInstrument instrument;
    serial::Port port;
    // a device left in line-editing mode by whoever used it before
    termios before{};
    ASSERT_EQ(::tcgetattr(instrument.slave(), &before), 0);
    before.c_lflag |= ICANON;
    ASSERT_EQ(::tcsetattr(instrument.slave(), TCSANOW, &before), 0);
    ASSERT_TRUE(port.Open(instrument.path(), serial::LineSettings{19200, 'E', 7, 2}));
    termios t{};
    ASSERT_EQ(::tcgetattr(instrument.slave(), &t), 0);
    EXPECT_EQ(::cfgetispeed(&t), B19200);
    // A pseudo-terminal always keeps 8 data bits without parity; the rest it keeps.
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_FALSE(t.c_lflag & ICANON);  // raw: no line editing of the instrument's bytes
}

// What a read received, lines or not: data that never completes a line within the
// longest line counts as dropped lines, one per MaxLineLength + 1 bytes, before the first
// line end (the cut line) and after it.
TEST_F(SerialPort, ReadsTellTheBytesTheyReceivedAndTheLinesTheyDropped) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
    struct Step {
        std::string sent;
        Lines lines;
        std::size_t bytes;
        int dropped;
    };
    const std::size_t L = serial::Port::MaxLineLength;
    const Step steps[] = {
        {"", {}, 0, 0},
        {std::string(L, 'x'), {}, L, 0},          // the cut line, as long as a line may be
        {"x", {}, 1, 1},                           // one more: dropped
        {std::string(2 * L + 1, 'x'), {}, 2 * L + 1, 1},
        {std::string(L, 'x') + "\r\n", {}, L + 2, 1},  // 3 · (L + 1) reached on the way
        {"523\r\n" + std::string(L + 1, '7') + "\r\n812\r\n", {"523", "812"}, L + 13, 1},
        {std::string(L, '7') + "\n", {std::string(L, '7')}, L + 1, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sent.size());
        instrument.Send(step.sent);
        EXPECT_EQ(Read(port), step.lines);
        EXPECT_EQ(port.ReceivedBytes(), step.bytes);
        EXPECT_EQ(port.DroppedLines(), step.dropped);
    }
}

// The bytes since the last line end are counted from each opening: a line cut by a close
// (or a hang-up) and the first bytes after the port opened again are no overlong line.
TEST_F(SerialPort, TheBytesWithoutALineEndAreCountedFromEachOpening) {
    SimulatedInstrument instrument;
    serial::Port port;
    const std::size_t L = serial::Port::MaxLineLength;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
        instrument.Send(opening == 1 ? std::string(L, 'x') : "x");
        EXPECT_EQ(Read(port), Lines{});
        EXPECT_EQ(port.DroppedLines(), 0);
        instrument.Send("\r\n" + std::string(L, 'y'));  // a line as long as a line may be, cut by the close
        EXPECT_EQ(Read(port), Lines{});
        EXPECT_EQ(port.DroppedLines(), 0);
        port.Close();
    }
}

TEST_F(SerialPort, FailuresAreReportedWithoutWaiting) {
    serial::Port port;
    EXPECT_FALSE(port.Open("/nonexistent/ttyS9"));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.Error().find("No such file"), std::string::npos) << port.Error();

    testing_support::TempDir dir;
    testing_support::WriteFile(dir.file("plain"), "523\n");
    EXPECT_FALSE(port.Open(dir.file("plain")));
    EXPECT_NE(port.Error().find("not a serial device"), std::string::npos) << port.Error();

    EXPECT_FALSE(port.Open(""));
    Lines lines;
    EXPECT_FALSE(port.ReadLines(lines));  // nothing open
}

// A device whose driver knows no terminal query at all answers it with ENOSYS (as the
// loop devices' control device does) instead of ENOTTY: no serial device all the same.
TEST_F(SerialPort, ADeviceThatKnowsNoTerminalQueryIsNoSerialDevice) {
    SimulatedInstrument instrument;
    serial::Port port;
    serial::SetTerminalQueryFailureForTest(ENOSYS);
    const bool opened = port.Open(instrument.path());
    serial::SetTerminalQueryFailureForTest(0);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.ErrorNumber(), ENOSYS);
    EXPECT_EQ(port.Error(), std::string("not a serial device: ") + std::strerror(ENOSYS));
    EXPECT_FALSE(port.InUse());
    EXPECT_FALSE(port.Missing());
    EXPECT_FALSE(Exists(locks_.LockOf(instrument.path())));  // its lock went with it
    EXPECT_TRUE(port.Open(instrument.path())) << port.Error();
}

TEST_F(SerialPort, AHangupClosesThePortWithItsReason) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path()));
    instrument.Send("\r\n523\r\n");
    EXPECT_EQ(Read(port), Lines{"523"});
    instrument.Hangup();
    Lines lines;
    EXPECT_FALSE(port.ReadLines(lines));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.Error().find("read"), std::string::npos) << port.Error();
}

// Exclusive mode binds only users other than the superuser: these run as an ordinary
// one, on a terminal of that user's own.
TEST(SerialPortExclusive, AnOpenPortIsThisProgramsAloneUntilClosed) {
    LockFolder locks;
    EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
        SimulatedInstrument instrument;
        const std::string lock = locks.LockOf(instrument.path());
        serial::Port port;
        ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
        // No other opening gets it, and the lock file names this process.
        errno = 0;
        EXPECT_EQ(::open(instrument.path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK), -1);
        EXPECT_EQ(errno, EBUSY);
        ASSERT_TRUE(Exists(lock));
        EXPECT_EQ(testing_support::ReadFile(lock), LockText(::getpid()));
        serial::Port second;
        EXPECT_FALSE(second.Open(instrument.path()));
        EXPECT_TRUE(second.InUse());
        EXPECT_TRUE(Exists(lock));  // the refused opening leaves the holder's lock alone
        // Closed, it is free again: no exclusive mode outlasts it, and its lock is gone.
        port.Close();
        EXPECT_FALSE(Exists(lock));
        const int fd = ::open(instrument.path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        EXPECT_GE(fd, 0) << std::strerror(errno);
        if (fd >= 0) ::close(fd);
        EXPECT_TRUE(second.Open(instrument.path())) << second.Error();
        EXPECT_FALSE(second.InUse());
    }));
}

TEST(SerialPortExclusive, APortAnotherProgramHoldsIsRefusedWithThatProgramsName) {
    struct Case {
        const char* how;
        int hold;
    };
    const Case cases[] = {
        {"exclusive mode", OtherProgram::kExclusive},
        {"lock file, port not open", OtherProgram::kLockFile},
        {"open without lock or exclusive mode", OtherProgram::kOpen},
        {"open in exclusive mode with a lock file", OtherProgram::kExclusive | OtherProgram::kLockFile},
    };
    LockFolder locks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
            SimulatedInstrument instrument;
            const std::string lock = locks.LockOf(instrument.path());
            OtherProgram other(instrument.path(), c.hold, lock);
            serial::Port port;
            EXPECT_FALSE(port.Open(instrument.path()));
            EXPECT_FALSE(port.IsOpen());
            EXPECT_TRUE(port.InUse());
            EXPECT_EQ(port.Holder().name, OtherProgram::kName);
            EXPECT_EQ(port.Holder().pid, other.pid());
            const std::string lock_text = c.hold & OtherProgram::kLockFile ? ", lock file " + lock : "";
            EXPECT_EQ(port.Error(), std::string("in use by another program: ") + OtherProgram::kName + " (process " +
                                        std::to_string(other.pid()) + lock_text + ")");
            EXPECT_EQ(port.Holder().lockFile, c.hold & OtherProgram::kLockFile ? lock : "");
            // The other program's lock is left as it was; none of this program's stays.
            if (c.hold & OtherProgram::kLockFile) EXPECT_EQ(testing_support::ReadFile(lock), LockText(other.pid()));
            else EXPECT_FALSE(Exists(lock));
            // Once the other program has let it go, the port opens.
            other.Stop();
            EXPECT_TRUE(port.Open(instrument.path())) << port.Error();
            EXPECT_FALSE(port.InUse());
        }));
    }
}

// The superuser's opening passes another program's exclusive mode: the port is left
// to that program all the same, and its exclusive mode is kept.
TEST(SerialPortExclusive, AnotherProgramsExclusiveModeIsRespectedByEveryUser) {
    LockFolder locks;
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE(user.uid);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            SimulatedInstrument instrument;
            OtherProgram other(instrument.path(), OtherProgram::kExclusive);
            serial::Port port;
            EXPECT_FALSE(port.Open(instrument.path()));
            EXPECT_TRUE(port.InUse());
            EXPECT_EQ(port.Holder().name, OtherProgram::kName);
            int exclusive = 0;
            ASSERT_EQ(::ioctl(instrument.slave(), TIOCGEXCL, &exclusive), 0);
            EXPECT_EQ(exclusive, 1);
        }));
    }
}

// A program killed while it held the port in exclusive mode leaves that mode with a
// terminal that outlives it (a pseudo-terminal whose other side stays open), and its lock
// file behind. No program has the port open: it is refused as held in exclusive mode by
// no program found, which reconnecting the device ends; the killed program's lock is
// taken over meanwhile and gone after, and the exclusive mode is left as it is.
TEST(SerialPortExclusive, AnExclusiveModeAKilledProgramLeftIsToldAsHeldByNoProgram) {
    LockFolder locks;
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE(user.uid);
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            SimulatedInstrument instrument;
            const std::string lock = locks.LockOf(instrument.path());
            OtherProgram other(instrument.path(), OtherProgram::kExclusive | OtherProgram::kLockFile, lock);
            const long killed = other.pid();
            other.Kill();
            ASSERT_EQ(testing_support::ReadFile(lock), LockText(killed));
            serial::Port port;
            // Tried again as the window does: told alike each time.
            for (int attempt = 0; attempt < 2; ++attempt) {
                ExpectRefusedUnnamed(port, instrument.path());
                EXPECT_TRUE(port.Holder().exclusiveWithoutProgram);
                EXPECT_EQ(port.Error(),
                          "held in exclusive mode, but no program was found that has it open: "
                          "reconnecting the device frees it");
                EXPECT_FALSE(Exists(lock));
            }
            int exclusive = 0;
            ASSERT_EQ(::ioctl(instrument.slave(), TIOCGEXCL, &exclusive), 0);
            EXPECT_EQ(exclusive, 1);
        }));
    }
}

// The lock is a courtesy among programs: a folder that is missing or closed to the
// user keeps the port usable, and a lock its process left behind is taken over. A lock
// whose holder cannot be read may be one being written this moment: it is respected.
TEST(SerialPortExclusive, TheLockFolderAndLeftLocks) {
    struct Case {
        const char* what;
        const char* folder;     // below the test folder: "" the folder itself
        mode_t mode;            // of that folder
        const char* lock_text;  // a lock file already there; nullptr none, "%ended" an ended process's
        bool opens;
        bool locked;  // afterwards the lock file names this process
        long age = 0;  // seconds since the lock file was last written; negative: dated ahead of now
    };
    const Case cases[] = {
        {"free", "", 01777, nullptr, true, true},
        {"no lock folder", "missing", 0, nullptr, true, false},
        {"lock folder closed to the user", "closed", 0555, nullptr, true, false},
        {"lock of an ended process", "", 01777, "%ended", true, true},
        {"lock of an ended process in a binary number", "", 01777, "%ended-binary", true, true},
        {"lock of an ended process, text after its id", "", 01777, "%ended-text", true, true},
        {"lock naming process 0", "", 01777, "         0\n", true, true},
        {"lock of another user's live process", "", 01777, "%another-user", false, false},
        {"lock naming no process", "", 01777, "hello\n", false, false},
        {"empty lock", "", 01777, "", false, false},
        {"lock naming no process, no longer fresh", "", 01777, "hello\n", true, true, 60},
        {"empty lock, no longer fresh", "", 01777, "", true, true, 60},
        {"lock of a live process, however old", "", 01777, "%another-user", false, false, 60},
        // A date ahead of now is no lock being written: it would block the port for good.
        {"lock naming no process, dated an hour ahead", "", 01777, "hello\n", true, true, -3600},
        {"empty lock, dated two seconds ahead", "", 01777, "", true, true, -2},
        {"lock naming no process, four seconds old", "", 01777, "hello\n", false, false, 4},
        // This process's id in a lock it did not write: left by an earlier process of that id.
        {"lock naming this process, not written by it", "", 01777, "%own", true, true},
        {"lock naming this process, text after its id", "", 01777, "%own-text", true, true},
        {"lock naming this process in a binary number", "", 01777, "%own-binary", true, true},
        // Ids of 19 and more digits name no process; one that overflowed would name a live one.
        {"lock naming 2^64 + a live process's id", "", 01777, "%wrapped", true, true},
        {"lock naming 2^63 - 1", "", 01777, "9223372036854775807\n", true, true},
        {"lock naming a 30-digit id", "", 01777, "123456789012345678901234567890\n", true, true},
    };
    // A process of another user than the one the test runs as: the test itself under
    // the superuser, else the first process of the system (run by the superuser).
    const long another_user = ::geteuid() == 0 ? ::getpid() : 1;
    // Where the file system cannot exchange two names, a stale lock is removed and made anew.
    for (const int exchange_error : {0, EINVAL}) {
        SCOPED_TRACE(exchange_error ? "without the exchange of names" : "with the exchange of names");
        whole_file::SetExchangeFailureForTest(exchange_error);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            LockFolder locks;
            const std::filesystem::path folder = locks.dir().path() / c.folder;
            if (c.folder[0] && c.mode) {
                std::filesystem::create_directory(folder);
                ::chmod(folder.c_str(), c.mode);
            }
            ::setenv("KYT_LOCK_DIR", folder.c_str(), 1);
            EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
                SimulatedInstrument instrument;
                const std::string lock = (folder / serial::LockFileName(instrument.path())).string();
                if (c.lock_text) {
                    std::string text = c.lock_text;
                    const long ended = testing_support::EndedProcess();
                    if (text == "%ended") text = LockText(ended);
                    if (text == "%ended-text") text = "     " + std::to_string(ended) + " termprog user\n";
                    if (text == "%another-user") text = LockText(another_user);
                    if (text == "%own") text = LockText(::getpid());
                    if (text == "%own-text") text = "     " + std::to_string(::getpid()) + " kyt user\n";
                    if (text == "%wrapped") text = WrappedId(another_user) + "\n";
                    for (const char* binary : {"%ended-binary", "%own-binary"}) {
                        if (text != binary) continue;
                        const int32_t pid = static_cast<int32_t>(text == "%own-binary" ? ::getpid() : ended);
                        text.assign(reinterpret_cast<const char*>(&pid), sizeof pid);
                    }
                    testing_support::WriteFile(lock, text);
                    if (c.age != 0) ASSERT_TRUE(WrittenAgo(lock, c.age));
                }
                serial::Port port;
                EXPECT_EQ(port.Open(instrument.path()), c.opens) << port.Error();
                EXPECT_EQ(port.InUse(), !c.opens);
                EXPECT_EQ(port.LockNote(), "");
                if (!c.opens && std::string(c.lock_text) == "%another-user") {  // alive: its lock stays
                    EXPECT_EQ(port.Holder().pid, another_user);
                    EXPECT_EQ(port.Holder().name, serial::ProgramName(another_user));
                    EXPECT_EQ(testing_support::ReadFile(lock), LockText(another_user));
                } else if (!c.opens) {  // the lock file is named, for the user to judge
                    EXPECT_EQ(port.Holder().pid, 0);
                    EXPECT_EQ(port.Error(), "in use by another program (lock file " + lock + ")");
                }
                EXPECT_EQ(Exists(lock) && testing_support::ReadFile(lock) == LockText(::getpid()), c.locked);
                port.Close();
                if (c.locked) EXPECT_FALSE(Exists(lock));
                // No lock of its own left under another name.
                if (c.mode != 0555 && std::filesystem::exists(folder))
                    for (const auto& left : std::filesystem::directory_iterator(folder))
                        EXPECT_NE(left.path().filename().string().rfind("LTMP.", 0), 0u) << left.path();
            }));
        }
    }
    whole_file::SetExchangeFailureForTest(0);
}

// Whatever lies where a lock file goes, an opening never waits on it: only a regular
// file is looked into, never through a link. Anything else is no lock of a live program:
// it is removed and the lock taken, or, where this user may not remove it, the port is
// used without a lock and the port says why.
TEST(SerialPortExclusive, NothingInTheLockFilesPlaceStopsAnOpening) {
    struct Case {
        const char* what;
        const char* kind;  // "fifo", "link-live" (to a file naming this process), "link-fifo", "dir"
    };
    const Case cases[] = {
        {"a FIFO", "fifo"},
        {"a link to a lock that names a live process", "link-live"},
        {"a link to a FIFO", "link-fifo"},
        {"a folder", "dir"},
    };
    // Made by the second user: in the sticky folder, the first may not remove them.
    const bool other_user = ::geteuid() == 0;
    const testing_support::Account maker = other_user ? testing_support::kSecondUser : testing_support::BoundUser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const testing_support::Account& user : testing_support::TestUsers()) {
            SCOPED_TRACE(user.uid);
            LockFolder locks;
            SimulatedInstrument instrument;
            ::chown(instrument.path().c_str(), user.uid, user.gid);
            const std::string lock = locks.LockOf(instrument.path());
            const std::string kind = c.kind;
            ASSERT_TRUE(testing_support::RunAs(maker, [&] {
                const std::string target = locks.dir().file("target");
                if (kind == "link-live") testing_support::WriteFile(target, LockText(::getppid()));
                if (kind == "link-fifo") ASSERT_EQ(::mkfifo(target.c_str(), 0666), 0);
                if (kind == "fifo") ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
                if (kind == "dir") ASSERT_EQ(::mkdir(lock.c_str(), 0777), 0);
                if (kind.rfind("link", 0) == 0) ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
            }));
            // Removed by whoever may: the superuser, the one who made it, anyone for a link
            // in a folder without the sticky bit (never here); a folder by no one.
            const bool removable = kind != "dir" && (user.uid == 0 || user.uid == maker.uid);
            EXPECT_TRUE(testing_support::RunAs(user, [&] {
                ::alarm(20);  // a wait on it would end here, as a failure
                serial::Port port;
                EXPECT_TRUE(port.Open(instrument.path())) << port.Error();
                ::alarm(0);
                EXPECT_FALSE(port.InUse());
                struct stat st{};
                ASSERT_EQ(::lstat(lock.c_str(), &st), 0);
                if (removable) {
                    EXPECT_TRUE(S_ISREG(st.st_mode));
                    EXPECT_EQ(testing_support::ReadFile(lock), LockText(::getpid()));
                    EXPECT_EQ(port.LockNote(), "");
                } else {
                    EXPECT_FALSE(S_ISREG(st.st_mode));
                    EXPECT_EQ(port.LockNote(),
                              "no lock: not a lock file in its place, " + lock + ", cannot be removed");
                }
                port.Close();
            }));
            if (kind.rfind("link", 0) == 0) {  // what the link led to is untouched
                struct stat st{};
                EXPECT_EQ(::lstat(locks.dir().file("target").c_str(), &st), 0);
                if (kind == "link-live") EXPECT_EQ(st.st_size, 11);
            }
        }
    }
}

// A stale lock that this user may not remove (another user's, in the sticky folder)
// keeps no one from the port: it is used without a lock, and the port says why.
TEST(SerialPortExclusive, AStaleLockThatCannotBeRemovedLeavesThePortUsableWithoutALock) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
    LockFolder locks;
    SimulatedInstrument instrument;
    const testing_support::Account user = testing_support::kFirstUser;
    ::chown(instrument.path().c_str(), user.uid, user.gid);
    const std::string lock = locks.LockOf(instrument.path());
    const long ended = testing_support::EndedProcess();
    ASSERT_TRUE(testing_support::RunAs(testing_support::kSecondUser, [&] {
        testing_support::WriteFile(lock, LockText(ended));
        ::chmod(lock.c_str(), 0644);  // readable: its process is seen to have ended
        EXPECT_TRUE(WrittenAgo(lock, 60));
    }));
    EXPECT_TRUE(testing_support::RunAs(user, [&] {
        serial::Port port;
        EXPECT_TRUE(port.Open(instrument.path())) << port.Error();
        EXPECT_EQ(port.LockNote(), "no lock: a stale lock file, " + lock + ", cannot be removed");
        port.Close();
    }));
    EXPECT_TRUE(Exists(lock));
}

// A lock file this user cannot read (another user's 0600, written under umask 077) may be
// a live program's: it cannot be shown to be stale. The port is refused, the lock file
// named with its owner and the time it was written (for the user to tell a lock an ended
// program left), and it is never removed, however old, whatever it holds, in a folder the
// user may write (the lock group's 0775) as in a sticky one.
TEST(SerialPortExclusive, ALockFileThisUserCannotReadIsHeldAndNeverRemoved) {
    struct Case {
        const char* what;
        const char* text;  // "%live" another user's live process, "%ended" an ended one's
        long age;          // seconds since it was written
    };
    const Case cases[] = {
        {"a live process, fresh", "%live", 0},
        {"a live process, an hour old", "%live", 3600},
        {"an ended process, a minute old", "%ended", 60},
        {"empty, a minute old", "", 60},
        {"no number, dated an hour ahead", "hello\n", -3600},
    };
    const bool root = ::geteuid() == 0;
    const testing_support::Account user = testing_support::BoundUser();
    // Made by the superuser and by another user; without the superuser, by the user, closed to itself.
    std::vector<testing_support::Account> makers{user};
    // The other user, like the user, is a member of the lock group.
    const testing_support::Account other{testing_support::kSecondUser.uid, testing_support::kSecondUser.gid,
                                         {testing_support::kSecondUser.gid, user.gid}};
    if (root) makers = {testing_support::Account{0, 0, {0}}, other};
    struct Folder {
        const char* what;
        mode_t mode;
    };
    const Folder folders[] = {{"the lock group's folder", 0775}, {"a sticky folder", 01777}};
    const testing_support::UtcZone utc;
    for (const Folder& folder : folders) {
        SCOPED_TRACE(folder.what);
        for (const testing_support::Account& maker : makers) {
            SCOPED_TRACE(maker.uid);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                LockFolder locks;
                // The folder the superuser's, its group the user's, as root:uucp with the user in uucp.
                ASSERT_EQ(::chown(locks.dir().path().c_str(), root ? 0 : user.uid, user.gid), 0);
                ASSERT_EQ(::chmod(locks.dir().path().c_str(), folder.mode), 0);
                SimulatedInstrument instrument;
                ::chown(instrument.path().c_str(), user.uid, user.gid);
                const std::string lock = locks.LockOf(instrument.path());
                std::string text = c.text;
                if (text == "%live") text = LockText(::getpid());
                if (text == "%ended") text = LockText(testing_support::EndedProcess());
                ASSERT_TRUE(testing_support::RunAs(maker, [&] {
                    const mode_t mask = ::umask(077);
                    testing_support::WriteFile(lock, text);
                    ::umask(mask);
                    ::chmod(lock.c_str(), root ? 0600 : 0);
                    ASSERT_TRUE(WrittenAgo(lock, c.age));
                }));
                struct stat before{};
                ASSERT_EQ(::stat(lock.c_str(), &before), 0);
                EXPECT_TRUE(testing_support::RunAs(user, [&] {
                    serial::Port port;
                    // Tried again as the window does: refused each time.
                    for (int attempt = 0; attempt < 3; ++attempt) {
                        ExpectRefusedUnnamed(port, instrument.path());
                        EXPECT_TRUE(port.Holder().lockUnreadable);
                        EXPECT_EQ(port.Holder().lockFile, lock);
                        EXPECT_EQ(port.Holder().lockOwner, AccountName(maker.uid));
                        EXPECT_EQ(port.Holder().lockWritten, before.st_mtim.tv_sec);
                        EXPECT_EQ(port.Error(), "in use by another program (lock file " + lock +
                                                    ", cannot be read; owner " + AccountName(maker.uid) +
                                                    ", written " + UtcDate(before.st_mtim.tv_sec) +
                                                    "; if its program has ended, its owner or the "
                                                    "administrator may remove it)");
                        EXPECT_EQ(port.LockNote(), "");
                    }
                }));
                struct stat after{};
                ASSERT_EQ(::stat(lock.c_str(), &after), 0) << "the lock file was removed";
                EXPECT_EQ(after.st_ino, before.st_ino);
                EXPECT_EQ(after.st_uid, maker.uid);
                EXPECT_EQ(after.st_mode, before.st_mode);
                ::chmod(lock.c_str(), 0600);
                if (root || ::access(lock.c_str(), R_OK) == 0) EXPECT_EQ(testing_support::ReadFile(lock), text);
            }
        }
    }
}

// A stale lock that another program takes away between the look at it and its removal is
// gone, not one that cannot be removed: the lock is taken.
TEST(SerialPortExclusive, AStaleLockGoneBeforeItsRemovalIsTakenOver) {
    static int taken_away = 0;
    taken_away = 0;
    LockFolder locks;
    SimulatedInstrument instrument;
    const std::string lock = locks.LockOf(instrument.path());
    testing_support::WriteFile(lock, LockText(testing_support::EndedProcess()));
    serial::SetBeforeRemovingStaleLockHookForTest([](const std::string& file) {
        if (::unlink(file.c_str()) == 0) ++taken_away;
    });
    serial::Port port;
    const bool opened = port.Open(instrument.path());
    serial::SetBeforeRemovingStaleLockHookForTest(nullptr);
    EXPECT_TRUE(opened) << port.Error();
    EXPECT_EQ(taken_away, 1);
    EXPECT_EQ(port.LockNote(), "");
    EXPECT_EQ(testing_support::ReadFile(lock), LockText(::getpid()));
    port.Close();
    EXPECT_FALSE(Exists(lock));
}

// Another program that puts its live lock in the place of a stale lock (or of a FIFO) at the
// last moment before the name is taken over (two programs on one instrument): its lock is kept,
// and the port is refused, naming that program. Nothing of this program's is left in the folder.
TEST(SerialPortExclusive, ALiveLockPutInPlaceOfAStaleOneAtTheLastMomentIsKept) {
    for (const char* kind : {"stale lock", "FIFO"}) {
        SCOPED_TRACE(kind);
        LockFolder locks;
        SimulatedInstrument instrument;
        const std::string lock = locks.LockOf(instrument.path());
        if (std::string(kind) == "FIFO") ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
        else testing_support::WriteFile(lock, LockText(testing_support::EndedProcess()));
        static std::string live, name;
        static int put = 0;
        live = locks.dir().file("live");
        name = serial::LockFileName(instrument.path());
        put = 0;
        OtherProgram other(instrument.path(), OtherProgram::kLockFile, live);
        whole_file::SetBeforeNameTakenHookForTest([](int folder, const char* taken) {
            if (name == taken && ::renameat(AT_FDCWD, live.c_str(), folder, taken) == 0) ++put;
        });
        serial::Port port;
        const bool opened = port.Open(instrument.path());
        whole_file::SetBeforeNameTakenHookForTest(nullptr);
        EXPECT_EQ(put, 1);
        EXPECT_FALSE(opened);
        EXPECT_EQ(port.Error(), std::string("in use by another program: ") + OtherProgram::kName + " (process " +
                                    std::to_string(other.pid()) + ", lock file " + lock + ")");
        EXPECT_EQ(testing_support::ReadFile(lock), LockText(other.pid()));
        EXPECT_EQ(testing_support::FolderListing(locks.dir().path()),
                  std::vector<std::string>{serial::LockFileName(instrument.path())});
    }
}

// The lock file this program writes: readable by every user whatever the user's mask
// (others must read its process id); removed when only half of it could be written;
// and at the release removed only while it is still this program's.
TEST(SerialPortExclusive, TheOwnLockFileIsReadableWholeAndRemovedOnlyWhileItIsOwn) {
    LockFolder locks;
    EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
        SimulatedInstrument instrument;
        const std::string lock = locks.LockOf(instrument.path());
        {
            const mode_t mask = ::umask(077);
            serial::Port port;
            EXPECT_TRUE(port.Open(instrument.path())) << port.Error();
            ::umask(mask);
            struct stat st{};
            ASSERT_EQ(::stat(lock.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0644u);
        }
        {
            serial::Port port;
            EXPECT_TRUE(OpenWithFourBytesWritten(port, instrument.path())) << port.Error();  // without a lock
            EXPECT_FALSE(Exists(lock));
        }
        {
            // Another program took the name over while the port was open (its lock gone
            // and written anew): its lock stays at the release.
            serial::Port port;
            ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
            ASSERT_EQ(::unlink(lock.c_str()), 0);
            testing_support::WriteFile(lock, LockText(::getppid()));
            port.Close();
            EXPECT_EQ(testing_support::ReadFile(lock), LockText(::getppid()));
            ::unlink(lock.c_str());
            // The same file rewritten with another process's id.
            ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
            testing_support::WriteFile(lock, LockText(::getppid()));
            port.Close();
            EXPECT_TRUE(Exists(lock));
        }
    }));
}

// The lock folder lies in a team's folder, and another member swaps it for a link of theirs
// to the user's private folder in a loop while the user takes and gives back a port's lock
// over and over: each lock is made in the lock folder or not at all (another member's link on
// the way: the port then goes without a lock, and says why), never in the private folder.
TEST(SerialPortExclusive, ALockFolderSwappedForAMembersLinkGetsNoLockElsewhere) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's folders and another member's link need the superuser";
    using testing_support::kMember;
    testing_support::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string own = std::filesystem::path(testing_support::PrivateFile(dir.path(), kMember, "notes.txt",
                                                                               [](const std::string& p) {
                                                                                   testing_support::WriteFile(p, "n");
                                                                               }))
                                .parent_path()
                                .string();
    testing_support::MakeTeamFolder(dir.path() / "team", testing_support::TeamFolders()[0]);
    const std::string folder = dir.file("team/locks"), away = dir.file("team/locks.away");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    // Another member's link standing there: no lock, and the port says why.
    const std::string planted = dir.file("team/planted");
    testing_support::LinkOf(testing_support::kOtherMember, own, planted);
    ::setenv("KYT_LOCK_DIR", planted.c_str(), 1);
    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        serial::PortLock lock;
        serial::PortHolder holder;
        ASSERT_TRUE(lock.Acquire("/dev/ttyS9", holder));
        EXPECT_EQ(lock.File(), "");
        EXPECT_EQ(lock.Note(), "no lock: another user's link on the way to the lock folder, " + planted);
    }));
    EXPECT_EQ(testing_support::FolderListing(own), Lines{"notes.txt"});
    ::setenv("KYT_LOCK_DIR", folder.c_str(), 1);
    testing_support::Repeated swapping(testing_support::kOtherMember, [&] {
        if (::rename(folder.c_str(), away.c_str()) != 0) return false;
        (void)::symlink(own.c_str(), folder.c_str());
        (void)::unlink(folder.c_str());
        return ::rename(away.c_str(), folder.c_str()) == 0;
    });
    ASSERT_TRUE(swapping.Running());
    EXPECT_TRUE(testing_support::RunAs(kMember, [&] {
        int locked = 0, elsewhere = 0;
        for (int i = 0; i < 2000; ++i) {
            serial::PortLock lock;
            serial::PortHolder holder;
            ASSERT_TRUE(lock.Acquire("/dev/ttyS9", holder));
            if (!lock.File().empty()) ++locked;
            // Else the folder was away that moment, or another member's link stood there.
            else if (!lock.Note().empty())
                EXPECT_EQ(lock.Note(), "no lock: another user's link on the way to the lock folder, " + folder);
            if (testing_support::FolderListing(own) != Lines{"notes.txt"}) ++elsewhere;
        }
        EXPECT_GT(locked, 0);
        EXPECT_EQ(elsewhere, 0);
    }));
    ::unsetenv("KYT_LOCK_DIR");
    EXPECT_GT(swapping.Stop(), 0);
    EXPECT_EQ(testing_support::FolderListing(own), Lines{"notes.txt"});
    EXPECT_EQ(testing_support::FolderListing(folder), Lines{});
}

// A team's lock folder (2770) with another member's live lock beside the stale lock under the
// lock's name: the member exchanges the two names as the port is taken and given back.
struct MembersLocks {
    testing_support::TempDir dir;
    std::string folder, lock, live;
    explicit MembersLocks(const std::string& device) {
        ::chmod(dir.path().c_str(), 0755);
        folder = dir.file("locks");
        testing_support::MakeTeamFolder(folder, testing_support::TeamFolders().front());
        ::setenv("KYT_LOCK_DIR", folder.c_str(), 1);
        lock = folder + "/" + serial::LockFileName(device);
        live = folder + "/LCK..member";
        testing_support::WriteFile(lock, LockText(testing_support::EndedProcess()));
        EXPECT_EQ(::chown(lock.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
    }
    ~MembersLocks() { ::unsetenv("KYT_LOCK_DIR"); }
    bool Exchange() const { return ::renameat2(AT_FDCWD, lock.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) == 0; }
    // The folder's names that a lock of this program's left.
    Lines Left() const {
        Lines left;
        for (const std::string& name : testing_support::FolderListing(folder))
            if (name.rfind("LTMP.", 0) == 0 || name.rfind(".kyt-", 0) == 0) left.push_back(name);
        return left;
    }
    // Whether a name in the folder holds text.
    bool Holds(const std::string& text) const {
        for (const std::string& name : testing_support::FolderListing(folder))
            if (testing_support::ReadFile(folder + "/" + name) == text) return true;
        return false;
    }
};

const testing_support::OnCall* gLockMember = nullptr;
bool gBeforeTakeover = false, gAfterTakeover = false, gAtRelease = false, gReleasing = false;
int gLockActs = 0, gLockExchanges = 0, gNamesTaken = 0, gReleaseActs = 0;

void BeforeTheNameIsTaken(int, const char*) {
    ++gNamesTaken;
    const bool now = gReleasing ? gAtRelease && ++gReleaseActs == 1 : gBeforeTakeover && gNamesTaken == 1;
    if (!now || !gLockMember) return;
    ++gLockActs;
    EXPECT_TRUE(gLockMember->Act());
}

void AfterTheTakeoversExchange(int, const char*, const char*) {
    if (++gLockExchanges != 1 || !gAfterTakeover || !gLockMember) return;
    ++gLockActs;
    EXPECT_TRUE(gLockMember->Act());
}

// The member exchanges the stale lock with its live lock at the moments of a takeover (just
// before its exchange, right after it, or both) and of the release: no lock of this program's is
// left under any name, the member's live lock is never removed, and the port is told truly.
TEST(SerialPortExclusive, AMembersExchangeOfItsLiveLockAtTheTakeoverOrReleaseLeavesNothingAndRemovesNoLiveLock) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's lock folder and another member need the superuser";
    const std::string device = "/dev/ttyS9";
    const struct {
        const char* what;
        bool before, after, at_release;
        bool opens;
        Lines left;  // the folder afterwards: the stale lock and the live one under either name
    } moments[] = {
        {"just before the takeover's exchange", true, false, false, false, {"LCK..member", "LCK..ttyS9"}},
        {"just before the takeover's exchange and right after it", true, true, false, true, {"LCK..member"}},
        {"right after the takeover's exchange", false, true, false, true, {"LCK..ttyS9"}},
        {"at the release", false, false, true, true, {"LCK..ttyS9"}},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.what);
        MembersLocks locks(device);
        OtherProgram other(device, OtherProgram::kLockFile, locks.live);
        ASSERT_EQ(::chown(locks.live.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
        const testing_support::OnCall member(testing_support::kOtherMember, [&] { return locks.Exchange(); });
        EXPECT_TRUE(testing_support::RunAs(testing_support::kMember, [&] {
            gLockMember = &member;
            gBeforeTakeover = m.before;
            gAfterTakeover = m.after;
            gAtRelease = m.at_release;
            gReleasing = false;
            gLockActs = gLockExchanges = gNamesTaken = gReleaseActs = 0;
            whole_file::SetBeforeNameTakenHookForTest(BeforeTheNameIsTaken);
            whole_file::SetAfterExchangeHookForTest(AfterTheTakeoversExchange);
            {
                serial::PortLock lock;
                serial::PortHolder holder;
                EXPECT_EQ(lock.Acquire(device, holder), m.opens);
                if (m.opens) {
                    EXPECT_EQ(lock.File(), locks.lock);
                    EXPECT_EQ(lock.Note(), "");
                } else {
                    EXPECT_EQ(holder.pid, other.pid());
                    EXPECT_EQ(holder.name, OtherProgram::kName);
                }
                gReleasing = true;
            }
            whole_file::SetAfterExchangeHookForTest(nullptr);
            whole_file::SetBeforeNameTakenHookForTest(nullptr);
            gLockMember = nullptr;
            EXPECT_EQ(gLockActs, m.before + m.after + m.at_release);
        }));
        EXPECT_EQ(locks.Left(), Lines{});
        EXPECT_TRUE(locks.Holds(LockText(other.pid()))) << "the member's live lock is gone";
        EXPECT_EQ(testing_support::FolderListing(locks.folder), m.left);
    }
}

// The member exchanges the stale lock with its live lock over and over while the user takes and
// gives back the port a few hundred times: no lock of this program's is left under any name, the
// member's live lock is never removed, and a port refused names the member's program.
TEST(SerialPortExclusive, AMembersLoopOfExchangesWithItsLiveLockLeavesNothingAndRemovesNoLiveLock) {
    if (::geteuid() != 0) GTEST_SKIP() << "a team's lock folder and another member need the superuser";
    const std::string device = "/dev/ttyS9";
    MembersLocks locks(device);
    OtherProgram other(device, OtherProgram::kLockFile, locks.live);
    ASSERT_EQ(::chown(locks.live.c_str(), testing_support::kOtherMember.uid, testing_support::kTeamGroup), 0);
    testing_support::Repeated exchanging(testing_support::kOtherMember, [&] {
        (void)locks.Exchange();
        return true;
    });
    ASSERT_TRUE(exchanging.Running());
    EXPECT_TRUE(testing_support::RunAs(testing_support::kMember, [&] {
        for (int i = 0; i < 500; ++i) {
            serial::PortLock lock;
            serial::PortHolder holder;
            if (!lock.Acquire(device, holder)) EXPECT_EQ(holder.pid, other.pid());
        }
    }));
    EXPECT_GT(exchanging.Stop(), 0);
    EXPECT_EQ(locks.Left(), Lines{});
    EXPECT_TRUE(locks.Holds(LockText(other.pid()))) << "the member's live lock is gone";
}

// Its own lock that cannot be written whole (the file system takes 4 of its 11 bytes), where the
// name is free and at the takeover of a stale lock: nothing of it is left, the stale lock stays
// as it was, and the port is used without a lock, saying why.
TEST(SerialPortExclusive, AnOwnLockNotWrittenWholeLeavesNothingAndIsTold) {
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "at the takeover of a stale lock" : "where the name is free");
        LockFolder locks;
        EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
            SimulatedInstrument instrument;
            const std::string lock = locks.LockOf(instrument.path());
            const std::string stale_text = LockText(testing_support::EndedProcess());
            if (stale) testing_support::WriteFile(lock, stale_text);
            serial::Port port;
            EXPECT_TRUE(OpenWithFourBytesWritten(port, instrument.path())) << port.Error();
            EXPECT_EQ(port.LockNote(), "no lock: the lock file could not be written, " + lock + ": " +
                                           std::strerror(EFBIG));
            EXPECT_EQ(testing_support::FolderListing(locks.dir().path()),
                      stale ? Lines{serial::LockFileName(instrument.path())} : Lines{});
            if (stale) EXPECT_EQ(testing_support::ReadFile(lock), stale_text);
        }));
    }
}

// Each takeover writes its new lock under a name of its own, which names this process: two
// takeovers one after the other never share one.
TEST(SerialPortExclusive, EachTakeoverWritesItsLockUnderANameOfItsOwn) {
    static std::vector<std::string> seen;
    static std::string folder;
    seen.clear();
    LockFolder locks;
    folder = locks.dir().path().string();
    SimulatedInstrument instrument;
    const std::string lock = locks.LockOf(instrument.path());
    whole_file::SetBeforeNameTakenHookForTest([](int, const char*) {
        for (const std::string& name : testing_support::FolderListing(folder))
            if (name.rfind("LTMP.", 0) == 0) seen.push_back(name);
    });
    for (int i = 0; i < 2; ++i) {
        testing_support::WriteFile(lock, LockText(testing_support::EndedProcess()));
        serial::Port port;
        EXPECT_TRUE(port.Open(instrument.path())) << port.Error();
        EXPECT_EQ(testing_support::ReadFile(lock), LockText(::getpid()));
    }
    whole_file::SetBeforeNameTakenHookForTest(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], seen[1]);
    for (const std::string& name : seen) EXPECT_EQ(name.rfind("LTMP." + std::to_string(::getpid()) + ".", 0), 0u);
    EXPECT_EQ(testing_support::FolderListing(folder), Lines{});
}

TEST(SerialPortExclusive, EveryNameOfADeviceSharesOneLockFile) {
    const std::pair<const char*, const char*> names[] = {
        {"/dev/ttyS0", "LCK..ttyS0"}, {"/dev/ttyUSB0", "LCK..ttyUSB0"},
        {"/dev/pts/3", "LCK..pts_3"}, {"/somewhere/ttyX", "LCK..ttyX"},
    };
    for (auto [device, lock] : names) {
        if (std::filesystem::is_symlink(device)) continue;  // a name the system makes a link
        EXPECT_EQ(serial::LockFileName(device), lock) << device;
    }
    // A link to a device locks the device itself.
    SimulatedInstrument instrument;
    testing_support::TempDir dir;
    std::filesystem::create_symlink(instrument.path(), dir.file("anemometer"));
    EXPECT_EQ(serial::LockFileName(dir.file("anemometer")), serial::LockFileName(instrument.path()));
    EXPECT_EQ(serial::LockFileName(instrument.path()), "LCK.." + instrument.path().substr(5).replace(3, 1, "_"));
}

TEST(PortNames, TwoNamesOfOneDeviceAreOneDevice) {
    SimulatedInstrument a, b;
    testing_support::TempDir dir;
    std::filesystem::create_symlink(a.path(), dir.file("link"));
    EXPECT_TRUE(serial::SameDevice(a.path(), a.path()));
    EXPECT_TRUE(serial::SameDevice(dir.file("link"), a.path()));
    EXPECT_FALSE(serial::SameDevice(a.path(), b.path()));
    EXPECT_FALSE(serial::SameDevice(dir.file("missing-1"), dir.file("missing-2")));
}

TEST(PortNames, EachIndexHasItsDeviceAndItsVariable) {
    struct Row {
        int index;
        const char* variable;
        const char* device;
    };
    const Row rows[] = {{1, "KYT_PORT_USB", "/dev/ttyUSB0"},
                        {2, "KYT_PORT_COM1", "/dev/ttyS0"},
                        {3, "KYT_PORT_COM2", "/dev/ttyS1"},
                        {4, "KYT_PORT_COM3", "/dev/ttyS2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        ASSERT_STREQ(serial::PortVariable(r.index), r.variable);
        ::unsetenv(r.variable);
        EXPECT_EQ(serial::DevicePath(r.index), r.device);
        ::setenv(r.variable, "", 1);
        EXPECT_EQ(serial::DevicePath(r.index), r.device);  // empty counts as not set
        ::setenv(r.variable, "/dev/pts/77", 1);
        EXPECT_EQ(serial::DevicePath(r.index), "/dev/pts/77");
        ::unsetenv(r.variable);
    }
    for (int outside : {0, 5, -1}) {
        EXPECT_EQ(serial::PortVariable(outside), nullptr);
        EXPECT_EQ(serial::DevicePath(outside), "");
    }
}

}  // namespace
