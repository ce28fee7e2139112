#pragma once
// The connections of the measurement window's instruments, by the port index the
// window keeps: 1 USB, 2 COM 1, 3 COM 2, 4 COM 3. Each maps to a device file that an
// environment variable may replace (for other adapters, or a simulated instrument).
#include <string>

namespace serial {

// The environment variable of a port index ("KYT_PORT_USB", "KYT_PORT_COM1", ...),
// or nullptr outside 1..4.
const char* PortVariable(int index);
// The device file of a port index: the variable's value when set and not empty, else
// /dev/ttyUSB0, /dev/ttyS0, /dev/ttyS1, /dev/ttyS2; "" outside 1..4.
std::string DevicePath(int index);
// Whether two device files are one device (one a link to the other, or two nodes of it).
bool SameDevice(const std::string& a, const std::string& b);

}  // namespace serial
