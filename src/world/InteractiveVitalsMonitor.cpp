/*
 * Lets the player choose a vital sign, carry the monitor to a patient and read the value. A check
 * verb stores the mode and makes the monitor the carried object; UseOn then looks for a character
 * with vitals on the target, shows the one reading, reports it and puts the monitor down.
 * FixedUpdate works apart from that: it redraws the labels from currentPatient, set by UseOn or
 * SetCurrentPatient, whatever mode is selected.
 */
#include "world/InteractiveVitalsMonitor.h"

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "scenario/PatientVitals.h"
#include "scenario/Scenario.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveVitalsMonitor, Velmora::InteractiveObject,
                     "Velmora.InteractiveVitalsMonitor") {
    type.Field("bpText", &InteractiveVitalsMonitor::bpText)
        .Field("spo2Text", &InteractiveVitalsMonitor::spo2Text)
        .Field("HRText", &InteractiveVitalsMonitor::HRText)
        .Field("RRText", &InteractiveVitalsMonitor::RRText)
        .Field("tempText", &InteractiveVitalsMonitor::tempText);
}

namespace {
using Engine::Format;

// Passed to AddHandGerms for each measurement the player makes while a scenario runs.
constexpr float PatientGerms = 0.5f;

std::string Whole(float value) {
    return Format::Fixed(value, 0);
}
std::string OneDecimal(float value) {
    return Format::Fixed(value, 1);
}
// Expects a fraction of one: 0.97 is scaled to 97 and shown as "97.0%".
std::string Percent(float fraction) {
    return OneDecimal(fraction * 100.f) + "%";
}

// A label that is not assigned is skipped, so a monitor may show only some of the signs.
void Show(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* shown = label.Get()) shown->SetText(text);
}

// The target's talking character with its vital signs, or null.
Conversationalist* Patient(InteractiveObject* target) {
    Conversationalist* character = target ? target->gameObject().GetComponent<Conversationalist>() : nullptr;
    // A character without vitals counts as no patient, so a caller can dereference vitals on any
    // result that is not null.
    return character && character->vitals ? character : nullptr;
}

// Null until the scenario is ready and again once it has ended, so touches outside that span add
// no germs.
Scenario* RunningScenario() {
    Scenario* scenario = Globals::scenario.Get();
    return scenario && scenario->ready && !scenario->scenarioEnded ? scenario : nullptr;
}
} // namespace

// These strings become part of the reported event, so changing one changes the event's name: heart
// rate on a patient with the id "p1" gives "player.HeartRate.p1".
std::string InteractiveVitalsMonitor::ModeName(Mode mode) {
    switch (mode) {
    case Mode::Temperature: return "Temperature";
    case Mode::HeartRate: return "HeartRate";
    case Mode::SpO2: return "SpO2";
    case Mode::RespiratoryRate: return "RespiratoryRate";
    case Mode::BloodPressure: return "BloodPressure";
    }
    return "";
}

InteractiveObject::VerbTable InteractiveVitalsMonitor::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    // The checks have no condition, so they are listed with or without fetchAll.
    verbs.emplace_back("check temperature", [this](InteractiveObject* t) { return temperature(t); });
    verbs.emplace_back("check heart rate", [this](InteractiveObject* t) { return heartRate(t); });
    verbs.emplace_back("check oxygen saturation", [this](InteractiveObject* t) { return spo2(t); });
    verbs.emplace_back("check respiratory rate", [this](InteractiveObject* t) { return respiratoryRate(t); });
    verbs.emplace_back("check blood pressure", [this](InteractiveObject* t) { return bloodPressure(t); });
    return verbs;
}

std::string InteractiveVitalsMonitor::temperature(InteractiveObject*) {
    return Carry(Mode::Temperature);
}
std::string InteractiveVitalsMonitor::heartRate(InteractiveObject*) {
    return Carry(Mode::HeartRate);
}
std::string InteractiveVitalsMonitor::spo2(InteractiveObject*) {
    return Carry(Mode::SpO2);
}
std::string InteractiveVitalsMonitor::respiratoryRate(InteractiveObject*) {
    return Carry(Mode::RespiratoryRate);
}
std::string InteractiveVitalsMonitor::bloodPressure(InteractiveObject*) {
    return Carry(Mode::BloodPressure);
}

// Nothing is measured yet; that waits for UseOn. Choosing again before then replaces the mode, and
// whatever was being carried gives way to the monitor.
std::string InteractiveVitalsMonitor::Carry(Mode mode) {
    CarriedObject::carrying = this;
    selectedMode = mode;
    return "";
}

void InteractiveVitalsMonitor::SetCurrentPatient(Conversationalist* npc) {
    currentPatient = npc;
}

// Replaces the base behaviour entirely: no Given message is sent. A target without vitals leaves
// currentPatient alone, so the screen goes on following the previous patient.
std::string InteractiveVitalsMonitor::UseOn(InteractiveObject* target) {
    if (Conversationalist* patient = Patient(target)) {
        currentPatient = patient;
        ShowReading(*patient);
        // A character using the monitor leaves the player's hands as they are.
        if (PlayerActs()) TouchedByPlayer();
        if (Scenario* scenario = Globals::scenario.Get())
            scenario->NotifyEvents("player." + ModeName(selectedMode) + "." + patient->npcID);
    } else if (target) {
        Engine::Log::Info("InteractiveVitalsMonitor::Fire::Could not get vitals for " + target->objectName);
    }
    PutDown();
    return "";
}

// The patient must have vitals, which Patient has checked for UseOn. Each mode returns from its
// case, so the error at the end is logged only for a value outside the enum.
void InteractiveVitalsMonitor::ShowReading(const Conversationalist& patient) {
    const PatientVitals& v = *patient.vitals;
    switch (selectedMode) {
    case Mode::Temperature: GameScreen::ShowGameText("Temperature: " + OneDecimal(v.temperature)); return;
    case Mode::HeartRate: GameScreen::ShowGameText("HR: " + Whole(v.heartRate)); return;
    case Mode::SpO2: GameScreen::ShowGameText("SpO2: " + Percent(v.SpO2)); return;
    case Mode::RespiratoryRate: GameScreen::ShowGameText("RR: " + Whole(v.respiratoryRate)); return;
    case Mode::BloodPressure:
        GameScreen::ShowGameText("BP: " + Whole(v.BPsystolic) + " / " + Whole(v.BPdiastolic));
        return;
    }
    Engine::Log::Error("InteractiveVitalsMonitor::Fire::No mode selected?");
}

// Call only after PlayerActs was true, since the player manager is used unchecked. The germs are
// passed on whether or not hand hygiene is enforced; that setting is just handed over with them.
void InteractiveVitalsMonitor::TouchedByPlayer() {
    const Scenario* scenario = RunningScenario();
    if (!scenario) return;
    Globals::playerManager->AddHandGerms(PatientGerms, scenario->scenarioManifestItem.enforceHandHygiene,
                                         "ScoreCard/Checked vitals");
}

void InteractiveVitalsMonitor::PutDown() {
    // Taps are held off briefly, so that the tap that measured opens nothing.
    if (Engine::GameObject* menu = Globals::contextMenu.Get())
        menu->SendMessage("PauseInteraction", {}, Engine::SendMessageOptions::DontRequireReceiver);
    // Cleared even when there is no context menu to pause.
    CarriedObject::carrying.Reset();
}

// Reads the vitals again on every fixed step, so changes appear without a new measurement.
void InteractiveVitalsMonitor::FixedUpdate() {
    const Conversationalist* patient = currentPatient.Get();
    // A patient that has been destroyed reads as null, so the screen falls back to dashes instead
    // of keeping the last numbers.
    if (!patient || !patient->vitals) {
        Show(bpText, "BP: --/--");
        Show(HRText, "HR: --");
        Show(RRText, "RR: --");
        Show(spo2Text, "SpO2: --%");
        Show(tempText, "Temp: --°C");
        return;
    }
    const PatientVitals& v = *patient->vitals;
    // Rounded as in the single reading: 120.4 over 79.8 shows as "BP: 120 / 80".
    Show(bpText, "BP: " + Whole(v.BPsystolic) + " / " + Whole(v.BPdiastolic));
    Show(HRText, "HR: " + Whole(v.heartRate));
    Show(RRText, "RR: " + Whole(v.respiratoryRate));
    Show(spo2Text, "SpO2: " + Percent(v.SpO2));
    Show(tempText, "Temp: " + OneDecimal(v.temperature) + "°C");
}

} // namespace Velmora
