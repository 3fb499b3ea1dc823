/*
 * Tests how a scenario link becomes a loaded scenario or an error box, before and after the
 * catalogue is read. With a controller subscribed to DeepLinkReceiver::LinkActivated the link goes
 * through it; without one OpenLink deals with the catalogue itself. A link that comes too early
 * leaves its id in the static deepLinkedScenarioID until the controller notices
 * downloadedManifest. A recording scenario notes the names it is asked to load.
 */
#include "online/DeepLinkController.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "online/DeepLinkReceiver.h"
#include "online/OnlineTest.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"

#include <string>
#include <vector>

using namespace Velmora;

namespace {

// Records what it is asked to load instead of loading it.
class RecordingScenario : public Scenario {
public:
    // Names in the order of the load calls, repeats included, so a double load is visible.
    std::vector<std::string> loadedNames;
    void LoadScenario(const ScenarioManifestItem& item) override { loadedNames.push_back(item.scenarioName); }
};

ScenarioManifestItem Entry(const std::string& name, const std::string& simsId) {
    ScenarioManifestItem entry;
    entry.scenarioName = name;
    entry.sims_id = simsId;
    return entry;
}

class DeepLinkControllerTest : public Testing::OnlineTest {
protected:
    DeepLinkControllerTest() {
        scenario = managers->AddComponent<RecordingScenario>();
        Globals::scenario = scenario;
        // Order and ids matter. "0" would catch letters read as zero, "042" stands before "42" to
        // show that a padded catalogue id is passed over, and the second "42" shows that the first
        // match wins.
        ScenarioManager::allScenarios = {Entry("Zero", "0"), Entry("Padded", "042"), Entry("Ward", "42"),
                                         Entry("Ward again", "42"), Entry("Local", "")};
        controller = managers->AddComponent<DeepLinkController>();
    }

    // Reads the catalogue for the first time and gives the controller time to notice.
    void ReadCatalogue() {
        ScenarioManager::downloadedManifest = true;
        // Fifteen steps of a tenth of the interval make one and a half intervals, so a check is
        // sure to fall within them.
        Step(15, DeepLinkController::CatalogueCheckSeconds / 10.f);
    }

    bool UnknownSimulationShown() const {
        return Logged("Displaying Error Message " +
                      SafeLocalize::Localize("ErrorMessage/Unknown Simulation"));
    }

    RecordingScenario* scenario = nullptr;
    DeepLinkController* controller = nullptr;
};

TEST_F(DeepLinkControllerTest, ALinkLoadsTheFirstEntryWithItsIdInPlainDecimal) {
    ReadCatalogue();
    ASSERT_EQ(DeepLinkReceiver::LinkActivated.Count(), 1u);
    // The link's id is read as a number, so 042 becomes 42 and finds "Ward", not the entry whose
    // id is written "042".
    for (const char* link : {"calyra://?scenarioID=42", "https://play.example/webgl?scenarioID=042"}) {
        logs.Clear();
        DeepLinkController::OpenLink(link);
        EXPECT_FALSE(UnknownSimulationShown()) << link;
    }
    EXPECT_EQ(scenario->loadedNames, (std::vector<std::string>{"Ward", "Ward"}));
    EXPECT_TRUE(Logged("Deeplink activation: scenarioID=042"));
    EXPECT_TRUE(Logged("DeepLinkActivated::Scenario manifest already loaded, loading 42"));
}

TEST_F(DeepLinkControllerTest, AnIdThatNoEntryCarriesOrThatIsNoNumberShowsTheBox) {
    ReadCatalogue();
    // Letters must not fall back on id 0, which an entry here carries.
    for (const char* link : {"calyra://?scenarioID=7", "calyra://?scenarioID=abc", "calyra://?scenarioID="}) {
        logs.Clear();
        DeepLinkController::OpenLink(link);
        EXPECT_TRUE(UnknownSimulationShown()) << link;
    }
    logs.Clear();
    // A link without a scenarioID is logged and otherwise ignored; it is not an unknown scenario.
    DeepLinkController::OpenLink("calyra://?other=1");
    EXPECT_TRUE(Logged("Deeplink activation: other=1"));
    EXPECT_FALSE(UnknownSimulationShown());
    EXPECT_TRUE(scenario->loadedNames.empty());
}

TEST_F(DeepLinkControllerTest, ALinkBeforeTheCatalogueWaitsUntilItIsRead) {
    // Thirty half intervals give the controller many chances to check, and it still must not
    // subscribe.
    Step(30, DeepLinkController::CatalogueCheckSeconds / 2.f);
    EXPECT_EQ(DeepLinkReceiver::LinkActivated.Count(), 0u) << "subscribed before the catalogue was read";

    DeepLinkController::OpenLink("calyra://?scenarioID=42");
    EXPECT_EQ(DeepLinkController::deepLinkedScenarioID, 42);
    EXPECT_TRUE(scenario->loadedNames.empty());
    // No entry can match letters, so that link does not wait.
    DeepLinkController::OpenLink("calyra://?scenarioID=abc");
    EXPECT_TRUE(UnknownSimulationShown());
    // The unusable link showed its box and left the id that was already waiting alone.
    EXPECT_EQ(DeepLinkController::deepLinkedScenarioID, 42);

    ReadCatalogue();
    EXPECT_EQ(scenario->loadedNames, std::vector<std::string>{"Ward"});
    EXPECT_EQ(DeepLinkController::deepLinkedScenarioID, DeepLinkController::NoScenario);
    // The id was reset when it was loaded, so opening the pending scenario again loads nothing
    // more.
    DeepLinkController::OpenPendingScenario();
    EXPECT_EQ(scenario->loadedNames.size(), 1u);
}

TEST_F(DeepLinkControllerTest, WithoutAListeningControllerALinkGoesStraightToTheReadCatalogue) {
    ReadCatalogue();
    Engine::Object::Destroy(controller);
    // The step lets the destruction take effect, which removes the subscription.
    Step();
    EXPECT_EQ(DeepLinkReceiver::LinkActivated.Count(), 0u);
    DeepLinkController::OpenLink("calyra://?scenarioID=42");
    EXPECT_EQ(scenario->loadedNames, std::vector<std::string>{"Ward"});
    EXPECT_EQ(DeepLinkController::deepLinkedScenarioID, DeepLinkController::NoScenario);
}

} // namespace
