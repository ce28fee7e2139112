/*
 * Maps message box styles to their buttons, default answer and Escape answer. It also routes UI
 * calls to a replaceable UiService. Ui() returns the service installed by SetUi, or a headless one
 * that prints messages to stderr and answers like Escape. RecordingUi installs itself while it
 * lives and answers from queued replies, recording each request for tests. The file also keeps the
 * current printer name and the application title.
 */
#include "platform/system/ui_service.h"

#include <cstdio>
#include <cstdlib>

namespace sys {

// Answers are listed in the order DefaultButtonIndex counts them; any button set not listed here
// yields OK alone.
std::vector<int> ButtonAnswers(int style) {
    switch (ButtonSet(style)) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// DefaultButton3 is tested first; an index past the buttons falls back to the first. For example,
// vbDefaultButton3 on vbYesNo gives 2, which is not below 2, so the result is 0 and the answer is
// vbYes.
int DefaultButtonIndex(int style) {
    const int index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return index < static_cast<int>(ButtonAnswers(style).size()) ? index : 0;
}

int DefaultAnswer(int style) { return ButtonAnswers(style)[static_cast<size_t>(DefaultButtonIndex(style))]; }

// Cancel where the set has it; otherwise OK-only gives OK, Yes/No gives No, and Abort/Retry/Ignore
// gives Abort.
int EscapeAnswer(int style) {
    switch (ButtonSet(style)) {
    case vbOKOnly: return vbOK;
    case vbYesNo: return vbNo;
    case vbAbortRetryIgnore: return vbAbort;
    default: return vbCancel;
    }
}

namespace {

// Without a display: messages go to stderr, questions take the Escape answer.
class HeadlessUi : public UiService {
public:
    // Prints "[title] prompt" and returns at once with the Escape answer.
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), prompt.c_str());
        return EscapeAnswer(style);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    // std::exit runs static destructors, unlike _exit.
    [[noreturn]] void EndProgram() override { std::exit(0); }
    void SetMousePointer(int pointer) override { pointer_ = pointer; }
    int GetMousePointer() const override { return pointer_; }

private:
    int pointer_ = vbDefault;
};

// Built on first use and kept for the rest of the program.
HeadlessUi& headless() {
    static HeadlessUi instance;
    return instance;
}

// Null selects the headless service; SetUi(nullptr) returns to it.
UiService* current = nullptr;

}  // namespace

UiService& Ui() { return current ? *current : headless(); }
void SetUi(UiService* service) { current = service; }

const std::string& AppTitle() {
    static const std::string title = "KYT";
    return title;
}

// An empty title is replaced by the application title.
int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return Ui().MsgBox(prompt, style, title.empty() ? AppTitle() : title);
}

namespace {
// Only stored and handed back; empty until set.
std::string currentPrinter;
}

const std::string& CurrentPrinterName() { return currentPrinter; }
void SetCurrentPrinterName(const std::string& name) { currentPrinter = name; }

// RecordingUi's EndProgram throws ProgramEnd, so under it the abort is never reached and the test
// can catch the end.
void End() {
    Ui().EndProgram();
    std::abort();  // a service whose EndProgram returned must not let the caller run on
}

// Restores whatever was installed before it, so nested recorders must end in reverse order of
// creation.
RecordingUi::RecordingUi() : previous_(current) { SetUi(this); }
RecordingUi::~RecordingUi() { SetUi(previous_); }

// onMessage sees the message before it has an answer (0). Queued replies are used in order, then
// the Escape answer.
int RecordingUi::MsgBox(const std::string& prompt, int style, const std::string& title) {
    Message m{prompt, style, title, 0};
    if (onMessage) onMessage(m);
    if (!replies.empty()) {
        m.answer = replies.front();
        replies.pop_front();
    } else {
        m.answer = EscapeAnswer(style);
    }
    messages.push_back(m);
    return m.answer;
}

// The default text is ignored; queued replies are used in order, and nullopt comes once they run
// out.
std::optional<std::string> RecordingUi::InputBox(const std::string&, const std::string&, const std::string& d) {
    if (inputReplies.empty()) return std::nullopt;
    auto r = inputReplies.front();
    inputReplies.pop_front();
    return r;
}

// Every request is recorded, even when no reply is queued.
std::optional<std::string> RecordingUi::FileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileReplies.empty()) return std::nullopt;
    auto r = fileReplies.front();
    fileReplies.pop_front();
    return r;
}

// ended is set before the throw, so a test that catches ProgramEnd can check it.
void RecordingUi::EndProgram() {
    ended = true;
    throw ProgramEnd{};
}

// Each pointer set is appended, including repeats of the same value.
void RecordingUi::SetMousePointer(int pointer) {
    pointer_ = pointer;
    pointerHistory.push_back(pointer);
}

// Queued replies are cleared too; onMessage and the current pointer are kept.
void RecordingUi::clear() {
    messages.clear();
    fileRequests.clear();
    pointerHistory.clear();
    replies.clear();
    inputReplies.clear();
    fileReplies.clear();
    ended = false;
}

}  // namespace sys
