#include "frame/dialog_placement.h"

#include "frame/mod01_program.h"
#include "frame/modul_h.h"
#include "platform/ui/form.h"

void Fenster_ueber_Fenster_zentrieren(ui::Form& fenster, const std::string& hauptfenster) {
    for (ui::Form* f : ui::Forms()) {
        if (f == &fenster || f->Name() != hauptfenster) continue;
        fenster.Move(f->Left() + (f->Width() - fenster.Width()) / 2, f->Top() + (f->Height() - fenster.Height()) / 2);
        return;
    }
    H_Form_zentrieren_vertikal(fenster);
    H_Form_zentrieren_horizontal(fenster);
}

void Dialog_platzieren(ui::Form& fenster, const std::string& hauptfenster) {
    if (Vollbildmodus == 2) {
        Fenster_ueber_Fenster_zentrieren(fenster, hauptfenster);
    } else {
        H_Form_zentrieren_vertikal(fenster);
        H_Form_zentrieren_horizontal(fenster);
    }
}
