#pragma once
// The one QApplication of the Qt test binary (offscreen under ctest), and the fonts of the
// paper for the printouts' layout while a test runs.
#include <QApplication>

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

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among other static objects at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace qt_test
