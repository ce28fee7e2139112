#include "platform/serial/serial_port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace serial {

namespace {

std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

bool ToInt(const std::string& s, int& out) {
    if (s.empty() || s.size() > 7) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

speed_t Speed(int baud) {
    switch (baud) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: return B0;
    }
}

tcflag_t CharSize(int bits) {
    switch (bits) {
        case 5: return CS5;
        case 6: return CS6;
        case 7: return CS7;
        default: return CS8;
    }
}

std::atomic<int> queryFailureForTest{0};

// The terminal's settings: the query that tells a terminal from any other device.
int TerminalQuery(int fd, termios& t) {
    if (const int e = queryFailureForTest.load()) {
        errno = e;
        return -1;
    }
    return ::tcgetattr(fd, &t);
}

// A date as "2024-03-05 06:07:08", local time.
std::string LocalDate(std::time_t when) {
    std::tm local{};
    char text[32];
    if (!::localtime_r(&when, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return std::to_string(static_cast<long long>(when));
    return text;
}

}  // namespace

void SetTerminalQueryFailureForTest(int error) { queryFailureForTest.store(error); }

std::optional<LineSettings> ParseSettings(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        parts.push_back(Trimmed(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4 || parts[1].size() != 1) return std::nullopt;
    LineSettings s;
    if (!ToInt(parts[0], s.baud) || Speed(s.baud) == B0) return std::nullopt;
    s.parity = static_cast<char>(parts[1][0] & ~0x20);
    if (s.parity != 'N' && s.parity != 'E' && s.parity != 'O') return std::nullopt;
    if (!ToInt(parts[2], s.dataBits) || s.dataBits < 5 || s.dataBits > 8) return std::nullopt;
    if (!ToInt(parts[3], s.stopBits) || (s.stopBits != 1 && s.stopBits != 2)) return std::nullopt;
    return s;
}

Port::~Port() { Close(); }

bool Port::Missing() const {
    return !path_.empty() && (errno_ == ENOENT || errno_ == ENODEV || errno_ == ENXIO);
}

void Port::Fail(const char* what) {
    errno_ = errno;
    error_ = std::string(what) + ": " + std::strerror(errno_);
    Close();
}

bool Port::Open(const std::string& path, const LineSettings& settings) {
    Close();
    path_ = path;
    error_.clear();
    errno_ = 0;
    pending_.clear();
    overlong_ = false;
    beforeFirstLineEnd_ = true;
    sinceLineEnd_ = 0;
    received_ = 0;
    dropped_ = 0;
    inUse_ = false;
    holder_ = PortHolder{};
    if (path.empty()) {
        error_ = "no device";
        errno_ = ENODEV;
        return false;
    }
    // The lock first, as every program that keeps one does, so that a port in use is
    // not even opened (an opening may change its control lines).
    PortHolder holder;
    if (!lock_.Acquire(path, holder)) return Refuse(holder);
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        // Busy: another program opened it in exclusive mode.
        if (errno == EBUSY) return RefuseExclusive(path, holder);
        Fail("open");
        return false;
    }
    termios t{};
    if (TerminalQuery(fd_, t) != 0) {
        Fail("not a serial device");
        return false;
    }
    // Already exclusive: another program holds it (or held it and was killed) and only
    // the superuser's opening passed; its exclusive mode is left as it is.
    int exclusive = 0;
    if (::ioctl(fd_, TIOCGEXCL, &exclusive) == 0 && exclusive) return RefuseExclusive(path, holder);
    // From here no other program may open it; one that already has it open (without
    // lock or exclusive mode) would share its bytes, so the port is left to it.
    exclusive_ = ::ioctl(fd_, TIOCEXCL) == 0;
    if (FindHolder(path, holder)) return Refuse(holder);
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | CharSize(settings.dataBits);
    if (settings.parity != 'N') t.c_cflag |= PARENB;
    if (settings.parity == 'O') t.c_cflag |= PARODD;
    if (settings.stopBits == 2) t.c_cflag |= CSTOPB;
    // With one byte as the minimum, the non-blocking read says EAGAIN when nothing has
    // come, so that 0 can only mean the end of the device.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    const speed_t speed = Speed(settings.baud) == B0 ? B9600 : Speed(settings.baud);
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
        Fail("set-up");
        return false;
    }
    // Lines that arrived before the port was opened belong to no sample.
    ::tcflush(fd_, TCIFLUSH);
    return true;
}

bool Port::RefuseExclusive(const std::string& path, PortHolder& holder) {
    holder.exclusiveWithoutProgram = !FindHolder(path, holder);
    return Refuse(holder);
}

bool Port::Refuse(const PortHolder& holder) {
    Close();
    inUse_ = true;
    holder_ = holder;
    if (holder.exclusiveWithoutProgram) {
        error_ = "held in exclusive mode, but no program was found that has it open: reconnecting the device frees it";
        return false;
    }
    error_ = "in use by another program";
    if (!holder.name.empty()) error_ += ": " + holder.name;
    std::string details;
    if (holder.pid > 0) details = "process " + std::to_string(holder.pid);
    if (!holder.lockFile.empty()) details += (details.empty() ? "" : ", ") + ("lock file " + holder.lockFile);
    if (holder.lockUnreadable)
        details += ", cannot be read; owner " + holder.lockOwner + ", written " + LocalDate(holder.lockWritten) +
                   "; if its program has ended, its owner or the administrator may remove it";
    if (!details.empty()) error_ += " (" + details + ")";
    return false;
}

void Port::Close() {
    if (fd_ >= 0) {
        // The exclusive mode belongs to the terminal, not to this descriptor: it would
        // outlast the close while another descriptor keeps the terminal open.
        if (exclusive_) ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
    }
    fd_ = -1;
    exclusive_ = false;
    lock_.Release();
}

bool Port::ReadLines(std::vector<std::string>& lines) {
    received_ = 0;
    dropped_ = 0;
    if (fd_ < 0) return false;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            received_ += static_cast<std::size_t>(n);
            for (ssize_t i = 0; i < n; ++i) {
                const char c = buf[i];
                if (c == '\r' || c == '\n') {
                    beforeFirstLineEnd_ = false;
                    sinceLineEnd_ = 0;
                    if (!overlong_ && !pending_.empty()) lines.push_back(pending_);
                    pending_.clear();
                    overlong_ = false;
                    continue;
                }
                if (++sinceLineEnd_ % (MaxLineLength + 1) == 0) ++dropped_;
                if (beforeFirstLineEnd_) {
                    // the rest of a line the opening may have cut
                } else if (pending_.size() < MaxLineLength) {
                    pending_.push_back(c);
                } else {
                    overlong_ = true;
                }
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        // A non-blocking terminal without data answers EAGAIN: 0 is the end of the
        // device (a hang-up), an error a removed adapter.
        if (n == 0) {
            error_ = "read: device hung up";
            Close();
        } else {
            Fail("read");
        }
        return false;
    }
}

}  // namespace serial
