/*
 * Exercises WalkerDestination, the record of where a character should walk and what it faces on
 * arrival. The text side goes through ReadAll, ReadOne and Written; the lookup side calls
 * GetWaypoint, GetTarget and GetFacingObject on records filled in by hand. Names are resolved when
 * asked for, against the player's avatar, the characters and the objects in the scene, so a test
 * sets those up first. A custom point has no object of its own, so the record makes markers for it
 * and keeps them up to date.
 */
#include "scenario/WalkerDestination.h"

#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scenario/ResponseFixture.h"
#include "world/InteractiveObject.h"
#include "world/PlayerManager.h"

#include <sstream>

using Engine::LogLevel;
using Velmora::WalkerDestination;

namespace {

class WalkerDestinationTest : public Testing::ResponseFixture {
protected:
    WalkerDestinationTest() {
        // The name "player" resolves through Globals::playerManager to its avatar, so both must be
        // in place before a test looks that name up.
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        Velmora::Globals::playerManager = player;
        player->avatar = Engine::GameObject::Create("Avatar");
    }

    // The last two arguments supply ids the XML lacks: the owner's npcID stands in for a missing
    // npcid, and ownerId replaces the %%npcid%% placeholder. With the defaults neither source is
    // available.
    std::vector<WalkerDestination> ReadAll(const std::string& xml,
                                           Velmora::Conversationalist* owner = nullptr,
                                           const std::string& ownerId = "") {
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(xml.c_str()));
        std::vector<pugi::xml_node> nodes;
        // Iterates over the children of the document itself, so a test can pass several
        // <destination> elements side by side without a root around them.
        for (pugi::xml_node node : documents.back().get()->children("destination"))
            nodes.push_back(node);
        return WalkerDestination::LoadFromXml(owner, nodes, ownerId);
    }

    WalkerDestination ReadOne(const std::string& xml) {
        auto read = ReadAll(xml);
        EXPECT_EQ(read.size(), 1u);
        return read.front();
    }

    static std::string Written(const WalkerDestination& destination) {
        Velmora::Helpers::XmlHelper out;
        std::ostringstream text;
        // Raw format adds no indentation or line breaks, so the result can be compared character
        // by character and fed back into ReadOne.
        destination.ToXml(out).print(text, "", pugi::format_raw);
        return text.str();
    }

    Velmora::PlayerManager* player = nullptr;
};

TEST_F(WalkerDestinationTest, ReadingRaisesRangesAndGivesItsOwnDefaults) {
    const WalkerDestination read = ReadOne(
        R"(<destination npcid="nurse" speed="0" nearbyRange="0.2" targetRange="0.1">bed</destination>)");
    EXPECT_EQ(read.destination, "bed");
    // A speed of 0 would never arrive; it is replaced by 0.98. The ranges are raised to their
    // minimums: 0.2 becomes 1 and 0.1 becomes 0.5.
    EXPECT_FLOAT_EQ(read.speed, 0.98f);
    EXPECT_FLOAT_EQ(read.nearbyRange, 1);
    EXPECT_FLOAT_EQ(read.targetRange, 0.5f);
    // Attributes left out of an element do not take the values of CreateDefaultInstance below:
    // delay is 0 against 1, and closeDialog true against false.
    EXPECT_FLOAT_EQ(read.delay, 0);
    EXPECT_TRUE(read.closeDialog);
    EXPECT_FALSE(read.teleport);
    EXPECT_FALSE(read.forced);

    const WalkerDestination made = WalkerDestination::CreateDefaultInstance();
    EXPECT_FLOAT_EQ(made.delay, 1);
    EXPECT_FALSE(made.closeDialog);
    EXPECT_FLOAT_EQ(made.nearbyRange, 2);
    EXPECT_FLOAT_EQ(made.targetRange, 1.2f);
}

TEST_F(WalkerDestinationTest, CharacterIdComesFromTheAttributeTheOwnerOrThePlaceholder) {
    // The owner's own id "nurse" and the separate ownerId "owner" differ, so the results show
    // which source was used.
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    nurse.npcID = "nurse";
    const auto owned =
        ReadAll(R"(<destination>bed</destination><destination npcid="%%npcid%%">bed</destination>
        <destination npcid="doctor">bed</destination>)",
                &nurse, "owner");
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[0].npcid, "nurse");
    EXPECT_EQ(owned[1].npcid, "owner");
    // An id that is written out wins over both the owner and ownerId.
    EXPECT_EQ(owned[2].npcid, "doctor");

    // With no attribute and no owner the record is still returned, with an empty id, and the error
    // quotes the whole element.
    EXPECT_EQ(ReadOne("<destination>bed</destination>").npcid, "");
    EXPECT_TRUE(
        Logged("WalkerDestination::LoadFromXml::No npcid given to <destination> tag, and cannot make any "
               "assumptions. <destination>bed</destination>",
               LogLevel::Error));
}

TEST_F(WalkerDestinationTest, WritesAttributesInOrderAndReadsBackTheSameRecord) {
    WalkerDestination custom = WalkerDestination::CreateDefaultInstance();
    custom.npcid = "nurse";
    // Sets the name as well as the point: nothing here assigns `destination`, yet the element's
    // text comes out as "custom".
    custom.SetXYZ(1, 0, 2.5f);
    EXPECT_EQ(
        Written(custom),
        R"(<destination destX="1.000" destY="0.000" destZ="2.500" npcid="nurse" )"
        R"(targetRange="1.2" nearbyRange="2" speed="0.98" forced="False" teleport="False" )"
        R"(delay="1" lookAt="" facePlayer="False" faceObject="" closeDialog="False">custom</destination>)");

    const WalkerDestination facing = ReadOne(
        R"(<destination npcid="nurse" facePlayer="true" closeDialog="FALSE" teleport="TRUE">bed</destination>)");
    // facePlayer has been turned into the name "player" in faceObjectOnArrival; on writing, that
    // name yields both facePlayer="True" and faceObject="player".
    EXPECT_EQ(facing.faceObjectOnArrival, "player");
    EXPECT_FALSE(facing.closeDialog);
    EXPECT_TRUE(facing.teleport);
    const std::string written = Written(facing);
    EXPECT_NE(written.find(R"(facePlayer="True" faceObject="player")"), std::string::npos) << written;
    // Reading the written text and writing it again must change nothing, which also requires the
    // reader to accept "True" and "False" as written.
    EXPECT_EQ(Written(ReadOne(written)), written);
}

TEST_F(WalkerDestinationTest, ValidUnlessEmptyOrExactlyNowhere) {
    // Validity is a matter of the name alone: "bed" passes although this test creates no such
    // waypoint, and "Nowhere" passes because the comparison is case-sensitive.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"nowhere", false}, {"Nowhere", true}, {"bed", true}};
    for (const auto& [name, valid] : cases) {
        WalkerDestination destination;
        destination.destination = name;
        EXPECT_EQ(destination.IsValid(), valid) << '"' << name << '"';
    }
}

TEST_F(WalkerDestinationTest, ResolvesThePlayerACharacterBeforeAWaypointAndAWaypointByName) {
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    // A rival for the name "nurse": the character has to win over this waypoint. Waypoints are
    // found by the name plus " Waypoint", so "bed" leads to "bed Waypoint".
    Engine::GameObject::Create("nurse Waypoint");
    Engine::GameObject* bed = Engine::GameObject::Create("bed Waypoint");
    bed->transform().SetPosition({3, 0, 4});

    const std::pair<const char*, Engine::GameObject*> cases[] = {
        {"player", player->avatar.Get()}, {"nurse", &nurse.gameObject()}, {"bed", bed}, {"attic", nullptr}};
    for (const auto& [name, expected] : cases) {
        WalkerDestination destination;
        destination.destination = name;
        EXPECT_EQ(destination.GetWaypoint(), expected) << name;
        // For a named place the target is the transform of the object GetWaypoint returns, and
        // null when there is none, as for "attic".
        EXPECT_EQ(destination.GetTarget(), expected ? &expected->transform() : nullptr) << name;
    }
}

TEST_F(WalkerDestinationTest, CustomPointKeepsOneMarkerPerRecordThatFollowsThePoint) {
    WalkerDestination destination;
    destination.SetXYZ(1, 0, 2.5f);

    Engine::GameObject* waypoint = destination.GetWaypoint();
    ASSERT_NE(waypoint, nullptr);
    EXPECT_EQ(waypoint->name, "custom destination Waypoint");
    EXPECT_EQ(waypoint->transform().position(), Engine::Vector3(1, 0, 2.5f));
    EXPECT_EQ(destination.GetWaypoint(), waypoint) << "a lookup must not leave another object behind";

    // A custom point has a second marker as its target, apart from the waypoint, with the
    // coordinates in its name.
    Engine::Transform* target = destination.GetTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject().name, "WalkerDestination Target 1,0,2.5");

    // Moving the point reuses both markers: after the lookups below the waypoint stands at the new
    // position and the target carries the new coordinates in its name.
    destination.SetXYZ(-2, 0, 0);
    EXPECT_EQ(destination.GetWaypoint(), waypoint);
    EXPECT_EQ(waypoint->transform().position(), Engine::Vector3(-2, 0, 0));
    EXPECT_EQ(destination.GetTarget(), target);
    EXPECT_EQ(target->gameObject().name, "WalkerDestination Target -2,0,0");

    const WalkerDestination copy = destination;
    // The copy takes over the point but not the marker; if two records shared one, moving the
    // first would drag the second's goal along.
    EXPECT_NE(WalkerDestination(copy).GetWaypoint(), waypoint) << "a copy moves its own marker";

    // A marker can be destroyed behind the record's back. The next lookup has to notice that and
    // build a new one at the current point, (-2, 0, 0).
    Engine::GameObject::DestroyImmediate(waypoint);
    Engine::GameObject* remade = destination.GetWaypoint();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->transform().position(), Engine::Vector3(-2, 0, 0));
}

TEST_F(WalkerDestinationTest, FacesThePlayerACharacterAnInteractiveObjectOrASceneObject) {
    Testing::JournalCharacter& nurse = Character("nurse", true, true);
    auto* sink = Engine::GameObject::Create("SinkObj")->AddComponent<Velmora::InteractiveObject>();
    // Differs from the GameObject's name "SinkObj", so "Sink" can be found only by objectName,
    // whereas "Door" is found as a plain scene object.
    sink->objectName = "Sink";
    Engine::GameObject* door = Engine::GameObject::Create("Door");
    Step(); // the index is filled at the end of the frame

    const std::pair<const char*, Engine::Transform*> cases[] = {{"player", &player->avatar->transform()},
                                                                {"nurse", &nurse.transform()},
                                                                {"Sink", &sink->transform()},
                                                                {"Door", &door->transform()}};
    for (const auto& [name, expected] : cases) {
        WalkerDestination destination;
        destination.faceObjectOnArrival = name;
        EXPECT_EQ(destination.GetFacingObject(), expected) << name;
    }

    WalkerDestination missing;
    // The record's npcid is there for the message, which names who failed to turn; the lookup
    // itself just returns null.
    missing.npcid = "nurse";
    missing.faceObjectOnArrival = "Window";
    EXPECT_EQ(missing.GetFacingObject(), nullptr);
    EXPECT_TRUE(Logged("Displaying Error Message nurse tried to face 'Window' but it doesn't exist.",
                       LogLevel::Info));
}

} // namespace
