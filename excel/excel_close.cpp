#include "excel/excel_close.h"

#include "excel/excel_state.h"
#include "frame/error_protocol.h"
#include "platform/vb/vb_error.h"

std::string Excel_Arbeitsblatt_Name;

void Excel_close() {
    try {
        // No batch keeps a workbook open yet, so there is never an object to close.
        throw vb::VbError(vb::errObjectNotSet);
    } catch (const vb::VbError& e) {
        Fehlerbehandlung(e, "MODUL02EXCEL", "Excel_close");
    }
}
