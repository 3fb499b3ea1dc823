#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class Animator;
class AudioSource;
class GameObject;
} // namespace Engine

namespace Velmora {

class Conversationalist;

// A body that can be punched or shot, which the learner pays for in points: the character flinches,
// then flees or dies and the scenario ends, unless the author scripted its ".fled" or ".shot" event.
// On the player's own avatar a shot knocks the learner out.
class AttackableEntity : public Engine::Behaviour {
public:
    // None on the player's avatar.
    Engine::Ref<Conversationalist> npc;
    Engine::Ref<Engine::AudioSource> voiceSource;
    Engine::Ref<Engine::Animator> animator;
    bool dead = false;
    // Punches and unscripted shots cost nothing and a shot does not kill.
    bool pacifist = false;
    float bedSize = 15;
    bool origHeadBobSetting = true;

    void Awake() override;
    void SetNpc(Conversationalist* character);
    // `gun` is what hit; none from a character's "kill" verb.
    void Shot(Engine::GameObject* gun);
    void Punched();
    void Flinch();
    void Grunt();
    void Death();
    void Flee();
    void Die();
    void ResetHeadBob();

private:
    void AddFightingScore(int points);
    static bool Scripted(const std::string& eventId);
    Engine::Routine PunchReaction();
    Engine::Routine ShotReaction();
    Engine::Routine ResetHeadBobLater();
};

} // namespace Velmora
