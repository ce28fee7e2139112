#pragma once
// A conductor (Al/St 240/40-like, 21.9 mm), a June noon at 50° N and a light wind
// across the line, written into the global calculation state for the Webs and Kirn
// procedures; messages go to a recorder.
#include <gtest/gtest.h>

#include "engines/steady/webs_module.h"
#include "frame/mod01.h"
#include "input/form1.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

class WebsKirnTest : public ::testing::Test {
protected:
    void SetUp() override {
        vb::SetDecimalSeparatorForTest('.');
        LangId = 2;
        Umgebungstemperatur = 35;
        Bodentemp = 30;
        Seildurchmesser = 21.9;
        Emissionsverhaeltnis = 0.5;
        Globalstrahlung = 900;
        Hoehe_ueber_NN = 300;
        Winkel_S_S = 0;
        geogr_Breite = 50;
        geo_laeng = 10;
        geo_laeng_zeit = 15;
        Tag = 21;
        Monat = 6;
        Stunden = 13;
        Minuten = 0;
        wzsz_merker = 1;
        DCR_20 = 0.1188;
        DC_Resist_Leiter = 28.264;
        T_Koeff_DC_Resist_Leiter_linear = 4.03;
        Netzfrequenz = 50;
        Formel_merker = 2;
        Windgeschwindigkeit = 0.6;
        Winkel_Wind_Leiter = 90;
        wi_v_wi_merker = -1;
        Erdbeschleunigung = 9.80665;
        Bodenart = 0.2;
        Bewoelkungsgrad = 0.5;
        Hoehendifferenz = 20;
        Feldlaenge = 300;
        Leitertemp = 80;
        Stromstaerke = "1000";
        Wind90_Antwort = 0;
        Grashof_Antwort = 0;
        Fehler_Modul.clear();
        Fehler_Prozedur.clear();
        Form1_Label95_Caption("");
        Form1_Label98_Caption("");
    }
    void TearDown() override { vb::SetDecimalSeparatorForTest(0); }

    sys::RecordingUi ui;
};
