#pragma once
// The Excel batch window: starts the steady batch on a workbook the user chooses,
// shows its progress, aborts it, opens the workbook with the desktop's program and
// records the steady workbook layout.
//
// Files: layout and captions (frm_excel_IO_layout.cpp), handlers (frm_excel_IO.cpp),
// progress display and cell message (excel_meldungen.cpp).
#include <cstdint>
#include <vector>

#include "platform/ui/form.h"

class frm_excel_IO : public ui::Form {
public:
    ui::Label Label4{this, "Label4"};
    ui::Frame Frame2{this, "Frame2"};
    ui::OptionButton Option8{this, "Option8"};
    ui::OptionButton Option7{this, "Option7"};
    ui::Label Label3{this, "Label3"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Label Bezeichnung8{this, "Bezeichnung8"};
    ui::Label Bezeichnung7{this, "Bezeichnung7"};
    ui::Label Bezeichnung6{this, "Bezeichnung6"};
    ui::Label Bezeichnung4{this, "Bezeichnung4"};
    ui::Label Bezeichnung5{this, "Bezeichnung5"};
    ui::Line Linie5{this, "Linie5"};
    ui::Line Linie6{this, "Linie6"};
    ui::Label Label6{this, "Label6"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command6{this, "Command6"};
    ui::CommandButton Command4{this, "Command4"};
    ui::CommandButton Command5{this, "Command5"};

    frm_excel_IO();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Option7_Click();
    void Option8_Click();

    // True while a batch started by Command1 runs.
    bool Batch_laeuft() const { return batch_laeuft_; }

    // ---- design data (frm_excel_IO_layout.cpp) ----
    static const ui::FormSpec Entwurf;
    static const std::vector<ui::ControlSpec> Steuerelemente;
    // Title of Label4 by batch kind: [kind - 1][LangId - 1].
    static const char* const Titel_Berechnungsart[2][2];

private:
    void Beschriftung_setzen();
    // The controls a second start, a close or a layout change would disturb.
    void Bedienelemente_waehrend_Batch(bool batch);
    bool batch_laeuft_ = false;
};
