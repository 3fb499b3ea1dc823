/*
 * Activates a loader that brings in the game-system template, then checks the static registry in
 * Globals, the menus and the log. Much of the state is static: the loaded flag, the registry's
 * references, the open menu and the top banner are shared by the loader, the menus and the tests.
 * The later cases follow the start of the game to its first screen, with and without a remembered
 * sign-in.
 */
#include "core/Globals.h"
#include "core/ImageEffectsManager.h"
#include "core/LoadGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/io/KeyValueStore.h"
#include "online/SessionManager.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyWebserverManager.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductDatabaseManager.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "ui/ChatHUD.h"
#include "ui/Fader.h"
#include "ui/MainMenu.h"
#include "ui/Menu.h"
#include "ui/SimMainMenuSingleton.h"
#include "ui/TextController.h"

#include <algorithm>

using namespace Velmora;
using Engine::GameObject;

namespace {

class GameSystemTest : public Testing::EngineTest {
protected:
    // Runs before the base class's destructor, so the world and its objects go while the rest of
    // the EngineTest fixture, such as the log, still exists.
    ~GameSystemTest() override { world.reset(); }

    // A scene's loader object pointing at the shipped game-system template.
    void AddLoader() {
        auto* loader = GameObject::Create("Loader");
        // The object is inactive while the component is added, so gameSystem is set before the
        // loader wakes. Activating it then loads the template at once, without a frame step.
        loader->SetActive(false);
        loader->AddComponent<LoadGameSystem>()->gameSystem = "Game System";
        loader->SetActive(true);
    }

    // Compares the whole text and ignores the level. Unlike logs.Contains it tells one report from
    // two, which the once-only tests depend on.
    long CountLogged(std::string_view text) const {
        return std::count_if(logs.Lines().begin(), logs.Lines().end(),
                             [&](const auto& line) { return line.text == text; });
    }
};

TEST_F(GameSystemTest, TheRegistryFillsFromTheTemplateAndLogsWhatItLacks) {
    AddLoader();

    ASSERT_TRUE(LoadGameSystem::isLoaded);
    ASSERT_TRUE(Globals::instance);
    EXPECT_EQ(Globals::managersObject->name, "Managers");
    EXPECT_EQ(Globals::MenuObject->name, "Main Menu");
    EXPECT_TRUE(Globals::sessionManager);
    // The template carries the derived registry, so one object has to fill both the Globals
    // statics and those of PharmacyGlobals.
    EXPECT_TRUE(dynamic_cast<Calyra::PharmacyGlobals*>(Globals::instance.Get())) << "the pharmacy edition's registry";
    EXPECT_TRUE(Calyra::PharmacyGlobals::pharmacyWebserverManager);
    ASSERT_TRUE(Calyra::PharmacyGlobals::productDatabase);
    EXPECT_EQ(Calyra::PharmacyGlobals::productDatabase->shelves.size(), 11u) << "Shelf_0 to Shelf_10";
    EXPECT_TRUE(Calyra::PharmacyGlobals::productDatabaseManager);
    EXPECT_TRUE(Calyra::PharmacyGlobals::drugForms);
    EXPECT_TRUE(Globals::scenario);
    EXPECT_TRUE(Globals::gameText);
    EXPECT_TRUE(Globals::objectText);
    EXPECT_TRUE(Globals::fader);
    EXPECT_TRUE(SimMainMenuSingleton::instance);
    EXPECT_TRUE(Globals::contextMenu);
    EXPECT_TRUE(Globals::chat);
    EXPECT_TRUE(Globals::audioSourceRoundRobin);
    ASSERT_TRUE(Globals::imageEffectsManager);
    EXPECT_FALSE(Globals::imageEffectsManager->blurJitter) << "the platform animates no effect";
    EXPECT_FALSE(Globals::imageEffectsManager->fisheyeStrength);
    EXPECT_FALSE(logs.Contains("Globals::Awake::Couldn't find the context menu.", Engine::LogLevel::Error));
    EXPECT_FALSE(
        logs.Contains("Globals::Awake::Couldn't find Main Menu game object. Is it called 'Main Menu'?"));
}

// A plain Globals wakes in an otherwise bare world. The managers object assigned beforehand must
// not be replaced by a search, and as it has no components, its SessionManager and
// ImageEffectsManager are each reported missing.
TEST_F(GameSystemTest, ObjectsSetByHandAreKeptAndEachMissingOneIsReportedOnce) {
    auto* managers = GameObject::Create("Hand-made managers");
    Globals::managersObject = managers;
    GameObject::Create("Registry")->AddComponent<Globals>();

    EXPECT_EQ(Globals::managersObject.Get(), managers);
    EXPECT_EQ(CountLogged("Globals::Awake::Couldn't find the context menu."), 1);
    EXPECT_EQ(CountLogged("Globals::Awake::Couldn't find Main Menu game object. Is it called 'Main Menu'?"),
              1);
    EXPECT_EQ(
        CountLogged("Globals::Awake::Couldn't find a SessionManager component on the managers game object."),
        1);
    EXPECT_FALSE(Globals::sessionManager);
    EXPECT_EQ(CountLogged("Globals::Awake::Couldn't find an ImageEffectsManager component on the managers "
                          "game object."),
              1);
}

TEST_F(GameSystemTest, TheGameSystemIsMadeOncePerProcessAndAnnouncedOnce) {
    // A menu of the scene hears that the managers exist: it finds the banner they brought.
    auto* sceneMenu = GameObject::Create("Scene Menu");
    sceneMenu->AddComponent<Menu>();
    AddLoader();
    EXPECT_TRUE(Menu::topBanner);
    EXPECT_TRUE(logs.Contains("The game system Game System is now loaded."));

    // The second loader finds the system already there: no second registry is made, inactive ones
    // included in the search, and neither log line is repeated.
    AddLoader(); // the next scene's loader
    Step(2);
    EXPECT_EQ(Engine::ObjectQueries::FindObjectsOfType<Globals>(true).size(), 1u);
    EXPECT_EQ(CountLogged("The game system Game System wasn't loaded, loading it now..."), 1);
    EXPECT_EQ(CountLogged("The game system Game System is now loaded."), 1);
}

// Nothing calls InitGame here: a few frames after loading are enough for the start-up to open the
// login menu by itself.
TEST_F(GameSystemTest, WithoutAStoredSignInTheFirstScreenIsTheLoginMenu) {
    AddLoader();
    Step(3);
    ASSERT_TRUE(Menu::currentlyOpen);
    EXPECT_EQ(Menu::currentlyOpen->GetTypeName(), "Velmora.WebLoginMenu");
    EXPECT_EQ(Menu::currentlyOpen.Get(), SimMainMenuSingleton::instance->loginMenu.Get());
}

TEST_F(GameSystemTest, WithALoginMenuARememberedTokenIsTriedAndARefusalFallsBackToTheLogin) {
    // Nothing listens on the discard port: the token sign-in fails.
    WebserverManager::SetCommandLineServerUrl("http://127.0.0.1:9/");
    Engine::KeyValueStore::SetString("user", "ada");
    Engine::KeyValueStore::SetString("persistent_login_token", "token-7f3a");
    AddLoader();
    Menu::closeAllMenus();
    // A plain Menu stands in for the login screen, and the open menus were closed first, so the
    // direct InitGame call below starts from a known state.
    SimMainMenuSingleton::instance->loginMenu = GameObject::Create("Login Menu")->AddComponent<Menu>();

    Globals::instance->InitGame();
    // The refusal arrives over several frames, so the loop steps until it is logged. It gives up
    // after 600 frames of 1/30 s, 20 seconds of game time, and the check below then fails.
    for (int frame = 0; frame < 600 && !logs.Contains("Persistent login failed. Opening login menu"); ++frame)
        Step(1, 1.f / 30.f);

    EXPECT_TRUE(logs.Contains("Persistent login failed. Opening login menu"));
    // A failed attempt must keep the stored token, and the token must not appear in a log line,
    // whatever its level.
    EXPECT_EQ(Engine::KeyValueStore::GetString("persistent_login_token"), "token-7f3a");
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.text.find("token-7f3a"), std::string::npos) << line.text;
}

} // namespace
