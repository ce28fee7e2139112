#pragma once
// Forces the decimal (and date) separator for one test and restores the environment's.
#include <string>

#include "platform/vb/vb.h"

struct SeparatorScope {
    explicit SeparatorScope(char decimal, char date = '/', char time = ':') {
        vb::SetDecimalSeparatorForTest(decimal);
        vb::SetDateSeparatorForTest(date);
        vb::SetTimeSeparatorForTest(time);
    }
    ~SeparatorScope() {
        vb::SetDecimalSeparatorForTest(0);
        vb::SetDateSeparatorForTest(0);
        vb::SetTimeSeparatorForTest(0);
    }
};

// Expected texts are written with '.'; this gives the text under another separator.
inline std::string WithSeparator(std::string s, char sep) {
    for (char& c : s)
        if (c == '.') c = sep;
    return s;
}

// The VB error number a call raises, 0 when it raises none.
template <typename F>
int ErrorNumberOf(F&& f) {
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}
