#include "scenario/SpawnEvent.h"

#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/Conversationalist.h"

namespace Velmora {

std::vector<SpawnEvent> SpawnEvent::LoadFromXml(const std::vector<pugi::xml_node>& nodes) {
    std::vector<SpawnEvent> events(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        events[i].LoadFromXml(nodes[i]);
    return events;
}

void SpawnEvent::LoadFromXml(pugi::xml_node node) {
    if (!node) return;
    npcid = Helpers::XmlHelper::CheckAndSetString(node, "@npcid", false);
}

pugi::xml_node SpawnEvent::ToXml(Helpers::XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("spawn", "");
    xmlOut.AddAttribute(element, "npcid", npcid);
    return element;
}

void SpawnEvent::Spawn() {
    if (fired) return;
    Conversationalist* character = Conversationalist::Find(npcid);
    if (!character) {
        Engine::Log::Error("SpawnEvent::Spawn::Couldn't spawn " + npcid + ".");
        return;
    }
    Engine::GameObject& body = character->gameObject();
    if (character->isSpawned) {
        // A character that has appeared keeps counting as appeared, so that spawn events hide and
        // show it in turn instead of re-running its spawn actions once it is shown again.
        const bool shown = !character->isActiveAndEnabled();
        body.SetActive(shown);
        Engine::Log::Info("SpawnEvent::Spawn::Changed visibility of " + npcid + " to " +
                          (shown ? "True" : "False"));
        return;
    }
    body.SetActive(true);
    fired = true;
    character->DoSpawnActions();
    Engine::Log::Info("SpawnEvent::Spawn::Spawned " + npcid);
}

} // namespace Velmora
