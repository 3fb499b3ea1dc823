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

namespace Velmora {

namespace {
float ReadNumber(pugi::xml_node node, const char* attribute) {
    return Helpers::XmlHelper::CheckAndSetFloat(node, std::string("@") + attribute, true);
}

float Unit(float value) {
    return std::clamp(value, 0.f, 1.f);
}
} // namespace

PatientVitals::PatientVitals(Engine::Animator* animator) : animator(animator) {}

void PatientVitals::StartChange(float from, Change& change, float to, float time) {
    change.emplace(static_cast<float>(Engine::Time::time()), time, from, to);
}

void PatientVitals::Announce(const char* eventSuffix, float value) const {
    if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents(npcid + eventSuffix, value);
}

bool PatientVitals::Advance(float& value, Change& change, const char* eventSuffix) const {
    if (!change) return false;
    value = change->CurrentValue();
    Announce(eventSuffix, value);
    if (value == change->endValue) change.reset();
    return true;
}

void PatientVitals::ApplyTimeToVitals() {
    Advance(temperature, temperatureInterpolator, ".temperature");
    Advance(BPsystolic, bpSystolicInterpolator, ".bpsystolic");
    Advance(BPdiastolic, bpDiastolicInterpolator, ".bpdiastolic");
    Advance(respiratoryRate, respiratoryRateInterpolator, ".respiratoryrate");
    Advance(heartRate, heartRateInterpolator, ".heartrate");
    Advance(SpO2, SpO2Interpolator, ".spo2");
    Engine::Animator* body = animator.Get();
    if (Advance(pain, painInterpolator, ".pain") && body) body->SetFloat("pain", pain);
    if (Advance(delirium, deliriumInterpolator, ".delirium") && body) body->SetFloat("delirium", delirium);
    if (Advance(breathlessness, breathlessnessInterpolator, ".breathlessness") && body)
        body->SetFloat("breathlessness", breathlessness);
    InteractiveNPC* character = body ? body->gameObject().GetComponent<InteractiveNPC>() : nullptr;
    if (Advance(cough, coughInterpolator, ".cough") && character) character->coughSeverity = cough;
    if (Advance(coughFreq, coughFreqInterpolator, ".cough_freq") && character) ApplyCoughFreq();
}

// A character that is not coughing starts; a running cough takes the new values on its next turn.
void PatientVitals::ApplyCoughFreq() const {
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
    const float amount = modifier->modifierAmount;
    const float time = modifier->modifierTime;
    const bool set = modifier->overrideValues;
    switch (modifier->vitalSign) {
    case VitalsModifier::Temperature:
        set ? SetTemperature(amount, time) : AdjustTemperature(amount, time);
        break;
    case VitalsModifier::BPSystolic:
        set ? SetBPsystolic(amount, time) : AdjustBPsystolic(amount, time);
        break;
    case VitalsModifier::BPDiastolic:
        set ? SetBPdiastolic(amount, time) : AdjustBPdiastolic(amount, time);
        break;
    case VitalsModifier::RespiratoryRate:
        set ? SetRespiratoryRate(amount, time) : AdjustRespiratoryRate(amount, time);
        break;
    case VitalsModifier::HeartRate:
        set ? SetHeartRate(amount, time) : AdjustHeartRate(amount, time);
        break;
    case VitalsModifier::O2:
        set ? SetSpO2(amount, time) : AdjustSpO2(amount, time);
        break;
    case VitalsModifier::Height:
        SetHeight(amount);
        break;
    case VitalsModifier::Weight:
        SetWeight(amount);
        break;
    case VitalsModifier::Pain:
        set ? SetPain(amount, time) : AdjustPain(amount, time);
        break;
    case VitalsModifier::Cough:
        set ? SetCough(amount, time) : AdjustCough(amount, time);
        break;
    case VitalsModifier::Breathlessness:
        set ? SetBreathlessness(amount, time) : AdjustBreathlessness(amount, time);
        break;
    case VitalsModifier::Delirium:
        set ? SetDelirium(amount, time) : AdjustDelirium(amount, time);
        break;
    case VitalsModifier::CoughFreq:
        set ? SetCoughFreq(amount, time) : AdjustCoughFreq(amount, time);
        break;
    case VitalsModifier::CoughIsWet:
        SetCoughIsWet(amount > 0.5f);
        break;
    default:
        Engine::Log::Error(
            "PatientVitals::ApplyModifier::vitalSign default breakthrough? This shouldn't happen.");
    }
}

void PatientVitals::SetTemperature(float amount, float time) {
    StartChange(temperature, temperatureInterpolator, amount, time);
}
void PatientVitals::AdjustTemperature(float amount, float time) {
    StartChange(temperature, temperatureInterpolator, temperature + amount, time);
}
void PatientVitals::SetBPsystolic(float amount, float time) {
    StartChange(BPsystolic, bpSystolicInterpolator, amount, time);
}
void PatientVitals::AdjustBPsystolic(float amount, float time) {
    StartChange(BPsystolic, bpSystolicInterpolator, BPsystolic + amount, time);
}
void PatientVitals::SetBPdiastolic(float amount, float time) {
    StartChange(BPdiastolic, bpDiastolicInterpolator, amount, time);
}
void PatientVitals::AdjustBPdiastolic(float amount, float time) {
    StartChange(BPdiastolic, bpDiastolicInterpolator, BPdiastolic + amount, time);
}
void PatientVitals::SetRespiratoryRate(float amount, float time) {
    StartChange(respiratoryRate, respiratoryRateInterpolator, amount, time);
}
void PatientVitals::AdjustRespiratoryRate(float amount, float time) {
    StartChange(respiratoryRate, respiratoryRateInterpolator, respiratoryRate + amount, time);
}
void PatientVitals::SetHeartRate(float amount, float time) {
    StartChange(heartRate, heartRateInterpolator, amount, time);
}
void PatientVitals::AdjustHeartRate(float amount, float time) {
    StartChange(heartRate, heartRateInterpolator, heartRate + amount, time);
}
void PatientVitals::SetSpO2(float amount, float time) {
    StartChange(SpO2, SpO2Interpolator, Unit(amount), time);
}
void PatientVitals::AdjustSpO2(float amount, float time) {
    StartChange(SpO2, SpO2Interpolator, Unit(SpO2 + amount), time);
}
void PatientVitals::SetPain(float amount, float time) {
    StartChange(pain, painInterpolator, amount, time);
}
void PatientVitals::AdjustPain(float amount, float time) {
    StartChange(pain, painInterpolator, pain + amount, time);
}
void PatientVitals::SetBreathlessness(float amount, float time) {
    StartChange(breathlessness, breathlessnessInterpolator, amount, time);
}
void PatientVitals::AdjustBreathlessness(float amount, float time) {
    StartChange(breathlessness, breathlessnessInterpolator, breathlessness + amount, time);
}
void PatientVitals::SetDelirium(float amount, float time) {
    StartChange(delirium, deliriumInterpolator, amount, time);
}
void PatientVitals::AdjustDelirium(float amount, float time) {
    StartChange(delirium, deliriumInterpolator, delirium + amount, time);
}
void PatientVitals::SetCough(float amount, float time) {
    StartChange(cough, coughInterpolator, amount, time);
}
void PatientVitals::AdjustCough(float amount, float time) {
    StartChange(cough, coughInterpolator, cough + amount, time);
}
void PatientVitals::SetCoughFreq(float amount, float time) {
    StartChange(coughFreq, coughFreqInterpolator, amount, time);
}
void PatientVitals::AdjustCoughFreq(float amount, float time) {
    StartChange(coughFreq, coughFreqInterpolator, coughFreq + amount, time);
}

void PatientVitals::SetHeight(float amount) {
    height = amount;
    Announce(".height", height);
}

void PatientVitals::SetWeight(float amount) {
    weight = amount;
    Announce(".weight", weight);
}

void PatientVitals::SetCoughIsWet(bool val) {
    coughIsWet = val;
    if (Engine::Animator* body = animator.Get())
        if (auto* character = body->gameObject().GetComponent<InteractiveNPC>()) character->coughIsWet = val;
}

void PatientVitals::LoadFromXml(pugi::xml_node node) {
    temperature = ReadNumber(node, "temperature");
    heartRate = ReadNumber(node, "heartRate");
    SpO2 = ReadNumber(node, "spo2");
    respiratoryRate = ReadNumber(node, "respiratoryRate");
    BPsystolic = ReadNumber(node, "bpSystolic");
    BPdiastolic = ReadNumber(node, "bpDiastolic");
    height = ReadNumber(node, "height");
    weight = ReadNumber(node, "weight");
    pain = ReadNumber(node, "pain");
    delirium = ReadNumber(node, "delirium");
    breathlessness = ReadNumber(node, "breathlessness");
    cough = ReadNumber(node, "cough");
    coughFreq = ReadNumber(node, "coughFreq");
    coughIsWet = Helpers::XmlHelper::CheckAndSetBool(node, "@coughIsWet", true, false);

    SetTemperature(temperature, 0);
    SetHeartRate(heartRate, 0);
    SetSpO2(SpO2, 0);
    SetRespiratoryRate(respiratoryRate, 0);
    SetBPsystolic(BPsystolic, 0);
    SetBPdiastolic(BPdiastolic, 0);
    SetHeight(height);
    SetWeight(weight);
    SetPain(pain, 0);
    SetBreathlessness(breathlessness, 0);
    SetDelirium(delirium, 0);
    SetCough(cough, 0);
    SetCoughFreq(coughFreq, 0);
    SetCoughIsWet(coughIsWet);
}

pugi::xml_node PatientVitals::ToXml(Helpers::XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("startVitals", "");
    const auto add = [&](const char* name, float value, int decimals) {
        xmlOut.AddAttribute(element, name, Engine::Format::Fixed(value, decimals));
    };
    add("temperature", temperature, 2);
    add("heartRate", heartRate, 1);
    add("spo2", SpO2, 2);
    add("respiratoryRate", respiratoryRate, 1);
    add("bpSystolic", BPsystolic, 1);
    add("bpDiastolic", BPdiastolic, 1);
    add("height", height, 1);
    add("weight", weight, 1);
    add("pain", pain, 2);
    add("delirium", delirium, 2);
    add("breathlessness", breathlessness, 2);
    add("cough", cough, 2);
    add("coughFreq", coughFreq, 2);
    xmlOut.AddAttribute(element, "coughIsWet", coughIsWet ? "True" : "False");
    return element;
}

std::unique_ptr<PatientVitals> PatientVitals::Clone() const {
    auto copy = std::make_unique<PatientVitals>(animator.Get());
    copy->npcid = npcid;
    copy->temperature = temperature;
    copy->BPsystolic = BPsystolic;
    copy->BPdiastolic = BPdiastolic;
    copy->respiratoryRate = respiratoryRate;
    copy->heartRate = heartRate;
    copy->SpO2 = SpO2;
    copy->pain = pain;
    copy->breathlessness = breathlessness;
    copy->delirium = delirium;
    copy->cough = cough;
    copy->coughFreq = coughFreq;
    copy->coughIsWet = coughIsWet;
    copy->height = height;
    copy->weight = weight;
    return copy;
}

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
