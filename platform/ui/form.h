#pragma once
// Forms: loading, showing (modeless or modal), hiding, unloading, activation, focus,
// the Forms collection and the default instance of each window class.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/ui/array.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

namespace ui {

constexpr int vbModeless = 0, vbModal = 1;
// UnloadMode values of QueryUnload.
constexpr int vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3;
// WindowState values.
constexpr int vbNormal = 0, vbMinimized = 1, vbMaximized = 2;

enum class FormEvent {
    Loaded, Shown, Hidden, Unloaded, Activated, Deactivated, FocusChanged, ControlAdded, ControlRemoved,
    Destroyed,  // the form object is going away (controls it created from a layout table still exist): a view lets go of it
};

// Runs a modal form until it is hidden or unloaded. The app's view runs a nested event
// loop; tests install ScriptedModal.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual void RunModal(Form& form) = 0;
};
ModalRunner* GetModalRunner();
void SetModalRunner(ModalRunner* runner);  // nullptr: a modal show throws ModalError

struct ModalError : std::logic_error {
    using std::logic_error::logic_error;
};

class Form : public Control {
public:
    explicit Form(std::string name);
    ~Form() override;

    // ---- lifecycle ----
    void Load();  // runs Form_Load once; nothing when loaded
    bool IsLoaded() const { return loaded_; }
    bool WasUnloaded() const { return unloadedOnce_; }
    // Shows the form (loading it first). Modal: returns when the form is hidden or unloaded;
    // error 400 when the form is already shown.
    void Show(int modal = vbModeless);
    void Hide();
    // Visible = True shows the form (modeless), False hides it.
    void SetVisible(bool v) { v ? Show() : Hide(); }
    // Runs QueryUnload and Unload; false when a handler cancelled. Nothing when not loaded.
    bool Unload(int unloadMode = vbFormCode);
    bool IsModal() const { return modal_; }
    // The user closes the window with its close box.
    bool UserClose() { return Unload(vbFormControlMenu); }

    // ---- events, overridden by the window ----
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_KeyPress(int16_t& KeyAscii) {}
    virtual void Form_KeyDown(int16_t& KeyCode, int16_t Shift) {}

    // ---- properties ----
    int WindowState() const { return windowState_; }
    void SetWindowState(int v);
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    void SetClientSize(double scaleWidth, double scaleHeight);  // the view reports the client area
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v);
    Control* ActiveControl() const { return activeControl_; }
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    // ---- controls ----
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* Find(const std::string& name, int index = -1) const;
    template <class T>
    T& Get(const std::string& name, int index = -1) const {
        Control* c = Find(name, index);
        T* t = dynamic_cast<T*>(c);
        if (!t) throw vb::VbError(340, "Control '" + name + "' not found");
        return *t;
    }
    ArrayBase* FindArray(const std::string& name) const;
    std::vector<Menu*> MenuBar() const;  // top-level menu items
    std::vector<Control*> TabOrder() const;  // focusable controls by TabIndex

    // Applies a layout table (and the form's own design, when given).
    void ApplyLayout(const std::vector<ControlSpec>& table);
    void ApplyLayout(const FormSpec& form, const std::vector<ControlSpec>& table);
    // Sets every design caption of the language (1 German, 2 English); other values change nothing.
    void ApplyCaptions(int langId);

    // ---- the user's keys at form level (the view) ----
    // Enter: clicks the default button unless the focus is on a command button (which is clicked).
    void UserPressEnter();
    // Escape: clicks the cancel button.
    void UserPressEscape();

    // ---- observers ----
    // control: the control added or removed, or the newly focused one (else nullptr).
    using FormObserver = std::function<void(Form&, FormEvent, Control* control)>;
    int ObserveForm(FormObserver observer);
    void UnobserveForm(int id);

    // ---- used by controls ----
    void Register(Control* c);
    void Unregister(Control* c);
    void RegisterArray(ArrayBase* a);
    void UnregisterArray(ArrayBase* a);
    void FocusTo(Control* c);  // no checks: SetFocus has made them
    void NotifyForm(FormEvent e, Control* control = nullptr);
    void Own(std::unique_ptr<Control> c) { owned_.push_back(std::move(c)); }
    void FireKeyPress(int16_t& key) { Form_KeyPress(key); }
    void FireKeyDown(int16_t& key, int16_t shift) { Form_KeyDown(key, shift); }
    void ControlAdded(Control* c);
    bool Destroying() const { return destroying_; }

protected:
    void OnGeometryChanged() override;

private:
    void ApplySpec(Control& c, const ControlSpec& s);
    void Hidden();
    bool loaded_ = false;
    bool unloadedOnce_ = false;
    bool shownOnce_ = false;
    bool modal_ = false;
    bool destroying_ = false;
    bool unloading_ = false;
    double lastWidth_ = 0, lastHeight_ = 0;
    bool inLayout_ = false;
    int windowState_ = vbNormal;
    double scaleWidth_ = 0, scaleHeight_ = 0;
    bool clientSizeSet_ = false;
    bool keyPreview_ = false;
    Control* activeControl_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<ArrayBase*> arrays_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<std::unique_ptr<ArrayBase>> ownedArrays_;
    std::vector<std::pair<int, FormObserver>> formObservers_;
    int nextFormObserver_ = 1;
};

// ---- the application's forms ----
// Loaded forms, in load order (the original's Forms collection).
const std::vector<Form*>& Forms();
// The active form (the one last shown or re-activated), or nullptr.
Form* ActiveForm();
// An observer of every form's lifecycle (the view attaches here to create its windows).
int ObserveForms(Form::FormObserver observer);
void UnobserveForms(int id);

namespace detail {
Form* FindDefault(std::type_index type);
Form& InstallDefault(std::type_index type, std::unique_ptr<Form> form);
}  // namespace detail

// The default instance of a window class: created and loaded (Form_Load) on first use;
// after Unload the next use creates and loads a fresh one with the design values.
// Its C++ members start fresh too, where VB keeps a form's module-level variables
// across an Unload: no window reads one of them after its own Unload.
// Always reach a window through this call: a reference kept across an Unload names the
// old, unloaded instance.
template <class F>
F& Default() {
    Form* f = detail::FindDefault(typeid(F));
    if (!f || f->WasUnloaded()) f = &detail::InstallDefault(typeid(F), std::make_unique<F>());
    if (!f->IsLoaded()) f->Load();
    return static_cast<F&>(*f);
}
// Shows the default instance of F; one whose Form_Load closed it again is neither shown
// nor loaded a second time (Show on the closed instance would load it afresh).
template <class F>
void ShowDefault(int modal = vbModeless) {
    F& f = Default<F>();
    if (f.IsLoaded()) f.Show(modal);
}
// The default instance when it exists and is loaded, else nullptr (loads nothing).
template <class F>
F* LoadedDefault() {
    Form* f = detail::FindDefault(typeid(F));
    return f && f->IsLoaded() ? static_cast<F*>(f) : nullptr;
}
template <class F>
bool IsLoaded() { return LoadedDefault<F>() != nullptr; }
// Unload F: unloads the default instance when it is loaded (loads nothing).
template <class F>
bool UnloadDefault() {
    F* f = LoadedDefault<F>();
    return f ? f->Unload() : true;
}
// Frees instances retired by Unload. Call only while no handler of theirs runs
// (the view does it when its event loop is idle; tests between cases).
void PurgeUnloaded();
// Unloads and destroys every default instance (tests).
void ResetDefaults();

}  // namespace ui
