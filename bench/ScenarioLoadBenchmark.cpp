// A large scenario read from disk and played up to "scenario.loaded", headless.
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFolders.h"
#include "scenario/SimSceneManager.h"
#include "world/Conversationalist.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Velmora::Scenario;
using Clock = std::chrono::steady_clock;

constexpr int characterCount = 50;
// Shared out evenly, 2000 responses over 50 characters make 40 for each.
constexpr int responseCount = 2000;

void Write(const fs::path& path, const std::string& text) {
    // An output stream creates the file but not the folders above it.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// One spawn point per character: a point holds one character at a time.
std::string SceneText() {
    // The names pair with ScenarioText: "default Spawn Point" with its spawn "default", and "P7
    // Spawn Point" with the "P7" given to npc7. The numbered points stand one unit apart along the
    // first axis, so a changed name or count must be changed in both texts.
    std::string scene = R"(<scene name="BenchShop"><object name="Spawner">
      <component type="Velmora.SpawnManager">
        <field name="androidAvailableNPCs"><item value="WomanCasual"/><item value="ManCasual"/></field>
        <field name="playerTemplates"><item value="ManCasual"/></field>
      </component></object>
      <object name="default Spawn Point"><component type="Velmora.SpawnPoint"/></object>)";
    for (int i = 0; i < characterCount; ++i)
        scene += "<object name=\"P" + std::to_string(i) + " Spawn Point\" position=\"" + std::to_string(i) +
                 " 0 4\"><component type=\"Velmora.SpawnPoint\"/></object>";
    return scene + "</scene>";
}

std::string ScenarioText() {
    std::string text = "<scenario><meta><region>au</region><language>en</language><name>Bench</name>"
                       "<scene>BenchShop</scene><version>1</version><spawn>default</spawn></meta><actions>";
    for (int i = 0; i < responseCount; ++i) {
        // Goes round the characters: response 57 belongs to npc7 (57 % 50), is keyed
        // "npc7.option57", has the id "r57" and depends on "npc7.talk". The response number in the
        // key keeps all 2000 keys different, which Mismatch relies on when it counts them.
        const std::string npc = "npc" + std::to_string(i % characterCount);
        text += "<interact_response explicit=\"" + npc + ".option" + std::to_string(i) +
                "\"><response id=\"r" + std::to_string(i) + "\"><dependencies>" + npc +
                ".talk</dependencies><score value=\"1\" rationale=\"Asked\"/></response></interact_response>";
    }
    text += "</actions><NPCs>";
    for (int i = 0; i < characterCount; ++i)
        text += "<NPC id=\"npc" + std::to_string(i) + "\" name=\"Person " + std::to_string(i) +
                "\" avatar=\"" + (i % 2 ? "ManCasual" : "WomanCasual") + "\"><spawn atLoad=\"true\">P" +
                std::to_string(i) + "</spawn></NPC>";
    return text + "</NPCs></scenario>";
}

// Writes the generated scene and scenario into a temporary folder, points the process-wide folders
// and globals at them, and holds the world they are played in. The world is a member, so it
// already exists when the constructor's body creates objects. Only one of these should live at a
// time, as the globals have room for one scenario.
class BenchmarkScenario {
public:
    BenchmarkScenario() {
        folder = fs::temp_directory_path() / ("velmora-bench-load-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so only the files written
        // below are there.
        fs::remove_all(folder);
        Engine::Log::SetEchoToStandardError(false);
        Engine::Log::SetFile({});
        Engine::DataFolder::SetRoot(folder);
        Engine::DataFolder::SetContentRoot(fs::path(VELMORA_SOURCE_DIR) / "data");
        Write(folder / "scenes" / "BenchShop.xml", SceneText());
        // Ties the name in the scenario's scene element to the generated file, which is not part
        // of the shipped content.
        Engine::SceneManager::RegisterScene("BenchShop", (folder / "scenes" / "BenchShop.xml").string());
        Velmora::ScenarioFolders::scenarioFolder = folder / "Scenarios";
        Velmora::ScenarioFolders::localScenarioFolder = folder / "LocalScenarios";
        // The folder name joins the name, language and region from the scenario's meta element:
        // Bench, en, au.
        Write(Velmora::ScenarioFolders::localScenarioFolder / "Bench_en_au" / "scenario.xml", ScenarioText());

        Engine::GameObject* managers = Engine::GameObject::Create("Managers");
        // The load brings in another scene, and the globals and `scenario` point at components of
        // this object, so it has to outlive the change.
        Engine::Object::DontDestroyOnLoad(managers);
        scenario = managers->AddComponent<Scenario>();
        Velmora::Globals::scenario = scenario;
        Velmora::Globals::managersObject = managers;
        Velmora::Globals::sceneManager = managers->AddComponent<Velmora::SimSceneManager>();
        entry.scenarioName = "Bench";
        entry.local = true;
    }
    ~BenchmarkScenario() {
        // The error code form is used because an exception must not leave a destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Steps 20 ms frames until the scenario reports itself loaded; false when it never does.
    // `longestFrame` is the longest call of the load: its start or one frame.
    bool Load(Clock::duration& longestFrame) {
        // Starts afresh on each call; a caller that wants the longest over several loads keeps its
        // own maximum.
        longestFrame = Clock::duration::zero();
        const auto timed = [&longestFrame](auto&& step) {
            const auto started = Clock::now();
            step();
            longestFrame = std::max(longestFrame, Clock::now() - started);
        };
        // The start is timed like a frame, since work done inside that call would hold up the
        // program just as a slow frame does.
        timed([this] { Scenario::StartLoadingScenario(entry); });
        // At most 2000 frames of 0.02 s, 40 seconds of world time. The event is looked for before
        // each step, so a load that is already done costs no further frame.
        for (int frame = 0; frame < 2000; ++frame) {
            if (Scenario::usedEvents.contains("scenario.loaded")) return true;
            timed([this] { world.Step(0.02f); });
        }
        return false;
    }

    // Why the loaded scenario is not the one written, or "" when every character and response is there.
    std::string Mismatch() const {
        // The checks run in order and the first that fails gives the reason. Counts alone would
        // not do: a character may exist without having read its definition, and a response entry
        // may be empty.
        if (scenario->npcs.size() != characterCount) return "not every character was spawned";
        for (const auto& [id, character] : Velmora::Conversationalist::allConversationalists)
            if (character && !character->ready) return "a character never read its definition";
        if (Scenario::interactResponses.size() != responseCount)
            return "not every interaction response was made";
        for (const auto& [key, interactResponse] : Scenario::interactResponses)
            if (!interactResponse || interactResponse->responses.size() != 1)
                return "an interaction response was made without its response";
        return "";
    }

    fs::path folder;
    Engine::World world;
    Scenario* scenario = nullptr;
    Velmora::ScenarioManifestItem entry;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Disk to "scenario.loaded"; the longest single frame of the load is reported beside it.
void BM_LoadLargeScenario(benchmark::State& state) {
    // Made once, outside the timed loop: writing the files is not measured, and each pass loads
    // the same scenario again in the same world.
    BenchmarkScenario bench;
    Clock::duration longest{};
    Clock::duration longestOfAll{};
    for (auto _ : state) {
        if (!bench.Load(longest)) {
            state.SkipWithError("the scenario never finished loading");
            return;
        }
        longestOfAll = std::max(longestOfAll, longest);
    }
    // Looked at once, after the loop, so the walk over all responses is not timed. It describes
    // the state left by the last load.
    if (const std::string mismatch = bench.Mismatch(); !mismatch.empty()) {
        state.SkipWithError(mismatch.c_str());
        return;
    }
    state.counters["characters"] = static_cast<double>(bench.scenario->npcs.size());
    state.counters["responses"] = static_cast<double>(Scenario::interactResponses.size());
    state.counters["longestFrameMs"] = Milliseconds(longestOfAll);
    // An item is one whole load, not one response.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadLargeScenario)->Unit(benchmark::kMillisecond);

// One headless frame of the loaded scenario with its 50 characters.
void BM_LoadedScenarioFrame(benchmark::State& state) {
    BenchmarkScenario bench;
    Clock::duration longest{};
    // The load happens before the timed loop and serves only to fill the world.
    if (!bench.Load(longest)) {
        state.SkipWithError("the scenario never finished loading");
        return;
    }
    // Checked before timing, as a partly filled scene would give a frame time that looks too good.
    if (const std::string mismatch = bench.Mismatch(); !mismatch.empty()) {
        state.SkipWithError(mismatch.c_str());
        return;
    }
    for (auto _ : state)
        bench.world.Step(0.02f);
    state.counters["characters"] = static_cast<double>(bench.scenario->npcs.size());
}
BENCHMARK(BM_LoadedScenarioFrame)->Unit(benchmark::kMicrosecond);

} // namespace
