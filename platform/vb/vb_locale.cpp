// The user's number and date separators. The locale is read through a locale
// object of its own (newlocale), so the program's global C locale stays as it is.
#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstdlib>
#include <string_view>

#include "platform/vb/vb.h"

namespace vb {
namespace {

std::atomic<char> g_decimal_override{0};
std::atomic<char> g_date_override{0};
std::atomic<char> g_time_override{0};

struct LocaleSeparators {
    char decimal = '.';
    char date = '/';
    char time = ':';
};

// First character of a strftime-like format that is neither a conversion nor a letter:
// "%d.%m.%Y" gives '.', "%H:%M:%S" gives ':'.
char SeparatorOf(const char* fmt, char fallback) {
    if (!fmt) return fallback;
    for (const char* p = fmt; *p; ++p) {
        if (*p == '%') {
            if (p[1] == 0) break;
            ++p;
            if (*p == 'E' || *p == 'O') ++p;  // modifiers
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80 && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) &&
            c != ' ')
            return *p;
    }
    return fallback;
}

LocaleSeparators ReadLocale() {
    LocaleSeparators s;
    locale_t loc = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return s;
    if (const char* radix = nl_langinfo_l(RADIXCHAR, loc); radix && (radix[0] == ',' || radix[0] == '.'))
        s.decimal = radix[0];
    s.date = SeparatorOf(nl_langinfo_l(D_FMT, loc), '/');
    s.time = SeparatorOf(nl_langinfo_l(T_FMT, loc), ':');
    freelocale(loc);
    return s;
}

const LocaleSeparators& Locale() {
    static const LocaleSeparators s = ReadLocale();
    return s;
}

char EnvDecimal() {
    static const char c = [] {
        const char* v = std::getenv("KYT_DECIMAL_SEPARATOR");
        if (v && (std::string_view(v) == "," || std::string_view(v) == ".")) return v[0];
        return Locale().decimal;
    }();
    return c;
}

}  // namespace

char DecimalSeparator() {
    const char o = g_decimal_override.load(std::memory_order_relaxed);
    return o ? o : EnvDecimal();
}

void SetDecimalSeparatorForTest(char sep) { g_decimal_override.store(sep, std::memory_order_relaxed); }

char DateSeparator() {
    const char o = g_date_override.load(std::memory_order_relaxed);
    return o ? o : Locale().date;
}

char TimeSeparator() {
    const char o = g_time_override.load(std::memory_order_relaxed);
    return o ? o : Locale().time;
}

void SetDateSeparatorForTest(char sep) { g_date_override.store(sep, std::memory_order_relaxed); }
void SetTimeSeparatorForTest(char sep) { g_time_override.store(sep, std::memory_order_relaxed); }

}  // namespace vb
