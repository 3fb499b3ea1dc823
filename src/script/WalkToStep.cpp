// walk-to WAYPOINT: the player walks to the scene object "WAYPOINT Waypoint" as a scenario's
// scripted walk takes it there, through the player walker.

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "scenario/WalkerDestination.h"
#include "script/ScriptStepRegistry.h"
#include "world/PlayerManager.h"
#include "world/PlayerWalker.h"

#include <glm/geometric.hpp>

namespace Velmora {

namespace {

// A walk that ends farther than this beyond its destination's range, in metres across the floor,
// did not get there.
constexpr float ArrivalSlack = 0.5f;
// Seconds within which the scripted walk must have started.
constexpr double StartWithin = 0.5;

// Works as a small state machine that its caller advances repeatedly. Ask requests the walk, Start
// waits for a sign that it began, and Walk waits for its end and then checks where the player
// stopped. A call moves on by at most one phase, so the new phase is first acted on in the next
// call.
class WalkToStep final : public ScriptStep {
public:
    explicit WalkToStep(std::string waypoint) : waypoint(std::move(waypoint)) {}

    // The avatar, its walker and the marker are looked up afresh on each call, so the step holds
    // no pointer between calls and fails with a message if one of them has gone in the middle of
    // the walk.
    ScriptStepResult Advance(ScriptContext& context) override {
        PlayerManager* player = Globals::playerManager.Get();
        Engine::GameObject* avatar = player ? player->avatar.Get() : nullptr;
        PlayerWalker* walker = avatar ? avatar->GetComponent<PlayerWalker>() : nullptr;
        if (!walker) return ScriptStepResult::Failed("the player's avatar has no walker");
        const Engine::GameObject* marker = Engine::GameObject::Find(waypoint + " Waypoint");
        if (!marker) return ScriptStepResult::Failed("the scene has no object \"" + waypoint + " Waypoint\"");
        switch (phase) {
        case Phase::Ask: {
            // Must be read before the walk is requested: a changed startTime is the only sign of a
            // start that the next phase accepts, and a value read afterwards could already be the
            // new one.
            startTimeBefore = walker->startTime;
            WalkerDestination destination = WalkerDestination::CreateDefaultInstance();
            destination.destination = waypoint;
            destination.npcid = "player";
            destination.delay = 0;
            player->StartCoroutine(player->SetDestination(destination));
            // The limit of StartWithin counts from the request, not from the beginning of the
            // step.
            asked = context.stepSeconds();
            phase = Phase::Start;
            return ScriptStepResult::Waiting();
        }
        case Phase::Start:
            // The start is tested before the timeout, so a walk first seen to have started after
            // 0.5 seconds still counts. targetReached is not looked at in this phase, so a flag
            // still set from before the request cannot end the step here.
            if (walker->startTime != startTimeBefore)
                phase = Phase::Walk;
            else if (context.stepSeconds() - asked > StartWithin)
                return ScriptStepResult::Failed("the walk to \"" + waypoint + " Waypoint\" did not start");
            return ScriptStepResult::Waiting();
        case Phase::Walk:
            return walker->targetReached ? Arrived(*walker, marker->transform().position())
                                         : ScriptStepResult::Waiting();
        }
        // Each case above returns, so this only gives the function a result for a value outside
        // the enumeration.
        return ScriptStepResult::Waiting();
    }

    std::string WaitingFor() const override { return "the player to walk to \"" + waypoint + " Waypoint\""; }

private:
    enum class Phase { Ask, Start, Walk };

    // The walker's word that it has arrived is not enough; the distance decides. With a
    // targetRange of 1, a player 1.4 m from the marker passes and one 1.6 m away fails.
    ScriptStepResult Arrived(const PlayerWalker& walker, const Engine::Vector3& point) const {
        const Engine::Vector3 at = walker.transform().position();
        // Only x and z are compared, so a marker floating above the floor or sunk into it does not
        // count as distance.
        const float across = glm::distance(Engine::Vector2(at.x, at.z), Engine::Vector2(point.x, point.z));
        if (across > walker.walkerDestination.targetRange + ArrivalSlack)
            return ScriptStepResult::Failed("the walk to \"" + waypoint + " Waypoint\" ended at " +
                                            Walker::PointText(at) + ", short of it");
        Engine::Log::Info("Script: walked to the waypoint " + waypoint + "; the player stands at " +
                          Walker::PointText(at) + ".");
        return ScriptStepResult::Done();
    }

    std::string waypoint;
    Phase phase = Phase::Ask;
    double startTimeBefore = 0;
    double asked = 0;
};

// Reads the first argument without testing for it, so the argument count has to be checked before
// this is called.
std::unique_ptr<ScriptStep> Make(const std::vector<std::string>& arguments, std::string&) {
    return std::make_unique<WalkToStep>(arguments[0]);
}

// The step is added as a side effect of initialising this constant, so no other code needs to name
// the class.
const bool registered = ScriptStepRegistry::Add({"walk-to", "WAYPOINT", 1, 1, true, true, &Make});

} // namespace

} // namespace Velmora
