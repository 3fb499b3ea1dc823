// Event notification with a scenario's worth of registered dependency expressions.
#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "scenario/Expression.h"
#include "scenario/InteractResponse.h"
#include "scenario/Scenario.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Velmora::Expression;
using Velmora::Scenario;

constexpr int expressionCount = 1000;
constexpr int characterCount = 50;

// The condition shapes a scenario file mixes: plain ids, negations, comparisons, and small trees.
std::string ConditionFor(int i) {
    // Because 50 is a multiple of 5, a given npc gets the same shape each time its number comes
    // round: 7, 57 and 107 all give "npc7.anger>=3". With 1,000 expressions that text is made 20
    // times.
    const std::string npc = "npc" + std::to_string(i % characterCount);
    switch (i % 5) {
    case 0:
        return npc + ".talk";
    case 1:
        return "!" + npc + ".done";
    case 2:
        return npc + ".anger>=3";
    case 3:
        return npc + ".talk&(player.sink.use|" + npc + ".heartrate>120)";
    default:
        // For 4 this gives "(npc4.4&!scenario.ended)|npc4.happiness<2". The number inside the
        // brackets is the full index, so these texts differ from each other even for the same npc.
        return "(" + npc + "." + std::to_string(i) + "&!scenario.ended)|" + npc + ".happiness<2";
    }
}

class RunningScenario {
public:
    // Builds a scenario with `count` expressions of the mixed shapes.
    explicit RunningScenario(int count = expressionCount) {
        Engine::Log::SetEchoToStandardError(false);
        Engine::Log::SetFile({});
        scenario = Engine::GameObject::Create("Managers")->AddComponent<Scenario>();
        // Set before the first CreateExpression, so that the expressions find the scenario they
        // register with.
        Velmora::Globals::scenario = scenario;
        for (int i = 0; i < count; ++i) {
            expressions.push_back(std::make_unique<Expression>());
            expressions.back()->CreateExpression(ConditionFor(i));
        }
    }
    // The expressions go first, while the scenario and its static records still exist. The world
    // is a member, so it is destroyed only after this body has run.
    ~RunningScenario() {
        expressions.clear();
        Scenario::ClearStatics();
    }

    // Declared first, so it exists before the constructor body creates the Managers object in it
    // and is destroyed after the other members.
    Engine::World world;
    Scenario* scenario = nullptr;
    std::vector<std::unique_ptr<Expression>> expressions;
};

// Ids reported for the first time reach every expression (and write the log line).
void BM_NotifyFirstTime(benchmark::State& state) {
    RunningScenario run;
    // 100 distinct ids, from "NPC0.Option0" to "NPC49.Option99". The npc part repeats after 50,
    // but the option number does not.
    std::vector<std::string> ids;
    for (int i = 0; i < 100; ++i)
        ids.push_back("NPC" + std::to_string(i % characterCount) + ".Option" + std::to_string(i));
    for (auto _ : state) {
        for (const auto& id : ids)
            run.scenario->NotifyEvents(id);
        // Forgetting the used events makes the same ids count as first reports again in the next
        // iteration. Without it only the first iteration would measure what the name says. The
        // clearing itself is timed.
        Scenario::usedEvents.clear();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
}
BENCHMARK(BM_NotifyFirstTime);

// Repeated ids without a value are only looked up.
void BM_NotifyRepeated(benchmark::State& state) {
    RunningScenario run;
    // The first report is made outside the loop. The timed calls differ from it only in capitals,
    // so they are repeats only as long as ids are matched regardless of case.
    run.scenario->NotifyEvents("player.sink.use");
    for (auto _ : state)
        run.scenario->NotifyEvents("Player.Sink.Use");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NotifyRepeated);

// Value events reach every expression on every report.
void BM_NotifyValue(benchmark::State& state) {
    RunningScenario run;
    float value = 0;
    for (auto _ : state) {
        run.scenario->NotifyEvents("npc7.anger", value);
        // Runs through 0, 1, 2 and so on up to 6 and then starts again at 0, so the
        // "npc7.anger>=3" expressions see values on both sides of their limit: 0 to 2 below, 3 to
        // 6 at or above.
        value = value > 5 ? 0 : value + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NotifyValue);

// Creating an expression replays the record of the run so far.
void BM_CreateExpressionWithRecord(benchmark::State& state) {
    RunningScenario run;
    // Leaves 200 distinct ids in the record, from "npc0.event0" to "npc49.event199", before the
    // timing starts.
    for (int i = 0; i < 200; ++i)
        run.scenario->NotifyEvents("npc" + std::to_string(i % characterCount) + ".event" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        // Made and destroyed in each iteration, so the timing includes the destructor and the
        // number of live expressions does not grow. The index keeps rising, which takes the loop
        // through all five shapes in turn.
        Expression expression;
        expression.CreateExpression(ConditionFor(i++));
        benchmark::DoNotOptimize(expression.satisfied);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateExpressionWithRecord);

// 2,000 interaction responses with one conditional response each, written through the project's
// own XML writer (which escapes the "<" and "&" of the conditions) and read back by the loader.
std::map<std::string, std::shared_ptr<Velmora::InteractResponse>> LoadResponses(int count) {
    // The nodes are only handles into a document, and append_move works only within one document.
    // So one helper creates every node, and it must live until LoadFromXml has returned.
    Velmora::Helpers::XmlHelper actions;
    pugi::xml_node root = actions.CreateSimpleNode("actions", "");
    for (int i = 0; i < count; ++i) {
        pugi::xml_node element = root.append_move(actions.CreateSimpleNode("interact_response", ""));
        // The index at the end makes each key unique, as in "npc3.ask3" or "npc1.ask51", so the
        // loaded map should have exactly `count` entries.
        actions.AddAttribute(element, "explicit",
                             "npc" + std::to_string(i % characterCount) + ".ask" + std::to_string(i));
        pugi::xml_node response = element.append_move(actions.CreateSimpleNode("response", ""));
        actions.AddAttribute(response, "id", "r" + std::to_string(i));
        response.append_move(actions.CreateSimpleNode("dependencies", ConditionFor(i)));
    }
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node node : root.children("interact_response"))
        nodes.push_back(node);
    return Velmora::InteractResponse::LoadFromXml(nodes);
}

// Whether every key was loaded with its one response.
bool AllResponsesMade(const std::map<std::string, std::shared_ptr<Velmora::InteractResponse>>& loaded,
                      int count) {
    // Elements that were dropped or that share a key make the map smaller than `count`.
    if (static_cast<int>(loaded.size()) != count) return false;
    return std::all_of(loaded.begin(), loaded.end(), [](const auto& entry) {
        return entry.second && entry.second->responses.size() == 1 && entry.second->responses.front();
    });
}

// A large scenario: 5,000 expressions and 2,000 interaction responses, each with a conditional
// response, taking 100,000 events of a run (first reports, repeats and values) per iteration.
void BM_ScenarioRunEvents(benchmark::State& state) {
    constexpr int responseCount = 2000;
    constexpr int eventsPerRun = 100000;
    RunningScenario run(5000);
    Velmora::Globals::managersObject = &run.scenario->gameObject();
    Scenario::interactResponses = LoadResponses(responseCount);
    if (!AllResponsesMade(Scenario::interactResponses, responseCount)) {
        state.SkipWithError("the interaction responses were not all loaded");
        return;
    }
    // Counts what is registered with the scenario: the 5,000 expressions of `run` and one for the
    // condition of each response. The check stops the benchmark from timing a smaller load than it
    // claims.
    const std::size_t expressions = run.scenario->allDependencies.size();
    if (expressions != 5000 + responseCount) {
        state.SkipWithError("the registered expressions are not the 7,000 intended");
        return;
    }

    // Built before the timing starts. Event 3 is "npc3.ask3", the key of a loaded response, while
    // event 2001 is "npc1.ask2001", which has none because the keys end at 1999. The sequence
    // repeats after 12,000 events, so later ids are repeats.
    std::vector<std::string> ids;
    for (int i = 0; i < eventsPerRun; ++i)
        ids.push_back("npc" + std::to_string(i % characterCount) + (i % 3 == 0 ? ".ask" : ".option") +
                      std::to_string(i % (2 * responseCount)));
    std::vector<std::string> valueIds;
    for (int i = 0; i < characterCount; ++i)
        valueIds.push_back("npc" + std::to_string(i) + ".anger");
    for (auto _ : state) {
        for (int i = 0; i < eventsPerRun; ++i) {
            // Every tenth event carries a value. As `i` is then a multiple of 10, the id is the
            // anger of npc0, npc10, npc20, npc30 or npc40 and the value is 0, 2 or 4.
            if (i % 10 == 0)
                run.scenario->NotifyEvents(valueIds[i % characterCount], static_cast<float>(i % 6));
            else
                run.scenario->NotifyEvents(ids[i]);
        }
        // Emptying the record is kept out of the timing. It has to happen after each pass, or the
        // next one would contain no first reports.
        state.PauseTiming();
        Scenario::usedEvents.clear();
        state.ResumeTiming();
    }
    state.counters["expressions"] = static_cast<double>(expressions);
    state.counters["responses"] = static_cast<double>(Scenario::interactResponses.size());
    state.SetItemsProcessed(state.iterations() * eventsPerRun);
    // The responses are released here, while `run` and its scenario still exist. The counter above
    // reads their number first.
    Scenario::interactResponses.clear();
}
BENCHMARK(BM_ScenarioRunEvents)->Unit(benchmark::kMillisecond);

} // namespace
