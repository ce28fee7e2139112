// The worker processes of the transient batch and the wire between them and the window
// process: rows go out one at a time, texts come back, each as a fixed header and its
// texts with their lengths.
#include "excel/excel_transient_arbeiter.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "excel/excel_state.h"
#include "excel/excel_transient_parallel.h"
#include "frame/mod01.h"
#include "platform/file/whole_file.h"
#include "platform/system/ui_service.h"
#include "platform/ui/control.h"

void (*Excel_trans_Arbeiter_vor_Zeile)(int32_t i) = nullptr;
std::chrono::milliseconds Excel_trans_Arbeiter_Frist{Excel_trans_Arbeiter_Frist_Vorgabe};

int Excel_trans_Arbeiter_verfuegbar() {
    if (const char* s = std::getenv("KYT_BATCH_WORKERS")) {
        char* ende = nullptr;
        const long n = std::strtol(s, &ende, 10);
        if (ende != s && *ende == '\0' && n >= 1) return static_cast<int>(std::min(n, 256L));
    }
    cpu_set_t kerne;
    if (sched_getaffinity(0, sizeof kerne, &kerne) == 0) return std::max(1, CPU_COUNT(&kerne));
    return std::max(1u, std::thread::hardware_concurrency());
}

int Excel_trans_Arbeiterzahl(int32_t n) {
    return static_cast<int>(std::min<int64_t>(Excel_trans_Arbeiter_verfuegbar(), n));
}

namespace excel_arbeiter {

namespace {

struct Auftrag {
    int32_t zeile;
    Excel_trans_Zeileneingabe eingabe;
};

// The workers' dialog service, made before any fork: a worker starts with nothing to build.
class Arbeiter_Ui : public sys::UiService {
public:
    int MsgBox(const std::string&, int, const std::string&) override { throw Fensterbedarf{}; }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        throw Fensterbedarf{};
    }
    std::optional<std::string> FileDialog(const sys::FileDialogRequest&) override { throw Fensterbedarf{}; }
    [[noreturn]] void EndProgram() override { throw Fensterbedarf{}; }
    void SetMousePointer(int) override {}
    int GetMousePointer() const override { return sys::vbDefault; }
    void DoEvents() override {}
} arbeiter_ui;

bool Lesen(int fd, char* p, size_t n) {
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

void Zahl_anhaengen(std::string& s, int32_t v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Wire form of a result: row, kind, count, then per text its column, length and bytes.
std::string Verpacken(int32_t zeile, const Ergebnis& e) {
    std::string s;
    Zahl_anhaengen(s, zeile);
    Zahl_anhaengen(s, static_cast<int32_t>(e.art));
    Zahl_anhaengen(s, static_cast<int32_t>(e.texte.size()));
    for (const auto& [spalte, text] : e.texte) {
        Zahl_anhaengen(s, spalte);
        Zahl_anhaengen(s, static_cast<int32_t>(text.size()));
        s += text;
    }
    return s;
}

// The whole row as the one-core run calculates it, from the same procedures.
Ergebnis Zeile_rechnen(Excel_trans_Modus modus, const Auftrag& a) {
    Ergebnis e;
    if (modus == Excel_trans_Modus::Array) {
        for (int j = 0; j < 8; ++j) Excel_trans_Eingabe(j + 1, a.zeile) = a.eingabe[j];
        for (int32_t j = 1; j <= Excel_trans_Spalten; ++j) Excel_trans_Ergebnis(j, a.zeile).clear();
        Excel_trans_Zeile_Array(a.zeile);
        for (int32_t j = 1; j <= Excel_trans_Spalten; ++j)
            if (!Excel_trans_Ergebnis(j, a.zeile).empty()) e.texte.emplace_back(j, Excel_trans_Ergebnis(j, a.zeile));
    } else {
        Excel_trans_Eingabe_setzen(a.eingabe);
        Excel_trans_Zeile_Zelle([&e](int32_t spalte, const std::string& text) {
            e.texte.emplace_back(spalte - Excel_trans_Ergebnisspalte + 1, text);
        });
    }
    return e;
}

// Rows until the pipe closes.
void Arbeiter_Zeilen(int auftraege, int ergebnisse, Excel_trans_Modus modus) {
    sys::SetUi(&arbeiter_ui);
    ui::DetachViews();
    new xlsx::Workbook(Excel_Arbeitsmappe);
    new xlsx::Worksheet(Excel_Arbeitsblatt);
    new xlsx::Application(Excel_Anwendung);
    Excel_Arbeitsblatt = {};
    Excel_Arbeitsmappe = {};
    Excel_Anwendung = {};
    if (Excel_trans_Arbeiter_vor_Zeile) Excel_trans_Arbeiter_vor_Zeile(0);
    for (;;) {
        Auftrag a;
        if (!Lesen(auftraege, reinterpret_cast<char*>(&a), sizeof a)) _exit(0);
        Ergebnis e;
        try {
            if (Excel_trans_Arbeiter_vor_Zeile) Excel_trans_Arbeiter_vor_Zeile(a.zeile);
            e = Zeile_rechnen(modus, a);
        } catch (...) {
            // Its state may be half-way now: the row goes back and this worker ends.
            const std::string s = Verpacken(a.zeile, Ergebnis{Art::Fenster, {}});
            whole_file::WriteAll(ergebnisse, s.data(), s.size());
            _exit(0);
        }
        const std::string s = Verpacken(a.zeile, e);
        if (!whole_file::WriteAll(ergebnisse, s.data(), s.size())) _exit(0);
    }
}

// The worker's whole life: rows until its pipe closes. The workbook handles it inherited
// are put out of reach (never released: that would act on the window process's files),
// and it ends with _exit, running no destructor and no exit handler of the window process.
// Whatever it throws ends it there too: its stack is a copy of the window process's, and
// unwinding it would run the window's code a second time in the worker.
[[noreturn]] void Arbeiter(int auftraege, int ergebnisse, Excel_trans_Modus modus) {
    try {
        Arbeiter_Zeilen(auftraege, ergebnisse, modus);
    } catch (...) {
    }
    _exit(1);
}

}  // namespace

Schar::Schar(Excel_trans_Modus modus) : modus_(modus) {
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    sigaction(SIGPIPE, &ignorieren, &alt_);
}
Schar::~Schar() {
    Beenden();
    sigaction(SIGPIPE, &alt_, nullptr);
}

bool Schar::Starten(int anzahl) {
    for (int k = 0; k < anzahl; ++k) Neu();
    return !p_.empty();
}

bool Schar::Frei() const {
    if (p_.empty()) return true;
    for (const Prozess& p : p_)
        if (p.zeile == 0) return true;
    return false;
}

void Schar::Vergeben(int32_t zeile, const Excel_trans_Zeileneingabe& e) {
    const Auftrag a{zeile, e};
    while (!p_.empty()) {
        size_t k = 0;
        while (k < p_.size() && p_[k].zeile != 0) ++k;
        if (k == p_.size()) return;  // callers ask Frei() first
        if (whole_file::WriteAll(p_[k].auftraege, &a, sizeof a)) {
            p_[k].zeile = zeile;
            p_[k].zuletzt = std::chrono::steady_clock::now();
            return;
        }
        Verloren(k);  // died while idle: nothing of it is lost
    }
    fertig_[zeile] = Ergebnis{Art::Fenster, {}};
}

bool Schar::Warten(int ms) {
    if (p_.empty()) return false;
    fds_.clear();
    for (const Prozess& p : p_) fds_.push_back({p.ergebnisse, POLLIN, 0});
    const int r = ::poll(fds_.data(), fds_.size(), ms);
    bool neu = false;
    for (size_t k = fds_.size(); r > 0 && k-- > 0;) {
        if (fds_[k].revents == 0) continue;
        if (Einsammeln(k)) neu = true;
    }
    // A worker silent with a row in hand far longer than any row takes is hanging: dead.
    const auto jetzt = std::chrono::steady_clock::now();
    for (size_t k = p_.size(); k-- > 0;) {
        if (p_[k].zeile == 0 || jetzt - p_[k].zuletzt <= Excel_trans_Arbeiter_Frist) continue;
        Verloren(k);
        neu = true;
    }
    return neu;
}

std::optional<Ergebnis> Schar::Abholen(int32_t zeile) {
    auto it = fertig_.find(zeile);
    if (it == fertig_.end()) return std::nullopt;
    Ergebnis e = std::move(it->second);
    fertig_.erase(it);
    return e;
}

void Schar::Beenden() {
    for (Prozess& p : p_) ::kill(p.pid, SIGKILL);
    for (Prozess& p : p_) Schliessen(p);
    p_.clear();
}

void Schar::Neu() {
    int a[2], e[2];
    if (::pipe2(a, O_CLOEXEC) != 0) return;
    if (::pipe2(e, O_CLOEXEC) != 0) {
        ::close(a[0]);
        ::close(a[1]);
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const Prozess& p : p_) {
            ::close(p.auftraege);
            ::close(p.ergebnisse);
        }
        ::close(a[1]);
        ::close(e[0]);
        Arbeiter(a[0], e[1], modus_);
    }
    ::close(a[0]);
    ::close(e[1]);
    if (pid < 0) {
        ::close(a[1]);
        ::close(e[0]);
        return;
    }
    ::fcntl(e[0], F_SETFL, ::fcntl(e[0], F_GETFL) | O_NONBLOCK);
    p_.push_back(Prozess{pid, a[1], e[0], 0, {}});
}

void Schar::Schliessen(Prozess& p) {
    ::close(p.auftraege);
    ::close(p.ergebnisse);
    while (::waitpid(p.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void Schar::Verloren(size_t k) {
    Prozess p = std::move(p_[k]);
    p_.erase(p_.begin() + static_cast<std::ptrdiff_t>(k));
    ::kill(p.pid, SIGKILL);
    Schliessen(p);
    if (p.zeile != 0) fertig_[p.zeile] = Ergebnis{Art::Tot, {}};
    Neu();
}

bool Schar::Einsammeln(size_t k) {
    Prozess& p = p_[k];
    char block[65536];
    bool ende = false;
    for (;;) {
        const ssize_t r = ::read(p.ergebnisse, block, sizeof block);
        if (r > 0) {
            p.puffer.append(block, static_cast<size_t>(r));
            p.zuletzt = std::chrono::steady_clock::now();
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        ende = r == 0 || errno != EAGAIN;
        break;
    }
    bool neu = false;
    while (auto e = Zerlegen(p.puffer)) {
        if (e->first == p.zeile) p.zeile = 0;
        // A worker that gives a row back ends itself: it gets no further row.
        if (e->second.art == Art::Fenster) ende = true;
        fertig_[e->first] = std::move(e->second);
        neu = true;
    }
    if (ende) {
        if (p.zeile != 0) neu = true;
        Verloren(k);
    }
    return neu;
}

std::optional<std::pair<int32_t, Ergebnis>> Schar::Zerlegen(std::string& b) {
    size_t pos = 0;
    auto zahl = [&b, &pos](int32_t& v) {
        if (b.size() - pos < sizeof v) return false;
        std::memcpy(&v, b.data() + pos, sizeof v);
        pos += sizeof v;
        return true;
    };
    int32_t zeile, art, anzahl;
    if (!zahl(zeile) || !zahl(art) || !zahl(anzahl)) return std::nullopt;
    Ergebnis e{static_cast<Art>(art), {}};
    for (int32_t t = 0; t < anzahl; ++t) {
        int32_t spalte, laenge;
        if (!zahl(spalte) || !zahl(laenge) || b.size() - pos < static_cast<size_t>(laenge)) return std::nullopt;
        e.texte.emplace_back(spalte, b.substr(pos, static_cast<size_t>(laenge)));
        pos += static_cast<size_t>(laenge);
    }
    b.erase(0, pos);
    return std::make_pair(zeile, std::move(e));
}

}  // namespace excel_arbeiter
