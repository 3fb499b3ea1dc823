#pragma once

#include "world/Sitter.h"

namespace Velmora {

class PlayerWalker;

// The player's posture: the player walks to the seat or bed with its own walker, its collider is
// off while it sits or lies, every posture change goes to the session log, and a walk elsewhere or a
// movement key stands it up. In the gamer control scheme standing up does not resume a walk.
class PlayerSitter : public Sitter {
public:
    void LateUpdate() override;
    void CheckMovement() override;
    void SitDown(Engine::Transform* target, InteractiveChair* obj, float seatUprightness) override;
    void LieDown(Engine::Transform* target, Engine::Transform* intermediateTarget, InteractiveChair* obj) override;
    void standUp() override;
    void WalkerArrived(Engine::Object* w) override;

protected:
    bool ResumesWalkOnStanding() const override;

private:
    PlayerWalker* PlayersWalker() const;
    // The player's collider and navigation obstacle: off while it sits or lies.
    void SetBodyBlocking(bool on);
    void Occupy(InteractiveChair* obj, State approach, Engine::Transform* target, Engine::Transform* approachPoint);
};

} // namespace Velmora
