// The instruments' ports as the window meets them: a lock file the user may not read, a
// device plugged in after the cycle started, one device coming under both port names
// within the cycle, a port left in exclusive mode by a killed program, the reason a port
// could not be opened told in German, the current values of quantities not received yet,
// and the status lines fitted inside their frame. Simulated instruments on pseudo-terminals.
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "measurement/mess_zyklus.h"
#include "platform/draw/surface.h"
#include "platform/serial/port_lock.h"
#include "serial/other_program.h"
#include "support/as_user.h"
#include "support/utc_zone.h"

namespace {

using testing_support::OtherProgram;
using testing_support::SimulatedInstrument;

const std::string US = "Ultraschallanemometer COM 1: ";
const std::string GM = "Globalstrahlungsmesser USB: ";
const std::string Empfaengt = "empfängt Meßwerte";
const std::string Warte = "warte auf Meßwerte";
const std::string Fehlt = "nicht verfügbar (Gerät nicht vorhanden)";

std::string LockText(long pid) {
    char text[24];
    std::snprintf(text, sizeof text, "%10ld\n", pid);
    return text;
}

// A lock file another program wrote under umask 077, holding its live process id, that
// the user may not read: the port is that program's, however long the cycle tries it and
// whether or not the folder would let the user remove it. The status says the lock file
// is there and cannot be read; the tooltip names it, its owner and when it was written (a
// lock of days ago is likely one an ended program left) and who may remove it; it stays
// as it was.
TEST_F(MessInstrumente, APortWhoseLockFileTheUserCannotReadIsLeftToItsProgram) {
    const bool root = ::geteuid() == 0;
    const testing_support::Account user = testing_support::BoundUser();
    const testing_support::Account other{testing_support::kSecondUser.uid, testing_support::kSecondUser.gid,
                                         {testing_support::kSecondUser.gid, user.gid}};
    std::vector<testing_support::Account> makers{user};  // without the superuser: the user's own, closed to it
    if (root) makers = {testing_support::Account{0, 0, {0}}, other};
    struct Ordner {
        const char* was;
        mode_t mode;
    };
    const Ordner ordner[] = {{"the lock group's folder", 0775}, {"a sticky folder", 01777}};
    ::chmod(INI_Datei.c_str(), 0644);
    for (const std::string& geraet : {anemometer.path(), gm33.path()}) ::chown(geraet.c_str(), user.uid, user.gid);
    const std::string sperre = dir.file(serial::LockFileName(anemometer.path()));
    const std::string inhalt = LockText(::getpid());  // a live process of another user
    const testing_support::UtcZone utc;
    for (const Ordner& o : ordner) {
        SCOPED_TRACE(o.was);
        ASSERT_EQ(::chown(dir.path().c_str(), root ? 0 : user.uid, user.gid), 0);
        ASSERT_EQ(::chmod(dir.path().c_str(), o.mode), 0);
        for (const testing_support::Account& maker : makers) {
            SCOPED_TRACE(maker.uid);
            ASSERT_TRUE(testing_support::RunAs(maker, [&] {
                const mode_t mask = ::umask(077);
                testing_support::WriteFile(sperre, inhalt);
                ::umask(mask);
                if (!root) ::chmod(sperre.c_str(), 0);
                // Written 2024-03-05 06:07:08 UTC.
                const timeval geschrieben[2] = {{1709618828, 0}, {1709618828, 0}};
                ASSERT_EQ(::utimes(sperre.c_str(), geschrieben), 0);
            }));
            std::string besitzer = std::to_string(maker.uid);  // an account without a name
            if (maker.uid == 0) besitzer = "root";
            else if (const passwd* pw = ::getpwuid(maker.uid)) besitzer = pw->pw_name;
            struct stat vorher{};
            ASSERT_EQ(::stat(sperre.c_str(), &vorher), 0);
            frm_mess_01& f = F();
            Hoehe();
            EXPECT_TRUE(testing_support::RunAs(user, [&] {
                std::map<int, std::pair<std::string, std::string>> zustand;  // caption, tooltip
                VorJederProbe([&](int k) {
                    zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_Anemometer.ToolTipText()};
                    if (k == 1) gm33.Send("\r\n");
                    anemometer.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
                    gm33.SendLine("640");
                });
                f.Command1.UserClick();
                ASSERT_EQ(f.Messwert_Anzahl, 109);
                // Tried every 3 s and refused each time (the lock is a minute old at the end).
                for (int k = 1; k <= 109; ++k) {
                    SCOPED_TRACE(k);
                    EXPECT_EQ(zustand[k].first,
                              US + "von einem anderen Programm belegt (Sperrdatei vorhanden, nicht lesbar)");
                    EXPECT_EQ(zustand[k].second, anemometer.path() + " - in use by another program (lock file " +
                                                     sperre + ", cannot be read; owner " + besitzer +
                                                     ", written 2024-03-05 06:07:08; if its program has ended, "
                                                     "its owner or the administrator may remove it)");
                }
                for (int k = 1; k <= 109; ++k) EXPECT_EQ(f.Wind_frisch(k), vbFalse) << k;
                EXPECT_EQ(f.Label16.Caption(), "-");
                EXPECT_EQ(f.Label18.Caption(), "640 W/qm");  // the other instrument works on
            }));
            struct stat nachher{};
            ASSERT_EQ(::stat(sperre.c_str(), &nachher), 0) << "the lock file was removed";
            EXPECT_EQ(nachher.st_ino, vorher.st_ino);
            EXPECT_EQ(nachher.st_uid, maker.uid);
            EXPECT_EQ(nachher.st_mode, vorher.st_mode);
            if (root) EXPECT_EQ(testing_support::ReadFile(sperre), inhalt);
            ::unlink(sperre.c_str());
            f.Unload();
            ui::PurgeUnloaded();
        }
    }
    ::chmod(dir.path().c_str(), 0700);
}

// An instrument whose device is not there when the cycle starts (an adapter plugged in a
// few seconds late) is tried every 3 s like one that hung up, and its readings count from
// then on; on a port both instruments share, for both.
TEST_F(MessInstrumente, AnInstrumentPluggedInAfterTheStartIsRead) {
    for (const bool gemeinsam : {false, true}) {
        SCOPED_TRACE(gemeinsam);
        const std::string us_name = dir.file(gemeinsam ? "spaet-beide" : "spaet-us");
        const std::string gm_name = dir.file(gemeinsam ? "spaet-beide" : "spaet-gm");
        ::setenv("KYT_PORT_COM1", us_name.c_str(), 1);
        ::setenv("KYT_PORT_USB", gm_name.c_str(), 1);
        if (gemeinsam) {
            SetIni("MUCOM", "1");
            SetIni("MGCOM", "1");
        }
        testing_support::SimulatedInstrument& us_geraet = gemeinsam ? gm33 : anemometer;
        const std::string us = std::string("Ultraschallanemometer ") + (gemeinsam ? "USB" : "COM 1") + ": ";
        frm_mess_01& f = F();
        Hoehe();
        std::map<int, std::pair<std::string, std::string>> zustand;
        VorJederProbe([&](int k) {
            zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
            if (k == 10) std::filesystem::create_symlink(us_geraet.path(), us_name);
            if (k == 20 && !gemeinsam) std::filesystem::create_symlink(gm33.path(), gm_name);
            us_geraet.SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
            gm33.SendLine("640");
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        const std::string fehlt = "nicht verfügbar (Gerät nicht vorhanden)";
        // Tried at the samples 6, 12, 18, 24 (every 3 s from the start) until it opens;
        // its first line may be cut, the next one is read.
        for (int k = 1; k < 12; ++k) EXPECT_EQ(zustand[k].first, us + fehlt) << k;
        EXPECT_EQ(zustand[12].first, us + Warte);
        for (int k = 14; k <= 108; ++k) EXPECT_EQ(zustand[k].first, us + Empfaengt) << k;
        for (int k = 1; k <= 109; ++k) EXPECT_EQ(f.Wind_frisch(k), k >= 14 ? vbTrue : vbFalse) << k;
        // On the shared port the cut line is the anemometer's, sent first: the radiation
        // meter's line after it is read.
        const int gm_ab = gemeinsam ? 13 : 26;
        if (gemeinsam) {
            EXPECT_EQ(zustand[11].second, "Globalstrahlungsmesser USB: " + fehlt);
            EXPECT_EQ(zustand[12].second, "Globalstrahlungsmesser USB: " + Warte);
        } else {
            for (int k = 1; k < 24; ++k) EXPECT_EQ(zustand[k].second, GM + fehlt) << k;
            EXPECT_EQ(zustand[24].second, GM + Warte);
        }
        for (int k = gm_ab; k <= 108; ++k) EXPECT_EQ(zustand[k].second, GM + Empfaengt) << k;
        for (int k = 1; k <= 109; ++k) EXPECT_EQ(f.Globalstrahlung_frisch(k), k >= gm_ab ? vbTrue : vbFalse) << k;
        EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
        EXPECT_EQ(f.Label18.Caption(), "640 W/qm");
        f.Unload();
        ui::PurgeUnloaded();
        std::filesystem::remove(us_name);
        std::filesystem::remove(gm_name);
    }
    SetIni("MUCOM", "2");
    SetIni("MGCOM", "1");
}

// One device that comes within the cycle under the second instrument's port name as well
// (two names of it: links, as the system makes for an adapter) is the port both share, as
// when the names led to it at the start: read once for both, never held against the
// window itself. Whichever name came first, or both at once to a device plugged in late.
TEST_F(MessInstrumente, ADeviceThatComesUnderBothPortNamesWithinTheCycleIsTheirOnePort) {
    struct Fall {
        const char* was;
        bool us_spaet, gm_spaet;  // the name comes at sample 10 (else it leads to its device from the start)
        int geraet;               // the device both names lead to: 1 the anemometer's, 2 the meter's, 3 a late one
        // The statuses after the samples 11 to 15: F not there, W waiting, T readings and
        // unreadable lines (the other instrument's, while the port was one instrument's own),
        // E receiving; receiving from then on.
        const char* us;
        const char* gm;
        int wind_ab, strahlung_ab;  // from sample 12 on, the first sample with a fresh reading
    };
    const Fall faelle[] = {
        {"the radiation meter's name comes to the anemometer's device", false, true, 1, "TTTTE", "FEEEE", 12, 12},
        // The meter's own opening gives way to the shared one: sample 12 reads nothing.
        {"the anemometer's name comes to the radiation meter's device", true, false, 2, "FWWEE", "TWEEE", 14, 13},
        {"both names come to a device plugged in late", true, true, 3, "FWWEE", "FWEEE", 14, 13},
    };
    const std::map<char, std::string> zustaende{
        {'F', Fehlt}, {'W', Warte}, {'T', "empfängt Meßwerte, dazwischen unlesbare Zeilen"}, {'E', Empfaengt}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::string us_name = dir.file("us-link"), gm_name = dir.file("gm-link");
        ::setenv("KYT_PORT_COM1", fall.us_spaet ? us_name.c_str() : anemometer.path().c_str(), 1);
        ::setenv("KYT_PORT_USB", fall.gm_spaet ? gm_name.c_str() : gm33.path().c_str(), 1);
        std::unique_ptr<SimulatedInstrument> spaet;
        auto geraet = [&]() -> SimulatedInstrument& {
            return fall.geraet == 1 ? anemometer : fall.geraet == 2 ? gm33 : *spaet;
        };
        frm_mess_01& f = F();
        Hoehe();
        std::map<int, std::pair<std::string, std::string>> zustand;
        VorJederProbe([&](int k) {
            zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_GM33.Caption()};
            if (k == 10) {
                if (fall.geraet == 3) spaet = std::make_unique<SimulatedInstrument>();
                if (fall.us_spaet) std::filesystem::create_symlink(geraet().path(), us_name);
                if (fall.gm_spaet) std::filesystem::create_symlink(geraet().path(), gm_name);
            }
            if (fall.geraet == 3 && !spaet) return;
            geraet().SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
            geraet().SendLine("640");
        });
        f.Command1.UserClick();
        ASSERT_EQ(f.Messwert_Anzahl, 109);
        // Never held against the window itself.
        for (int k = 1; k <= 108; ++k) {
            EXPECT_EQ(zustand[k].first.find("belegt"), std::string::npos) << k << ": " << zustand[k].first;
            EXPECT_EQ(zustand[k].second.find("belegt"), std::string::npos) << k << ": " << zustand[k].second;
        }
        // Tried at sample 12 (every 3 s from the start): one port from then on.
        for (int k = 11; k <= 108; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(zustand[k].first, US + zustaende.at(k <= 15 ? fall.us[k - 11] : 'E'));
            EXPECT_EQ(zustand[k].second, GM + zustaende.at(k <= 15 ? fall.gm[k - 11] : 'E'));
        }
        for (int k = 12; k <= 109; ++k) {
            EXPECT_EQ(f.Wind_frisch(k), k >= fall.wind_ab ? vbTrue : vbFalse) << k;
            EXPECT_EQ(f.Globalstrahlung_frisch(k), k >= fall.strahlung_ab ? vbTrue : vbFalse) << k;
        }
        EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
        EXPECT_EQ(f.Label18.Caption(), "640 W/qm");
        f.Unload();
        ui::PurgeUnloaded();
        std::filesystem::remove(us_name);
        std::filesystem::remove(gm_name);
    }
}

// A program killed while it held the anemometer's port in exclusive mode left that mode
// with a terminal that outlives it, and no program has the port open: the status says the
// port is held exclusively, no program was found, and reconnecting the device frees it;
// the port is tried on. Reconnected (its name then leads to the device plugged in anew),
// it is read. As every user: the superuser's opening passes the exclusive mode, others'
// are refused.
TEST_F(MessInstrumente, AnExclusiveModeNoProgramHoldsIsToldUntilTheDeviceIsReconnected) {
    const std::string name = dir.file("anemometer");  // as the system names an adapter by a link
    ::setenv("KYT_PORT_COM1", name.c_str(), 1);
    ::chmod(INI_Datei.c_str(), 0644);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string exklusiv =
        "exklusiv belegt, kein Programm gefunden; Gerät neu anschließen gibt die Schnittstelle frei";
    for (const testing_support::Account& user : testing_support::TestUsers()) {
        SCOPED_TRACE(user.uid);
        ::chown(gm33.path().c_str(), user.uid, user.gid);
        frm_mess_01& f = F();
        Hoehe();
        EXPECT_TRUE(testing_support::RunAs(user, [&] {
            SimulatedInstrument alt;
            OtherProgram(alt.path(), OtherProgram::kExclusive | OtherProgram::kLockFile,
                         dir.file(serial::LockFileName(alt.path())))
                .Kill();
            std::filesystem::create_symlink(alt.path(), name);
            std::unique_ptr<SimulatedInstrument> neu;
            std::map<int, std::pair<std::string, std::string>> zustand;  // caption, tooltip
            VorJederProbe([&](int k) {
                zustand[k - 1] = {f.Label_Status_Anemometer.Caption(), f.Label_Status_Anemometer.ToolTipText()};
                if (k == 20) {  // reconnected
                    neu = std::make_unique<SimulatedInstrument>();
                    std::filesystem::remove(name);
                    std::filesystem::create_symlink(neu->path(), name);
                }
                if (neu) neu->SendLine(Nmea("WIMWV,270.0,R,2.0,M,A"));
                gm33.SendLine("640");
            });
            f.Command1.UserClick();
            ASSERT_EQ(f.Messwert_Anzahl, 109);
            // Tried at the samples 6, 12, 18 in vain, at 24 it opens.
            for (int k = 1; k < 24; ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(zustand[k].first, US + exklusiv);
                EXPECT_EQ(zustand[k].second, name + " - held in exclusive mode, but no program was found that has it "
                                                    "open: reconnecting the device frees it");
            }
            EXPECT_EQ(zustand[24].first, US + Warte);
            for (int k = 26; k <= 108; ++k) EXPECT_EQ(zustand[k].first, US + Empfaengt) << k;
            for (int k = 1; k <= 109; ++k) EXPECT_EQ(f.Wind_frisch(k), k >= 26 ? vbTrue : vbFalse) << k;
            EXPECT_EQ(f.Label16.Caption(), "2,0 m/s");
            EXPECT_EQ(f.Label18.Caption(), "640 W/qm");  // the other instrument works on
            // The old terminal's exclusive mode is left as it is.
            int exklusiv_modus = 0;
            EXPECT_EQ(::ioctl(alt.slave(), TIOCGEXCL, &exklusiv_modus), 0);
            EXPECT_EQ(exklusiv_modus, 1);
            std::filesystem::remove(name);
        }));
        f.Unload();
        ui::PurgeUnloaded();
    }
    ::chmod(dir.path().c_str(), 0700);
}

// The current values show "-" for a quantity not received yet in the cycle, each label on
// its own: the air temperature alone is no calm, the wind alone no 0 °C.
TEST_F(MessInstrumente, ACurrentValueNotReceivedYetShowsItsDash) {
    struct Fall {
        const char* was;
        int wind_ab, temperatur_ab;  // the first sample each is sent before (0: never)
    };
    const std::vector<std::string> Striche{" -°", "-,- m /s", "-,- °C"};
    const std::vector<std::string> Werte{" 123°", "4,5 m /s", "7,5 °C"};
    const Fall faelle[] = {
        {"the air temperature alone", 0, 1},
        {"the wind alone", 1, 0},
        {"the air temperature first, the wind from sample 50", 50, 1},
        {"the wind first, the air temperature from sample 50", 1, 50},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        frm_mess_01& f = F();
        Hoehe();
        std::map<int, std::vector<std::string>> aktuell;
        VorJederProbe([&](int k) {
            aktuell[k - 1] = {f.Label5.Caption(), f.Label3.Caption(), f.Label41.Caption()};
            if (k == 1) anemometer.Send("\r\n");
            if (fall.wind_ab && k >= fall.wind_ab) anemometer.SendLine(Nmea("WIMWV,123.0,R,4.5,M,A"));
            if (fall.temperatur_ab && k >= fall.temperatur_ab) anemometer.SendLine(Nmea("WIMTA,7.5,C"));
        });
        for (int zyklus = 1; zyklus <= 2; ++zyklus) {  // each cycle starts without values
            SCOPED_TRACE(zyklus);
            aktuell.clear();
            f.Command6.UserClick();
            f.Command1.UserClick();
            ASSERT_EQ(f.Messwert_Anzahl, 109);
            aktuell[109] = {f.Label5.Caption(), f.Label3.Caption(), f.Label41.Caption()};
            for (int k = 1; k <= 109; ++k) {
                SCOPED_TRACE(k);
                const bool wind = fall.wind_ab && k >= fall.wind_ab;
                const bool temperatur = fall.temperatur_ab && k >= fall.temperatur_ab;
                EXPECT_EQ(aktuell[k], (std::vector<std::string>{wind ? Werte[0] : Striche[0],
                                                                wind ? Werte[1] : Striche[1],
                                                                temperatur ? Werte[2] : Striche[2]}));
            }
        }
        f.Unload();
        ui::PurgeUnloaded();
    }
}

// Why a port could not be opened, in German: every row of the window's table (pinned by
// this test's own), a number it does not list, and the status of the failures a user can
// meet. The tooltip keeps the system's own words.
TEST_F(MessInstrumente, TheReasonAPortCannotBeOpenedIsToldInGerman) {
    const std::map<int, std::string> deutsch{
        {ENOENT, "Gerät nicht vorhanden"},
        {ENODEV, "kein Gerät"},
        {ENXIO, "Gerät nicht angeschlossen"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "nicht erlaubt"},
        {EBUSY, "Gerät belegt"},
        {EIO, "Ein-/Ausgabefehler"},
        {ENOTTY, "keine serielle Schnittstelle"},
        {ENOSYS, "keine serielle Schnittstelle"},
        {EINVAL, "Einstellungen nicht möglich"},
        {ENOTDIR, "ungültiger Pfad"},
        {ELOOP, "zu viele Verknüpfungen"},
        {ENAMETOOLONG, "Name zu lang"},
        {EMFILE, "zu viele offene Dateien"},
        {ENFILE, "zu viele offene Dateien im System"},
        {ENOMEM, "zu wenig Speicher"},
        {EAGAIN, "vorübergehend nicht verfügbar"},
        {EINTR, "unterbrochen"},
    };
    EXPECT_EQ(frm_mess_01::Systemgruende.size(), deutsch.size());
    for (const frm_mess_01::Systemgrund& g : frm_mess_01::Systemgruende) {
        SCOPED_TRACE(g.fehler);
        ASSERT_TRUE(deutsch.count(g.fehler));
        EXPECT_EQ(frm_mess_01::Systemgrund_Text(g.fehler), deutsch.at(g.fehler));
    }
    for (const auto& [fehler, text] : deutsch) EXPECT_EQ(frm_mess_01::Systemgrund_Text(fehler), text) << fehler;
    EXPECT_EQ(frm_mess_01::Systemgrund_Text(ENOSPC), "Systemfehler " + std::to_string(ENOSPC));
    EXPECT_EQ(frm_mess_01::Systemgrund_Text(0), "Systemfehler 0");

    struct Fall {
        const char* was;
        std::string geraet;
        const char* grund;
        std::string system;  // the tooltip's reason
        int abfrage = 0;     // the error the device answers the terminal query with (0: its own)
    };
    // A device whose driver knows no terminal query (ENOSYS, as the loop devices' control device answers).
    SimulatedInstrument ohne_abfrage;
    ::chown(ohne_abfrage.path().c_str(), testing_support::BoundUser().uid, testing_support::BoundUser().gid);
    testing_support::WriteFile(dir.file("plain"), "523\n");
    std::filesystem::create_symlink(dir.file("loop"), dir.file("loop"));
    ::chmod(anemometer.path().c_str(), 0600);
    ::chown(anemometer.path().c_str(), ::geteuid() == 0 ? 0 : ::geteuid(), 0);
    if (::geteuid() != 0) ::chmod(anemometer.path().c_str(), 0);
    ::chmod(INI_Datei.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0755);
    const Fall faelle[] = {
        {"no device file", dir.file("no-device"), "Gerät nicht vorhanden", "open: No such file or directory"},
        {"a plain file", dir.file("plain"), "keine serielle Schnittstelle",
         "not a serial device: Inappropriate ioctl for device"},
        {"a path through a file", dir.file("plain") + "/ttyS0", "ungültiger Pfad", "open: Not a directory"},
        {"a link to itself", dir.file("loop"), "zu viele Verknüpfungen", "open: Too many levels of symbolic links"},
        {"a device the user may not open", anemometer.path(), "keine Berechtigung", "open: Permission denied"},
        {"a device without a terminal query", ohne_abfrage.path(), "keine serielle Schnittstelle",
         "not a serial device: Function not implemented", ENOSYS},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ::setenv("KYT_PORT_COM1", fall.geraet.c_str(), 1);
        frm_mess_01& f = F();
        Hoehe();
        serial::SetTerminalQueryFailureForTest(fall.abfrage);
        EXPECT_TRUE(testing_support::RunAs(testing_support::BoundUser(), [&] {
            f.Command1.UserClick();
            EXPECT_EQ(f.Label_Status_Anemometer.Caption(), US + "nicht verfügbar (" + fall.grund + ")");
            EXPECT_EQ(f.Label_Status_Anemometer.ToolTipText(), fall.geraet + " - " + fall.system);
        }));
        serial::SetTerminalQueryFailureForTest(0);
        f.Unload();
        ui::PurgeUnloaded();
    }
}

// A reading of the radiation meter below zero by less than a watt is the night offset too:
// 0 W/m², shown and averaged, and no fault.
TEST_F(MessInstrumente, ANightReadingBelowOneWattIsNoRadiation) {
    frm_mess_01& f = F();
    Hoehe();
    const std::vector<const char*> werte{"-0.5", "-0.49", "-0.3", "-0.01", "-0.51", "-0.7", "-0.99"};
    std::map<int, std::pair<std::string, std::string>> anzeige;  // current value, status
    VorJederProbe([&](int k) {
        anzeige[k - 1] = {f.Label2.Caption(), f.Label_Status_GM33.Caption()};
        if (k == 1) gm33.Send("\r\n");
        gm33.SendLine(werte[(k - 1) % werte.size()]);
    });
    f.Command1.UserClick();
    ASSERT_EQ(f.Messwert_Anzahl, 109);
    for (int k = 1; k <= 108; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.Globalstrahlung_frisch(k), vbTrue);
        EXPECT_EQ(f.Globalstrahlung_Messwert(k), 0);
        EXPECT_EQ(anzeige[k].first, "0 W/qm");
        if (k >= 2) EXPECT_EQ(anzeige[k].second, GM + Empfaengt);
    }
    EXPECT_EQ(f.Label18.Caption(), "0 W/qm");
    EXPECT_EQ(Mess_Globalstrahlung_Mittel, 0);
}

// A status line is fitted inside its label's frame: a sunken frame and the room the view
// keeps inside it (4 pixels a side) take from the width the text may use.
TEST_F(MessFenster, AStatusLineFitsInsideASunkenFrame) {
    frm_mess_01& f = F();
    ui::Label& status = f.Label_Status_Anemometer;
    const draw::Font entwurf = status.Font();
    const double tpp = sys::Ui().TwipsPerPixelX();
    // The design size is shown as it is (whole pixels), so that it can be measured here as designed.
    ASSERT_DOUBLE_EQ(entwurf.size * 20 / tpp, std::round(entwurf.size * 20 / tpp));
    const double innen = status.Width() - 2 * 4 * tpp;
    // A text that fits the label's whole width but not the inside of a sunken frame.
    std::string text = "Ultraschallanemometer COM 1: ";
    while (draw::Measurer().Width(entwurf, text + "i") <= innen) text += "i";
    while (draw::Measurer().Width(entwurf, text) <= innen) text += ".";
    const double breite = draw::Measurer().Width(entwurf, text);
    ASSERT_GT(breite, innen);
    ASSERT_LE(breite, status.Width());

    status.SetBorderStyle(0);
    f.Status_zeigen(status, text);
    EXPECT_EQ(status.Caption(), text);
    EXPECT_EQ(status.Font(), entwurf);

    status.SetBorderStyle(1);
    f.Status_zeigen(status, text);
    EXPECT_EQ(status.Caption(), text);
    EXPECT_LT(status.Font().size, entwurf.size);
    EXPECT_LE(draw::Measurer().Width(status.Font(), text), innen);
    // Half a point larger would not fit (or it is the design size's next step down).
    draw::Font groesser = status.Font();
    groesser.size += 0.5;
    EXPECT_TRUE(groesser.size == entwurf.size || draw::Measurer().Width(groesser, text) > innen);
}

}  // namespace
