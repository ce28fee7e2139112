#pragma once
// A simulated instrument: a pseudo-terminal whose slave side is the device file the
// program opens, and whose master side the test writes the instrument's lines to.
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace testing_support {

class SimulatedInstrument {
public:
    SimulatedInstrument() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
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
    // Sends bytes as the instrument would (no line end added).
    void Send(const std::string& bytes) {
        if (master_ < 0) return;
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(master_, p, left);
            if (n <= 0) throw std::runtime_error("write to pty");
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        // Give the line discipline a moment to hand the bytes to the slave side.
        ::tcdrain(master_);
        ::usleep(2000);
    }
    void SendLine(const std::string& line) { Send(line + "\r\n"); }
    // The instrument goes away (cable pulled): the slave side reports an error.
    void Hangup() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so that the slave side stays usable until the hang-up
    std::string path_;
};

}  // namespace testing_support
