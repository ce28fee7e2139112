#include "printing/drucker.h"

#include "platform/draw/recording_surface.h"
#include "platform/system/ui_service.h"

namespace druck {

namespace {

struct Druckerplatz {
    Druckerbau bau;
    std::unique_ptr<draw::Surface> drucker;
    std::string name;
    draw::Surface* ersatz = nullptr;
};

Druckerplatz& Platz() {
    static Druckerplatz p;
    return p;
}

std::unique_ptr<draw::Surface> Aufzeichnender_Drucker() {
    return std::make_unique<draw::RecordingSurface>(draw::kA4WidthTwips, draw::kA4HeightTwips, true);
}

}  // namespace

draw::Surface& Drucker() {
    Druckerplatz& p = Platz();
    if (p.ersatz) return *p.ersatz;
    const std::string& name = sys::CurrentPrinterName();
    if (!p.drucker || p.name != name) {
        const int ausrichtung = p.drucker ? p.drucker->Orientation : draw::vbPRORPortrait;
        if (p.drucker && p.drucker->JobOpen()) p.drucker->EndDoc();
        p.drucker = p.bau ? p.bau(name) : Aufzeichnender_Drucker();
        p.drucker->Orientation = ausrichtung;
        p.name = name;
    }
    return *p.drucker;
}

void Druckerbau_setzen(Druckerbau bau) {
    Druckerplatz& p = Platz();
    if (p.drucker && p.drucker->JobOpen()) p.drucker->KillDoc();
    p.drucker.reset();
    p.bau = std::move(bau);
}

void Drucker_ersetzen(draw::Surface* drucker) { Platz().ersatz = drucker; }

}  // namespace druck
