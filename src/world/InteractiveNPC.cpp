#include "world/InteractiveNPC.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

#include <array>
#include <string_view>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::InteractiveNPC, Velmora::Conversationalist, "Velmora.InteractiveNPC") {
    type.Field("head", &InteractiveNPC::head).Field("headTarget", &InteractiveNPC::headTarget);
}

namespace {
// Skeletons as the body templates name them, with and without the armature root and the head's
// axis helpers.
constexpr std::array<std::string_view, 4> HeadBonePaths{
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head",
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head",
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/"
    "mixamorig:Head_OffsetAxis/mixamorig:Head_FixedAxis/mixamorig:Head",
    "Armature/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/"
    "mixamorig:Head_OffsetAxis/mixamorig:Head_FixedAxis/mixamorig:Head",
};
} // namespace

void InteractiveNPC::Awake() {
    Conversationalist::Awake();
    if (npcID.empty()) return;
    FindHead();
    if (objectName == "NARRATOR") head = nullptr;
    if (!head) Log::Warning("InteractiveNPC::Awake:: No head transform found for " + name() + ".");
}

void InteractiveNPC::FindHead() {
    if (head) return;
    Engine::Transform* bone = nullptr;
    for (std::string_view path : HeadBonePaths)
        if ((bone = transform().Find(path))) break;
    if (bone) {
        headTarget = bone;
        if (const Engine::Template* fakeHead = Engine::Template::Find("FakeHead")) {
            Engine::GameObject* made = Object::Instantiate(*fakeHead, &transform());
            made->transform().SetPosition(bone->position());
            head = &made->transform();
        } else {
            Log::Error("InteractiveNPC::FindHead:: The stored template FakeHead is missing; " + name() +
                       " uses its head bone as head.");
            head = bone;
        }
    } else {
        headTarget = transform().Find("Head");
    }
    if (!head) {
        head = &transform();
        Log::Info("InteractiveNPC::FindHead:: Assumed the root as head for " + name() + ".");
    }
}

void InteractiveNPC::SetCoughing(float freq, bool isWet, float severity) {
    coughFreq = freq;
    coughIsWet = isWet;
    coughSeverity = severity;
    if (coughRoutine) StopCoroutine(coughRoutine);
    coughRoutine = StartCoroutine(Cough());
}

Engine::Routine InteractiveNPC::Cough() {
    while (coughFreq > 0) {
        if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>()) {
            animator->SetFloat("coughing", coughSeverity);
            animator->SetBool("wet_cough", coughIsWet);
            animator->SetTrigger("cough");
        }
        co_await Engine::WaitForSeconds(coughFreq);
    }
}

} // namespace Velmora
