#include "app/seildb/core/seildb_pfade.h"

#include <filesystem>

#include "frame/settings.h"
#include "platform/file/resolved_path.h"
#include "platform/ini/ini.h"
#include "platform/system/system.h"

namespace seildb {

std::string Programmordner() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string Qlim_Ordner() {
    const std::string gemeinsam = sys::CommonAppDataFolder();
    return gemeinsam.empty() ? std::string() : gemeinsam + "/Q-LIM V.6.1";
}

Austauschziel Austauschdatei(const std::string& qlim_ordner) {
    const std::string ini = qlim_ordner + "/" + INI_Dateiname;
    std::string pfad;
    {
        const ini::ReadScope einmal_lesen(ini);
        if (const whole_file::Result gelesen = ini::ProfileRead(ini); !gelesen) {
            Austauschziel keins;
            keins.ini_datei = ini;
            keins.ini_lesegrund = gelesen;
            return keins;
        }
        pfad = ini::GetPrivateProfileString("Seildatei", "Einseil1_dat", "", ini);
    }
    // The main program's start-up reads this marker as a missing key too.
    if (!pfad.empty() && pfad.rfind(INI_kein_Eintrag, 0) != 0) return pfad;
    pfad = qlim_ordner + "/" + Austauschdatei_Name;
    // The folder made where missing as a save walks: never in a folder another user's link
    // leads to. Without it the INI file takes no key, and that is told as its refusal.
    whole_file::ResolvedPath ordner;
    whole_file::MakeFolders(qlim_ordner, 0777, ordner);
    // Without the key the main program would never find the record: no exchange file then.
    if (const ini::WriteResult r = ordner.result ? ini::WriteProfileString("Seildatei", "Einseil1_dat", pfad, ini)
                                                 : ini::WriteResult{ini::WriteFault::Failed, ordner.result};
        !r) {
        Austauschziel keins;
        keins.ini_datei = ini;
        keins.ini_grund = r;
        return keins;
    }
    return pfad;
}

}  // namespace seildb
