// tap-floor: the learner taps a point of the floor and the player's avatar walks there.

#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/InvariantNumber.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "script/WorldTap.h"
#include "world/PlayerManager.h"
#include "world/PlayerWalker.h"

#include <glm/geometric.hpp>

#include <optional>

namespace Velmora {

namespace {

// A walk that ends farther than this from the tapped point, in metres across the floor, did not
// get there.
constexpr float ArrivalSlack = 1.f;
// Seconds after the tap was released within which the walk must have started: the gesture handler
// reports a tap at its next check, a tenth of a second later.
constexpr double StartWithin = 0.5;

PlayerWalker* TheWalker() {
    Engine::GameObject* avatar = PlayerManager::Avatar();
    return avatar ? avatar->GetComponent<PlayerWalker>() : nullptr;
}

// tap-floor X Y Z, or tap-floor OBJECT for the position of that scene object: the player looks at
// the point and taps it there on the screen, so the walker's own hit test decides whether it is
// floor within reach; the step ends when the walk does, near the point.
class TapFloorStep final : public ScriptStep {
public:
    TapFloorStep(std::optional<Engine::Vector3> point, std::string objectPath)
        : point(point), objectPath(std::move(objectPath)) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        PlayerWalker* walker = TheWalker();
        if (!walker) return ScriptStepResult::Failed("the player's avatar has no walker");
        switch (phase) {
        case Phase::Aim:
            if (UserSettings::gamerControls)
                return ScriptStepResult::Failed("a tap walks only in the basic control scheme, and the gamer "
                                                "scheme is on");
            if (!point) {
                const Engine::GameObject* object = ScriptObjects::Find(objectPath);
                if (!object) return ScriptStepResult::Failed(ScriptObjects::Missing(objectPath));
                point = object->transform().position();
            }
            if (!WorldTap::LookTowards(*point)) return ScriptStepResult::Failed("the scene has no camera");
            startTimeBefore = walker->startTime;
            tapStart = context.stepFrames() + 1; // the tap begins with the next frame
            phase = Phase::Tap;
            return ScriptStepResult::Waiting();
        case Phase::Tap:
            if (WorldTap::Tap(context.stepFrames() - tapStart, &*point)) {
                released = context.stepSeconds();
                phase = Phase::Start;
            }
            return ScriptStepResult::Waiting();
        case Phase::Start:
            if (walker->startTime != startTimeBefore) {
                phase = Phase::Walk;
            } else if (context.stepSeconds() - released > StartWithin) {
                const std::string ui = WorldTap::InterfaceAt(&*point);
                return ScriptStepResult::Failed(
                    "the tap at " + Walker::PointText(*point) + " started no walk: " +
                    (ui.empty() ? "no floor within the walker's reach; the ray meets " + WorldTap::WorldAt(&*point)
                                : "the user interface took the press (" + ui + ")"));
            }
            return ScriptStepResult::Waiting();
        case Phase::Walk:
            return walker->targetReached ? Arrived(*walker) : ScriptStepResult::Waiting();
        }
        return ScriptStepResult::Waiting();
    }

    std::string WaitingFor() const override {
        return "the player to walk to " + (point ? Walker::PointText(*point) : "\"" + objectPath + "\"");
    }

private:
    enum class Phase { Aim, Tap, Start, Walk };

    ScriptStepResult Arrived(const PlayerWalker& walker) const {
        const Engine::Vector3 at = walker.transform().position();
        const float across = glm::distance(Engine::Vector2(at.x, at.z), Engine::Vector2(point->x, point->z));
        if (across > ArrivalSlack)
            return ScriptStepResult::Failed("the walk to " + Walker::PointText(*point) + " ended at " +
                                            Walker::PointText(at) + ", short of it");
        Engine::Log::Info("Script: walked to " + Walker::PointText(*point) + "; the player stands at " +
                          Walker::PointText(at) + ".");
        return ScriptStepResult::Done();
    }

    std::optional<Engine::Vector3> point;
    std::string objectPath;
    Phase phase = Phase::Aim;
    double startTimeBefore = 0;
    std::uint64_t tapStart = 0;
    double released = 0;
};

std::unique_ptr<ScriptStep> Make(const std::vector<std::string>& arguments, std::string& error) {
    if (arguments.size() == 3) {
        std::optional<float> xyz[3];
        for (int i = 0; i < 3; ++i)
            xyz[i] = Engine::InvariantNumber::ParseFloat(arguments[static_cast<std::size_t>(i)]);
        if (xyz[0] && xyz[1] && xyz[2])
            return std::make_unique<TapFloorStep>(Engine::Vector3(*xyz[0], *xyz[1], *xyz[2]), "");
    }
    if (arguments.size() != 1) {
        error = "tap-floor takes X Y Z (\".\" decimals) or the path of a scene object";
        return nullptr;
    }
    return std::make_unique<TapFloorStep>(std::nullopt, arguments[0]);
}

const bool registered = ScriptStepRegistry::Add({"tap-floor", "X Y Z | OBJECT", 1, 3, false, true, &Make});

} // namespace

} // namespace Velmora
