#pragma once
// A serial port on a device file (POSIX termios), read without waiting: each read
// takes what has arrived and hands back the complete lines. Nothing here blocks, so a
// silent or missing instrument never holds up the window that polls it. An open port
// is this program's alone: another program reading it would take bytes of its lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/port_lock.h"

namespace serial {

// Line settings of a port; 9600 baud, 8 data bits, no parity, 1 stop bit by default.
struct LineSettings {
    int baud = 9600;
    char parity = 'N';  // 'N', 'E' or 'O'
    int dataBits = 8;   // 5 to 8
    int stopBits = 1;   // 1 or 2
    bool operator==(const LineSettings&) const = default;
};

// Settings written as "9600,N,8,1" (baud, parity, data bits, stop bits); blanks around
// the parts are allowed, the parity in either case. nullopt for anything else or a
// baud rate the terminal interface does not offer.
std::optional<LineSettings> ParseSettings(std::string_view text);

// Makes every terminal query of an opening fail with error (0: none), as a device that
// is no terminal answers it.
void SetTerminalQueryFailureForTest(int error);

class Port {
public:
    // A line longer than this without its end is noise: it is dropped.
    static constexpr std::size_t MaxLineLength = 256;

    Port() = default;
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Opens the device raw and non-blocking with the settings, for this program alone
    // (its lock file and the terminal's exclusive mode), and discards what was waiting
    // in it. False when it cannot be opened or set up, or when another program holds
    // it (InUse()); Error() says why.
    bool Open(const std::string& path, const LineSettings& settings = {});
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }
    // The system's error number of the last failure (0 when it had none); ENODEV for an
    // opening without a device name.
    int ErrorNumber() const { return errno_; }
    // The last opening failed because the device is not there (yet): no device file, or
    // none behind it.
    bool Missing() const;
    // The last opening failed because another program holds the port, or its terminal is
    // in exclusive mode that no program found holds; Holder() names it as far as it can be seen.
    bool InUse() const { return inUse_; }
    const PortHolder& Holder() const { return holder_; }
    // Why the open port keeps no lock file although the lock folder is there ("" when it
    // keeps one, or the folder is missing or closed to this user).
    const std::string& LockNote() const { return lock_.Note(); }

    // Appends the lines completed since the last call (CR, LF or CR LF end a line; the
    // end is not kept; empty lines are skipped). What arrives after an opening up to
    // the first line end is dropped: the opening may have cut that line. False when the device failed or went
    // away: the port is then closed and Error() says why.
    bool ReadLines(std::vector<std::string>& lines);
    // What the last ReadLines received: its bytes, and the lines it dropped as overlong
    // (every MaxLineLength + 1 bytes without a line end count as one, so that data
    // without line ends shows as lines that cannot be read).
    std::size_t ReceivedBytes() const { return received_; }
    int DroppedLines() const { return dropped_; }

private:
    int fd_ = -1;
    std::string path_;
    std::string error_;
    int errno_ = 0;
    std::string pending_;
    bool overlong_ = false;
    bool beforeFirstLineEnd_ = false;
    std::size_t sinceLineEnd_ = 0;  // bytes since the last line end (or the opening)
    std::size_t received_ = 0;
    int dropped_ = 0;
    bool exclusive_ = false;  // this port set the terminal's exclusive mode
    PortLock lock_;
    bool inUse_ = false;
    PortHolder holder_;
    bool Refuse(const PortHolder& holder);
    // Refuses a port found in exclusive mode: held by the program found to have it open,
    // or by none that could be found.
    bool RefuseExclusive(const std::string& path, PortHolder& holder);
    void Fail(const char* what);
};

}  // namespace serial
