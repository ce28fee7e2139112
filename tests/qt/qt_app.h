#pragma once
// The one QApplication of the Qt test binary (offscreen under ctest).
#include <QApplication>

namespace qt_test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace qt_test
