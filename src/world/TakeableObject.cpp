/*
 * Gives a carryable object its menu verbs and their handlers, each of which returns the text to
 * show, or an empty string. Taking moves the object under the avatar, while "use with" and usually
 * "give to" only place it in CarriedObject::carrying, to be applied to a target later. Awake
 * records the starting parent and flags, and ResetState puts them back.
 */
#include "world/TakeableObject.h"

#include "core/DialogMenus.h"
#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

namespace Velmora {

using Engine::Log;

// The start and source members are not registered, since Awake and take fill them.
ENGINE_REGISTER_TYPE(Velmora::TakeableObject, Velmora::InteractiveObject, "Velmora.TakeableObject") {
    type.Field("canTake", &TakeableObject::canTake)
        .Field("icon", &TakeableObject::icon)
        .Field("interactableItemName", &TakeableObject::interactableItemName)
        .Field("interactText", &TakeableObject::interactText)
        .Field("isTaken", &TakeableObject::isTaken)
        .Field("canUse", &TakeableObject::canUse)
        .Field("canUseWith", &TakeableObject::canUseWith)
        .Field("givable", &TakeableObject::givable)
        .Field("visualInspectionImage", &TakeableObject::visualInspectionImage)
        .Field("visualInspectionMessage", &TakeableObject::visualInspectionMessage);
}

namespace {
// Where a carried object waits, under the avatar and out of sight.
constexpr Engine::Vector3 CarriedPosition{0.f, -1000.f, 0.f};
} // namespace

// The flags are recorded as they stand at this moment. A derived class that forces its own values
// must set them before calling this, or ResetState would bring back the old ones.
void TakeableObject::Awake() {
    startParent = transform().parent();
    startIsTaken = isTaken;
    startCanTake = canTake;
    startCanUse = canUse;
    startCanUseWith = canUseWith;
    startGivable = givable;
    InteractiveObject::Awake();
}

void TakeableObject::ResetState() {
    if (!isIndexed) return;
    transform().SetParent(startParent.Get(), false);
    InteractiveObject::ResetState();
    isTaken = startIsTaken;
    canTake = startCanTake;
    canUse = startCanUse;
    canUseWith = startCanUseWith;
    givable = startGivable;
}

// The base class's verbs come first. With fetchAll each verb is added whatever the flags say, so a
// listed verb is not proof that it is allowed now.
InteractiveObject::VerbTable TakeableObject::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    // The handlers are virtual, so calling through the member pointer runs a derived class's
    // override. The stored lambda holds a raw `this`, so the table must not be used after the
    // object is gone.
    const auto add = [&](bool offered, const char* verb, std::string (TakeableObject::*handler)(InteractiveObject*)) {
        if (offered || fetchAll)
            verbs.emplace_back(verb, [this, handler](InteractiveObject* t) { return (this->*handler)(t); });
    };
    add(!visualInspectionImage.empty(), "look at", &TakeableObject::visuallyinspect);
    add(canTake && !isTaken, "take", &TakeableObject::take);
    add(canUse, "use", &TakeableObject::use);
    add(canUseWith, "use with", &TakeableObject::usewith);
    add(givable, "give to", &TakeableObject::giveto);
    return verbs;
}

// Without an avatar it returns before anything has changed, so the object stays where it is and
// can still be taken.
std::string TakeableObject::take(InteractiveObject*) {
    PlayerManager* player = Globals::playerManager.Get();
    Engine::GameObject* avatar = player ? player->avatar.Get() : nullptr;
    if (!avatar) {
        Log::Warning("TakeableObject::take::There is no player avatar to carry " + objectName + ".");
        return "";
    }
    SessionActions::Log("took", objectName);
    // Saved before the move below overwrites the parent and position.
    sourceParent = transform().parent();
    sourcePosition = transform().position();
    std::string text;
    // Only a take by the avatar itself adds to the inventory and produces text; for another entity
    // the text stays empty. The key hint only changes the ending, from "." to " ('i').".
    if (interactingEntity == avatar) {
        const bool hint = UserSettings::tutorialMode > 0 && UserSettings::gamerControls;
        text = displayName + " " + SafeLocalize::Localize("Objects/added to your inventory") + (hint ? " ('i')." : ".");
        player->take(this);
    }
    transform().SetPosition(CarriedPosition);
    transform().SetParent(&avatar->transform(), false);
    isTaken = true;
    return text;
}

// The match is on the scene object's name, while the log uses objectName, so the two can differ
// for one object. A null target gets the refusal without a log entry.
std::string TakeableObject::interact(InteractiveObject* obj) {
    if (obj && obj->name() == interactableItemName) {
        SessionActions::Log("used " + objectName + " with", obj->objectName);
        return interactText;
    }
    if (obj) SessionActions::Log("attempted to use " + objectName + " with", obj->objectName);
    return "You can't do that...";
}

// The plain object refuses, though canUse offers the verb by default; a derived class overrides
// this to do something.
std::string TakeableObject::use(InteractiveObject*) {
    SessionActions::Log("tried to use", objectName);
    return SafeLocalize::Localize("ErrorMessage/I cant");
}

// Ignores its argument: choosing the verb only marks the object as carried, and the target comes
// later.
std::string TakeableObject::usewith(InteractiveObject*) {
    CarriedObject::carrying = this;
    return "";
}

std::string TakeableObject::giveto(InteractiveObject*) {
    // In conversation it goes to the character at once; otherwise the next tap gives it to whoever
    // the player looks at.
    if (Conversationalist* character = DialogMenus::Requesting())
        character->Given(this);
    else
        CarriedObject::carrying = this;
    return "";
}

std::string TakeableObject::visuallyinspect(InteractiveObject*) {
    // The picture comes first, so a failed look leaves no "looked at" entry and returns no
    // message.
    if (!GameScreen::ShowPicture(visualInspectionImage)) {
        Log::Warning("TakeableObject::visuallyinspect::There is no picture menu to show " + objectName + " in.");
        return "";
    }
    SessionActions::Log("looked at", objectName);
    return visualInspectionMessage;
}

} // namespace Velmora
