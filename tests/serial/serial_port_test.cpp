// The serial port on pseudo-terminals: lines as they arrive, in pieces or together,
// without waiting; what was sent before the port opened is dropped; a missing
// device, a file that is no terminal and a hang-up are reported, never waited for.
#include <gtest/gtest.h>
#include <termios.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/serial/port_names.h"
#include "platform/serial/serial_port.h"
#include "serial/pty.h"
#include "support/temp_dir.h"

namespace {

using testing_support::SimulatedInstrument;
using Lines = std::vector<std::string>;

Lines Read(serial::Port& port) {
    Lines lines;
    EXPECT_TRUE(port.ReadLines(lines)) << port.Error();
    return lines;
}

TEST(SerialPort, CompleteLinesArriveWhateverTheirEndsAndPieces) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path())) << port.Error();
    EXPECT_EQ(Read(port), Lines{});  // nothing sent: returns at once

    instrument.Send("$WIMWV,0");
    EXPECT_EQ(Read(port), Lines{});  // half a line is kept back
    instrument.Send("45.0,R,10.0,M,A*10\r\n523\n\n812\r");
    EXPECT_EQ(Read(port), (Lines{"$WIMWV,045.0,R,10.0,M,A*10", "523", "812"}));
    instrument.Send("\n17\r\n");  // the LF of a CR LF split across reads ends no empty line
    EXPECT_EQ(Read(port), Lines{"17"});
}

TEST(SerialPort, AnOverlongLineIsDroppedAndTheNextOneCounts) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path()));
    instrument.Send(std::string(serial::Port::MaxLineLength + 40, 'x'));
    EXPECT_EQ(Read(port), Lines{});
    instrument.Send("tail of the noise\r\n523\r\n");
    EXPECT_EQ(Read(port), Lines{"523"});
}

TEST(SerialPort, LinesSentBeforeOpeningAreDropped) {
    SimulatedInstrument instrument;
    {
        serial::Port early;
        ASSERT_TRUE(early.Open(instrument.path()));
        instrument.SendLine("old reading");
    }
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path()));
    instrument.SendLine("new reading");
    EXPECT_EQ(Read(port), Lines{"new reading"});
}

TEST(SerialPort, TheLineSettingsAreSetOnTheDevice) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path(), serial::LineSettings{19200, 'E', 7, 2}));
    const int fd = ::open(instrument.path().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    EXPECT_EQ(::cfgetispeed(&t), B19200);
    // A pseudo-terminal always keeps 8 data bits without parity; the rest it keeps.
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_FALSE(t.c_lflag & ICANON);  // raw: no line editing of the instrument's bytes
}

TEST(SerialPort, FailuresAreReportedWithoutWaiting) {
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

TEST(SerialPort, AHangupClosesThePortWithItsReason) {
    SimulatedInstrument instrument;
    serial::Port port;
    ASSERT_TRUE(port.Open(instrument.path()));
    instrument.SendLine("523");
    EXPECT_EQ(Read(port), Lines{"523"});
    instrument.Hangup();
    Lines lines;
    EXPECT_FALSE(port.ReadLines(lines));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.Error().find("read"), std::string::npos) << port.Error();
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
