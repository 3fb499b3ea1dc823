/*
 * Moves a character's vital signs toward requested values over time and reports each step as a
 * scenario event. One table ties a sign's modifier number to its value, its change and its side
 * effect, so SetSign and AdjustSign serve all the named setters as well as the modifiers. Setting
 * a gradual sign only records a change; the value itself moves when ApplyTimeToVitals runs, which
 * announces it and passes it on to the animator or the character's coughing. Reading, writing and
 * cloning loop over the same table, while the wet-cough flag has no row and is handled by hand in
 * each of them.
 */
#include "scenario/PatientVitals.h"

#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "scenario/Scenario.h"
#include "scenario/VitalsModifier.h"
#include "world/InteractiveNPC.h"

#include <algorithm>
#include <array>

namespace Velmora {

namespace {
// What a sign does beyond its announcement when its change advances.
enum class Effect { None, AnimatorFloat, CoughSeverity, CoughInterval };

// One vital sign: its modifier number, its attribute in <startVitals> (also the animator float's
// name), the decimals it is written with, its event suffix, its value and its change in progress
// (none for a sign that is set at once and announced).
struct Sign {
    // The lookup key. SignFor returns the first match, so a number may appear in one row only.
    std::int32_t modifierSign;
    // Written as it stands and read back with a leading "@". For the animator signs a rename
    // changes both the saved format and the float being driven.
    const char* attribute;
    // A value keeps only this many decimals when saved, so writing and reading back can lose
    // precision.
    int decimals;
    // Joined directly to the id, so it brings its own dot: "IDX" and ".heartrate" give
    // "IDX.heartrate".
    const char* eventSuffix;
    // A pointer to member, because the one table serves every PatientVitals; the instance comes in
    // through `this->*`.
    float PatientVitals::*value;
    // Null for height and weight, so it has to be tested before it is applied to an instance.
    PatientVitals::Change PatientVitals::*change;
    // Carried out only when a change advances, so it would have no effect in a row whose change is
    // null.
    Effect effect = Effect::None;
    // SpO2 is a fraction: its changes end within 0..1.
    bool fraction = false;
};

// In the writer's order; signs advance in this order too.
const std::array<Sign, 13> Signs{{
    {VitalsModifier::Temperature, "temperature", 2, ".temperature", &PatientVitals::temperature,
     &PatientVitals::temperatureInterpolator},
    {VitalsModifier::HeartRate, "heartRate", 1, ".heartrate", &PatientVitals::heartRate,
     &PatientVitals::heartRateInterpolator},
    {VitalsModifier::O2, "spo2", 2, ".spo2", &PatientVitals::SpO2, &PatientVitals::SpO2Interpolator,
     Effect::None, true},
    {VitalsModifier::RespiratoryRate, "respiratoryRate", 1, ".respiratoryrate",
     &PatientVitals::respiratoryRate, &PatientVitals::respiratoryRateInterpolator},
    {VitalsModifier::BPSystolic, "bpSystolic", 1, ".bpsystolic", &PatientVitals::BPsystolic,
     &PatientVitals::bpSystolicInterpolator},
    {VitalsModifier::BPDiastolic, "bpDiastolic", 1, ".bpdiastolic", &PatientVitals::BPdiastolic,
     &PatientVitals::bpDiastolicInterpolator},
    {VitalsModifier::Height, "height", 1, ".height", &PatientVitals::height, nullptr},
    {VitalsModifier::Weight, "weight", 1, ".weight", &PatientVitals::weight, nullptr},
    {VitalsModifier::Pain, "pain", 2, ".pain", &PatientVitals::pain, &PatientVitals::painInterpolator,
     Effect::AnimatorFloat},
    {VitalsModifier::Delirium, "delirium", 2, ".delirium", &PatientVitals::delirium,
     &PatientVitals::deliriumInterpolator, Effect::AnimatorFloat},
    {VitalsModifier::Breathlessness, "breathlessness", 2, ".breathlessness", &PatientVitals::breathlessness,
     &PatientVitals::breathlessnessInterpolator, Effect::AnimatorFloat},
    {VitalsModifier::Cough, "cough", 2, ".cough", &PatientVitals::cough, &PatientVitals::coughInterpolator,
     Effect::CoughSeverity},
    {VitalsModifier::CoughFreq, "coughFreq", 2, ".cough_freq", &PatientVitals::coughFreq,
     &PatientVitals::coughFreqInterpolator, Effect::CoughInterval},
}};

// Null for a number without a row, which includes CoughIsWet.
const Sign* SignFor(std::int32_t modifierSign) {
    for (const Sign& sign : Signs)
        if (sign.modifierSign == modifierSign) return &sign;
    return nullptr;
}
} // namespace

// Starts with the default values and no change pending, so nothing is announced until a setter or
// LoadFromXml has run.
PatientVitals::PatientVitals(Engine::Animator* animator) : animator(animator) {}

// The number must have a row, since the lookup is dereferenced untested. ApplyModifier checks a
// modifier's number before it comes here.
void PatientVitals::SetSign(std::int32_t modifierSign, float amount, float time) {
    const Sign& sign = *SignFor(modifierSign);
    float& value = this->*sign.value;
    // A sign without a change ignores `time` and has no later step, so this is its only
    // announcement.
    if (!sign.change) {
        value = amount;
        Announce(sign.eventSuffix, value);
        return;
    }
    // Only the end is clamped: SpO2 at 0.96 raised by 0.1 would end at 1.06 and ends at 1. The
    // change starts from the value reached so far, so replacing a running one causes no jump.
    const float end = sign.fraction ? std::clamp(amount, 0.f, 1.f) : amount;
    (this->*sign.change).emplace(static_cast<float>(Engine::Time::time()), time, value, end);
}

// Counts from the value reached so far, not from the end of a running change: a heart rate at 80
// on its way to 100, adjusted by 10, now ends at 90.
void PatientVitals::AdjustSign(std::int32_t modifierSign, float amount, float time) {
    SetSign(modifierSign, this->*SignFor(modifierSign)->value + amount, time);
}

// Without a running scenario the announcement is dropped, but the value has still changed.
void PatientVitals::Announce(const char* eventSuffix, float value) const {
    if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents(npcid + eventSuffix, value);
}

// Takes the value before announcing it, so listeners that read the sign see the same number as the
// event carries.
bool PatientVitals::Advance(float& value, Change& change, const char* eventSuffix) const {
    if (!change) return false;
    value = change->CurrentValue();
    Announce(eventSuffix, value);
    // An exact comparison: the change ends only when the current value is the end value itself,
    // and by then that last value has been announced.
    if (value == change->endValue) change.reset();
    return true;
}

void PatientVitals::ApplyTimeToVitals() {
    Engine::Animator* body = animator.Get();
    // The character is looked up on the animator's own object. Without an animator the signs still
    // advance and are announced; only their effects are left out.
    InteractiveNPC* character = body ? body->gameObject().GetComponent<InteractiveNPC>() : nullptr;
    for (const Sign& sign : Signs) {
        // The null test has to come first, because Advance takes the change by reference. Signs at
        // rest are skipped here, so they neither announce nor touch the animator.
        if (!sign.change || !Advance(this->*sign.value, this->*sign.change, sign.eventSuffix)) continue;
        switch (sign.effect) {
        case Effect::AnimatorFloat:
            if (body) body->SetFloat(sign.attribute, this->*sign.value);
            break;
        case Effect::CoughSeverity:
            // Severity alone does not start a cough; only the interval's effect can do that.
            if (character) character->coughSeverity = cough;
            break;
        case Effect::CoughInterval:
            // Cough stands before CoughFreq in the table, so when both change in one frame the
            // severity passed on here is already the new one.
            if (character) ApplyCoughFreq();
            break;
        case Effect::None:
            break;
        }
    }
}

// A character that is not coughing starts; a running cough takes the new values on its next turn.
void PatientVitals::ApplyCoughFreq() const {
    // Needs an animator whose object has an InteractiveNPC; ApplyTimeToVitals calls this only
    // after finding that character.
    InteractiveNPC* character = animator->gameObject().GetComponent<InteractiveNPC>();
    if (!character->IsCoughing()) {
        character->SetCoughing(coughFreq, coughIsWet, cough);
        return;
    }
    character->coughFreq = coughFreq;
    character->coughSeverity = cough;
    character->coughIsWet = coughIsWet;
}

void PatientVitals::ApplyModifier(const VitalsModifier* modifier) {
    if (!modifier) return;
    // The flag has no row in the table, so it must be taken out before the lookup, which would
    // report it as unknown.
    if (modifier->vitalSign == VitalsModifier::CoughIsWet) {
        // The number serves as a switch: 1 is wet, 0 and exactly 0.5 are dry. Override and time
        // play no part.
        SetCoughIsWet(modifier->modifierAmount > 0.5f);
        return;
    }
    const Sign* sign = SignFor(modifier->vitalSign);
    // Stopping here keeps the precondition of SetSign and AdjustSign, which do not test their
    // lookup.
    if (!sign) {
        Engine::Log::Error(
            "PatientVitals::ApplyModifier::vitalSign default breakthrough? This shouldn't happen.");
        return;
    }
    // Height and weight are set at once whatever the modifier asks.
    if (modifier->overrideValues || !sign->change)
        SetSign(sign->modifierSign, modifier->modifierAmount, modifier->modifierTime);
    else
        AdjustSign(sign->modifierSign, modifier->modifierAmount, modifier->modifierTime);
}

void PatientVitals::SetTemperature(float amount, float time) {
    SetSign(VitalsModifier::Temperature, amount, time);
}
void PatientVitals::AdjustTemperature(float amount, float time) {
    AdjustSign(VitalsModifier::Temperature, amount, time);
}
void PatientVitals::SetBPsystolic(float amount, float time) {
    SetSign(VitalsModifier::BPSystolic, amount, time);
}
void PatientVitals::AdjustBPsystolic(float amount, float time) {
    AdjustSign(VitalsModifier::BPSystolic, amount, time);
}
void PatientVitals::SetBPdiastolic(float amount, float time) {
    SetSign(VitalsModifier::BPDiastolic, amount, time);
}
void PatientVitals::AdjustBPdiastolic(float amount, float time) {
    AdjustSign(VitalsModifier::BPDiastolic, amount, time);
}
void PatientVitals::SetRespiratoryRate(float amount, float time) {
    SetSign(VitalsModifier::RespiratoryRate, amount, time);
}
void PatientVitals::AdjustRespiratoryRate(float amount, float time) {
    AdjustSign(VitalsModifier::RespiratoryRate, amount, time);
}
void PatientVitals::SetHeartRate(float amount, float time) {
    SetSign(VitalsModifier::HeartRate, amount, time);
}
void PatientVitals::AdjustHeartRate(float amount, float time) {
    AdjustSign(VitalsModifier::HeartRate, amount, time);
}
// Expects a fraction: 95 percent is 0.95, whereas 95 would be clamped to 1.
void PatientVitals::SetSpO2(float amount, float time) {
    SetSign(VitalsModifier::O2, amount, time);
}
void PatientVitals::AdjustSpO2(float amount, float time) {
    AdjustSign(VitalsModifier::O2, amount, time);
}
void PatientVitals::SetPain(float amount, float time) {
    SetSign(VitalsModifier::Pain, amount, time);
}
void PatientVitals::AdjustPain(float amount, float time) {
    AdjustSign(VitalsModifier::Pain, amount, time);
}
void PatientVitals::SetBreathlessness(float amount, float time) {
    SetSign(VitalsModifier::Breathlessness, amount, time);
}
void PatientVitals::AdjustBreathlessness(float amount, float time) {
    AdjustSign(VitalsModifier::Breathlessness, amount, time);
}
void PatientVitals::SetDelirium(float amount, float time) {
    SetSign(VitalsModifier::Delirium, amount, time);
}
void PatientVitals::AdjustDelirium(float amount, float time) {
    AdjustSign(VitalsModifier::Delirium, amount, time);
}
void PatientVitals::SetCough(float amount, float time) {
    SetSign(VitalsModifier::Cough, amount, time);
}
void PatientVitals::AdjustCough(float amount, float time) {
    AdjustSign(VitalsModifier::Cough, amount, time);
}
// The value is an interval, so raising it makes coughs rarer. The character receives it from the
// next advance on.
void PatientVitals::SetCoughFreq(float amount, float time) {
    SetSign(VitalsModifier::CoughFreq, amount, time);
}
void PatientVitals::AdjustCoughFreq(float amount, float time) {
    AdjustSign(VitalsModifier::CoughFreq, amount, time);
}

// The time of 0 is a filler; a sign without a change never reads it.
void PatientVitals::SetHeight(float amount) {
    SetSign(VitalsModifier::Height, amount, 0);
}
void PatientVitals::SetWeight(float amount) {
    SetSign(VitalsModifier::Weight, amount, 0);
}

// Does not start a cough. When no character is found the flag is still kept here, and
// ApplyCoughFreq hands it over later.
void PatientVitals::SetCoughIsWet(bool val) {
    coughIsWet = val;
    if (Engine::Animator* body = animator.Get())
        if (auto* character = body->gameObject().GetComponent<InteractiveNPC>()) character->coughIsWet = val;
}

// The id is not part of the element, yet height and weight are announced during the load, so
// `npcid` must be set beforehand or their events go out under the default "IDX". The values are
// stored first and then passed through SetSign, so each gradual sign gets a change from its value
// to the same value, which also replaces any change left from before.
void PatientVitals::LoadFromXml(pugi::xml_node node) {
    for (const Sign& sign : Signs)
        this->*sign.value =
            Helpers::XmlHelper::CheckAndSetFloat(node, std::string("@") + sign.attribute, true);
    coughIsWet = Helpers::XmlHelper::CheckAndSetBool(node, "@coughIsWet", true, false);
    // Height and weight are announced now; the others on the next advance, as changes of no time.
    for (const Sign& sign : Signs)
        SetSign(sign.modifierSign, this->*sign.value, 0);
    // The field already holds this value; the call is there to copy it to the character.
    SetCoughIsWet(coughIsWet);
}

// Writes the values as they stand now. A change in progress is not saved, so a sign caught halfway
// is stored halfway, and the id is left to the caller.
pugi::xml_node PatientVitals::ToXml(Helpers::XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("startVitals", "");
    for (const Sign& sign : Signs)
        xmlOut.AddAttribute(element, sign.attribute, Engine::Format::Fixed(this->*sign.value, sign.decimals));
    xmlOut.AddAttribute(element, "coughIsWet", coughIsWet ? "True" : "False");
    return element;
}

std::unique_ptr<PatientVitals> PatientVitals::Clone() const {
    auto copy = std::make_unique<PatientVitals>(animator.Get());
    copy->npcid = npcid;
    // A sign in the middle of a change stays at its present value in the copy. Both objects refer
    // to the same animator, so advancing the copy would drive the same character.
    for (const Sign& sign : Signs)
        copy.get()->*sign.value = this->*sign.value;
    copy->coughIsWet = coughIsWet;
    return copy;
}

// Spelled out by hand rather than from the table, so a new sign has to be added here separately.
std::string PatientVitals::ToString() const {
    using Engine::Format;
    return npcid + ": temperature " + Format::Fixed(temperature, 2) + " C, BP " +
           Format::Fixed(BPsystolic, 1) + "/" + Format::Fixed(BPdiastolic, 1) + " mmHg, respiratory rate " +
           Format::Fixed(respiratoryRate, 1) + " /min, heart rate " + Format::Fixed(heartRate, 1) +
           " /min, SpO2 " + Format::Fixed(SpO2, 2) + ", pain " + Format::Fixed(pain, 2) +
           ", breathlessness " + Format::Fixed(breathlessness, 2) + ", delirium " +
           Format::Fixed(delirium, 2) + ", cough " + Format::Fixed(cough, 2) + " every " +
           Format::Fixed(coughFreq, 2) + " s" + (coughIsWet ? " (wet)" : "") + ", height " +
           Format::Fixed(height, 1) + " cm, weight " + Format::Fixed(weight, 1) + " kg";
}

} // namespace Velmora
