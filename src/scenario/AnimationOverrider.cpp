/*
 * Applies a stored set of parameter settings to an animator and converts the boolean ones to and
 * from XML. Awake looks up the animator, and UpdateAnimationState then starts one coroutine per
 * setting. Each coroutine writes its value at once and, for a positive duration, later puts back
 * the value it found at its own start. Loading replaces the boolean list, so a new set takes
 * effect only at the next UpdateAnimationState.
 */
#include "scenario/AnimationOverrider.h"

#include "core/XmlHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "world/Conversationalist.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Velmora::Helpers {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::Helpers::AnimationOverrider, Engine::Behaviour,
                     "Velmora.Helpers.AnimationOverrider") {
    type.Field("animator", &AnimationOverrider::animator)
        .Field("identifier", &AnimationOverrider::identifier)
        .Field("rootMotion", &AnimationOverrider::rootMotion);
}

namespace {
// Trimmed and lower-cased first, so " True " reads as true. Other words, such as "1" or an empty
// text, give no value, which lets LoadFromXml log them before it falls back to false.
std::optional<bool> ParseBoolean(std::string_view text) {
    std::string word = Engine::Format::Trim(text);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

// A zero or negative duration keeps the value for good, yet still lets a frame pass.
Engine::WaitAwaiter WaitFor(float duration) {
    return duration > 0 ? Engine::WaitForSeconds(duration) : Engine::NextFrame();
}
} // namespace

void AnimationOverrider::Awake() {
    // An animator assigned beforehand wins over the one on the object.
    if (!animator) animator = gameObject().GetComponent<Engine::Animator>();
    if (Engine::Animator* found = animator.Get()) {
        found->logWarnings = false;
        return;
    }
    // A disembodied character is expected to have no animator, so only the other cases are logged.
    const auto* character = gameObject().GetComponent<Conversationalist>();
    if (!character || !character->disembodied)
        Log::Info("AnimationOverrider::Awake:: No animator found on " + name() + ".");
}

void AnimationOverrider::UpdateAnimationState() {
    if (!animator) return;
    // This flag sits on the animator itself, so among several components sharing one animator the
    // last to be applied decides.
    animator->applyRootMotion = rootMotion;
    for (const AnimParamBoolean& setting : booleanParameters)
        StartCoroutine(TimedSetBool(setting.param, setting.value, setting.duration));
    for (const AnimParamFloat& setting : floatParameters)
        StartCoroutine(TimedSetFloat(setting.param, setting.value, setting.duration));
}

// The arguments are taken by value because the coroutine outlives the loop that starts it: the
// settings list may be cleared during the wait. With true for 0.2 seconds over a found false, it
// sets true, waits and sets false again.
Engine::Routine AnimationOverrider::TimedSetBool(std::string param, bool value, float duration) {
    Engine::Animator* target = animator.Get();
    if (!target) co_return;
    const bool found = target->GetBool(param);
    target->SetBool(param, value);
    // Exactly -1 ends here without waiting; 0 and other negative durations still pass one frame
    // below.
    if (duration == -1) co_return;
    co_await WaitFor(duration);
    // The animator is fetched again because the pointer taken before the wait may no longer be
    // valid.
    if (duration > 0 && (target = animator.Get())) target->SetBool(param, found);
}

// Same steps as TimedSetBool; a change to the timing rules has to be made in both.
Engine::Routine AnimationOverrider::TimedSetFloat(std::string param, float value, float duration) {
    Engine::Animator* target = animator.Get();
    if (!target) co_return;
    const float found = target->GetFloat(param);
    target->SetFloat(param, value);
    if (duration == -1) co_return;
    co_await WaitFor(duration);
    if (duration > 0 && (target = animator.Get())) target->SetFloat(param, found);
}

float AnimationOverrider::lengthOfCurrentAnimation(int /*animLayer*/) {
    Engine::Animator* target = animator.Get();
    return target ? target->GetCurrentAnimatorStateInfo(0).length : 0.f;
}

pugi::xml_node AnimationOverrider::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("animations", "");
    for (const AnimParamBoolean& setting : booleanParameters) {
        pugi::xml_node child = element.append_child("animation_bool");
        xmlOut.AddAttribute(child, "param", setting.param);
        // ParseBoolean ignores case, so these capitalised words read back correctly.
        xmlOut.AddAttribute(child, "value", setting.value ? "True" : "False");
        xmlOut.AddAttribute(child, "duration", Engine::InvariantNumber::Format(setting.duration));
    }
    return element;
}

void AnimationOverrider::LoadFromXml(pugi::xml_node animNode, const std::string& /*identifier*/) {
    // Cleared first so that loading twice does not add up the settings. The float settings are
    // left alone, and a null node simply leaves the boolean list empty.
    booleanParameters.clear();
    for (pugi::xml_node child : animNode.children("animation_bool")) {
        const std::string valueText = child.attribute("value").as_string();
        const std::optional<bool> value = ParseBoolean(valueText);
        if (!value)
            Log::Info("AnimationOverrider::LoadFromXML:: Couldn't parse value " + valueText +
                      " into boolean.");
        const std::string durationText = child.attribute("duration").as_string();
        const std::optional<float> duration = Engine::InvariantNumber::ParseFloat(durationText);
        if (!duration)
            Log::Info("AnimationOverrider::LoadFromXML:: Couldn't parse value " + durationText +
                      " into float.");
        // A bad entry is kept rather than dropped. Its duration of 0 means the value then stays
        // for good, not for the default 0.2 seconds.
        booleanParameters.emplace_back(child.attribute("param").as_string(), value.value_or(false),
                                       duration.value_or(0.f));
    }
}

} // namespace Velmora::Helpers
