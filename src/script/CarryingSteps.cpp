// The learner uses a carried object on something in the world: chosen from the inventory with its
// verb "give to", "administer" or "use with", then tapped onto a character or another object.

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "script/WorldTap.h"
#include "ui/ContextMenu.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"
#include "world/TakeableObject.h"

#include <algorithm>

namespace Velmora {

namespace {

TakeableObject* Carried(const std::string& objectName) {
    const PlayerManager* player = Globals::playerManager.Get();
    if (!player) return nullptr;
    for (const Engine::Ref<TakeableObject>& object : player->inventory)
        if (object && object->objectName == objectName) return object.Get();
    return nullptr;
}

// give OBJECT CHARACTER, administer OBJECT CHARACTER and use-with OBJECT TARGET: the carried object's verb is chosen as its
// inventory button does (the object becomes the one looked at and the verb runs through the context
// menu), then the player looks at the target until the context menu picks it and taps, so that the
// context menu uses the carried object there. In conversation "give to" hands it over at once.
class CarryStep final : public ScriptStep {
public:
    CarryStep(std::string verb, std::string object, std::string target, bool toCharacter)
        : verb(std::move(verb)), object(std::move(object)), target(std::move(target)), toCharacter(toCharacter) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        switch (phase) {
        case Phase::Choose:
            return Choose();
        case Phase::Look:
            if (const InteractiveObject* found = Target(); found && WorldTap::LookTowards(*found)) {
                phase = Phase::Tap;
                tapStart = context.stepFrames() + 1; // the tap begins with the next frame
            }
            return ScriptStepResult::Waiting();
        case Phase::Tap:
            if (WorldTap::Tap(context.stepFrames() - tapStart)) phase = Phase::Used;
            return ScriptStepResult::Waiting();
        case Phase::Used:
            // A box handed over is destroyed: gone, it was used as much as one put down.
            if (carried && CarriedObject::carrying.Get() == carried.Get()) return ScriptStepResult::Waiting();
            return Finished("on \"" + target + "\"");
        }
        return ScriptStepResult::Waiting();
    }

    std::string WaitingFor() const override {
        if (phase == Phase::Used) return "the tap to use \"" + object + "\" on \"" + target + "\"";
        return "the player to look at \"" + target + "\"";
    }

private:
    enum class Phase { Choose, Look, Tap, Used };

    ScriptStepResult Choose() {
        ContextMenu* menu = WorldTap::Menu();
        carried = Carried(object);
        if (!menu) return ScriptStepResult::Failed("the scene has no context menu");
        if (!carried) return ScriptStepResult::Failed("the player carries no \"" + object + "\"");
        if (const PlayerManager* player = Globals::playerManager.Get()) carried->interactingEntity = player->avatar;
        const InteractiveObject::VerbTable verbs = carried->getMenuOptions(false);
        const auto chosen = std::find_if(verbs.begin(), verbs.end(), [&](const auto& v) { return v.first == verb; });
        if (chosen == verbs.end())
            return ScriptStepResult::Failed("\"" + object + "\" does not offer \"" + verb + "\"");
        menu->SetLookingAt(carried.Get());
        menu->ExecuteFunc(chosen->first, chosen->second);
        if (CarriedObject::carrying.Get() != carried.Get()) return Finished("in the conversation");
        phase = Phase::Look;
        return ScriptStepResult::Waiting();
    }

    InteractiveObject* Target() const {
        return toCharacter ? ScriptObjects::FindCharacter(target) : ScriptObjects::Interactive(target);
    }

    ScriptStepResult Finished(const std::string& where) const {
        Engine::Log::Info("Script: used \"" + verb + "\" of \"" + object + "\" " + where + ".");
        return ScriptStepResult::Done();
    }

    std::string verb;
    std::string object;
    std::string target;
    bool toCharacter;
    Phase phase = Phase::Choose;
    Engine::Ref<TakeableObject> carried;
    std::uint64_t tapStart = 0;
};

ScriptStepKind::Factory Carrying(const char* verb, bool toCharacter) {
    return [verb, toCharacter](const std::vector<std::string>& arguments, std::string&) -> std::unique_ptr<ScriptStep> {
        return std::make_unique<CarryStep>(verb, arguments[0], arguments[1], toCharacter);
    };
}

const bool registered =
    ScriptStepRegistry::Add({"give", "OBJECT CHARACTER", 2, 2, true, true, Carrying("give to", true)}) &&
    ScriptStepRegistry::Add({"administer", "OBJECT CHARACTER", 2, 2, true, true, Carrying("administer", true)}) &&
    ScriptStepRegistry::Add({"use-with", "OBJECT TARGET", 2, 2, true, true, Carrying("use with", false)});

} // namespace

} // namespace Velmora
