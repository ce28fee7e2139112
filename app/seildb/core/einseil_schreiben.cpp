#include "app/seildb/core/einseil_schreiben.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "app/seildb/core/seildb_dateigrund.h"
#include "app/seildb/core/seildb_texte.h"
#include "database/einseil_lesen.h"
#include "platform/file/locked_update.h"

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

// A file the record may replace: an empty one, or one of the record's size and form (its
// variable texts within the record, as the main program's reader takes it).
bool Ersetzbar(const std::string& bytes) {
    if (bytes.empty()) return true;
    if (bytes.size() != static_cast<std::size_t>(EinseilSatz_Laenge)) return false;
    EinseilBefund befund;
    EinseilSatz_dekodieren(reinterpret_cast<const unsigned char*>(bytes.data()), &befund);
    return befund.art == EinseilBefund::Gelesen;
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

std::string Schreibgrund(const whole_file::Result& r, int sprache) { return r.target + ": " + Dateigrund(r, sprache); }

bool EinseilSatz_schreiben(const std::string& pfad, const EinseilSatz& satz, std::string* fehler, int sprache) {
    const Satzbytes b = EinseilSatz_kodieren(satz);
    // The INI entry may name any file: only a record (or an empty file) is replaced, judged by
    // what the file holds under the lock the save is written under.
    std::string kein_satz;
    const whole_file::UpdateResult u =
        whole_file::Update(pfad, b.size(), [&](const whole_file::Result& gelesen, std::string& inhalt) {
            if (gelesen.fault != whole_file::Fault::Missing && !(gelesen && Ersetzbar(inhalt))) {
                kein_satz = gelesen || gelesen.fault == whole_file::Fault::TooLarge
                                ? gelesen.target + ": " + Text_von(Text::Kein_Satz, sprache)
                                : Schreibgrund(gelesen, sprache);
                return false;
            }
            inhalt.assign(reinterpret_cast<const char*>(b.data()), b.size());
            return true;
        });
    const whole_file::Result r =
        !u.lock ? whole_file::Result{u.lock.readers ? whole_file::Fault::InUse : whole_file::Fault::Busy, 0, u.lock.file}
                : u.write;
    if (!u.Written() && fehler) *fehler = r ? kein_satz : Schreibgrund(r, sprache);
    return u.Written();
}

}  // namespace seildb
