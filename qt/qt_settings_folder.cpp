#include "qt/qt_settings_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <cstdlib>
#include <vector>

#include "platform/file/own_folder.h"

namespace qtview {

namespace {

// Below a device no file or folder can be made, not even by the superuser.
constexpr char kNowhere[] = "/dev/null";

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// The held folder's name through /proc, where /proc names that very folder.
std::string ProcName(int fd) {
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    struct stat named, held;
    if (::stat(name.c_str(), &named) != 0 || ::fstat(fd, &held) != 0 || named.st_dev != held.st_dev ||
        named.st_ino != held.st_ino)
        return {};
    return name;
}

}  // namespace

std::string KeepQtSettingsInOwnFolder() {
    static int held = -1;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const bool own_base = config && config[0] == '/';
    whole_file::OwnFolder folder;
    const bool have = whole_file::HoldOwnFolder(own_base ? std::string(config) : HomeFolder(), own_base,
                                                own_base ? std::vector<std::string>{} : std::vector<std::string>{".config"},
                                                true, 022, false, folder);
    const std::string name = have ? ProcName(folder.fd) : std::string();
    const QString path = QString::fromStdString(name.empty() ? std::string(kNowhere) : name);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    if (held >= 0) ::close(held);
    held = name.empty() ? -1 : folder.Release();
    return name.empty() ? std::string() : folder.path;
}

}  // namespace qtview
