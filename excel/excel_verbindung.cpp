#include "excel/excel_verbindung.h"

#include <optional>

#include "excel/excel_batch_stat.h"
#include "excel/excel_close.h"
#include "excel/excel_state.h"
#include "excel/excel_texte.h"
#include "excel/excel_zahlen.h"
#include "frame/error_protocol.h"
#include "frame/mod01.h"
#include "platform/system/ui_service.h"
#include "platform/vb/vb.h"

void Excel_start() {
    try {
        Excel_Anwendung = xlsx::Application::GetObject();
    } catch (const vb::VbError&) {
        try {
            Excel_Anwendung = xlsx::Application::CreateObject();
        } catch (const vb::VbError&) {
            Excel_Anwendung = {};
        }
    }
}

namespace {
std::optional<xlsx::OpenError> oeffnungsfehler;
}  // namespace

const xlsx::OpenError* Excel_Oeffnungsfehler() { return oeffnungsfehler ? &*oeffnungsfehler : nullptr; }

bool Excel_Arbeitsmappe_oeffnen(const std::string& pfad) {
    Excel_Arbeitsmappe = {};
    Excel_Arbeitsblatt = {};
    oeffnungsfehler.reset();
    if (Excel_Anwendung.IsNothing()) return false;
    try {
        try {
            Excel_Arbeitsmappe = Excel_Anwendung.Workbooks().Item(pfad);
        } catch (const vb::VbError&) {
            Excel_Arbeitsmappe = Excel_Anwendung.Workbooks().Open(pfad);
        }
    } catch (const xlsx::OpenError& e) {
        // Kept, so that the batch can name the file and its damage.
        Excel_Arbeitsmappe = {};
        oeffnungsfehler = e;
    } catch (const vb::VbError&) {
        Excel_Arbeitsmappe = {};
    }
    try {
        Excel_Anwendung.Visible(false);
    } catch (const vb::VbError&) {
    }
    return !Excel_Arbeitsmappe.IsNothing();
}

bool Excel_Arbeitsblatt_waehlen(const std::string& name) {
    Excel_Arbeitsblatt = {};
    if (Excel_Arbeitsmappe.IsNothing()) {
        sys::Ui().SetMousePointer(sys::vbArrow);
        return false;
    }
    try {
        Excel_Arbeitsblatt = Excel_Arbeitsmappe.Worksheets(name);
    } catch (const vb::VbError&) {
        Excel_Arbeitsblatt = {};
    }
    return !Excel_Arbeitsblatt.IsNothing();
}

xlsx::Value Excel_Schreibwert(const xlsx::Value& wert) {
    if (wert.IsText() && Excel_ist_Zahltext(wert.text())) return xlsx::Value(vb::CDbl(wert.text()));
    return wert;
}

void Excel_Zelle_schreiben(int32_t zeile, int32_t spalte, const xlsx::Value& wert) {
    if (Excel_Arbeitsblatt.IsNothing()) {
        sys::Ui().SetMousePointer(sys::vbArrow);
        return;
    }
    try {
        Excel_Arbeitsblatt.Cells(zeile, spalte).Value(Excel_Schreibwert(wert));
    } catch (const vb::VbError&) {
    }
}

xlsx::Value Excel_Zelle_lesen(int32_t zeile, int32_t spalte) {
    if (Excel_Arbeitsblatt.IsNothing()) throw vb::VbError(vb::errObjectNotSet);
    return Excel_Arbeitsblatt.Cells(zeile, spalte).Value();
}

std::string Excel_Zelltext(const xlsx::Value& wert) {
    switch (wert.kind()) {
        case xlsx::Value::Kind::Empty: return {};
        case xlsx::Value::Kind::Number: return vb::CStr(wert.number());
        case xlsx::Value::Kind::Boolean: return vb::CStr(wert.boolean());
        case xlsx::Value::Kind::Text:
        case xlsx::Value::Kind::Error: return wert.text();
    }
    return {};
}

namespace {
bool zuletzt_ungespeichert = false;
}  // namespace

bool Excel_zuletzt_ungespeichert() { return zuletzt_ungespeichert; }

bool Excel_close() {
    if (Excel_Arbeitsmappe.IsNothing()) {
        // Nothing open (or closed already): the unset object passes the central error
        // protocol silently, and the application is left as it is.
        Fehlerbehandlung(vb::VbError(vb::errObjectNotSet), "MODUL02EXCEL", "Excel_close");
        return true;
    }
    bool gespeichert = true;
    {
        xlsx::Workbook mappe = Excel_Arbeitsmappe;
        // Released first: a close that fails is not tried again by a later call.
        Excel_Arbeitsmappe = {};
        Excel_Arbeitsblatt = {};
        try {
            mappe.Close(true);
        } catch (const vb::VbError& e) {
            if (e.number() != xlsx::errServerUnavailable && e.number() != xlsx::errDisconnected) {
                // A workbook that cannot be saved is named to the user, then let go unsaved.
                gespeichert = false;
                std::string pfad = Excel_Arbeitsmappe_Pfad;
                try {
                    pfad = mappe.FullName();
                } catch (const vb::VbError&) {
                }
                const auto* grund = dynamic_cast<const xlsx::SaveError*>(&e);
                Excel_Meldung_nicht_gespeichert(pfad, grund ? Excel_Speicher_Grund(*grund, LangId) : "");
                try {
                    mappe.Close(false);
                } catch (const vb::VbError&) {
                }
            }
        }
    }
    zuletzt_ungespeichert = !gespeichert;
    if (!Excel_Anwendung.IsNothing()) {
        try {
            Excel_Anwendung.Quit();
        } catch (const vb::VbError&) {
        }
        Excel_Anwendung = {};
    }
    return gespeichert;
}
