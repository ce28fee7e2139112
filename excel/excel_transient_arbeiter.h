#pragma once
// The worker processes of the transient batch. Each is a fork of this process taken when
// the rows are about to be calculated, so it holds its own copy of the engines' state
// (globals, function statics, the search cache) as it stands; it calculates the rows
// handed to it one at a time by the one-core procedures and sends their texts back. A
// worker shows nothing, asks nothing, touches no view and never the workbook.
#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "excel/excel_transient.h"

namespace excel_arbeiter {

// What a worker may not do (show a message, ask, end the program): the row goes back.
struct Fensterbedarf {};

enum class Art : int32_t {
    Texte = 1,    // the row's texts
    Fenster = 2,  // the row would show a message: the window process calculates it itself
    Tot = 3,      // the worker died with the row in hand
};

// A row's result: its texts by result column (1 = M).
struct Ergebnis {
    Art art = Art::Texte;
    std::vector<std::pair<int32_t, std::string>> texte;
};

struct Prozess {
    pid_t pid = -1;
    int auftraege = -1;   // write end
    int ergebnisse = -1;  // read end, non-blocking
    int32_t zeile = 0;    // the row in hand, 0 = idle
    std::chrono::steady_clock::time_point zuletzt{};  // the row handed out or the last bytes sent
    std::string puffer;
};

// The workers of one batch. A dead worker's row becomes Tot and a new worker takes its
// place; so does the row of a worker silent for Excel_trans_Arbeiter_Frist, which is
// killed. Writing to a worker that has died must not end this process, so SIGPIPE is
// ignored while the workers exist.
class Schar {
public:
    explicit Schar(Excel_trans_Modus modus);
    ~Schar();
    Schar(const Schar&) = delete;
    Schar& operator=(const Schar&) = delete;

    // Starts up to anzahl workers; false when none started.
    bool Starten(int anzahl);
    // A row can be handed out: a worker is idle, or none is left (then the row comes
    // back as Fenster and this process calculates it).
    bool Frei() const;
    void Vergeben(int32_t zeile, const Excel_trans_Zeileneingabe& e);
    // Waits up to ms for results; false when none came.
    bool Warten(int ms);
    // Row zeile's result once it is there.
    std::optional<Ergebnis> Abholen(int32_t zeile);
    // Ends every worker and reaps it.
    void Beenden();

private:
    void Neu();
    static void Schliessen(Prozess& p);
    // Worker k is gone: its row in hand (if any) becomes Tot, a new worker starts.
    void Verloren(size_t k);
    // Reads what worker k has sent; true when a result was completed.
    bool Einsammeln(size_t k);
    // One complete result off the front of the buffer, if there is one.
    static std::optional<std::pair<int32_t, Ergebnis>> Zerlegen(std::string& b);

    Excel_trans_Modus modus_;
    std::vector<Prozess> p_;
    std::map<int32_t, Ergebnis> fertig_;
    // What Warten polls, kept so that waiting for a row allocates nothing.
    std::vector<pollfd> fds_;
    struct sigaction alt_ {};
};

}  // namespace excel_arbeiter
