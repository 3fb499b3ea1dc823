/*
 * Tests how a patient's vital signs change over time and reach the event record, the animator and
 * the coughing character. A setter or modifier mostly just starts a change, and a later frame
 * moves the value, so the tests step time before they compare. Height, weight and the wet-cough
 * flag skip that and take effect at once. The fixture's patient is driven by the stepped frames,
 * whereas a PatientVitals made by hand needs ApplyTimeToVitals after each step.
 */
#include "scenario/PatientVitals.h"

#include "core/XmlHelper.h"
#include "scenario/PatientFixture.h"
#include "scenario/VitalsModifier.h"

#include <functional>

using Engine::LogLevel;
using Velmora::PatientVitals;
using Velmora::VitalsModifier;

namespace {

class PatientVitalsTest : public Testing::PatientFixture {
protected:
    PatientVitalsTest() : patient(Patient("bed1")), vitals(*patient.vitals) {}

    // The order of these two members matters: they are initialised as declared, and vitals refers
    // to an object reached through patient.
    Velmora::InteractiveNPC& patient;
    PatientVitals& vitals;
};

TEST_F(PatientVitalsTest, AGradualChangeIsAnnouncedEveryFrameUntilItReachesItsEnd) {
    // The journal has to be started before the change, since the size check below counts its
    // announcements.
    JournalEvent("bed1.heartrate");
    vitals.SetHeartRate(100, 10);

    for (int second = 1; second <= 10; ++second) {
        Step(1, 1.f);
        // The rate climbs from its default of 70 to 100 in 10 s, which is 3 for each second: 73
        // after the first and 100 after the tenth.
        EXPECT_FLOAT_EQ(vitals.heartRate, 70.f + 3.f * static_cast<float>(second));
        EXPECT_FLOAT_EQ(EventValue("bed1.heartrate"), vitals.heartRate) << "after " << second << " s";
    }
    EXPECT_FALSE(vitals.heartRateInterpolator) << "the change ends on the frame that reaches 100";
    Step(3, 1.f);
    EXPECT_EQ(journal.size(), 10u) << "one announcement per frame, the last with the end value";
    EXPECT_FALSE(Announced("bed1.temperature")) << "signs without a change stay silent";
}

TEST_F(PatientVitalsTest, ANewChangeStartsFromTheValueReachedSoFar) {
    vitals.SetHeartRate(100, 10);
    Step(5, 1.f);
    // Half of the 10 s has passed, so half of the rise of 30 is added to 70.
    ASSERT_FLOAT_EQ(vitals.heartRate, 85.f);

    // The adjustment counts from 85 and not from the old goal of 100. A duration of 0 still needs
    // the next frame to take effect.
    vitals.AdjustHeartRate(-5, 0);
    Step(1, 1.f);
    EXPECT_FLOAT_EQ(vitals.heartRate, 80.f);
    Step(5, 1.f);
    EXPECT_FLOAT_EQ(vitals.heartRate, 80.f) << "the replaced change no longer runs";
}

TEST_F(PatientVitalsTest, OxygenSaturationEndsWithinZeroAndOne) {
    // From 0.96, adding 0.1 would give 1.06 and subtracting 2 would give -1.04, so both get
    // clamped. The value 96 is not converted from a percentage; it simply ends at 1.
    const struct {
        std::function<void(PatientVitals&)> change;
        float expected;
    } cases[] = {
        {[](PatientVitals& v) { v.AdjustSpO2(0.1f, 0); }, 1.f},
        {[](PatientVitals& v) { v.SetSpO2(96, 5); }, 1.f},
        {[](PatientVitals& v) { v.AdjustSpO2(-2, 1); }, 0.f},
        {[](PatientVitals& v) { v.SetSpO2(0.9f, 0); }, 0.9f},
    };
    for (const auto& c : cases) {
        vitals.SpO2 = 0.96f;
        c.change(vitals);
        // Six seconds outlast the longest change of 5 s, so nothing is still running when the next
        // case resets the value.
        Step(6, 1.f);
        EXPECT_FLOAT_EQ(vitals.SpO2, c.expected);
        EXPECT_FLOAT_EQ(EventValue("bed1.spo2"), c.expected);
    }
}

TEST_F(PatientVitalsTest, PainDeliriumAndBreathlessnessDriveTheAnimator) {
    vitals.SetPain(0.8f, 0);
    vitals.SetDelirium(0.3f, 0);
    vitals.SetBreathlessness(0.5f, 2);
    Step(1, 1.f);

    Engine::Animator& animator = AnimatorOf(patient);
    EXPECT_FLOAT_EQ(animator.GetFloat("pain"), 0.8f);
    EXPECT_FLOAT_EQ(animator.GetFloat("delirium"), 0.3f);
    // One of two seconds has passed on the way from 0 to 0.5.
    EXPECT_FLOAT_EQ(animator.GetFloat("breathlessness"), 0.25f) << "half way through its change";
    EXPECT_FLOAT_EQ(EventValue("bed1.pain"), 0.8f);
}

TEST_F(PatientVitalsTest, TheCoughIntervalStartsACoughAndThenRetunesIt) {
    // The flag reaches the patient without a frame, while severity and interval arrive with the
    // next Step.
    vitals.SetCoughIsWet(true);
    EXPECT_TRUE(patient.coughIsWet);
    vitals.SetCough(0.7f, 0);
    vitals.SetCoughFreq(2, 0);
    Step(1, 1.f);

    ASSERT_TRUE(patient.IsCoughing());
    EXPECT_FLOAT_EQ(patient.coughSeverity, 0.7f);
    EXPECT_FLOAT_EQ(patient.coughFreq, 2.f);
    EXPECT_FLOAT_EQ(AnimatorOf(patient).GetFloat("coughing"), 0.7f);
    EXPECT_TRUE(AnimatorOf(patient).GetBool("wet_cough"));
    EXPECT_FLOAT_EQ(EventValue("bed1.cough_freq"), 2.f);

    // A copy of the handle is kept so that its id can be compared after the new interval is set. A
    // restarted cough would have another id.
    const Engine::Coroutine running = patient.coughRoutine;
    vitals.SetCoughIsWet(false);
    vitals.SetCoughFreq(5, 0);
    Step(1, 1.f);
    EXPECT_EQ(patient.coughRoutine.id, running.id) << "a running cough takes the new values";
    EXPECT_FLOAT_EQ(patient.coughFreq, 5.f);
    EXPECT_FALSE(patient.coughIsWet);

    vitals.SetCoughFreq(0, 0);
    // The eight seconds outlast the interval of 5 s set before, so the wait already under way can
    // finish and the routine can see the 0.
    Step(8, 1.f);
    EXPECT_FALSE(patient.IsCoughing());
    EXPECT_FALSE(patient.coughRoutine.IsRunning()) << "an interval of 0 ends the cough after its wait";
}

TEST_F(PatientVitalsTest, AModifierSetsOrAdjustsItsSign) {
    // With overrideValues the amount is the new value; without it the amount is added to the
    // default. So 10 on a heart rate of 70 gives 80, and -5 on a diastolic pressure of 75 gives
    // 70.
    const struct {
        std::int32_t sign;
        bool overrideValues;
        float amount;
        std::function<float(const PatientVitals&)> read;
        float expected;
    } cases[] = {
        {VitalsModifier::HeartRate, true, 100, [](const PatientVitals& v) { return v.heartRate; }, 100},
        {VitalsModifier::HeartRate, false, 10, [](const PatientVitals& v) { return v.heartRate; }, 80},
        {VitalsModifier::Temperature, false, 1.5f, [](const PatientVitals& v) { return v.temperature; },
         38.5f},
        {VitalsModifier::BPSystolic, true, 140, [](const PatientVitals& v) { return v.BPsystolic; }, 140},
        {VitalsModifier::BPDiastolic, false, -5, [](const PatientVitals& v) { return v.BPdiastolic; }, 70},
        {VitalsModifier::RespiratoryRate, true, 22, [](const PatientVitals& v) { return v.respiratoryRate; },
         22},
        {VitalsModifier::O2, true, 0.9f, [](const PatientVitals& v) { return v.SpO2; }, 0.9f},
        {VitalsModifier::Pain, false, 0.4f, [](const PatientVitals& v) { return v.pain; }, 0.4f},
        {VitalsModifier::Cough, true, 0.6f, [](const PatientVitals& v) { return v.cough; }, 0.6f},
        {VitalsModifier::Breathlessness, true, 1, [](const PatientVitals& v) { return v.breathlessness; }, 1},
        {VitalsModifier::Delirium, false, 0.2f, [](const PatientVitals& v) { return v.delirium; }, 0.2f},
        {VitalsModifier::CoughFreq, true, 3, [](const PatientVitals& v) { return v.coughFreq; }, 3},
    };
    for (const auto& c : cases) {
        // Each case starts from default values, so no earlier modifier shows through. The
        // patient's frames do not drive this object, which is why time is applied by hand after
        // each Step.
        PatientVitals fresh(&AnimatorOf(patient));
        VitalsModifier modifier;
        modifier.vitalSign = c.sign;
        modifier.overrideValues = c.overrideValues;
        modifier.modifierAmount = c.amount;
        modifier.modifierTime = 2;
        fresh.ApplyModifier(&modifier);
        Step(1, 1.f);
        fresh.ApplyTimeToVitals();
        // One second into a change of two, the value is still on its way; a heart rate going to
        // 100 stands at 85.
        EXPECT_NE(c.read(fresh), c.expected) << "sign " << c.sign << " changes over its time";
        Step(1, 1.f);
        fresh.ApplyTimeToVitals();
        EXPECT_FLOAT_EQ(c.read(fresh), c.expected) << "sign " << c.sign;
    }
}

TEST_F(PatientVitalsTest, HeightWeightAndWetCoughChangeAtOnceWhateverTheModifierSays) {
    VitalsModifier modifier;
    // Both settings should make no difference here: the amount is used as the value itself and not
    // added, and nothing waits for the 10 s.
    modifier.overrideValues = false;
    modifier.modifierTime = 10;

    modifier.vitalSign = VitalsModifier::Height;
    modifier.modifierAmount = 180;
    vitals.ApplyModifier(&modifier);
    EXPECT_FLOAT_EQ(vitals.height, 180.f);
    EXPECT_FLOAT_EQ(EventValue("bed1.height"), 180.f);

    modifier.vitalSign = VitalsModifier::Weight;
    modifier.modifierAmount = 64;
    vitals.ApplyModifier(&modifier);
    EXPECT_FLOAT_EQ(vitals.weight, 64.f);

    modifier.vitalSign = VitalsModifier::CoughIsWet;
    // The amount stands for a yes or no with the border above one half, so 0.5 itself means dry.
    // The expected answers alternate, so a flag that stayed put would be noticed.
    for (const auto& [amount, wet] : {std::pair{0.51f, true}, std::pair{0.5f, false}, std::pair{1.f, true}}) {
        modifier.modifierAmount = amount;
        vitals.ApplyModifier(&modifier);
        EXPECT_EQ(vitals.coughIsWet, wet) << amount;
        EXPECT_EQ(patient.coughIsWet, wet) << amount;
    }
}

TEST_F(PatientVitalsTest, AnUnknownSignIsLoggedAndChangesNothing) {
    VitalsModifier modifier;
    modifier.vitalSign = 14;
    modifier.modifierAmount = 99;
    vitals.ApplyModifier(&modifier);
    // A null modifier must be accepted without effect as well.
    vitals.ApplyModifier(nullptr);
    // Ten seconds give any change started by mistake the time to announce itself.
    Step(10, 1.f);

    EXPECT_TRUE(
        logs.Contains("PatientVitals::ApplyModifier::vitalSign default breakthrough? This shouldn't happen.",
                      LogLevel::Error));
    EXPECT_TRUE(Velmora::Scenario::usedEvents.empty());
}

TEST_F(PatientVitalsTest, StartingValuesAreReadWithZeroForWhatIsMissingAndAnnouncedOnce) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<startVitals temperature="38.2" heartRate="95" spo2="96" height="182" pain="0.6" coughIsWet="true"/>)"));
    // The journal starts before loading, so an announcement made during the load would be counted
    // too.
    JournalEvent("bed1.temperature");
    vitals.LoadFromXml(document.child("startVitals"));

    EXPECT_FLOAT_EQ(EventValue("bed1.height"), 182.f) << "height is announced at once";
    EXPECT_FLOAT_EQ(vitals.weight, 0.f) << "a missing attribute reads as 0, not the default";
    EXPECT_TRUE(patient.coughIsWet);

    // The signs that change over time are announced on this frame, including the missing ones with
    // their 0.
    Step(1, 1.f);
    EXPECT_FLOAT_EQ(vitals.temperature, 38.2f);
    EXPECT_FLOAT_EQ(vitals.SpO2, 1.f) << "a percentage ends clamped";
    EXPECT_FLOAT_EQ(EventValue("bed1.respiratoryrate"), 0.f);
    EXPECT_FLOAT_EQ(EventValue("bed1.cough_freq"), 0.f);
    EXPECT_FLOAT_EQ(AnimatorOf(patient).GetFloat("pain"), 0.6f);
    Step(3, 1.f);
    // Four frames have passed since loading, yet the temperature was announced a single time.
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PatientVitalsTest, WritingAndReadingKeepTheValuesAtTheirDecimals) {
    vitals.temperature = 37.456f;
    vitals.heartRate = 72.25f;
    vitals.SpO2 = 0.975f;
    vitals.coughFreq = 4;
    vitals.coughIsWet = true;
    Velmora::Helpers::XmlHelper xml;
    const pugi::xml_node element = vitals.ToXml(xml);

    std::string order;
    for (const pugi::xml_attribute attribute : element.attributes())
        order += std::string(attribute.name()) + " ";
    EXPECT_EQ(order, "temperature heartRate spo2 respiratoryRate bpSystolic bpDiastolic height weight pain "
                     "delirium breathlessness cough coughFreq coughIsWet ");
    // Temperature is rounded to two decimals and heart rate to one. 72.25 lies exactly between two
    // results and goes up to 72.3.
    EXPECT_STREQ(element.attribute("temperature").value(), "37.46");
    EXPECT_STREQ(element.attribute("heartRate").value(), "72.3");
    EXPECT_STREQ(element.attribute("spo2").value(), "0.98");
    EXPECT_STREQ(element.attribute("bpSystolic").value(), "115.0");
    EXPECT_STREQ(element.attribute("coughFreq").value(), "4.00");
    EXPECT_STREQ(element.attribute("coughIsWet").value(), "True");

    // No animator is attached, so loading has to cope with a null one. The values can be read
    // straight after the load, without a frame.
    PatientVitals read(nullptr);
    read.LoadFromXml(element);
    EXPECT_FLOAT_EQ(read.temperature, 37.46f);
    EXPECT_FLOAT_EQ(read.BPdiastolic, 75.f);
    // The weight was not set above, so this is the default of 70 making the round trip.
    EXPECT_FLOAT_EQ(read.weight, 70.f);
    EXPECT_TRUE(read.coughIsWet);
}

TEST_F(PatientVitalsTest, ACloneCopiesTheValuesButNoChangeInProgress) {
    vitals.respiratoryRate = 20;
    vitals.BPsystolic = 150;
    vitals.BPdiastolic = 95;
    vitals.coughIsWet = true;
    // This change is still at its start when the copy is made, so the original has an interpolator
    // that the copy must not take over.
    vitals.SetHeartRate(120, 10);

    const auto copy = vitals.Clone();
    EXPECT_EQ(copy->npcid, "bed1");
    EXPECT_FLOAT_EQ(copy->respiratoryRate, 20.f);
    EXPECT_FLOAT_EQ(copy->BPsystolic, 150.f);
    EXPECT_FLOAT_EQ(copy->BPdiastolic, 95.f);
    EXPECT_TRUE(copy->coughIsWet);
    // The animator is shared between the two and not duplicated.
    EXPECT_EQ(copy->animator.Get(), vitals.animator.Get());
    EXPECT_FALSE(copy->heartRateInterpolator);
}

} // namespace
