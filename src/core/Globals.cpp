/*
 * Fills the shared manager registry from the scene and then picks the first screen. Awake looks up
 * objects by name and takes the managers from the managers object; a failed lookup is logged and
 * leaves its entry empty, so readers must test an entry before use. OnEnable ties the catalogue
 * and the running scenario to the session events. Start then begins the stored-token sign-in or
 * opens the main menu, and a completed sign-in can return here through the first-time setup hook.
 */
#include "core/Globals.h"

#include "core/ImageEffectsManager.h"
#include "core/SessionEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "online/AuthenticationInfo.h"
#include "online/SessionManager.h"
#include "online/SignInChain.h"
#include "online/WebserverManager.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioManager.h"
#include "scenario/SimSceneManager.h"
#include "ui/ChatHUD.h"
#include "ui/Fader.h"
#include "ui/MainMenu.h"
#include "ui/RegionSettingsMenu.h"
#include "ui/SimMainMenuSingleton.h"
#include "ui/TextController.h"
#include "world/MusicPlayer.h"
#include "world/RoundRobinManager.h"
#include "world/SfxManager.h"
#include "world/WeaponManager.h"

#include <optional>
#include <string_view>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Globals, Engine::Behaviour, "Velmora.Globals") {
    type.Method("InitGame", &Globals::InitGame);
}

namespace {
// The statics belong to no component instance, so their contents would outlive the registry
// object; this reset empties the ones it lists. `authenticationInfo` is a shared pointer, so
// resetting it also gives up this owner's share of the record.
Engine::StaticReset reset{[] {
    Globals::instance.Reset();
    Globals::gameText.Reset();
    Globals::objectText.Reset();
    Globals::sessionManager.Reset();
    Globals::webserverManager.Reset();
    Globals::MenuObject.Reset();
    Globals::scenario.Reset();
    Globals::authenticationInfo.reset();
    Globals::chat.Reset();
    Globals::managersObject.Reset();
    Globals::contextMenu.Reset();
    Globals::regionBasedCanvasMenus.clear();
    Globals::fader.Reset();
    Globals::audioSourceRoundRobin.Reset();
    Globals::sfxManager.Reset();
    Globals::musicPlayer.Reset();
    Globals::roundRobinManager.Reset();
    Globals::weaponManager.Reset();
    Globals::scenarioManager.Reset();
    Globals::imageEffectsManager.Reset();
    Globals::sceneManager.Reset();
}};

// Key of the user preference that tells whether the first-time setup is done; RunFirstTimeSetup
// reads it.
constexpr std::string_view FirstTimeSetupCompleted = "FirstTimeSetupCompleted";

// Keeps a reference that is already filled, such as one set by hand, and searches by name only for
// an empty one.
void FindByNameIfEmpty(Engine::Ref<Engine::GameObject>& field, std::string_view name) {
    if (!field) field = Engine::GameObject::Find(name);
}

// An empty object gives nullptr instead of a failed call, so one missing managers object leads to
// one log line per manager rather than a crash.
template <typename T> T* ComponentOf(const Engine::Ref<Engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Looks the object up by name first; a missing object and a missing component both end as nullptr,
// so the caller can't tell them apart.
template <typename T> T* ComponentOfNamed(std::string_view name) {
    auto* object = Engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Only reports: the caller carries on with the entry empty. Pass `isError` as false for parts the
// scene can do without, which are then logged as information.
void ReportIfEmpty(bool present, std::string_view message, bool isError = true) {
    if (present) return;
    const std::string line = "Globals::Awake::" + std::string(message);
    isError ? Engine::Log::Error(line) : Engine::Log::Info(line);
}
} // namespace

// FindNamedObjects has to run first, because the other two steps read `managersObject`. In the
// reverse order the manager lookups would find nothing unless that object had been set beforehand.
void Globals::Awake() {
    instance = this;
    FindNamedObjects();
    FindManagers();
    FindOverlays();
}

void Globals::FindNamedObjects() {
    // The three objects in this method keep a value they already hold, unlike the components found
    // later, which are assigned anew on each wake.
    FindByNameIfEmpty(managersObject, "Managers");
    ReportIfEmpty(static_cast<bool>(managersObject),
                  "Couldn't find the managers game object. It must be called 'Managers' or be set by hand.");
    FindByNameIfEmpty(contextMenu, "Context Menu");
    ReportIfEmpty(static_cast<bool>(contextMenu), "Couldn't find the context menu.");
    FindByNameIfEmpty(MenuObject, "Main Menu");
    ReportIfEmpty(static_cast<bool>(MenuObject),
                  "Couldn't find Main Menu game object. Is it called 'Main Menu'?");
}

void Globals::FindManagers() {
    // The two text controllers sit on objects of their own, so they are found even when the
    // managers object is missing.
    gameText = ComponentOfNamed<TextController>("Game Text");
    ReportIfEmpty(static_cast<bool>(gameText), "Couldn't find the game text controller ('Game Text').");
    objectText = ComponentOfNamed<TextController>("Object Text");
    ReportIfEmpty(static_cast<bool>(objectText), "Couldn't find the object text controller ('Object Text').");

    // The scenario may sit on a child of the managers object, while the managers below are looked
    // up on that object itself.
    scenario = managersObject ? managersObject->GetComponentInChildren<Scenario>(true) : nullptr;
    ReportIfEmpty(static_cast<bool>(scenario),
                  "Couldn't find a Scenario component on the managers game object.");
    sessionManager = ComponentOf<SessionManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(sessionManager),
                  "Couldn't find a SessionManager component on the managers game object.");
    webserverManager = ComponentOf<WebserverManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(webserverManager),
                  "Couldn't find a WebserverManager component on the managers game object.");
    sfxManager = ComponentOf<SfxManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(sfxManager),
                  "Couldn't find a SfxManager component on the managers game object. Sound effects won't play.");
    scenarioManager = ComponentOf<ScenarioManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(scenarioManager),
                  "Couldn't find a ScenarioManager component on the managers game object.");
    imageEffectsManager = ComponentOf<ImageEffectsManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(imageEffectsManager),
                  "Couldn't find an ImageEffectsManager component on the managers game object.");
    // From here to the end of the method a missing manager is logged as information, not as an
    // error.
    roundRobinManager = ComponentOf<RoundRobinManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(roundRobinManager),
                  "Couldn't find a RoundRobinManager component on the managers game object. Footsteps etc. won't "
                  "work.",
                  false);
    musicPlayer = ComponentOf<MusicPlayer>(managersObject);
    ReportIfEmpty(static_cast<bool>(musicPlayer), "Couldn't find a MusicPlayer component on the managers game object.",
                  false);
    weaponManager = ComponentOf<WeaponManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(weaponManager),
                  "Couldn't find a WeaponManager component on the managers game object.", false);
}

void Globals::FindOverlays() {
    // Assigned on each wake without keeping an earlier value, so a failed search leaves the entry
    // empty.
    audioSourceRoundRobin = Engine::GameObject::Find("AudioSourceRoundRobin");
    ReportIfEmpty(static_cast<bool>(audioSourceRoundRobin),
                  "Couldn't find AudioSourceRoundRobin. Will struggle with sound effects.", false);

    // Taken from the managers object like the managers above, so it too depends on
    // FindNamedObjects having run.
    sceneManager = ComponentOf<SimSceneManager>(managersObject);
    ReportIfEmpty(static_cast<bool>(sceneManager),
                  "Couldn't find a SimSceneManager component on the managers game object.");

    // Object and component are looked up in two steps so that the log can say which one is
    // missing; ComponentOfNamed would hide the difference.
    auto* fadeScreen = Engine::GameObject::Find("GUI_FadeScreen");
    fader = fadeScreen ? fadeScreen->GetComponent<Fader>() : nullptr;
    if (!fadeScreen)
        ReportIfEmpty(false, "Couldn't find the GUI_FadeScreen game object. Screen fades won't work.");
    else
        ReportIfEmpty(static_cast<bool>(fader), "Couldn't find a Fader component on GUI_FadeScreen.");

    // Same two-step lookup as for the fader, but both messages are logged as information.
    auto* chatObject = Engine::GameObject::Find("ChatHUD");
    chat = chatObject ? chatObject->GetComponent<ChatHUD>() : nullptr;
    if (!chatObject)
        ReportIfEmpty(false, "Couldn't find ChatHUD object in the scene.", false);
    else
        ReportIfEmpty(static_cast<bool>(chat), "Couldn't find chat HUD.", false);
}

void Globals::OnEnable() {
    // Both handlers read the static entry when the event arrives, not when they subscribe. They
    // therefore use whichever manager is registered at that moment and do nothing when there is
    // none.
    SessionEvents::sessionStarted.Subscribe(*this, [] {
        if (ScenarioManager* catalogue = scenarioManager.Get()) catalogue->GetManifest(false);
    });
    // Whatever was running would end later for nobody: its time limit, its score, its log.
    SessionEvents::signedOut.Subscribe(*this, [] {
        if (Scenario* running = scenario.Get()) running->UnloadScenario();
    });
}

// Start comes after this component's Awake, so the session manager and the menu object have been
// looked up before InitGame needs them.
void Globals::Start() {
    InitGame();
}

void Globals::InitGame() {
    // Set before any sign-in begins, so the hook is in place whenever the chain gets to it. The
    // lambda captures nothing and calls a static method, so it does not depend on this component
    // staying alive.
    SignInChain::firstTimeSetup = [] { RunFirstTimeSetup(); };
    const auto* singleton = SimMainMenuSingleton::instance.Get();
    // Both the singleton and its login menu must exist; if either is missing, the stored-token
    // sign-in is not tried at all.
    if (singleton && singleton->LoginMenu()) {
        SignInChain::SignInWithStoredToken();
        return;
    }
    // Until the scene data ships a login menu, nobody can sign in: the main menu is the first screen.
    Engine::Log::Info("Globals::InitGame::No login menu in the scene; opening the main menu.");
    OpenMainMenu();
}

void Globals::RunFirstTimeSetup() {
    const SessionManager* session = sessionManager.Get();
    // Without a session manager the answer is the same as for a preference that was never stored:
    // no value.
    const auto completed = session ? session->GetPreference(FirstTimeSetupCompleted) : std::nullopt;
    // No value or "0" means the setup is still due. Any other text counts as done, so "1" goes on
    // to the main menu, and so would an empty string.
    if (!completed || *completed == "0") {
        RegionSettingsMenu::FirstTimeUser();
        return;
    }
    OpenMainMenu();
}

// Works from the registry's menu object, so it needs Awake to have run or the object to be set by
// hand. With no object or no MainMenu component on it, the error is logged and no screen opens.
void Globals::OpenMainMenu() {
    auto* mainMenu = ComponentOf<MainMenu>(MenuObject);
    if (!mainMenu) {
        Engine::Log::Error("Globals::OpenMainMenu::There is no main menu on the menu object.");
        return;
    }
    mainMenu->open(true);
}

} // namespace Velmora
