#pragma once
// Placing the small dialogs of the frame over the window they belong to.
#include <string>

namespace ui {
class Form;
}

// Centres the dialog over the loaded window of that name (form_main, Form1):
// Left := main.Left + (main.Width - Width) / 2, Top likewise, in twips, with
// ordinary division. A dialog opened while that window is not loaded (a dialog
// shown on its own) is centred on the screen instead, so that the window is never
// loaded only to place a dialog.
void Fenster_ueber_Fenster_zentrieren(ui::Form& fenster, const std::string& hauptfenster);

// Where a dialog opens at loading: over the window of that name in full-screen mode 2,
// centred on the screen in every other mode.
void Dialog_platzieren(ui::Form& fenster, const std::string& hauptfenster);
