#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "scenario/Role.h"
#include "scenario/WalkerDestination.h"
#include "world/PlayerWalker.h"

#include <string>
#include <vector>

namespace Velmora {

class TakeableObject;

// The player: name, role, the spawned avatar, what it carries and its starting instruments, and
// scripted walks. It sits with the other managers and registers itself as the registry's player
// manager when it wakes.
class PlayerManager : public Engine::Behaviour {
public:
    std::string playerName;
    Role::roles role = static_cast<Role::roles>(0);
    // The spawned player avatar.
    Engine::Ref<Engine::GameObject> avatar;
    bool spawnWithFists = false;
    bool spawnWithThermometer = false;
    // What the player carries, in the order taken.
    std::vector<Engine::Ref<TakeableObject>> inventory;
    // How dirty the player's hands are; 0 is clean. Hands count as unwashed when a scenario starts.
    static constexpr float StartingHandGerms = 1.f;
    float handGerms = StartingHandGerms;
    // The inventory menu under the scene's menu object.
    Engine::Ref<Engine::Component> inventoryMenu;
    // "AttachToPlayerHead", which carries the player's camera: the learner's eyes.
    Engine::Ref<Engine::GameObject> headAttachment;
    Engine::Ref<PlayerWalker> playerWalker;
    Engine::Ref<Engine::GameObject> playerFists;
    Engine::Ref<Engine::GameObject> playerThermometer;

    // The scene's player avatar, or nullptr before one is spawned.
    static Engine::GameObject* Avatar();

    void Awake() override;
    void LateUpdate() override;

    // Scenario start, once the scene is ready and the player has been spawned.
    void SimulationStarted();
    // Adds `t` to the inventory once and marks it taken.
    void take(TakeableObject* t);
    // Walks the player to a scripted destination after its delay; started by responses.
    Engine::Routine SetDestination(WalkerDestination destination);

    void SetHandGerms(float f) { handGerms = f; }
    float GetHandGerms() const { return handGerms; }
    // The hand-hygiene rule: when the hands had to be clean and are not, the running scenario scores
    // minus the germs, rounded half to even, in the translated `context`; then the hands get `f`
    // dirtier.
    void AddHandGerms(float f, bool mustBeCleanBefore, const std::string& context);
    // Hands the destination to a walker on this manager's own object, when it has one.
    void SetWalkerParameters(const WalkerDestination& wd);
    void ActivateTutorialMessages();
    void DisableTutorialMessages();

private:
    // A fresh instrument from the stored template, out of sight and carried; none when the template
    // is missing or has no `Instrument` to take.
    template <typename Instrument>
    Engine::GameObject* MakeInstrument(const char* templateName, Engine::Ref<Engine::GameObject>& held);
};

} // namespace Velmora
