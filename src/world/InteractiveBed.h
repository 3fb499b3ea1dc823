#pragma once

#include "core/FloatInterpolaterer.h"
#include "world/InteractiveChair.h"

#include <optional>
#include <string>

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Velmora {

// A chair one can also lie in ("lie"); with a frame animator its head end is raised and lowered
// over `bedRaiseTime` ("raise bed", "lower bed"), which dirties the player's hands. The blanket
// (the child "GEO_HospitalBlanket") shows the raise and whoever lies under it.
class InteractiveBed : public InteractiveChair {
public:
    static constexpr float OfferLowerAbove = 0.8f;
    static constexpr float OfferRaiseBelow = 0.2f;

    // How far the head end is raised: 0 flat, 1 raised.
    float raisedPercent = 0.f;
    // What a reset restores; below 0: the raise the bed had before its first frame.
    float startRaisedPercent = -1.f;
    Engine::Ref<Engine::Animator> pillowAnimator;
    // The frame's animator; without it the bed is not motorised.
    Engine::Ref<Engine::Animator> bedAnimator;
    // Where the occupant lies; without it the bed offers no "lie".
    Engine::Ref<Engine::Transform> lieMountPoint;
    std::optional<Helpers::FloatInterpolaterer> raising;
    std::optional<Helpers::FloatInterpolaterer> lowering;
    float bedRaiseTime = 1.5f;
    Engine::Ref<Engine::SkinnedMeshRenderer> blanketRenderer;

    void Start() override;
    void Update() override;
    void ResetState() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    virtual std::string lieDown(InteractiveObject* target);
    std::string RaiseBed(InteractiveObject* target);
    std::string LowerBed(InteractiveObject* target);
    // The blanket's shapes: 0 the raise in percent, 1 someone lying (100) or not (0), 2 their size.
    void SetBlanketRenderer();
    bool HasBlanket() const;

private:
    void SetRaised(float raised);
    // Follows the running raise or lowering; a finished one leaves the bed at its end value.
    void FollowMovement();
    // The head end moves from `from` to `to` from now on.
    Helpers::FloatInterpolaterer StartMove(float from, float to, const char* action);
    bool OccupantLies() const;
};

} // namespace Velmora
