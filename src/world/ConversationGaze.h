#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Velmora {

class Conversationalist;

// While the learner talks with its character, a standing character turns its body to the player's
// avatar and its head to the player's eyes; the look fades in and out over `fadeSeconds`.
class ConversationGaze : public Engine::Behaviour {
public:
    float fadeSeconds = 0.5f;

    void Awake() override;
    void Update() override;

private:
    void TurnToThePlayer();
    // The animator's head goal for this frame.
    void Look();

    Engine::Ref<Conversationalist> character;
    Engine::Ref<Engine::Animator> animator;
    bool talking = false;
    std::optional<Helpers::FloatInterpolaterer> weight;
};

} // namespace Velmora
