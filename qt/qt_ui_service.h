#pragma once
// The dialog service of the running program: Qt message boxes, input boxes,
// file dialogs, the wait cursor and ending the program.
#include <functional>

#include "platform/system/ui_service.h"
#include "qt/qt_translations.h"

namespace qtview {

class QtUiService : public sys::UiService {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> FileDialog(const sys::FileDialogRequest& request) override;
    [[noreturn]] void EndProgram() override;
    void SetMousePointer(int pointer) override;
    int GetMousePointer() const override { return pointer_; }
    void DoEvents() override;
    std::vector<std::string> PrinterNames() const override;  // a PDF pseudo-printer when none is installed
    std::string DefaultPrinterName() const override;
    int ScreenWidthTwips() const override;
    int ScreenHeightTwips() const override;

    // Where the program's user-interface language is read (1 German, 2 English): Qt's own
    // texts in the dialogs follow it.
    void FollowLanguage(std::function<int()> langId) { language_ = std::move(langId); }

private:
    void SyncLanguage() const {
        if (language_) UseQtLanguage(language_());
    }
    std::function<int()> language_;
    int pointer_ = sys::vbDefault;
    bool overrideActive_ = false;
};

// "Text (*.a;*.b)|*.a;*.b|All (*.*)|*.*" -> "Text (*.a *.b);;All (*)": the patterns of
// each pair are taken from its second half, so the description cannot change them.
std::string QtFilterFromVb(const std::string& vbFilter);

}  // namespace qtview
