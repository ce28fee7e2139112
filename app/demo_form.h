#pragma once
// A small window of the control model shown by the program until its main window
// exists: one control of each common kind, to see the view at work.
#include "platform/ui/ui.h"

class DemoForm : public ui::Form {
public:
    DemoForm();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // Draws the sample diagram into the picture box.
    void DrawDiagram();
};
