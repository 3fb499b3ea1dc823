#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/TouchableObject.h"

#include <string>
#include <vector>

namespace Calyra {

class DispensingScreen;

// The dispensary's computer: the learner uses it to look up the current patient and to order a
// labelled product from the dispensing robot, and opens a web browser on it.
class InteractiveDispensingComputer : public Velmora::TouchableObject {
public:
    // The screen (a component implementing DispensingScreen); the menus' one when not set.
    Engine::Ref<Engine::Behaviour> menu;
    Engine::Ref<Engine::Transform> boxDropOffPosition;
    // The waypoint object at which the robot hands the box over.
    std::string RobotWaypointName;
    // By shelf number: the dispensary's own shelves are left out of the computer's search.
    std::vector<bool> shelvesToSearch = std::vector<bool>{true, true, true, true, true, true,
                                                          false, false, false, false, false};
    // The chart object "review patient data" reviews through its "review chart" verb.
    Engine::Ref<Velmora::InteractiveObject> patientChart;

    void Start() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    std::string use(Velmora::InteractiveObject* target);
    std::string browser(Velmora::InteractiveObject* target);
    std::string patient_chart(Velmora::InteractiveObject* target);
    std::string edit_history(Velmora::InteractiveObject* target);

private:
    // The screen, taken from the menus when not set.
    DispensingScreen* Screen();
};

} // namespace Calyra
