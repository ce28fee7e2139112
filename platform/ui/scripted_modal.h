#pragma once
// Test driver for modal windows: queued actions, per form name, run on the form while it
// is shown modally; the form must be hidden or unloaded by them. A modal form with no
// action left throws ModalError instead of hanging.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace ui {

class ScriptedModal : public ModalRunner {
public:
    using Action = std::function<void(Form&)>;
    ScriptedModal();            // installs itself
    ~ScriptedModal() override;  // restores the previous runner

    // Queues an action for the next modal showing of the form with this name.
    ScriptedModal& On(const std::string& formName, Action action);
    // Typed convenience: ScriptedModal.On<frm_x>("frm_x", [](frm_x& f) { ... }).
    template <class F>
    ScriptedModal& On(const std::string& formName, std::function<void(F&)> action) {
        return On(formName, Action([action](Form& f) { action(dynamic_cast<F&>(f)); }));
    }
    void RunModal(Form& form) override;

    std::vector<std::string> shown;  // names of the forms run modally, in order
    bool AllUsed() const;

private:
    std::map<std::string, std::deque<Action>> actions_;
    ModalRunner* previous_;
};

}  // namespace ui
