#pragma once
// The one QApplication of the Qt test binary (offscreen under ctest).
#include <QApplication>

namespace qt_test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among other static objects at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace qt_test
