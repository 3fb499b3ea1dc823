#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Calyra {

class PharmacyPatientNPC;

// The dispensing computer's screen as the dispensary and its patients see it; the menus implement it.
class DispensingScreen {
public:
    virtual ~DispensingScreen() = default;

    // Open now, or not to be opened again yet.
    virtual bool Showing() const = 0;
    virtual void Show(bool playSound) = 0;
    // Where the robot puts the box down and the waypoint it hands it over at.
    virtual void SetDropOffPoint(Engine::Transform& point) = 0;
    virtual void SetRobotWaypointName(const std::string& name) = 0;
    // Which shelf numbers the screen's product search offers.
    virtual void SetShelvesToSearch(const std::vector<bool>& shelves) = 0;
    virtual void OpenBrowser() = 0;
    virtual void SetPatient(PharmacyPatientNPC* npc) = 0;
    virtual PharmacyPatientNPC* GetPatient() const = 0;
    // Forgets the patient and the product and starts a new search.
    virtual void Reset() = 0;
};

// Finds the dispensing computer's screen among the menus, which install the finder when the library
// loads; with none installed there is no screen.
class DispensingScreens {
public:
    using Finder = std::function<DispensingScreen*()>;

    static DispensingScreen* Computer();
    // Not a test's state: kept across the resets between tests, as type registrations are. Returns
    // the finder installed before.
    static Finder Install(Finder finder);
};

} // namespace Calyra
