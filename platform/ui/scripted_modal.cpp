#include "platform/ui/scripted_modal.h"

namespace ui {

ScriptedModal::ScriptedModal() : previous_(GetModalRunner()) { SetModalRunner(this); }

ScriptedModal::~ScriptedModal() { SetModalRunner(previous_); }

ScriptedModal& ScriptedModal::On(const std::string& formName, Action action) {
    actions_[formName].push_back(std::move(action));
    return *this;
}

void ScriptedModal::RunModal(Form& form) {
    shown.push_back(form.Name());
    while (form.IsLoaded() && form.Visible()) {
        auto& queue = actions_[form.Name()];
        if (queue.empty()) throw ModalError("no scripted action left for the modal form " + form.Name());
        Action action = std::move(queue.front());
        queue.pop_front();
        action(form);
    }
}

bool ScriptedModal::AllUsed() const {
    for (const auto& [name, queue] : actions_)
        if (!queue.empty()) return false;
    return true;
}

}  // namespace ui
