/*
 * Points both Qt settings formats at the held configuration folder through its /proc name, or at
 * /dev/null when none is held. The folder's descriptor is kept open in a function-local static.
 */
#include "qt/qt_settings_folder.h"

#include <unistd.h>

#include <QSettings>
#include <QString>

#include "platform/file/own_folder.h"
#include "platform/file/resolved_path.h"

namespace qtview {

namespace {

// Below a device no file or folder can be made, not even by the superuser.
constexpr char kNowhere[] = "/dev/null";

}  // namespace

std::string KeepQtSettingsInOwnFolder() {
    static int held = -1;
    const whole_file::UserFolder config = whole_file::UserFolderOf("XDG_CONFIG_HOME", {".config"});
    whole_file::OwnFolder folder;
    const bool have = whole_file::HoldOwnFolder(config.base, config.own_base, config.below, true, 022, false, folder);
    const std::string name = have ? whole_file::ThroughProc(folder.fd) : std::string();
    const QString path = QString::fromStdString(name.empty() ? std::string(kNowhere) : name);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    // A later call closes the descriptor held before and keeps the new one; nothing is held when
    // no name was had.
    if (held >= 0) ::close(held);
    held = name.empty() ? -1 : folder.Release();
    return name.empty() ? std::string() : folder.path;
}

}  // namespace qtview
