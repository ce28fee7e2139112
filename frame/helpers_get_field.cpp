/*
 * Reads a field of the shared DAO_Recordset as text. Null gives the empty text, and so does any
 * error after a message; a missing Seiltemperatur_max_db field returns empty without one.
 */
#include <string>

#include "frame/mod01.h"
#include "frame/modul_h.h"
#include "platform/system/ui_service.h"

std::string Modul01_GetField(const std::string& feldname) {
    try {
        const dao::Value wert = DAO_Recordset.Fields(feldname).Value();
        if (wert.IsNull()) return "";
        return wert.ToString();
    } catch (const vb::VbError& e) {
        if (e.number() == vb::errItemNotFound && feldname == "Seiltemperatur_max_db") return "";
        Meldungstext = "Error " + std::to_string(e.number()) + " at row " + std::to_string(e.line()) + " occured.";
        sys::MsgBox(Meldungstext, sys::vbCritical, " Modul01_GetField$");
        return "";
    }
}
