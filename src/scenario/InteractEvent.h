#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}

// A scripted action: a character, or the player, uses an object with one of its verbs, optionally
// on a target, now or after a delay, as if the learner had chosen it; the matching event follows.
class InteractEvent {
public:
    // "player" is the player's avatar.
    std::string npcid;
    // A verb of the object, or "lookAt".
    std::string interactCommand;
    std::string objectName;
    // Seconds; 0 or less acts at once.
    float delay = 0;
    std::string target;

    // `npc_id` replaces "%%npcid%%" when not empty.
    void LoadFromXml(pugi::xml_node n, const std::string& npc_id);
    static std::vector<InteractEvent> LoadFromXml(const std::vector<pugi::xml_node>& list,
                                                  const std::string& npc_id);
    // A new <interact_event> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // Acts now or after `delay`, on the scenario catalogue component; nothing without one.
    void Fire() const;
    // Acts at once; the verb's result, or "" when nothing was done.
    std::string DoEvent() const;
};

} // namespace Velmora
