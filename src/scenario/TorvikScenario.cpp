/*
 * Spawns a character either as the base scenario does or, when its <spawn> text is "telephone", by
 * giving its identity and data to the talking character already held by the scene's phone.
 */
#include "scenario/TorvikScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/TypeRegistry.h"
#include "world/Conversationalist.h"
#include "world/InteractivePhone.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::TorvikScenario, Velmora::Scenario, "Velmora.TorvikScenario") {}

Engine::GameObject* TorvikScenario::SpawnNPC(const std::string& xPath) {
    const pugi::xml_node element = CharacterElement(xPath);
    if (!element) return nullptr;
    const std::string id = CharacterAttribute(element, "id", xPath);
    CharacterAttribute(element, "name", xPath);
    CharacterAttribute(element, "avatar", xPath);
    CharacterAttribute(element, "clothes", xPath);
    // The string_view makes this compare text rather than pointers. An element without a <spawn>
    // child yields an empty string and so takes the base path.
    if (std::string_view(element.child("spawn").text().get()) != "telephone")
        return Scenario::SpawnNPC(xPath);

    const InteractivePhone* phone = Engine::ObjectQueries::FindObjectOfType<InteractivePhone>();
    if (!phone) {
        Engine::Log::Error("TorvikScenario::SpawnNPC:: Could not find InteractivePhone object in scene.");
        return nullptr;
    }
    Engine::GameObject* holder = phone->npcHolder.Get();
    Conversationalist* caller = holder ? holder->GetComponent<Conversationalist>() : nullptr;
    if (!caller) {
        Engine::Log::Error("TorvikScenario::SpawnNPC:: The telephone has no talking character for " + id);
        return nullptr;
    }
    // Identity and source are set before the data load is started. The holder is reused, so a
    // second telephone character overwrites the first one's values.
    caller->npcID = id;
    caller->directory = directory;
    caller->xPath = xPath;
    caller->NetworkLoadNPCData(xPath, id);
    return holder;
}

} // namespace Velmora
