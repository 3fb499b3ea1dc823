#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class Conversationalist;

// Where one character, or the player, goes and how: to a waypoint, a character, the player or a
// custom point; walking or teleporting, after a delay, with the ranges that count as near and as
// arrived, and what to look at and face on arrival.
class WalkerDestination {
public:
    // A character id, or "player".
    std::string npcid;
    // "player", a character id, "custom" (the point below), "nowhere" (no walk) or a waypoint name.
    std::string destination;
    float destX = 0;
    float destY = 0;
    float destZ = 0;
    float speed = 0.98f;
    float delay = 1;
    // Moves the player even under gamer controls.
    bool forced = false;
    bool teleport = false;
    std::string lookAt;
    float nearbyRange = 2;
    float targetRange = 1.2f;
    bool facePlayerOnArrival = false;
    // "player", a character id, an interactive object's name or a scene object's name.
    std::string faceObjectOnArrival;
    // Starting the walk closes the dialogue menu when the player talks to the walking character.
    bool closeDialog = false;

    // One record per node in document order. `npc` owns the destinations (may be null); `npc_id`
    // replaces "%%npcid%%" when not empty.
    static std::vector<WalkerDestination>
    LoadFromXml(Conversationalist* npc, const std::vector<pugi::xml_node>& nodes, const std::string& npc_id);
    // A new <destination> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // Facing the player with no object to face faces "player".
    WalkerDestination& SetParameters(const std::string& npcid, const std::string& destination, float speed,
                                     float delay, bool forced, bool teleport, const std::string& lookAt,
                                     float nearbyRange, float targetRange, bool facePlayerOnArrival,
                                     bool closeDialog, const std::string& faceObjectOnArrival, float destX,
                                     float destY, float destZ);
    static WalkerDestination CreateDefaultInstance();
    // A walk to this point.
    void SetXYZ(float x, float y, float z);
    bool IsValid() const;

    // The player's avatar, a character's object, the waypoint object, or for a custom point this
    // record's own marker object; null when nothing matches.
    Engine::GameObject* GetWaypoint();
    // The transform the walker walks to; null when nothing matches.
    Engine::Transform* GetTarget();
    // What to face on arrival; a name that matches nothing is reported and gives null.
    Engine::Transform* GetFacingObject() const;
    std::string ToString() const { return destination; }

private:
    // A marker placed at the custom point. Each record keeps its own, made once and moved when the
    // point changes, so repeated lookups do not pile up objects; a copied record makes its own.
    class PointMarker {
    public:
        PointMarker() = default;
        PointMarker(const PointMarker&) {}
        PointMarker& operator=(const PointMarker&) { return *this; }

        Engine::GameObject* Place(const std::string& name, float x, float y, float z);

    private:
        Engine::Ref<Engine::GameObject> object;
    };

    PointMarker waypointMarker;
    PointMarker targetMarker;
};

} // namespace Velmora
