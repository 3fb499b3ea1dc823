/*
 * Chooses what a carried cup does by the kind of object it is used on. Both accepted kinds notify
 * the scenario and then reset CarriedObject::carrying, which ends the carrying. UseOn returns an
 * empty string in every case; the filled message goes straight to the screen.
 */
#include "world/TakeableCup.h"

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/Scenario.h"
#include "world/CarriedObject.h"
#include "world/InteractiveNPC.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TakeableCup, Velmora::TakeableObject, "Velmora.TakeableCup") {
    type.Field("fill", &TakeableCup::fill);
}

namespace {
// Without a current scenario the event is dropped.
void Notify(const std::string& id) {
    if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents(id);
}

// The sink is known by its registered class, and its tap is run by message, so that a cup needs no
// sink to be built.
bool IsSink(InteractiveObject& target) {
    // Comparing addresses makes sure that the target is the sink component itself and not another
    // interactive component on the same object.
    return target.gameObject().GetComponent("Velmora.InteractiveSink") == &target;
}
} // namespace

std::string TakeableCup::UseOn(InteractiveObject* target) {
    if (!target) return "";
    if (IsSink(*target)) {
        target->SendMessage("Run_Tap", {}, Engine::SendMessageOptions::DontRequireReceiver);
        fill = 1;
        Notify("player.cup.filled");
        GameScreen::ShowGameText(SafeLocalize::Localize("Messages/Cup filled"));
        CarriedObject::carrying.Reset();
    } else if (auto* character = dynamic_cast<InteractiveNPC*>(target)) {
        character->gameObject().SendMessage("Given", static_cast<Engine::Object*>(this),
                                            Engine::SendMessageOptions::DontRequireReceiver);
        // With objectName "mug" and npcID "anna" the event is "player.mug.given.anna".
        Notify("player." + objectName + ".given." + character->npcID);
        CarriedObject::carrying.Reset();
    }
    return "";
}

} // namespace Velmora
