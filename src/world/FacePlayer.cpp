/*
 * Every update works out the rotation whose forward axis points away from the player's head, then
 * applies it whole or as a partial turn. The head is looked up anew each time, so it may appear or
 * go away while this runs.
 */
#include "world/FacePlayer.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/QuaternionMath.h"
#include "world/PlayerManager.h"

#include <glm/geometric.hpp>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::FacePlayer, Engine::Behaviour, "Velmora.FacePlayer") {
    type.Field("isInstant", &FacePlayer::isInstant)
        .Field("rotationSpeed", &FacePlayer::rotationSpeed)
        .Field("lockYrotation", &FacePlayer::lockYrotation);
}

namespace {
// Closer than this the direction to the head is noise.
constexpr float SameSpot = 1e-5f;
} // namespace

void FacePlayer::Update() {
    DoFacing(isInstant);
}

void FacePlayer::DoFacing(bool instant) {
    const PlayerManager* player = Globals::playerManager.Get();
    const Engine::GameObject* head = player ? player->headAttachment.Get() : nullptr;
    if (!head) return;
    const Engine::Vector3 headPosition = head->transform().position();
    Engine::Vector3 own = transform().position();
    // Raising the own point to the head's height makes the direction level. A head straight above
    // then gives zero length and no turn.
    if (lockYrotation) own.y = headPosition.y;
    const Engine::Vector3 d = headPosition - own;
    if (glm::length(d) < SameSpot) return;
    const Engine::Quaternion wanted = Engine::QuaternionMath::LookRotation(-glm::normalize(d));
    // Each frame covers a share of the angle that is left: at speed 1 and a frame of 0.02 s that
    // is 2 percent, so the turn slows down as it nears its goal.
    transform().SetRotation(instant ? wanted
                                    : Engine::QuaternionMath::Slerp(transform().rotation(), wanted,
                                                                    Engine::Time::deltaTime() * rotationSpeed));
}

} // namespace Velmora
