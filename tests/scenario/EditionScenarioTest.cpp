#include "scenario/ScenarioLoadingFixture.h"

#include "engine/core/ObjectQueries.h"
#include "scenario/HospitalScenario.h"
#include "scenario/TorvikScenario.h"
#include "world/Conversationalist.h"
#include "world/InteractivePhone.h"

namespace {

using Velmora::Conversationalist;
using Velmora::Scenario;

constexpr const char* salesOffice = R"(
  <object name="Telephone">
    <component type="Velmora.InteractivePhone"><field name="npcHolder" ref="Voice"/></component>
    <object name="Voice"><component type="Velmora.Conversationalist"/></object>
  </object>)";

constexpr const char* buyer =
    R"(<NPC id="buyer" name="Kim Raye" avatar="WomanCasual" clothes="suit"><spawn>telephone</spawn></NPC>)";

class EditionScenarioTest : public Testing::ScenarioLoadingFixture {
protected:
    template <typename T> T* PlayAs() {
        T* edition = scenario->gameObject().AddComponent<T>();
        Velmora::Globals::scenario = edition;
        return edition;
    }
};

TEST_F(EditionScenarioTest, SalesCallsUseTheTelephonesOwnCharacterAndTheLoadEndsAfterSpawning) {
    Testing::ScenarioContent::RegisterScene(dataDir, "Office", salesOffice);
    auto* sales = PlayAs<Velmora::TorvikScenario>();
    Scenario::StartLoadingScenario(AddLocalScenario("Cold Call", "Office", "", buyer));
    ASSERT_TRUE(StepUntil([&] { return sales->npcs.size() == 1; }));

    const auto* phone = Engine::ObjectQueries::FindObjectOfType<Velmora::InteractivePhone>();
    auto* voice = phone->npcHolder->GetComponent<Conversationalist>();
    EXPECT_EQ(sales->npcs.front().Get(), phone->npcHolder.Get());
    EXPECT_EQ(voice->npcID, "buyer");
    EXPECT_TRUE(voice->ready) << "the telephone's character read its element at once";
    EXPECT_EQ(phone->npcHolder->GetComponents<Conversationalist>().size(), 1u) << "no second character";

    Step(300, FixedFrame);
    EXPECT_FALSE(sales->ready);
    EXPECT_FALSE(EventRecorded("scenario.loaded"));
}

TEST_F(EditionScenarioTest, ASalesCallWithoutATelephoneIsSkipped) {
    auto* sales = PlayAs<Velmora::TorvikScenario>();
    Scenario::StartLoadingScenario(AddLocalScenario("Cold Call", "Shop", "", buyer));
    ASSERT_TRUE(StepUntil([&] { return Velmora::SimSceneManager::sceneIsLoaded; }));
    Step(5, FixedFrame);
    EXPECT_TRUE(logs.Contains("TorvikScenario::SpawnNPC:: Could not find InteractivePhone object in scene."));
    EXPECT_TRUE(sales->npcs.empty());
}

TEST_F(EditionScenarioTest, HospitalScenariosLoadAsThePlatformsDo) {
    auto* hospital = PlayAs<Velmora::HospitalScenario>();
    Scenario::StartLoadingScenario(AddLocalScenario("Ward Round", "Ward"));
    ASSERT_TRUE(StepUntil([&] { return EventRecorded("scenario.loaded"); }));
    EXPECT_TRUE(hospital->ready);
}

} // namespace
