#pragma once

#include "engine/core/Ref.h"
#include "scenario/Response.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class InteractiveObject;

// The scenario's answer to one event: the event's key and the candidate responses in priority
// order, of which the first whose condition holds fires.
class InteractResponse {
public:
    virtual ~InteractResponse() = default;

    // When not empty, the key exactly as written.
    std::string explicitCommand;
    // The acting character's id, "player" for the player.
    std::string npcid;
    // As written in the file.
    std::string objectName;
    // The found object's own name; the key uses this, "" when no object was found.
    std::string simplifiedName;
    Engine::Ref<InteractiveObject> interactiveObject;
    std::string command;
    std::string target;
    std::vector<Engine::Ref<Response>> responses;

    // Reads one <interact_response>; `npc_id` replaces "%%npcid%%" when not empty.
    void LoadFromXml(pugi::xml_node node, const std::string& npc_id);
    // Every node by key; a duplicate key is shown to the user and the first element keeps it.
    static std::map<std::string, std::shared_ptr<InteractResponse>>
    LoadFromXml(const std::vector<pugi::xml_node>& nodes);
    // One node of that map, read into `byKey`, so that a long list can be read a part at a time.
    static void LoadInto(std::map<std::string, std::shared_ptr<InteractResponse>>& byKey,
                         pugi::xml_node node);
    static void LogLoaded(const std::map<std::string, std::shared_ptr<InteractResponse>>& byKey);
    // In document order, duplicates kept.
    static std::vector<std::shared_ptr<InteractResponse>>
    LoadFromXmlList(const std::vector<pugi::xml_node>& nodes, const std::string& npc_id);
    // A new <interact_response> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // The first response whose condition holds, or null when none does.
    virtual Response* SelectResponse();
    // The event key.
    virtual std::string ToString() const;

private:
    void FindObject();
};

} // namespace Velmora
