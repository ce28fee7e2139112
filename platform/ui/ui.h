#pragma once
// The control model in one include.
//
// A window is a class derived from ui::Form: its controls are members, its design is a
// layout table applied in the constructor, its handlers are connected after that:
//
//   class frm_printer_select : public ui::Form {
//   public:
//       ui::ComboBox cboPrinter{this, "cboPrinter"};
//       ui::CommandButton cmdOK{this, "cmdOK"};
//       ui::Array<ui::Label> Label1{this, "Label1"};
//       frm_printer_select() : Form("frm_printer_select") {
//           ApplyLayout(kFormSpec, kLayout);              // design values, no events run
//           cmdOK.Click = [this] { cmdOK_Click(); };
//           Label1.Connect(&ui::Control::Click, [this](int Index) { Label1_Click(Index); });
//       }
//       void Form_Load() override { ... }
//   };
//
// ui::Default<frm_printer_select>() is the default instance (loaded on first use, fresh
// after Unload); .Show(ui::vbModal) runs it through the installed ui::ModalRunner
// (tests: ui::ScriptedModal). A view observes every form with ui::ObserveForms and each
// control with Control::Observe, and feeds the user's actions back through the
// User... methods (UserClick, UserKeyPress, UserSelect, UserSelectTab, UserClose, ...).
#include "platform/ui/array.h"
#include "platform/ui/clock.h"
#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/layout.h"
