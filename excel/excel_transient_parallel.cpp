// The transient batch's rows on worker processes: the workers, the wire between them and
// this process, and the row loops of both write modes that take the results in row order.
//
// A worker may do nothing but calculate: it shows no message, asks nothing, touches no
// view and never the workbook. A row that would show a message in a worker is sent back
// untouched and calculated again here, in its turn, by the one-core code, so its message
// appears in row order with the user's own answer. A worker that dies gives its row the
// text "Error" and a message; a new worker takes its place.
#include "excel/excel_transient_parallel.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "excel/excel_close.h"
#include "excel/excel_state.h"
#include "excel/excel_verbindung.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/ui/control.h"
#include "platform/vb/vb.h"

void (*Excel_trans_Arbeiter_vor_Zeile)(int32_t i) = nullptr;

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

namespace {

const std::string nl = vb::vbCrLf;
// How long the window process waits for a result before it lets window events run.
constexpr int kWarten_ms = 100;

// What a worker may not do (show, ask, end); the row goes back to the window process.
struct Fensterbedarf {};

enum class Art : int32_t { Texte = 1, Fenster = 2, Tot = 3 };

// A row's result: its texts by result column (1 = M), or that it must be calculated here.
struct Ergebnis {
    Art art = Art::Texte;
    std::vector<std::pair<int32_t, std::string>> texte;
};

struct Auftrag {
    int32_t zeile;
    Excel_trans_Zeileneingabe eingabe;
};

// --- The worker's side ---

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
};

bool Schreiben(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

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

// The worker's whole life: rows until its pipe closes. The workbook handles it inherited
// are put out of reach (never released: that would act on the window process's files),
// and it ends with _exit, running no destructor and no exit handler of the window process.
[[noreturn]] void Arbeiter(int auftraege, int ergebnisse, Excel_trans_Modus modus) {
    static Arbeiter_Ui arbeiter_ui;
    sys::SetUi(&arbeiter_ui);
    ui::DetachViews();
    new xlsx::Workbook(Excel_Arbeitsmappe);
    new xlsx::Worksheet(Excel_Arbeitsblatt);
    new xlsx::Application(Excel_Anwendung);
    Excel_Arbeitsblatt = {};
    Excel_Arbeitsmappe = {};
    Excel_Anwendung = {};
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
            Schreiben(ergebnisse, s.data(), s.size());
            _exit(0);
        }
        const std::string s = Verpacken(a.zeile, e);
        if (!Schreiben(ergebnisse, s.data(), s.size())) _exit(0);
    }
}

// --- The window process's side ---

struct Prozess {
    pid_t pid = -1;
    int auftraege = -1;   // write end
    int ergebnisse = -1;  // read end, non-blocking
    int32_t zeile = 0;    // the row in hand, 0 = idle
    std::string puffer;
};

// The workers of one batch. Writing to a worker that has died must not end this
// process, so SIGPIPE is ignored while they exist.
class Schar {
public:
    explicit Schar(Excel_trans_Modus modus) : modus_(modus) {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        sigaction(SIGPIPE, &ignorieren, &alt_);
    }
    ~Schar() {
        Beenden();
        sigaction(SIGPIPE, &alt_, nullptr);
    }
    Schar(const Schar&) = delete;
    Schar& operator=(const Schar&) = delete;

    // Starts up to anzahl workers; false when none started.
    bool Starten(int anzahl) {
        for (int k = 0; k < anzahl; ++k) Neu();
        return !p_.empty();
    }

    // A row can be handed out: a worker is idle, or none is left (then this process takes it).
    bool Frei() const {
        if (p_.empty()) return true;
        for (const Prozess& p : p_)
            if (p.zeile == 0) return true;
        return false;
    }

    void Vergeben(int32_t zeile, const Excel_trans_Zeileneingabe& e) {
        const Auftrag a{zeile, e};
        while (!p_.empty()) {
            size_t k = 0;
            while (k < p_.size() && p_[k].zeile != 0) ++k;
            if (k == p_.size()) return;  // callers ask Frei() first
            if (Schreiben(p_[k].auftraege, reinterpret_cast<const char*>(&a), sizeof a)) {
                p_[k].zeile = zeile;
                return;
            }
            Verloren(k);  // died while idle: nothing of it is lost
        }
        fertig_[zeile] = Ergebnis{Art::Fenster, {}};
    }

    // Waits up to ms for results; false when none came.
    bool Warten(int ms) {
        if (p_.empty()) return false;
        std::vector<pollfd> fds;
        for (const Prozess& p : p_) fds.push_back({p.ergebnisse, POLLIN, 0});
        const int r = ::poll(fds.data(), fds.size(), ms);
        if (r <= 0) return false;
        bool neu = false;
        for (size_t k = fds.size(); k-- > 0;) {
            if (fds[k].revents == 0) continue;
            if (Einsammeln(k)) neu = true;
        }
        return neu;
    }

    std::optional<Ergebnis> Abholen(int32_t zeile) {
        auto it = fertig_.find(zeile);
        if (it == fertig_.end()) return std::nullopt;
        Ergebnis e = std::move(it->second);
        fertig_.erase(it);
        return e;
    }

    void Beenden() {
        for (Prozess& p : p_) ::kill(p.pid, SIGKILL);
        for (Prozess& p : p_) Schliessen(p);
        p_.clear();
    }

private:
    void Neu() {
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

    static void Schliessen(Prozess& p) {
        ::close(p.auftraege);
        ::close(p.ergebnisse);
        while (::waitpid(p.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    // The worker k is gone: its row in hand (if any) becomes an error, a new one starts.
    void Verloren(size_t k) {
        Prozess p = std::move(p_[k]);
        p_.erase(p_.begin() + static_cast<std::ptrdiff_t>(k));
        ::kill(p.pid, SIGKILL);
        Schliessen(p);
        if (p.zeile != 0) fertig_[p.zeile] = Ergebnis{Art::Tot, {}};
        Neu();
    }

    // Reads what worker k has sent; true when a result was completed.
    bool Einsammeln(size_t k) {
        Prozess& p = p_[k];
        char block[65536];
        bool ende = false;
        for (;;) {
            const ssize_t r = ::read(p.ergebnisse, block, sizeof block);
            if (r > 0) {
                p.puffer.append(block, static_cast<size_t>(r));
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

    // One complete result off the front of the buffer, if there is one.
    static std::optional<std::pair<int32_t, Ergebnis>> Zerlegen(std::string& b) {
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

    Excel_trans_Modus modus_;
    std::vector<Prozess> p_;
    std::map<int32_t, Ergebnis> fertig_;
    struct sigaction alt_ {};
};

// A row whose worker died: its result is "Error", and the user is told which row.
void Arbeiter_tot_melden(int32_t i) {
    const std::string zeile = std::to_string(Excel_trans_erste_Zeile + i - 1);
    if (LangId == 1)
        sys::MsgBox("Die Berechnung der Zeile " + zeile + " im Arbeitsblatt " + Excel_Arbeitsblatt_Name +
                        " wurde unerwartet beendet (Rechenprozess abgebrochen)." + nl +
                        "Die Zeile erhält das Ergebnis \"Error\".",
                    sys::vbCritical, "Excel-Berechnung");
    else if (LangId == 2)
        sys::MsgBox("The calculation of row " + zeile + " in worksheet " + Excel_Arbeitsblatt_Name +
                        " ended unexpectedly (its worker process stopped)." + nl + "The row's result is \"Error\".",
                    sys::vbCritical, "Excel calculation");
}

int Arbeiterzahl(int32_t n) { return static_cast<int>(std::min<int64_t>(Excel_trans_Arbeiter_verfuegbar(), n)); }

// Waits for row i's result, handing out rows from naechste on as workers free up and
// letting window events run while nothing comes. nullopt when the user aborted.
template <class Eingabe_von>
std::optional<Ergebnis> Warten_auf(Schar& schar, int32_t i, int32_t& naechste, int32_t bis,
                                   const Eingabe_von& eingabe) {
    for (;;) {
        while (naechste <= bis && schar.Frei()) {
            schar.Vergeben(naechste, eingabe(naechste));
            ++naechste;
        }
        if (auto e = schar.Abholen(i)) return e;
        if (!schar.Warten(kWarten_ms)) {
            sys::Ui().DoEvents();
            if (Excel_Abbruch_Merker == 1) return std::nullopt;
        }
    }
}

// The user's abort while waiting: as at a progress refresh.
Excel_trans_Parallel Abbrechen(Schar& schar) {
    schar.Beenden();
    Excel_geschlossen_Merker = 1;
    Excel_close();
    return Excel_trans_Parallel::Abgebrochen;
}

// Reads ahead here without showing anything: any message the reading would show, or an
// error it raises, is only noted; the row is read again for real in its turn.
class Stille_Ui : public sys::UiService {
public:
    Stille_Ui() : vorher_(sys::Ui()) { sys::SetUi(this); }
    ~Stille_Ui() override { sys::SetUi(&vorher_); }
    Stille_Ui(const Stille_Ui&) = delete;
    Stille_Ui& operator=(const Stille_Ui&) = delete;

    bool bemerkt = false;

    int MsgBox(const std::string&, int style, const std::string&) override {
        bemerkt = true;
        return sys::EscapeAnswer(style);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        bemerkt = true;
        return std::nullopt;
    }
    std::optional<std::string> FileDialog(const sys::FileDialogRequest&) override {
        bemerkt = true;
        return std::nullopt;
    }
    [[noreturn]] void EndProgram() override { throw Fensterbedarf{}; }
    void SetMousePointer(int pointer) override { vorher_.SetMousePointer(pointer); }
    int GetMousePointer() const override { return vorher_.GetMousePointer(); }
    void DoEvents() override { vorher_.DoEvents(); }
    int ScreenWidthTwips() const override { return vorher_.ScreenWidthTwips(); }
    int ScreenHeightTwips() const override { return vorher_.ScreenHeightTwips(); }
    int TwipsPerPixelX() const override { return vorher_.TwipsPerPixelX(); }
    int TwipsPerPixelY() const override { return vorher_.TwipsPerPixelY(); }
    std::vector<std::string> PrinterNames() const override { return vorher_.PrinterNames(); }
    std::string DefaultPrinterName() const override { return vorher_.DefaultPrinterName(); }

private:
    sys::UiService& vorher_;
};

Excel_trans_Zeileneingabe Eingabe_aus_Zustand() {
    return {static_cast<float>(Windgeschwindigkeit), static_cast<float>(Winkel_Wind_Leiter),
            static_cast<float>(Emissionsverhaeltnis), static_cast<float>(Absorptionsverhaeltnis),
            static_cast<float>(Umgebungstemperatur), static_cast<float>(Globalstrahlung),
            Excel_trans_Leitertemp, Excel_trans_Dauer};
}

void Datenzeile(int32_t i) { Excel_Datenzeile = Excel_trans_erste_Zeile + i - 1; }

}  // namespace

Excel_trans_Parallel Excel_trans_Array_parallel(int32_t n, Excel_trans_Fortschritt& fortschritt) {
    const int anzahl = Arbeiterzahl(n);
    if (anzahl < 2) return Excel_trans_Parallel::Nicht;
    Schar schar(Excel_trans_Modus::Array);
    if (!schar.Starten(anzahl)) return Excel_trans_Parallel::Nicht;
    auto eingabe = [](int32_t i) {
        Excel_trans_Zeileneingabe e;
        for (int j = 0; j < 8; ++j) e[j] = Excel_trans_Eingabe(j + 1, i);
        return e;
    };
    int32_t naechste = 1;
    for (int32_t i = 1; i <= n; ++i) {
        const std::optional<Ergebnis> e = Warten_auf(schar, i, naechste, n, eingabe);
        if (!e) return Abbrechen(schar);
        switch (e->art) {
            case Art::Texte:
                for (const auto& [spalte, text] : e->texte) Excel_trans_Ergebnis(spalte, i) = text;
                break;
            case Art::Fenster: Excel_trans_Zeile_Array(i); break;
            case Art::Tot:
                Excel_trans_Ergebnis(1, i) = "Error";
                Arbeiter_tot_melden(i);
                break;
        }
        if (fortschritt.Zeile_fertig()) return Excel_trans_Parallel::Abgebrochen;
    }
    return Excel_trans_Parallel::Fertig;
}

Excel_trans_Parallel Excel_trans_Zelle_parallel(int32_t n, Excel_trans_Fortschritt& fortschritt,
                                                const std::function<void(int32_t i)>& lesen) {
    const int anzahl = Arbeiterzahl(n);
    if (anzahl < 2) return Excel_trans_Parallel::Nicht;
    Schar schar(Excel_trans_Modus::Zelle);
    if (!schar.Starten(anzahl)) return Excel_trans_Parallel::Nicht;

    std::vector<Excel_trans_Zeileneingabe> eingaben(static_cast<size_t>(n) + 1);
    int32_t gelesen = 0;   // rows read ahead, none of which showed anything
    int32_t fraglich = 0;  // the row whose reading would show something: read for real in its turn
    auto vorlesen = [&] {
        while (gelesen < n && fraglich == 0) {
            const int32_t j = gelesen + 1;
            Datenzeile(j);
            bool bemerkt = false;
            {
                Stille_Ui still;
                try {
                    lesen(j);
                } catch (const vb::VbError&) {
                    still.bemerkt = true;
                } catch (const Fensterbedarf&) {
                    still.bemerkt = true;
                }
                bemerkt = still.bemerkt || Eingabe_ok == 0;
            }
            if (bemerkt) {
                Eingabe_ok = vbTrue;
                fraglich = j;
            } else {
                eingaben[static_cast<size_t>(j)] = Eingabe_aus_Zustand();
                gelesen = j;
            }
        }
    };
    auto schreiben = [](int32_t spalte, const std::string& text) {
        Excel_Zeile = static_cast<int32_t>(Excel_Datenzeile);
        Excel_Spalte = Excel_trans_Ergebnisspalte + spalte - 1;
        Excel_Zelle_schreiben(Excel_Zeile, Excel_Spalte, xlsx::Value(text));
    };

    vorlesen();
    int32_t naechste = 1;
    for (int32_t i = 1; i <= n; ++i) {
        if (i == fraglich) {
            Datenzeile(i);
            lesen(i);
            if (Eingabe_ok == 0) {
                schar.Beenden();
                return Excel_trans_Parallel::Gestoppt;
            }
            eingaben[static_cast<size_t>(i)] = Eingabe_aus_Zustand();
            S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle();
            gelesen = i;
            naechste = i + 1;
            fraglich = 0;
            vorlesen();
        } else {
            Datenzeile(i);
            const std::optional<Ergebnis> e = Warten_auf(
                schar, i, naechste, gelesen, [&eingaben](int32_t j) { return eingaben[static_cast<size_t>(j)]; });
            if (!e) return Abbrechen(schar);
            Datenzeile(i);
            switch (e->art) {
                case Art::Texte:
                    for (const auto& [spalte, text] : e->texte) schreiben(spalte, text);
                    break;
                case Art::Fenster:
                    Excel_trans_Eingabe_setzen(eingaben[static_cast<size_t>(i)]);
                    S_1032_io_excel_Berechnung_u_Ausgabe_Strom_Temp_transient_Zelle();
                    break;
                case Art::Tot:
                    schreiben(1, "Error");
                    Arbeiter_tot_melden(i);
                    break;
            }
        }
        // The workbook closed under the row (not by the user): its results went nowhere.
        if (Excel_Arbeitsblatt.IsNothing() && Excel_Abbruch_Merker != 1) {
            schar.Beenden();
            return Excel_trans_Parallel::Gestoppt;
        }
        Excel_Datenzeile += 1;
        if (fortschritt.Zeile_fertig()) return Excel_trans_Parallel::Abgebrochen;
    }
    return Excel_trans_Parallel::Fertig;
}
