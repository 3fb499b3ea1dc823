/*
 * Gives scene objects their basic verbs, their highlight, a translated caption and a place in a
 * name index shared by all of them. Awake records the starting pose and starts Index, which enters
 * the object only at the end of the frame; Unload, run on destruction, takes it out again. Menu
 * handlers capture the object itself and return a text. A carried object reaches its target
 * through UseOn, which sends the Given message and then clears the shared carried reference.
 */
#include "world/InteractiveObject.h"

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/ColorFieldCodec.h"
#include "scenario/Scenario.h"
#include "world/CarriedObject.h"
#include "world/Highlighter.h"
#include "world/PlayerManager.h"
#include "world/TakeableObject.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::InteractiveObject, Engine::Behaviour, "Velmora.InteractiveObject") {
    type.Field("objectName", &InteractiveObject::objectName)
        .Field("displayName", &InteractiveObject::displayName)
        .Field("canExamine", &InteractiveObject::canExamine)
        .Field("canSmell", &InteractiveObject::canSmell)
        .Field("examineText", &InteractiveObject::examineText)
        .Field("smellText", &InteractiveObject::smellText)
        .Field("highlightColor", &InteractiveObject::highlightColor)
        .Field("defaultBehaviour", &InteractiveObject::defaultBehaviour)
        .Field("canInteract", &InteractiveObject::canInteract)
        .Field("alwaysContextMenu", &InteractiveObject::alwaysContextMenu)
        .Field("isIndexed", &InteractiveObject::isIndexed)
        .Method("Given", &InteractiveObject::Given)
        .Method("OnLanguageChanged", &InteractiveObject::OnLanguageChanged);
}

namespace {
// The index is static and so is not tied to the life of one object; this empties it whole and
// leaves each object's hasBeenIndexed as it was.
[[maybe_unused]] Engine::StaticReset resetIndex{[] { InteractiveObject::interactiveObjectIndex.clear(); }};
} // namespace

void InteractiveObject::Awake() {
    hasBeenIndexed = false;
    ogr = gameObject().GetComponent<Highlighter>();
    // A Highlighter already on the object keeps its own colour here; only one added now takes
    // highlightColor.
    if (!ogr) {
        ogr = gameObject().AddComponent<Highlighter>();
        ogr->color = highlightColor;
    }
    // ResetState goes back to these three values, so whatever was set before this point counts as
    // the starting state.
    startInteractingEntity = interactingEntity;
    startPosition = transform().position();
    startRotation = transform().rotation();
    instantiated = true;
    StartCoroutine(Index());
    DoTranslation();
}

void InteractiveObject::ResetState() {
    // Tests the setting, not hasBeenIndexed, so an object whose Index is still waiting is restored
    // too.
    if (!isIndexed) return;
    interactingEntity = startInteractingEntity;
    transform().SetPositionAndRotation(startPosition, startRotation);
}

void InteractiveObject::OnDestroy() {
    Unload();
}

// False when no one acts or there is no player manager, so after a true result
// Globals::playerManager can be used without another check.
bool InteractiveObject::PlayerActs() const {
    const PlayerManager* player = Globals::playerManager.Get();
    return interactingEntity && player && interactingEntity == player->avatar;
}

InteractiveObject::VerbTable InteractiveObject::getMenuOptions(bool fetchAll) {
    VerbTable verbs;
    // With fetchAll a verb is listed even when its flag is off; examine and smell test the flag
    // again, so running it then gives an empty text and logs no action.
    if (canExamine || fetchAll)
        verbs.emplace_back("examine", [this](InteractiveObject* t) { return examine(t); });
    if (canSmell || fetchAll) verbs.emplace_back("smell", [this](InteractiveObject* t) { return smell(t); });
    // Left out of the player's own menu; it is offered when a character or no one acts on the
    // object.
    if (fetchAll || !PlayerActs())
        verbs.emplace_back("highlight", [this](InteractiveObject*) {
            highlight();
            return std::string();
        });
    return verbs;
}

std::string InteractiveObject::examine(InteractiveObject*) {
    if (!canExamine) return "";
    SessionActions::Log("examined", objectName);
    return examineText;
}

std::string InteractiveObject::smell(InteractiveObject*) {
    if (!canSmell) return "";
    SessionActions::Log("smelled", objectName);
    return smellText;
}

void InteractiveObject::highlight() {
    // A second call while selected stops here, so ConstantOn is not repeated.
    if (!canInteract || isSelected) return;
    isSelected = true;
    if (Highlighter* h = ogr.Get()) h->ConstantOn(highlightColor);
}

void InteractiveObject::unhighlight() {
    isSelected = false;
    if (Highlighter* h = ogr.Get()) h->ConstantOff();
}

// Different objects that share a name compare equal; null never does.
bool InteractiveObject::Equals(const InteractiveObject* obj) const {
    return obj && obj->objectName == objectName;
}

void InteractiveObject::Given(TakeableObject*) {
    GameScreen::ShowGameText(SafeLocalize::Localize("Objects/That doesnt work"));
}

std::string InteractiveObject::GetVerb(InteractiveObject*) {
    return SafeLocalize::Localize("Objects/Use");
}

std::string InteractiveObject::GetPreposition(InteractiveObject*) {
    return SafeLocalize::Localize("Objects/with");
}

// The target gets this object by message, so having no receiver for Given is no error. An object
// named "cup" reports "player.cup.given". The carried reference is cleared with or without a
// target.
std::string InteractiveObject::UseOn(InteractiveObject* target) {
    if (target) {
        target->gameObject().SendMessage("Given", static_cast<Engine::Object*>(this),
                                         Engine::SendMessageOptions::DontRequireReceiver);
        if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents("player." + objectName + ".given");
    }
    CarriedObject::carrying.Reset();
    return "";
}

void InteractiveObject::OnLanguageChanged() {
    DoTranslation();
}

void InteractiveObject::DoTranslation() {
    // An object named later (a catalogue product as it is made) has nothing to translate yet.
    if (objectName.empty()) return;
    std::string translated;
    // An empty translation counts as missing, so the caption falls back to objectName instead of
    // going blank.
    if (Engine::Localization::TryGetTranslation("Objects/" + objectName, translated) && !translated.empty()) {
        displayName = translated;
    } else {
        Log::Info("InteractiveObject::Missing translation entry for Objects/" + objectName);
        displayName = objectName;
    }
}

Engine::Routine InteractiveObject::Index() {
    // An object made and named in the same frame is indexed under its final name.
    co_await Engine::EndOfFrame();
    // Tested after the wait, so isIndexed can still be switched off during the frame in which the
    // object wakes.
    if (!isIndexed) co_return;
    // The name itself is replaced, so unnamed objects share one list and compare equal in Equals.
    if (objectName.empty()) {
        Log::Error("InteractiveObject::Index::Indexing an object with no objectName. This shouldn't happen.");
        objectName = "no_name";
    }
    auto& list = interactiveObjectIndex[objectName];
    // The search keeps a repeated call from entering the object twice. New entries go to the end:
    // the third object of a name gets indexAddress 2.
    if (std::find(list.begin(), list.end(), this) == list.end()) {
        list.emplace_back(this);
        indexAddress = static_cast<std::int32_t>(list.size()) - 1;
    }
    indexedName = objectName;
    hasBeenIndexed = true;
}

void InteractiveObject::Unload() {
    // Returns if Index has not finished or the object was kept out; clearing the flag next makes a
    // second call stop here too.
    if (!hasBeenIndexed) return;
    hasBeenIndexed = false;
    const auto found = interactiveObjectIndex.find(indexedName);
    // Reached, for instance, when the whole index was cleared while this object still counted as
    // indexed.
    if (found == interactiveObjectIndex.end()) {
        Log::Error("InteractiveObject::Unload::" + indexedName + " is not in the index.");
        return;
    }
    // By identity under the name it was indexed under, whatever `objectName` says now; entries of
    // objects already gone go with it.
    auto& list = found->second;
    std::erase_if(list, [this](const Engine::Ref<InteractiveObject>& entry) { return !entry || entry == this; });
    // Removal shifts later entries: of three objects, taking out number 1 turns number 2 into 1.
    // Dead references were erased above, so every entry left can be dereferenced.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->indexAddress = static_cast<std::int32_t>(i);
    if (list.empty()) interactiveObjectIndex.erase(found);
}

std::vector<Engine::Ref<InteractiveObject>>
InteractiveObject::LookupInteractiveObjectByName(const std::string& ioName) {
    const auto found = interactiveObjectIndex.find(ioName);
    if (found == interactiveObjectIndex.end()) {
        Log::Info("Scenario::LookupInteractiveObjectByName::Couldn't find an InteractiveObject by name " +
                  ioName);
        return {};
    }
    // Returned by value, so a caller can go through the list while objects enter or leave the
    // index.
    return found->second;
}

InteractiveObject* InteractiveObject::FirstByName(const std::string& ioName) {
    const std::vector<Engine::Ref<InteractiveObject>> found = LookupInteractiveObjectByName(ioName);
    return found.empty() ? nullptr : found.front().Get();
}

} // namespace Velmora
