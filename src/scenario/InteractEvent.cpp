/*
 * Carries out a scripted use of an object by a character or the player. An event is read from XML
 * and fired at once or through a delayed coroutine; DoEvent then finds the actor and the object,
 * picks the verb from the object's menu, runs it and reports the deed to the running scenario. The
 * lookups happen when the event acts, not when it is loaded, so actor and object may appear in
 * between. A missing actor, object or verb ends the action with a log line, an empty result and no
 * report.
 */
#include "scenario/InteractEvent.h"

#include "core/DelayedActions.h"
#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "world/Conversationalist.h"
#include "world/InteractiveObject.h"
#include "world/PlayerManager.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;
using Helpers::XmlHelper;

namespace {
constexpr const char* OwnerIdPlaceholder = "%%npcid%%";

// "player" is tested before the characters are searched, so a character with that id cannot be
// reached from here.
Engine::GameObject* FindActor(const std::string& npcid) {
    if (npcid == "player") return PlayerManager::Avatar();
    Conversationalist* character = Conversationalist::Find(npcid);
    return character ? &character->gameObject() : nullptr;
}
} // namespace

void InteractEvent::LoadFromXml(pugi::xml_node n, const std::string& npc_id) {
    npcid = XmlHelper::CheckAndSetString(n, "@npcid", false);
    // With an empty npc_id the placeholder stays in npcid as it was read.
    if (!npc_id.empty() && npcid == OwnerIdPlaceholder) npcid = npc_id;
    interactCommand = XmlHelper::CheckAndSetString(n, "@command", false);
    objectName = XmlHelper::CheckAndSetString(n, "@object", false);
    delay = XmlHelper::CheckAndSetFloat(n, "@delay", true);
    target = XmlHelper::CheckAndSetString(n, "@target", false);
}

std::vector<InteractEvent> InteractEvent::LoadFromXml(const std::vector<pugi::xml_node>& list,
                                                      const std::string& npc_id) {
    std::vector<InteractEvent> events(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        events[i].LoadFromXml(list[i], npc_id);
    return events;
}

pugi::xml_node InteractEvent::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("interact_event", "");
    xmlOut.AddAttribute(element, "npcid", npcid);
    xmlOut.AddAttribute(element, "command", interactCommand);
    xmlOut.AddAttribute(element, "object", objectName);
    xmlOut.AddAttribute(element, "delay", Engine::InvariantNumber::Format(delay));
    xmlOut.AddAttribute(element, "target", target);
    return element;
}

void InteractEvent::Fire() const {
    ScenarioManager* manager = Globals::scenarioManager.Get();
    if (!manager) return;
    if (delay > 0) {
        // A copy, so the event runs as it was when fired even if its list changes meanwhile.
        manager->StartCoroutine(
            Helpers::DelayedActions::VoidF(delay, [event = *this] { return event.DoEvent(); }));
    } else {
        // The verb's result is dropped here; a caller that needs it has to use DoEvent directly.
        DoEvent();
    }
}

std::string InteractEvent::DoEvent() const {
    Engine::GameObject* actor = FindActor(npcid);
    if (!actor) {
        Log::Info("InteractEvent::Fire::NPC " + npcid + " does not exist. Cannot perform the interaction.");
        return "";
    }
    if (interactCommand == "lookAt") {
        // Turning the actor's head belongs to its walker, which this build does not have yet.
        Log::Warning("InteractEvent::Fire:: " + npcid + " cannot look at " + objectName + ": no walker.");
        return "";
    }
    InteractiveObject* object = InteractiveObject::FirstByName(objectName);
    if (!object) {
        Log::Info("InteractEvent::Fire::The object to interact with did not exist.");
        return "";
    }
    // Set before the menu is requested, so getMenuOptions already runs with the actor in place.
    object->interactingEntity = actor;
    // Tells whether the object being used is itself a character; it says nothing about the actor.
    const bool isCharacter = object->GetComponent<Conversationalist>() != nullptr;
    const InteractiveObject::VerbTable verbs = object->getMenuOptions(isCharacter);
    Log::Info("InteractEvent::Fire:: " + objectName + " offers " + std::to_string(verbs.size()) + " verbs.");
    for (const auto& [verb, handler] : verbs)
        Log::Info("InteractEvent::Fire:: verb " + verb);

    // Verbs are compared with exact case, and the first entry that matches is taken.
    const auto chosen = std::find_if(verbs.begin(), verbs.end(),
                                     [this](const auto& entry) { return entry.first == interactCommand; });
    if (chosen == verbs.end()) {
        Log::Info("InteractEvent::Fire::" + objectName + " did not contain an option for " + interactCommand);
        return "";
    }
    // The handler gets null both when no target is named and when the named one is not found, so
    // it cannot tell the two apart.
    InteractiveObject* targetObject = target.empty() ? nullptr : InteractiveObject::FirstByName(target);
    object->interactingEntity = actor;
    const std::string result = chosen->second(targetObject);
    // The actor is attached only until the handler returns; a handler that needs it later must
    // keep it itself.
    object->interactingEntity = nullptr;
    Log::Info("InteractEvent::Fire::Successfully executed " + interactCommand + " on " + objectName);

    const Conversationalist* actingCharacter = actor->GetComponent<Conversationalist>();
    // A character is reported under its own npcID, another actor under the npcid of the event.
    // Actor "nurse", object "bed" and verb "raise" give the event "nurse.bed.raise".
    const std::string actorId = actingCharacter ? actingCharacter->npcID : npcid;
    if (Scenario* scenario = Globals::scenario.Get())
        scenario->NotifyEvents(actorId + "." + objectName + "." + interactCommand);
    return result;
}

} // namespace Velmora
