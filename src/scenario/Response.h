#pragma once

#include "conversation/MoodModifier.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "scenario/Expression.h"
#include "scenario/ImageResponse.h"
#include "scenario/InteractEvent.h"
#include "scenario/Score.h"
#include "scenario/SpawnEvent.h"
#include "scenario/VitalsModifier.h"
#include "scenario/WalkerDestination.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Velmora {

namespace Helpers {
class AnimationOverrider;
class XmlHelper;
} // namespace Helpers
class Conversationalist;
class Speech;

// One scripted reaction of the running scenario, on the object of the character that owns it or,
// without an owner, on the managers object. Every firing makes characters speak and walk, shows
// the picture and closes the dialogue; only the first completed firing spawns, scores, changes
// moods and vital signs and ends the scenario.
class Response : public Engine::Behaviour {
public:
    // Every response of the running scenario, in the order they were read or created.
    inline static std::vector<Engine::Ref<Response>> allResponses;

    // A firing has completed; gates the first-time effects.
    bool used = false;
    std::unique_ptr<Expression> dependency;
    std::string id = "IDX";
    std::shared_ptr<ImageResponse> imageResponse;
    // A catalogue id of 1 or more ends this scenario and offers that one next.
    std::int32_t loadScenarioID = 0;
    std::vector<std::string> eventCodes;
    std::vector<WalkerDestination> destinations;
    std::string music;
    std::vector<InteractEvent> interactions;
    // The owning character's animation settings; none without an `animations` element or an owner.
    Engine::Ref<Helpers::AnimationOverrider> animations;
    std::shared_ptr<Score> score;
    float fadeOutTime = 0;
    float fadeOutDelay = 0;
    std::vector<SpawnEvent> spawns;
    std::vector<MoodModifier> moods;
    std::vector<std::shared_ptr<Speech>> speeches;
    std::vector<VitalsModifier> vitalsModifiers;

    // Adds a response per node to the object of `npc` (the managers object without one), each read
    // with `npc_id` as its owner's id; nodes with nowhere to go are logged and skipped.
    static std::vector<Response*>
    LoadFromXml(Conversationalist* npc, const std::vector<pugi::xml_node>& nodes, const std::string& npc_id);
    // Reads one <response> element into this response and lists it in `allResponses`.
    void LoadFromXml(Conversationalist* npc, pugi::xml_node node, const std::string& npc_id);
    // A new <response> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // `context` is what the learner did, in words; it is recorded with the score. A firing started
    // from inside this response's own firing (an event it reports selecting it again) is ignored.
    virtual void Fire(const std::string& context);
    // The last step of every completed firing: shows the picture.
    virtual void FireSpecific();
    // The last step of reading.
    virtual void LoadSpecific(pugi::xml_node node);
    // Renames a character id in every part that names it exactly.
    virtual void ChangeNpcID(const std::string& oldNpcID, const std::string& newNpcID);

    // Moves `go` to the destination's target after `delay`, behind a fade when it is the player's
    // avatar. Runs on the scenario, so that a teleport outlives the response that started it.
    static Engine::Routine Teleport(float delay, Engine::Ref<Engine::GameObject> go,
                                    WalkerDestination destination);
    // Fades to black after `fadeOutDelay` and back after `fadeOutTime`, reading both as it runs;
    // the arguments are not used.
    Engine::Routine FadeInThenOut(float time, float delay);

    static bool HasEventCode(const std::vector<std::string>& codes, const std::string& code);

private:
    void StartSpeech(const std::shared_ptr<Speech>& speech);
    void ReadAnimations(Conversationalist* npc, pugi::xml_node element);
    // False when the destination is "nowhere": the firing stops there.
    bool SendToDestination(WalkerDestination& destination);
    void SendPlayer(WalkerDestination& destination);
    void StartTeleport(Engine::GameObject& go, const WalkerDestination& destination);
    void RunFirstTimeEffects(const std::string& context);
    void AppendKeptParts(pugi::xml_node element, const char* name) const;

    bool firing = false;
    // Animations without a character to apply them to, kept so that writing loses none of them.
    pugi::xml_document keptParts;
};

} // namespace Velmora
