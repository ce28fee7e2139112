#include "database/einseil_lesen.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/file/system_reason.h"
#include "platform/file/whole_file.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

namespace {

// Reads the fields in file order; every read moves on by the field's size. A number
// that is NaN or infinite is a missing value: it reads as 0 and is noted by name.
class Leser {
public:
    Leser(const unsigned char* b, std::vector<std::string>& fehlend) : b_(b), fehlend_(fehlend) {}
    std::size_t pos() const { return pos_; }
    void i16(const char*, int16_t& v) {
        const uint16_t u = static_cast<uint16_t>(b_[pos_] | (b_[pos_ + 1] << 8));
        pos_ += 2;
        v = static_cast<int16_t>(u);
    }
    void f32(const char* name, float& v) { v = endlich(roh32(), name); }
    // The type code is compared exactly by the import: a NaN or infinity is kept as stored
    // (and still noted), so that it cannot pass as the code 0.
    void code(const char* name, float& v) {
        v = roh32();
        if (!std::isfinite(v)) fehlend_.emplace_back(name);
    }
    void f64(const char* name, double& v) {
        uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = (u << 8) | b_[pos_ + i];
        pos_ += 8;
        double d;
        std::memcpy(&d, &u, sizeof d);
        v = endlich(d, name);
    }
    template <std::size_t N>
    void text(const char*, std::array<char, N>& feld) {
        std::memcpy(feld.data(), b_ + pos_, N);
        pos_ += N;
    }
    template <std::size_t N>
    void roh(const char*, std::array<uint8_t, N>& feld) {
        std::memcpy(feld.data(), b_ + pos_, N);
        pos_ += N;
    }

private:
    float roh32() {
        uint32_t u = 0;
        for (int i = 3; i >= 0; --i) u = (u << 8) | b_[pos_ + i];
        pos_ += 4;
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }
    template <class Real>
    Real endlich(Real v, const char* name) {
        if (std::isfinite(v)) return v;
        fehlend_.emplace_back(name);
        return Real{0};
    }

    const unsigned char* b_;
    std::vector<std::string>& fehlend_;
    std::size_t pos_ = 0;
};

// Reads up to puffer.size() bytes from the start of the file. Only a regular file is read
// (never blocking on a FIFO or device put in its place), and only whole: a save of the
// conductor-database program writing it in place is waited for while it goes on. Why it
// cannot be read, where it cannot.
whole_file::Result Satz_lesen(const std::string& pfad, std::vector<unsigned char>& puffer, std::size_t& gelesen) {
    std::string bytes;
    gelesen = 0;
    const whole_file::Result r = whole_file::ReadStart(pfad, puffer.size(), bytes);
    if (!r) return r;
    std::memcpy(puffer.data(), bytes.data(), bytes.size());
    gelesen = bytes.size();
    return r;
}

}  // namespace

EinseilSatz EinseilSatz_dekodieren(const unsigned char* bytes, EinseilBefund* befund) {
    EinseilBefund eigener;
    EinseilBefund& b = befund ? *befund : eigener;
    b = EinseilBefund{};
    b.art = EinseilBefund::Gelesen;
    EinseilSatz s;
    Leser r(bytes, b.fehlende_Zahlen);
    EinseilSatz_Felder(s, r);

    // The variable texts: a 2-byte length and its characters each. A length that would
    // run past the record (or is negative) marks the record as damaged; nothing beyond
    // the record is read and that text and the later ones stay empty.
    const auto ende = static_cast<std::size_t>(EinseilSatz_Laenge);
    std::size_t pos = r.pos();
    for (std::size_t i = 0; i < s.Texte_68_77.size(); ++i) {
        int n = -1;
        if (pos + 2 <= ende) {
            n = static_cast<int16_t>(bytes[pos] | (bytes[pos + 1] << 8));
            pos += 2;
        }
        if (n < 0 || pos + static_cast<std::size_t>(n) > ende) {
            b.art = EinseilBefund::Text_ueber_Satzende;
            b.text = static_cast<int>(i) + 1;
            break;
        }
        s.Texte_68_77[i] = EinseilSatz_Text(reinterpret_cast<const char*>(bytes + pos), static_cast<std::size_t>(n));
        pos += static_cast<std::size_t>(n);
    }
    return s;
}

bool EinseilSatz_lesen(const std::string& pfad, EinseilSatz& satz, EinseilBefund* befund) {
    EinseilBefund eigener;
    EinseilBefund& b = befund ? *befund : eigener;
    b = EinseilBefund{};
    std::vector<unsigned char> puffer(static_cast<std::size_t>(EinseilSatz_Laenge));
    std::size_t gelesen = 0;
    if (const whole_file::Result r = Satz_lesen(pfad, puffer, gelesen); !r) {
        b.art = r.fault == whole_file::Fault::Busy ? EinseilBefund::Belegt : EinseilBefund::Nicht_lesbar;
        return false;
    }
    if (gelesen != puffer.size()) {
        b.art = EinseilBefund::Zu_kurz;
        return false;
    }
    EinseilSatz neu = EinseilSatz_dekodieren(puffer.data(), &b);
    if (b.art != EinseilBefund::Gelesen) return false;
    satz = std::move(neu);
    return true;
}

bool Einseil1_einlesen(EinseilBefund* befund) {
    Einseil1_Satzlaenge = EinseilSatz_Laenge;
    Einseil1_Dateinummer = 1;
    Einseil1_Satznummer = 1;
    if (!H_Datei_vorhanden(Einseil1_dat)) {
        if (befund) *befund = EinseilBefund{};
        return false;
    }
    return EinseilSatz_lesen(Einseil1_dat, Einseil1, befund);
}

std::string EinseilSatz_belegt_Meldung(const std::string& pfad, int16_t sprache, std::string& titel) {
    const bool deutsch = sprache == 1;
    titel = deutsch ? "Seildatei nicht lesbar" : "Conductor file cannot be read";
    const std::string grund = whole_file::Reason({whole_file::Fault::Busy}, deutsch);
    return (deutsch ? "Die Seildatei\r\n" : "The conductor file\r\n") + pfad + "\r\n" +
           (deutsch ? "kann nicht gelesen werden: " : "cannot be read: ") + grund + ".\r\n" +
           (deutsch ? "Es wurden keine Leiterdaten übernommen.\r\n" : "No conductor data have been taken over.\r\n");
}

void Einseil1_belegt_melden() {
    std::string titel;
    const std::string text = EinseilSatz_belegt_Meldung(Einseil1_dat, LangId, titel);
    sys::MsgBox(text, sys::vbCritical + sys::vbOKOnly, titel);
}

std::string EinseilSatz_Text(const char* zeichen, std::size_t anzahl) {
    std::string text;
    text.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const auto code = static_cast<unsigned char>(zeichen[i]);
        if (code == 0)
            text += ' ';
        else if (code < 0x80)
            text += static_cast<char>(code);
        else
            text += vb::Chr(code);
    }
    return text;
}
