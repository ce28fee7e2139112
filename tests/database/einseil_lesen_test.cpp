// Reading the conductor exchange record: every field type at its offset, the variable
// texts, and files that hold no complete record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../shortcircuit/einseil_datei.h"
#include "database/einseil_lesen.h"
#include "frame/mod01.h"
#include "platform/file/locked_update.h"
#include "platform/file/whole_file.h"
#include "support/as_user.h"
#include "support/device_file.h"
#include "support/stopped_save.h"
#include "support/temp_dir.h"

namespace {

TEST(EinseilLesen, DecodesTheFieldsAtTheirOffsets) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    d.text(0, "Al/St 265/35");
    d.text(50, "265/35");
    d.text(100, "DIN EN 50182 \xE4");  // Windows-1252 a-umlaut
    d.i16(150, 2001);
    d.i16(152, -2);
    d.f32(154, 2.0f);
    d.f32(162, 297.7f);
    d.text(186, "Bemerkung");
    d.f32(436, 0.1095f);
    d.f32(496, 680.0f);
    d.i16(504, 24);
    d.f32(506, 3.75f);
    d.i16(510, 2);
    d.f32(512, 265.0f);
    d.f64(516, 2703.0);
    d.f64(524, 897.0);
    d.f32(540, 28.264f);
    d.f64(544, 4.03);
    d.i16(556, 7);
    d.f64(598, 4.5);
    d.f32(606, 1.25f);
    d.bytes[610] = 0xAB;
    d.bytes[673] = 0xCD;
    d.i16(674, 3);
    d.text(676, "abc");
    d.i16(679, 0);
    d.i16(681, 2);
    d.text(683, "xy");
    const std::string pfad = tmp.file("einseil1.dat");
    d.schreiben(pfad);

    EinseilSatz s;
    ASSERT_TRUE(EinseilSatz_lesen(pfad, s));
    EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung1), "Al/St 265/35" + std::string(38, ' '));
    EXPECT_EQ(EinseilSatz_Text(s.Norm).substr(0, 15), "DIN EN 50182 \xC3\xA4");
    EXPECT_EQ(s.Normjahr, 2001);
    EXPECT_EQ(s.Normmonat, -2);
    EXPECT_EQ(s.conductor_type, 2.0f);
    EXPECT_EQ(s.Seilquerschnitt, 297.7f);
    EXPECT_EQ(EinseilSatz_Text(s.Anmerkung).substr(0, 9), "Bemerkung");
    EXPECT_EQ(s.DCR_20, 0.1095f);
    EXPECT_EQ(s.Dauerstrombelastbarkeit, 680.0f);
    EXPECT_EQ(s.DrahtzahlLeiter, 24);
    EXPECT_EQ(s.DrahtdurchmesserLeiter, 3.75f);
    EXPECT_EQ(s.DrahtlagenzahlLeiter, 2);
    EXPECT_EQ(s.Mantelquerschnitt, 265.0f);
    EXPECT_EQ(s.Dichte_Leiterwerkstoff1, 2703.0);
    EXPECT_EQ(s.c_leiter20, 897.0);
    EXPECT_EQ(s.DC_Resist_Leiter, 28.264f);
    EXPECT_EQ(s.T_Koeff_DC_Resist_Leiter_linear, 4.03);
    EXPECT_EQ(s.DrahtzahlTraeger, 7);
    EXPECT_EQ(s.T_Koeff_DC_Resist_traeger_linear, 4.5);
    EXPECT_EQ(s.T_Koeff_DC_Resist_traeger_quadrat, 1.25f);
    EXPECT_EQ(s.Unbenutzt_52_67[0][0], 0xAB);
    EXPECT_EQ(s.Unbenutzt_52_67[15][3], 0xCD);
    EXPECT_EQ(s.Texte_68_77[0], "abc");
    EXPECT_EQ(s.Texte_68_77[1], "");
    EXPECT_EQ(s.Texte_68_77[2], "xy");
}

enum Art { I16, F32, F64 };
struct Feld {
    std::size_t offset;
    Art art;
    const char* name;
    double (*lesen)(const EinseilSatz&);
};
#define KYT_FELD(off, art, name) {off, art, #name, [](const EinseilSatz& s) { return static_cast<double>(s.name); }}
// Every number field of the record, in file order.
const Feld kFelder[] = {
    KYT_FELD(150, I16, Normjahr),
    KYT_FELD(152, I16, Normmonat),
    KYT_FELD(154, F32, conductor_type),
    KYT_FELD(158, F32, conductor_shape),
    KYT_FELD(162, F32, Seilquerschnitt),
    KYT_FELD(166, F32, Seildurchmesser),
    KYT_FELD(170, F32, Wandstaerke),
    KYT_FELD(174, F32, Unbenutzt_11_13[0]),
    KYT_FELD(178, F32, Unbenutzt_11_13[1]),
    KYT_FELD(182, F32, Unbenutzt_11_13[2]),
    KYT_FELD(436, F32, DCR_20),
    KYT_FELD(440, F32, GMR),
    KYT_FELD(444, F32, ACR_Frequenz_Qulim),
    KYT_FELD(448, F32, ACR1),
    KYT_FELD(452, F32, TACR1),
    KYT_FELD(456, F32, ACR2),
    KYT_FELD(460, F32, TACR2),
    KYT_FELD(464, F32, ACR3),
    KYT_FELD(468, F32, TACR3),
    KYT_FELD(472, F32, ACR4),
    KYT_FELD(476, F32, TACR4),
    KYT_FELD(480, F32, ACR5),
    KYT_FELD(484, F32, TACR5),
    KYT_FELD(488, F32, ACR6),
    KYT_FELD(492, F32, TACR6),
    KYT_FELD(496, F32, Dauerstrombelastbarkeit),
    KYT_FELD(500, F32, Seiltemperatur_max),
    KYT_FELD(504, I16, DrahtzahlLeiter),
    KYT_FELD(506, F32, DrahtdurchmesserLeiter),
    KYT_FELD(510, I16, DrahtlagenzahlLeiter),
    KYT_FELD(512, F32, Mantelquerschnitt),
    KYT_FELD(516, F64, Dichte_Leiterwerkstoff1),
    KYT_FELD(524, F64, c_leiter20),
    KYT_FELD(532, F64, beta_leiter20),
    KYT_FELD(540, F32, DC_Resist_Leiter),
    KYT_FELD(544, F64, T_Koeff_DC_Resist_Leiter_linear),
    KYT_FELD(552, F32, T_Koeff_DC_Resist_Leiter_quadrat),
    KYT_FELD(556, I16, DrahtzahlTraeger),
    KYT_FELD(558, F32, DrahtdurchmesserTraeger),
    KYT_FELD(562, F32, KerndurchmesserTraeger),
    KYT_FELD(566, F32, KernquerschnittTraeger),
    KYT_FELD(570, F64, Dichte_traegerwerkstoff1),
    KYT_FELD(578, F64, c_traeger20),
    KYT_FELD(586, F64, beta_traeger20),
    KYT_FELD(594, F32, DC_Resist_traeger),
    KYT_FELD(598, F64, T_Koeff_DC_Resist_traeger_linear),
    KYT_FELD(606, F32, T_Koeff_DC_Resist_traeger_quadrat),
};
#undef KYT_FELD

// Every number field of the record at its own offset, each with a value no other field
// holds: a field read from a neighbour's bytes, or two fields swapped, shows at once.
TEST(EinseilLesen, EveryNumberFieldAtItsOffset) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    const auto& felder = kFelder;
    // Field i holds -(i + 1) + 0.5 (whole for the Integers): exact in every type.
    auto wert = [](std::size_t i, Art art) { return -static_cast<double>(i + 1) + (art == I16 ? 0.0 : 0.5); };
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        const Feld& f = felder[i];
        if (f.art == I16) d.i16(f.offset, static_cast<int16_t>(wert(i, f.art)));
        else if (f.art == F32) d.f32(f.offset, static_cast<float>(wert(i, f.art)));
        else d.f64(f.offset, wert(i, f.art));
    }
    d.text(0, "\x80 Euro");  // Windows-1252 0x80 is the euro sign
    d.text(186, "Anmerkung");
    d.bytes[435] = 'Z';        // last character of the remark
    const std::string pfad = tmp.file("alle.dat");
    d.schreiben(pfad);

    EinseilSatz s;
    ASSERT_TRUE(EinseilSatz_lesen(pfad, s));
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        SCOPED_TRACE("offset " + std::to_string(felder[i].offset));
        EXPECT_EQ(felder[i].lesen(s), wert(i, felder[i].art));
    }
    EXPECT_EQ(EinseilSatz_Text(s.Bezeichnung1).substr(0, 8), "\xE2\x82\xAC Euro");
    const std::string anmerkung = EinseilSatz_Text(s.Anmerkung);
    EXPECT_EQ(anmerkung.substr(0, 9), "Anmerkung");
    EXPECT_EQ(anmerkung.back(), 'Z');
}

// Files that hold no complete record: nothing is read and the record stays as it was.
TEST(EinseilLesen, IncompleteMissingOrNonRegularFileReadsNothing) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    d.i16(150, 1999);
    d.schreiben(tmp.file("kurz.dat"), 713);
    d.schreiben(tmp.file("leer.dat"), 0);
    ASSERT_EQ(::mkfifo(tmp.file("fifo.dat").c_str(), 0600), 0);
    // A device of the test's own (a socket where the tests may make none), never the machine's.
    ASSERT_NE(testing_support::MakeDeviceOrSocket(tmp.file("geraet.dat"), true), std::filesystem::file_type::not_found);
    const struct {
        std::string pfad;
        EinseilBefund::Art art;
    } faelle[] = {
        {tmp.file("kurz.dat"), EinseilBefund::Zu_kurz},
        {tmp.file("leer.dat"), EinseilBefund::Zu_kurz},
        {tmp.file("fehlt.dat"), EinseilBefund::Nicht_lesbar},
        {tmp.path().string(), EinseilBefund::Nicht_lesbar},  // a folder
        {tmp.file("fifo.dat"), EinseilBefund::Nicht_lesbar},  // would block a plain open
        {tmp.file("geraet.dat"), EinseilBefund::Nicht_lesbar},  // a device may never run short
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EinseilSatz s;
        s.Normjahr = 42;
        EinseilBefund befund;
        befund.art = EinseilBefund::Gelesen;
        // A reader that blocked on the FIFO is released by a writer after a while, so
        // that a fault fails the test instead of hanging it.
        auto lesen = std::async(std::launch::async, [&] { return EinseilSatz_lesen(f.pfad, s, &befund); });
        if (lesen.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            const int fd = ::open(f.pfad.c_str(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << "reading blocked";
            if (fd >= 0) ::close(fd);
        }
        EXPECT_FALSE(lesen.get());
        EXPECT_EQ(befund.art, f.art);
        EXPECT_EQ(s.Normjahr, 42);
    }
}

// A variable text whose length runs past the record's end is a damaged record: it is
// refused and says which text did not fit; nothing beyond the record is read.
TEST(EinseilLesen, TextRunningPastTheRecordIsReported) {
    testing_support::TempDir tmp;
    const struct {
        const char* fall;
        std::vector<std::pair<std::size_t, int16_t>> laengen;  // offset, length
        int text;
    } faelle[] = {
        {"first text 500 long", {{674, 500}}, 1},
        {"first text one byte too long", {{674, 39}}, 1},
        {"negative length", {{674, -1}}, 1},
        {"third text after two that fit", {{674, 2}, {678, 3}, {683, 40}}, 3},
        // 30 characters leave no room for the lengths of texts 6 to 10
        {"lengths pushed past the end", {{674, 30}}, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EinseilDatei d;
        d.i16(150, 1999);
        for (const auto& [offset, laenge] : f.laengen) d.i16(offset, laenge);
        const std::string pfad = tmp.file("lang.dat");
        d.schreiben(pfad);
        EinseilSatz s;
        s.Normjahr = 42;
        EinseilBefund befund;
        EXPECT_FALSE(EinseilSatz_lesen(pfad, s, &befund));
        EXPECT_EQ(befund.art, EinseilBefund::Text_ueber_Satzende);
        EXPECT_EQ(befund.text, f.text);
        EXPECT_EQ(s.Normjahr, 42);

        const EinseilSatz roh = EinseilSatz_dekodieren(d.bytes.data(), &befund);
        EXPECT_EQ(befund.text, f.text);
        for (int i = f.text - 1; i < 10; ++i) EXPECT_EQ(roh.Texte_68_77[static_cast<std::size_t>(i)], "");
    }

    // The longest texts that fit: twenty characters in all, the last one ending the record.
    EinseilDatei d;
    std::size_t pos = 674;
    for (int i = 0; i < 10; ++i) {
        d.i16(pos, i == 9 ? 20 : 0);
        pos += 2;
    }
    d.text(pos, "12345678901234567890");
    ASSERT_EQ(pos + 20, 714u);
    d.schreiben(tmp.file("voll.dat"));
    EinseilSatz s;
    EinseilBefund befund;
    ASSERT_TRUE(EinseilSatz_lesen(tmp.file("voll.dat"), s, &befund));
    EXPECT_EQ(befund.art, EinseilBefund::Gelesen);
    EXPECT_EQ(s.Texte_68_77[9], "12345678901234567890");
}

// NaN and infinities in any number field are missing values: they read as 0, are
// named in the report, and the record is still taken; the conductor type alone keeps
// the value as stored, so that the import refuses it instead of taking the type 0.
TEST(EinseilLesen, NaNAndInfinityReadAsMissingValues) {
    testing_support::TempDir tmp;
    const double unendlich = std::numeric_limits<double>::infinity();
    const double werte[] = {std::numeric_limits<double>::quiet_NaN(), unendlich, -unendlich};
    for (const double wert : werte) {
        SCOPED_TRACE(wert);
        EinseilDatei d;
        std::vector<std::string> erwartet;
        for (const Feld& f : kFelder) {
            if (f.art == I16) continue;
            if (f.art == F32) d.f32(f.offset, static_cast<float>(wert));
            else d.f64(f.offset, wert);
            std::string name = f.name;
            erwartet.push_back(name.substr(0, name.find('[')));
        }
        d.schreiben(tmp.file("nan.dat"));
        EinseilSatz s;
        EinseilBefund befund;
        ASSERT_TRUE(EinseilSatz_lesen(tmp.file("nan.dat"), s, &befund));
        EXPECT_EQ(befund.art, EinseilBefund::Gelesen);
        EXPECT_EQ(befund.fehlende_Zahlen, erwartet);
        for (const Feld& f : kFelder) {
            SCOPED_TRACE(f.name);
            if (std::string(f.name) == "conductor_type")
                EXPECT_EQ(std::isnan(f.lesen(s)), std::isnan(wert)) << f.lesen(s);
            else
                EXPECT_EQ(f.lesen(s), 0.0);
        }
        if (!std::isnan(wert)) EXPECT_EQ(s.conductor_type, static_cast<float>(wert));
    }

    // A finite record reports nothing missing.
    EinseilDatei d;
    d.f32(540, 28.264f);
    d.schreiben(tmp.file("gut.dat"));
    EinseilSatz s;
    EinseilBefund befund;
    ASSERT_TRUE(EinseilSatz_lesen(tmp.file("gut.dat"), s, &befund));
    EXPECT_TRUE(befund.fehlende_Zahlen.empty());
    EXPECT_EQ(s.DC_Resist_Leiter, 28.264f);
}

TEST(EinseilLesen, GlobalRecordAndFileVariables) {
    testing_support::TempDir tmp;
    EinseilDatei d;
    d.i16(152, 7);
    Einseil1_dat = tmp.file("einseil1.dat");
    Einseil1 = EinseilSatz{};
    EinseilBefund befund;
    befund.art = EinseilBefund::Gelesen;
    EXPECT_FALSE(Einseil1_einlesen(&befund));
    EXPECT_EQ(befund.art, EinseilBefund::Nicht_lesbar);
    d.schreiben(Einseil1_dat);
    ASSERT_TRUE(Einseil1_einlesen());
    EXPECT_EQ(Einseil1.Normmonat, 7);
    EXPECT_EQ(Einseil1_Satzlaenge, 714);
    EXPECT_EQ(Einseil1_Satznummer, 1);
}

// The conductor-database program of another user writes the record in place (an
// administrator's data folder: root's folder 0755, the file 0666) and is stopped halfway.
class EinseilLesenBeimSpeichern : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "files of several users need the superuser";
        state = testing_support::InPlaceSavesIn(tmp.path().string(), writer);
        ASSERT_NE(state, "");
        EinseilDatei alt, neu;
        alt.i16(150, 1999);
        alt.i16(674, 3);
        alt.text(676, "alt");
        neu.i16(150, 2001);
        neu.i16(674, 3);
        neu.text(676, "neu");
        pfad = tmp.file("einseil1.dat");
        alt.schreiben(pfad);
        ASSERT_EQ(::chmod(pfad.c_str(), 0666), 0);
        neue_bytes.assign(neu.bytes.begin(), neu.bytes.end());
    }
    void TearDown() override {
        struct stat st;
        if (!pfad.empty() && ::stat(pfad.c_str(), &st) == 0) EXPECT_EQ(st.st_uid, 0u);  // written in place
    }
    // The save of the new record, stopped halfway.
    std::unique_ptr<testing_support::StoppedSave> Speichern() {
        return std::make_unique<testing_support::StoppedSave>(
            writer, state, [&] { return static_cast<bool>(whole_file::Write(pfad, neue_bytes)); });
    }

    const testing_support::Account writer{1001, 1001, {1001}}, reader{1002, 1002, {1002}};
    testing_support::TempDir tmp;
    std::string state, pfad, neue_bytes;
};

// The reader waits for the save and reads the new record whole, never the new first half with
// the old second half.
TEST_F(EinseilLesenBeimSpeichern, ARecordHalfSavedInPlaceIsReadOnceTheSaveIsDone) {
    const auto save = Speichern();
    ASSERT_TRUE(save->Stopped());
    const testing_support::StoppedRead r = testing_support::ReadAgainst(*save, reader, [&] {
        EinseilSatz s;
        if (!EinseilSatz_lesen(pfad, s)) return std::string("not read");
        return std::to_string(s.Normjahr) + " " + s.Texte_68_77[0];
    });
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.value, "2001 neu");
    EXPECT_TRUE(save->Release());
}

// A save that stays stopped past the reader's wait: the record is not read, as one another
// program is saving (not as a missing or damaged one), and the message says so in the
// language; nothing is taken over.
TEST_F(EinseilLesenBeimSpeichern, ARecordStoppedHalfSavedPastTheWaitIsToldAsBeingSaved) {
    const auto save = Speichern();
    ASSERT_TRUE(save->Stopped());
    EXPECT_TRUE(testing_support::RunAs(reader, [&] {
        // However long the wait, the save does not go on: a short one tests the same.
        whole_file::SetLockWaitForTest(std::chrono::milliseconds(200));
        EinseilSatz s;
        s.Normjahr = 1234;
        EinseilBefund befund;
        EXPECT_FALSE(EinseilSatz_lesen(pfad, s, &befund));
        EXPECT_EQ(befund.art, EinseilBefund::Belegt);
        EXPECT_EQ(s.Normjahr, 1234);
    }));
    std::string titel;
    EXPECT_EQ(EinseilSatz_belegt_Meldung(pfad, 1, titel),
              "Die Seildatei\r\n" + pfad +
                  "\r\nkann nicht gelesen werden: ein anderes Programm speichert die Datei gerade.\r\n"
                  "Es wurden keine Leiterdaten übernommen.\r\n");
    EXPECT_EQ(titel, "Seildatei nicht lesbar");
    EXPECT_EQ(EinseilSatz_belegt_Meldung(pfad, 2, titel),
              "The conductor file\r\n" + pfad +
                  "\r\ncannot be read: another program is saving the file.\r\nNo conductor data have been taken "
                  "over.\r\n");
    EXPECT_EQ(titel, "Conductor file cannot be read");
    EXPECT_TRUE(save->Release());
}

}  // namespace
