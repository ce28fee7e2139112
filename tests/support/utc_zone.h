#pragma once
// Local time as universal time while a test runs, so that a date the system shows in local
// time can be pinned to the second; the zone before is set again afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace testing_support {

class UtcZone {
public:
    UtcZone() {
        if (const char* zone = std::getenv("TZ")) before_ = zone;
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
    ~UtcZone() {
        if (before_) ::setenv("TZ", before_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    UtcZone(const UtcZone&) = delete;
    UtcZone& operator=(const UtcZone&) = delete;

private:
    std::optional<std::string> before_;
};

}  // namespace testing_support
