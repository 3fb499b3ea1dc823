#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}

// The part of a response that brings a character into the scene, written <spawn npcid="..."/>. A
// character that never appeared is shown and starts its spawn actions, once; one that has appeared
// is hidden and shown again in turn by later spawn events.
class SpawnEvent {
public:
    std::string npcid;
    // This event has spawned its character and does nothing more.
    bool fired = false;

    static std::vector<SpawnEvent> LoadFromXml(const std::vector<pugi::xml_node>& nodes);
    // A missing node leaves the record as it is.
    void LoadFromXml(pugi::xml_node node);
    // A new <spawn> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    void Spawn();
};

} // namespace Velmora
