#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Velmora {

class AuthenticationInfo;
class AuthenticationResponseDto;
class ChatHUD;
class Fader;
class ImageEffectsManager;
class MusicPlayer;
class RoundRobinManager;
class SfxManager;
class PlayerManager;
class RegionBasedCanvasMenu;
class Scenario;
class ScenarioManager;
class SessionManager;
class SimSceneManager;
class SpawnManager;
class WeaponManager;
class TextController;
class WebserverManager;

// The registry of the managers the simulation runs with. The component sits on the game-system
// object and fills the statics when it wakes; everything else reaches a manager through them.
class Globals : public Engine::Behaviour {
public:
    // The waking registry itself (an edition's subclass where there is one).
    inline static Engine::Ref<Globals> instance;
    inline static Engine::Ref<TextController> gameText;
    inline static Engine::Ref<TextController> objectText;
    // Who is signed in, their preferences and sign-out.
    inline static Engine::Ref<SessionManager> sessionManager;
    // Sends every request to the online service.
    inline static Engine::Ref<WebserverManager> webserverManager;
    // The object every menu component sits on; may be set by hand in the scene.
    inline static Engine::Ref<Engine::GameObject> MenuObject;
    // The running scenario; empty when none is loaded.
    inline static Engine::Ref<Scenario> scenario;
    // The signed-in user; empty while nobody is signed in. A record, not a scene object.
    inline static std::shared_ptr<AuthenticationInfo> authenticationInfo;
    inline static Engine::Ref<ChatHUD> chat;
    // The object carrying the managers; may be set by hand in the scene.
    inline static Engine::Ref<Engine::GameObject> managersObject;
    // The player's context menu object; may be set by hand in the scene.
    inline static Engine::Ref<Engine::GameObject> contextMenu;
    // Every region-based menu by its heading text, from its first frame on.
    inline static std::map<std::string, Engine::Ref<RegionBasedCanvasMenu>, std::less<>>
        regionBasedCanvasMenus;
    inline static Engine::Ref<Fader> fader;
    inline static Engine::Ref<Engine::GameObject> audioSourceRoundRobin;
    inline static Engine::Ref<SfxManager> sfxManager;
    inline static Engine::Ref<MusicPlayer> musicPlayer;
    // The footstep sets by ground surface.
    inline static Engine::Ref<RoundRobinManager> roundRobinManager;
    // The scene's hand-held instruments.
    inline static Engine::Ref<WeaponManager> weaponManager;
    // The scenario catalogue.
    inline static Engine::Ref<ScenarioManager> scenarioManager;
    // The screen effects; an edition's subclass where there is one.
    inline static Engine::Ref<ImageEffectsManager> imageEffectsManager;
    // Loads the scenes scenarios play in.
    inline static Engine::Ref<SimSceneManager> sceneManager;
    // The scene's avatars and spawn points; the scene's spawn manager registers itself as it wakes.
    inline static Engine::Ref<SpawnManager> spawnManager;
    // The player; registers itself as it wakes.
    inline static Engine::Ref<PlayerManager> playerManager;

    void Awake() override;
    // Follows the session: a started run refreshes the catalogue, a sign-out unloads the scenario.
    void OnEnable() override;
    void Start() override;

    // The first screen: the sign-in with the remembered token, else the login menu; the main menu
    // while the scene data has no login menu.
    void InitGame();
    // The last step of the first screen: the first-time setup when it is due, else the main menu.
    static void RunFirstTimeSetup();

    // Records the signed-in session from a sign-in or registration reply; its preference list (an
    // empty one too) replaces the session manager's and reloads the settings.
    static void OnAuthenticate(const AuthenticationResponseDto& record);
    // The step after every sign-in: the session is recorded, then the agreement check, the e-mail
    // confirmation and the first-time setup follow. An edition runs this base first.
    virtual void OnInitialAuthenticate(const AuthenticationResponseDto& record);
    // Every sign-in ends here: the registry's step when one woke, else the base steps.
    static void SignedIn(const AuthenticationResponseDto& record);

private:
    static void PostSignIn(const AuthenticationResponseDto& record);
    void FindNamedObjects();
    void FindManagers();
    void FindOverlays();
    static void OpenMainMenu();
};

} // namespace Velmora
