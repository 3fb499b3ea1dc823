/*
 * Ties an interaction, such as a character using an object with a verb, to the responses it can
 * trigger. Loading reads the names, looks the object up in the scene and collects the child
 * responses. ToString then gives the key under which the map form stores the record, and
 * SelectResponse picks the first response whose condition holds. Unless an explicit key is given,
 * the object should be in the scene before loading, since the lookup happens then and supplies the
 * name used in the key.
 */
#include "scenario/InteractResponse.h"

#include "core/Notices.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/CaseRules.h"
#include "world/InteractiveObject.h"

namespace Velmora {

using Engine::Log;
using Helpers::XmlHelper;

namespace {
constexpr const char* OwnerIdPlaceholder = "%%npcid%%";

// Takes direct children only, in document order; deeper elements of the same name are not
// collected.
std::vector<pugi::xml_node> ChildrenNamed(pugi::xml_node node, const char* name) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : node.children(name))
        children.push_back(child);
    return children;
}
} // namespace

void InteractResponse::LoadFromXml(pugi::xml_node node, const std::string& npc_id) {
    // A missing node leaves the record as it was, with its earlier fields and responses.
    if (!node) return;
    explicitCommand = XmlHelper::CheckAndSetString(node, "@explicit", true);
    npcid = XmlHelper::CheckAndSetString(node, "@npcid", false);
    if (!npc_id.empty() && npcid == OwnerIdPlaceholder) npcid = npc_id;
    command = XmlHelper::CheckAndSetString(node, "@command", false);
    objectName = XmlHelper::CheckAndSetString(node, "@object", false);
    target = XmlHelper::CheckAndSetString(node, "@target", false);

    // An explicit key names the event itself: no object is needed to make it.
    if (explicitCommand.empty()) {
        FindObject();
        if (!interactiveObject)
            Log::Error("InteractResponse::LoadFromXml:: The object " + objectName +
                       " is missing from the scene.");
    }

    // Emptied first, so loading a record again replaces its responses instead of adding to them.
    responses.clear();
    for (Response* response : Response::LoadFromXml(nullptr, ChildrenNamed(node, "response"), npc_id))
        responses.emplace_back(response);
    Log::Info("InteractResponse::LoadFromXml::Loaded InteractResponse " + ToString());
}

// Looks for a scene object of that name first and falls back to the names held by the
// InteractiveObject components. A scene object without the component ends the search, with no
// fallback. The key uses the component's name: for a scene object "Bed_01" whose component says
// "bed", simplifiedName is "bed".
void InteractResponse::FindObject() {
    if (Engine::GameObject* named = Engine::GameObject::Find(objectName)) {
        if (InteractiveObject* io = named->GetComponent<InteractiveObject>()) {
            interactiveObject = io;
            simplifiedName = io->objectName;
        } else {
            Log::Warning("InteractResponse::LoadFromXml:: The object " + objectName +
                         " has no InteractiveObject.");
        }
        return;
    }
    // The loop does not stop at a match, so the last one visited wins when several components
    // share the name.
    for (InteractiveObject* io : Engine::ObjectQueries::FindObjectsOfType<InteractiveObject>())
        if (io->objectName == objectName) {
            interactiveObject = io;
            simplifiedName = io->objectName;
        }
}

std::map<std::string, std::shared_ptr<InteractResponse>>
InteractResponse::LoadFromXml(const std::vector<pugi::xml_node>& nodes) {
    std::map<std::string, std::shared_ptr<InteractResponse>> byKey;
    for (pugi::xml_node node : nodes)
        LoadInto(byKey, node);
    LogLoaded(byKey);
    return byKey;
}

void InteractResponse::LoadInto(std::map<std::string, std::shared_ptr<InteractResponse>>& byKey,
                                pugi::xml_node node) {
    auto interactResponse = std::make_shared<InteractResponse>();
    // With no owner id passed, a "%%npcid%%" placeholder is left unreplaced and becomes part of
    // the key.
    interactResponse->LoadFromXml(node, "");
    // The key can be built only after loading, which sets the fields that ToString joins.
    const std::string key = interactResponse->ToString();
    // try_emplace leaves an existing entry alone, so the first record with a key stays and a later
    // duplicate is reported and dropped.
    if (!byKey.try_emplace(key, interactResponse).second)
        Notices::DisplayErrorTerm("ErrorMessage/Duplicate interact event key", key);
}

void InteractResponse::LogLoaded(const std::map<std::string, std::shared_ptr<InteractResponse>>& byKey) {
    Log::Info("InteractResponse::LoadFromXml:: Loaded " + std::to_string(byKey.size()) +
              " interact responses.");
}

// Unlike the map form, this keeps the order of the nodes and also records whose keys are equal.
std::vector<std::shared_ptr<InteractResponse>>
InteractResponse::LoadFromXmlList(const std::vector<pugi::xml_node>& nodes, const std::string& npc_id) {
    std::vector<std::shared_ptr<InteractResponse>> list;
    for (pugi::xml_node node : nodes) {
        auto interactResponse = std::make_shared<InteractResponse>();
        interactResponse->LoadFromXml(node, npc_id);
        list.push_back(std::move(interactResponse));
    }
    return list;
}

pugi::xml_node InteractResponse::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("interact_response", "");
    xmlOut.AddAttribute(element, "npcid", npcid);
    xmlOut.AddAttribute(element, "command", command);
    xmlOut.AddAttribute(element, "object", objectName);
    xmlOut.AddAttribute(element, "explicit", explicitCommand);
    xmlOut.AddAttribute(element, "target", target);
    // append_move works only within one document, so each response must be built in the same
    // xmlOut as the element. References that yield null are left out.
    for (const Engine::Ref<Response>& response : responses)
        if (const Response* r = response.Get()) element.append_move(r->ToXml(xmlOut));
    return element;
}

// Order decides: with the conditions unmet, none, met, the second response is returned and the
// third is not looked at. A response without a condition therefore belongs last.
Response* InteractResponse::SelectResponse() {
    Log::Info("InteractResponse::SelectResponse:: Finding a response");
    for (const Engine::Ref<Response>& candidate : responses) {
        Response* response = candidate.Get();
        // A response without a condition always holds, as an empty condition does.
        if (response && (!response->dependency || response->dependency->isSatisfied())) return response;
    }
    Log::Error("InteractResponse::SelectResponse::Couldn't find a response that was satisfied for " +
               ToString());
    return nullptr;
}

// An explicit key is returned exactly as written, while a composed one is lowered: "Nurse", "Bed",
// "Raise" and target "Chart" give "nurse.bed.raise.chart". An empty target adds no trailing dot.
std::string InteractResponse::ToString() const {
    if (!explicitCommand.empty()) return explicitCommand;
    std::string key = npcid + "." + simplifiedName + "." + command;
    if (!target.empty()) key += "." + target;
    return Engine::CaseRules::ToLowerInvariant(key);
}

} // namespace Velmora
