/*
 * Drives whole scenario loads through Scenario::StartLoadingScenario against small folders and
 * scenes written by the tests, and judges them by Scenario's static state, the scene events and
 * the captured log. The files are written first, the load is started, and frames are then stepped,
 * since a load advances across frames. A successful load reads the XML, loads or reuses the scene,
 * sets `ready`, waits for the characters, reads the responses and completes its task; two physics
 * steps later scenario.loaded is recorded. Log lines and `loadedScenes` pile up within a test, so
 * some checks depend on the log being cleared first.
 */
#include "scenario/ScenarioLoadingFixture.h"

#include "core/SafeLocalize.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scenario/Response.h"
#include "ui/RegionSettingsMenu.h"
#include "world/InteractiveObject.h"

namespace {

using Velmora::Scenario;

class ScenarioLoadingTest : public Testing::ScenarioLoadingFixture {
protected:
    // An error box is recognised by the log line written when it is displayed, so no UI object has
    // to be looked up.
    bool ErrorShown(const std::string& message) const {
        return logs.Contains("Displaying Error Message " + message);
    }
};

TEST_F(ScenarioLoadingTest, LoadsTheSceneAndReportsLoadedTwoPhysicsStepsAfterCompletion) {
    const auto entry = AddLocalScenario("Shop Visit", "Shop", "<spawn>Counter</spawn>");
    Scenario::StartLoadingScenario(entry);

    // No frame has been stepped yet, so StartLoadingScenario itself must have found the file,
    // asked for the scene and added the progress task before it returned.
    EXPECT_TRUE(logs.Contains("Scenario::LoadScenario:: Loading from " +
                              (local / "Shop Visit_en_au" / "scenario.xml").string()));
    EXPECT_TRUE(logs.Contains("Scenario::LoadScenario:: Loading scene... [Shop]"));
    EXPECT_TRUE(Mentions("ProgressBarHUD::AddTask::Added Task Load Scenario."));
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));

    EXPECT_EQ(loadedScenes, std::vector<std::string>{"Shop"});
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Shop");
    EXPECT_TRUE(Velmora::SimSceneManager::sceneIsLoaded);
    EXPECT_TRUE(Velmora::SimSceneManager::loadTask->isComplete);
    EXPECT_EQ(scenario->playerSpawn, "Counter");
    EXPECT_TRUE(scenario->upToDate) << "a local scenario never downloads";
    EXPECT_EQ(scenario->simv_id_loaded, 0) << "an entry without a version id";
    EXPECT_GE(Scenario::startTime, 0.2f) << "the characters are waited for at least twice 0.1 s";

    // Stepping one 20 ms frame at a time pins the gap after completion: the event is absent after
    // the first frame and present after the second, so sending it earlier or later fails here.
    EXPECT_FALSE(EventRecorded("scenario.loaded"));
    Step(1, FixedFrame);
    EXPECT_FALSE(EventRecorded("scenario.loaded"));
    Step(1, FixedFrame);
    EXPECT_TRUE(EventRecorded("scenario.loaded"));
}

TEST_F(ScenarioLoadingTest, InteractionResponsesAreReadOnceTheCharactersAreReady) {
    const std::string actions =
        R"(<interact_response explicit="customer.greet" npcid="player" command="" object="" target="">
        <response id="hello"/></interact_response>)";
    // The same element goes into the file twice, so its key occurs twice. The repeat only logs an
    // error and does not stop the load, which leaves a list of one.
    Testing::ScenarioContent::Write(
        local / "Greeting_en_au" / "scenario.xml",
        "<scenario><meta><name>Greeting</name><language>en</language><region>au</region>"
        "<scene>Shop</scene><version>1</version></meta><actions>" +
            actions + actions + "</actions><NPCs/></scenario>");
    Scenario::StartLoadingScenario(Entry("Greeting", true));
    // `ready` comes before the task completes. Stopping between the two shows that the list is
    // still empty while the characters are being waited for.
    ASSERT_TRUE(StepUntil([&] { return scenario->ready; }));
    EXPECT_TRUE(Scenario::interactResponses.empty());
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    ASSERT_EQ(Scenario::interactResponses.size(), 1u);
    EXPECT_TRUE(Scenario::interactResponses.contains("customer.greet"));
    EXPECT_TRUE(Mentions(Velmora::SafeLocalize::Localize("ErrorMessage/Duplicate interact event key") +
                         " customer.greet"))
        << "the second element is refused";
}

TEST_F(ScenarioLoadingTest, ALongListOfResponsesIsReadOverFramesAndANewLoadDropsAHalfReadOne) {
    // More than two frames' worth, the first key again at the end: refused across the frames.
    const std::size_t count = 2 * Scenario::InteractResponsesPerFrame + 5;
    std::string actions;
    // The loop runs to `count` inclusive and so writes count + 1 elements. If
    // InteractResponsesPerFrame were 10, count would be 25: keys ask0 to ask24, then 25 % 25 = 0
    // gives ask0 again. The list is therefore expected to hold `count` entries, not count + 1.
    for (std::size_t i = 0; i <= count; ++i)
        actions += R"(<interact_response explicit="customer.ask)" + std::to_string(i % count) +
                   R"(" npcid="player" command="" object="" target=""><response id="r"/></interact_response>)";
    Testing::ScenarioContent::Write(local / "Questions_en_au" / "scenario.xml",
                                    "<scenario><meta><name>Questions</name><language>en</language><region>au"
                                    "</region><scene>Shop</scene><version>1</version></meta><actions>" +
                                        actions + "</actions><NPCs/></scenario>");
    // The log is what reveals a half-read list: interactResponses stays empty until the reading
    // ends and could not show that it has begun.
    const auto reading = [&] { return CountLines("Loaded InteractResponse customer.ask") > 0; };

    Scenario::StartLoadingScenario(Entry("Questions", true));
    ASSERT_TRUE(StepUntil(reading));
    EXPECT_FALSE(LoadCompleted());
    EXPECT_TRUE(Scenario::interactResponses.empty()) << "the list takes effect once it is whole";
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_EQ(Scenario::interactResponses.size(), count);
    EXPECT_TRUE(Mentions(Velmora::SafeLocalize::Localize("ErrorMessage/Duplicate interact event key") +
                         " customer.ask0"));

    // A load started while the list is being read leaves none of it behind.
    const auto other = AddLocalScenario("Other", "Shop");
    Scenario::StartLoadingScenario(Entry("Questions", true));
    // The first load has already logged the lines that `reading` counts. Without this the next
    // wait would end at once, and the other load would start before this one had begun its list.
    logs.Clear();
    ASSERT_TRUE(StepUntil(reading));
    Scenario::StartLoadingScenario(other);
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));
    // Another 20 frames, 0.4 s, give a reader left over from the dropped load time to publish its
    // list, which the next check would catch.
    Step(20, FixedFrame);
    EXPECT_TRUE(Scenario::interactResponses.empty());
    EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Other");
}

TEST_F(ScenarioLoadingTest, UnreadableLocalScenariosTryToDownloadAndAreRefused) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> prepare;
        std::vector<std::string> lines;
    };
    // The three cases are a missing folder, a folder without scenario.xml, and XML cut off inside
    // its meta element. They end alike, in a refused download, so the expected lines are what tell
    // the branches apart.
    const std::vector<Case> cases{
        {"No Folder",
         [](const auto&) {},
         {"Directory does not exist. Could not load ", "Attempting to download."}},
        {"No File",
         [](const auto& folder) { std::filesystem::create_directories(folder); },
         {"Scenario::LoadScenario:: Could not load ", "Attempting to download."}},
        {"Broken",
         [](const auto& folder) { WriteText(folder / "scenario.xml", "<scenario><meta>"); },
         {"Scenario::LoadScenario:: Invalid XML in ", "Attempting to download a fresh copy."}},
    };
    for (const Case& c : cases) {
        // The error message is the same for the three cases, so a line left from the previous case
        // could satisfy this one's checks.
        logs.Clear();
        const std::filesystem::path folder = local / (std::string(c.name) + "_en_au");
        c.prepare(folder);
        Scenario::StartLoadingScenario(Entry(c.name, true));
        Step(2, FixedFrame);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Mentions(line)) << c.name << ": " << line;
        EXPECT_TRUE(logs.Contains(
            "Scenario::DownloadScenario::Could not download scenario - it's a local scenario. " +
            std::string(c.name)))
            << c.name;
        EXPECT_TRUE(ErrorShown(Velmora::SafeLocalize::Localize("ErrorMessage/Could not download scenario")))
            << c.name;
        EXPECT_FALSE(scenario->ready) << c.name;
        EXPECT_TRUE(loadedScenes.empty()) << c.name;
    }
}

TEST_F(ScenarioLoadingTest, ASceneThatIsNotShippedStopsTheLoadWithItsErrorBox) {
    // The fixture registers scenes for Shop and Ward, not Moon. The scenario file itself can be
    // read, so this load gets as far as the scene and fails there.
    Scenario::StartLoadingScenario(AddLocalScenario("Moon Base", "Moon"));
    Step(5, FixedFrame);
    EXPECT_TRUE(ErrorShown(
        "Sorry, the scene Moon cannot be loaded at this time. It does not exist in this version."));
    EXPECT_FALSE(Velmora::SimSceneManager::sceneIsLoaded);
    // These 100 frames are 2 simulated seconds, well beyond the 0.2 s character wait, so a load
    // that carried on despite the error would have time to show itself.
    Step(100, FixedFrame);
    EXPECT_FALSE(scenario->ready);
    EXPECT_FALSE(EventRecorded("scenario.loaded"));
}

TEST_F(ScenarioLoadingTest, ANewLoadLeavesTheWaitsOfTheEarlierLoadBehind) {
    const auto first = AddLocalScenario("First Visit", "Shop");
    const auto second = AddLocalScenario("Second Visit", "Ward");
    Scenario::StartLoadingScenario(first);
    ASSERT_TRUE(StepUntil([&] { return scenario->ready; })) << "the first load waits for its characters";
    // Eight frames are 0.16 s, short of the two 0.1 s wait steps, so the first load is caught with
    // its wait unfinished. The assertion below guards this: without an unfinished wait the test
    // would not exercise two overlapping loads.
    Step(8, FixedFrame);
    ASSERT_FALSE(LoadCompleted()) << "still in the wait's loop";
    Scenario::StartLoadingScenario(second);
    ASSERT_TRUE(StepUntil([&] { return scenario->ready; })) << "the second load waits for its characters";
    // Taken when the second load becomes ready, so the time measured below covers its own wait
    // alone. The 0.001 there allows for rounding in the summed frame times.
    const double secondWaitStarted = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));

    // The first wait would have ended first and completed the second load before its own wait.
    EXPECT_GE(Engine::Time::time() - secondWaitStarted, 2 * Scenario::CharacterWaitStep - 0.001);
    EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Second Visit");
    Step(50, FixedFrame);
    // The log is not cleared in this test, so the count covers both loads: one event in total
    // means that the first load did not report itself, even in the extra second given here.
    EXPECT_EQ(CountLines("Event fired: scenario.loaded"), 1u);
}

TEST_F(ScenarioLoadingTest, AnotherScenarioInTheLoadedSceneReusesItAndAnotherSceneIsLoaded) {
    const auto shopFirst = AddLocalScenario("Shop First", "Shop");
    const auto shopSecond = AddLocalScenario("Shop Second", "Shop");
    const auto ward = AddLocalScenario("Ward Round", "Ward");

    Scenario::StartLoadingScenario(shopFirst);
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    // The object's address serves as the identity of the loaded scene: finding the same pointer
    // after the second scenario means that the scene was kept.
    Engine::GameObject* floor = Engine::GameObject::Find("Shop Floor");
    ASSERT_NE(floor, nullptr);
    // The first load had to load its scene, so its lines are dropped here and the check for no
    // scene task speaks for the second load alone.
    logs.Clear();

    Scenario::StartLoadingScenario(shopSecond);
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_EQ(loadedScenes.size(), 1u);
    EXPECT_EQ(Engine::GameObject::Find("Shop Floor"), floor) << "the scene was not reloaded";
    EXPECT_FALSE(Mentions("Added Task Load scene"));
    EXPECT_TRUE(logs.Contains("Scenario::UnloadScenario::Called."));
    Step(2, FixedFrame);
    EXPECT_TRUE(EventRecorded("scenario.loaded"));

    Scenario::StartLoadingScenario(ward);
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Shop", "Ward"}));
    // The log was not cleared after the check that this line was absent, so it must come from the
    // Ward load.
    EXPECT_TRUE(Mentions("Added Task Load scene"));
    EXPECT_EQ(Engine::GameObject::Find("Shop Floor"), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Ward");
}

TEST_F(ScenarioLoadingTest, ASecondScenarioInTheReusedSceneFindsItsObjectsAsTheSceneMadeThem) {
    // Registers Shop anew with a sink in it, before the first load reads the scene.
    Testing::ScenarioContent::RegisterScene(
        dataDir, "Shop",
        R"(<object name="Sink" position="1 0 2"><component type="Velmora.InteractiveObject">)"
        R"(<field name="objectName">sink</field></component></object>)");
    Scenario::StartLoadingScenario(AddLocalScenario("Shop First", "Shop"));
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    auto* sink = Velmora::InteractiveObject::FirstByName("sink");
    ASSERT_NE(sink, nullptr);
    // Leaves the sink as play might: moved from 1, 0, 2 to 5, 1, 5 and with an interacting entity.
    // Both changes have to be undone on reuse, or the next scenario would inherit them.
    sink->transform().SetPosition({5.f, 1.f, 5.f});
    sink->interactingEntity = &scenario->gameObject();

    Scenario::StartLoadingScenario(AddLocalScenario("Shop Second", "Shop"));
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    // Asserted before the pointer is used again, since it is valid only while the scene's objects
    // are kept. It also rules out a right position that merely comes from a freshly made sink.
    ASSERT_EQ(Velmora::InteractiveObject::FirstByName("sink"), sink) << "the scene was reused";
    EXPECT_EQ(sink->transform().position(), Engine::Vector3(1.f, 0.f, 2.f));
    EXPECT_FALSE(sink->interactingEntity);
}

TEST_F(ScenarioLoadingTest, EveryLoadKeepsOnlyItsOwnResponsesOnTheManagersObject) {
    const std::string actions =
        R"(<interact_response explicit="customer.greet" npcid="player" command="" object="" target="">
        <response id="hello"/><response id="again"/></interact_response>)";
    Testing::ScenarioContent::Write(
        local / "Greeting_en_au" / "scenario.xml",
        "<scenario><meta><name>Greeting</name><language>en</language><region>au</region>"
        "<scene>Shop</scene><version>1</version></meta><actions>" +
            actions + "</actions><NPCs/></scenario>");
    // Counts on the object that outlives scene loads: a change of scene does not remove these
    // components, so unloading the scenario has to.
    const auto responsesOnManagers = [&] {
        return scenario->gameObject().GetComponents<Velmora::Response>().size();
    };
    // The element holds two responses, so keeping those of earlier loads would give 2, 4 and 6
    // instead of 2 each time. The static list and the components are checked side by side because
    // both must drop the old ones.
    for (int load = 1; load <= 3; ++load) {
        Scenario::StartLoadingScenario(Entry("Greeting", true));
        ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); })) << load;
        Step(1, FixedFrame);
        EXPECT_EQ(responsesOnManagers(), 2u) << "load " << load;
        EXPECT_EQ(Velmora::Response::allResponses.size(), 2u) << "load " << load;
    }
    // Unloading with no load after it shows that the cleanup does not depend on new responses
    // being read.
    scenario->UnloadScenario();
    Step(1, FixedFrame);
    EXPECT_EQ(responsesOnManagers(), 0u);
}

TEST_F(ScenarioLoadingTest, TranslatedScenariosPlayTheirLocalCopyOrAreTranslatedWhileRead) {
    using Velmora::RegionSettingsMenu;
    // `language` is an index into this list, so 1 selects fr. The same English entry is loaded
    // twice below; what changes the outcome is whether a Shop Visit_fr_au folder exists.
    RegionSettingsMenu::allLanguagesCodes = {"en", "fr"};
    RegionSettingsMenu::language = 1;
    RegionSettingsMenu::autoTranslate = true;
    const auto english = AddLocalScenario("Shop Visit", "Shop");

    Scenario::StartLoadingScenario(english);
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_TRUE(scenario->requiresTranslation) << "no French copy: the English one is translated";
    EXPECT_EQ(scenario->directory, "Shop Visit_en_au");

    WriteText(local / "Shop Visit_fr_au" / "scenario.xml",
              "<scenario><meta><region>au</region><language>fr</language><name>Shop Visit</name>"
              "<scene>Shop</scene><version>1</version></meta><actions/><NPCs/></scenario>");
    // The entry still says en, yet the French folder is chosen. The flag left true by the first
    // load must be reset, or text already in French would be marked for translation.
    Scenario::StartLoadingScenario(english);
    ASSERT_TRUE(StepUntil([&] { return LoadCompleted(); }));
    EXPECT_EQ(scenario->directory, "Shop Visit_fr_au");
    EXPECT_FALSE(scenario->requiresTranslation);
}

} // namespace
