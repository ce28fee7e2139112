#pragma once
// The one replaceable service behind message boxes, input boxes, file dialogs,
// the mouse pointer, DoEvents, the screen size and ending the program.
// The program installs the Qt implementation; tests install RecordingUi.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sys {

// MsgBox button sets, icons and default buttons (VB values, combined by addition).
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
// MsgBox answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline int ButtonSet(int style) { return style & 7; }
inline int IconOf(int style) { return style & 0x70; }

// The answers of a box's buttons, in the order they stand (VB's order).
std::vector<int> ButtonAnswers(int style);
// The answer of the box's default button, the one Enter gives: the button its
// vbDefaultButton value names, the first where it names none or one it lacks.
int DefaultAnswer(int style);
int DefaultButtonIndex(int style);

// The answer a box gives when the user closes it with Escape or its close box:
// never a "Yes", so nothing is reset or ended by accident.
int EscapeAnswer(int style);

// Mouse pointers (Screen.MousePointer).
enum MousePointer : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11, vbArrowHourglass = 13 };

// Thrown by the test service when the program would end.
struct ProgramEnd {};

// File-dialog flags (the common dialog's values, combined by addition).
enum FileDialogFlags : int {
    cdlOFNOverwritePrompt = 2,  // a save dialog asks before an existing file is chosen
    cdlOFNHideReadOnly = 4,
};

struct FileDialogRequest {
    bool save = false;
    std::string title;       // DialogTitle
    std::string filter;      // "Access (*.mdb)|*.mdb|All (*.*)|*.*"
    int filterIndex = 1;
    std::string initDir;
    std::string fileName;
    std::string defaultExt;
    int flags = 0;
    // The filter entry (1-based) that lists only the files this user may run, whatever
    // their name (programs here carry no extension); 0: none.
    int executableFilter = 0;
    // Only a request carrying the flag asks "replace it?" for an existing file.
    bool overwritePrompt() const { return (flags & cdlOFNOverwritePrompt) != 0; }
};

class UiService {
public:
    virtual ~UiService() = default;
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
    // nullopt when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    [[noreturn]] virtual void EndProgram() = 0;
    virtual void SetMousePointer(int pointer) = 0;
    virtual int GetMousePointer() const = 0;
    virtual void DoEvents() {}
    virtual int ScreenWidthTwips() const { return 28800; }
    virtual int ScreenHeightTwips() const { return 16200; }
    virtual int TwipsPerPixelX() const { return 15; }
    virtual int TwipsPerPixelY() const { return 15; }
    // The installed printers in the platform's order, and the default one ("" if none).
    virtual std::vector<std::string> PrinterNames() const { return {}; }
    virtual std::string DefaultPrinterName() const { return {}; }
};

// The process-wide current printer (VB's Set Printer = ...). "" means the default printer.
const std::string& CurrentPrinterName();
void SetCurrentPrinterName(const std::string& name);

UiService& Ui();
void SetUi(UiService* service);  // nullptr restores the built-in headless service

// The application's own title, shown on message boxes that name none.
const std::string& AppTitle();

// Convenience wrappers that go through Ui().
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {});
[[noreturn]] void End();

// Test service: answers scripted replies and records every message.
class RecordingUi : public UiService {
public:
    struct Message {
        std::string prompt;
        int style = 0;
        std::string title;
        int answer = 0;
        int buttons() const { return ButtonSet(style); }
        int icon() const { return IconOf(style); }
        int defaultAnswer() const { return DefaultAnswer(style); }
    };

    RecordingUi();   // installs itself
    ~RecordingUi() override;  // restores the previous service

    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    [[noreturn]] void EndProgram() override;
    void SetMousePointer(int pointer) override;
    int GetMousePointer() const override { return pointer_; }
    int ScreenWidthTwips() const override { return screenWidth; }
    int ScreenHeightTwips() const override { return screenHeight; }
    std::vector<std::string> PrinterNames() const override { return printers; }
    std::string DefaultPrinterName() const override { return defaultPrinter; }

    // Scripted answers, used in order; an unscripted box gets EscapeAnswer(style).
    std::deque<int> replies;
    std::deque<std::optional<std::string>> inputReplies;
    std::deque<std::optional<std::string>> fileReplies;
    // Optional hook run for each box before the reply is taken (e.g. to assert state).
    std::function<void(const Message&)> onMessage;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<int> pointerHistory;
    bool ended = false;
    int screenWidth = 28800;
    int screenHeight = 16200;
    std::vector<std::string> printers;
    std::string defaultPrinter;

    void clear();

private:
    UiService* previous_;
    int pointer_ = vbDefault;
};

}  // namespace sys
