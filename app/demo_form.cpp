#include "app/demo_form.h"

#include <cmath>

namespace {

using ui::ControlSpec;
using ui::Kind;

ControlSpec C(Kind kind, std::string name, double left, double top, double width, double height,
              std::optional<std::string> caption = std::nullopt, std::string container = {}, int tab = -1) {
    ControlSpec s = ui::MakeSpec(kind, std::move(name), -1, std::move(container), left, top, width, height);
    s.caption = std::move(caption);
    s.tab = tab;
    return s;
}

std::vector<ControlSpec> Layout() {
    std::vector<ControlSpec> t;
    t.push_back(C(Kind::Menu, "mnuDatei", 0, 0, 0, 0, "&Datei"));
    t.push_back(C(Kind::Menu, "mnuNeu", 0, 0, 0, 0, "&Neu", "mnuDatei"));
    t.push_back(C(Kind::Menu, "mnuSep", 0, 0, 0, 0, "-", "mnuDatei"));
    t.push_back(C(Kind::Menu, "mnuEnde", 0, 0, 0, 0, "&Beenden", "mnuDatei"));
    t.push_back(C(Kind::Menu, "mnuAnsicht", 0, 0, 0, 0, "&Ansicht"));
    t.push_back(C(Kind::Menu, "mnuRaster", 0, 0, 0, 0, "&Raster", "mnuAnsicht"));
    t.back().value = 1;
    t.push_back(C(Kind::Menu, "mnuHilfe", 0, 0, 0, 0, "&?"));
    t.push_back(C(Kind::Menu, "mnuInfo", 0, 0, 0, 0, "&Info", "mnuHilfe"));

    t.push_back(C(Kind::Label, "Label1", 240, 240, 2400, 255, "Seildurchmesser [mm]:"));
    t.push_back(C(Kind::TextBox, "Text1", 2760, 200, 1200, 315, "28,1"));
    t.push_back(C(Kind::Label, "Label2", 240, 660, 2400, 255, "Umgebungstemperatur [°C]:"));
    t.push_back(C(Kind::TextBox, "Text2", 2760, 620, 1200, 315, "35"));
    t.push_back(C(Kind::CheckBox, "Check1", 240, 1080, 3720, 285, "Sonneneinstrahlung berücksichtigen"));
    t.back().value = 1;
    t.push_back(C(Kind::Label, "Label3", 240, 1500, 1200, 255, "Verfahren:"));
    t.push_back(C(Kind::ComboBox, "Combo1", 1440, 1460, 2520, 315));
    t.back().style = ui::vbComboDropdownList;
    t.back().items = {"CIGRE 207", "CIGRE 601", "IEEE 738"};

    t.push_back(C(Kind::Frame, "Frame1", 240, 1920, 3720, 1095, "Berechnung"));
    t.push_back(C(Kind::OptionButton, "Option1", 240, 300, 3240, 285, "&stationär", "Frame1"));
    t.back().index = 0;
    t.back().value = 1;
    t.push_back(C(Kind::OptionButton, "Option1", 240, 660, 3240, 285, "&transient", "Frame1"));
    t.back().index = 1;

    t.push_back(C(Kind::SSTab, "SSTab1", 4200, 200, 4560, 2815));
    t.back().items = {"Eingabe", "Ergebnis"};
    t.push_back(C(Kind::Label, "Label4", 240, 660, 2160, 255, "Windgeschwindigkeit [m/s]:", "SSTab1", 0));
    t.push_back(C(Kind::TextBox, "Text3", 2520, 620, 1200, 315, "0,6", "SSTab1", 0));
    t.push_back(C(Kind::Label, "Label5", 240, 1080, 2160, 255, "Windrichtung [°]:", "SSTab1", 0));
    t.push_back(C(Kind::HScrollBar, "HScroll1", 2520, 1080, 1800, 255, std::nullopt, "SSTab1", 0));
    t.back().max = 90;
    t.back().value = 45;
    t.back().largeChange = 10;
    t.push_back(C(Kind::ListBox, "List1", 240, 1500, 4080, 1095, std::nullopt, "SSTab1", 0));
    t.back().items = {"Leiter 1: 264-AL1/34-ST1A", "Leiter 2: 434-AL1/56-ST1A", "Leiter 3: 490-AL1/64-ST1A"};
    t.push_back(C(Kind::MSFlexGrid, "Grid1", 240, 600, 4080, 1935, std::nullopt, "SSTab1", 1));
    t.back().rows = 6;
    t.back().cols = 3;

    t.push_back(C(Kind::PictureBox, "Picture1", 240, 3180, 8520, 2535));
    t.push_back(C(Kind::Label, "lblStatus", 240, 5880, 5400, 255, ""));
    t.push_back(C(Kind::CommandButton, "Command1", 5880, 5820, 1335, 375, "&Berechnen"));
    t.back().isDefault = true;
    t.push_back(C(Kind::CommandButton, "Command2", 7425, 5820, 1335, 375, "&Schließen"));
    t.back().isCancel = true;
    return t;
}

}  // namespace

DemoForm::DemoForm() : ui::Form("DemoForm") {
    ui::FormSpec f;
    f.caption = "KYT - Testformular";
    f.captionEn = "KYT - test form";
    f.left = 1200;
    f.top = 1200;
    f.width = 9120;
    f.height = 6840;
    f.scaleWidth = 9000;
    f.scaleHeight = 6360;
    ApplyLayout(f, Layout());
    Get<ui::SSTab>("SSTab1").SetTabs(2);

    auto& status = Get<ui::Label>("lblStatus");
    Get<ui::TextBox>("Text1").KeyPress = [](int16_t& KeyAscii) {
        // Numbers only: digits, the decimal comma and backspace.
        if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == 8)) KeyAscii = 0;
    };
    Get<ui::TextBox>("Text1").Change = [this, &status] {
        status.SetCaption("Seildurchmesser: " + Get<ui::TextBox>("Text1").Text() + " mm");
    };
    Get<ui::CommandButton>("Command1").Click = [this] { DrawDiagram(); };
    Get<ui::CommandButton>("Command2").Click = [this] { Unload(); };
    Get<ui::Menu>("mnuEnde").Click = [this] { Unload(); };
    Get<ui::Menu>("mnuRaster").Click = [this] {
        auto& m = Get<ui::Menu>("mnuRaster");
        m.SetChecked(!m.Checked());
        DrawDiagram();
    };
    Get<ui::SSTab>("SSTab1").Click = [&status](int16_t PreviousTab) {
        status.SetCaption("Vorherige Registerkarte: " + std::to_string(PreviousTab));
    };
}

void DemoForm::Form_Load() {
    auto& g = Get<ui::MSFlexGrid>("Grid1");
    g.SetColWidth(0, 1500);
    g.SetColWidth(1, 1200);
    g.SetColWidth(2, 1200);
    g.SetTextMatrix(0, 0, "Wind [m/s]");
    g.SetTextMatrix(0, 1, "Strom [A]");
    g.SetTextMatrix(0, 2, "Temp. [°C]");
    const char* rows[][3] = {{"0,6", "645", "80,0"}, {"1,0", "742", "80,0"}, {"2,0", "921", "80,0"},
                             {"3,0", "1058", "80,0"}, {"4,0", "1170", "80,0"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) g.SetTextMatrix(r + 1, c, rows[r][c]);
    Get<ui::ComboBox>("Combo1").SetListIndex(1);
    DrawDiagram();
}

void DemoForm::Form_QueryUnload(int& Cancel, int UnloadMode) {}

void DemoForm::DrawDiagram() {
    auto& p = Get<ui::PictureBox>("Picture1");
    auto& s = p.Surface();
    p.Cls();
    s.BackColor = draw::vbWhite;
    const double w = p.Width() - 60, h = p.Height() - 60;
    const double x0 = 900, y0 = h - 450, x1 = w - 300, y1 = 240;
    s.ForeColor = draw::vbWhite;
    s.Line(0, 0, w, h, draw::vbWhite, draw::LineKind::BoxFill);
    if (Get<ui::Menu>("mnuRaster").Checked()) {
        s.DrawStyle = draw::vbDot;
        for (int i = 1; i <= 4; ++i) {
            const double y = y0 - (y0 - y1) * i / 4;
            s.Line(x0, y, x1, y, draw::RGB(160, 160, 160));
        }
        s.DrawStyle = draw::vbSolid;
    }
    s.Line(x0, y0, x1, y0, draw::vbBlack);
    s.Line(x0, y0, x0, y1, draw::vbBlack);
    s.DrawWidth = 2;
    double px = x0, py = y0;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 - (y0 - y1) * (1 - std::exp(-4 * t));
        if (i > 0) s.Line(px, py, x, y, draw::vbRed);
        px = x;
        py = y;
    }
    s.DrawWidth = 1;
    s.ForeColor = draw::vbBlack;
    s.FontName = "Arial";
    s.FontSize = 8.25;
    s.CurrentX = x0 + 120;
    s.CurrentY = y1 - 200;
    s.FontBold = true;
    s.Print("Leitertemperatur über der Zeit");
    s.FontBold = false;
    s.CurrentX = x1 - s.TextWidth("t [min]");
    s.CurrentY = y0 + 60;
    s.Print("t [min]");
    s.CurrentX = 120;
    s.CurrentY = y1;
    s.Print("T [°C]");
}
