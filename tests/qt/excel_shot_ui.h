#pragma once
// The Qt dialog service for pictures of the batch window: the workbook is chosen by the
// test instead of the dialog, and the test may act at each event pump. With KYT_SHOT_DIR
// set, a window is saved as a picture there.
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "qt/qt_ui_service.h"

namespace qt_test {

class ShotUi : public qtview::QtUiService {
public:
    std::string pfad;
    std::function<void()> beiDoEvents;
    std::optional<std::string> FileDialog(const sys::FileDialogRequest&) override { return pfad; }
    void DoEvents() override {
        qtview::QtUiService::DoEvents();
        if (beiDoEvents) beiDoEvents();
    }
};

inline void Speichern(QWidget* w, const char* name) {
    if (const char* ordner = std::getenv("KYT_SHOT_DIR")) w->grab().save(QString(ordner) + "/" + name);
}

}  // namespace qt_test
