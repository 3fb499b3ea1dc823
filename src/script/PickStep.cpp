#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "script/PointerPress.h"
#include "script/ScriptStepRegistry.h"

namespace Velmora {

namespace {

// pick PATH OPTION: chooses an entry of a dropdown as the pointer does. The dropdown is clicked
// through the event system so that its list opens; in the next frame the entry showing OPTION is
// clicked the same way, which selects it and closes the list; an entry out of the list's view is first
// brought into it by turning the wheel over the list.
class PickStep final : public ScriptStep {
public:
    PickStep(std::string path, std::string option) : path(std::move(path)), option(std::move(option)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        if (!dropdown) return Open();
        return Choose();
    }

private:
    ScriptStepResult Open() {
        std::string error;
        Engine::Dropdown* found = PointerPress::PressControl<Engine::Dropdown>(path, "dropdown", error);
        if (!found) return ScriptStepResult::Failed(error);
        if (!found->isExpanded()) return ScriptStepResult::Failed("the list of \"" + path + "\" did not open");
        dropdown = found;
        return ScriptStepResult::Waiting();
    }

    ScriptStepResult Choose() {
        Engine::Dropdown* shown = dropdown.Get();
        if (!shown || !shown->isExpanded())
            return ScriptStepResult::Failed("the list of \"" + path + "\" closed before an entry was picked");
        std::string offered;
        for (Engine::DropdownItem* item : Engine::ObjectQueries::FindObjectsOfType<Engine::DropdownItem>(false)) {
            if (item->dropdown.Get() != shown || item->index < 0 ||
                static_cast<std::size_t>(item->index) >= shown->options.size())
                continue;
            const std::string& text = shown->options[static_cast<std::size_t>(item->index)].text;
            if (text != option) {
                offered += (offered.empty() ? "\"" : ", \"") + text + "\"";
                continue;
            }
            if (const std::string hidden = PointerPress::WheelIntoView(item->gameObject()); !hidden.empty())
                return ScriptStepResult::Failed("the entry \"" + option + "\" cannot be scrolled to: " + hidden);
            if (const std::string unreachable = PointerPress::AtCentre(item->gameObject()); !unreachable.empty())
                return ScriptStepResult::Failed("the entry \"" + option + "\" cannot be clicked: " + unreachable);
            if (shown->value() != item->index)
                return ScriptStepResult::Failed("the click on \"" + option + "\" did not select it");
            Engine::Log::Info("Script: picked \"" + option + "\" from \"" + path + "\".");
            return ScriptStepResult::Done();
        }
        return ScriptStepResult::Failed("\"" + path + "\" offers no \"" + option + "\" (it offers " +
                                        (offered.empty() ? "nothing" : offered) + ")");
    }

    std::string path;
    std::string option;
    Engine::Ref<Engine::Dropdown> dropdown;
};

const bool registered = ScriptStepRegistry::Add(
    {"pick", "PATH OPTION", 2, 2, true, false, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<PickStep>(arguments[0], arguments[1]);
     }});

} // namespace

} // namespace Velmora
