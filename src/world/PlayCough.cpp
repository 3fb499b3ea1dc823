/*
 * Waits for the animator to enter the chosen state, builds a clip name from the object's name and
 * two animator parameters, and plays that clip at the character. The parameters are read at that
 * moment, so each cough follows the current severity and wetness.
 */
#include "world/PlayCough.h"

#include "core/SoundVolumes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "world/InteractiveNPC.h"

ENGINE_REGISTER_TYPE(PlayCough, Engine::Behaviour, "PlayCough") {
    type.Field("state", &PlayCough::state);
}

void PlayCough::OnEnable() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    animator->stateEntered.Subscribe(*this, [this, animator](const std::string& entered, int) {
        if (entered == state) OnStateEnter(*animator);
    });
}

std::string PlayCough::ClipName(const std::string& objectName, float coughing, bool wet) {
    // Lowering the name first lets "Female" and "WOMAN" match too; a name with none of the three
    // words counts as male.
    const std::string lowered = Engine::CaseRules::ToLowerInvariant(objectName);
    const bool female = lowered.find("female") != std::string::npos || lowered.find("woman") != std::string::npos ||
                        lowered.find("girl") != std::string::npos;
    // Exactly 0.5 is still light. "Woman_02" with 0.8 and dry gives "female-severe-dry-cough".
    return std::string(female ? "female-" : "male-") + (coughing > 0.5f ? "severe-" : "light-") +
           (wet ? "wet-cough" : "dry-cough");
}

void PlayCough::OnStateEnter(Engine::Animator& animator) {
    Engine::GameObject& body = animator.gameObject();
    const auto* npc = body.GetComponent<Velmora::InteractiveNPC>();
    // Without an NPC component or a head, the sound comes from the body's own position.
    const Engine::Vector3 position =
        npc && npc->head ? npc->head->position() : body.transform().position();
    const std::string name = ClipName(body.name, animator.GetFloat("coughing"), animator.GetBool("wet_cough"));
    if (const Engine::ClipHandle clip = Engine::AudioClipLibrary::Load(name))
        Engine::AudioSource::PlayClipAtPoint(clip, position, Velmora::SoundVolumes::voice);
}
