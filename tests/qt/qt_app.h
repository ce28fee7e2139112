#pragma once
// The one QApplication of the Qt test binary (offscreen under ctest), and the fonts of the
// paper for the printouts' layout while a test runs. The offscreen screen is 1600 by 1000
// pixels, a desktop's size: the full-screen windows are laid out for the screen and must fit
// on it. Its windows have no frame, as a maximised window has none.
#include <QApplication>
#include <QByteArray>
#include <QTemporaryFile>

#include <cstdlib>
#include <cstring>

#include "platform/draw/surface.h"
#include "qt/qt_convert.h"

namespace qt_test {

// Lays the printouts out with the real fonts while it lives, as the program does; the
// built-in measurer again afterwards, also when a test stops early.
class Echte_Schriften {
public:
    Echte_Schriften() { draw::SetMeasurer(&schriften_); }
    ~Echte_Schriften() { draw::SetMeasurer(nullptr); }
    Echte_Schriften(const Echte_Schriften&) = delete;
    Echte_Schriften& operator=(const Echte_Schriften&) = delete;

private:
    qtview::QtTextMeasurer schriften_;
};

inline constexpr int kScreenWidth = 1600, kScreenHeight = 1000;

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char platform[] = "-platform";
    static QByteArray offscreen;
    static char* argv[] = {name, nullptr, nullptr, nullptr};
    static QApplication* app = [] {
        // The offscreen platform reads its screens from a file named at its start.
        const char* gewaehlt = std::getenv("QT_QPA_PLATFORM");
        QTemporaryFile config;
        if (gewaehlt && std::strcmp(gewaehlt, "offscreen") == 0 && config.open()) {
            config.write(QByteArray("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ") +
                         QByteArray::number(kScreenWidth) + ", \"height\": " + QByteArray::number(kScreenHeight) +
                         ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
            config.flush();
            offscreen = "offscreen:configfile=" + config.fileName().toLocal8Bit();
            argv[1] = platform;
            argv[2] = offscreen.data();
            argc = 3;
        }
        // Never destroyed: tearing Qt down among other static objects at exit crashes.
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace qt_test
