// What the instruments deliver, as the window takes it: values outside the physical
// ranges are no readings, the line an opening may have cut is no reading, a port that
// another program holds is told with that program's name, and lines that arrive but
// cannot be read are told as such. Simulated instruments on pseudo-terminals.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "measurement/mess_zyklus.h"
#include "serial/other_program.h"
#include "support/as_user.h"

namespace {

using testing_support::OtherProgram;
using testing_support::SimulatedInstrument;

constexpr int32_t Hellrot = 0x6060FF;
constexpr int32_t Gruen = 0x00FF00;
constexpr int32_t Gelb = 0x00FFFF;

const std::string US = "Ultraschallanemometer COM 1: ";
const std::string GM = "Globalstrahlungsmesser USB: ";

// Half the samples valid (3.0 m/s from the east, 10.0 °C, 500 W/m²), half impossible:
// 900 m/s, -300 °C (below absolute zero), 200 °C and 30000 W/m² (twenty times the solar
// constant). The means are those of the valid half; the impossible ones are shown.
TEST_F(MessInstrumente, ReadingsOutsideThePhysicalRangesAreNoReadings) {
    frm_mess_01& f = F();
    Hoehe();
    std::set<std::string> zustand_US, zustand_GM;
    bool gruen_nach_ausserhalb = false;
    VorJederProbe([&](int k) {
        if (k > 1) {
            zustand_US.insert(f.Label_Status_Anemometer.Caption());
            zustand_GM.insert(f.Label_Status_GM33.Caption());
            if (k > 2 && (f.Label_Status_Anemometer.ForeColor() == Gruen || f.Label_Status_GM33.ForeColor() == Gruen))
                gruen_nach_ausserhalb = true;
        }
        if (k == 1) {  // the instruments were running before: the line in transit ends
            anemometer.Send("\r\n");
            gm33.Send("\r\n");
        }
        if (k % 2 == 1) {
            anemometer.SendLine("$WIMWV,090.0,R,3.0,M,A*2A");
            anemometer.SendLine(Nmea("WIMTA,10.0,C"));
            gm33.SendLine("500");
            return;
        }
        const std::string wind = Nmea("WIMWV,090.0,R,900.0,M,A");
        // The last impossible line of a sample is the one its status shows.
        if (k % 6 == 2) {
            anemometer.SendLine(Nmea("WIMTA,-300.0,C"));
            anemometer.SendLine(wind);
        } else {
            anemometer.SendLine(wind);
            anemometer.SendLine(Nmea(k % 6 == 4 ? "WIMTA,-300.0,C" : "WIMTA,200.0,C"));
        }
        gm33.SendLine("30000");
    });
    f.Command1.UserClick();

    ASSERT_EQ(f.Messwert_Anzahl, 109);
    for (int k = 1; k <= 109; ++k) {
        SCOPED_TRACE(k);
        const int16_t frisch = k % 2 == 1 ? vbTrue : vbFalse;
        EXPECT_EQ(f.Wind_frisch(k), frisch);
        EXPECT_EQ(f.Lufttemperatur_frisch(k), frisch);
        EXPECT_EQ(f.Globalstrahlung_frisch(k), frisch);
        EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(k), 3.0);  // the last valid reading is held
        EXPECT_DOUBLE_EQ(f.Lufttemperatur_Messwert(k), 10.0);
        EXPECT_EQ(f.Globalstrahlung_Messwert(k), 500);
    }
    EXPECT_EQ(f.Label15.Caption(), "90,0 °");
    EXPECT_EQ(f.Label16.Caption(), "3,0 m/s");
    EXPECT_DOUBLE_EQ(Mess_Windgeschwindigkeit_Mittel, 3.0);
    EXPECT_EQ(f.Label17.Caption(), "10,0 °C");
    EXPECT_EQ(f.Label18.Caption(), "500 W/qm");
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 500);
    // The current values never showed an impossible one.
    EXPECT_EQ(f.Label3.Caption(), "3,0 m /s");
    EXPECT_EQ(f.Label41.Caption(), "10,0 °C");
    EXPECT_EQ(f.Label2.Caption(), "500 W/qm");

    const std::string ausserhalb = "Meßwert außerhalb des Bereiches: ";
    for (const char* wert : {"900 m/s", "-300 °C", "200 °C"})
        EXPECT_TRUE(zustand_US.count(US + ausserhalb + wert)) << wert;
    EXPECT_TRUE(zustand_GM.count(GM + ausserhalb + "30000 W/qm"));
    // Shown for the rest of the cycle, valid readings between or not, and after its end.
    EXPECT_FALSE(gruen_nach_ausserhalb);
    EXPECT_EQ(f.Label_Status_Anemometer.Caption(), US + ausserhalb + "200 °C");  // sample 108
    EXPECT_EQ(f.Label_Status_Anemometer.ForeColor(), Hellrot);
    EXPECT_EQ(f.Label_Status_GM33.Caption(), GM + ausserhalb + "30000 W/qm");
    EXPECT_EQ(f.Label_Status_GM33.ForeColor(), Hellrot);

    // The next cycle starts afresh: valid readings only, and the status says they come.
    VorJederProbe([&](int k) {
        anemometer.SendLine("$WIMWV,090.0,R,3.0,M,A*2A");
        gm33.SendLine("500");
        if (k == 60) {
            EXPECT_EQ(f.Label_Status_Anemometer.Caption(), US + "empfängt Meßwerte");
            EXPECT_EQ(f.Label_Status_GM33.Caption(), GM + "empfängt Meßwerte");
        }
    });
    f.Command6.UserClick();
    f.Command1.UserClick();
    EXPECT_EQ(f.Label18.Caption(), "500 W/qm");
}

// Each end of each range, just inside and just outside; one value per sample. A value
// inside is a reading (its sample fresh, its value stored); one outside is not, and its
// status names it in the window's number format.
TEST_F(MessInstrumente, TheEndsOfThePhysicalRangesAreReadingsAndBeyondThemNone) {
    enum Groesse { Wind, Temperatur, Strahlung };
    struct Zeile {
        Groesse groesse;
        std::string zeile;
        double wert;         // stored when inside
        const char* status;  // the value in the status when outside, else nullptr
    };
    auto wind = [](const char* v, const char* einheit = "M") {
        return MessInstrumente::Nmea(std::string("WIMWV,090.0,R,") + v + "," + einheit + ",A");
    };
    auto temp = [](const char* v) { return MessInstrumente::Nmea(std::string("WIMTA,") + v + ",C"); };
    // Insides first: a value outside stays shown for the rest of the cycle.
    const std::vector<Zeile> zeilen{
        {Wind, wind("0.0"), 0.0, nullptr},
        {Wind, wind("80.0"), 80.0, nullptr},
        {Wind, wind("155.0", "K"), 155.0 / 3.6, nullptr},
        {Temperatur, temp("-50.0"), -50.0, nullptr},
        {Temperatur, temp("60.0"), 60.0, nullptr},
        {Temperatur, MessInstrumente::Nmea("WIXDR,C,-50.0,C,TEMP"), -50.0, nullptr},
        {Strahlung, "0", 0, nullptr},
        {Strahlung, "1370", 1370, nullptr},
        {Strahlung, "2141.5", 2142, nullptr},  // 1.5 · 1361 + 100: the sun at the zenith, clouds focusing
        {Strahlung, "-4", 0, nullptr},         // a thermopile's night offset is no radiation
        {Strahlung, "-0.0001", 0, nullptr},
        {Strahlung, "0.0001", 0, nullptr},
        {Strahlung, "522.5 W/m2", 522, nullptr},  // whole W/m², halves to the even neighbour
        {Strahlung, "523.5", 524, nullptr},
        {Wind, wind("80.0001"), 0, "80,0001 m/s"},
        {Wind, wind("-0.1"), 0, "-0,1 m/s"},
        {Wind, wind("300.0", "K"), 0, "83,3333333333333 m/s"},  // 300 km/h, told in m/s
        {Temperatur, temp("-50.0001"), 0, "-50,0001 °C"},
        {Temperatur, temp("60.0001"), 0, "60,0001 °C"},
        {Temperatur, MessInstrumente::Nmea("WIXDR,C,-273.2,C,TEMP"), 0, "-273,2 °C"},
        {Strahlung, "2141.5001", 0, "2141,5001 W/qm"},  // would round to 2142
        {Strahlung, "-4.0001", 0, "-4,0001 W/qm"},      // would round to -4
        {Strahlung, "-5", 0, "-5 W/qm"},
        {Strahlung, "40000", 0, "40000 W/qm"},
    };
    frm_mess_01& f = F();
    Hoehe();
    std::vector<std::string> zustand(zeilen.size() + 1);  // after the sample of each row
    VorJederProbe([&](int k) {
        if (k >= 2 && k - 1 <= static_cast<int>(zeilen.size())) {
            const Zeile& z = zeilen[k - 2];
            zustand[k - 1] = (z.groesse == Strahlung ? f.Label_Status_GM33 : f.Label_Status_Anemometer).Caption();
        }
        if (k == 1) {
            anemometer.Send("\r\n");
            gm33.Send("\r\n");
        }
        if (k > static_cast<int>(zeilen.size())) return;
        const Zeile& z = zeilen[k - 1];
        (z.groesse == Strahlung ? gm33 : anemometer).SendLine(z.zeile);
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);

    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Zeile& z = zeilen[i];
        const int k = static_cast<int>(i) + 1;
        SCOPED_TRACE(z.zeile);
        const bool innen = z.status == nullptr;
        const int16_t frisch = innen ? vbTrue : vbFalse;
        switch (z.groesse) {
            case Wind:
                EXPECT_EQ(f.Wind_frisch(k), frisch);
                if (innen) EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(k), z.wert);
                break;
            case Temperatur:
                EXPECT_EQ(f.Lufttemperatur_frisch(k), frisch);
                if (innen) EXPECT_DOUBLE_EQ(f.Lufttemperatur_Messwert(k), z.wert);
                break;
            case Strahlung:
                EXPECT_EQ(f.Globalstrahlung_frisch(k), frisch);
                if (innen) EXPECT_EQ(f.Globalstrahlung_Messwert(k), z.wert);
                break;
        }
        const std::string& name = z.groesse == Strahlung ? GM : US;
        if (innen) EXPECT_EQ(zustand[k], name + "empfängt Meßwerte");
        else EXPECT_EQ(zustand[k], name + "Meßwert außerhalb des Bereiches: " + z.status);
    }
    // Each range's last values inside, held from then on.
    EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(109), 155.0 / 3.6);
    EXPECT_DOUBLE_EQ(f.Lufttemperatur_Messwert(109), -50.0);
    EXPECT_EQ(f.Globalstrahlung_Messwert(109), 524);
}

// The radiation meter sent "81" before the port opened and "2" with its line end after:
// the opening cut a line of 812 W/m², whose rest is no reading of 2 W/m². The same for
// the anemometer, whose first line after the opening may likewise be a rest, and for
// every opening.
TEST_F(MessInstrumente, ALineTheOpeningMayHaveCutIsNoReading) {
    frm_mess_01& f = F();
    Hoehe();
    VorJederProbe([&](int k) {
        if (k == 1) {
            gm33.Send("2\r\n");
            anemometer.SendLine(Nmea("WIMWV,180.0,R,9.0,M,A"));
            return;
        }
        gm33.SendLine("700");
        anemometer.SendLine(Nmea("WIMWV,090.0,R,3.0,M,A"));
    });
    for (int zyklus = 1; zyklus <= 2; ++zyklus) {
        SCOPED_TRACE(zyklus);
        gm33.Send("81");
        anemometer.Send("$WIMWV,000.0,R,");
        f.Command6.UserClick();
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        EXPECT_EQ(f.Globalstrahlung_frisch(1), vbFalse);
        EXPECT_EQ(f.Wind_frisch(1), vbFalse);
        for (int k = 2; k <= 109; ++k) {
            EXPECT_EQ(f.Globalstrahlung_Messwert(k), 700) << k;
            EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(k), 3.0) << k;
        }
        EXPECT_EQ(f.Label18.Caption(), "700 W/qm");
        EXPECT_EQ(Mess_Globalstrahlung_Mittel, 700);
        EXPECT_EQ(f.Label15.Caption(), "90,0 °");
        EXPECT_EQ(f.Label16.Caption(), "3,0 m/s");
    }
}

// Lines come, but none can be read (decimal commas, "nan", hex, binary noise): the
// status says so, not that nothing comes; when they stop, it says that nothing comes.
TEST_F(MessInstrumente, LinesThatArriveButCannotBeReadAreTold) {
    frm_mess_01& f = F();
    Hoehe();
    const std::vector<std::string> anemometer_zeilen{Nmea("WIMWV,090.0,R,3,5,M,A"), Nmea("WIMWV,090.0,R,nan,M,A"),
                                                     Nmea("WIMWV,090.0,R,0x1F,M,A"), Nmea("WIMTA,1e1,C"),
                                                     "\x01\x7f\xfe garbage"};
    const std::vector<std::string> gm33_zeilen{"3,5", "nan", "0x1F4", "\x01\x7f\xfe"};
    std::map<int, std::pair<std::string, std::string>> zustand;  // by sample
    std::map<int, int32_t> farbe;
    VorJederProbe([&](int k) {
        zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
        farbe[k - 1] = f.Label_Status_Anemometer.ForeColor();
        // Lines up to sample 30, none from 31 to 60, lines again from 61.
        if (k > 30 && k <= 60) return;
        for (const std::string& z : anemometer_zeilen) anemometer.SendLine(z);
        for (const std::string& z : gm33_zeilen) gm33.SendLine(z);
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    // No value came: none to keep.
    const std::string unlesbar = "empfängt nur unlesbare Zeilen";
    const std::string keine = "keine Meßwerte";
    // After about 2 s (4 samples) without a reading.
    EXPECT_EQ(zustand[3].first, US + "warte auf Meßwerte");
    for (int k : {4, 30, 33}) {
        EXPECT_EQ(zustand[k].first, US + unlesbar) << k;
        EXPECT_EQ(zustand[k].second, GM + unlesbar) << k;
    }
    EXPECT_EQ(farbe[30], Gelb);
    EXPECT_EQ(zustand[34].first, US + keine);
    EXPECT_EQ(zustand[34].second, GM + keine);
    EXPECT_EQ(zustand[60].first, US + keine);
    EXPECT_EQ(zustand[61].first, US + unlesbar);
    EXPECT_EQ(f.Label_Status_Anemometer.Caption(), US + unlesbar);
    EXPECT_EQ(f.Label_Status_GM33.Caption(), GM + unlesbar);
    for (ui::Label* l : {&f.Label15, &f.Label16, &f.Label17, &f.Label18}) EXPECT_EQ(l->Caption(), "-");
}

// On one port for both, each instrument's lines are the other's unreadable ones: they
// tell nothing about it. Only lines that neither can read do.
TEST_F(MessInstrumente, OnOnePortTheOtherInstrumentsLinesAreNotUnreadable) {
    SimulatedInstrument beide;
    ::setenv(serial::PortVariable(3), beide.path().c_str(), 1);
    SetIni("MUCOM", "3");
    SetIni("MGCOM", "3");
    struct Fall {
        const char* was;
        std::vector<std::string> zeilen;
        const char *anemometer, *gm33;
    };
    // The other instrument's values only: none of its own to keep.
    const std::string unlesbar = "empfängt nur unlesbare Zeilen";
    const std::string keine = "keine Meßwerte";
    const std::string empfaengt = "empfängt Meßwerte";
    const std::string teils = "empfängt Meßwerte, dazwischen unlesbare Zeilen";
    const Fall faelle[] = {
        {"radiation only", {"640"}, keine.c_str(), empfaengt.c_str()},
        {"wind only", {Nmea("WIMWV,270.0,R,2.0,M,A")}, empfaengt.c_str(), keine.c_str()},
        {"radiation and a line of neither", {"640", "3,5"}, unlesbar.c_str(), teils.c_str()},
        {"wind and a line of neither", {Nmea("WIMWV,270.0,R,2.0,M,A"), "nan"}, teils.c_str(), unlesbar.c_str()},
        // an overlong line is one of neither
        {"both and an overlong line", {"640", Nmea("WIMWV,270.0,R,2.0,M,A"), std::string(300, '7')}, teils.c_str(),
         teils.c_str()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frm_mess_01& f = F();
        Hoehe();
        VorJederProbe([&](int k) {
            if (k == 1) beide.Send("\r\n");
            for (const std::string& z : fall.zeilen) beide.SendLine(z);
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        // A status of "receiving" returns to the port's name at the end: the last sample's is kept.
        EXPECT_EQ(f.Label_Status_Anemometer.Caption(),
                  fall.anemometer == empfaengt ? "Ultraschallanemometer: COM 2 (" + beide.path() + ")"
                                               : "Ultraschallanemometer COM 2: " + std::string(fall.anemometer));
        EXPECT_EQ(f.Label_Status_GM33.Caption(),
                  fall.gm33 == empfaengt ? "Globalstrahlungsmesser: COM 2 (" + beide.path() + ")"
                                         : "Globalstrahlungsmesser COM 2: " + std::string(fall.gm33));
        f.Unload();
        ui::PurgeUnloaded();
    }
}

// Two port names that lead to one device (a link) are one port: read once for both,
// not held against each other.
TEST_F(MessInstrumente, TwoPortNamesOfOneDeviceAreOnePort) {
    std::filesystem::create_symlink(anemometer.path(), dir.file("link-to-com1"));
    ::setenv("KYT_PORT_USB", dir.file("link-to-com1").c_str(), 1);
    frm_mess_01& f = F();
    Hoehe();
    VorJederProbe([&](int) {
        anemometer.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
        anemometer.SendLine("640");
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
    EXPECT_EQ(f.Label18.Caption(), "640 W/qm");
    EXPECT_EQ(f.Label_Status_GM33.Caption(), "Globalstrahlungsmesser: USB (" + dir.file("link-to-com1") + ")");
}

// A second program reading the anemometer's port would take bytes of its lines: the
// port is left to it, and the status names it. The other instrument works on.
TEST_F(MessInstrumente, APortAnotherProgramHoldsIsToldWithItsName) {
    struct Fall {
        const char* wie;
        int haelt;
        bool gemeinsam;  // both instruments on that port
    };
    const Fall faelle[] = {
        {"open", OtherProgram::kOpen, false},
        {"lock file", OtherProgram::kLockFile, false},
        {"lock file, both instruments on the port", OtherProgram::kLockFile, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        if (fall.gemeinsam) {
            SetIni("MUCOM", "1");
            SetIni("MGCOM", "1");
        }
        frm_mess_01& f = F();
        Hoehe();
        const std::string port = fall.gemeinsam ? "USB" : "COM 1";
        SimulatedInstrument& instrument = fall.gemeinsam ? gm33 : anemometer;
        auto other = std::make_unique<OtherProgram>(instrument.path(), fall.haelt,
                                                    dir.file(serial::LockFileName(instrument.path())));
        VorJederProbe([&](int) { gm33.SendLine("640"); });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        const std::string belegt =
            "Ultraschallanemometer " + port + ": von einem anderen Programm belegt: fremdes-prog";
        EXPECT_EQ(f.Label_Status_Anemometer.Caption(), belegt);
        EXPECT_EQ(f.Label_Status_Anemometer.ForeColor(), Hellrot);
        const std::string sperre = fall.haelt & OtherProgram::kLockFile
                                       ? ", lock file " + dir.file(serial::LockFileName(instrument.path()))
                                       : "";
        EXPECT_EQ(f.Label_Status_Anemometer.ToolTipText(), instrument.path() +
                                                                " - in use by another program: fremdes-prog (process " +
                                                                std::to_string(other->pid()) + sperre + ")");
        if (fall.gemeinsam) {
            EXPECT_EQ(f.Label_Status_GM33.Caption(),
                      "Globalstrahlungsmesser USB: von einem anderen Programm belegt: fremdes-prog");
            EXPECT_EQ(f.Label18.Caption(), "-");
        } else {
            EXPECT_EQ(f.Label18.Caption(), "640 W/qm");
        }
        // Let go, the port works in the next cycle.
        other.reset();
        VorJederProbe([&](int) {
            instrument.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
            gm33.SendLine("640");
        });
        f.Command6.UserClick();
        f.Command1.UserClick();
        EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
        EXPECT_EQ(f.Label18.Caption(), "640 W/qm");
        f.Unload();
        ui::PurgeUnloaded();
        SetIni("MUCOM", "2");
        SetIni("MGCOM", "1");
    }
}

}  // namespace

// ---------------------------------------------------------------- in the field

namespace {

const std::string Empfaengt = "empfängt Meßwerte";
const std::string Teils = "empfängt Meßwerte, dazwischen unlesbare Zeilen";
const std::string Unlesbar = "empfängt nur unlesbare Zeilen, letzte Werte bleiben";
const std::string Unlesbar_bisher = "empfängt nur unlesbare Zeilen";
const std::string Keine = "keine Meßwerte, letzte Werte bleiben";
const std::string Keine_bisher = "keine Meßwerte";
const std::string Ausserhalb = "Meßwert außerhalb des Bereiches: ";

// A lock folder every user may write to, as the system's is.
void GemeinsamerOrdner(const testing_support::TempDir& dir) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
}

}  // namespace

// Silence and lines that cannot be read keep the last values only where a value came: an
// instrument that sent none in this cycle (nothing at all, or only readings outside the
// ranges) is told "keine Meßwerte" or "empfängt nur unlesbare Zeilen" alone; one whose
// values stopped keeps them. Each case a cycle whose readings stop after sample 10, then
// silence or lines that cannot be read; the status at its end. A value of the cycle
// before is none of the next, which goes on as the case's cycle ended.
TEST_F(MessInstrumente, NoValuesKeepTheLastValuesOnlyWhereAValueCame) {
    const std::vector<std::string> werte_US{Nmea("WIMWV,090.0,R,3.0,M,A"), Nmea("WIMTA,10.0,C")};
    const std::vector<std::string> lufttemperatur_US{Nmea("WIMTA,10.0,C")};
    const std::vector<std::string> ausserhalb_US{Nmea("WIMWV,090.0,R,900.0,M,A"), Nmea("WIMTA,-300.0,C")};
    const std::vector<std::string> unlesbar_US{Nmea("WIMWV,090.0,R,nan,M,A")};
    const std::vector<std::string> unlesbar_GM{"nan"};
    struct Fall {
        const char* was;
        const std::vector<std::string> &anemometer_zeilen, &gm33_zeilen;
        bool danach_unlesbar;  // after sample 10: lines that cannot be read, else nothing
        const std::string &anemometer, &gm33;
    };
    const std::vector<std::string> nichts, werte_GM{"500"}, ausserhalb_GM{"30000"};
    const Fall faelle[] = {
        {"nothing at all", nichts, nichts, false, Keine_bisher, Keine_bisher},
        {"values", werte_US, werte_GM, false, Keine, Keine},
        {"the air temperature only", lufttemperatur_US, werte_GM, false, Keine, Keine},
        {"readings outside the ranges only", ausserhalb_US, ausserhalb_GM, false, Keine_bisher, Keine_bisher},
        {"unreadable lines only", nichts, nichts, true, Unlesbar_bisher, Unlesbar_bisher},
        {"values, then unreadable lines", werte_US, werte_GM, true, Unlesbar, Unlesbar},
        {"the air temperature, then unreadable lines", lufttemperatur_US, werte_GM, true, Unlesbar, Unlesbar},
        {"readings outside the ranges, then unreadable lines", ausserhalb_US, ausserhalb_GM, true, Unlesbar_bisher,
         Unlesbar_bisher},
        // one instrument's values, the other's readings outside the ranges
        {"wind values, radiation outside", werte_US, ausserhalb_GM, true, Unlesbar, Unlesbar_bisher},
        {"radiation values, wind outside", ausserhalb_US, werte_GM, false, Keine_bisher, Keine},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frm_mess_01& f = F();
        Hoehe();
        auto danach = [&] {
            if (!fall.danach_unlesbar) return;
            for (const std::string& z : unlesbar_US) anemometer.SendLine(z);
            for (const std::string& z : unlesbar_GM) gm33.SendLine(z);
        };
        VorJederProbe([&](int k) {
            if (k == 1) {
                anemometer.Send("\r\n");
                gm33.Send("\r\n");
            }
            if (k > 10) return danach();
            for (const std::string& z : fall.anemometer_zeilen) anemometer.SendLine(z);
            for (const std::string& z : fall.gm33_zeilen) gm33.SendLine(z);
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        EXPECT_EQ(f.Label_Status_Anemometer.Caption(), US + fall.anemometer);
        EXPECT_EQ(f.Label_Status_GM33.Caption(), GM + fall.gm33);

        // The next cycle, silent or unreadable from its start.
        VorJederProbe([&](int) { danach(); });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        const std::string& bisher = fall.danach_unlesbar ? Unlesbar_bisher : Keine_bisher;
        EXPECT_EQ(f.Label_Status_Anemometer.Caption(), US + bisher) << "next cycle";
        EXPECT_EQ(f.Label_Status_GM33.Caption(), GM + bisher) << "next cycle";
        f.Unload();
        ui::PurgeUnloaded();
    }
}

// A thermopile reads a few W/m² below zero at night: no radiation, and no fault. Under
// broken clouds the radiation exceeds the solar constant for minutes: readings. Each
// case a cycle, its values in turn, one per sample.
TEST_F(MessInstrumente, TheNightOffsetIsNoRadiationAndCloudEnhancementIsReadings) {
    struct Fall {
        const char* was;
        std::vector<const char*> werte;
        int mittel;          // by hand
        const char* zuletzt;  // the current value after the last sample (109)
    };
    const Fall faelle[] = {
        {"night", {"-1", "-2", "-3", "-4", "-2.5"}, 0, "0 W/qm"},
        {"dawn", {"-2", "10"}, 5, "0 W/qm"},                          // 54 · 10 / 109 = 4.95
        {"cloud enhancement", {"1500", "1800"}, 1649, "1500 W/qm"},  // (55 · 1500 + 54 · 1800) / 109 = 1648.6
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frm_mess_01& f = F();
        Hoehe();
        std::set<std::string> zustand;
        std::set<std::string> aktuell;
        VorJederProbe([&](int k) {
            if (k > 2) {
                zustand.insert(f.Label_Status_GM33.Caption());
                aktuell.insert(f.Label2.Caption());
            }
            if (k == 1) gm33.Send("\r\n");
            const int n = static_cast<int>(fall.werte.size());
            gm33.SendLine(fall.werte[(k - 1) % n]);
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        for (int k = 1; k <= 109; ++k) EXPECT_EQ(f.Globalstrahlung_frisch(k), vbTrue) << k;
        EXPECT_EQ(zustand, std::set<std::string>{GM + Empfaengt});
        EXPECT_EQ(f.Label2.Caption(), fall.zuletzt);
        if (std::string(fall.was) == "night") EXPECT_EQ(aktuell, std::set<std::string>{"0 W/qm"});
        EXPECT_EQ(f.Label18.Caption(), std::to_string(fall.mittel) + " W/qm");
        EXPECT_EQ(Mess_Globalstrahlung_Mittel, fall.mittel);
        f.Unload();
        ui::PurgeUnloaded();
    }
}

// Whatever lies where a port's lock file goes (here a FIFO, which an opening that waited
// would wait on for ever), the cycle runs: it is removed and the lock taken by whoever
// may; an ordinary user who may not uses the port without a lock, and its status says so.
TEST_F(MessInstrumente, AFifoWhereTheLockFileGoesFreezesNothing) {
    GemeinsamerOrdner(dir);
    ::chmod(INI_Datei.c_str(), 0644);
    const std::string sperre = dir.file(serial::LockFileName(anemometer.path()));
    // Made by another user than the ordinary one the test runs as.
    const uid_t eigner = ::geteuid() == 0 ? testing_support::kSecondUser.uid : ::geteuid();
    frm_mess_01& f = F();
    Hoehe();
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE(user.uid);
        ASSERT_EQ(::mkfifo(sperre.c_str(), 0666), 0);
        ASSERT_EQ(::chown(sperre.c_str(), eigner, eigner), 0);
        for (const std::string& geraet : {anemometer.path(), gm33.path()})
            ASSERT_EQ(::chown(geraet.c_str(), user.uid, user.gid), 0);
        const bool entfernbar = user.uid == 0 || user.uid == eigner;
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            std::map<int, std::pair<std::string, std::string>> zustand;  // caption, tooltip
            VorJederProbe([&](int k) {
                zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_Anemometer.ToolTipText()};
                anemometer.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
            });
            ::alarm(60);  // an opening that waits ends the test here, as a failure
            f.Command6.UserClick();
            f.Command1.UserClick();
            ::alarm(0);
            ASSERT_EQ(f.Messwert_Anzahl, 109);
            EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
            if (entfernbar) {
                EXPECT_EQ(zustand[60].first, US + Empfaengt);
                EXPECT_EQ(zustand[60].second, anemometer.path());
            } else {
                EXPECT_EQ(zustand[1].first, US + "warte auf Meßwerte (ohne Sperrdatei)");
                EXPECT_EQ(zustand[60].first, US + Empfaengt + " (ohne Sperrdatei)");
                EXPECT_EQ(zustand[60].second,
                          anemometer.path() + " - no lock: not a lock file in its place, " + sperre +
                              ", cannot be removed");
            }
        }));
        struct stat st{};
        EXPECT_EQ(::lstat(sperre.c_str(), &st) == 0 && S_ISFIFO(st.st_mode), !entfernbar);
        ::unlink(sperre.c_str());
    }
}

// An adapter pulled and plugged back (a new device behind the same name, the link that
// names it made anew): the hung-up port is tried every few seconds and read again once
// it answers; the status tells each step.
TEST_F(MessInstrumente, APortThatHungUpIsReadAgainWhenItsDeviceIsBack) {
    auto erstes = std::make_unique<SimulatedInstrument>();
    std::unique_ptr<SimulatedInstrument> zweites;
    const std::string name = dir.file("ttyUSB-anemometer");
    std::filesystem::create_symlink(erstes->path(), name);
    ::setenv("KYT_PORT_COM1", name.c_str(), 1);
    frm_mess_01& f = F();
    Hoehe();
    std::map<int, std::string> zustand;
    VorJederProbe([&](int k) {
        zustand[k - 1] = f.Label_Status_Anemometer.Caption();
        if (k == 1) erstes->Send("\r\n");
        if (k == 20) erstes->Hangup();  // pulled
        if (k == 30) {                  // plugged back: a new device behind the name
            zweites = std::make_unique<SimulatedInstrument>();
            std::filesystem::create_symlink(zweites->path(), name + ".neu");
            std::filesystem::rename(name + ".neu", name);
        }
        if (k < 20) erstes->SendLine(Nmea("WIMWV,090.0,R,3.0,M,A"));
        if (k >= 30) zweites->SendLine(Nmea("WIMWV,180.0,R,5.0,M,A"));
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    const std::string us = "Ultraschallanemometer COM 1: ";
    for (int k = 20; k < 30; ++k) EXPECT_EQ(zustand[k], us + "Verbindung unterbrochen, letzte Werte bleiben") << k;
    // Tried every 3 s (6 samples) from the hang-up at sample 20: at 26 in vain, at 32 it
    // opens; its first line may be cut, the next one is read.
    EXPECT_EQ(zustand[32], us + "wieder verbunden, warte auf Meßwerte");
    for (int k = 34; k <= 108; ++k) EXPECT_EQ(zustand[k], us + Empfaengt) << k;
    for (int k = 34; k <= 109; ++k) {
        EXPECT_EQ(f.Wind_frisch(k), vbTrue) << k;
        EXPECT_DOUBLE_EQ(f.Windgeschwindigkeit_Messwert(k), 5.0) << k;
    }
    // 19 samples at 3 m/s from the east, 76 at 5 m/s from the south.
    EXPECT_EQ(f.Label16.Caption(), vb::Format(static_cast<float>((19 * 3.0 + 76 * 5.0) / 95), "##0.0#") + " m/s");
}

// A port another program held at the cycle's start is tried every few seconds and read
// once that program has let it go; on a port both instruments share, for both.
TEST_F(MessInstrumente, APortHeldAtTheStartIsReadOnceItIsFree) {
    for (const bool gemeinsam : {false, true}) {
        SCOPED_TRACE(gemeinsam);
        if (gemeinsam) {
            SetIni("MUCOM", "1");
            SetIni("MGCOM", "1");
        }
        SimulatedInstrument& instrument = gemeinsam ? gm33 : anemometer;
        const std::string us = std::string("Ultraschallanemometer ") + (gemeinsam ? "USB" : "COM 1") + ": ";
        auto other = std::make_unique<OtherProgram>(instrument.path(), OtherProgram::kLockFile,
                                                    dir.file(serial::LockFileName(instrument.path())));
        frm_mess_01& f = F();
        Hoehe();
        std::map<int, std::pair<std::string, std::string>> zustand;
        VorJederProbe([&](int k) {
            zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
            if (k == 20) other.reset();  // let go
            instrument.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
            gm33.SendLine("640");
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        const std::string belegt = "von einem anderen Programm belegt: fremdes-prog";
        for (int k = 1; k < 20; ++k) EXPECT_EQ(zustand[k].first, us + belegt) << k;
        // Tried at the samples 6, 12, 18 in vain (every 3 s from the start), at 24 it opens.
        EXPECT_EQ(zustand[24].first, us + "warte auf Meßwerte");
        if (gemeinsam) EXPECT_EQ(zustand[24].second, "Globalstrahlungsmesser USB: warte auf Meßwerte");
        for (int k = 26; k <= 108; ++k) {
            EXPECT_EQ(zustand[k].first, us + Empfaengt) << k;
            EXPECT_EQ(zustand[k].second, GM + Empfaengt) << k;
        }
        for (int k = 26; k <= 109; ++k) EXPECT_EQ(f.Wind_frisch(k), vbTrue) << k;
        EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
        EXPECT_EQ(f.Label18.Caption(), "640 W/qm");
        f.Unload();
        ui::PurgeUnloaded();
    }
    SetIni("MUCOM", "2");
    SetIni("MGCOM", "1");
}

// Readings come, and lines that cannot be read among them (not a number, beyond every
// double, an overlong line): the status says both while they come, and "receiving"
// alone once they have stopped for about 2 s.
TEST_F(MessInstrumente, UnreadableLinesAmongReadingsAreTold) {
    frm_mess_01& f = F();
    Hoehe();
    const std::vector<std::string> gm33_unlesbar{"nan", "1e308", std::string(400, '9')};
    const std::vector<std::string> anemometer_unlesbar{Nmea("WIMWV,090.0,R,nan,M,A"), Nmea("WIMTA,1e308,C"),
                                                       std::string(400, '9')};
    std::map<int, std::pair<std::string, std::string>> zustand;
    std::map<int, int32_t> farbe;
    VorJederProbe([&](int k) {
        zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
        farbe[k - 1] = f.Label_Status_GM33.ForeColor();
        if (k == 1) {
            anemometer.Send("\r\n");
            gm33.Send("\r\n");
        }
        anemometer.SendLine(Nmea("WIMWV,090.0,R,3.0,M,A"));
        gm33.SendLine("500");
        if (k > 60) return;  // from 61 on only readings
        anemometer.SendLine(anemometer_unlesbar[k % 3]);
        gm33.SendLine(gm33_unlesbar[k % 3]);
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    for (int k = 1; k <= 60; ++k) {
        EXPECT_EQ(zustand[k].first, US + Teils) << k;
        EXPECT_EQ(zustand[k].second, GM + Teils) << k;
        EXPECT_EQ(farbe[k], Gelb) << k;
    }
    EXPECT_EQ(zustand[63].second, GM + Teils);
    for (int k = 64; k <= 108; ++k) {
        EXPECT_EQ(zustand[k].first, US + Empfaengt) << k;
        EXPECT_EQ(zustand[k].second, GM + Empfaengt) << k;
        EXPECT_EQ(farbe[k], Gruen) << k;
    }
    EXPECT_EQ(f.Label16.Caption(), "3,0 m/s");
    EXPECT_EQ(f.Label18.Caption(), "500 W/qm");
}

// Data that never ends a line (a line end the window does not know, or bytes at a wrong
// baud rate) is something that cannot be read, not nothing.
TEST_F(MessInstrumente, DataWithoutLineEndsIsToldAsUnreadable) {
    struct Fall {
        const char* was;
        std::string anemometer, gm33;  // sent before each sample
    };
    std::string falsche_Baudrate;
    for (int b = 0x80; b < 0xA0; ++b) falsche_Baudrate += static_cast<char>(b);
    const Fall faelle[] = {
        {"a line end of another kind", Nmea("WIMWV,090.0,R,3.0,M,A") + ";", "500;"},
        {"a wrong baud rate", falsche_Baudrate, falsche_Baudrate.substr(0, 8)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frm_mess_01& f = F();
        Hoehe();
        std::map<int, std::pair<std::string, std::string>> zustand;
        VorJederProbe([&](int k) {
            zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
            anemometer.Send(fall.anemometer);
            gm33.Send(fall.gm33);
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        for (int k = 4; k <= 109; ++k) {
            EXPECT_EQ(zustand[k].first, US + Unlesbar_bisher) << k;
            EXPECT_EQ(zustand[k].second, GM + Unlesbar_bisher) << k;
        }
        f.Unload();
        ui::PurgeUnloaded();
    }
}

// What each status follows: a reading outside the range is no silence (silence is told
// about 2 s after the last line of any kind); on a port of its own, lines that would be
// the other instrument's on a shared one are lines that cannot be read; on a shared port
// the radiation meter starts each cycle afresh like the anemometer; and the current
// values show wind direction, speed and air temperature each in its own label.
TEST_F(MessInstrumente, EachStatusFollowsItsOwnInstrument) {
    frm_mess_01& f = F();
    Hoehe();
    std::map<int, std::pair<std::string, std::string>> zustand;
    std::map<int, std::vector<std::string>> aktuell;
    VorJederProbe([&](int k) {
        zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
        aktuell[k - 1] = {f.Label5.Caption(), f.Label3.Caption(), f.Label41.Caption()};
        if (k == 1) {
            anemometer.Send("\r\n");
            gm33.Send("\r\n");
        }
        if (k <= 10) gm33.SendLine("30000");
        if (k <= 50) {
            anemometer.SendLine("640");  // a radiation line on the anemometer's own port
            anemometer.SendLine(Nmea("WIMWV,123.0,R,4.5,M,A"));
            anemometer.SendLine(Nmea("WIMTA,7.5,C"));
        }
        if (k > 50 && k <= 60) anemometer.SendLine("640");
        if (k > 60 && k <= 70) gm33.SendLine(Nmea("WIMWV,123.0,R,4.5,M,A"));  // and the reverse
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    for (int k = 10; k <= 13; ++k) EXPECT_EQ(zustand[k].second, GM + Ausserhalb + "30000 W/qm") << k;
    EXPECT_EQ(zustand[14].second, GM + Keine_bisher);  // only values outside the range came
    for (int k = 2; k <= 50; ++k) EXPECT_EQ(zustand[k].first, US + Teils) << k;
    for (int k = 54; k <= 60; ++k) EXPECT_EQ(zustand[k].first, US + Unlesbar) << k;
    for (int k = 64; k <= 70; ++k) EXPECT_EQ(zustand[k].second, GM + Unlesbar_bisher) << k;  // no value of its own
    EXPECT_EQ(aktuell[50], (std::vector<std::string>{" 123°", "4,5 m /s", "7,5 °C"}));

    // Both on one port: a meter that sent impossible values in the last cycle ...
    SetIni("MUCOM", "1");
    SetIni("MGCOM", "1");
    f.Unload();
    ui::PurgeUnloaded();
    frm_mess_01& g = F();
    Hoehe();
    VorJederProbe([&](int k) {
        if (k == 1) gm33.Send("\r\n");
        gm33.SendLine("30000");
    });
    g.Command1.UserClick();
    EXPECT_EQ(g.Label_Status_GM33.Caption(), "Globalstrahlungsmesser USB: " + Ausserhalb + "30000 W/qm");
    // ... is told as receiving in this one.
    zustand.clear();
    VorJederProbe([&](int k) {
        zustand[k - 1] = {g.Label_Status_Anemometer.Caption(), g.Label_Status_GM33.Caption()};
        gm33.SendLine("640");
    });
    g.Command6.UserClick();
    g.Command1.UserClick();
    for (int k = 3; k <= 108; ++k) EXPECT_EQ(zustand[k].second, "Globalstrahlungsmesser USB: " + Empfaengt) << k;
    SetIni("MUCOM", "2");
}
