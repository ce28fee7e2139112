#pragma once
// The measurement window running its cycles in test time: actions at given times of the
// test clock, and simulated instruments on pseudo-terminals at the default ports.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "measurement/mess_fixture.h"
#include "serial/pty.h"

class MessZyklus : public MessFenster {
protected:
    // Runs a hook action once when the clock has reached the given time.
    void Bei(int64_t zeit, std::function<void()> aktion) { aktionen_.emplace(zeit, std::move(aktion)); }
    void SetUp() override {
        MessFenster::SetUp();
        ui.hook = [this] {
            while (!aktionen_.empty() && aktionen_.begin()->first <= ui::Clock().Now()) {
                auto aktion = std::move(aktionen_.begin()->second);
                aktionen_.erase(aktionen_.begin());
                aktion();
            }
        };
    }
    std::multimap<int64_t, std::function<void()>> aktionen_;
};

// ---------------------------------------------------------------- with instruments

class MessInstrumente : public MessZyklus {
protected:
    testing_support::SimulatedInstrument anemometer;  // on COM 1 (MUCOM 2, the default)
    testing_support::SimulatedInstrument gm33;        // on USB (MGCOM 1, the default)
    void SetUp() override {
        MessZyklus::SetUp();
        ::setenv("KYT_PORT_COM1", anemometer.path().c_str(), 1);
        ::setenv("KYT_PORT_USB", gm33.path().c_str(), 1);
        SetIni("Messzyklusdauer", "1");  // one-minute cycles keep these tests short
    }
    // Runs aktion(k) once before each sample k of a cycle, at the first pass of the
    // waiting loop after sample k - 1 (whose results the window then shows).
    void VorJederProbe(std::function<void(int)> aktion) {
        ui.hook = [this, aktion = std::move(aktion), zuletzt = 0]() mutable {
            const int k = F().Messwert_Anzahl + 1;
            if (k == zuletzt) return;
            zuletzt = k;
            aktion(k);
        };
    }
    // An anemometer sentence with its checksum.
    static std::string Nmea(const std::string& body) {
        unsigned x = 0;
        for (char c : body) x ^= static_cast<unsigned char>(c);
        char pruef[4];
        std::snprintf(pruef, sizeof pruef, "%02X", x);
        return "$" + body + "*" + pruef;
    }
};
