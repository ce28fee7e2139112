#pragma once
// A simulated instrument: a pseudo-terminal whose slave side is the device file the
// program opens, and whose master side the test writes the instrument's lines to.
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace testing_support {

class SimulatedInstrument {
public:
    SimulatedInstrument() {
        char name[256] = {};
        // Raw from the start, as an instrument's line is: the test can then count the
        // bytes that have arrived on the device side, partial lines included.
        termios raw{};
        ::cfmakeraw(&raw);
        if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) throw std::runtime_error("openpty");
        path_ = name;
    }
    ~SimulatedInstrument() {
        Hangup();
        if (slave_ >= 0) ::close(slave_);
    }
    SimulatedInstrument(const SimulatedInstrument&) = delete;
    SimulatedInstrument& operator=(const SimulatedInstrument&) = delete;

    // The device file to open.
    const std::string& path() const { return path_; }
    // The test's own descriptor of the device file (for its terminal settings).
    int slave() const { return slave_; }
    // Sends bytes as the instrument would (no line end added), and returns once they
    // can be read on the device side, however long the line discipline takes to pass
    // them on (on a busy machine far more than a few milliseconds).
    void Send(const std::string& bytes) {
        if (master_ < 0) return;
        const std::size_t expected = std::min<std::size_t>(Waiting() + bytes.size(), kDeviceBuffer);
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(master_, p, left);
            if (n <= 0) throw std::runtime_error("write to pty");
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::tcdrain(master_);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Waiting() < expected && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void SendLine(const std::string& line) { Send(line + "\r\n"); }
    // The instrument goes away (cable pulled): the slave side reports an error.
    void Hangup() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    // What the device side holds unread; a raw terminal keeps up to its buffer's size.
    static constexpr std::size_t kDeviceBuffer = 4095;
    std::size_t Waiting() const {
        int n = 0;
        return ::ioctl(slave_, FIONREAD, &n) == 0 && n > 0 ? static_cast<std::size_t>(n) : 0;
    }

    int master_ = -1;
    int slave_ = -1;  // kept open so that the slave side stays usable until the hang-up
    std::string path_;
};

}  // namespace testing_support
