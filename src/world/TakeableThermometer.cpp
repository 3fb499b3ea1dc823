/*
 * Offers a thermometer's menu verbs and takes a reading when it is used on a character. The
 * "check_temperature" verb leads to UseOn, which shows the temperature, raises a scenario event,
 * puts the instrument away and adds germs to the player's hands. A target without vitals gets an
 * error text instead and leaves the thermometer equipped.
 */
#include "world/TakeableThermometer.h"

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TakeableThermometer, Velmora::TakeableProjectileWeapon, "Velmora.TakeableThermometer") {}

namespace {
// What touching a patient leaves on the learner's hands.
constexpr float HandGerms = 0.5f;
} // namespace

InteractiveObject::VerbTable TakeableThermometer::getMenuOptions(bool fetchAll) {
    VerbTable verbs;
    AddVerb(verbs, isTaken && !isEquipped, fetchAll, "use", &TakeableProjectileWeapon::equip);
    AddVerb(verbs, isTaken && isEquipped, fetchAll, "unequip", &TakeableProjectileWeapon::unequip);
    // The pointer names the base class's UseOn, but the call dispatches virtually and reaches the
    // override below.
    AddVerb(verbs, isTaken && isEquipped && !HeldByPlayer(), fetchAll, "check_temperature",
            &TakeableProjectileWeapon::UseOn);
    return verbs;
}

std::string TakeableThermometer::UseOn(InteractiveObject* target) {
    // A null target ends here, before any text is shown or the context menu is paused.
    if (!target) return "";
    auto* character = target->gameObject().GetComponent<Conversationalist>();
    if (character && character->vitals) {
        // One decimal is shown: 36.6 gives "Temperature: 36.6".
        GameScreen::ShowGameText("Temperature: " + Engine::Format::Fixed(character->vitals->temperature, 1));
        if (Scenario* scenario = Globals::scenario.Get())
            scenario->NotifyEvents("player.Temperature." + character->npcID);
        unequip(target);
        PlayerManager* player = Globals::playerManager.Get();
        const Scenario* scenario = Globals::scenario.Get();
        if (player && HeldByPlayer())
            player->AddHandGerms(HandGerms, scenario && scenario->scenarioManifestItem.enforceHandHygiene,
                                 "ScoreCard/Checked vitals");
    } else {
        GameScreen::ShowGameText(SafeLocalize::Localize("ErrorMessage/Cant get a reading"));
    }
    // Sent after a reading and after a failed one alike.
    if (Engine::GameObject* menu = Globals::contextMenu.Get())
        menu->SendMessage("PauseInteraction", {}, Engine::SendMessageOptions::DontRequireReceiver);
    return "";
}

} // namespace Velmora
