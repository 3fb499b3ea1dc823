/*
 * Turns the character elements of the loaded scenario document into live characters, either as
 * callers on the scene's telephone or as bodies at spawn points. LoadNPCs selects the elements and
 * hands SpawnNPC one XPath per id; SpawnNPC looks the element up again by that path, chooses
 * telephone or body, and lets SetUpCharacter fill in the new component. The virtual class and
 * component hooks let a derived scenario change what a character becomes without repeating that
 * flow. An element that cannot be spawned is logged and the remaining ones are still tried.
 */
#include "scenario/Scenario.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/CaseRules.h"
#include "world/Conversationalist.h"
#include "world/InteractiveNPC.h"
#include "world/InteractivePhone.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

namespace Velmora {

namespace {
constexpr std::string_view Telephone = "telephone";

// `text` as an XPath string literal; none when it holds both kinds of quote, which no literal can.
std::optional<std::string> XPathLiteral(const std::string& text) {
    // XPath 1.0 has no escape for a quote inside a literal, so the other kind has to enclose it:
    // nurse's is wrapped in double quotes, a text without an apostrophe in single ones.
    if (text.find('\'') == std::string::npos) return "'" + text + "'";
    if (text.find('"') == std::string::npos) return "\"" + text + "\"";
    Engine::Log::Error("Scenario::LoadNPCs:: A character id or class cannot hold both kinds of quote: " +
                       text);
    return std::nullopt;
}

// pugixml throws when an expression is malformed or does not yield nodes. Ids and classes come
// from the scenario file, so the error is logged here and callers see it as no match.
pugi::xpath_node_set SelectAll(const pugi::xml_document& doc, const std::string& xPath) {
    try {
        return doc.select_nodes(xPath.c_str());
    } catch (const pugi::xpath_exception& error) {
        Engine::Log::Error("Scenario::LoadNPCs:: Invalid xPath " + xPath + ": " + error.what());
        return {};
    }
}

// A boolean attribute reads true only as "true" in any case.
bool ReadsTrue(pugi::xml_attribute attribute) {
    // A missing attribute has the value "" and so reads as false; a caller that wants another
    // default must test for the attribute itself.
    return Engine::CaseRules::ToLowerInvariant(attribute.value()) == "true";
}
} // namespace

std::optional<std::list<Engine::Ref<Engine::GameObject>>> Scenario::LoadNPCs(const std::string& xPath,
                                                                             const std::string& npcClass) {
    if (!xmlDoc.document_element()) {
        Engine::Log::Error("Scenario::LoadNPCs::xmlDoc is still null?");
        return std::nullopt;
    }
    std::list<Engine::Ref<Engine::GameObject>> spawned;
    std::string selector = xPath;
    if (!npcClass.empty()) {
        const auto literal = XPathLiteral(npcClass);
        // An empty list, not nullopt: nullopt is kept for the case that no document is loaded.
        if (!literal) return spawned;
        selector += "[@class=" + *literal + "]";
    }
    const pugi::xpath_node_set elements = SelectAll(xmlDoc, selector);
    const std::shared_ptr<LoadTask> task = ProgressTasks::AddTask("Load NPCs", true);
    std::size_t handled = 0;
    for (const pugi::xpath_node& found : elements) {
        const std::string id = CharacterAttribute(found.node(), "id", selector);
        Engine::GameObject* object = nullptr;
        // The id narrows the selector already used: "//npc" with class "nurse" and id "n1" gives
        // "//npc[@class='nurse'][@id='n1']". An id that cannot be quoted leaves the object null
        // and is reported below like a failed spawn.
        if (const auto literal = XPathLiteral(id)) object = SpawnNPC(selector + "[@id=" + *literal + "]");
        if (object)
            spawned.emplace_back(object);
        else
            Engine::Log::Error("Scenario::LoadNPCs:: Didn't spawn NPC id:" + id);
        ++handled;
        // Failed characters count as handled too, so the bar still reaches 1. The division is safe
        // from zero because the loop body runs only when there are elements.
        task->SetProgress(static_cast<float>(handled) / static_cast<float>(elements.size()));
    }
    ProgressTasks::CompleteTask(task.get());
    return spawned;
}

Engine::GameObject* Scenario::SpawnNPC(const std::string& xPath) {
    const pugi::xml_node element = CharacterElement(xPath);
    if (!element) return nullptr;
    const std::string id = CharacterAttribute(element, "id", xPath);
    const std::string name = CharacterAttribute(element, "name", xPath);
    const std::string characterClass = CharacterClass(id, CharacterAttribute(element, "class", xPath));
    const std::string avatar = CharacterAttribute(element, "avatar", xPath);
    // Null handles in pugixml can be chained, so an element without a spawn child gives "" here
    // instead of failing.
    const std::string spawn = element.child("spawn").text().get();

    // Any one of the three is enough: the spawn point, the avatar or the resolved class. The
    // telephone case comes first because it needs neither a body template nor a spawn point.
    if (spawn == Telephone || avatar == Telephone || IsTelephoneClass(characterClass)) {
        InteractivePhone* phone = Engine::ObjectQueries::FindObjectOfType<InteractivePhone>();
        Engine::GameObject* holder = phone ? phone->npcHolder.Get() : nullptr;
        if (!holder) {
            Engine::Log::Error("Scenario::SpawnNPC:: Could not find InteractivePhone object in scene.");
            return nullptr;
        }
        Conversationalist* caller = AddCallerComponent(*holder, characterClass);
        if (!caller) {
            Engine::Log::Error(
                "Scenario::SpawnNPC::Telephone object had no Conversationalist with which to load data.");
            return holder;
        }
        // Marked before the setup and before the caller is handed to the phone.
        caller->disembodied = true;
        SetUpCharacter(*caller, element, xPath);
        // SetUpCharacter wrote the raw class attribute; the class resolved by CharacterClass
        // replaces it, which matters when an override maps one to the other.
        caller->classType = characterClass;
        Engine::Log::Info("Scenario::SpawnNPC:: Conversationalist SyncVar values set for " + id + " @ " +
                          spawn);
        InteractivePhone::AddNPC(caller);
        // Callers share the phone's holder, so the list built by LoadNPCs can contain the same
        // object several times.
        return holder;
    }

    const SpawnManager* spawner = Globals::spawnManager.Get();
    const Engine::Template* body = spawner ? spawner->GetNPC(avatar) : nullptr;
    SpawnPoint* point = spawner ? SpawnManager::GetSpawnPoint(spawn) : nullptr;
    // A missing spawn manager, an unknown avatar and an unknown spawn point all end as null here
    // and share the error below.
    Engine::GameObject* spawned = body && point ? point->Spawn(body, false) : nullptr;
    if (!spawned) {
        Notices::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/Could not spawn NPC") + name,
                                     "Error");
        Engine::Log::Error("Scenario::SpawnNPC::Could not spawn NPC " + xPath);
        return nullptr;
    }
    Conversationalist* character = AddBodyComponent(*spawned, characterClass);
    // The body stays in the scene and is returned even when no talking component could be had.
    if (!character) return spawned;
    SetUpCharacter(*character, element, xPath);
    character->classType = characterClass;
    character->objectName = name.empty() ? "no_name" : name;
    // Its body parts are found by id, which is known only now.
    character->Awake();
    return spawned;
}

bool Scenario::IsTelephoneClass(const std::string& characterClass) const {
    return characterClass == Telephone;
}

std::string Scenario::CharacterClass(const std::string& id, const std::string& npcClass) const {
    (void)id;
    return npcClass;
}

Conversationalist* Scenario::AddCallerComponent(Engine::GameObject& holder, const std::string& characterClass) {
    (void)characterClass;
    return holder.AddComponent<Conversationalist>();
}

Conversationalist* Scenario::AddBodyComponent(Engine::GameObject& body, const std::string& characterClass) {
    (void)characterClass;
    return body.AddComponent<InteractiveNPC>();
}

pugi::xml_node Scenario::CharacterElement(const std::string& xPath) const {
    const pugi::xpath_node_set found = SelectAll(xmlDoc, xPath);
    if (found.empty()) {
        Engine::Log::Error("Scenario::SpawnNPC:: There is no character element at " + xPath);
        return {};
    }
    // The first match in document order wins, so elements that share an id within one selection
    // resolve to the same element.
    return found.first().node();
}

std::string Scenario::CharacterAttribute(pugi::xml_node element, const char* attribute,
                                         const std::string& xPath) {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found)
        Engine::Log::Warning("Scenario::SpawnNPC:: The character at " + xPath + " has no " + attribute);
    return found.value();
}

void Scenario::SetUpCharacter(Conversationalist& character, pugi::xml_node element,
                              const std::string& xPath) const {
    const pugi::xml_node spawn = element.child("spawn");
    const pugi::xml_attribute atLoad = spawn.attribute("atLoad");
    character.npcID = element.attribute("id").value();
    // Named before the end of the frame, so that the object index lists it under its name.
    const std::string name = element.attribute("name").value();
    character.objectName = name.empty() ? "no_name" : name;
    // Spawning at load is the default: without an atLoad attribute, or without a spawn child at
    // all, this is true. An attribute that is present turns it off unless it reads "true".
    character.spawnOnLoad = !atLoad || ReadsTrue(atLoad);
    character.classType = element.attribute("class").value();
    character.avatar = element.attribute("avatar").value();
    character.spawnPoint = spawn.text().get();
    character.directory = directory;
    // The full selector is kept, class and id conditions included, so that it leads back to this
    // element.
    character.xPath = xPath;
}

} // namespace Velmora
