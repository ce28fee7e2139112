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
#include "support/reference_cases.h"

class WebsKirnTest : public ::testing::Test {
protected:
    void SetUp() override {
        vb::SetDecimalSeparatorForTest('.');
        LangId = 2;
        WebsKirnReferenceConductor();
        Leitertemp = 80;
        Stromstaerke = "1000";
        Fehler_Modul.clear();
        Fehler_Prozedur.clear();
        Form1_Label95_Caption("");
        Form1_Label98_Caption("");
    }
    void TearDown() override { vb::SetDecimalSeparatorForTest(0); }

    sys::RecordingUi ui;
};
