#pragma once
// The transient diagram window over changes of state set directly in the global state:
// a recording message service, a point locale, German captions and print texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/transient/graph_scale.h"
#include "frame/mod01.h"
#include "platform/draw/recording_surface.h"
#include "platform/system/ui_service.h"
#include "platform/ui/form.h"
#include "platform/vb/vb.h"
#include "results/diagram_display_state.h"
#include "results/frm_graph_unsteady.h"

class TdiagramTest : public ::testing::Test {
protected:
    sys::RecordingUi ui;

    void SetUp() override {
        vb::SetDecimalSeparatorForTest('.');
        LangId = 1;
        LangId_print = 1;
        Anzahl_Teilleiter = 1;
        rechnung_cigre207_merker = 1;
        rechnung_TBB_merker = 0;
        rechnung_cigre601_merker = 0;
        Diagramm_Hintergrund_hell = vbFalse;
        Hilfslinien_Merker = vbFalse;
        Bezeichnung1 = "";
        Bezeichnung2 = "";
        Norm = "";
        Zustand16.clear();
        Zustand0_Strom = 600;
        Zustand0_Temp = 50;
        TS_Graph_Skala = {};
        TS_Graph_Skala_TB601 = {};
    }
    void TearDown() override {
        ui::ResetDefaults();
        vb::SetDecimalSeparatorForTest(0);
    }

    static void State(int16_t k, int16_t kind, double I, double T, int16_t min, int16_t sec) {
        Zustand16(k) = ChangeOfState{kind, I, T, min, sec, 0, 0};
    }
    // The window, loaded: its load runs the caption routine of the chosen method.
    static frm_graph_unsteady& F() { return ui::Default<frm_graph_unsteady>(); }

    static std::vector<std::string> Captions(const ui::Array<ui::Label>& labels) {
        std::vector<std::string> v;
        labels.ForEach([&](const ui::Label& l) { v.push_back(l.Caption()); });
        return v;
    }
};
