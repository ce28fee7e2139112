#include "app/seildb/core/einseil_schreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/system/system.h"

namespace seildb {

namespace {

// Appends the fields in file order, little-endian whatever the machine.
class Schreiber {
public:
    explicit Schreiber(Satzbytes& b) : b_(b) {}
    std::size_t pos() const { return pos_; }
    void i16(const char*, int16_t v) { zahl(static_cast<uint16_t>(v), 2); }
    void f32(const char*, float v) {
        uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        zahl(u, 4);
    }
    void code(const char* name, float v) { f32(name, v); }
    void f64(const char*, double v) {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        zahl(u, 8);
    }
    template <std::size_t N>
    void text(const char*, const std::array<char, N>& feld) {
        std::memcpy(b_.data() + pos_, feld.data(), N);
        pos_ += N;
    }
    template <std::size_t N>
    void roh(const char*, const std::array<uint8_t, N>& feld) {
        std::memcpy(b_.data() + pos_, feld.data(), N);
        pos_ += N;
    }
    void bytes(const std::string& s) {
        std::memcpy(b_.data() + pos_, s.data(), s.size());
        pos_ += s.size();
    }

private:
    void zahl(uint64_t u, int n) {
        for (int i = 0; i < n; ++i) b_[pos_++] = static_cast<unsigned char>(u >> (8 * i));
    }
    Satzbytes& b_;
    std::size_t pos_ = 0;
};

std::string Fehlertext(const char* was, int e) { return std::string(was) + ": " + std::strerror(e); }

bool Alles_schreiben(int fd, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

}  // namespace

Satzbytes EinseilSatz_kodieren(const EinseilSatz& satz) {
    std::size_t texte = 0;
    for (const std::string& t : satz.Texte_68_77) texte += t.size();
    if (texte > EinseilSatz_Laenge - EinseilSatz_fester_Teil - 2 * satz.Texte_68_77.size())
        throw std::length_error("the variable texts do not fit into the exchange record");
    Satzbytes b{};
    Schreiber w(b);
    EinseilSatz_Felder(satz, w);
    if (w.pos() != EinseilSatz_fester_Teil) throw std::logic_error("exchange record layout");
    for (const std::string& t : satz.Texte_68_77) {
        w.i16("", static_cast<int16_t>(t.size()));
        w.bytes(t);
    }
    return b;
}

bool Datei_ersetzen(const std::string& pfad, const void* daten, std::size_t laenge, std::string* fehler) {
    namespace fs = std::filesystem;
    const fs::path ziel(pfad);
    fs::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    std::string vorlage = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        if (fehler) *fehler = Fehlertext(ordner.string().c_str(), errno);
        return false;
    }
    // The new file keeps the usual permissions of a file the user creates.
    ::fchmod(fd, sys::NewFilePermissions());
    bool ok = Alles_schreiben(fd, static_cast<const unsigned char*>(daten), laenge) && ::fsync(fd) == 0;
    int e = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) ok = false, e = errno;
    if (ok && ::rename(vorlage.c_str(), pfad.c_str()) != 0) ok = false, e = errno;
    if (!ok) {
        ::unlink(vorlage.c_str());
        if (fehler) *fehler = Fehlertext(pfad.c_str(), e ? e : EIO);
    }
    return ok;
}

bool EinseilSatz_schreiben(const std::string& pfad, const EinseilSatz& satz, std::string* fehler) {
    const Satzbytes b = EinseilSatz_kodieren(satz);
    return Datei_ersetzen(pfad, b.data(), b.size(), fehler);
}

}  // namespace seildb
