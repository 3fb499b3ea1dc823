/*
 * Exercises SpawnEvent, which looks up a character by id and either spawns it or flips its
 * visibility. Two flags decide which: the event's own `fired` stops it from acting again after a
 * spawn, while the character's isSpawned turns later events into toggles. The journal records
 * spawn calls, so a test can tell a real spawn from a mere change of visibility.
 */
#include "scenario/SpawnEvent.h"

#include "core/XmlHelper.h"
#include "scenario/ResponseFixture.h"

using Engine::LogLevel;
using Velmora::SpawnEvent;

namespace {

class SpawnEventTest : public Testing::ResponseFixture {};

TEST_F(SpawnEventTest, AHiddenCharacterIsShownAndSpawnedOnce) {
    Testing::JournalCharacter& nurse = Character("nurse", false, false);
    SpawnEvent event{"nurse"};

    event.Spawn();
    EXPECT_TRUE(nurse.gameObject().activeSelf());
    EXPECT_TRUE(nurse.isSpawned);
    EXPECT_TRUE(event.fired);
    EXPECT_TRUE(logs.Contains("SpawnEvent::Spawn::Spawned nurse", LogLevel::Info));

    // Without the fired flag this call would find a character that has already appeared and hide
    // it.
    event.Spawn();
    EXPECT_TRUE(nurse.gameObject().activeSelf()) << "a fired event does nothing more";
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned nurse"}));
}

TEST_F(SpawnEventTest, AnAppearedCharacterIsHiddenAndShownInTurnWithoutSpawningAgain) {
    Testing::JournalCharacter& nurse = Character("nurse", false, false);
    SpawnEvent{"nurse"}.Spawn();

    const bool expected[] = {false, true, false};
    for (bool shown : expected) {
        // A fresh event per round, since the one that spawned the nurse is spent. She is visible
        // after the spawn, so the rounds go hide, show, hide.
        SpawnEvent toggle{"nurse"};
        toggle.Spawn();
        EXPECT_EQ(nurse.gameObject().activeSelf(), shown);
        EXPECT_FALSE(toggle.fired) << "a toggle may act again";
        EXPECT_TRUE(nurse.isSpawned) << "a character that appeared keeps counting as appeared";
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned nurse"}));
    EXPECT_TRUE(logs.Contains("SpawnEvent::Spawn::Changed visibility of nurse to False", LogLevel::Info));
    EXPECT_TRUE(logs.Contains("SpawnEvent::Spawn::Changed visibility of nurse to True", LogLevel::Info));
}

TEST_F(SpawnEventTest, AnIdIsLookedUpExactly) {
    Testing::JournalCharacter& nurse = Character("nurse", false, false);
    // "Nurse" differs from the registered id in letter case alone; "ghost" matches nobody. Neither
    // failure marks the event as fired.
    for (const char* id : {"Nurse", "ghost"}) {
        SpawnEvent event{id};
        event.Spawn();
        EXPECT_FALSE(event.fired);
        EXPECT_TRUE(
            logs.Contains("SpawnEvent::Spawn::Couldn't spawn " + std::string(id) + ".", LogLevel::Error));
    }
    EXPECT_FALSE(nurse.gameObject().activeSelf());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SpawnEventTest, ReadsAndWritesTheCharacterIdAsWritten) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<r><spawn npcid="%%npcid%%"/><spawn npcid="Dr B"/><spawn/></r>)"));
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node node : document.child("r").children("spawn"))
        nodes.push_back(node);
    // The counter is static, so it is zeroed here to cover just the three elements read below.
    Velmora::Helpers::XmlHelper::errorCount = 0;

    const auto events = SpawnEvent::LoadFromXml(nodes);
    ASSERT_EQ(events.size(), 3u);
    // The placeholder passes through unreplaced; this reader does no substitution.
    EXPECT_EQ(events[0].npcid, "%%npcid%%");
    EXPECT_EQ(events[1].npcid, "Dr B");
    // An element without an id still yields an event, so list positions match the elements.
    EXPECT_EQ(events[2].npcid, "");
    EXPECT_EQ(Velmora::Helpers::XmlHelper::errorCount, 1) << "a missing id is counted";

    Velmora::Helpers::XmlHelper out;
    const pugi::xml_node written = events[1].ToXml(out);
    EXPECT_STREQ(written.name(), "spawn");
    EXPECT_STREQ(written.attribute("npcid").value(), "Dr B");
}

} // namespace
