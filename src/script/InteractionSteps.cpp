// The learner's acts on the world: looking at an object, choosing one of its verbs, tapping,
// opening the inventory, and waiting for the event an act reports.

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/CaseRules.h"
#include "engine/ui/Text.h"
#include "scenario/Scenario.h"
#include "script/PointerPress.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "script/WorldTap.h"
#include "ui/ContextMenu.h"
#include "ui/InventoryMenu.h"
#include "ui/WaypointNavigationMenu.h"
#include "world/PlayerManager.h"

#include <algorithm>

namespace Velmora {

namespace {

// look OBJECT: turns the player's camera to the object of that name until the context menu picks
// it, as the learner's gaze would.
class LookStep final : public ScriptStep {
public:
    explicit LookStep(std::string objectName) : objectName(std::move(objectName)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const InteractiveObject* object = ScriptObjects::Interactive(objectName);
        if (!object || !WorldTap::LookTowards(*object)) return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: looking at \"" + objectName + "\".");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override { return "the player to look at \"" + objectName + "\""; }

private:
    std::string objectName;
};

// use VERB: chooses the verb of the object looked at, as a tap does: its only verb runs at once,
// otherwise the verb's button of the context menu is clicked through the event system.
class UseStep final : public ScriptStep {
public:
    explicit UseStep(std::string verb) : verb(std::move(verb)) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        ContextMenu* menu = WorldTap::Menu();
        InteractiveObject* looked = ContextMenu::lookingAt.Get();
        if (!menu || !looked) return ScriptStepResult::Failed("nothing is looked at to " + verb);
        if (context.stepFrames() == 0) return Choose(*menu, *looked);
        Engine::GameObject* button = Button(*menu);
        if (!button) return ScriptStepResult::Failed("the context menu shows no button for \"" + verb + "\"");
        if (const std::string unreachable = PointerPress::AtCentre(*button); !unreachable.empty())
            return ScriptStepResult::Failed("the verb \"" + verb + "\" cannot be clicked: " + unreachable);
        return Used(*looked);
    }

private:
    ScriptStepResult Choose(ContextMenu& menu, InteractiveObject& looked) {
        if (const PlayerManager* player = Globals::playerManager.Get())
            looked.interactingEntity = player->avatar;
        const InteractiveObject::VerbTable verbs = looked.getMenuOptions(false);
        std::string offered;
        for (const auto& [name, handler] : verbs)
            offered += (offered.empty() ? "" : ", ") + name;
        if (std::none_of(verbs.begin(), verbs.end(), [&](const auto& v) { return v.first == verb; }))
            return ScriptStepResult::Failed("\"" + looked.objectName + "\" does not offer \"" + verb +
                                            "\"; it offers: " + offered);
        const bool runsAtOnce = verbs.size() == 1 && !looked.alwaysContextMenu;
        menu.open(true);
        return runsAtOnce ? Used(looked) : ScriptStepResult::Waiting();
    }

    Engine::GameObject* Button(const ContextMenu& menu) const {
        const Engine::GameObject* canvas = menu.canvasUI.Get();
        const Engine::Transform* list = canvas ? canvas->transform().Find("Panel/Buttons") : nullptr;
        const std::string caption = SafeLocalize::Localize("Functions/" + verb);
        for (int i = 0; list && i < list->childCount(); ++i) {
            Engine::Transform* row = list->GetChild(i);
            const Engine::Transform* label = row->Find("ButtonText");
            const auto* text = label ? label->gameObject().GetComponent<Engine::Text>() : nullptr;
            if (!row->gameObject().destroyPending() && text && text->text == caption)
                return &row->gameObject();
        }
        return nullptr;
    }

    ScriptStepResult Used(const InteractiveObject& looked) const {
        Engine::Log::Info("Script: used \"" + verb + "\" on \"" + looked.objectName + "\".");
        return ScriptStepResult::Done();
    }

    std::string verb;
};

// tap: presses and releases the Interact button at the screen centre, which the gesture handler
// reports as a tap a tenth of a second later.
class TapStep final : public ScriptStep {
public:
    ScriptStepResult Advance(ScriptContext& context) override {
        return WorldTap::Tap(context.stepFrames()) ? ScriptStepResult::Done() : ScriptStepResult::Waiting();
    }
};

// open-inventory: opens the inventory menu on what the player carries.
// Opens a menu of the program's menus, as the learner's button for it does.
template <typename MenuType> class OpenMenuStep final : public ScriptStep {
public:
    explicit OpenMenuStep(std::string what) : what(std::move(what)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        Engine::GameObject* menus = Globals::MenuObject.Get();
        MenuType* menu = menus ? menus->GetComponentInChildren<MenuType>(true) : nullptr;
        if (!menu) return ScriptStepResult::Failed("the scene has no " + what + " menu");
        menu->open(true);
        Engine::Log::Info("Script: opened the " + what + ".");
        return ScriptStepResult::Done();
    }

private:
    std::string what;
};

// wait-event ID: until the running scenario has been told of the event.
class WaitEventStep final : public ScriptStep {
public:
    explicit WaitEventStep(std::string id) : id(Engine::CaseRules::ToLowerInvariant(id)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        return Scenario::usedEvents.contains(id) ? ScriptStepResult::Done() : ScriptStepResult::Waiting();
    }

    std::string WaitingFor() const override { return "the event " + id; }

private:
    std::string id;
};

template <typename Step> ScriptStepKind::Factory WithText() {
    return [](const std::vector<std::string>& arguments, std::string&) -> std::unique_ptr<ScriptStep> {
        return std::make_unique<Step>(arguments[0]);
    };
}

template <typename Step> ScriptStepKind::Factory Plain() {
    return [](const std::vector<std::string>&, std::string&) -> std::unique_ptr<ScriptStep> {
        return std::make_unique<Step>();
    };
}

const bool registered =
    ScriptStepRegistry::Add({"look", "OBJECT", 1, 1, true, true, WithText<LookStep>()}) &&
    ScriptStepRegistry::Add({"use", "VERB", 1, 1, true, false, WithText<UseStep>()}) &&
    ScriptStepRegistry::Add({"tap", "", 0, 0, false, false, Plain<TapStep>()}) &&
    ScriptStepRegistry::Add({"open-inventory", "", 0, 0, false, false,
                             [](const std::vector<std::string>&, std::string&) -> std::unique_ptr<ScriptStep> {
                                 return std::make_unique<OpenMenuStep<InventoryMenu>>("inventory");
                             }}) &&
    ScriptStepRegistry::Add({"open-waypoint-menu", "", 0, 0, false, false,
                             [](const std::vector<std::string>&, std::string&) -> std::unique_ptr<ScriptStep> {
                                 return std::make_unique<OpenMenuStep<WaypointNavigationMenu>>("waypoint menu");
                             }}) &&
    ScriptStepRegistry::Add({"wait-event", "ID", 1, 1, true, true, WithText<WaitEventStep>()});

} // namespace

} // namespace Velmora
