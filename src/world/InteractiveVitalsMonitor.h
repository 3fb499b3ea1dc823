#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "world/InteractiveObject.h"

#include <cstdint>
#include <string>

namespace Velmora {

class Conversationalist;

// A vital-signs monitor: the player picks what to measure, then taps the patient. The reading is
// shown on the game text and reported as "player." + mode + "." + the patient's id, and the screen
// follows the last patient measured.
class InteractiveVitalsMonitor : public InteractiveObject {
public:
    enum class Mode : std::int32_t { Temperature = 0, HeartRate = 1, SpO2 = 2, RespiratoryRate = 3, BloodPressure = 4 };

    Mode selectedMode = Mode::Temperature;
    Engine::Ref<Engine::Text> bpText;
    Engine::Ref<Engine::Text> spo2Text;
    Engine::Ref<Engine::Text> HRText;
    Engine::Ref<Engine::Text> RRText;
    Engine::Ref<Engine::Text> tempText;
    // Held weakly: the patient may be removed while the screen still follows it.
    Engine::Ref<Conversationalist> currentPatient;

    VerbTable getMenuOptions(bool fetchAll) override;
    // Measures `target` in the selected mode; anything without vital signs is logged and measures
    // nothing. Either way the monitor is put down.
    std::string UseOn(InteractiveObject* target) override;
    void FixedUpdate() override;

    // Each picks its mode and carries the monitor to the next object tapped.
    virtual std::string temperature(InteractiveObject* target);
    virtual std::string heartRate(InteractiveObject* target);
    virtual std::string respiratoryRate(InteractiveObject* target);
    virtual std::string bloodPressure(InteractiveObject* target);
    virtual std::string spo2(InteractiveObject* target);

    void SetCurrentPatient(Conversationalist* npc);

    // "Temperature", "HeartRate", "SpO2", "RespiratoryRate" or "BloodPressure"; "" for no mode.
    static std::string ModeName(Mode mode);

private:
    std::string Carry(Mode mode);
    void ShowReading(const Conversationalist& patient);
    // The player's hands touched the patient: scored when the scenario enforces hand hygiene.
    void TouchedByPlayer();
    static void PutDown();
};

} // namespace Velmora
