#pragma once

#include "core/FloatInterpolaterer.h"
#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Animator;
}

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class VitalsModifier;

// A character's vital signs. A gradually changing sign follows its change in progress once per
// frame (ApplyTimeToVitals), announcing every value as the event `npcid` + ".<sign>". Pain,
// breathlessness and delirium drive the animator floats of those names; the cough values drive
// the character's coughing.
class PatientVitals {
public:
    using Change = std::optional<Helpers::FloatInterpolaterer>;

    std::string npcid = "IDX";
    float temperature = 37;
    Change temperatureInterpolator;
    float BPsystolic = 115;
    Change bpSystolicInterpolator;
    float BPdiastolic = 75;
    Change bpDiastolicInterpolator;
    float respiratoryRate = 14;
    Change respiratoryRateInterpolator;
    float heartRate = 70;
    Change heartRateInterpolator;
    // A fraction from 0 to 1.
    float SpO2 = 0.96f;
    Change SpO2Interpolator;
    float pain = 0;
    Change painInterpolator;
    float breathlessness = 0;
    Change breathlessnessInterpolator;
    float delirium = 0;
    Change deliriumInterpolator;
    float cough = 0;
    Change coughInterpolator;
    // Seconds between coughs; 0 or less is no cough.
    float coughFreq = 0;
    Change coughFreqInterpolator;
    bool coughIsWet = false;
    float height = 170;
    float weight = 70;
    Engine::Ref<Engine::Animator> animator;

    explicit PatientVitals(Engine::Animator* animator);

    // Advances every change in progress to the present game time.
    void ApplyTimeToVitals();
    void ApplyModifier(const VitalsModifier* modifier);

    // Set: from the current value to `amount` over `time` seconds. Adjust: to the current value
    // plus `amount`. A new change replaces the one in progress. SpO2 ends within 0..1.
    void SetTemperature(float amount, float time);
    void AdjustTemperature(float amount, float time);
    void SetBPsystolic(float amount, float time);
    void AdjustBPsystolic(float amount, float time);
    void SetBPdiastolic(float amount, float time);
    void AdjustBPdiastolic(float amount, float time);
    void SetRespiratoryRate(float amount, float time);
    void AdjustRespiratoryRate(float amount, float time);
    void SetHeartRate(float amount, float time);
    void AdjustHeartRate(float amount, float time);
    void SetSpO2(float amount, float time);
    void AdjustSpO2(float amount, float time);
    void SetPain(float amount, float time);
    void AdjustPain(float amount, float time);
    void SetBreathlessness(float amount, float time);
    void AdjustBreathlessness(float amount, float time);
    void SetDelirium(float amount, float time);
    void AdjustDelirium(float amount, float time);
    void SetCough(float amount, float time);
    void AdjustCough(float amount, float time);
    void SetCoughFreq(float amount, float time);
    void AdjustCoughFreq(float amount, float time);

    // At once, announced.
    void SetHeight(float amount);
    void SetWeight(float amount);
    // At once, copied to the character; not announced.
    void SetCoughIsWet(bool val);

    // Reads a <startVitals> element: absent numbers are 0, not the defaults. Every gradually
    // changing sign is announced on the next advance.
    void LoadFromXml(pugi::xml_node node);
    // A new <startVitals> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;
    // Same animator, id and values; no change in progress.
    std::unique_ptr<PatientVitals> Clone() const;
    std::string ToString() const;

private:
    // By the sign's modifier number: to `amount`, or by it, over `time` seconds (at once and
    // announced for a sign without changes).
    void SetSign(std::int32_t modifierSign, float amount, float time);
    void AdjustSign(std::int32_t modifierSign, float amount, float time);
    // Follows `change` and announces the value; false when there is no change in progress.
    bool Advance(float& value, Change& change, const char* eventSuffix) const;
    void Announce(const char* eventSuffix, float value) const;
    void ApplyCoughFreq() const;
};

} // namespace Velmora
