/*
 * Describes where a character should walk and what it should face there, and turns that into scene
 * objects. LoadFromXml fills in defaults and lower limits, then passes the values to
 * SetParameters; ToXml writes them back. A destination is either a name, looked up in the scene
 * when asked for, or a point given by coordinates, for which a marker object is created and then
 * reused. GetWaypoint and GetTarget do that resolving, while GetFacingObject resolves the object
 * to face separately.
 */
#include "scenario/WalkerDestination.h"

#include "core/Notices.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/InvariantNumber.h"
#include "world/Conversationalist.h"
#include "world/InteractiveObject.h"
#include "world/PlayerManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace Velmora {

using Engine::Log;
using Helpers::XmlHelper;

namespace {
constexpr const char* OwnerIdPlaceholder = "%%npcid%%";
constexpr float DefaultSpeed = 0.98f;
constexpr float LeastNearbyRange = 1;
constexpr float LeastTargetRange = 0.5f;

std::string ThreeDecimals(float value) {
    // Room for any finite float: the largest has 39 digits before the point, so sign, point and
    // three decimals bring it to 44 characters.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    return std::string(text, written.ptr);
}

const char* BoolText(bool flag) {
    return flag ? "True" : "False";
}

// Raw format adds no indentation or line breaks, which keeps the element on one line in the log.
std::string NodeText(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// True for an empty string too. The unsigned char parameter matters because isspace is undefined
// for negative values, which plain char can give for non-ASCII text.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

std::vector<WalkerDestination> WalkerDestination::LoadFromXml(Conversationalist* npc,
                                                              const std::vector<pugi::xml_node>& nodes,
                                                              const std::string& npc_id) {
    std::vector<WalkerDestination> destinations;
    destinations.reserve(nodes.size());
    for (pugi::xml_node node : nodes) {
        std::string npcid = XmlHelper::CheckAndSetString(node, "@npcid", true);
        // A missing id falls back to the owning character's. With no owner either, the error is
        // logged but the destination is still added, with an empty id, so the result has one entry
        // per node.
        if (npcid.empty()) {
            if (npc)
                npcid = npc->npcID;
            else
                Log::Error(
                    "WalkerDestination::LoadFromXml::No npcid given to <destination> tag, and cannot make "
                    "any assumptions. " +
                    NodeText(node));
        }
        // Replaces the placeholder with the id the caller supplies; if that is empty, the
        // placeholder text stays as the id.
        if (!npc_id.empty() && npcid == OwnerIdPlaceholder) npcid = npc_id;

        float speed = XmlHelper::CheckAndSetFloat(node, "@speed", true);
        // An absent speed reads as 0, so 0 means "use the default" and cannot be requested as a
        // speed.
        if (speed == 0) speed = DefaultSpeed;
        // An absent or small range is raised to the minimum: 0 and 0.3 both become 1, while 2.5
        // stays. The target range below works the same way with 0.5.
        const float nearbyRange =
            std::max(XmlHelper::CheckAndSetFloat(node, "@nearbyRange", true), LeastNearbyRange);
        const float targetRange =
            std::max(XmlHelper::CheckAndSetFloat(node, "@targetRange", true), LeastTargetRange);

        WalkerDestination& destination = destinations.emplace_back();
        // child_value gives the element's first text child, or an empty string if it has none;
        // that text is the destination's name.
        destination.SetParameters(npcid, node.child_value(), speed,
                                  XmlHelper::CheckAndSetFloat(node, "@delay", true),
                                  XmlHelper::CheckAndSetBool(node, "@forced", true, false),
                                  XmlHelper::CheckAndSetBool(node, "@teleport", true, false),
                                  XmlHelper::CheckAndSetString(node, "@lookAt", true), nearbyRange,
                                  targetRange, XmlHelper::CheckAndSetBool(node, "@facePlayer", true, false),
                                  XmlHelper::CheckAndSetBool(node, "@closeDialog", true, true),
                                  XmlHelper::CheckAndSetString(node, "@faceObject", true),
                                  XmlHelper::CheckAndSetFloat(node, "@destX", true),
                                  XmlHelper::CheckAndSetFloat(node, "@destY", true),
                                  XmlHelper::CheckAndSetFloat(node, "@destZ", true));
    }
    return destinations;
}

pugi::xml_node WalkerDestination::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("destination", destination);
    // Coordinates are saved to three decimals, so 1.23456 is written as 1.235 and finer detail is
    // lost on reloading.
    xmlOut.AddAttribute(element, "destX", ThreeDecimals(destX));
    xmlOut.AddAttribute(element, "destY", ThreeDecimals(destY));
    xmlOut.AddAttribute(element, "destZ", ThreeDecimals(destZ));
    xmlOut.AddAttribute(element, "npcid", npcid);
    xmlOut.AddAttribute(element, "targetRange", Engine::InvariantNumber::Format(targetRange));
    xmlOut.AddAttribute(element, "nearbyRange", Engine::InvariantNumber::Format(nearbyRange));
    xmlOut.AddAttribute(element, "speed", Engine::InvariantNumber::Format(speed));
    xmlOut.AddAttribute(element, "forced", BoolText(forced));
    xmlOut.AddAttribute(element, "teleport", BoolText(teleport));
    xmlOut.AddAttribute(element, "delay", Engine::InvariantNumber::Format(delay));
    xmlOut.AddAttribute(element, "lookAt", lookAt);
    xmlOut.AddAttribute(element, "facePlayer", BoolText(facePlayerOnArrival));
    xmlOut.AddAttribute(element, "faceObject", faceObjectOnArrival);
    xmlOut.AddAttribute(element, "closeDialog", BoolText(closeDialog));
    return element;
}

// Stores the values as given; the default speed and the minimum ranges are applied in LoadFromXml,
// so a direct caller has to supply usable ones.
WalkerDestination&
WalkerDestination::SetParameters(const std::string& npcid_, const std::string& destination_, float speed_,
                                 float delay_, bool forced_, bool teleport_, const std::string& lookAt_,
                                 float nearbyRange_, float targetRange_, bool facePlayerOnArrival_,
                                 bool closeDialog_, const std::string& faceObjectOnArrival_, float destX_,
                                 float destY_, float destZ_) {
    npcid = npcid_;
    destination = destination_;
    speed = speed_;
    delay = delay_;
    forced = forced_;
    teleport = teleport_;
    lookAt = lookAt_;
    nearbyRange = nearbyRange_;
    targetRange = targetRange_;
    facePlayerOnArrival = facePlayerOnArrival_;
    closeDialog = closeDialog_;
    // A named object wins over the player: facePlayer with an empty name gives "player",
    // facePlayer with "desk" gives "desk", and neither leaves the name empty.
    faceObjectOnArrival =
        facePlayerOnArrival && faceObjectOnArrival_.empty() ? "player" : faceObjectOnArrival_;
    destX = destX_;
    destY = destY_;
    destZ = destZ_;
    return *this;
}

WalkerDestination WalkerDestination::CreateDefaultInstance() {
    return {};
}

void WalkerDestination::SetXYZ(float x, float y, float z) {
    destX = x;
    destY = y;
    destZ = z;
    // Without this a name set earlier would still decide the destination, and the coordinates
    // would be ignored.
    destination = "custom";
}

// "custom" counts as valid, so a point set through SetXYZ passes.
bool WalkerDestination::IsValid() const {
    return !destination.empty() && destination != "nowhere";
}

// Names are tried in a fixed order: the player's avatar, then a character with that id, then an
// object called the name plus " Waypoint". "door" thus finds "door Waypoint" unless a character
// has the id "door". The result is null if nothing matches; an empty name or "custom" gives the
// marker at the coordinates.
Engine::GameObject* WalkerDestination::GetWaypoint() {
    if (destination == "player") return PlayerManager::Avatar();
    if (!destination.empty() && destination != "custom") {
        if (Conversationalist* character = Conversationalist::Find(destination))
            return &character->gameObject();
        return Engine::GameObject::Find(destination + " Waypoint");
    }
    return waypointMarker.Place("custom destination Waypoint", destX, destY, destZ);
}

Engine::Transform* WalkerDestination::GetTarget() {
    if (!IsBlank(destination) && destination != "custom") {
        Engine::GameObject* waypoint = GetWaypoint();
        return waypoint ? &waypoint->transform() : nullptr;
    }
    // The coordinates go into the name, so the marker shows its point wherever objects are listed
    // by name. It is a separate marker from the one GetWaypoint places.
    const std::string name = "WalkerDestination Target " + Engine::InvariantNumber::Format(destX) + "," +
                             Engine::InvariantNumber::Format(destY) + "," +
                             Engine::InvariantNumber::Format(destZ);
    return &targetMarker.Place(name, destX, destY, destZ)->transform();
}

// Looks for the player, then a character, then an interactive object and last any object of that
// name, so a character hides an object with the same name. Callers must handle null: a missing
// avatar gives it silently, an unknown name after a log entry and a notice.
Engine::Transform* WalkerDestination::GetFacingObject() const {
    if (faceObjectOnArrival == "player") {
        Engine::GameObject* avatar = PlayerManager::Avatar();
        return avatar ? &avatar->transform() : nullptr;
    }
    if (Conversationalist* character = Conversationalist::Find(faceObjectOnArrival))
        return &character->transform();
    if (InteractiveObject* object = InteractiveObject::FirstByName(faceObjectOnArrival))
        return &object->transform();
    if (Engine::GameObject* named = Engine::GameObject::Find(faceObjectOnArrival)) return &named->transform();
    Log::Error("WalkerDestination::GetFacingObject:: No object named " + faceObjectOnArrival + " was found.");
    Notices::DisplayErrorMessage(npcid + " tried to face '" + faceObjectOnArrival + "' but it doesn't exist.",
                                 "Error", false);
    return nullptr;
}

Engine::GameObject* WalkerDestination::PointMarker::Place(const std::string& name, float x, float y,
                                                          float z) {
    Engine::GameObject* marker = object.Get();
    // Created on first use, and again if the earlier marker was destroyed, for instance with its
    // scene. Otherwise the same object is renamed and moved, so a pointer from an earlier call
    // follows to the new point.
    if (!marker) {
        marker = Engine::GameObject::Create(name);
        object = marker;
    }
    marker->name = name;
    marker->transform().SetPosition({x, y, z});
    return marker;
}

} // namespace Velmora
