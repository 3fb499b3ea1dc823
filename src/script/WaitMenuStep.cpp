/*
 * Holds a script until the wanted menu is the current one and open, by looking afresh at the
 * current menu on each call. The step keeps no progress and never fails by itself.
 */
#include "script/ScriptStepRegistry.h"
#include "ui/Menu.h"

namespace Velmora {

namespace {

// wait-menu CLASS: until the current menu is of that registered class ("Velmora.MainMenu" or
// "MainMenu") and open.
class WaitMenuStep final : public ScriptStep {
public:
    explicit WaitMenuStep(std::string className) : className(std::move(className)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const Menu* menu = Menu::currentlyOpen.Get();
        // A menu of the right class that is closing does not count.
        return menu && menu->isOpen && Matches(menu->GetTypeName()) ? ScriptStepResult::Done()
                                                                    : ScriptStepResult::Waiting();
    }

    std::string WaitingFor() const override {
        // Read again here, so a time-out reports the menu that is current at that moment.
        const Menu* menu = Menu::currentlyOpen.Get();
        return "the menu " + className + " to open (current menu: " +
               (menu ? menu->GetTypeName() + (menu->isOpen ? "" : ", closing") : std::string("none")) + ")";
    }

private:
    bool Matches(const std::string& typeName) const {
        // "Velmora.MainMenu" has its last dot at 7, so the part from 8, "MainMenu", matches too.
        const auto dot = typeName.rfind('.');
        return typeName == className || (dot != std::string::npos && typeName.substr(dot + 1) == className);
    }

    std::string className;
};

// Registered as waiting, so the driver's time-out ends a wait for a menu that never opens.
const bool registered = ScriptStepRegistry::Add(
    {"wait-menu", "CLASS", 1, 1, false, true, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<WaitMenuStep>(arguments[0]);
     }});

} // namespace

} // namespace Velmora
