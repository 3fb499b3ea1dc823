/*
 * Turns the character's head towards a look target and away again by fading the animator's look
 * weight between 0 and 1. SetLookAtTarget resolves a name to a transform and hands it to
 * SetLookTarget, which picks the fade. LookAtLookTarget then follows the fade, makes a pending
 * switch and writes weight and position to the animator. They share the current and next target,
 * the fade and the `looking` and `resetting` flags.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/CaseRules.h"
#include "world/LookTargets.h"
#include "world/PlayerManager.h"
#include "world/PlayerNetworked.h"
#include "world/Walker.h"

#include <glm/geometric.hpp>

namespace Velmora {

using Engine::Log;

namespace {
constexpr float LookInSeconds = 0.3f;
constexpr float LookAwaySeconds = 0.2f;

float Now() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void Walker::SetLookAtTarget(const std::string& name) {
    // Lowered only to match the keywords, so "Player" and "NONE" work too; the search further down
    // gets the name as written.
    const std::string lowered = Engine::CaseRules::ToLowerInvariant(name);
    if (lowered == "player") {
        Engine::GameObject* avatar = PlayerManager::Avatar();
        if (!avatar) {
            Log::Info("Conversationalist::SetWalkerParameters::Cannot lookAt player, player hasn't spawned yet.");
            return;
        }
        if (const auto* networked = avatar->GetComponent<PlayerNetworked>())
            SetLookTarget(networked->headMount.Get());
        else
            Log::Info("Conversationalist::SetWalkerParameters::Can't find the player's head to IK look at.");
        return;
    }
    if (lowered.empty() || lowered == "none") {
        SetLookTarget(nullptr);
        return;
    }
    if (Engine::Transform* found = LookTargets::Find(name))
        SetLookTarget(found);
    else
        Log::Info("Conversationalist::SetWalkerParameters::Couldn't find the request look target " + name);
}

void Walker::SetLookTarget(Engine::Transform* looked) {
    if (IsDead()) {
        Log::Info("Walker::Go::" + gameObject().name + " tried to look at a look target, but was dead...");
        lookTarget = nullptr;
        return;
    }
    if (lookTarget) {
        // The head turns away from the old target first, then to the new one.
        nextLookTarget = looked;
        // `lookTarget` keeps the old target during this fade; LookAtLookTarget makes the switch
        // once the weight is down to 0.
        resetting = true;
        lookWeight.emplace(Now(), LookAwaySeconds, 1.f, 0.f);
    } else {
        resetting = false;
        lookTarget = looked;
        nextLookTarget = nullptr;
        lookWeight.emplace(Now(), LookInSeconds, 0.f, 1.f);
    }
}

void Walker::LookAtLookTarget() {
    Engine::Animator* body = animator.Get();
    const Engine::Transform* looked = lookTarget.Get();
    if (!isActiveAndEnabled() || !body || !looked) return;
    const float weight = lookWeight ? lookWeight->CurrentValue() : 0.f;
    if (glm::distance(transform().position(), looked->position()) <= maxLookDistance) {
        if (!looking) lookWeight.emplace(Now(), LookInSeconds, 0.f, 1.f);
        looking = true;
        if (resetting && weight <= 0.f) {
            // Cleared before the call, or SetLookTarget would still see a target and start another
            // turn away instead of taking the new one.
            lookTarget = nullptr;
            SetLookTarget(nextLookTarget.Get());
        }
    } else if (looking) {
        // Starts from the weight reached so far: a look left at 0.4 fades from 0.4 to 0, so the
        // head does not jump.
        lookWeight.emplace(Now(), LookInSeconds, weight, 0.f);
        looking = false;
    }
    // Read again, as the switch above may have replaced or cleared the target.
    if (const Engine::Transform* now = lookTarget.Get()) {
        body->SetLookAtWeight(lookWeight ? lookWeight->CurrentValue() : 0.f);
        body->SetLookAtPosition(now->position());
    }
}

} // namespace Velmora
