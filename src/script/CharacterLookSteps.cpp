// Steps that watch how a character looks at the learner: its facing, its gaze and its blinking.

#include "core/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "world/AutoBlinker.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>

namespace Velmora {

namespace {

// Facing within this many degrees counts as facing.
constexpr float FacingDegrees = 10.f;
// Eyelids this far towards shut count as shut.
constexpr float ShutShare = 0.9f;

// expect-facing CHARACTER: until the character's front is turned to the player's avatar along the
// ground and its head looks at the player's eyes with full weight.
class ExpectFacingStep final : public ScriptStep {
public:
    // The step keeps only the name. The character is looked up again at each check, so it may
    // appear after the step has begun.
    explicit ExpectFacingStep(std::string who) : who(std::move(who)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const std::optional<float> away = DegreesAway();
        // The missing angle is tested first, because the next test dereferences it. Turn and gaze
        // must hold in the same check: 8 degrees away with weight 0.95 still waits, and so does 12
        // degrees with weight 1.
        if (!away || *away > FacingDegrees || LookWeight() < 1.f) return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: " + who + " faces the player.");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override {
        const std::optional<float> away = DegreesAway();
        // Returning here keeps the dereference below valid. This text also covers an avatar and
        // character so close together that no direction exists between them.
        if (!away) return "\"" + who + "\" and the player's avatar to be there";
        return "\"" + who + "\" to face the player (turned " + Engine::Format::Fixed(*away, 0) +
               " degrees away, looking with weight " + Engine::Format::Fixed(LookWeight(), 2) + ")";
    }

private:
    // Along the ground, between the character's front and the way to the avatar.
    std::optional<float> DegreesAway() const {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const PlayerManager* player = Globals::playerManager.Get();
        if (!character || !player || !player->avatar) return std::nullopt;
        // Avatar minus character gives the direction from the character towards the avatar, which
        // is what its front has to line up with.
        Engine::Vector3 way = player->avatar->transform().position() - character->transform().position();
        Engine::Vector3 front = character->transform().forward();
        // Height is dropped from both vectors, so a player standing higher or lower does not count
        // as turned away.
        way.y = front.y = 0.f;
        // Normalising a vector of almost no length would divide by nearly zero and could give NaN,
        // so the angle is reported as absent and the step goes on waiting.
        if (glm::length(way) < 1e-4f || glm::length(front) < 1e-4f) return std::nullopt;
        const float cosine = glm::dot(glm::normalize(way), glm::normalize(front));
        // Rounding can push the cosine just past 1, where acos gives NaN. NaN compares as not
        // greater than the limit, so without the clamp the turn test could pass by accident. A
        // front of (0, 0, 1) and a way of (1, 0, 1) give a cosine of about 0.707, hence 45
        // degrees; left and right are not told apart.
        return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    }

    // A missing character or animator gives 0, which is below the full weight that Advance asks
    // for.
    float LookWeight() const {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const auto* animator = character ? character->GetComponent<Engine::Animator>() : nullptr;
        return animator ? animator->GetLookAtWeight() : 0.f;
    }

    std::string who;
};

// expect-blink CHARACTER: until every eyelid shape of the character's blinker is nearly shut.
class ExpectBlinkStep final : public ScriptStep {
public:
    explicit ExpectBlinkStep(std::string who) : who(std::move(who)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        // The lids are judged at this moment only, so a blink counts just when a check falls while
        // they are down.
        if (!Shut()) return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: " + who + " blinked.");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const auto* blinker = character ? character->GetComponent<AutoBlinker>() : nullptr;
        if (!blinker) return "\"" + who + "\" to be there with a blinker";
        // A blinker that is switched off does not fail the step; it is only named here as the
        // likely reason for the wait.
        return "\"" + who + "\" to blink" + (blinker->enabled() ? "" : " (its blinker is off)");
    }

private:
    bool Shut() const {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const auto* blinker = character ? character->GetComponent<AutoBlinker>() : nullptr;
        const Engine::SkinnedMeshRenderer* face = blinker ? blinker->skinnedMeshRenderer.Get() : nullptr;
        // With no shapes listed the loop below would find nothing open and report a blink, so an
        // empty list counts as not shut.
        if (!face || blinker->targetedBlendShapeParameters.empty()) return false;
        // One open lid is enough to refuse. With a maxValue of 100 the limit is 90, so weights of
        // 95 and 89 are not shut.
        for (const std::int32_t shape : blinker->targetedBlendShapeParameters)
            if (face->GetBlendShapeWeight(shape) < ShutShare * blinker->maxValue) return false;
        return true;
    }

    std::string who;
};

// Initialising this constant registers the step. The factory reads its one argument without
// checking that it is there.
const bool expectFacingRegistered =
    ScriptStepRegistry::Add({"expect-facing", "CHARACTER", 1, 1, true, true,
                             [](const std::vector<std::string>& arguments, std::string&) {
                                 return std::make_unique<ExpectFacingStep>(arguments[0]);
                             }});

const bool expectBlinkRegistered =
    ScriptStepRegistry::Add({"expect-blink", "CHARACTER", 1, 1, true, true,
                             [](const std::vector<std::string>& arguments, std::string&) {
                                 return std::make_unique<ExpectBlinkStep>(arguments[0]);
                             }});

} // namespace

} // namespace Velmora
