/*
 * Checks what NotifyEvents does with an event: record it in usedEvents, pass it to the expressions
 * waiting on it, and fire the response keyed by its id. Two forms behave differently. An event
 * without a value is lowercased, recorded once and logged, while one with a value keeps its case
 * and overwrites the recorded value. Both fire their response on each call, with a context text
 * made from the id. KeyResponse puts recorders into the static map so that the tests can read
 * those contexts.
 */
#include "scenario/Scenario.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/Expression.h"
#include "scenario/RunningScenario.h"

#include <memory>

using Engine::LogLevel;
using Velmora::Expression;
using Velmora::Scenario;
using Testing::FixedInteractResponse;
using Testing::RecordingResponse;

namespace {

class ScenarioEventsTest : public Testing::RunningScenario {
protected:
    // FixedInteractResponse is given a raw pointer, so the fixture keeps shared ownership in
    // responses. The returned reference therefore stays valid even when the map is cleared or the
    // vector grows.
    RecordingResponse& KeyResponse(const std::string& key) {
        auto response = std::make_shared<RecordingResponse>();
        responses.push_back(response);
        Scenario::interactResponses[key] = std::make_shared<FixedInteractResponse>(response.get());
        return *response;
    }

    std::vector<std::shared_ptr<RecordingResponse>> responses;
};

TEST_F(ScenarioEventsTest, EventWithoutValueIsRecordedOnceAndFiresItsResponseEveryTime) {
    RecordingResponse& sink = KeyResponse("player.sink.use");
    Expression expression;
    // Tells the recorded 5 from a 0: if the later events without a value passed a 0 on, 0>1 would
    // turn the expression false.
    expression.CreateExpression("player.sink.use>1");
    scenario->NotifyEvents("player.sink.use", 5.f);
    ASSERT_TRUE(expression.isSatisfied());
    logs.Clear();

    scenario->NotifyEvents("Player.Sink.Use");
    scenario->NotifyEvents("player.sink.use");
    // Already recorded: the value stays, the expressions are not passed a 0 and nothing is logged.
    EXPECT_EQ(Scenario::usedEvents, (std::map<std::string, float>{{"player.sink.use", 5.f}}));
    EXPECT_TRUE(expression.isSatisfied());
    EXPECT_TRUE(logs.Lines().empty());
    // One firing comes from the event with a value and two from those without, so being recorded
    // already does not stop a response.
    EXPECT_EQ(sink.contexts, (std::vector<std::string>{"sink use", "sink use", "sink use"}));

    scenario->NotifyEvents("Scenario.Loaded");
    scenario->NotifyEvents("scenario.loaded");
    // A first event without a value is stored as 0 under its lowercased id.
    EXPECT_EQ(Scenario::usedEvents.at("scenario.loaded"), 0.f);
    EXPECT_EQ(logs.Count("Event fired: scenario.loaded"), 1);
    EXPECT_TRUE(logs.Contains("Event fired: scenario.loaded", LogLevel::Info));
}

TEST_F(ScenarioEventsTest, EventWithValueKeepsItsCaseAndPassesEveryTime) {
    // Two keys that differ only in case show which one an event with a value looks up.
    RecordingResponse& lower = KeyResponse("npc1.anger");
    RecordingResponse& exact = KeyResponse("NPC1.anger");
    Expression expression;
    expression.CreateExpression("npc1.anger>2");

    scenario->NotifyEvents("NPC1.anger", 3.f);
    // The expression was written with npc1 and still sees NPC1, so expressions match without
    // regard to case although the map does not.
    EXPECT_TRUE(expression.isSatisfied());
    // The new value replaces 3, and since 1 is not above 2 the expression turns false again.
    scenario->NotifyEvents("NPC1.anger", 1.f);
    EXPECT_FALSE(expression.isSatisfied());

    EXPECT_EQ(Scenario::usedEvents, (std::map<std::string, float>{{"NPC1.anger", 1.f}}));
    EXPECT_TRUE(lower.contexts.empty());
    EXPECT_EQ(exact.contexts, (std::vector<std::string>{"NPC1 anger", "NPC1 anger"}));
    EXPECT_TRUE(logs.Lines().empty());
}

// The context is the id with its dots turned into blanks and each "player " removed, so
// "npc1.player.talk" becomes "npc1 talk".
TEST_F(ScenarioEventsTest, ContextDropsEveryPlayerWord) {
    struct Case {
        const char* id;
        const char* context;
    } cases[] = {
        {"player.sink.use", "sink use"},
        {"npc1.player.talk", "npc1 talk"},
        {"player.cup.given.player", "cup given player"}, // a trailing "player" has no blank after it
        {"scenario.ended", "scenario ended"},
    };
    for (const auto& c : cases) {
        RecordingResponse& response = KeyResponse(c.id);
        scenario->NotifyEvents(c.id);
        EXPECT_EQ(response.contexts, std::vector<std::string>{c.context}) << c.id;
    }
}

TEST_F(ScenarioEventsTest, NothingFiresWhenNoResponseHolds) {
    // Covers both ways of having nothing to fire: an entry that yields no response, and an entry
    // that is itself null. Both events are still recorded.
    Scenario::interactResponses["door.open"] = std::make_shared<FixedInteractResponse>(nullptr);
    Scenario::interactResponses["door.close"] = nullptr;
    scenario->NotifyEvents("door.open");
    scenario->NotifyEvents("door.close");
    EXPECT_EQ(Scenario::usedEvents.size(), 2u);
}

TEST_F(ScenarioEventsTest, ResponsesMayReportFurtherEventsAndChangeTheMap) {
    RecordingResponse& outer = KeyResponse("bell.ring");
    RecordingResponse& inner = KeyResponse("nurse.come");
    // Runs inside the outer NotifyEvents call, which therefore must not rely on its map entry once
    // the response has fired.
    outer.onFire = [&] {
        scenario->NotifyEvents("Nurse.Come");
        Scenario::interactResponses.clear(); // drops the response that is firing
    };
    Expression expression;
    expression.CreateExpression("nurse.come");

    scenario->NotifyEvents("bell.ring");
    EXPECT_EQ(inner.contexts, std::vector<std::string>{"nurse come"});
    EXPECT_TRUE(expression.isSatisfied());
    EXPECT_TRUE(Scenario::interactResponses.empty());
}

TEST_F(ScenarioEventsTest, EventsReachTheRegistryScenariosExpressions) {
    Expression expression;
    expression.CreateExpression("a");
    // The fixture's own pointer still reaches the component, so the call works. Expressions are
    // found through Globals instead.
    Velmora::Globals::scenario = nullptr;
    scenario->NotifyEvents("a");
    EXPECT_FALSE(expression.isSatisfied()); // recorded, but no registered scenario to pass it on
    EXPECT_EQ(Scenario::usedEvents.count("a"), 1u);
}

TEST_F(ScenarioEventsTest, ClearingForgetsTheRunButNotEditMode) {
    KeyResponse("a");
    scenario->NotifyEvents("a");
    // Edit mode belongs to the editor, not to one run, so ClearStatics has to leave it on.
    Scenario::editMode = true;
    Scenario::ClearStatics();
    EXPECT_TRUE(Scenario::usedEvents.empty());
    EXPECT_TRUE(Scenario::interactResponses.empty());
    EXPECT_TRUE(Scenario::editMode);
}

// Uses no fixture and sets the statics by hand. Unlike ClearStatics, the full reset also switches
// edit mode off.
TEST(ScenarioStatics, ResetClearsEveryStatic) {
    Scenario::editMode = true;
    Scenario::usedEvents["a"] = 1.f;
    Scenario::interactResponses["a"] = std::make_shared<FixedInteractResponse>(nullptr);
    Engine::StaticResets::ResetAll();
    EXPECT_FALSE(Scenario::editMode);
    EXPECT_TRUE(Scenario::usedEvents.empty());
    EXPECT_TRUE(Scenario::interactResponses.empty());
}

TEST_F(ScenarioEventsTest, IsARegisteredBehaviour) {
    const Engine::TypeDescriptor* type = Engine::TypeRegistry::Find("Velmora.Scenario");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsSubclassOf(*Engine::TypeRegistry::Of<Engine::Behaviour>()));
    EXPECT_EQ(scenario->GetTypeName(), "Velmora.Scenario");
}

} // namespace
