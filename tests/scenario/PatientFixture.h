#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "scenario/ResponseFixture.h"
#include "world/InteractiveNPC.h"

#include <string>

namespace Testing {

// A running scenario with embodied characters whose animators know the parameters that vital
// signs and animation overrides drive.
class PatientFixture : public ResponseFixture {
protected:
    static constexpr const char* PatientController = R"(<animatorController>
  <parameters>
    <float name="pain"/> <float name="delirium"/> <float name="breathlessness"/>
    <float name="coughing"/> <bool name="wet_cough"/> <trigger name="cough"/>
    <bool name="sitting"/> <bool name="waving" default="true"/> <float name="lean" default="0.25"/>
  </parameters>
  <layer name="Base Layer" default="Idle"><state name="Idle" length="1.5" loop="true"/></layer>
</animatorController>)";

    // A registered character with an animator, set up as the loader does: id first, then wake-up.
    Velmora::InteractiveNPC& Patient(const std::string& id) {
        auto* body = Engine::GameObject::Create(id);
        auto* animator = body->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Parse(PatientController, "Patient"));
        auto* patient = body->AddComponent<Velmora::InteractiveNPC>();
        patient->id = id;
        patient->npcID = id;
        patient->Awake();
        Velmora::Conversationalist::allConversationalists[id] = patient;
        return *patient;
    }

    static Engine::Animator& AnimatorOf(Velmora::Conversationalist& character) {
        return *character.gameObject().GetComponent<Engine::Animator>();
    }

    static float EventValue(const std::string& id) { return Velmora::Scenario::usedEvents.at(id); }
    static bool Announced(const std::string& id) { return Velmora::Scenario::usedEvents.contains(id); }
};

} // namespace Testing
